/*
 * Runs the console page on which the operator picks products and releases. The constructor
 * flattens the releases into one list, a product line followed by its release lines, and chooses
 * the current ones; afterwards the open flags and the choice change, but the lines stay. printPage
 * numbers the visible lines and keeps their count, show reads an answer against that count, and
 * selectByNumber maps the number back through the same numbering. Both ways forward out of show
 * ask the feedback question first.
 */
#include "installer/dialogs/TextDlgReleases.h"

#include <sstream>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/dialogs/DlgMaker.h"
#include "installer/reports/Feedback.h"

namespace {

// The interface kind of the console wizard, for which a release may show its status.
constexpr int consoleInterface = 1;

}  // namespace

// Relies on the releases of one product coming next to each other: a product line is added
// whenever the product id differs from the one before, so a product met again later would get a
// second line.
TextDlgReleases::TextDlgReleases(BuildManager& builds, Repository* repository, bool allVersions, DlgMaker& maker)
    : DlgReleases(builds, repository, maker), allVersions(allVersions) {
    const Opsys system;
    std::string previousProduct;
    for (const auto& release : builds.getReleases(true)) {
        // Skipped before the product line is made, so a product with no build for this system does
        // not appear at all.
        if (!release->hasSupportedBuild(system)) continue;
        const std::string& productId = release->prod()->getId();
        // The test for an empty list gives the first release a product line whatever its id is,
        // even one equal to the initial empty previousProduct.
        if (items.empty() || productId != previousProduct) {
            const std::string current = builds.getCurrentReleaseId(productId);
            // The base version is enough: this product's line is not in the list yet, so the
            // override would find nothing to open. The flag is set from the same id below.
            if (!current.empty()) DlgReleases::choose(builds.getRelease(current));
            Item product;
            product.expanded = !current.empty();
            product.productId = productId;
            items.push_back(product);
            previousProduct = productId;
        }
        Item line;
        line.release = release;
        items.push_back(line);
        if (release->isCurrent()) DlgReleases::choose(release);
    }
}

void TextDlgReleases::choose(const std::shared_ptr<Release>& release) {
    DlgReleases::choose(release);
    // Release lines carry an empty productId, so the match falls on the product's own line.
    for (auto& item : items)
        if (item.productId == release->prod()->getId()) item.expanded = true;
}

const Release& TextDlgReleases::releaseOf(const Item& item) const {
    if (!item.release) {
        DebugLog() << "TextDlgReleases: an item without a release";
        throw OM_INTERNAL_ERROR();
    }
    return *item.release;
}

bool TextDlgReleases::canSkip() const {
    // Two lines mean one product line and one release line.
    if (allVersions || items.size() != 2) return false;
    return !items[0].productId.empty() && items[1].productId.empty() && isChosen(releaseOf(items[1]));
}

// Depends on the order of the list: product, newer release, installed release. With the current
// release in the middle the answer is false, and so it is when the codenames are empty, though
// equal.
bool TextDlgReleases::isSingleUpdate() const {
    if (allVersions || items.size() != 3) return false;
    if (items[0].productId.empty() || !items[1].productId.empty() || !items[2].productId.empty()) return false;
    const Release& newer = releaseOf(items[1]);
    const Release& installed = releaseOf(items[2]);
    return installed.isCurrent() && !newer.getCodename().empty() && newer.getCodename() == installed.getCodename();
}

bool TextDlgReleases::isSingleProduct() const {
    if (allVersions) return false;
    int products = 0;
    for (const auto& item : items)
        if (!item.productId.empty()) ++products;
    return products == 1;
}

// Gives indexes into items, so number n is entry n - 1. With an open product of two releases and
// then a closed one of one release, items 0 to 4, the result is 0, 1, 2, 3: number 4 is the closed
// product and its release has none. For a single product of two releases it is 1, 2, as the
// product line gets no number and counts as open.
std::vector<std::size_t> TextDlgReleases::numberedLines(bool singleProduct) const {
    std::vector<std::size_t> numbered;
    bool expanded = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (!item.productId.empty()) {
            expanded = singleProduct || item.expanded;
            if (!singleProduct) numbered.push_back(i);
        } else if (expanded) {
            numbered.push_back(i);
        }
    }
    return numbered;
}

