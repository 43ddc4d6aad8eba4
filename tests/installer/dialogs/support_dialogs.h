#pragma once

// The console pages over streams of the test's own: what the operator types, what
// the pages print, and the passwords the password reader hands out.

#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "installer/dialogs/TextDialog.h"
#include "installer/dialogs/TextDlgMaker.h"

namespace dialogtest {

class ScriptedTerminal {
public:
    // typed: the operator's keystrokes, lines ended by "\n"; the input ends after them.
    // size: the terminal's columns and rows; none lets the text pass as written.
    explicit ScriptedTerminal(const std::string& typed, std::vector<std::string> passwords = {},
                              std::pair<int, int> size = {0, 0});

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

// The frame as a page reaches it: the hint of the answers a page takes, which no code
// but a page's writes.
struct PageFrame : TextDialog {
    using TextDialog::askAction;
    using TextDialog::askLine;
};

// A maker whose pages are the text pages, but whose questions and messages answer
// for the operator: the pages it makes ask their own questions through it, so a
// test scripts them and reads what they asked.
class ScriptedMaker : public TextDlgMaker {
public:
    struct Asked {
        enum Kind { yesNo, yesNoDefaultNo, message } kind;
        std::string text;
        bool operator==(const Asked& other) const { return kind == other.kind && text == other.text; }
    };

    // Answers of the yes/no questions, in order; a question beyond them fails the test.
    explicit ScriptedMaker(std::vector<bool> yes = {}) : answers(yes.begin(), yes.end()) {}

    std::unique_ptr<DlgYesNo> createYesNo(const Said& question) override;
    std::unique_ptr<DlgYesNo> createYesNoDefaultNo(const Said& question) override;
    std::unique_ptr<DlgMessage> createMessage(const Said& text) override;

    std::deque<bool> answers;
    std::vector<Asked> asked;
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
