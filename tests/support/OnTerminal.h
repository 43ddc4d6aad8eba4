#pragma once

// A program run on a terminal of a chosen width without a terminal emulator: what a
// command prints for an operator at 40 or 80 columns, read as it wrote it.

#include <string>
#include <vector>

namespace testsupport {

struct TerminalRun {
    // Everything the program wrote to the terminal, each line feed as the program wrote
    // it (the terminal's carriage return before it taken away again).
    std::string written;
    // The wait status; -1 when it could not be started.
    int status = -1;
};

// Runs the program (`arguments`, the first its path) with a new pseudo-terminal of
// `columns` columns and `rows` rows as its controlling terminal and its standard
// input, output and error, in the test's environment less LC_ALL, LC_MESSAGES and
// LANGUAGE, with `environment`'s assignments ("NAME=value") added, and reads what it
// writes until it ends.
TerminalRun runOnTerminal(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                          int columns, int rows = 24);

}  // namespace testsupport
