#pragma once

#include <string>
#include <utility>
#include <vector>

#include "installer/dialogs/Dialog.h"

class BuildManager;
class ComponentManager;

// One installation type per product. The page only records the choice; the flow
// applies it to the component trees when it differs from the one applied last.
class DlgInstTypes : public Dialog {
public:
    using Choice = std::pair<std::string, std::string>;  // product id, installation type name

    // The selection starts with the first type of each product, in the data's order.
    DlgInstTypes(BuildManager& builds, ComponentManager& components);

    // The type name stored for the product; a product without one gets an empty
    // name appended first. The reference may be assigned.
    std::string& typeFor(const std::string& productId);

    std::vector<Choice> selection;
    // Raised by L, which goes forward asking the flow to apply the types again even
    // when they did not change; cleared at each show.
    bool reapply = false;

protected:
    BuildManager& builds;
    ComponentManager& components;
};
