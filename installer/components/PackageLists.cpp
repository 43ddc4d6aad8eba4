// The package lists of a selection: what the package manager is to install or
// remove, and the bootstrapper packages needed before the "prep" actions.

#include "common/foundation/Error.h"
#include "installer/components/ComponentManager.h"

void ComponentManager::getPackagesToInstall(packages_t&, Repository&, SystemSpecificConfigurator*) const {
    throw OM_INTERNAL_ERROR();
}
void ComponentManager::getBootstrapperPackagesToInstall(packages_t&, Repository&) const { throw OM_INTERNAL_ERROR(); }
