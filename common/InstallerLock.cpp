/*
 * Excludes other processes through fcntl record locks on one shared file, with one byte of it per
 * slot. Such locks belong to the process and vanish when it closes any descriptor of the file, so
 * the guards share lockFd, and liveGuards tells when it may be closed. take() counts its guard
 * under the mutex, then waits for the lock without it; the destructor unlocks the byte and closes
 * the file after the last guard.
 */
#include "common/InstallerLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "common/Error.h"
#include "common/Log.h"
#include "common/MessageFormat.h"

const char* const InstallerLock::lockFilePath = "/tmp/tvx-installer.lock";

namespace {
std::mutex stateMutex;  // guards the descriptor and the guard count
int lockFd = -1;
int liveGuards = 0;

void check_slot(int slot) {
    if (slot < 0 || slot >= 3) throw keyed_error(3, 1, 1, 3, "err_bad_semnum");
}

// Slot 2 becomes the single byte at offset 2. A lock may lie past the end of the file, so nothing
// has to be written to it.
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
void open_locked() {
    if (lockFd >= 0) return;
    // O_NONBLOCK keeps a FIFO at this path from hanging the open; F_WRLCK requires a descriptor
    // open for writing.
    int fd = ::open(InstallerLock::lockFilePath, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) throw keyed_error(4, 1, 1, 2, "err_lock_file", InstallerLock::lockFilePath, std::strerror(errno));
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw keyed_error(4, 1, 1, 2, "err_lock_file", InstallerLock::lockFilePath, std::strerror(EINVAL));
    }
    lockFd = fd;
}

// Called with stateMutex held, when the last guard goes.
void close_locked() {
    if (lockFd < 0) return;
    int fd = lockFd;
    lockFd = -1;
    if (::close(fd) != 0) {
        int err = errno;
        Log(1) << format_message("err_lock_shutdown", InstallerLock::lockFilePath) << std::strerror(err);
    }
}
}  // namespace

// The largest duration stands for no limit. take() tests for it before computing a deadline, since
// adding it to the clock would overflow.
InstallerLock::InstallerLock(int s, bool wait) : slot(s) { take(wait, std::chrono::milliseconds::max()); }

InstallerLock::InstallerLock(int s, std::chrono::milliseconds timeout) : slot(s) { take(true, timeout); }

void InstallerLock::take(bool wait, std::chrono::milliseconds timeout) {
    check_slot(slot);
    int fd;
    {
        std::lock_guard<std::mutex> g(stateMutex);
        open_locked();
        fd = lockFd;
        ++liveGuards;  // counted before the wait, so nobody closes the file under it
    }
    // A constructor that throws runs no destructor, so each failing path gives its count back
    // here.
    auto undo = [] {
        std::lock_guard<std::mutex> g(stateMutex);
        if (--liveGuards == 0) close_locked();
    };
    struct flock fl = byte_of(slot, F_WRLCK);
    const bool bounded = wait && timeout != std::chrono::milliseconds::max();
    const auto deadline = bounded ? std::chrono::steady_clock::now() + timeout : std::chrono::steady_clock::time_point();
    std::chrono::milliseconds pause(1);
    for (;;) {
        int rc = ::fcntl(fd, (wait && !bounded) ? F_SETLKW : F_SETLK, &fl);
        if (rc == 0) return;
        int err = errno;
        if (err == EINTR) continue;
        if ((err == EAGAIN || err == EACCES) && bounded) {
            // Tested after an attempt, so a timeout of 0 still tries once.
            if (std::chrono::steady_clock::now() >= deadline) {
                undo();
                throw keyed_error(4, 2, 1, 2, "err_lock_failed", lockFilePath, std::strerror(ETIMEDOUT));
            }
            std::this_thread::sleep_for(pause);
            // Pauses run 1, 2, 4, 8, 16 and then stay at 32 ms.
            if (pause < std::chrono::milliseconds(20)) pause *= 2;
            continue;
        }
        undo();
        if (!wait && (err == EAGAIN || err == EACCES)) throw keyed_error(4, 2, 1, 1, "err_lock_locked");
        throw keyed_error(4, 2, 1, 2, "err_lock_failed", lockFilePath, std::strerror(err));
    }
}

InstallerLock::~InstallerLock() {
    // Runs during unwinding too: failures are logged, never thrown.
    try {
        std::lock_guard<std::mutex> g(stateMutex);
        if (lockFd < 0) return;
        struct flock fl = byte_of(slot, F_UNLCK);
        int rc;
        do {
            rc = ::fcntl(lockFd, F_SETLK, &fl);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) Log(1) << format_message("err_unlock_failed", lockFilePath, std::strerror(errno));
        if (--liveGuards <= 0) {
            liveGuards = 0;
            close_locked();
        }
    } catch (...) {
    }
}

pid_t InstallerLock::isLocked(int slot) {
    check_slot(slot);
    std::lock_guard<std::mutex> g(stateMutex);
    open_locked();
    struct flock fl = byte_of(slot, F_WRLCK);
    if (::fcntl(lockFd, F_GETLK, &fl) != 0)
        throw keyed_error(4, 2, 1, 2, "err_lock_test", lockFilePath, std::strerror(errno));
    // F_GETLK overwrites fl with a conflicting lock, or sets F_UNLCK when there is none. The
    // process's own locks never conflict, so a slot it holds itself gives 0.
    return fl.l_type == F_UNLCK ? 0 : fl.l_pid;
}
