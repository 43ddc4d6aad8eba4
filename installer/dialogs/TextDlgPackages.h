#pragma once

#include <string>
#include <vector>

#include "installer/dialogs/DlgPackages.h"
#include "installer/dialogs/TextDialog.h"

class DlgMaker;

// The plan's counts; S shows the full listing through the pager.
class TextDlgPackages : public DlgPackages, private TextDialog {
public:
    // The wait after a listing is a page of the maker that made this one.
    TextDlgPackages(const packages_t& packages, Repository& repository, DlgMaker& maker)
        : DlgPackages(packages, repository), maker(maker) {}

    Result show() override;
    void printPage();
    // The listing through less (back to the page as soon as it is left), else
    // through more, else printed as it is; the last two wait for Enter.
    void showPackages();

    // The pagers in the order they are tried, each an argument vector.
    static const std::vector<std::string>& lessCommand();
    static const std::vector<std::string>& moreCommand();

private:
    void waitForEnter();

    DlgMaker& maker;
};
