/*
 * Tells in two ways whether rpm is at work on the package database: by asking the kernel who holds
 * the lock on .rpm.lock, and by a text built from the database files that differs once they
 * change.
 */
#include "installer/transaction/dnf/RpmActivity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "common/foundation/UniqueFd.h"

pid_t rpm_lock_holder(const std::string& lockPath) {
    const UniqueFd fd(::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return 0;
    struct flock probe {};
    // F_GETLK takes no lock. It reports a lock that would block this write lock, which is so for a
    // shared or an exclusive one.
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    if (::fcntl(fd.get(), F_GETLK, &probe) != 0 || probe.l_type == F_UNLCK) return 0;
    return probe.l_pid > 0 ? probe.l_pid : 0;
}

RpmActivity::RpmActivity(std::string dbDirectory) : dbDirectory(std::move(dbDirectory)) { note(); }

bool RpmActivity::changingNow(pid_t group) const {
    const pid_t holder = rpm_lock_holder(dbDirectory + "/.rpm.lock");
    // The group must match, so an rpm transaction started elsewhere on the host does not count.
    return holder > 0 && ::getpgid(holder) == group;
}

// Only the log's length counts: a reader may create the log empty, a transaction
// always writes into it.
std::string RpmActivity::stateFingerprint() const {
    struct stat log;
    const long long logLength =
        ::stat((dbDirectory + "/rpmdb.sqlite-wal").c_str(), &log) == 0 ? static_cast<long long>(log.st_size) : 0;
    return file_fingerprint(dbDirectory + "/rpmdb.sqlite") + " " + file_fingerprint(dbDirectory + "/Packages") + " " +
           std::to_string(logLength);
}
