#pragma once

#include <memory>

#include "common/packages/Repository.h"

class Build;

// The owner of the packages that the build loader creates from build
// descriptions: it reads nothing itself, the loader hands its packages over one by one.
class SourceConfig : public Source {
public:
    explicit SourceConfig(Repository* repository);

    void readPackagesBrief() override;
    void readPackagesFull() override;

    // Adds the package to the repository with this source as its origin; false when
    // the repository refuses it (ignored file name, or already there).
    bool addPackage(Package* package);
};

// The packages of one lazily loaded add-on. They are candidates only for the
// components of that add-on, which tell their add-on by its build: the same
// object as the one this source keeps.
class SourceConfigLazyAddon : public SourceConfig {
public:
    SourceConfigLazyAddon(Repository* repository, std::shared_ptr<Build> addonBuild);

    // The add-on's build.
    std::shared_ptr<Build> getAddon() const { return addon; }

private:
    std::shared_ptr<Build> addon;
};
