// The web wizard as the browser tests meet it: the installer in web mode inside a fresh
// sandbox (real apt and dpkg over the test repositories), its page server listening on
// 127.0.0.1 at a port the system picks, logged in by a secret made here.
//
//   web-wizard-sandboxed [SETUP-COMMAND]
//
// SETUP-COMMAND runs inside the sandbox before the installer starts, with CATALOGUE
// naming the folder of the catalogue's products.inf3 (a copy the sandbox throws away:
// a fixture may rewrite it). Once the wizard serves, one line goes to standard output:
// "ready PORT SECRET". Everything ends, the sandbox with it, when standard input closes.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "common/foundation/Environment.h"
#include "common/foundation/ShellQuote.h"
#include "installer/driver/Driver.h"
#include "installer/driver/web/PageServerLaunch.h"
#include "installer/transaction/apt/support_apt_host.h"
#include "installer/webui/backend/WebSecret.h"
#include "installer/webui/pageserver/WebInterface.h"
#include "support/Sandbox.h"

namespace {

// The report line's descriptor, kept apart from the installer's own output.
int reportFd = -1;

class LoopbackPageServer : public driver::PageServer {
public:
    explicit LoopbackPageServer(std::unique_ptr<pageserver::WebInterface> child) : child(std::move(child)) {}
    bool stop() override { return child->stop(); }

private:
    std::unique_ptr<pageserver::WebInterface> child;
};

std::unique_ptr<driver::PageServer> startOnLoopback() {
    pageserver::LaunchSettings settings;
    settings.server.port = 0;
    settings.server.listenAddress = "127.0.0.1";
    settings.openBrowser = false;
    auto child = pageserver::launchPageServer(settings);
    const std::string line = "ready " + std::to_string(child->port()) + " " + get_env("WEB_SECRET") + "\n";
    const ssize_t n = ::write(reportFd, line.data(), line.size());
    (void)n;  // a reader that went away ends this run through standard input anyway
    return std::make_unique<LoopbackPageServer>(std::move(child));
}

// Standard input closed: the sandbox's first process ends, and every process in it.
void endWhenInputCloses(int fd) {
    std::thread([fd] {
        char buffer[256];
        while (::read(fd, buffer, sizeof buffer) > 0) {
        }
        std::fflush(nullptr);
        ::_exit(0);
    }).detach();
}

std::string runWizard(const std::string& setup) {
    apttest::prepareHost("12.12");
    const std::string catalogue = apttest::sampleCatalogue();
    if (!setup.empty()) {
        set_env("CATALOGUE", catalogue);
        const int rc = std::system(setup.c_str());
        if (rc != 0) return "the set-up command failed: " + setup;
    }
    for (const char* name : {"XDG_CONFIG_HOME", "TAVIX_INSTALLER_DEBUG", "OMNISETUP_VERSION",
                             "OM_WEB_UI_DEFAULT_PAGE_OVERRIDE", "OM_WEB_UI_SESSION_ID", "DISPLAY"})
        ::unsetenv(name);
    generateWebSecret();

    // The installer's own output goes to standard error; standard input is nothing.
    const int input = ::dup(0);
    reportFd = ::dup(1);
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, 0);
    ::dup2(2, 1);
    endWhenInputCloses(input);

    driver::set_page_server_starter_for_testing(startOnLoopback);
    std::string program = "omnisetup", web = "--web-interface", noSsl = "--without-ssl",
                noBrowser = "--disable-browser", source = "--source", file = catalogue + "/products.inf3";
    char* argv[] = {&program[0], &web[0], &noSsl[0], &noBrowser[0], &source[0], &file[0], nullptr};
    const int status = driver::program_entry(6, argv);
    return status == 0 ? std::string() : "the installer ended with status " + std::to_string(status);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string setup = argc > 1 ? argv[1] : "";
    // Made outside the sandbox, so that the sandbox sees them.
    apttest::sampleCatalogue();
    apttest::testRepos();
    const std::string verdict = testsupport::Sandbox::run([&setup] { return runWizard(setup); });
    if (!verdict.empty()) {
        std::fprintf(stderr, "web-wizard-sandboxed: %s\n", verdict.c_str());
        return 1;
    }
    return 0;
}
