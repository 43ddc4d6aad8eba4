#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/messagestore/Said.h"
#include "installer/download/DownloadPolicy.h"
#include "installer/pkgmanager/PackageManagerSettings.h"

class Package;

// The base of the package-manager configurators; the installer that goes with each
// concrete configurator is paired with it by the driver, which knows both. A configurator is configured
// once (repository files written, keys imported, indexes refreshed), then answers
// which version of a package the package manager offers, and at the end commits
// or rolls back the persistent configuration files it changed.
//
// Persistent files are changed only after backupPersistentFile (or through
// writePersistentFile, which calls it). Every step of the scheme is atomic on
// disk, so that a run killed at any point leaves each file either as it was
// before the run or as the run wrote it, never missing or half-written, and the
// next run's roll-back still restores the state before the interrupted run:
// - a file that existed is copied to "<path>.om_back" (a synced temporary copy,
//   then a rename); a backup left by an interrupted run is kept, being the older copy;
// - a file that did not exist gets the empty marker "<path>.om_new", so that a
//   roll-back removes it even when it was written by a run that was interrupted;
// - roll-back renames the backup over the file, or removes a new file;
// - commit syncs the file, then drops its backup or marker.
// Each file is forgotten once committed or rolled back: a second pass (the
// console wizard rolls back, then the holder finishes again) leaves it alone, and
// a later write backs it up afresh.
class SystemSpecificConfigurator {
public:
    explicit SystemSpecificConfigurator(const PackageManagerSettings& settings = PackageManagerSettings(),
                                        const DownloadPolicy& downloads = DownloadPolicy());
    virtual ~SystemSpecificConfigurator() = 0;
    SystemSpecificConfigurator(const SystemSpecificConfigurator&) = delete;
    SystemSpecificConfigurator& operator=(const SystemSpecificConfigurator&) = delete;

    // Rewrites the product's source files and keys after the enabled repositories changed.
    virtual void reconfigureSources() = 0;
    // Asks the package manager for the offered versions of many names in one call
    // and caches them; the base does nothing.
    virtual void prepareAvailablePackagesList(const std::vector<std::string>& names);
    // The names the flow's prepareAvailablePackagesList will ask for, told before
    // configure: a configurator may start that query in the background as soon as
    // its package indexes are fresh, beside the rest of its configuration. The answer
    // is still taken, logged and cached only by prepareAvailablePackagesList; the
    // base does nothing.
    virtual void expectAvailablePackagesList(const std::vector<std::string>& names);

    // Runs the configuration step; a second call is an internal error.
    void configure();
    // Warnings about the host's package-manager configuration, worked out once;
    // nothing when it has none.
    std::optional<Said> checkConfiguration();
    // The package the package manager offers under that name, or null; owned by
    // the configurator. Before configure: "err_sysconf_init".
    const Package* getAvailablePackage(const std::string& name);
    void removeTemporarySources();
    // Commits or rolls back the persistent files, by the commit flag.
    void finishPersistentChanges();
    // Clears the commit flag and finishes: every persistent file goes back.
    void rollback();
    void setCommitChanges();

    bool isConfigured() const { return configured; }
    bool willCommitChanges() const { return commitChanges; }
    // The foreign architecture this configurator registered in this run and will take
    // back unless the changes are committed; empty when none.
    virtual std::string registeredArchitecture() const { return std::string(); }

    // Test seam: a folder put before every fixed system path (systemPath), so that
    // tests write under a scratch root; empty for the host.
    static void setRootForTesting(const std::string& root);

    const PackageManagerSettings& getSettings() const { return settings; }
    // The run's downloads: the package manager tries as often.
    const DownloadPolicy& getDownloads() const { return downloads; }

protected:
    virtual const Package* doGetAvailablePackage(const std::string& name) = 0;
    virtual void doConfigure() = 0;
    // The base has nothing to warn about.
    virtual std::optional<Said> doCheckConfiguration();
    virtual void doRemoveTemporarySources() = 0;
    virtual void commitOrRollback();

    // Records the file and keeps what it was before this configurator changes it;
    // call before its first opening for writing.
    void backupPersistentFile(const std::string& path);
    // backupPersistentFile, then replaces the file's contents atomically.
    void writePersistentFile(const std::string& path, const std::string& contents);
    // Sets `http_proxy` from the downloader's proxy settings, first thing in doConfigure.
    void setProxyEnvironment();

    // A fixed system path ("/etc/...") under the test root.
    static std::string systemPath(const std::string& fixedPath);

    bool configured = false;
    bool commitChanges = false;
    // The recorded persistent files not yet committed or rolled back, in byte order.
    std::set<std::string> persistentFiles;
    bool configurationChecked = false;
    std::optional<Said> checkText;

private:
    PackageManagerSettings settings;
    DownloadPolicy downloads;

    void commit();
    void rollbackPersistentFiles();

    static std::string root;
};
