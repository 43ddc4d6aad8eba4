#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "installer/dialogs/DlgReleases.h"
#include "installer/dialogs/TextDialog.h"

class Release;

// The products of the catalogue with their releases that have a build for this
// system. A number opens or closes a product, or chooses one of its releases.
// Building the page already chooses every current release; a product with a release
// chosen is open.
class TextDlgReleases : public DlgReleases, private TextDialog {
public:
    // A product line carries the product id; a release line belongs to the product
    // line before it.
    struct Item {
        std::shared_ptr<Release> release;  // none for a product line
        bool expanded = false;             // product lines only
        std::string productId;             // non-empty exactly for a product line
    };

    TextDlgReleases(BuildManager& builds, Repository* repository, bool allVersions, DlgMaker& maker);

    Result show() override;
    // Opens the release's product too.
    void choose(const std::shared_ptr<Release>& release) override;

    // One product with one release, already chosen: nothing to ask.
    bool canSkip() const;
    // One product with a newer release and the current one of the same codename:
    // the page offers the update or a change of components.
    bool isSingleUpdate() const;
    bool isSingleProduct() const;
    void printPage(bool singleUpdate, bool singleProduct);
    // Applies a typed number as printPage numbered the lines with the same flag;
    // false when the number names no line.
    bool selectByNumber(int number, bool singleProduct);

    const std::vector<Item>& lines() const { return items; }
    int rows() const { return rowCount; }

private:
    // Asks once per server whether the operator agrees to send feedback, and records the answer.
    void askCustomerFeedback();
    // The lines that carry a number, in number order.
    std::vector<std::size_t> numberedLines(bool singleProduct) const;
    const Release& releaseOf(const Item& item) const;

    std::vector<Item> items;
    int rowCount = 0;
    // The tier filter is off: no shortcuts, and releases are listed by name.
    const bool allVersions;
};
