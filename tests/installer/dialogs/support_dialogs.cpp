#include "support_dialogs.h"

#include <utility>

#include "support/LogCapture.h"

namespace dialogtest {

ScriptedTerminal::ScriptedTerminal(const std::string& typed, std::vector<std::string> entries)
    : passwords(entries.begin(), entries.end()), input(typed) {
    testsupport::quietLog(3);
    TextDialog::Terminal t;
    t.in = &input;
    t.out = &output;
    t.readSecret = [this](std::string& secret) {
        if (passwords.empty()) return false;
        secret = passwords.front();
        passwords.pop_front();
        return true;
    };
    t.clear = [this] { ++clears; };
    t.clearScreen = false;
    scope = std::make_unique<TextDialog::TerminalScope>(std::move(t));
}

const std::string legendHeader = "Available actions:\n";
const std::string forwardLine = "(F) Go forward\n";
const std::string backLine = "(B) Go back\n";
const std::string quitLine = "(Q) Cancel installation\n";
const std::string actionRetry = "Type one of the characters from the legend above";
const std::string numberRetry = "Type a number or a character of the action from the legend above";

std::string header(const std::string& title) { return "\n\n\n\n\n" + title + "\n" + std::string(79, '=') + "\n\n"; }

}  // namespace dialogtest
