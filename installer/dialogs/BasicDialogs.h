#pragma once

#include <string>
#include <utility>

#include "installer/dialogs/Dialog.h"

// The small pages: the welcome page, a text to read, a line to type and a question.

class DlgHello : public Dialog {};

class DlgMessage : public Dialog {
public:
    explicit DlgMessage(std::string text) : text(std::move(text)) {}

    const std::string text;
};

// No page of the wizard asks for a line today; the factory offers it to the flows.
class DlgPrompt : public Dialog {
public:
    DlgPrompt(std::string prompt, std::string defaultValue)
        : prompt(std::move(prompt)), defaultValue(std::move(defaultValue)) {}

    const std::string prompt;
    const std::string defaultValue;
    // The typed line, or the default for an empty one; empty until shown.
    std::string answer;
};

class DlgYesNo : public Dialog {
public:
    DlgYesNo(std::string question, bool defaultYes) : question(std::move(question)), defaultYes(defaultYes) {}

    const std::string question;
    // Whether an empty answer is yes; with no default an empty answer is refused.
    const bool defaultYes;
};
