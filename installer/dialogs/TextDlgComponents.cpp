/*
 * Runs the component page as a loop of printing, asking and acting. printPage() numbers the lines
 * and leaves their count in itemCount, show() offers that range to the operator, and
 * toggleByNumber() walks the same lists again to find what a number stands for. currentProduct and
 * openGroups say which list is on the screen, so changing product or opening a group only alters
 * them and lets the next printout do the rest. Choices themselves go to the ComponentManager, and
 * act() turns refusals the operator can correct into a message.
 */
#include "installer/dialogs/TextDlgComponents.h"

#include <ostream>

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/OmGroup.h"
#include "installer/components/RunTexts.h"
#include "installer/dialogs/DlgMaker.h"

namespace {

// The place support knows these checks by.
const char* const pagePlace = "installer/TextDlgComponents";

// A group's figures, the chosen components and all of them (the empty name: the list's
// top level, its groups' figures in it).
std::pair<int, int> figuresOf(const ComponentManager::SelectedCounter& counter, const std::string& group) {
    // A group the counter has not met counts as 0 of 0; find() is used because the counter is
    // const and must not gain an entry.
    const auto it = counter.counts.find(group);
    return it == counter.counts.end() ? std::make_pair(0, 0) : it->second;
}

Said selectedOf(const ComponentManager::SelectedCounter& counter, const std::string& group) {
    const std::pair<int, int> figures = figuresOf(counter, group);
    // The wording follows the total, not the chosen number: 1 of 3 takes the key for 3.
    return said(counted_key(msg::components_page_num_selected, figures.second), figures.first, figures.second);
}

// Refusals that only say this choice cannot be made. Everything else -- a fault of
// ours, of the host, the end of input in a nested question -- ends the wizard.
bool correctable(const error& e) {
    const auto cls = static_cast<ErrorClass>(e.e_class);
    return cls == ErrorClass::user || cls == ErrorClass::repository || cls == ErrorClass::dependencies;
}

ComponentManager::SelectedCounter countFor(const ComponentManager& manager, const std::string& productId) {
    // Walks the tree afresh at each call, so the figures include a toggle made just before.
    ComponentManager::SelectedCounter counter(productId);
    manager.accept(counter);
    return counter;
}

}  // namespace

TextDlgComponents::TextDlgComponents(ComponentManager& manager, BuildManager& builds, DlgMaker& maker)
    : DlgComponents(manager, maker), builds(builds) {
    for (const auto& release : builds.getReleases(true)) {
        if (!release->isSelected()) continue;
        // One build that supports uninstalling, in one selected release, is enough; show() then
        // opens the page even when everything is installed.
        for (const auto& build : release->getBuilds())
            if (build->hasUninstallSupport()) uninstallSupported = true;
        productIds.push_back(release->prod()->getId());
    }
    if (productIds.empty()) throw OM_INTERNAL_ERROR_AT(pagePlace, __LINE__);
    currentProduct = productIds.front();
    ComponentManager::MarkComponentsForUpgrade upgrades({});
    manager.accept(upgrades);
    upgrades.applyForUpgrade(&manager);
}

const comp_nodes_t& TextDlgComponents::shownNodes() const {
    return openGroups.empty() ? manager.roots : openGroups.back()->children;
}

std::vector<std::string> TextDlgComponents::productLines() const {
    std::vector<std::string> lines;
    // No product lines inside a group or with a single product, so the components there are
    // numbered from 1.
    if (!openGroups.empty() || offeredProducts.size() < 2) return lines;
    for (const auto& product : productIds)
        if (offeredProducts.count(product)) lines.push_back(product);
    return lines;
}

bool TextDlgComponents::hasSubGroups(comp_nodes_t::const_iterator first, comp_nodes_t::const_iterator last) {
    for (; first != last; ++first)
        if ((*first)->kind() == OmCompNode::Kind::subGroup) return true;
    return false;
}

