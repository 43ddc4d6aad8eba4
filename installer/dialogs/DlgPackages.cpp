#include "installer/dialogs/DlgPackages.h"

#include "common/packages/Package.h"
#include "common/packages/Repository.h"

DlgPackages::DlgPackages(const packages_t& list, Repository& repo) : packages(list), repository(repo) {
    for (const Package* package : packages) {
        const bool placeholder = package->getType() == 'd';
        if (placeholder && !package->getObsoletes().empty())
            ++removeCount;
        else if (repository.findInstalled(package->getName()))
            ++upgradeCount;
        else if (!placeholder)
            ++installCount;
    }
}
