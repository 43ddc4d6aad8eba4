#include "installer/components/ComponentManager.h"

#include "common/foundation/Error.h"
#include "installer/components/OmGroup.h"

ComponentManager::Visitor::~Visitor() = default;
void ComponentManager::Visitor::enterRadioGroup(const std::shared_ptr<OmRadioGroup>&) {}
void ComponentManager::Visitor::enterSubGroup(const std::shared_ptr<OmSubGroup>&) {}
void ComponentManager::Visitor::leaveSubGroup(const std::shared_ptr<OmSubGroup>&) {}
void ComponentManager::Visitor::leaveRadioGroup(const std::shared_ptr<OmRadioGroup>&) {}
void ComponentManager::Visitor::finish() {}

void ComponentManager::accept(Visitor& visitor) const {
    for (const auto& node : roots) walk(node, visitor);
    visitor.finish();
}

void ComponentManager::walk(const std::shared_ptr<OmCompNode>& node, Visitor& visitor) const {
    if (auto c = std::dynamic_pointer_cast<OmComponent>(node)) {
        visitor.visit(c);
    } else if (auto radio = std::dynamic_pointer_cast<OmRadioGroup>(node)) {
        visitor.enterRadioGroup(radio);
        for (const auto& a : radio->getAlternatives()) visitor.visit(a);
        visitor.leaveRadioGroup(radio);
    } else if (auto sub = std::dynamic_pointer_cast<OmSubGroup>(node)) {
        visitor.enterSubGroup(sub);
        for (const auto& child : sub->children) walk(child, visitor);
        visitor.leaveSubGroup(sub);
    } else {
        throw OM_INTERNAL_ERROR();
    }
}
