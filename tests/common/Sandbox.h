#pragma once

// Runs a check in a forked child, optionally inside private namespaces, so that
// code which writes fixed system paths (/tmp) or the machine's System V IPC
// objects never touches the real ones. The child's verdict comes back as text:
// empty means every check passed.

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <exception>
#include <functional>
#include <sstream>
#include <string>

#include "common/Error.h"

namespace sandbox {

struct Options {
    bool mountNamespace = false;  // private mounts, tmpfs over /tmp
    bool ipcNamespace = false;    // private System V IPC
    bool utsNamespace = false;    // private host name
};

inline std::string run(const Options& opt, const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    pid_t pid = ::fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        ::close(fds[0]);
        std::string verdict;
        int flags = (opt.mountNamespace ? CLONE_NEWNS : 0) | (opt.ipcNamespace ? CLONE_NEWIPC : 0) |
                    (opt.utsNamespace ? CLONE_NEWUTS : 0);
        if (flags && ::unshare(flags) != 0) {
            verdict = std::string("unshare: ") + std::strerror(errno);
        } else if (opt.mountNamespace &&
                   (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                    ::mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0)) {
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

// Collects failed expectations inside a child.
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

}  // namespace sandbox
