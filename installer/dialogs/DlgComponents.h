#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "installer/dialogs/Dialog.h"

class ComponentManager;
class ComponentsChangeset;
class DlgMaker;
class OmComponent;

// The logic of the components page: what a toggle of one component means (see
// ChangeState.h). The requests live in the component trees, not in the page.
class DlgComponents : public Dialog {
public:
    // Selects the base component when it is not installed, and what the required
    // components need. The page asks what a toggle implies through the maker that
    // made it.
    DlgComponents(ComponentManager& manager, DlgMaker& maker);

    // Moves the component to its next state: resolves the request with its
    // dependencies and applies it when the operator accepts what else it changes.
    // Raises, changing nothing, when the component cannot take that step.
    void toggle(const std::shared_ptr<OmComponent>& component);

    // The products whose components the page offers; the flow sets it before every show.
    std::set<std::string> offeredProducts;

protected:
    ComponentManager& manager;
    DlgMaker& maker;
};

// Explains the changes a resolved change set implies beyond the operator's own
// and says whether it may be applied: refused outright for conflicts and for
// removals a component forbids, asked (default yes) for anything else implied,
// accepted without a word when nothing else changes. The message and the question
// are pages of the maker given.
bool confirmImplicitChanges(const ComponentsChangeset& changeset, DlgMaker& maker);
