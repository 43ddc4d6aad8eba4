#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "installer/components/OmComponent.h"
#include "installer/dialogs/DlgComponents.h"
#include "installer/dialogs/TextDialog.h"

class BuildManager;
class OmSubGroup;

// The components of the offered products as a numbered list, one status mark a
// line. With several products the products are numbered first and a number there
// makes that product current. A number toggles a component or an alternative, or
// opens a subgroup (B closes it again); A and D select or clear the whole list shown.
class TextDlgComponents : public DlgComponents, private TextDialog {
public:
    // Also requests the upgrade of every upgradable component, so that upgrades
    // start out selected. No selected release is an internal error.
    TextDlgComponents(ComponentManager& manager, BuildManager& builds, DlgMaker& maker);

    Result show() override;
    void printPage();
    // The numbered lines of the current product's nodes of the range; `number` is
    // the running line number, in and out.
    void printNodes(comp_nodes_t::const_iterator first, comp_nodes_t::const_iterator last, int& number);
    // Does what the line of that number offers; false when no line has it.
    bool toggleByNumber(int number);
    // Something is to be installed or removed, or the page counts a component chosen;
    // otherwise says that one must be and waits for Enter.
    bool canGoForward();
    static bool hasSubGroups(comp_nodes_t::const_iterator first, comp_nodes_t::const_iterator last);

    const std::string& current() const { return currentProduct; }
    std::int64_t items() const { return itemCount; }
    bool insideGroup() const { return !openGroups.empty(); }

private:
    // The list shown: the tree roots, or the children of the innermost open group.
    const comp_nodes_t& shownNodes() const;
    // The product lines shown: those of productIds that are offered, when more than one is.
    std::vector<std::string> productLines() const;
    void markAll(OmComponent::request_mode_t request);
    // Runs an action of the page. A refusal the operator can answer by choosing
    // otherwise (a component that may not be removed, one not available, a change
    // its dependencies forbid) is told, and the page stays; true when the page is to
    // be drawn again, which the action says when it succeeds.
    bool act(const std::function<bool()>& action);

    BuildManager& builds;
    // The products of the selected releases, in the catalogue's order.
    std::vector<std::string> productIds;
    std::string currentProduct;
    std::int64_t itemCount = 0;
    std::vector<std::shared_ptr<OmSubGroup>> openGroups;
    bool uninstallSupported = false;
};
