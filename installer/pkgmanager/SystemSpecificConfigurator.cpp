#include "installer/pkgmanager/SystemSpecificConfigurator.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/MessageFormat.h"
#include "common/foundation/Messages.h"
#include "installer/download/Downloader.h"
#include "installer/pkgmanager/ProxyUrl.h"

namespace {

const char* const BACKUP_SUFFIX = ".om_back";
const char* const NEW_FILE_SUFFIX = ".om_new";

// A file operation the system refused: as the file operations of the foundation report it.
error fileError(const char* key, const std::string& path, int err) {
    return keyed_error(errkind::systemTransient, key, path, std::strerror(err));
}

std::string directoryOf(const std::string& path) {
    std::string dir = path_dirname(path);
    if (dir.empty()) return path.compare(0, 1, "/") == 0 ? "/" : ".";
    return dir;
}

// A rename or an unlink is durable only once the directory that holds the name
// is on disk: without this, a crash right after a roll-back can bring back the
// file as it was before the roll-back.
void syncDirectoryOf(const std::string& path) {
    const std::string dir = directoryOf(path);
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw fileError("err_filewrite1", dir, errno);
    const int synced = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    if (synced != 0 && err != EINVAL) throw fileError("err_filewrite2", dir, err);
}

// The file's contents on disk before what depends on them (its backup going away) happens.
void syncFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return;
        throw fileError("err_fileread1", path, errno);
    }
    const int synced = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    if (synced != 0 && err != EINVAL) throw fileError("err_filewrite2", path, err);
}

void renameDurably(const std::string& from, const std::string& to) {
    Log(3) << "fileops::rename(" << from << ", " << to << ")";
    if (::rename(from.c_str(), to.c_str()) != 0) throw fileError("err_filewrite2", to, errno);
    syncDirectoryOf(to);
}

void removeDurably(const std::string& path) {
    if (!fileops::exists(path)) return;
    fileops::remove(path);
    syncDirectoryOf(path);
}

// An empty file, on disk with its name before the caller goes on.
void createMarker(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw fileError("err_filewrite1", path, errno);
    const int synced = ::fsync(fd);
    const int err = errno;
    if (::close(fd) != 0 || (synced != 0 && err != EINVAL)) throw fileError("err_filewrite2", path, err);
    syncDirectoryOf(path);
}

// Writes a sibling temporary file and renames it over the path: readers, and a
// run interrupted at any moment, see the old contents or the new, never a part.
void replaceContents(const std::string& path, const std::string& contents) {
    struct stat old;
    const bool existed = ::stat(path.c_str(), &old) == 0;
    const std::string tmp = path + ".om_tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw fileError("err_filewrite1", path, errno);
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tmp.c_str());
        throw fileError("err_filewrite2", path, err);
    };
    if (existed && ::fchmod(fd, old.st_mode & 07777) != 0) fail(errno);
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(n < 0 ? errno : EIO);
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 && errno != EINVAL) fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        throw fileError("err_filewrite2", path, err);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        throw fileError("err_filewrite2", path, err);
    }
    syncDirectoryOf(path);
}

}  // namespace

std::string SystemSpecificConfigurator::root;

SystemSpecificConfigurator::SystemSpecificConfigurator() = default;

SystemSpecificConfigurator::~SystemSpecificConfigurator() = default;

void SystemSpecificConfigurator::prepareAvailablePackagesList(const std::vector<std::string>&) {}

std::string SystemSpecificConfigurator::doCheckConfiguration() { return std::string(); }

void SystemSpecificConfigurator::configure() {
    if (configured) throw OM_INTERNAL_ERROR();
    doConfigure();
    configured = true;
}

std::string SystemSpecificConfigurator::checkConfiguration() {
    if (!configured) throw OM_INTERNAL_ERROR();
    if (!configurationChecked) {
        checkText = doCheckConfiguration();
        configurationChecked = true;
    }
    return checkText;
}

