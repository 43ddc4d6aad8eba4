// The console wizard installs: in a real terminal, on the sample catalogue inside
// the sandbox with real apt and dpkg, from the welcome page to the success text;
// then it adds a component, removes it, and rebuilds what going back changed. The
// packages page shows its listing through less, or through more without less.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "common/foundation/ShellQuote.h"
#include "installer/transaction/apt/support_apt_host.h"
#include "support/Sandbox.h"
#include "support_tmux.h"

namespace {

const std::string installer = OMNISETUP_BINARY_DIR "/installer/installer";

std::string sampleSource() {
    std::string folder = apttest::sampleCatalogue();
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder + "/products.inf3";
}

// Inside the sandbox: a Debian 12 host whose APT knows only local stand-ins, and an
// operator who has already answered the feedback question.
void prepareHost() {
    apttest::prepareHost("12.12");
    ASSERT_EQ(std::system("mkdir -p /var/helvarine && rm -f /var/helvarine/feedback-* && "
                          "touch /var/helvarine/feedback-disabled"),
              0);
}

std::string wizard(const std::string& more = std::string()) {
    return shell_quote(installer) + " --source " + shell_quote(sampleSource()) + more;
}

// What dpkg says of a package: its version when installed, else an empty text.
std::string installedVersion(const std::string& package) {
    return apttest::run("dpkg-query -W -f '${db:Status-Abbrev}${Version}' " + shell_quote(package) +
                        " 2>/dev/null | sed -n 's/^ii *//p'");
}

// The end of the installer's log in the sandbox, for a failure's message.
std::string logTail() { return apttest::run("find /var/log -name omnisetup3.log -exec tail -n 40 {} +"); }

::testing::AssertionResult holds(const tmuxtest::Pane& pane, const std::string& text,
                                 std::chrono::seconds limit = std::chrono::seconds(120)) {
    if (pane.waitFor(text, limit)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected to see:\n" << text << "\nscreen:\n" << pane.screen();
}

const std::string typesPrompt = "Select an action or a number [F/b/q/1-2]:";
const std::string componentsPrompt = "Select an action or a number [F/b/q/a/d/1-3]:";
const std::string packagesPrompt = "Select an action [F/b/q/s]:";
const std::string success = "The changes were applied successfully.";

// The number of the screen's line that holds the text.
std::string numberOf(const tmuxtest::Pane& pane, const std::string& text) {
    const std::string screen = pane.screen();
    const std::size_t at = screen.find(text);
    if (at == std::string::npos) return std::string();
    std::size_t begin = screen.rfind('\n', at) + 1;
    while (screen[begin] == ' ') ++begin;
    return screen.substr(begin, screen.find('.', begin) - begin);
}

// Welcome, the releases page with Tavix 19.1 chosen among all versions, and on.
void chooseRelease(const tmuxtest::Pane& pane) {
    ASSERT_TRUE(holds(pane, "Select an action [F/q]:"));
    pane.type("");
    ASSERT_TRUE(holds(pane, "Select an action or a number [F/b/q/s/"));
    const std::string number = numberOf(pane, ") Tavix 19.1");
    ASSERT_FALSE(number.empty()) << pane.screen();
    pane.type(number);
    ASSERT_TRUE(holds(pane, "(*) Tavix 19.1"));
    pane.type("");
}

// On to the installation types page, which a product not yet installed offers.
void toInstallationTypes(const tmuxtest::Pane& pane) {
    ASSERT_NO_FATAL_FAILURE(chooseRelease(pane));
    ASSERT_TRUE(holds(pane, typesPrompt));
}

class ConsoleInstall : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        apttest::sampleCatalogue();
        apttest::testRepos();
    }
};

// From the welcome page to the success text: the full installation type, no
// component page, the packages page, and dpkg shows both packages installed.
TEST_F(ConsoleInstall, FullInstallationToTheSuccessText) {
    testsupport::Sandbox::expect([&] {
        prepareHost();
        tmuxtest::Pane pane(wizard(" --all-versions"));
        ASSERT_NO_FATAL_FAILURE(toInstallationTypes(pane));
        pane.type("");
        ASSERT_TRUE(holds(pane, "Preparing Your System for Product Installation"));
        ASSERT_TRUE(holds(pane, "packages required for the product to function properly which"));
        ASSERT_TRUE(holds(pane, "There are 0 packages that need to be upgraded"));
        pane.type("");
        ASSERT_TRUE(holds(pane, success));
        EXPECT_EQ(pane.waitForExit(), 0) << pane.screen() << logTail();
        EXPECT_EQ(installedVersion("tavix-core"), "19.1-1");
        EXPECT_EQ(installedVersion("tavix-web"), "19.1-1");
    });
}

