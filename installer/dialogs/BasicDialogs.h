#pragma once

#include <string>
#include <utility>

#include "common/messagestore/Said.h"
#include "common/messagestore/SaidSources.h"
#include "installer/dialogs/Dialog.h"

// The small pages: the welcome page, a text to read, a line to type and a question.
// What they show the operator is said (Said.h): the catalogue's texts with their fields,
// the vendor's or a command's own words, never a sentence of the code's own.

class DlgHello : public Dialog {};

class DlgMessage : public Dialog {
public:
    explicit DlgMessage(const Said& text) : text(text) {}

    const Said text;
};

// No page of the wizard asks for a line today; the factory offers it to the flows.
class DlgPrompt : public Dialog {
public:
    DlgPrompt(const Said& prompt, SettingValue defaultValue) : prompt(prompt), defaultValue(std::move(defaultValue)) {}

    const Said prompt;
    const SettingValue defaultValue;
    // The typed line, or the default for an empty one; empty until shown.
    std::string answer;
};

class DlgYesNo : public Dialog {
public:
    DlgYesNo(const Said& question, bool defaultYes) : question(question), defaultYes(defaultYes) {}

    const Said question;
    // Whether an empty answer is yes; with no default an empty answer is refused.
    const bool defaultYes;
};
