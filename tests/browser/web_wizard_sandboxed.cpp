// The web wizard as the browser tests meet it: the installer in web mode inside a fresh
// sandbox (real apt and dpkg over the test repositories), its page server listening on
// 127.0.0.1 at a port the system picks, logged in by a secret made here.
//
//   web-wizard-sandboxed [SETUP-COMMAND]
//
// SETUP-COMMAND runs inside the sandbox before the installer starts, with CATALOGUE
// naming the folder of the catalogue's products.inf3 (a copy the sandbox throws away:
// a fixture may rewrite it). Once the wizard serves, one line goes to standard output:
// "ready PORT SECRET". Standard input takes requests for the back end (serveInput);
// everything ends, the sandbox with it, when it closes.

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
#include "support_web_client.h"

namespace {

// The report line's descriptor, kept apart from the installer's own output.
int reportFd = -1;

void report(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(reportFd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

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
    report("ready " + std::to_string(child->port()) + " " + get_env("WEB_SECRET") + "\n");
    return std::make_unique<LoopbackPageServer>(std::move(child));
}


// Standard input: lines "ask REQUEST" (one XML request on one line) go to the back
// end as the page server would send them, for the steps whose pages a test does not
// drive; lines "run COMMAND" run a shell command in the sandbox (dpkg -l, to see what
// the wizard installed). Each answer comes back as "answer LENGTH" and the payload.
// Closed: the sandbox's first process ends, and every process in it.
void serveInput(int fd) {
    std::thread([fd] {
        std::string pending;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
            pending.append(buffer, static_cast<std::size_t>(n));
            std::size_t newline;
            while ((newline = pending.find('\n')) != std::string::npos) {
                const std::string line = pending.substr(0, newline);
                pending.erase(0, newline + 1);
                std::string answer;
                if (line.rfind("ask ", 0) == 0) {
                    try {
                        answer = webtest::ask(line.substr(4));
                    } catch (const std::exception& e) {
                        answer = std::string("[no answer] ") + e.what();
                    }
                } else if (line.rfind("run ", 0) == 0) {
                    answer = apttest::run(line.substr(4));
                } else {
                    answer = "[unknown line]";
                }
                report("answer " + std::to_string(answer.size()) + "\n" + answer);
            }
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
    serveInput(input);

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
