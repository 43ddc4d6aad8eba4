#pragma once

// The option store over a home of the test's own: no test reads the rc file or the
// saved settings of whoever runs it, nor writes settings into that home.

#include <string>
#include <vector>

#include "installer/options/Options.h"
#include "support/Scratch.h"

namespace testsupport {

// The store built anew from a command line: the program's name, then its arguments.
Options& rebuildOptions(std::vector<std::string> commandLine = {"installer"});

// A fresh scratch directory that is the store's home while the object lives; the
// real home again once it ends, before the directory goes. With `defaults` the
// store is built at once from the program's name alone; a test that builds it
// from its own command line asks for `later`.
class ScratchOptionStore : public ScratchDir {
public:
    enum Build { defaults, later };

    explicit ScratchOptionStore(const std::string& prefix, Build build = defaults,
                                const std::string& program = "installer");
    ~ScratchOptionStore();
};

}  // namespace testsupport
