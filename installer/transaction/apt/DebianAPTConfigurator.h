#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/messagestore/Said.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"

class CommandOutputAhead;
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
    DebianAPTConfigurator(SourceManager* sources, Repository* repository,
                          const PackageManagerSettings& settings = PackageManagerSettings(),
                          const DownloadPolicy& downloads = DownloadPolicy());
    ~DebianAPTConfigurator() override;

    // Source lists written again; the keys imported and the indexes refreshed again
    // unless every line was refreshed earlier in this run, that refresh went
    // without errors, and the keys are the same.
    void reconfigureSources() override;
    // One "apt-cache policy" for all the names; what it offers is cached, and a name
    // it does not offer is cached as null. A failure only logs.
    void prepareAvailablePackagesList(const std::vector<std::string>& names) override;
    // The query of those names starts beside the check of the host's sources, after
    // the indexes are refreshed; prepareAvailablePackagesList of the same names takes
    // its answer. A refresh, a failed check or a query of other names stops it.
    void expectAvailablePackagesList(const std::vector<std::string>& names) override;
    // A new InstallDeb over the repository, the manager and this configurator.

    // Warns, once per process, that the host's release lacks sections of its
    // distribution (contrib, non-free; universe, multiverse), when apt-get's output
    // says that a package to be installed is not offered, which those sections may
    // be why. Says nothing when the sources have every section.
    void warnOfMissingSections(const std::string& aptOutput);

    // Whether the host's APT configuration was seen to hold a "cdrom://" source.
    bool isCdromSourceSeen() const { return cdromSourceSeen; }
    std::string registeredArchitecture() const override { return addedArchitecture; }
    // The persistent list of a product; an id that is no safe file name raises
    // "err_unsafe_file_path".
    static std::string persistentListFile(const std::string& productId);

protected:
    const Package* doGetAvailablePackage(const std::string& name) override;
    void doConfigure() override;
    void doRemoveTemporarySources() override;
    // The persistent files, and the architecture this configurator registered: kept
    // by a commit, taken back by a roll-back, so that a run that installs nothing
    // leaves dpkg as it found it.
    void commitOrRollback() override;

private:
    // The lines written, whichever list each went to.
    std::set<std::string> writeSourceLists();
    // The distinct keys of the sources' builds that ask for signature checks, in
    // the order of the sources; none when checks are skipped.
    std::vector<std::string> keysToImport() const;
    void importKeys(const std::vector<std::string>& keys);
    // Registers the architecture unless dpkg knows it already; remembers one it added.
    void registerArchitecture(const std::string& arch);
    // Removes the architecture registered by this configurator; a failure only warns.
    void unregisterAddedArchitecture();
    // The exit status of "apt-get update".
    int updateIndexes(bool echo);
    void checkSourceForCurrentRelease();
    void checkSourceListing();
    // "apt-cache policy" of the names, one command for all.
    static std::string candidatesCommand(const std::vector<std::string>& names);
    // A package as APT offers it, owned by this configurator.
    const Package* makePackage(const std::string& name, const std::string& version);

    SourceManager* sources;
    Repository* repository;
    bool cdromSourceSeen = false;
    // The warning of the sections the host's release lacks; empty when none.
    std::unique_ptr<Said> missingSectionsWarning;
    // The foreign architecture this configurator added to dpkg's list, empty when none.
    std::string addedArchitecture;
    // What the package indexes were last refreshed for in this run.
    struct Refreshed {
        std::set<std::string> lines;
        std::vector<std::string> keys;
        bool clean = false;  // "apt-get update" reported no error
    } refreshed;
    std::map<std::string, const Package*> availableCache;
    // The names announced for the candidates' query, until it starts.
    std::optional<std::vector<std::string>> expectedNames;
    std::unique_ptr<CommandOutputAhead> candidatesAhead;
    std::vector<std::unique_ptr<Package>> madePackages;
};