const Package* SystemSpecificConfigurator::getAvailablePackage(const std::string& name) {
    if (!configured) throw keyed_error(errkind::internal, "err_sysconf_init");
    return doGetAvailablePackage(name);
}

void SystemSpecificConfigurator::removeTemporarySources() {
    if (configured) doRemoveTemporarySources();
}

void SystemSpecificConfigurator::finishPersistentChanges() {
    if (configured) commitOrRollback();
}

void SystemSpecificConfigurator::rollback() {
    Log(3) << "SystemSpecificConfigurator: rollback";
    commitChanges = false;
    finishPersistentChanges();
}

void SystemSpecificConfigurator::setCommitChanges() {
    Log(3) << "SystemSpecificConfigurator: set commitChanges flag = true";
    commitChanges = true;
}

void SystemSpecificConfigurator::commitOrRollback() {
    if (commitChanges)
        commit();
    else
        rollbackPersistentFiles();
}

void SystemSpecificConfigurator::backupPersistentFile(const std::string& path) {
    if (persistentFiles.count(path)) return;
    const std::string backup = path + BACKUP_SUFFIX;
    const std::string marker = path + NEW_FILE_SUFFIX;
    // What an interrupted run left is the older state and stays: its backup is the
    // file before that run, its marker says the file did not exist before it.
    if (!fileops::exists(backup) && !fileops::exists(marker)) {
        if (fileops::exists(path)) {
            fileops::copy_file(path, backup);
            syncDirectoryOf(backup);
        } else {
            createMarker(marker);
        }
    }
    // Recorded only now: a path recorded without its backup would be removed by
    // a roll-back as if it had been new.
    persistentFiles.insert(path);
}

void SystemSpecificConfigurator::writePersistentFile(const std::string& path, const std::string& contents) {
    backupPersistentFile(path);
    replaceContents(path, contents);
}

void SystemSpecificConfigurator::commit() {
    Log(3) << "SystemSpecificConfigurator: commit persistent configuration";
    while (!persistentFiles.empty()) {
        const std::string path = *persistentFiles.begin();
        const std::string backup = path + BACKUP_SUFFIX;
        const std::string marker = path + NEW_FILE_SUFFIX;
        if (fileops::exists(backup) || fileops::exists(marker)) {
            syncFile(path);
            removeDurably(backup);
            removeDurably(marker);
        }
        persistentFiles.erase(persistentFiles.begin());
    }
}

void SystemSpecificConfigurator::rollbackPersistentFiles() {
    Log(3) << "SystemSpecificConfigurator: rollback persistent configuration";
    while (!persistentFiles.empty()) {
        const std::string path = *persistentFiles.begin();
        const std::string backup = path + BACKUP_SUFFIX;
        const std::string marker = path + NEW_FILE_SUFFIX;
        if (fileops::exists(backup)) {
            renameDurably(backup, path);
            removeDurably(marker);
        } else if (fileops::exists(marker)) {
            // The marker goes last: interrupted in between, the next roll-back still knows the file is new.
            removeDurably(path);
            removeDurably(marker);
        } else {
            // Neither backup nor marker: what the file was before is not known, so
            // removing it could destroy a configuration nobody can restore.
            Log(1) << "Warning: no backup of " << path << " to roll back to, the file is left as it is";
        }
        persistentFiles.erase(persistentFiles.begin());
    }
}

void SystemSpecificConfigurator::setProxyEnvironment() {
    const Downloader::Proxy& proxy = Downloader::getProxy();
    if (proxy.host.empty()) return;
    const std::string value = proxy_url(proxy.host, proxy.port, proxy.user, proxy.password);
    if (::setenv("http_proxy", value.c_str(), 1) != 0) Log(0) << Messages::getMessage("err_set_proxyvar");
}

void SystemSpecificConfigurator::setRootForTesting(const std::string& r) { root = r; }

std::string SystemSpecificConfigurator::systemPath(const std::string& fixedPath) { return root + fixedPath; }
