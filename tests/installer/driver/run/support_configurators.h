#pragma once

// A package system for the run's tests whose configurator counts what it is asked
// and writes one persistent file, so that a commit and a roll-back can be seen.

#include <memory>
#include <string>

#include "installer/driver/run/PackageSystem.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"
#include "installer/transaction/Installer.h"
#include "support/LogForTesting.h"

class ComponentManager;
class Package;
class Repository;

// What a configurator did, kept outside it: the holder destroys the configurator.
struct Counts {
    int checks = 0;
    int temporaryRemovals = 0;
};

// A configurator that counts the host checks it works out and the removals of
// temporary sources, and writes one persistent file, so that the holder's commit
// and roll-back can be seen.
class CountingConfigurator : public SystemSpecificConfigurator {
public:
    CountingConfigurator(Counts& counts, std::string file) : counts(counts), file(std::move(file)) {}
    void reconfigureSources() override {}
    void write() { writePersistentFile(file, "written by the run\n"); }

protected:
    const Package* doGetAvailablePackage(const std::string&) override { return nullptr; }
    void doConfigure() override {}
    std::optional<Said> doCheckConfiguration() override {
        return SaidForTesting::text("check " + std::to_string(++counts.checks));
    }
    void doRemoveTemporarySources() override { ++counts.temporaryRemovals; }

private:
    Counts& counts;
    std::string file;
};

class CountingSystem : public driver::PackageSystem {
public:
    CountingSystem(Counts& counts, const std::string& file) : counting(counts, file) {}
    CountingConfigurator& counted() { return counting; }
    SystemSpecificConfigurator& configurator() override { return counting; }
    std::unique_ptr<Installer> makeInstaller(Repository&, ComponentManager&) override { return nullptr; }

private:
    CountingConfigurator counting;
};

