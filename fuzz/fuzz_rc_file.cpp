// The rc file: any text read as the store reads ~/.omnisetuprc, and the line grammar
// on its own.

#include <sstream>
#include <string>

#include "OptionsFuzz.h"
#include "installer/options/Options.h"

namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::set_up_options();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::text_of(data, size);

    // The grammar: every parameter line gives a name of the rc rule.
    std::istringstream in(text);
    std::string name, value;
    try {
        while (Options::parseRcLine(in, name, value)) {
            FUZZ_CHECK(!name.empty() && is_letter(name[0]));
            for (char c : name) FUZZ_CHECK(is_letter(c) || (c >= '0' && c <= '9') || c == '_');
            FUZZ_CHECK(value.find('\n') == std::string::npos);
        }
    } catch (const error&) {
    }

    fuzz::write_home_file(".omnisetuprc", text);
    fuzz::rebuild_store();
    return 0;
}
