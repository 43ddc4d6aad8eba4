// The command line as the option store reads it: the long options of the first
// form and the command words with their options of the second, each word with its
// handler. Reading the same words twice gives the same store, and the source it
// keeps is in its normal form.
//
// Input: the arguments after the program name, one a line.

#include <string>
#include <vector>

#include "OptionsFuzz.h"
#include "installer/options/CommandSyntax.h"
#include "installer/options/SourceUrl.h"

namespace {

// The parts of the store a run acts on first.
struct Outcome {
    bool whole;
    int workMode;
    int commandKind;
    std::string source;
    std::string target;
    std::string proxyHost;
    int proxyPort;
    std::string commandWord;
    std::vector<std::string> selectors;
    std::size_t selections;

    bool operator==(const Outcome& o) const {
        return whole == o.whole && workMode == o.workMode && commandKind == o.commandKind && source == o.source &&
               target == o.target && proxyHost == o.proxyHost && proxyPort == o.proxyPort &&
               commandWord == o.commandWord && selectors == o.selectors && selections == o.selections;
    }
};

Outcome read(const std::vector<std::string>& args) {
    Options* store = nullptr;
    const bool whole = fuzz::rebuild_store(args, store);
    return Outcome{whole,
                   static_cast<int>(store->workMode),
                   static_cast<int>(store->commandKind),
                   store->source.url,
                   store->target,
                   store->proxyHost,
                   store->proxyPort,
                   store->commandWord,
                   store->selectors,
                   store->releaseSelections.size()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::set_up_options();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args = fuzz::pieces(fuzz::text_of(data, size), '\n');
    if (args.size() > 64) return 0;
    // A NUL byte ends an argument as the system hands it over.
    for (std::string& a : args) a = a.c_str();
    if (args.size() == 1 && args[0].empty()) args.clear();

    const Outcome first = read(args);
    FUZZ_CHECK(read(args) == first);
    if (first.whole) FUZZ_CHECK(SourceUrl(first.source).url == first.source);
    if (!args.empty()) {
        const CommandSyntax::Row* row = CommandSyntax::find(args[0]);
        FUZZ_CHECK(!row || args[0] == row->word);
    }
    return 0;
}
