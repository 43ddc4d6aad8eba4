#pragma once

#include <string>

#include "installer/dialogs/DlgInstTypes.h"
#include "installer/dialogs/TextDialog.h"

// With one product its types are numbered from 1. With several, the products come
// first (a number there makes that product current) and the current product's
// types are numbered after them.
class TextDlgInstTypes : public DlgInstTypes, private TextDialog {
public:
    using DlgInstTypes::DlgInstTypes;

    // Forward without a word when no product offers installation types; L goes
    // forward like F with reapply raised.
    Result show() override;
    void printPage();
    // Applies a typed number; false, changing nothing, when it names no line.
    bool selectByNumber(int number);

    const std::string& current() const { return currentProduct; }
    int items() const { return itemCount; }

private:
    std::string currentProduct;
    int itemCount = 0;
};