void TextDlgComponents::printPage() {
    ScreenWriter& os = out();
    // The requests change on this page: the run it names is the one they make now.
    const RunTexts& words = runTextsOf(currentRunKind(builds, manager));
    // Holds the next number to print, hence the minus one for itemCount: two product lines and
    // five component lines leave it at 8, and itemCount becomes 7.
    int number = 1;
    if (openGroups.empty()) {
        Said productName = said_nothing();
        if (offeredProducts.size() > 1) {
            printHeader(said(msg::components_page_hdr));
            os << said(msg::components_page_body1) << blankLine;
            for (const auto& product : productLines()) {
                const Said name = said_names(builds.shownProductName(product));
                os << said_row(number++, 0, product == currentProduct,
                               said_dotted(name, selectedOf(countFor(manager, product), "")))
                   << lineBreak;
                if (product == currentProduct) productName = name;
            }
        } else {
            const std::string* offered = nullptr;
            // The loop has no break; testing offered first keeps the earliest match in the order
            // of productIds.
            for (const auto& product : productIds)
                if (!offered && offeredProducts.count(product)) offered = &product;
            if (!offered) throw OM_INTERNAL_ERROR_AT(pagePlace, __LINE__);
            productName = said_names(builds.shownProductName(*offered));
            printHeader(said_joined(said(msg::components_page_hdr1), productName));
            os << said_indented(1, selectedOf(countFor(manager, *offered), "")) << lineBreak;
        }
        os << lineBreak << said(words.productChoiceKey, productName) << blankLine;
    } else {
        printHeader(said(msg::components_page_hdr_group, said_names(openGroups.back()->shownName())));
        os << said(words.groupChoiceKey) << lineBreak;
    }
    const comp_nodes_t& nodes = shownNodes();
    printNodes(nodes.begin(), nodes.end(), number);
    // show() passes this count to makeOptions(), so the page must be printed before the question
    // is asked.
    itemCount = number - 1;

    os << lineBreak
       << said(hasSubGroups(nodes.begin(), nodes.end()) ? msg::components_page_bottom_toggle_groups
                                                        : msg::components_page_bottom_toggle_components)
       << blankLine << said(msg::wizard_legend_header) << lineBreak;
    if (openGroups.empty()) os << said(msg::wizard_legend_f_forward) << lineBreak;
    for (MessageKey key : {msg::wizard_legend_b_back, words.quitLegendKey, msg::wizard_legend_a_select_all,
                           msg::wizard_legend_d_deselect_all})
        os << said(key) << lineBreak;
    os << lineBreak << said(msg::wizard_prompt_action_or_number);
}

void TextDlgComponents::printNodes(comp_nodes_t::const_iterator first, comp_nodes_t::const_iterator last, int& number) {
    const ComponentManager::SelectedCounter counter = countFor(manager, currentProduct);
    ScreenWriter& os = out();
    auto row = [&](RowBox box, char mark, const Said& text) {
        os << said_marked_row(number++, 2, box, mark, text) << lineBreak;
    };
    for (; first != last; ++first) {
        const auto& node = *first;
        // A node of another product takes no number, and toggleByNumber() skips it in the same
        // way.
        if (node->getProductId() != currentProduct) continue;
        switch (node->kind()) {
            case OmCompNode::Kind::component: {
                const auto& component = static_cast<const OmComponent&>(*node);
                // Hidden components take no number either, whereas a required one keeps its number
                // although it has no box.
                if (!component.isVisible()) continue;
                // A required component is installed whatever the operator chooses: no box to tick.
                if (component.isRequired())
                    row(RowBox::bare, '*', said_names(component.shownDescription()));
                else
                    row(RowBox::square, component.getStatusMark(), said_names(component.shownDescription()));
                break;
            }
            case OmCompNode::Kind::radioGroup: {
                const auto& radio = static_cast<const OmRadioGroup&>(*node);
                os << lineBreak << said_indented(2, said_names(radio.shownDescription())) << lineBreak;
                for (const auto& alternative : radio.getAlternatives()) {
                    if (!alternative->isVisible()) continue;
                    row(RowBox::round, alternative->getStatusMark(), said_names(alternative->shownDescription()));
                }
                os << lineBreak;
                break;
            }
            case OmCompNode::Kind::subGroup: {
                const auto& group = static_cast<const OmSubGroup&>(*node);
                row(RowBox::square, group.getStatusMark(),
                    said_opening(said_names(group.shownDescription()), selectedOf(counter, group.name)));
                break;
            }
            case OmCompNode::Kind::other:
                break;
        }
    }
}