// A full installation, then a custom one that removes the web component on the
// components page, then one that adds it again.
TEST_F(ConsoleInstall, RemovesAComponentAndAddsItAgain) {
    testsupport::Sandbox::expect([&] {
        prepareHost();
        {
            tmuxtest::Pane pane(wizard(" --all-versions"));
            ASSERT_NO_FATAL_FAILURE(toInstallationTypes(pane));
            pane.type("");
            ASSERT_TRUE(holds(pane, packagesPrompt));
            pane.type("");
            ASSERT_TRUE(holds(pane, success));
            ASSERT_EQ(pane.waitForExit(), 0) << pane.screen() << logTail();
        }
        // An installed product offers no installation types: its components page
        // follows the releases page, where the web component is toggled.
        auto change = [&](const std::string& markBefore, const std::string& markAfter, const std::string& plan) {
            tmuxtest::Pane pane(wizard(" --all-versions"));
            ASSERT_NO_FATAL_FAILURE(chooseRelease(pane));
            ASSERT_TRUE(holds(pane, "Main components list for Tavix"));
            ASSERT_TRUE(holds(pane, "[" + markBefore + "] tavix-web"));
            const std::string web = numberOf(pane, "] tavix-web");
            pane.type(web);
            ASSERT_TRUE(holds(pane, "[" + markAfter + "] tavix-web"));
            pane.type("");
            ASSERT_TRUE(holds(pane, packagesPrompt));
            ASSERT_TRUE(holds(pane, plan)) << pane.screen();
            pane.type("");
            ASSERT_TRUE(holds(pane, success));
            EXPECT_EQ(pane.waitForExit(), 0) << pane.screen() << logTail();
        };
        ASSERT_NO_FATAL_FAILURE(change("=", "X", "packages that are installed, but will be removed."));
        EXPECT_EQ(installedVersion("tavix-web"), "");
        EXPECT_EQ(installedVersion("tavix-core"), "19.1-1");
        ASSERT_NO_FATAL_FAILURE(change(" ", "*", "packages required for the product"));
        EXPECT_EQ(installedVersion("tavix-web"), "19.1-1");
    });
}

// Back from the packages page to the releases page and forward again on the same
// choice: the components page keeps its entries, and the installation installs the
// core without the web component that was deselected on the way.
TEST_F(ConsoleInstall, GoingBackToTheReleasesKeepsTheChoices) {
    testsupport::Sandbox::expect([&] {
        prepareHost();
        tmuxtest::Pane pane(wizard(" --all-versions"));
        ASSERT_NO_FATAL_FAILURE(toInstallationTypes(pane));
        pane.type("2");
        ASSERT_TRUE(holds(pane, "(*) Custom"));
        pane.type("");
        ASSERT_TRUE(holds(pane, "] tavix-web"));
        if (pane.screen().find("[*] tavix-web") != std::string::npos) {
            pane.type(numberOf(pane, "] tavix-web"));
            ASSERT_TRUE(holds(pane, "[ ] tavix-web"));
        }
        pane.type("");
        ASSERT_TRUE(holds(pane, packagesPrompt));
        // No component has settings: back leads to the components page, still as left.
        pane.type("b");
        ASSERT_TRUE(holds(pane, componentsPrompt));
        ASSERT_TRUE(holds(pane, "[ ] tavix-web"));
        pane.type("b");
        ASSERT_TRUE(holds(pane, typesPrompt));
        ASSERT_TRUE(holds(pane, "(*) Custom"));
        pane.type("b");
        ASSERT_TRUE(holds(pane, "Select an action or a number [F/b/q/s/"));
        ASSERT_TRUE(holds(pane, "(*) Tavix 19.1"));
        pane.type("");
        ASSERT_TRUE(holds(pane, typesPrompt));
        ASSERT_TRUE(holds(pane, "(*) Custom"));
        pane.type("");
        ASSERT_TRUE(holds(pane, componentsPrompt));
        ASSERT_TRUE(holds(pane, "[ ] tavix-web"));
        pane.type("");
        ASSERT_TRUE(holds(pane, packagesPrompt));
        pane.type("");
        ASSERT_TRUE(holds(pane, success));
        EXPECT_EQ(pane.waitForExit(), 0) << pane.screen() << logTail();
        EXPECT_EQ(installedVersion("tavix-core"), "19.1-1");
        EXPECT_EQ(installedVersion("tavix-web"), "");
    });
}

// S on the packages page shows the listing in less with the installer's prompt; q
// returns to the page at once. Without less, more shows it and Enter is asked.
TEST_F(ConsoleInstall, PackagesPageShowsTheListingThroughAPager) {
    testsupport::Sandbox::expect([&] {
        prepareHost();
        {
            tmuxtest::Pane pane(wizard(" --all-versions"));
            ASSERT_NO_FATAL_FAILURE(toInstallationTypes(pane));
            pane.type("");
            ASSERT_TRUE(holds(pane, packagesPrompt));
            pane.type("s");
            ASSERT_TRUE(holds(pane, "Use arrow keys for navigation and 'q' to return to installer"));
            ASSERT_TRUE(holds(pane, "tavix-web"));
            pane.press("q");
            ASSERT_TRUE(holds(pane, "Preparing Your System for Product Installation"));
            ASSERT_TRUE(holds(pane, packagesPrompt));
            EXPECT_EQ(pane.screen().find("press Enter"), std::string::npos) << pane.screen();
            pane.type("q");
            EXPECT_EQ(pane.waitForExit(), 0) << pane.screen() << logTail();
        }
        // The sandbox's own copy of the system: less is gone from it alone.
        ASSERT_EQ(std::system("rm -f /usr/bin/less /bin/less"), 0);
        tmuxtest::Pane pane(wizard(" --all-versions"));
        ASSERT_NO_FATAL_FAILURE(toInstallationTypes(pane));
        pane.type("");
        ASSERT_TRUE(holds(pane, packagesPrompt));
        pane.type("s");
        ASSERT_TRUE(holds(pane, "tavix-web"));
        EXPECT_EQ(pane.screen().find("Use arrow keys"), std::string::npos) << pane.screen();
        // more waits at the end of the listing; after it, Enter is asked.
        ASSERT_TRUE(holds(pane, "Press space to continue, 'q' to quit."));
        pane.press("q");
        ASSERT_TRUE(holds(pane, "(press Enter to continue)"));
        pane.type("");
        ASSERT_TRUE(holds(pane, "Preparing Your System for Product Installation"));
        ASSERT_TRUE(holds(pane, packagesPrompt));
        pane.type("q");
        EXPECT_EQ(pane.waitForExit(), 0) << pane.screen() << logTail();
    });
}

}  // namespace
