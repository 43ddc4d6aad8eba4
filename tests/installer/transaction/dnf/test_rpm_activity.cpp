// When a dnf run may still be stopped: before rpm has begun its transaction, read
// from rpm's transaction lock as real processes hold it and from the package
// database's files laid out as fixtures.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "installer/transaction/dnf/RpmActivity.h"
#include "support/Scratch.h"

namespace {

// A child that takes the record lock rpm takes on the lock file, in a process group
// of its own or in the test's, and holds it until it is killed.
class LockHolder {
public:
    LockHolder(const std::string& path, bool ownGroup) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            if (ownGroup) ::setpgid(0, 0);
            const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            const char taken = (fd >= 0 && ::fcntl(fd, F_SETLKW, &lock) == 0) ? 'y' : 'n';
            if (::write(ready[1], &taken, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char taken = 'n';
        if (pid > 0 && ::read(ready[0], &taken, 1) == 1) locked = taken == 'y';
        ::close(ready[0]);
    }
    ~LockHolder() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    pid_t pid = -1;
    bool locked = false;
};

TEST(RpmActivity, TheLockHolderIsFoundAndCountsOnlyInItsGroup) {
    testsupport::ScratchDir db("rpm-activity-lock");
    const std::string lock = db.path + "/.rpm.lock";
    // No lock file, and a lock file nobody holds.
    EXPECT_EQ(rpm_lock_holder(lock), 0);
    testsupport::writeFile(lock, "");
    EXPECT_EQ(rpm_lock_holder(lock), 0);
    const RpmActivity activity(db.path);
    for (const bool ownGroup : {true, false}) {
        SCOPED_TRACE(ownGroup ? "a group of its own" : "the test's group");
        const LockHolder holder(lock, ownGroup);
        ASSERT_TRUE(holder.locked);
        EXPECT_EQ(rpm_lock_holder(lock), holder.pid);
        const pid_t group = ownGroup ? holder.pid : ::getpgrp();
        EXPECT_TRUE(activity.begun(group));
        EXPECT_FALSE(activity.begun(ownGroup ? ::getpgrp() : holder.pid));
    }
    // Released with its holder.
    EXPECT_EQ(rpm_lock_holder(lock), 0);
    EXPECT_FALSE(activity.begun(::getpgrp()));
}

// A change of the database after the note counts as begun: its main file written or
// replaced, or a transaction's changes in sqlite's write-ahead log. A log a reader
// creates empty does not count.
TEST(RpmActivity, ChangesOfTheDatabaseCountAsBegun) {
    const struct {
        const char* name;
        void (*change)(const std::string& dir);
        bool begun;
    } rows[] = {
        {"nothing changed", [](const std::string&) {}, false},
        {"empty log created", [](const std::string& dir) { testsupport::writeFile(dir + "/rpmdb.sqlite-wal", ""); },
         false},
        {"log written", [](const std::string& dir) { testsupport::writeFile(dir + "/rpmdb.sqlite-wal", "frames"); },
         true},
        {"database written", [](const std::string& dir) { testsupport::writeFile(dir + "/rpmdb.sqlite", "new pages"); },
         true},
        {"older back end written", [](const std::string& dir) { testsupport::writeFile(dir + "/Packages", "x"); },
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::ScratchDir dir("rpm-activity-db");
        testsupport::writeFile(dir.path + "/rpmdb.sqlite", "pages");
        const RpmActivity activity(dir.path);
        EXPECT_FALSE(activity.begun(::getpgrp()));
        row.change(dir.path);
        EXPECT_EQ(activity.begun(::getpgrp()), row.begun);
    }
}

}  // namespace