// Counts the lines again in the order printPage() printed them: product lines first, then the
// nodes shown. It works on the state the page was printed from, so nothing may change
// currentProduct or openGroups between the printout and this call.
bool TextDlgComponents::toggleByNumber(int number) {
    int line = 0;
    for (const auto& product : productLines()) {
        if (++line == number) {
            currentProduct = product;
            return true;
        }
    }
    for (const auto& node : shownNodes()) {
        if (node->getProductId() != currentProduct) continue;
        const OmCompNode::Kind kind = node->kind();
        if (kind == OmCompNode::Kind::radioGroup) {
            for (const auto& alternative : static_cast<const OmRadioGroup&>(*node).getAlternatives()) {
                // The order of the two tests matters: a hidden alternative ends the condition
                // before ++line, so it uses up no number. With alternatives visible, hidden,
                // visible and line at 2, number 4 reaches the third one.
                if (!alternative->isVisible() || ++line != number) continue;
                toggle(alternative);
                return true;
            }
            continue;
        }
        if (kind == OmCompNode::Kind::component && !static_cast<const OmComponent&>(*node).isVisible()) continue;
        if (++line != number) continue;
        if (kind == OmCompNode::Kind::subGroup) {
            // Only the path of open groups grows here; the next printout shows the children
            // through shownNodes().
            openGroups.push_back(std::static_pointer_cast<OmSubGroup>(node));
            return true;
        }
        if (kind != OmCompNode::Kind::component) throw OM_INTERNAL_ERROR_AT(pagePlace, __LINE__);
        toggle(std::static_pointer_cast<OmComponent>(node));
        return true;
    }
    return false;
}

// Applies to the list on the screen, so inside a group just its children are handed over. The
// requests gather in a changeset, are resolved by the manager and take effect only if
// confirmImplicitChanges() agrees; otherwise the changeset is dropped unapplied.
void TextDlgComponents::markAll(OmComponent::request_mode_t request) {
    ComponentsChangeset changeset;
    ComponentsChangeset::MarkAllComponents(&changeset, currentProduct, request, true, true).run(shownNodes());
    // Conflicts it records are what the explanation reports.
    manager.resolveComponents(&changeset);
    if (confirmImplicitChanges(changeset, maker)) manager.applyChangeset(changeset);
}

bool TextDlgComponents::act(const std::function<bool()>& action) {
    try {
        return action();
    } catch (const InputEnded&) {
        // This handler comes first so that the end of input leaves the page whatever correctable()
        // would say of it.
        throw;
    } catch (const error& e) {
        if (!correctable(e)) throw;
        maker.createMessage(said_trimmed(said_error(e)))->show();
        return true;
    }
}

bool TextDlgComponents::canGoForward() {
    // A change goes on, a removal as much as an installation. So does a page whose
    // count says a component is chosen, though it stays as it is (an installed one, on
    // a modification that changes nothing): the plan then says nothing more is to be
    // done. Only a page that counts none chosen asks for one.
    if (manager.isAnySelected()) return true;
    // Goes over the offered products and not just the current one: with 0 of 5 chosen in the
    // current product and 2 of 4 in another, the page may be left.
    for (const auto& product : offeredProducts)
        if (figuresOf(countFor(manager, product), "").first > 0) return true;
    pressEnter(said(msg::components_atleast_one));
    return false;
}

Dialog::Result TextDlgComponents::show() {
    // A second call starts at the top level again, on the first offered product.
    openGroups.clear();
    if (!offeredProducts.empty()) currentProduct = *offeredProducts.begin();
    // With everything installed and nothing that could be uninstalled there is no choice to offer,
    // so the caller gets Quit without a question.
    if (manager.isAllInstalled() && !uninstallSupported) {
        out() << lineBreak << std::flush << said(msg::components_allready_installed) << lineBreak << std::flush;
        return Quit;
    }
    for (;;) {
        printPage();
        // In this inner loop a break leads to a fresh printout, while falling through to its end
        // writes the retry line and asks again.
        for (;;) {
            const bool top = openGroups.empty();
            const Answer answer =
                askAction(makeOptions(top ? letters({'F', 'b', 'q', 'a', 'd'}) : letters({'B', 'q', 'a', 'd'}),
                                      static_cast<int>(itemCount)),
                          top ? 'F' : 'B');
            if (answer.isNumber()) {
                if (act([&] { return toggleByNumber(answer.getNumber()); })) break;
            } else if (answer.isAction()) {
                const char letter = answer.getAction();
                if (letter == 'A' || letter == 'D') {
                    // The result is ignored because the page is printed again after success and
                    // after a told refusal alike.
                    act([&] {
                        markAll(letter == 'A' ? OmComponent::REQ_INSTALL : OmComponent::REQ_LEAVE);
                        return true;
                    });
                    break;
                }
                if (letter == 'B' || letter == 'P') {
                    if (top) return Back;
                    openGroups.pop_back();
                    break;
                }
                // Inside a group F and N are not taken and end in the retry line.
                if ((letter == 'F' || letter == 'N') && top) {
                    if (canGoForward()) return Forward;
                    break;
                }
                if (letter == 'Q') return Quit;
            }
            writeRetry(Retry::actionOrNumber);
        }
    }
}
