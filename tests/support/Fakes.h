#pragma once

// Stand-ins that several suites share: an installed-package database that reads
// nothing and a package manager that configures nothing. Header-only, because they
// derive from classes of layers above the support library's own.

#include <map>
#include <string>
#include <vector>

#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"

namespace testsupport {

// The installed-package database of a test: it reads nothing, the test adds.
class InstalledSource : public Source {
public:
    explicit InstalledSource(Repository* r) : Source(r) {}
    void readPackagesBrief() override {}
    void readPackagesFull() override {}
    bool readsInstalledPackages() const override { return true; }
};

// A package manager that offers the packages it was given, records the names it was
// asked for and counts the rewrites of its sources.
class FakeConfigurator : public SystemSpecificConfigurator {
public:
    enum Start { unconfigured, configured };
    explicit FakeConfigurator(Start start = unconfigured) {
        if (start == configured) configure();
    }
    void offer(Package* p) { offers[p->getName()] = p; }
    void reconfigureSources() override { ++rewrites; }

    std::vector<std::string> asked;
    int rewrites = 0;

protected:
    const Package* doGetAvailablePackage(const std::string& name) override {
        asked.push_back(name);
        auto it = offers.find(name);
        return it == offers.end() ? nullptr : it->second;
    }
    void doConfigure() override {}
    void doRemoveTemporarySources() override {}

private:
    std::map<std::string, Package*> offers;
};

}  // namespace testsupport
