#include "common/foundation/InstallerLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"

const char* const InstallerLock::lockFilePath = "/tmp/tvx-installer.lock";
int (*InstallerLock::closeFile)(int) = ::close;

namespace {
std::mutex stateMutex;  // guards the descriptor, the guard count and the slot holds
// Owned by the guards together and closed by close_locked when the last one goes.
// A plain number rather than an owner object: that would close it at exit while
// other threads may still take or release slots.
int lockFd = -1;
int liveGuards = 0;
// Guards of this process per slot. Record locks belong to the process, so two
// threads holding the same slot share one lock on the byte: it is released only
// when the last of them goes, not when the first one does.
int slotHolds[3] = {0, 0, 0};
pid_t holdsOwner = 0;  // the process the holds belong to

// Called with stateMutex held. A forked child inherits the counts in memory but
// not the record locks: it starts with no holds of its own.
int& holds_of(int slot) {
    const pid_t me = ::getpid();
    if (holdsOwner != me) {
        for (int& h : slotHolds) h = 0;
        holdsOwner = me;
    }
    return slotHolds[slot];
}

void check_slot(int slot) {
    if (slot < 0 || slot >= 3) throw keyed_error(errkind::internal, msg::err_bad_semnum);
}

struct flock byte_of(int slot, short type) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = slot;
    fl.l_len = 1;
    return fl;
}

// Called with stateMutex held. The file is opened without following a symbolic
// link: /tmp is writable by everyone, and root must not be steered elsewhere.
// Close-on-exec: package scripts and the daemons they start have no business
// with the installer's lock file.
void open_locked() {
    if (lockFd >= 0) return;
    UniqueFd fd(::open(InstallerLock::lockFilePath, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!fd) throw keyed_error(errkind::system, msg::err_lock_file, InstallerLock::lockFilePath, std::strerror(errno));
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        throw keyed_error(errkind::system, msg::err_lock_file, InstallerLock::lockFilePath, std::strerror(EINVAL));
    }
    lockFd = fd.release();
}

// Called with stateMutex held, when the last guard goes. 0, or the errno of the
// failed close; the failure is logged here, the caller decides whether to raise.
int close_locked() {
    if (lockFd < 0) return 0;
    int fd = lockFd;
    lockFd = -1;
    for (int& holds : slotHolds) holds = 0;  // closing the file releases every byte
    if (InstallerLock::closeFile(fd) != 0) {
        int err = errno;
        Log::say(Log::warning,
                 said_with_cause(said(msg::err_lock_shutdown, InstallerLock::lockFilePath), SystemCause::ofErrno(err)));
        return err;
    }
    return 0;
}
}  // namespace

InstallerLock::InstallerLock(int s, bool wait) : slot(s) { take(wait, std::chrono::milliseconds::max()); }

InstallerLock::InstallerLock(int s, std::chrono::milliseconds timeout) : slot(s) { take(true, timeout); }

void InstallerLock::take(bool wait, std::chrono::milliseconds timeout) {
    check_slot(slot);
    int fd;
    {
        std::lock_guard<std::mutex> g(stateMutex);
        open_locked();
        fd = lockFd;
        ++liveGuards;              // counted before the wait, so nobody closes the file under it
        if (holds_of(slot) > 0) {  // another thread of this process holds the byte already
            ++holds_of(slot);
            return;
        }
    }
    auto undo = [] {
        std::lock_guard<std::mutex> g(stateMutex);
        if (--liveGuards == 0) close_locked();
    };
    struct flock fl = byte_of(slot, F_WRLCK);
    const bool bounded = wait && timeout != std::chrono::milliseconds::max();
    const auto deadline =
        bounded ? std::chrono::steady_clock::now() + timeout : std::chrono::steady_clock::time_point();
    std::chrono::milliseconds pause(1);
    for (;;) {
        if (wait && !bounded) {
            // The blocking wait runs without the state lock, so that other threads
            // can release their slots meanwhile; the byte is then taken for real,
            // and counted, under the lock below.
            struct flock w = fl;
            if (::fcntl(fd, F_SETLKW, &w) != 0) {
                int err = errno;
                if (err == EINTR) continue;
                undo();
                throw keyed_error(errkind::systemTransient, msg::err_lock_failed, lockFilePath, std::strerror(err));
            }
        }
        int err;
        {
            std::lock_guard<std::mutex> g(stateMutex);
            if (holds_of(slot) > 0) {
                ++holds_of(slot);
                return;
            }
            struct flock t = fl;
            if (::fcntl(fd, F_SETLK, &t) == 0) {
                holds_of(slot) = 1;
                return;
            }
            err = errno;
        }
        if (err == EINTR) continue;
        if ((err == EAGAIN || err == EACCES) && wait) {
            if (!bounded) continue;  // another process took it after our wait: wait again
            if (std::chrono::steady_clock::now() >= deadline) {
                undo();
                throw keyed_error(errkind::systemTransient, msg::err_lock_failed, lockFilePath,
                                  std::strerror(ETIMEDOUT));
            }
            std::this_thread::sleep_for(pause);
            if (pause < std::chrono::milliseconds(20)) pause *= 2;
            continue;
        }
        undo();
        if (!wait && (err == EAGAIN || err == EACCES)) throw keyed_error(errkind::systemBusy, msg::err_lock_locked);
        throw keyed_error(errkind::systemTransient, msg::err_lock_failed, lockFilePath, std::strerror(err));
    }
}

InstallerLock::~InstallerLock() {
    // Runs during unwinding too: failures are logged, never thrown.
    try {
        drop(nullptr);
    } catch (...) {
    }
}

void InstallerLock::release() {
    error failure;
    if (drop(&failure)) throw failure;
}

bool InstallerLock::drop(error* failure) {
    if (released) return false;
    released = true;
    std::lock_guard<std::mutex> g(stateMutex);
    if (lockFd < 0) return false;
    bool failed = false;
    int& holds = holds_of(slot);
    if (holds > 0 && --holds == 0) {
        struct flock fl = byte_of(slot, F_UNLCK);
        int rc;
        do {
            rc = ::fcntl(lockFd, F_SETLK, &fl);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            const Said text = said(msg::err_unlock_failed, lockFilePath, std::strerror(errno));
            Log::say(Log::warning, text);
            if (failure) *failure = text_error(errkind::system, text);
            failed = true;
        }
    }
    if (--liveGuards <= 0) {
        liveGuards = 0;
        if (close_locked() != 0 && !failed) {
            if (failure)
                *failure = keyed_error(
                    ErrorKind{ErrorClass::system, RetryAdvice::none, SystemState::stable, SupportAdvice::none},
                    msg::err_lock_shutdown, lockFilePath);
            failed = true;
        }
    }
    return failed;
}

pid_t InstallerLock::isLocked(int slot) {
    check_slot(slot);
    std::lock_guard<std::mutex> g(stateMutex);
    open_locked();
    struct flock fl = byte_of(slot, F_WRLCK);
    if (::fcntl(lockFd, F_GETLK, &fl) != 0)
        throw keyed_error(errkind::systemTransient, msg::err_lock_test, lockFilePath, std::strerror(errno));
    return fl.l_type == F_UNLCK ? 0 : fl.l_pid;
}
