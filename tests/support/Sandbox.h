#pragma once

// The sandbox of scripts/sandbox for tests: real package managers install and remove
// packages, and code writes its fixed system paths, while the machine stays as it was.

#include <functional>
#include <string>

namespace testsupport {

// Which network a sandbox's body sees.
enum class SandboxNetwork {
    // The machine's: a body that fetches from a server the test runs outside.
    host,
    // A network of its own with only loopback, up: the web wizard's fixed port and
    // whatever else the body serves are free there whatever the machine runs, and
    // sandboxes side by side do not meet. Nothing outside can reach it.
    ownLoopback,
};

// Every folder the installer and the package managers write (/etc, /var, /usr,
// /tmp, the home directory and more) is covered by an overlay whose writes vanish
// at the end, in private mount, IPC and PID namespaces. The folders and the mounts
// are those of scripts/sandbox, which does them for both entries below.
class Sandbox {
public:
    // The path of scripts/sandbox, for a test that runs a whole program inside.
    static std::string script();

    // Runs body in a forked child inside a fresh sandbox. The child's verdict comes
    // back as text: empty means every check passed. The child is PID 1 of its
    // namespace, so whatever it starts ends with it; being PID 1, it ignores a
    // signal it has no handler for. Files under /tmp and elsewhere are seen as the
    // machine has them, and what the body writes there stays inside.
    static std::string run(const std::function<std::string()>& body,
                           SandboxNetwork network = SandboxNetwork::host);

    // Runs body, which uses the test framework's own assertions, inside a fresh
    // sandbox; the child prints its failures, and the test fails with it.
    static void expect(const std::function<void()>& body, SandboxNetwork network = SandboxNetwork::host);

    // What a shell command run inside a fresh sandbox prints on its standard output;
    // its wait status through status when asked for.
    static std::string commandOutput(const std::string& command, int* status = nullptr);
};

}  // namespace testsupport
