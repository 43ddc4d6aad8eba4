/*
 * Both read steps are no-ops; addPackage is where packages enter the repository, and it passes the
 * source itself as their origin.
 */
#include "installer/pkgmanager/SourceConfig.h"

#include <utility>

SourceConfig::SourceConfig(Repository* r) : Source(r) {}

void SourceConfig::readPackagesBrief() {}

void SourceConfig::readPackagesFull() {}

bool SourceConfig::addPackage(Package* package) { return repository->addPackage(package, this); }

SourceConfigLazyAddon::SourceConfigLazyAddon(Repository* r, std::shared_ptr<Build> addonBuild)
    : SourceConfig(r), addon(std::move(addonBuild)) {}
