// The web wizard started again after its installer was killed (a crash, the OOM
// killer): the page server the dead installer forked is left behind on the wizard's
// port, telling the operator's browser that the installer stopped and to start it
// again; the installer started again takes the port over from it at once. Inside the
// sandbox, in a network of its own (the port is fixed), over the sample catalogue.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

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

}  // namespace
