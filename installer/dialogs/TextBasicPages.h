#pragma once

#include <string>

#include "installer/dialogs/BasicDialogs.h"
#include "installer/dialogs/TextDialog.h"

class TextDlgHello : public DlgHello, private TextDialog {
public:
    // F or N goes forward, Q quits; there is no way back from the first page.
    Result show() override;
    void printPage();
};

class TextDlgMessage : public DlgMessage, private TextDialog {
public:
    using DlgMessage::DlgMessage;
    // Done once Enter was pressed, whatever was typed before it.
    Result show() override;
};

class TextDlgPrompt : public DlgPrompt, private TextDialog {
public:
    using DlgPrompt::DlgPrompt;
    Result show() override;
};

class TextDlgYesNo : public DlgYesNo, private TextDialog {
public:
    using DlgYesNo::DlgYesNo;
    // Yes for y or yes in any case (or an empty line when yes is the default), No
    // for n or no; anything else, blanks around a word included, is asked again.
    Result show() override;
    void printQuestion();
};
