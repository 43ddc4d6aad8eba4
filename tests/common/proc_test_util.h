#pragma once

// Helpers of the process, command and transport tests.

#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "common/Log.h"
#include "common/Messages.h"

namespace proctest {

// A private directory under the temporary folder, removed with its contents.
class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/omnisetup-proc-test-XXXXXX";
        const char* made = ::mkdtemp(tmpl);
        if (!made) throw std::runtime_error("mkdtemp failed");
        path = made;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Sends every log level to a fresh file, so a test sees the lines it caused.
class LogFile {
public:
    LogFile() {
        Log::resetForTesting();
        Log::fileLevel = 3;
        Log::openFile(dir.path + "/test.log", true);
    }
    ~LogFile() { Log::resetForTesting(); }
    std::string text() const { return readFile(dir.path + "/test.log"); }

private:
    TempDir dir;
};

// The fixed part of a message text before its first field, which is there whether
// or not the language's catalogue is loaded yet.
inline std::string textBeforeFields(const char* key) {
    const std::string& text = Messages::getMessage(key);
    return text.substr(0, text.find('%'));
}

// Runs body in a forked child, for state that must not outlive the test (such as
// a recorded termination signal), optionally inside a private mount namespace
// (nothing it mounts is seen outside) where setUp mounts what the body needs. The
// child's failures are printed by the child and reported here as its exit status.
inline void inChild(const std::function<void()>& body, bool privateMounts = false,
                    const std::function<void()>& setUp = [] {}) {
    ::fflush(nullptr);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Always a private IPC namespace: code under test may publish progress in
        // the machine-wide status segment, which a test must never create or change.
        if (::unshare(CLONE_NEWIPC | (privateMounts ? CLONE_NEWNS : 0)) != 0 ||
            (privateMounts && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)) {
            std::perror("private mount namespace");
            ::_exit(3);
        }
        setUp();
        body();
        ::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the part run in a child failed (see its output above)";
}

inline void inPrivateMounts(const std::function<void()>& setUp, const std::function<void()>& body) {
    inChild(body, true, setUp);
}

inline void mountTmpfs(const char* where) {
    if (::mount("tmpfs", where, "tmpfs", 0, "mode=0755") != 0) {
        std::perror(where);
        ::_exit(4);
    }
}

}  // namespace proctest
