#pragma once

#include "installer/dialogs/DlgAdvSettings.h"
#include "installer/dialogs/TextDialog.h"

class TextDlgAdvSettings : public DlgAdvSettings, private TextDialog {
public:
    using DlgAdvSettings::DlgAdvSettings;

    // Back (B or P) or Quit; never Forward. With quitOnly, Q (or an empty line) is
    // the only answer taken.
    Result show() override;
    void printPage();
};
