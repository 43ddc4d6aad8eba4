/*
 * Runs a body in a forked child and brings its verdict back as text through a pipe. runIsolated
 * forks, the child enters the namespaces asked for, turns what the body returns or throws into
 * text, writes it and leaves by _exit; the parent reads until the pipe ends and then reaps the
 * child. expectIsolated lays the test framework's assertions over the same path.
 */
#include "support/Isolated.h"

#include <fcntl.h>
#include <net/if.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "common/foundation/Error.h"

namespace testsupport {

void mountTmpfs(const char* where) {
    if (::mount("tmpfs", where, "tmpfs", 0, "mode=0755") != 0)
        throw std::runtime_error(std::string("mount tmpfs over ") + where + ": " + std::strerror(errno));
}

std::string loopbackUp() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::string("socket: ") + std::strerror(errno);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    std::string verdict;
    if (::ioctl(fd, SIOCGIFFLAGS, &request) != 0) {
        verdict = std::string("loopback flags: ") + std::strerror(errno);
    } else {
        // The flags were read first so that IFF_UP is added to them; writing IFF_UP alone would
        // clear the others.
        request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
        if (::ioctl(fd, SIOCSIFFLAGS, &request) != 0) verdict = std::string("loopback up: ") + std::strerror(errno);
    }
    ::close(fd);
    return verdict;
}

void enterPrivateNetwork() {
    if (::unshare(CLONE_NEWNET) != 0) {
        std::perror("private network");
        std::abort();  // never listen on the machine's own addresses
    }
    const std::string failed = loopbackUp();
    if (!failed.empty()) {
        std::fprintf(stderr, "private network: %s\n", failed.c_str());
        std::abort();
    }
}

std::string runIsolated(const Isolation& opt, const std::function<std::string()>& body) {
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
        // With no namespace asked for, this is a plain fork and needs no privilege. The mounts are
        // made private before the tmpfs goes over /tmp: in a shared mount tree the new mount would
        // spread to the host's /tmp.
        if (flags && ::unshare(flags) != 0) {
            verdict = std::string("unshare: ") + std::strerror(errno);
        } else if (opt.mountNamespace &&
                   (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                    (opt.tmpfsOverTmp && ::mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0))) {
            verdict = std::string("mount: ") + std::strerror(errno);
        } else {
            verdict = detail::verdictOf(body);
        }
        // _exit does not flush stdio, so what the body printed is flushed here.
        std::fflush(nullptr);
        ssize_t ignored = ::write(fds[1], verdict.data(), verdict.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(fds[1]);
    return detail::collectVerdict(fds[0], pid);
}

namespace detail {

std::string verdictOf(const std::function<std::string()>& body) {
    try {
        return body();
    } catch (const error& e) {
        return "error raised: " + e.getMessage();
    } catch (const std::exception& e) {
        return std::string("exception: ") + e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Reads to the end before waiting: a verdict larger than the pipe holds would block the child in
// its write, and each process would wait for the other.
std::string collectVerdict(int readFd, int pid) {
    std::string verdict;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(readFd, buf, sizeof buf)) > 0) verdict.append(buf, static_cast<std::size_t>(n));
    ::close(readFd);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that dies in the body writes no verdict, and empty text would read as a pass. A body
    // that calls exit(3) yields status 768.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        verdict += " [child ended abnormally, status " + std::to_string(status) + "]";
    return verdict;
}

}  // namespace detail

void expectIsolated(const Isolation& opt, const std::function<void()>& body) {
    const std::string verdict = runIsolated(opt, [&body] {
        body();
        // HasFailure reads the child's own copy of the test's results, so the parent learns of a
        // failure through this text.
        return ::testing::Test::HasFailure() ? std::string("the part run in a child failed (see its output above)")
                                             : std::string();
    });
    EXPECT_EQ(verdict, "");
}

}  // namespace testsupport