void TextDlgReleases::printPage(bool singleUpdate, bool singleProduct) {
    printHeader(said(msg::releases_page_hdr));
    ScreenWriter& os = out();
    if (items.empty()) {
        std::ostringstream system;
        Opsys().print(system);
        os << said(msg::releases_no_avail, system.str()) << blankLine << lineBreak;
    } else {
        if (!singleUpdate) os << said(msg::releases_page_body) << lineBreak;
        int number = 0;
        for (const std::size_t index : numberedLines(singleProduct)) {
            const Item& item = items[index];
            ++number;
            if (!item.productId.empty()) {
                os << lineBreak
                   << said_marked_row(number, 0, RowBox::square, item.expanded ? '*' : ' ',
                                      said_names(builds.shownProductName(item.productId)))
                   << lineBreak;
                continue;
            }
            const Release& release = releaseOf(item);
            Said named = said_nothing();
            // Here number 1 is the newer release and number 2 the installed one, the order
            // isSingleUpdate has checked.
            if (singleUpdate)
                named = said(number == 1 ? msg::releases_install_latest_update : msg::releases_add_remove_components);
            else {
                named = said_names(allVersions ? builds.shownReleaseName(release) : builds.shownRelease(release));
                if (release.isVisible(consoleInterface, builds.settings()))
                    named = said_bracketed(named, builds.shownLabel(release));
            }
            // A release's row stands under its product's, unless the page lists one product.
            os << said_indented(singleProduct ? 0 : 2, said_row(number, 0, isChosen(release), named)) << lineBreak;
        }
        os << lineBreak;
        // Opening or closing a product changes the count, so it is taken anew at each printing; on
        // an empty page it stays 0.
        rowCount = number;
    }
    for (MessageKey key : {msg::wizard_legend_header, msg::wizard_legend_f_forward, msg::wizard_legend_b_back,
                           msg::wizard_legend_q_quit, msg::wizard_legend_s_advanced_settings})
        os << said(key) << lineBreak;
    os << lineBreak << said(msg::wizard_prompt_action_or_number);
}

bool TextDlgReleases::selectByNumber(int number, bool singleProduct) {
    const std::vector<std::size_t> numbered = numberedLines(singleProduct);
    // Rejecting numbers below 1 first keeps the cast and the subtraction from wrapping round.
    if (number < 1 || static_cast<std::size_t>(number) > numbered.size()) return false;
    Item& item = items[numbered[static_cast<std::size_t>(number) - 1]];
    if (item.productId.empty()) {
        releaseOf(item);  // refuses a release line without its release
        DlgReleases::choose(item.release);
        return true;
    }
    // Closing a product also drops its choice, so that no release stays chosen out of sight.
    if (item.expanded) {
        unchoose(item.productId);
        item.expanded = false;
        return true;
    }
    item.expanded = true;
    // The product's first release, then each current one in turn: the installed
    // release wins when there is one.
    bool first = true;
    for (const auto& release : builds.getReleases()) {
        if (release->prod()->getId() != item.productId) continue;
        if (first || release->isCurrent()) DlgReleases::choose(release);
        first = false;
    }
    return true;
}

void TextDlgReleases::askCustomerFeedback() {
    if (!feedback::is_undecided()) return;
    out() << lineBreak;
    // Any result other than Yes is recorded as a refusal.
    feedback::set_enabled(maker.createYesNo(said(msg::ask_customer_feedback))->show() == Yes);
}

Dialog::Result TextDlgReleases::show() {
    if (canSkip() && canContinue()) {
        askCustomerFeedback();
        return Forward;
    }
    // Worked out once, since the lines do not change while the page runs; printing and selecting
    // must get the same singleProduct or the numbers would name other lines.
    const bool singleUpdate = isSingleUpdate();
    const bool singleProduct = singleUpdate || isSingleProduct();
    for (;;) {
        printPage(singleUpdate, singleProduct);
        for (bool redraw = false; !redraw;) {
            const Answer answer = askAction(makeOptions(letters({'F', 'b', 'q', 's'}), rowCount), 'F');
            // This break leaves the inner loop, so the page is printed again with the new choice.
            // Those inside the switch leave only the switch, which is why redraw is needed there.
            if (answer.isNumber() && selectByNumber(answer.getNumber(), singleProduct)) break;
            // A number that names no line becomes the null character and falls to the default
            // case, which asks again without reprinting the page.
            switch (answer.isAction() ? answer.getAction() : '\0') {
                case 'B':
                case 'P':
                    return Back;
                case 'Q':
                    return Quit;
                case 'F':
                case 'N':
                    if (canContinue()) {
                        askCustomerFeedback();
                        return Forward;
                    }
                    redraw = true;
                    break;
                case 'S':
                    // Quit in the settings ends this page too; any other result, or having no
                    // settings dialog, just prints the page again.
                    if (settingsDialog && settingsDialog->show() == Quit) return Quit;
                    redraw = true;
                    break;
                default:
                    writeRetry(Retry::actionOrNumber);
                    break;
            }
        }
    }
}
