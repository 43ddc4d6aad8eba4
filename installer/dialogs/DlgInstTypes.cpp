/*
 * Keeps one installation type name per product, filled from the component data and then read or
 * replaced through the reference typeFor returns.
 */
#include "installer/dialogs/DlgInstTypes.h"

#include "installer/components/ComponentManager.h"

DlgInstTypes::DlgInstTypes(BuildManager& builds, ComponentManager& components)
    : builds(builds), components(components) {
    for (const auto& product : components.inst_types)
        if (!product.types.empty()) selection.emplace_back(product.id, product.types.front().names.front());
}

std::string& DlgInstTypes::typeFor(const std::string& productId) {
    for (auto& choice : selection)
        if (choice.first == productId) return choice.second;
    // Appending may move the vector's elements, so a reference from an earlier call must not be
    // kept across this one.
    selection.emplace_back(productId, std::string());
    return selection.back().second;
}
