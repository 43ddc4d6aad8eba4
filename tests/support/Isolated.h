#pragma once

// A runner that puts a check in a forked child, optionally inside private
// namespaces, for code that writes fixed system paths, takes machine-wide locks or
// leaves process state (signals, handlers) behind.

#include <functional>
#include <string>

namespace testsupport {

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
void mountTmpfs(const char* where);

// Moves the calling process into a network of its own with only loopback, up: a server
// there may take any port or listen on every address, and no one else can reach it.
void enterPrivateNetwork();

// Brings the loopback of the calling process's network up (a new network's is down).
// Empty on success, else what went wrong.
std::string loopbackUp();

// Runs body in a forked child inside the namespaces asked for. The child's verdict
// comes back as text: empty means every check passed. Files that the body needs
// from under /tmp must be read before, as the child's /tmp may be a fresh tmpfs.
std::string runIsolated(const Isolation& opt, const std::function<std::string()>& body);

// Runs body, which uses the test framework's own assertions, in a forked child
// (for state that must not outlive the test, such as a recorded termination
// signal). The child prints its failures; here the test fails with it.
void expectIsolated(const Isolation& opt, const std::function<void()>& body);

// What the runners of a child share (Isolated, Sandbox).
namespace detail {
// Runs body in the child and turns what it raises into the verdict text.
std::string verdictOf(const std::function<std::string()>& body);
// The verdict a child wrote on readFd, with a note when the child pid ended abnormally.
std::string collectVerdict(int readFd, int pid);
}  // namespace detail

}  // namespace testsupport
