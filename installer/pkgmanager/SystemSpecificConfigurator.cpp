/*
 * Takes a configurator through its life: configure once, answer queries, then commit or roll back
 * the files changed on the way. The public methods check the configured flag and hand the work to
 * virtual hooks. Backups and markers beside each file carry its earlier state across runs, while
 * the set of paths in memory says which files this object still has to finish.
 */
#include "installer/pkgmanager/SystemSpecificConfigurator.h"

#include <cstdlib>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/download/Downloader.h"
#include "installer/pkgmanager/ProxyUrl.h"

namespace {

// Both suffixes are on-disk state: after changing one, the leftovers of an interrupted run would
// no longer be recognised.
const char* const BACKUP_SUFFIX = ".om_back";
const char* const NEW_FILE_SUFFIX = ".om_new";

}  // namespace

std::string SystemSpecificConfigurator::root;

SystemSpecificConfigurator::SystemSpecificConfigurator(const PackageManagerSettings& s, const DownloadPolicy& d)
    : settings(s), downloads(d) {}

SystemSpecificConfigurator::~SystemSpecificConfigurator() = default;

void SystemSpecificConfigurator::prepareAvailablePackagesList(const std::vector<std::string>&) {}

void SystemSpecificConfigurator::expectAvailablePackagesList(const std::vector<std::string>&) {}

std::optional<Said> SystemSpecificConfigurator::doCheckConfiguration() { return std::nullopt; }

void SystemSpecificConfigurator::configure() {
    if (configured) throw OM_INTERNAL_ERROR();
    doConfigure();
    // Set only once the hook returns, so a doConfigure that throws leaves the object unconfigured
    // and configure may be called again.
    configured = true;
}

std::optional<Said> SystemSpecificConfigurator::checkConfiguration() {
    if (!configured) throw OM_INTERNAL_ERROR();
    // A flag of its own marks the work as done, because an empty checkText is a valid answer.
    if (!configurationChecked) {
        checkText = doCheckConfiguration();
        configurationChecked = true;
    }
    return checkText;
}

const Package* SystemSpecificConfigurator::getAvailablePackage(const std::string& name) {
    if (!configured) throw keyed_error(errkind::internal, msg::err_sysconf_init);
    return doGetAvailablePackage(name);
}

void SystemSpecificConfigurator::removeTemporarySources() {
    // Unlike the queries, the finishing steps do nothing before configuration instead of raising
    // an error.
    if (configured) doRemoveTemporarySources();
}

void SystemSpecificConfigurator::finishPersistentChanges() {
    if (configured) commitOrRollback();
}

void SystemSpecificConfigurator::rollback() {
    DebugLog() << "SystemSpecificConfigurator: rollback";
    // Cleared first, because the finishing step chooses by this flag; an earlier setCommitChanges
    // is thereby cancelled.
    commitChanges = false;
    finishPersistentChanges();
}

void SystemSpecificConfigurator::setCommitChanges() {
    DebugLog() << "SystemSpecificConfigurator: set commitChanges flag = true";
    commitChanges = true;
}

void SystemSpecificConfigurator::commitOrRollback() {
    if (commitChanges)
        commit();
    else
        rollbackPersistentFiles();
}

void SystemSpecificConfigurator::backupPersistentFile(const std::string& path) {
    // A second copy would save this run's own contents as if they were the original.
    if (persistentFiles.count(path)) return;
    const std::string backup = path + BACKUP_SUFFIX;
    const std::string marker = path + NEW_FILE_SUFFIX;
    // What an interrupted run left is the older state and stays: its backup is the
    // file before that run, its marker says the file did not exist before it.
    if (!fileops::exists(backup) && !fileops::exists(marker)) {
        if (fileops::exists(path)) {
            fileops::copy_file(path, backup);
            // Makes the backup's directory entry durable before the caller changes the original.
            fileops::sync_directory_of(backup);
        } else {
            fileops::create_empty_file_durably(marker);
        }
    }
    // Recorded only now: a path recorded without its backup would be removed by
    // a roll-back as if it had been new.
    persistentFiles.insert(path);
}

void SystemSpecificConfigurator::writePersistentFile(const std::string& path, const std::string& contents) {
    // Must come first: if the backup fails with an exception, the file has not been touched.
    backupPersistentFile(path);
    fileops::replace_contents_durably(path, contents);
}

void SystemSpecificConfigurator::commit() {
    DebugLog() << "SystemSpecificConfigurator: commit persistent configuration";
    // A path leaves the set only after its file is finished, so an exception keeps it and the
    // later ones recorded for another pass.
    while (!persistentFiles.empty()) {
        const std::string path = *persistentFiles.begin();
        const std::string backup = path + BACKUP_SUFFIX;
        const std::string marker = path + NEW_FILE_SUFFIX;
        if (fileops::exists(backup) || fileops::exists(marker)) {
            // The new contents must be on disk before the backup goes, since afterwards there is
            // no older state to return to.
            fileops::sync_file(path);
            fileops::remove_durably(backup);
            fileops::remove_durably(marker);
        }
        persistentFiles.erase(persistentFiles.begin());
    }
}

void SystemSpecificConfigurator::rollbackPersistentFiles() {
    DebugLog() << "SystemSpecificConfigurator: rollback persistent configuration";
    while (!persistentFiles.empty()) {
        const std::string path = *persistentFiles.begin();
        const std::string backup = path + BACKUP_SUFFIX;
        const std::string marker = path + NEW_FILE_SUFFIX;
        // The backup wins when both exist, because it holds contents to restore, whereas the
        // marker alone would have the file removed.
        if (fileops::exists(backup)) {
            fileops::rename_durably(backup, path);
            fileops::remove_durably(marker);
        } else if (fileops::exists(marker)) {
            // The marker goes last: interrupted in between, the next roll-back still knows the file is new.
            fileops::remove_durably(path);
            fileops::remove_durably(marker);
        } else {
            // Neither backup nor marker: what the file was before is not known, so
            // removing it could destroy a configuration nobody can restore.
            DebugLog() << "Warning: no backup of " << path << " to roll back to, the file is left as it is";
        }
        // Forgotten in all three cases, also when the file was left alone, so the loop ends and a
        // later pass does not repeat the warning.
        persistentFiles.erase(persistentFiles.begin());
    }
}

void SystemSpecificConfigurator::setProxyEnvironment() {
    const DownloadProxy& proxy = downloads.proxy;
    // Without a proxy host, a value inherited from the environment stays in force.
    if (proxy.host.empty()) return;
    const std::string value = proxy_url(proxy.host, proxy.port, proxy.user, proxy.password);
    // The last argument overwrites an inherited value. A failure is reported, but configuration
    // goes on.
    if (::setenv("http_proxy", value.c_str(), 1) != 0) Log::say(Log::error, said(msg::err_set_proxyvar));
}

void SystemSpecificConfigurator::setRootForTesting(const std::string& r) { root = r; }

// Plain concatenation: root "/tmp/t" turns "/etc/apt" into "/tmp/t/etc/apt", and an empty root
// leaves the path unchanged.
std::string SystemSpecificConfigurator::systemPath(const std::string& fixedPath) { return root + fixedPath; }
