#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "installer/pkgmanager/SystemSpecificConfigurator.h"

class Package;
class Repository;
class SourceManager;

// The configurator of Debian-family hosts. It writes the product's APT source lines
// into .list files (one temporary list for the installation, a persistent list per
// product), imports the builds' signing keys into the product's keyrings, registers
// i386 beside x86_64, refreshes the package indexes, checks that the host's own
// distribution sources are configured, and answers which version of a package APT
// would install, from "apt-cache policy".
class DebianAPTConfigurator : public SystemSpecificConfigurator {
public:
    // "/etc/apt/sources.list.d/"
    static const char* const aptSourcesDir;
    // aptSourcesDir + "50dn_omnisetup.list"
    static const char* const temporaryListFile;

    // Neither is owned; no command runs yet.
    DebianAPTConfigurator(SourceManager* sources, Repository* repository);
    ~DebianAPTConfigurator() override;

    // Source lists and keys written again, then the indexes refreshed.
    void reconfigureSources() override;
    // One "apt-cache policy" for all the names; what it offers is cached, and a name
    // it does not offer is cached as null. A failure only logs.
    void prepareAvailablePackagesList(const std::vector<std::string>& names) override;
    // A new InstallDeb over the repository, the manager and this configurator.

    // Whether the host's APT configuration was seen to hold a "cdrom://" source.
    bool isCdromSourceSeen() const { return cdromSourceSeen; }
    // The persistent list of a product; an id that is no safe file name raises
    // "err_unsafe_file_path".
    static std::string persistentListFile(const std::string& productId);

protected:
    const Package* doGetAvailablePackage(const std::string& name) override;
    void doConfigure() override;
    void doRemoveTemporarySources() override;

private:
    void writeSourceLists();
    void importKeys();
    void registerArchitecture(const std::string& arch);
    void updateIndexes(bool echo);
    void checkSourceForCurrentRelease();
    // A package as APT offers it, owned by this configurator.
    const Package* makePackage(const std::string& name, const std::string& version);

    SourceManager* sources;
    Repository* repository;
    bool cdromSourceSeen = false;
    std::map<std::string, const Package*> availableCache;
    std::vector<std::unique_ptr<Package>> madePackages;
};
