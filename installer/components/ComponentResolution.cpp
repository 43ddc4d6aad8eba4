// Component-level dependency resolution: the changes that the components'
// relations imply, their conflicts, and what a planned transaction adds or removes.

#include "common/foundation/Error.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"

bool ComponentManager::resolveComponents(ComponentsChangeset*) const { throw OM_INTERNAL_ERROR(); }
void ComponentManager::resolveAndApply(ComponentsChangeset&) { throw OM_INTERNAL_ERROR(); }
void ComponentManager::changeState(const std::shared_ptr<OmComponent>&, OmComponent::request_mode_t) {
    throw OM_INTERNAL_ERROR();
}
std::vector<std::string> ComponentManager::getComponentsForCheckWith(const comp_cptr_t&) const {
    throw OM_INTERNAL_ERROR();
}
std::vector<std::string> ComponentManager::needAlsoInstall(const packages_t&) const { throw OM_INTERNAL_ERROR(); }
std::vector<comp_cptr_t> ComponentManager::needAlsoRemove(const packages_t&, Repository&, bool*) const {
    throw OM_INTERNAL_ERROR();
}
