#pragma once

#include <memory>
#include <optional>
#include <string>

#include "installer/pkgmanager/SystemSpecificConfigurator.h"

class ComponentManager;
class Installer;
class Repository;
class SourceManager;
class SystemSpecificConfigurator;

namespace driver {

// The host's package-manager configurator together with the installer that goes
// with it. The pair is made in one place that knows both concrete types, so neither
// half ever needs to find out what the other is.
class PackageSystem {
public:
    virtual ~PackageSystem();
    virtual SystemSpecificConfigurator& configurator() = 0;
    // A new installer over this configurator; null when the host has no package
    // manager the installer knows.
    virtual std::unique_ptr<Installer> makeInstaller(Repository& repository, ComponentManager& components) = 0;
};

// The pair for this host: dnf/yum on the Red Hat family, APT where the base component
// of the loaded builds is a Debian package, else a configurator that changes nothing
// and no installer, so that flows never test for a missing configurator.
std::unique_ptr<PackageSystem> select_package_system(Repository& repository, ComponentManager& components,
                                                     SourceManager& sources,
                                                     const PackageManagerSettings& settings = PackageManagerSettings(),
                                                     const DownloadPolicy& downloads = DownloadPolicy());

// The host check's warnings, worked out at most once while the base component's kind stays.
std::optional<Said> check_system_configuration(SystemSpecificConfigurator& configurator);

// Holds the run's one package system. The temporary repository files go (unless
// skip-cleanup) and the persistent ones are rolled back when it is let go without a
// commit: whatever ends the run early, no half-made repository configuration stays.
// The success path commits explicitly, where a failure can still be reported.
class ConfiguratorHolder {
public:
    ConfiguratorHolder(std::unique_ptr<PackageSystem> system, bool removeTemporary);
    ~ConfiguratorHolder();
    ConfiguratorHolder(const ConfiguratorHolder&) = delete;
    ConfiguratorHolder& operator=(const ConfiguratorHolder&) = delete;

    SystemSpecificConfigurator* get() const { return &system->configurator(); }
    SystemSpecificConfigurator* operator->() const { return get(); }
    PackageSystem& packageSystem() const { return *system; }

    // Removes the temporary files and commits or rolls back the persistent ones, by
    // the configurator's commit flag; raises what fails.
    void finish();

private:
    std::unique_ptr<PackageSystem> system;
    bool removeTemporary;
    bool finished = false;
};

}  // namespace driver
