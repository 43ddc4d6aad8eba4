/*
 * Points the option store at a scratch home and rebuilds it from a command line the test supplies.
 */
#include "support/OptionStore.h"

namespace testsupport {

Options& rebuildOptions(std::vector<std::string> commandLine) {
    std::vector<char*> argv;
    // These pointers lead into this function's own copy of the words, which ends on return.
    for (std::string& word : commandLine) argv.push_back(&word[0]);
    argv.push_back(nullptr);
    return Options::rebuildForTesting(static_cast<int>(commandLine.size()), argv.data());
}

ScratchOptionStore::ScratchOptionStore(const std::string& prefix, Build build, const std::string& program)
    : ScratchDir(prefix) {
    Options::setHomeDirForTesting(path);
    if (build == defaults) rebuildOptions({program});
}

ScratchOptionStore::~ScratchOptionStore() { Options::setHomeDirForTesting(std::string()); }

}  // namespace testsupport
