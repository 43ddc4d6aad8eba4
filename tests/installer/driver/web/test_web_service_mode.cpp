// The service launcher starts a web wizard in the background and reports it
// launched only once its back end answers; a back end that cannot start is reported
// as the failure it is.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "common/foundation/ShellQuote.h"
#include "installer/transaction/apt/support_apt_host.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"
#include "support_web_client.h"

using webtest::Answer;
using webtest::ask;
using webtest::command;

namespace {

int launch() {
    const std::string line = "env -u XDG_CONFIG_HOME -u WEB_SECRET -u OM_WEB_UI_DEFAULT_PAGE_OVERRIDE " +
                             shell_quote(webtest::backendAlone()) + " --service-mode --source " +
                             shell_quote(apttest::sampleCatalogue() + "/products.inf3") +
                             " </dev/null >/tmp/launch.out 2>/tmp/launch.err";
    const int rc = std::system(line.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(WebServiceMode, ReportsLaunchedOnceTheBackEndAnswers) {
    testsupport::Sandbox::expect([] {
        apttest::prepareHost("12.12");
        EXPECT_EQ(launch(), 0) << testsupport::readFile("/tmp/launch.err");
        const std::string out = testsupport::readFile("/tmp/launch.out");
        EXPECT_THAT(out, ::testing::MatchesRegex("Tavix Installer daemon was launched\\.\nSecret: [a-z]{20}"));
        EXPECT_EQ(Answer(ask(command("ping"))).status(), "ok");
        EXPECT_EQ(Answer(ask(command("exit"))).status(), "ok");
    }, testsupport::SandboxNetwork::ownLoopback);
}

TEST(WebServiceMode, ABackEndThatCannotStartIsAFailure) {
    testsupport::Sandbox::expect([] {
        apttest::prepareHost("12.12");
        // Something else stands where the socket goes: the back end cannot listen. (The
        // machine's /tmp shows through the sandbox's: a stale socket of its own goes first.)
        ASSERT_EQ(std::system("rm -f /tmp/omnisetup_webui_socket && mkdir -p /tmp/omnisetup_webui_socket/in-the-way"),
                  0);
        EXPECT_EQ(launch(), 1);
        const std::string out = testsupport::readFile("/tmp/launch.out");
        EXPECT_THAT(out, ::testing::Not(::testing::HasSubstr("was launched")));
        EXPECT_THAT(out + testsupport::readFile("/tmp/launch.err"),
                    ::testing::HasSubstr("The web interface did not start"));
    }, testsupport::SandboxNetwork::ownLoopback);
}

}  // namespace
