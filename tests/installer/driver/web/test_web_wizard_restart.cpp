// The web wizard started again after its installer was killed (a crash, the OOM
// killer): the page server the dead installer forked is left behind on the wizard's
// port, telling the operator's browser that the installer stopped and to start it
// again; the installer started again takes the port over from it at once. Inside the
// sandbox, in a network of its own (the port is fixed), over the sample catalogue.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/UniqueFd.h"
#include "installer/transaction/apt/support_apt_host.h"
#include "installer/webui/kit/PortHolder.h"
#include "installer/webui/pageserver/PageServer.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"
#include "support_page_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// The installer program as operators run it: the back end and its page server.
const char* const installerProgram = OMNISETUP_BINARY_DIR "/installer/installer";

// Starts the web wizard in the background, its output into the file; its process.
pid_t startWizard(const std::string& output) {
    const std::string source = apttest::sampleCatalogue() + "/products.inf3";
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (out < 0 || nothing < 0 || ::dup2(nothing, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) ::_exit(127);
    for (const char* name : {"XDG_CONFIG_HOME", "WEB_SECRET", "TAVIX_INSTALLER_DEBUG", "OMNISETUP_VERSION",
                             "OM_WEB_UI_DEFAULT_PAGE_OVERRIDE"})
        ::unsetenv(name);
    ::execl(installerProgram, installerProgram, "--web-interface", "--without-ssl", "--disable-browser", "--source",
            source.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
}

// Whether the wizard's login page is served on the port (not the page of an installer
// that stopped): asked until it is, the installer ends, or the limit passes.
bool loginPageServed(pid_t installer, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (Clock::now() < until) {
        if (::waitpid(installer, nullptr, WNOHANG) == installer) return false;
        try {
            const pagetest::HttpResponse page = pagetest::get(pageserver::webWizardPort, "/");
            if (page.status == 200 && page.body.find("name=\"password\"") != std::string::npos) return true;
        } catch (const std::exception&) {
            // Nobody listens yet.
        }
        ::poll(nullptr, 0, 50);
    }
    return false;
}

// A local user's program that binds the wizard's port in a loop, as fast as it can, on
// IPv6 and IPv4 in turn, and keeps it once it has it: then it writes "took" on report.
// It runs as nobody, named portgrab.
pid_t startBindingInALoop(int report) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const gid_t nobodyGroup = 65534;
    const uid_t nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setresgid(nobodyGroup, nobodyGroup, nobodyGroup) != 0 ||
        ::setresuid(nobody, nobody, nobody) != 0 || ::prctl(PR_SET_NAME, "portgrab") != 0)
        ::_exit(126);
    for (unsigned attempt = 0;; ++attempt) {
        const bool v6 = attempt % 2 == 0;
        const int socket = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in6 sin6{};
        sin6.sin6_family = AF_INET6;
        sin6.sin6_port = htons(pageserver::webWizardPort);
        sin6.sin6_addr = in6addr_any;
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        sin.sin_port = htons(pageserver::webWizardPort);
        sin.sin_addr.s_addr = htonl(INADDR_ANY);
        const int bound = v6 ? ::bind(socket, reinterpret_cast<sockaddr*>(&sin6), sizeof sin6)
                             : ::bind(socket, reinterpret_cast<sockaddr*>(&sin), sizeof sin);
        if (bound == 0 && ::listen(socket, 16) == 0) {
            if (::write(report, "took\n", 5) != 5) ::_exit(125);
            for (;;) ::pause();
        }
        ::close(socket);
    }
}

// The sockets listening on the wizard's port, by their inodes.
std::set<std::string> wizardListeners() {
    std::set<std::string> inodes;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"})
        for (const std::string& inode :
             pageserver::kit::listeningInodes(testsupport::readFile(table), pageserver::webWizardPort))
            inodes.insert(inode);
    return inodes;
}

// Whether the program has written on its report yet.
bool reported(int report) {
    pollfd ready{report, POLLIN, 0};
    return ::poll(&ready, 1, 0) == 1;
}

// The parent of a process, from its status file; 0 when it cannot be read.
pid_t parentOf(const std::string& pid) {
    std::ifstream status("/proc/" + pid + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("PPid:", 0) == 0) return static_cast<pid_t>(std::atol(line.c_str() + 5));
    return 0;
}

