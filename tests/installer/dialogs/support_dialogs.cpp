/*
 * Plays the operator for the dialog tests. ScriptedTerminal makes string streams, a queue of
 * passwords and a clear counter into the terminal of the text pages, and keeps it through the
 * scope it holds. ScriptedMaker records each question or message in asked and returns a page whose
 * show() gives the scripted answer at once, without reading input or printing. The strings at the
 * end are the frame texts that tests compare the printed pages with.
 */
#include "support_dialogs.h"

#include <utility>

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace dialogtest {

namespace {

class AnsweredYesNo : public DlgYesNo {
public:
    AnsweredYesNo(const Said& question, bool defaultYes, bool answer)
        : DlgYesNo(question, defaultYes), answer(answer) {}
    Result show() override { return answer ? Yes : No; }

private:
    bool answer;
};

class ReadMessage : public DlgMessage {
public:
    using DlgMessage::DlgMessage;
    Result show() override { return Done; }
};

}  // namespace

std::unique_ptr<DlgYesNo> ScriptedMaker::createYesNo(const Said& question) {
    asked.push_back({Asked::yesNo, question.text()});
    bool answer = false;
    // ADD_FAILURE does not leave the function: the test is marked failed, answer stays false, and
    // the page says No.
    if (answers.empty())
        ADD_FAILURE() << "a question nobody scripted: " << question;
    else {
        answer = answers.front();
        answers.pop_front();
    }
    return std::make_unique<AnsweredYesNo>(question, true, answer);
}

std::unique_ptr<DlgYesNo> ScriptedMaker::createYesNoDefaultNo(const Said& question) {
    auto page = createYesNo(question);
    // createYesNo has just pushed this question, so the last entry is the one to relabel.
    asked.back().kind = Asked::yesNoDefaultNo;
    return page;
}

std::unique_ptr<DlgMessage> ScriptedMaker::createMessage(const Said& text) {
    asked.push_back({Asked::message, text.text()});
    return std::make_unique<ReadMessage>(text);
}

ScriptedTerminal::ScriptedTerminal(const std::string& typed, std::vector<std::string> entries, std::pair<int, int> size)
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
    // One nonzero number is enough, as in {40, 0}; with {0, 0} the size callback is left as
    // Terminal sets it.
    if (size.first || size.second) t.size = [size] { return size; };
    // The terminal holds pointers to the streams and callbacks that capture this. scope is the
    // last member declared, so it is destroyed first, while all of them still exist.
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
