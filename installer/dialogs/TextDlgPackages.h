#pragma once

#include <string>
#include <vector>

#include "installer/dialogs/DlgPackages.h"
#include "installer/dialogs/TextDialog.h"

// The plan's counts; S shows the full listing through the pager.
class TextDlgPackages : public DlgPackages, private TextDialog {
public:
    using DlgPackages::DlgPackages;

    Result show() override;
    void printPage();
    // The listing through less (back to the page as soon as it is left), else
    // through more, else printed as it is; the last two wait for Enter.
    void showPackages();

    // The pagers in the order they are tried, each an argument vector.
    static const std::vector<std::string>& lessCommand();
    static const std::vector<std::string>& moreCommand();
};
