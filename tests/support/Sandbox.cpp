#include "support/Sandbox.h"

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
#include <vector>

#include "common/foundation/ShellQuote.h"
#include "support/Commands.h"
#include "support/Isolated.h"

namespace testsupport {

namespace {

// The child's first step, PID 1 of the new namespaces: the script mounts the
// overlays into the mount namespace it shares with us, then a fresh /proc shows
// this namespace's processes. Empty on success, else what went wrong.
std::string enterSandbox(const std::string& layers) {
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return std::string("getcwd: ") + std::strerror(errno);
    const std::string mount = "sh " + shell_quote(Sandbox::script()) + " --mount-here " + shell_quote(layers);
    const int rc = std::system(mount.c_str());
    if (rc != 0) return "scripts/sandbox --mount-here failed, status " + std::to_string(rc);
    if (::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0)
        return std::string("mount proc: ") + std::strerror(errno);
    // Looked up again through the overlays: relative writes must not reach the machine.
    if (::chdir(cwd) != 0) return std::string("chdir: ") + std::strerror(errno);
    return std::string();
}

}  // namespace

std::string Sandbox::script() { return OMNISETUP_SOURCE_DIR "/scripts/sandbox"; }

std::string Sandbox::run(const std::function<std::string()>& body, SandboxNetwork network) {
    char tmpl[] = "/tmp/omnisetup-sandbox.XXXXXX";
    if (!::mkdtemp(tmpl)) return std::string("mkdtemp: ") + std::strerror(errno);
    const std::string layers = tmpl;
    int fds[2];
    // Close-on-exec: a command the body starts must not hold the verdict open.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        ::rmdir(layers.c_str());
        return "pipe failed";
    }
    std::fflush(nullptr);  // nothing buffered is printed twice
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        ::rmdir(layers.c_str());
        return "fork failed";
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::string verdict;
        // A new PID namespace takes the next child, not this process: that child is
        // its init, and everything it leaves running ends with it.
        const int ownNetwork = network == SandboxNetwork::ownLoopback ? CLONE_NEWNET : 0;
        if (::unshare(CLONE_NEWNS | CLONE_NEWIPC | CLONE_NEWPID | ownNetwork) != 0) {
            verdict = std::string("unshare: ") + std::strerror(errno);
        } else if (ownNetwork && !(verdict = loopbackUp()).empty()) {
            // said in the verdict
        } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            verdict = std::string("mount: ") + std::strerror(errno);
        } else {
            const pid_t init = ::fork();
            if (init == 0) {
                verdict = enterSandbox(layers);
                if (verdict.empty()) verdict = detail::verdictOf(body);
                std::fflush(nullptr);
                ssize_t ignored = ::write(fds[1], verdict.data(), verdict.size());
                (void)ignored;
                ::_exit(0);
            }
            if (init < 0) {
                verdict = "fork of the sandbox's first process failed";
            } else {
                int status = 0;
                ::waitpid(init, &status, 0);
                ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
            }
        }
        ssize_t ignored = ::write(fds[1], verdict.data(), verdict.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string verdict = detail::collectVerdict(fds[0], pid);
    ::rmdir(layers.c_str());
    return verdict;
}

void Sandbox::expect(const std::function<void()>& body, SandboxNetwork network) {
    const std::string verdict = run(
        [&body] {
            body();
            return ::testing::Test::HasFailure()
                       ? std::string("the part run in the sandbox failed (see its output above)")
                       : std::string();
        },
        network);
    EXPECT_EQ(verdict, "");
}

std::string Sandbox::commandOutput(const std::string& command, int* status) {
    return testsupport::commandOutput("sh " + shell_quote(script()) + " sh -c " + shell_quote(command), status);
}

}  // namespace testsupport
