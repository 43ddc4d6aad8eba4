/*
 * Checks how InstallerLock behaves between processes and inside one. A test body collects its
 * failures in a Checks object and hands them back as a string through runIsolated, so the parent's
 * comparison with an empty string is what fails the test. The competing process is either a forked
 * Holder or a nested runIsolated call with no setup of its own, which works on the same lock file
 * as the body around it. Expected errors are matched by kind and by full text, including the
 * closing line feed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "common/foundation/Error.h"
#include "common/foundation/InstallerLock.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "support/Checks.h"
#include "support/Commands.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"

// Every test runs in a child with a private tmpfs over /tmp, so the machine's
// lock file is never touched.

namespace {
using testsupport::privateTmp;

// A second process that takes `slot`, says so through a pipe, then holds it
// until killed (or for holdMs, when given).
struct Holder {
    // Stays -1 when the pipe or the fork fails. The destructor tests for this, because kill with
    // -1 would signal every process the caller is allowed to signal.
    pid_t pid = -1;
    // Returns only once the child has written its byte or has ended. The parent closes its own
    // write end before reading; otherwise a child that failed to take the slot would leave the
    // read blocked forever instead of giving end of file.
    Holder(int slot, int holdMs = -1, bool stopSelf = false) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            try {
                InstallerLock lock(slot, true);
                // Written after the guard exists, so a byte in the pipe means the slot is already
                // held.
                ssize_t w = ::write(fds[1], "r", 1);
                (void)w;
                // Stops only after the byte is out, or the parent would never get past its read. A
                // stopped process keeps its locks.
                if (stopSelf) ::raise(SIGSTOP);
                // With holdMs at 300 the child sleeps 300000 microseconds, then leaves the try
                // block, which destroys the guard before _exit. A negative value pauses until the
                // destructor's kill.
                if (holdMs >= 0)
                    ::usleep(static_cast<useconds_t>(holdMs) * 1000);
                else
                    for (;;) ::pause();
            } catch (...) {
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        char c;
        ssize_t r = ::read(fds[0], &c, 1);
        (void)r;
        ::close(fds[0]);
    }
    ~Holder() {
        // SIGKILL ends a stopped child too. Waiting for it matters beyond reaping: once waitpid
        // returns, the child's locks are gone, so a caller may test the slot straight away.
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

// Compares the link target of each descriptor of this process with the lock path. The error_code
// overload turns an unreadable link into an empty path, which simply does not match.
bool lock_file_open_here() {
    for (boost::filesystem::directory_iterator it("/proc/self/fd"), end; it != end; ++it) {
        boost::system::error_code ec;
        if (boost::filesystem::read_symlink(it->path(), ec).string() == InstallerLock::lockFilePath) return true;
    }
    return false;
}

std::string text_of(MessageKey key) { return format_message(key); }

// A slot held by another process: trying again later may work, and support cannot help.
constexpr ErrorKind slotTaken{ErrorClass::system, RetryAdvice::again, SystemState::stable, SupportAdvice::none};

// The lock file's error: the key filled with the file and the system's words for err.
std::string lockErrorText(MessageKey key, int err) {
    return format_message(key, InstallerLock::lockFilePath, std::strerror(err)) + "\n";
}
}  // namespace

TEST(InstallerLock, SecondInstallerIsRefusedAndSeesTheFirst) {
    std::string verdict = testsupport::runIsolated(privateTmp, [] {
        testsupport::Checks c;
        Log::consoleLevel = -1;
        InstallerLock mine(0, false);
        // Taken before the nested process starts, since getpid there would give that process's own
        // number.
        const pid_t me = ::getpid();
        // The query tells of other processes only: a slot held by the caller itself comes back as
        // 0.
        c.eq(InstallerLock::isLocked(0), pid_t(0), "own slot reported");
        std::string second = testsupport::runIsolated({}, [me] {
            testsupport::Checks g;
            g.eq(InstallerLock::isLocked(0), me, "holder of slot 0");
            g.eq(InstallerLock::isLocked(2), pid_t(0), "holder of slot 2");
            g.yes(testsupport::raisesError([] { InstallerLock other(0, false); }, slotTaken,
                                           text_of(msg::err_lock_locked) + "\n"),
                  "second installer refused");
            // Another slot is free.
            InstallerLock status(2, false);
            return g.failures;
        });
        c.eq(second, std::string(), "second process");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(InstallerLock, SlotIsFreeAgainWhenTheHolderEnds) {
    std::string verdict = testsupport::runIsolated(privateTmp, [] {
        testsupport::Checks c;
        Log::consoleLevel = -1;
        pid_t holderPid;
        {
            Holder h(0);
            holderPid = h.pid;
            c.eq(InstallerLock::isLocked(0), holderPid, "holder seen");
        }
        c.eq(InstallerLock::isLocked(0), pid_t(0), "after the holder died");
        // Taking the slot without waiting confirms by use what isLocked has just reported.
        InstallerLock mine(0, false);
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(InstallerLock, BadSlotIsAnInternalMisuse) {
    std::string verdict = testsupport::runIsolated(privateTmp, [] {
        testsupport::Checks c;
        Log::consoleLevel = -1;
        // 3 lies just above the highest slot used in these tests, 2, and -1 covers the negative
        // side.
        for (int slot : {3, 7, -1}) {
            const std::string text = text_of(msg::err_bad_semnum) + "\n";
            c.yes(testsupport::raisesError([slot] { InstallerLock::isLocked(slot); }, errkind::internal, text),
                  "isLocked refused slot " + std::to_string(slot));
            c.yes(testsupport::raisesError([slot] { InstallerLock l(slot, false); }, errkind::internal, text),
                  "a guard refused slot " + std::to_string(slot));
        }
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(InstallerLock, FileIsClosedWithTheLastGuardAndPrivate) {
    std::string verdict = testsupport::runIsolated(privateTmp, [] {
        testsupport::Checks c;
        Log::consoleLevel = -1;
        ::umask(022);
        {
            InstallerLock a(0, false);
            {
                InstallerLock b(2, true);
                c.yes(lock_file_open_here(), "open with two guards");
            }
            // The end of the inner guard must not close the file: closing a descriptor of it drops
            // all record locks the process has on that file, slot 0 included.
            c.yes(lock_file_open_here(), "open with one guard");
        }
        c.yes(!lock_file_open_here(), "closed after the last guard");
        struct stat st;
        c.eq(::lstat(InstallerLock::lockFilePath, &st), 0, "lock file exists");
        // The mask 07777 strips the file type and keeps the permission and special bits. Under the
        // umask 022 a file created with 0666 would show 0644 here, so 0600 has to come from the
        // lock code.
        c.eq(st.st_mode & 07777, mode_t(0600), "mode");
        c.eq(st.st_size, off_t(0), "never written");
        {
            InstallerLock again(0, false);
            c.yes(lock_file_open_here(), "opened again by a new guard");
        }
        c.eq(InstallerLock::isLocked(0), pid_t(0), "test");
        c.yes(lock_file_open_here(), "a test leaves the file open");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(InstallerLock, SymbolicLinkInPlaceOfTheFileIsRefused) {
    std::string verdict = testsupport::runIsolated(privateTmp, [] {
        testsupport::Checks c;
        Log::consoleLevel = -1;
        ::symlink("/tmp/elsewhere", InstallerLock::lockFilePath);
        // O_NOFOLLOW refuses the link itself.
        c.yes(testsupport::raisesError([] { InstallerLock l(0, false); }, errkind::system,
                                       lockErrorText(msg::err_lock_file, ELOOP)),
              "lock through a symbolic link refused");
        // Opening with creation through a dangling link would have made the target, so its absence
        // shows the link was not followed.
        c.yes(!boost::filesystem::exists("/tmp/elsewhere"), "link target not created");
        ::unlink(InstallerLock::lockFilePath);
        ::mkfifo(InstallerLock::lockFilePath, 0600);
        // A fifo nobody reads cannot be opened for writing without blocking.
        c.yes(testsupport::raisesError([] { InstallerLock l(0, false); }, errkind::system,
                                       lockErrorText(msg::err_lock_file, ENXIO)),
              "lock on a fifo refused");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(InstallerLock, WaitingGuardProceedsWhenTheSlotIsReleased) {
    std::string verdict = testsupport::runIsolated(privateTmp, [] {
        testsupport::Checks c;
        Log::consoleLevel = -1;
        Holder h(2, 300);
        auto start = std::chrono::steady_clock::now();
        InstallerLock l(2, true);
        auto waited = std::chrono::steady_clock::now() - start;
        // The holder sleeps 300 ms from about the time it reports, and the clock starts slightly
        // later. The bound of 200 leaves 100 ms for that delay.
        c.yes(waited >= std::chrono::milliseconds(200), "did not wait for the holder");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(InstallerLock, BoundedWaitGivesUpOnAStoppedHolder) {
    std::string verdict = testsupport::runIsolated(privateTmp, [] {
        testsupport::Checks c;
        Log::consoleLevel = -1;
        Holder h(2, -1, true);
        auto start = std::chrono::steady_clock::now();
        // The holder never lets go, so only the time limit can end this wait. The error differs
        // from the one for an immediate refusal: it carries ETIMEDOUT and is transient.
        c.yes(testsupport::raisesError([] { InstallerLock l(2, std::chrono::milliseconds(200)); },
                                       errkind::systemTransient, lockErrorText(msg::err_lock_failed, ETIMEDOUT)),
              "lock held by a stopped holder refused");
        auto waited = std::chrono::steady_clock::now() - start;
        c.yes(waited >= std::chrono::milliseconds(200) && waited < std::chrono::seconds(3), "wait bound");
        // A constructor that throws gets no destructor call, so it has to close the file itself.
        c.yes(!lock_file_open_here(), "failed guard left the file open");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// Record locks belong to the process: when two guards of this process hold the
// same slot, the first to go must not release the byte under the other.
TEST(InstallerLock, SlotSharedInsideTheProcessIsHeldUntilTheLastGuardGoes) {
    std::string verdict = testsupport::runIsolated(privateTmp, [] {
        testsupport::Checks c;
        Log::consoleLevel = -1;
        const pid_t me = ::getpid();
        // Each call asks from a new process, because this one cannot see its own locks.
        auto seen_from_outside = [me](const std::string& when) {
            return testsupport::runIsolated({}, [me, when] {
                testsupport::Checks g;
                g.eq(InstallerLock::isLocked(2), me, "holder of slot 2 " + when);
                g.yes(testsupport::raisesError([] { InstallerLock other(2, false); }, slotTaken,
                                               text_of(msg::err_lock_locked) + "\n"),
                      "another process refused slot 2 " + when);
                return g.failures;
            });
        };
        InstallerLock outer(2, true);
        {
            InstallerLock inner(2, false);  // the same thread again
        }
        c.eq(seen_from_outside("after a nested guard went"), std::string(), "nested");
        // Although it asks to wait, this guard must get the slot at once, as the process already
        // holds it; otherwise join would hang. Joining also ensures the guard is gone before the
        // next check.
        std::thread t([] { InstallerLock fromThread(2, true); });
        t.join();
        c.eq(seen_from_outside("after another thread's guard went"), std::string(), "thread");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(InstallerLock, CommandsDoNotInheritTheLockFile) {
    std::string verdict = testsupport::runIsolated(privateTmp, [] {
        testsupport::Checks c;
        Log::consoleLevel = -1;
        // Has to be alive during the command: with the file closed here, a count of zero would
        // prove nothing.
        InstallerLock mine(0, false);
        c.eq(testsupport::descriptorsInACommand("tvx-installer.lock"), std::string("0\n"),
             "lock file descriptors in a command");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}