// Killed with SIGKILL, the installer leaves its page server behind on the port, saying
// that it stopped (503). Started again at once, the installer ends that page server and
// serves its own login page within 15 s; it was refused before, the port "in use by
// installer", for the five minutes the page server left behind went on serving.
TEST(WebWizardRestart, AfterTheInstallerWasKilledItStartsAgainAtOnce) {
    testsupport::Sandbox::expect(
        [] {
            apttest::prepareHost("12.12");
            const pid_t first = startWizard("/tmp/first.out");
            ASSERT_TRUE(loginPageServed(first, std::chrono::seconds(120))) << testsupport::readFile("/tmp/first.out");
            const std::optional<pageserver::kit::PortHolder> pageServer =
                pageserver::kit::findPortHolder(pageserver::webWizardPort);
            ASSERT_TRUE(pageServer);
            const pid_t leftBehind = static_cast<pid_t>(std::stol(pageServer->pid));
            ASSERT_NE(first, leftBehind);

            ASSERT_EQ(0, ::kill(first, SIGKILL));
            ASSERT_EQ(first, ::waitpid(first, nullptr, 0));
            EXPECT_EQ(503, pagetest::get(pageserver::webWizardPort, "/").status) << "the operator is told it stopped";

            const auto restarted = Clock::now();
            const pid_t second = startWizard("/tmp/second.out");
            const bool served = loginPageServed(second, std::chrono::seconds(60));
            const double seconds = std::chrono::duration<double>(Clock::now() - restarted).count();
            std::printf("[ figures  ] started again after a SIGKILL: %s after %.1f s\n",
                        served ? "the login page" : "no login page", seconds);
            EXPECT_TRUE(served) << testsupport::readFile("/tmp/second.out");
            EXPECT_LT(seconds, 15.0);

            // The page server left behind was handed to this process (the sandbox's
            // first), which reaps it: it ended on the installer's SIGTERM.
            int status = 0;
            EXPECT_EQ(leftBehind, ::waitpid(leftBehind, &status, WNOHANG));
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;

            if (::waitpid(second, nullptr, WNOHANG) == 0) {
                ::kill(second, SIGTERM);
                ::waitpid(second, nullptr, 0);
            }
        },
        testsupport::SandboxNetwork::ownLoopback);
}

// Started again after a crash beside a local user's program that binds the wizard's
// port in a loop, the installer takes the port from its page server left behind with no
// moment free: the new wizard serves its login page, and the program never gets the
// port, over three crashes and starts in a row. Before, the page server left behind
// was ended first, and the program took the port the moment it was free, every time:
// the restart failed.
TEST(WebWizardRestart, ALocalUsersProgramBindingThePortInALoopNeverTakesIt) {
    testsupport::Sandbox::expect(
        [] {
            apttest::prepareHost("12.12");
            pid_t installer = startWizard("/tmp/wizard-0.out");
            ASSERT_TRUE(loginPageServed(installer, std::chrono::seconds(120)))
                << testsupport::readFile("/tmp/wizard-0.out");
            int ends[2];
            ASSERT_EQ(0, ::pipe2(ends, O_CLOEXEC));
            const UniqueFd report(ends[0]);
            UniqueFd reporting(ends[1]);
            const pid_t grabber = startBindingInALoop(reporting.get());
            ASSERT_GT(grabber, 0);
            reporting.reset();
            for (int round = 1; round <= 3; ++round) {
                SCOPED_TRACE("start " + std::to_string(round));
                // A crash: the page server stays behind on the port, with the program
                // trying to bind it all the while.
                ASSERT_EQ(0, ::kill(installer, SIGKILL));
                ASSERT_EQ(installer, ::waitpid(installer, nullptr, 0));
                const std::set<std::string> listeners = wizardListeners();
                ASSERT_EQ(1u, listeners.size());
                const std::string output = "/tmp/wizard-" + std::to_string(round) + ".out";
                const auto restarted = Clock::now();
                installer = startWizard(output);
                const bool served = loginPageServed(installer, std::chrono::seconds(60));
                const double seconds = std::chrono::duration<double>(Clock::now() - restarted).count();
                std::printf("[ figures  ] start %d beside a program binding the port in a loop: %s after %.1f s\n",
                            round, served ? "the login page" : "no login page", seconds);
                ASSERT_TRUE(served) << testsupport::readFile(output);
                EXPECT_FALSE(reported(report.get())) << "the program took the port";
                // Handed over, not opened again: the very socket the page server left
                // behind listened on, never closed.
                EXPECT_EQ(listeners, wizardListeners());
                // The port is the new page server's: its parent is the installer started.
                const std::optional<pageserver::kit::PortHolder> holder =
                    pageserver::kit::findPortHolder(pageserver::webWizardPort);
                ASSERT_TRUE(holder);
                EXPECT_EQ(installer, parentOf(holder->pid)) << holder->name << " (pid " << holder->pid << ")";
            }
            ::kill(grabber, SIGKILL);
            ::waitpid(grabber, nullptr, 0);
            ::kill(installer, SIGTERM);
            ::waitpid(installer, nullptr, 0);
        },
        testsupport::SandboxNetwork::ownLoopback);
}

}  // namespace
