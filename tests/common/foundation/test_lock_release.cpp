// Letting go of the single-instance lock at the end of a run: a failure to close
// the lock file is raised by release(), and only logged by the destructor, which
// also runs while the stack unwinds.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/foundation/Error.h"
#include "common/foundation/InstallerLock.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"

namespace {
int failingClose(int fd) {
    ::close(fd);
    errno = EIO;
    return -1;
}

// Whether another process can take slot 0 now.
bool freeForAnotherProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            InstallerLock other(0, false);
            ::_exit(0);
        } catch (...) {
            ::_exit(1);
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

TEST(LockRelease, ReleaseLetsOthersInAndTheDestructorDoesNothingMore) {
    testsupport::expectIsolated(testsupport::privateTmp, [] {
        testsupport::quietLog();
        InstallerLock lock(0, false);
        EXPECT_FALSE(freeForAnotherProcess());
        lock.release();
        EXPECT_TRUE(freeForAnotherProcess());
        InstallerLock again(0, false);  // a new guard opens the file again
        EXPECT_FALSE(freeForAnotherProcess());
    });
}

TEST(LockRelease, CloseFailureIsRaisedByRelease) {
    testsupport::expectIsolated(testsupport::privateTmp, [] {
        testsupport::quietLog();
        InstallerLock lock(0, false);
        InstallerLock::closeFile = failingClose;
        EXPECT_RAISES(lock.release(),
                      ErrorKind{ErrorClass::system, RetryAdvice::none, SystemState::stable, SupportAdvice::none},
                      format_message(msg::err_lock_shutdown, InstallerLock::lockFilePath) + "\n");
        std::lock_guard<std::recursive_mutex> g(Log::mutex());
        EXPECT_NE(Log::record.str().find(format_message(msg::err_lock_shutdown, InstallerLock::lockFilePath) + " (" +
                                         std::strerror(EIO) + ")"),
                  std::string::npos);
    });
}

TEST(LockRelease, CloseFailureInTheDestructorIsOnlyLogged) {
    testsupport::expectIsolated(testsupport::privateTmp, [] {
        testsupport::quietLog();
        {
            InstallerLock lock(0, false);
            InstallerLock::closeFile = failingClose;
        }
        std::lock_guard<std::recursive_mutex> g(Log::mutex());
        EXPECT_NE(Log::record.str().find(format_message(msg::err_lock_shutdown, InstallerLock::lockFilePath)),
                  std::string::npos);
    });
}
