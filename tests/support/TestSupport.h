#pragma once

// Support shared by the tests of every folder: scratch directories, file and
// command helpers, log set-up, and a runner that puts a check in a forked child,
// optionally inside private namespaces.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Messages.h"
#include "common/foundation/ShellQuote.h"

namespace testsupport {

// A private directory under /tmp, named <prefix>-XXXXXX and removed with its contents.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix = "omnisetup-test") {
        std::string tmpl = "/tmp/" + prefix + "-XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        const char* made = ::mkdtemp(buf.data());
        if (!made) throw std::runtime_error("mkdtemp failed for " + tmpl);
        path = made;
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string path;
};

// The whole file, byte for byte; empty when it cannot be read.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// What a shell command prints on its standard output (empty when it cannot start).
// The exit status is returned through status when asked for.
inline std::string commandOutput(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) {
        if (status) *status = -1;
        return out;
    }
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int rc = ::pclose(p);
    if (status) *status = rc;
    return out;
}

// How many descriptors a command started now holds open on a file whose name
// contains text, as grep -c prints it ("0\n" when none).
inline std::string descriptorsInACommand(const std::string& text) {
    return commandOutput("ls -l /proc/self/fd/ 2>/dev/null | grep -c -F " + shell_quote(text));
}

// English texts, then an empty log that stays off the console and records up to
// recordLevel. The language comes first: choosing it logs lines of its own.
inline void quietLog(int recordLevel = 1) {
    Messages::setLocale("en_US");
    Log::resetForTesting();
    Log::consoleLevel = -1;
    Log::recordLevel = recordLevel;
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
    ScratchDir dir{"omnisetup-log-file"};
};

// The fixed part of a message text before its first field, which is there whether
// or not the language's catalogue is loaded yet.
inline std::string textBeforeFields(const char* key) {
    const std::string& text = Messages::getMessage(key);
    return text.substr(0, text.find('%'));
}

// Each dependency as it prints itself.
template <typename Dependencies>
std::vector<std::string> printed(const Dependencies& deps) {
    std::vector<std::string> out;
    for (const auto& d : deps) {
        std::ostringstream os;
        d->print(os);
        out.push_back(os.str());
    }
    return out;
}

// Which private namespaces a child of runIsolated gets, so that code which writes
// fixed system paths (/tmp) or the machine's System V IPC objects never touches the
// real ones.
struct Isolation {
    bool mountNamespace = false;  // private mounts (/ made private), with a tmpfs over /tmp
    bool ipcNamespace = false;    // private System V IPC
    bool utsNamespace = false;    // private host name
    bool tmpfsOverTmp = true;     // with mountNamespace: a fresh tmpfs (mode 1777) over /tmp
};

// A fresh tmpfs over /tmp (for fixed paths such as lock files).
inline const Isolation privateTmp{true, false};
// A fresh tmpfs over /tmp and private System V IPC (for code that publishes progress
// in the machine-wide status segment and takes its lock file).
inline const Isolation privateTmpAndIpc{true, true};
// Private mounts and System V IPC with nothing mounted over /tmp: the body mounts
// what it needs with mountTmpfs.
inline const Isolation privateMountsNoTmpfs{true, true, false, false};

// A tmpfs over a folder, inside a child's private mount namespace.
inline void mountTmpfs(const char* where) {
    if (::mount("tmpfs", where, "tmpfs", 0, "mode=0755") != 0)
        throw std::runtime_error(std::string("mount tmpfs over ") + where + ": " + std::strerror(errno));
}

// Runs body in a forked child inside the namespaces asked for. The child's verdict
// comes back as text: empty means every check passed. Files that the body needs
// from under /tmp must be read before, as the child's /tmp may be a fresh tmpfs.
inline std::string runIsolated(const Isolation& opt, const std::function<std::string()>& body) {
    int fds[2];
    // Close-on-exec: a command the body starts must not hold the verdict open.
    if (::pipe2(fds, O_CLOEXEC) != 0) return "pipe failed";
    std::fflush(nullptr);  // nothing buffered is printed twice
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return "fork failed";
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::string verdict;
        int flags = (opt.mountNamespace ? CLONE_NEWNS : 0) | (opt.ipcNamespace ? CLONE_NEWIPC : 0) |
                    (opt.utsNamespace ? CLONE_NEWUTS : 0);
        if (flags && ::unshare(flags) != 0) {
            verdict = std::string("unshare: ") + std::strerror(errno);
        } else if (opt.mountNamespace &&
                   (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                    (opt.tmpfsOverTmp && ::mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0))) {
            verdict = std::string("mount: ") + std::strerror(errno);
        } else {
            try {
                verdict = body();
            } catch (const error& e) {
                verdict = "error raised: " + e.getMessage();
            } catch (const std::exception& e) {
                verdict = std::string("exception: ") + e.what();
            } catch (...) {
                verdict = "unknown exception";
            }
        }
        std::fflush(nullptr);
        ssize_t ignored = ::write(fds[1], verdict.data(), verdict.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string verdict;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) verdict.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        verdict += " [child ended abnormally, status " + std::to_string(status) + "]";
    return verdict;
}

// Runs body, which uses the test framework's own assertions, in a forked child
// (for state that must not outlive the test, such as a recorded termination
// signal). The child prints its failures; here the test fails with it.
inline void expectIsolated(const Isolation& opt, const std::function<void()>& body) {
    const std::string verdict = runIsolated(opt, [&body] {
        body();
        return ::testing::Test::HasFailure() ? std::string("the part run in a child failed (see its output above)")
                                             : std::string();
    });
    EXPECT_EQ(verdict, "");
}

// Collects failed expectations inside a child of runIsolated.
struct Checks {
    std::string failures;
    template <typename A, typename B>
    void eq(const A& actual, const B& expected, const std::string& what) {
        if (!(actual == expected)) {
            std::ostringstream os;
            os << what << ": got [" << actual << "], expected [" << expected << "]; ";
            failures += os.str();
        }
    }
    void yes(bool cond, const std::string& what) {
        if (!cond) failures += what + " failed; ";
    }
};

}  // namespace testsupport
