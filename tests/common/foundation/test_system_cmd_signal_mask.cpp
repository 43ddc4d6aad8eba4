// The thread that copies a command's standard error into the log keeps the
// termination signals blocked, so that the installer's handler always runs on the
// main thread; the main thread's own mask is left as it was.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "common/foundation/SystemCmd.h"
#include "support/LogCapture.h"

namespace {
// The blocked-signal mask of one thread of this process, as the kernel shows it.
unsigned long long blockedOf(const std::string& tid) {
    std::ifstream status("/proc/self/task/" + tid + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 7, "SigBlk:") == 0) return std::strtoull(line.c_str() + 7, nullptr, 16);
    return ~0ull;
}

bool has(unsigned long long mask, int sig) { return (mask >> (sig - 1)) & 1u; }
}  // namespace

TEST(SystemCmdSignals, LoggerThreadBlocksTerminationSignals) {
    testsupport::quietLog();
    const std::string self = std::to_string(::syscall(SYS_gettid));
    SystemCmd cmd("echo on-stderr >&2; sleep 0.3", SystemCmd::read);
    int others = 0;
    DIR* tasks = ::opendir("/proc/self/task");
    ASSERT_NE(tasks, nullptr);
    while (dirent* e = ::readdir(tasks)) {
        const std::string tid = e->d_name;
        if (tid == "." || tid == "..") continue;
        const unsigned long long mask = blockedOf(tid);
        if (tid == self) {
            EXPECT_FALSE(has(mask, SIGTERM) || has(mask, SIGINT) || has(mask, SIGHUP)) << "main thread";
        } else {
            ++others;
            for (int sig : {SIGINT, SIGHUP, SIGTERM})
                EXPECT_TRUE(has(mask, sig)) << "thread " << tid << " signal " << sig;
        }
    }
    ::closedir(tasks);
    EXPECT_GE(others, 1);
    EXPECT_EQ(cmd.wait(), 0);
}
