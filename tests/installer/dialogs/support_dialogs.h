#pragma once

// The console pages over streams of the test's own: what the operator types, what
// the pages print, and the passwords the password reader hands out.

#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "installer/dialogs/TextDialog.h"

namespace dialogtest {

class ScriptedTerminal {
public:
    // typed: the operator's keystrokes, lines ended by "\n"; the input ends after them.
    explicit ScriptedTerminal(const std::string& typed, std::vector<std::string> passwords = {});

    std::string printed() const { return output.str(); }
    // How often the screen was cleared.
    int clears = 0;
    // Password entries still unread.
    std::deque<std::string> passwords;

private:
    std::istringstream input;
    std::ostringstream output;
    std::unique_ptr<TextDialog::TerminalScope> scope;
};

// The page frame's texts in English, as the operator sees them.
extern const std::string legendHeader;  // "Available actions:\n"
extern const std::string forwardLine;   // "(F) Go forward\n"
extern const std::string backLine;      // "(B) Go back\n"
extern const std::string quitLine;      // "(Q) Cancel installation\n"
extern const std::string actionRetry;   // without a line break
extern const std::string numberRetry;   // without a line break
// A page header with the no-clear setting.
std::string header(const std::string& title);

}  // namespace dialogtest
