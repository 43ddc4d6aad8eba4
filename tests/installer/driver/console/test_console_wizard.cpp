// The console wizard in a real terminal: the installer runs on the sample catalogue
// inside the sandbox, in a tmux pane; the test types keys and compares the screen
// with the English texts the operator reads.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/Md5.h"
#include "common/foundation/ShellQuote.h"
#include "installer/transaction/apt/support_apt_host.h"
#include "support/Commands.h"
#include "support/HttpServer.h"
#include "support/InstallerCopies.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"
#include "support_tmux.h"

namespace {

const std::string probe = OMNISETUP_BINARY_DIR "/tests/console_password_probe";

// Inside the sandbox: a Debian 12 host whose APT knows only local stand-ins, and an
// operator who has not yet decided about feedback.
void prepareHost() {
    apttest::prepareHost("12.12");
    ASSERT_EQ(std::system("mkdir -p /var/helvarine && rm -f /var/helvarine/feedback-*"), 0);
}

std::string wizard(const std::string& source, const std::string& more = std::string()) {
    return shell_quote(tmuxtest::installerProgram) + " --source " + shell_quote(source) + more;
}

// A port on the loopback that nothing listens on: bound by the system's choice, then let go.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

const std::string rule = std::string(79, '=') + "\n";

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The widest line of a text, in characters (the texts here are English).
std::size_t widest(const std::string& text) {
    std::size_t widest = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) widest = std::max(widest, line.size());
    return widest;
}

const std::string welcome =
    // The header is laid out within the rule under it, however wide the terminal.
    "The Tavix Installation and Upgrade Wizard will guide you through the\ninstallation or upgrade process.\n" +
    rule +
    "\n"
    "------ IMPORTANT ------\n"
    "\n"
    "* New installation of product(s) should be performed on clean servers only.\n"
    "\n"
    "* Before upgrading Tavix, be sure to back up your data.\n"
    "\n"
    "* By using this Wizard you agree to the terms and conditions described at\n"
    "  https://www.tavix.example/legal and those of the Tavix End User\n"
    "  License Agreement.\n"
    "\n"
    "Available actions:\n"
    "(F) Go forward\n"
    "(Q) Cancel installation\n"
    "\n"
    "Select an action [F/q]:\n";

std::string releasesPage(const std::string& lines, const std::string& options) {
    return "Select the products to install and their versions\n" + rule +
           "\n"
           "The following product versions are available:\n" +
           lines +
           "\n"
           "Available actions:\n"
           "(F) Go forward\n"
           "(B) Go back\n"
           "(Q) Cancel installation\n"
           "(S) Show advanced settings\n"
           "\n"
           "Select an action or a number [" +
           options + "]:\n";
}

// The sample catalogue on this host: Tavix's stable release, chosen as installed
// products are, named with its version, and Lumen, closed.
const std::string sampleReleases = "\n1. [*] Tavix\n  2. (*) Tavix 18.0 (stable)\n\n3. [ ] Lumen\n";

std::string typesPage(const char* fullMark, const char* customMark) {
    return "Select the installation type for Tavix 18.0\n" + rule +
           "\n"
           "Installation types for the product:\n"
           "\n"
           " 1. (" +
           fullMark +
           ") Full\n"
           "       Install all components.\n"
           "\n"
           " 2. (" +
           customMark +
           ") Custom\n"
           "       Custom components selection. Recommended only for experienced users.\n"
           "\n"
           "\n"
           "Available actions:\n"
           "(F) Go forward\n"
           "(B) Go back\n"
           "(Q) Cancel installation\n"
           "\n"
           "Select an action or a number [F/b/q/1-2]:\n";
}

// Waits until the screen is the page (a redrawn page equals the old one only once
// the typed answer below it is gone).
::testing::AssertionResult shows(const tmuxtest::Pane& pane, const std::string& page) {
    if (pane.waitForScreen(page)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected:\n" << page << "\nscreen:\n" << pane.screen();
}

// Waits until the text is written in answer to the last keys (or, before any, since
// the start).
::testing::AssertionResult holds(const tmuxtest::Pane& pane, const std::string& text) {
    if (pane.waitForSinceKeys(text)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected to see:\n"
                                         << text << "\nwritten since the last keys:\n"
                                         << pane.writtenSinceKeys();
}

class ConsoleWizard : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        apttest::sampleCatalogue();
        apttest::testRepos();
    }
};

// The welcome page with its legend; a wrong letter is answered on the same line;
// Ctrl+D ends the session with its one line and a failure, without advice about
// packages that nobody tried to install.
TEST_F(ConsoleWizard, WelcomePageRefusesAWrongLetterAndEndsOnCtrlD) {
    const std::string source = apttest::sampleSource();
    testsupport::Sandbox::expect([&] {
        prepareHost();
        tmuxtest::Pane pane(wizard(source));
        ASSERT_TRUE(shows(pane, welcome));
        pane.type("b");
        ASSERT_TRUE(shows(pane, welcome.substr(0, welcome.size() - 1) +
                                    " b\nType one of the characters from the legend above [F/q]:\n"));
        pane.press("C-d");
        EXPECT_EQ(pane.waitForExit(), 1) << pane.screen();
        EXPECT_EQ(pane.writtenSinceKeys(),
                  "\nERROR: You have just finished your session by pressing Ctrl + D.\n\n[exit status 1]\n");
    });
}

// The run's closing lines in a terminal of 40 columns: broken at blanks, never inside
// a word, each row the line goes on in two blanks further in, as the console's other
// lines are.
TEST_F(ConsoleWizard, ClosingErrorLinesBreakAtBlanksInANarrowTerminal) {
    const std::string source = apttest::sampleSource();
    testsupport::Sandbox::expect([&] {
        prepareHost();
        tmuxtest::Pane pane(wizard(source), 40, 60);
        ASSERT_TRUE(holds(pane, "Select an action [F/q]:"));
        pane.press("C-d");
        EXPECT_EQ(pane.waitForExit(), 1) << pane.screen();
        EXPECT_EQ(pane.writtenSinceKeys(),
                  "\nERROR: You have just finished your\n  session by pressing Ctrl + D.\n\n[exit status 1]\n");
    });
}

// LANG names a locale of a language the catalogues have, which the host has not
// generated: the welcome page says once which locale was asked for and that the
// texts are in English, and the log says it once, naming both.
TEST_F(ConsoleWizard, AnUngeneratedLocaleIsNamedOnTheWelcomePageAndInTheLog) {
    const std::string source = apttest::sampleSource();
    testsupport::Sandbox::expect([&] {
        prepareHost();
        const std::string generated = apttest::run("locale -a");
        std::string asked;
        for (const char* language : {"fr_FR", "de_DE", "it_IT", "es_ES", "pt_BR"})
            if (asked.empty() && generated.find(std::string(language) + ".") == std::string::npos)
                asked = std::string(language) + ".UTF-8";
        ASSERT_FALSE(asked.empty()) << "every candidate is generated here:\n" << generated;
        tmuxtest::Pane pane("LC_ALL= LC_MESSAGES= LANG=" + asked + " " + wizard(source));
        ASSERT_TRUE(holds(pane, "Select an action [F/q]:"));
        // The page lays it out within its rule (the candidates' names are all as long);
        // the log keeps it as one line.
        const std::string said = "The texts are shown in English: the locale " + asked + " is not generated on this";
        const std::string notice = said + "\nsystem.\n";
        const std::string written = pane.writtenSinceKeys();
        EXPECT_EQ(occurrences(written, notice), 1u) << written;
        EXPECT_NE(written.find("  License Agreement.\n\n" + notice + "\nAvailable actions:\n"), std::string::npos)
            << written;
        pane.type("q");
        EXPECT_EQ(pane.waitForExit(), 0) << pane.screen();
        const std::string log = testsupport::readFile("/var/log/tavix/install/omnisetup3.log");
        EXPECT_EQ(occurrences(log, said + " system.\n"), 1u) << log;
        // No other word of it, such as a locale with no name.
        EXPECT_EQ(log.find("is not supported"), std::string::npos) << log;
    });
}

// The README's command for the console wizard in the sandbox, read from the README and
// typed as printed in a clone whose build holds the installer: the welcome page comes,
// and quitting there ends the wizard, after which the sandbox lists the sample's
// packages (none).
TEST_F(ConsoleWizard, TheReadmesCommandOpensTheWizardOnTheSample) {
    const std::string readme = testsupport::readFile(std::string(OMNISETUP_FIXTURES_DIR) + "/../../README.md");
    const std::size_t at = readme.find("`scripts/run-sample build ");
    ASSERT_NE(at, std::string::npos) << "the README shows no console wizard in the sandbox";
    std::string command = readme.substr(at + 1, readme.find('`', at + 1) - at - 1);
    std::replace(command.begin(), command.end(), '\n', ' ');
    const std::string source = apttest::sampleSource();
    testsupport::Sandbox::expect([&] {
        prepareHost();
        // The clone: its scripts and the sample's sources first, then the built catalogue,
        // newer than they are, and the installer where a build puts it.
        const testsupport::ScratchDir scratch("readme-clone");
        const std::string& clone = scratch.path;
        const std::string sourceTree = std::string(OMNISETUP_FIXTURES_DIR) + "/../..";
        ASSERT_EQ(std::system(("set -e; cd " + shell_quote(clone) + "; ln -s " + shell_quote(sourceTree + "/scripts") +
                               " scripts; ln -s " + shell_quote(sourceTree + "/sample-catalogue") +
                               " sample-catalogue; mkdir -p build/installer; cp -R \"$(dirname " +
                               shell_quote(source) + ")\" build/sample-catalogue; ln -s " +
                               shell_quote(tmuxtest::installerProgram) + " build/installer/installer")
                                  .c_str()),
                  0);
        tmuxtest::Pane pane("cd " + shell_quote(clone) + " && " + command);
        ASSERT_TRUE(holds(pane, welcome)) << command;
        pane.type("q");
        EXPECT_EQ(pane.waitForExit(), 0) << pane.screen();
        EXPECT_NE(pane.writtenSinceKeys().find("Sample packages in the sandbox:\n  none\n"), std::string::npos)
            << pane.writtenSinceKeys();
    });
}

// A termination signal while the page waits for the operator ends the run at once,
// as interrupted, without a key being pressed.
TEST_F(ConsoleWizard, TerminationSignalEndsTheWaitingPage) {
    const std::string source = apttest::sampleSource();
    testsupport::Sandbox::expect([&] {
        prepareHost();
        tmuxtest::Pane pane(wizard(source));
        ASSERT_TRUE(shows(pane, welcome));
        ASSERT_EQ(::kill(pane.pid(), SIGTERM), 0);
        EXPECT_EQ(pane.waitForExit(), 2) << pane.screen();
    });
}

// Closing a product unselects it, and going forward with nothing selected is
// refused with a message; opening another selects its release; S shows the
// settings and B comes back to the same page.
TEST_F(ConsoleWizard, ReleasesPageOpensClosesAndShowsTheSettings) {
    const std::string source = apttest::sampleSource();
    testsupport::Sandbox::expect([&] {
        prepareHost();
        tmuxtest::Pane pane(wizard(source));
        ASSERT_TRUE(shows(pane, welcome));
        pane.type("");
        ASSERT_TRUE(shows(pane, releasesPage(sampleReleases, "F/b/q/s/1-3")));
        pane.type("1");
        const std::string closed = releasesPage("\n1. [ ] Tavix\n\n2. [ ] Lumen\n", "F/b/q/s/1-2");
        ASSERT_TRUE(shows(pane, closed));
        pane.type("f");
        ASSERT_TRUE(shows(pane, closed.substr(0, closed.size() - 1) +
                                    " f\n\n\nNo product version was selected.\n(press Enter to continue)\n"));
        pane.type("");
        ASSERT_TRUE(shows(pane, closed));
        pane.type("2");
        const std::string lumen =
            releasesPage("\n1. [ ] Tavix\n\n2. [*] Lumen\n  3. (*) Lumen 2.0 (stable)\n", "F/b/q/s/1-3");
        ASSERT_TRUE(shows(pane, lumen));
        pane.type("s");
        ASSERT_TRUE(holds(pane, "Advanced Settings\n" + rule +
                                    "\nCurrent settings:\n Install products from: local media " + source +
                                    "\n\nThese settings"));
        EXPECT_TRUE(holds(pane,
                          "The installer configuration file location: /root/.config/.omnisetuprc\n\n"
                          "Available actions:\n(B) Go back\n(Q) Cancel installation\n\nSelect an action [B/q]:\n"));
        pane.type("b");
        ASSERT_TRUE(shows(pane, lumen));
        pane.type("q");
        EXPECT_EQ(pane.waitForExit(), 0) << pane.screen();
    });
}

// A source that cannot be reached: its error and the question whether to see the
// settings; yes shows them with quitting as the only way out. Either way out ends the
// run as a failure, exit status 1, with the error shown once, as its ERROR block
// before the question, and no advice about installing again.
TEST_F(ConsoleWizard, UnreachableSourceOffersTheSettingsAndQuits) {
    testsupport::Sandbox::expect([&] {
        prepareHost();
        const std::string source = "http://127.0.0.1:" + std::to_string(closedPort()) + "/products.inf3";
        for (const bool seeSettings : {true, false}) {
            SCOPED_TRACE(seeSettings ? "settings shown" : "settings not shown");
            tmuxtest::Pane pane(wizard(source, " --download-retry-count 1"));
            ASSERT_TRUE(shows(pane, welcome));
            pane.type("f");
            ASSERT_TRUE(holds(pane,
                              "This may be caused by a problem with the installation source, your connection\n"
                              "or the installer settings.\n"
                              "Would you like to view the current installer settings and how to change them?\n"
                              "[Y/n]:\n"));
            // The question is asked before the run says it ends: nothing on the
            // screen announces quitting before the answer.
            EXPECT_EQ(pane.screen().find("quit"), std::string::npos) << pane.screen();
            // The address is a word of its own, laid out on a row of its own where the
            // rule's width would break it.
            EXPECT_TRUE(holds(pane, "Failed to download the file\n" + source));
            // The error once, as the ERROR block, where the question needs it.
            const std::string asked = pane.everything();
            EXPECT_EQ(occurrences(asked, "ERROR: Failed to read product information from the file products.inf3: "),
                      1u)
                << asked;
            EXPECT_EQ(occurrences(asked, "Failed to download the file\n" + source), 1u) << asked;
            if (seeSettings) {
                pane.type("");
                ASSERT_TRUE(holds(pane, "Advanced Settings\n" + rule +
                                            "\nCurrent settings:\n Install products from: other network site " +
                                            source +
                                            "\n Store downloaded files in: /root/helvarine\n Do not use proxy.\n"
                                            " The maximum number of retries during downloading: 1\n\nThese settings"));
                const std::string quitOnly = "Available actions:\n(Q) Cancel installation\n\nSelect an action [Q]:\n";
                ASSERT_TRUE(holds(pane, quitOnly));
                pane.type("b");
                // The prompt was written before the key: the answer stands on its line.
                ASSERT_TRUE(holds(pane, "b\nType one of the characters from the legend above [Q]:\n"));
                EXPECT_NE(pane.screen().find(
                              "Select an action [Q]: b\nType one of the characters from the legend above [Q]:\n"),
                          std::string::npos)
                    << pane.screen();
            }
            pane.type(seeSettings ? "" : "n");
            EXPECT_EQ(pane.waitForExit(), 1) << pane.screen();
            // Not the quit of an operator who changed nothing: a failure.
            const std::string end = pane.writtenSinceKeys();
            EXPECT_EQ(end.find("The installation was cancelled."), std::string::npos) << end;
            // Not repeated at the end; nothing was chosen, nor installed: no advice to
            // install again.
            EXPECT_EQ(end.find("Failed to download the file"), std::string::npos) << end;
            const std::string all = pane.everything();
            EXPECT_EQ(all.find("try to install the packages again"), std::string::npos) << all;
        }
    });
}

// Forward from the releases page: the feedback question, the builds loaded and the
// host's APT configured, then the installation types of the chosen product; a
// number chooses a type.
TEST_F(ConsoleWizard, ReachesTheInstallationTypesPage) {
    const std::string source = apttest::sampleSource();
    testsupport::Sandbox::expect([&] {
        prepareHost();
        tmuxtest::Pane pane(wizard(source));
        ASSERT_TRUE(shows(pane, welcome));
        pane.type("F");
        ASSERT_TRUE(shows(pane, releasesPage(sampleReleases, "F/b/q/s/1-3")));
        pane.type("F");
        // The question's line broken by hand for 80 columns is laid out again within the
        // page's rule, however wide the terminal.
        ASSERT_TRUE(holds(pane,
                          "\n\nWould you like to help Tavix make better products by sending information about\n"
                          "issues occurred, including installation and upgrade issues? [Y/n]:\n"));
        pane.type("n");
        ASSERT_TRUE(shows(pane, typesPage("*", " ")));
        EXPECT_EQ(::access("/var/helvarine/feedback-disabled", F_OK), 0);
        pane.type("2");
        ASSERT_TRUE(shows(pane, typesPage(" ", "*")));
        pane.type("q");
        EXPECT_EQ(pane.waitForExit(), 0) << pane.screen();
    });
}

// A terminal wider than the page's rule: every row of each page, header, paragraphs laid
// out again and questions, stands within the rule's 79 columns, as the hand-broken ones do.
TEST_F(ConsoleWizard, AWideTerminalKeepsEveryRowOfAPageWithinItsRule) {
    const std::string source = apttest::sampleSource();
    testsupport::Sandbox::expect([&] {
        prepareHost();
        for (const int columns : {80, 120, 200}) {
            SCOPED_TRACE(columns);
            ::unlink("/var/helvarine/feedback-disabled");
            tmuxtest::Pane pane(wizard(source), columns, 60);
            // Each page from its first words on: a command's own lines before it (apt's
            // as the releases are prepared) are the command's, as it wrote them.
            const struct {
                const char* begins;
                const char* waitsFor;
                const char* answer;
            } pages[] = {{"The Tavix Installation", "Select an action [F/q]:", "F"},
                         {"Select the products", "Select an action or a number", "F"},
                         {"Would you like to help", "[Y/n]:", "n"},
                         {"Select the installation type", "Select an action or a number [F/b/q/1-2]:", "q"}};
            for (const auto& page : pages) {
                ASSERT_TRUE(pane.waitForSinceKeys(page.waitsFor)) << pane.screen();
                const std::string written = pane.writtenSinceKeys();
                const std::size_t begins = written.rfind(page.begins);
                ASSERT_NE(begins, std::string::npos) << written;
                EXPECT_LE(widest(written.substr(begins)), 79u) << written;
                pane.type(page.answer);
            }
            EXPECT_EQ(pane.waitForExit(), 0) << pane.screen();
        }
    });
}

// A catalogue that demands another installer version: forward from the welcome page
// fetches it into the cache, and the new version, started with the arguments of this
// one and told where the wizard stands, goes on with the releases page.
TEST_F(ConsoleWizard, SelfUpgradeRestartsIntoTheNewVersionWhichGoesOn) {
    const std::string source = apttest::sampleSource();
    const std::string catalogue = source.substr(0, source.rfind('/') + 1);
    const std::string other = testsupport::otherInstallerVersion();
    testsupport::ScratchDir copies("installer-other-version");
    testsupport::writeInstallerOfOtherVersion(tmuxtest::installerProgram, copies.path + "/inst");
    testsupport::Sandbox::expect([&] {
        prepareHost();
        const std::string binaries = catalogue + "Tavix_Installer";
        ASSERT_EQ(::mkdir(binaries.c_str(), 0755), 0);
        const std::string image = testsupport::readFile(copies.path + "/inst");
        testsupport::writeFile(binaries + "/inst", image);
        testsupport::writeFile(binaries + "/inst.md5sum", md5_hex(image) + "  inst\n");
        std::string vendors = testsupport::readFile(source);
        vendors.insert(vendors.rfind("</vendors>"),
                       "<exact_required_omnisetup version=\"" + other + "\" binary_name=\"inst\"/>");
        testsupport::writeFile(source, vendors);

        tmuxtest::Pane pane(wizard(source));
        ASSERT_TRUE(shows(pane, welcome));
        pane.type("");
        ASSERT_TRUE(holds(pane, "Getting new version of Tavix Installer...\n"));
        ASSERT_TRUE(holds(pane, "Download complete; Tavix Installer is ready to restart.\n"));
        ASSERT_TRUE(holds(pane, "Doing restart of Tavix Installer...\n"));
        ASSERT_TRUE(shows(pane, releasesPage(sampleReleases, "F/b/q/s/1-3")));
        std::string command = testsupport::readFile("/proc/" + std::to_string(pane.pid()) + "/cmdline");
        std::replace(command.begin(), command.end(), '\0', ' ');
        const std::string cached = "/var/cache/helvarine_installer/helvarine_installer_Debian_12.0_" +
                                   testsupport::commandOutput("uname -m | tr -d '\\n'") + "_" + other;
        EXPECT_EQ(command, cached + " --source " + source + " --source " + source +
                               " --target /root/helvarine --disable-browser --set-user-interaction-mode textUI ");
        EXPECT_EQ(testsupport::commandOutput(shell_quote(cached) + " --print-version-of-this-binary"), other + "\n");
        pane.type("q");
        EXPECT_EQ(pane.waitForExit(), 0) << pane.screen();
    });
}

// A password typed in a real terminal is never shown; a signal during the read ends
// it as interrupted and leaves the terminal echoing again.
TEST_F(ConsoleWizard, PasswordIsNeitherShownNorLeftWithoutEcho) {
    testsupport::Sandbox::expect([&] {
        // The modes appear under their name in one rename: the file the shell opens
        // for stty exists, empty, before stty has written a word.
        const std::string command =
            shell_quote(probe) + " /tmp/probe.pid; stty -a > /tmp/stty.part && mv /tmp/stty.part /tmp/stty";
        {
            tmuxtest::Pane pane(command);
            ASSERT_TRUE(holds(pane, "Password:"));
            pane.type("s3cret-pw");
            ASSERT_TRUE(holds(pane, "Retype password:"));
            pane.type("s3cret-pw");
            ASSERT_TRUE(holds(pane, "read 9 characters\n"));
            EXPECT_EQ(pane.everything().find("s3cret"), std::string::npos) << pane.everything();
        }
        ::unlink("/tmp/stty");
        ::unlink("/tmp/probe.pid");
        tmuxtest::Pane pane(command);
        ASSERT_TRUE(holds(pane, "Password:"));
        ASSERT_TRUE(pane.waitForFile("/tmp/probe.pid"));
        const pid_t reader = std::stoi(testsupport::readFile("/tmp/probe.pid"));
        ASSERT_EQ(::kill(reader, SIGTERM), 0);
        ASSERT_TRUE(holds(pane, "interrupted by signal 15\n"));
        ASSERT_TRUE(pane.waitForFile("/tmp/stty"));
        std::istringstream modes(testsupport::readFile("/tmp/stty"));
        std::string word;
        bool echo = false;
        while (modes >> word) {
            EXPECT_NE(word, "-echo");
            echo = echo || word == "echo";
        }
        EXPECT_TRUE(echo) << testsupport::readFile("/tmp/stty");
    });
}

// A source whose host takes the connection and never answers, in terminals of 80 and
// 40 columns: the file's line says whom it waits for and counts the seconds down in
// place, in rows broken at blanks within the terminal's width; when the host is given
// up, the line goes whole: no row of it stays above the error and the question.
TEST_F(ConsoleWizard, TheWaitForASilentHostCountsDownFitsAndGoesWhole) {
    testsupport::Sandbox::expect(
        [&] {
            prepareHost();
            testsupport::SilentListener silent;
            const std::string source = silent.base("cat/") + "products.inf3";
            for (const int columns : {80, 40}) {
                SCOPED_TRACE(std::to_string(columns) + " columns");
                tmuxtest::Pane pane(wizard(source, " --download-retry-count 1"), columns, 60);
                ASSERT_TRUE(holds(pane, "Select an action [F/q]:"));
                pane.type("f");
                const tmuxtest::ShownWait first = tmuxtest::nextWait(pane, -1);
                ASSERT_GE(first.seconds, 0) << pane.screen();
                EXPECT_EQ(tmuxtest::wordsOf(first.text),
                          tmuxtest::wordsOf("Downloading file products.inf3: waiting for 127.0.0.1:" +
                                            std::to_string(silent.port) + " to answer, at most " +
                                            std::to_string(first.seconds) +
                                            (first.seconds == 1 ? " more second..." : " more seconds...")));
                const tmuxtest::ShownWait later = tmuxtest::nextWait(pane, first.seconds);
                ASSERT_GE(later.seconds, 0) << pane.screen();
                EXPECT_LT(later.seconds, first.seconds);
                ASSERT_TRUE(holds(pane, "Would you like to view"));
                const std::string screen = pane.screen();
                for (const char* part : {"waiting", "to answer", "more second"})
                    EXPECT_EQ(screen.find(part), std::string::npos) << part << "\n" << screen;
                pane.type("n");
                EXPECT_EQ(pane.waitForExit(), 1) << pane.screen();
            }
        },
        testsupport::SandboxNetwork::ownLoopback);
}


const std::string heldScreen = "(press Enter to continue)";

// Enter at every held screen until the page's prompt shows: the screens in order,
// each as written up to its wait or the prompt.
std::vector<std::string> readUpTo(const tmuxtest::Pane& pane, const std::string& prompt) {
    std::vector<std::string> screens;
    for (;;) {
        const int seen = pane.waitForAnySinceKeys({prompt, heldScreen});
        screens.push_back(pane.writtenSinceKeys());
        if (seen != 1) return screens;
        pane.type("");
    }
}

// A terminal of 40 columns and 10 rows: lines break at blanks, never inside a word,
// and a page taller than the screen stops with its last row asking for Enter, so
// that the top of the welcome text and of the releases list is read before it
// scrolls away; the page's prompt comes once everything above it was shown.
TEST_F(ConsoleWizard, ANarrowLowTerminalGetsWholeWordsAndHeldScreens) {
    const std::string source = apttest::sampleSource();
    testsupport::Sandbox::expect([&] {
        prepareHost();
        tmuxtest::Pane pane(wizard(source, " --all-versions"), 40, 10);
        const std::vector<std::string> welcome = readUpTo(pane, "Select an action [F/q]:");
        ASSERT_GE(welcome.size(), 2u);
        EXPECT_NE(welcome.back().find("Select an action [F/q]:"), std::string::npos) << welcome.back();
        std::string shown;
        for (const std::string& screen : welcome) {
            EXPECT_LE(widest(screen), 40u) << screen;
            // Ten rows: nine of text, then the wait or the prompt; the Enter that
            // opened the screen stands on the row before it.
            const auto rows = std::count(screen.begin(), screen.end(), '\n') - (screen.front() == '\n' ? 1 : 0);
            EXPECT_LE(rows, 10) << screen;
            shown += screen;
        }
        for (const char* line : {"The Tavix Installation and Upgrade\nWizard will guide you through the\ninstallation "
                                 "or upgrade process.\n",
                                 "* New installation of product(s) should\n  be performed on clean servers only.\n",
                                 "* By using this Wizard you agree to the\n  terms and conditions described at\n"})
            EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;

        pane.type("");
        const std::vector<std::string> releases = readUpTo(pane, "Select an action or a number");
        ASSERT_GE(releases.size(), 2u);
        EXPECT_NE(releases.front().find("Select the products to install and their\nversions\n"), std::string::npos)
            << releases.front();
        EXPECT_NE(releases.front().find("1. [*] Tavix\n"), std::string::npos) << releases.front();
        EXPECT_NE(releases.back().find("(S) Show advanced settings"), std::string::npos) << releases.back();
        pane.type("q");
        EXPECT_EQ(pane.waitForExit(), 0) << pane.screen();
    });
}

}  // namespace

namespace {

// Standard output taken to a file while standard error stays the terminal: each
// stream is judged on its own. The catalogue's files come from a web server; the
// terminal, 30 columns wide so that each file's line takes two rows, shows each file's
// line once, changed in place, no row of an earlier state left above it, also for the
// files the wizard fetches once its pages have begun. The operator types on the
// terminal, so the pages go there too, never answered unseen; the file holds neither a
// page nor a download's line.
TEST_F(ConsoleWizard, WithStandardOutputInAFileThePagesAndEachDownloadLineAreOnTheTerminal) {
    testsupport::Sandbox::expect(
        [&] {
            prepareHost();
            // An operator who has answered the feedback question: the releases page
            // goes on to the installation types.
            ASSERT_EQ(std::system("touch /var/helvarine/feedback-disabled"), 0);
            testsupport::TestHttpServer http;
            ASSERT_TRUE(http.server.set_mount_point("/", apttest::sampleCatalogue()));
            http.start();
            const std::string pages = "/tmp/pages";
            // The pages clear the screen and its scrollback on the operator's terminal now that
            // they go there; without the clearing the download lines stay to be counted.
            tmuxtest::Pane pane(wizard(http.base() + "products.inf3", " --no-clear") + " > " + pages, 30, 60);
            auto pagesHold = [&](const std::string& text) { return pane.waitForSinceKeys(text); };
            ASSERT_TRUE(pagesHold("Select an action [F/q]:")) << testsupport::readFile(pages);
            pane.type("f");
            ASSERT_TRUE(pagesHold("Select an action or a number")) << testsupport::readFile(pages) << pane.screen();
            // Forward with the release chosen: its build descriptions come while the
            // wizard's pages go to the file.
            pane.type("");
            ASSERT_TRUE(pagesHold("Select the installation type")) << testsupport::readFile(pages) << pane.screen();
            // Each file's line stands once, in its last state: a row of an earlier state
            // left behind would show the line's beginning again.
            const std::string terminal = pane.everything();
            const std::size_t lines = occurrences(terminal, "Downloading file");
            EXPECT_GT(lines, 0u) << terminal;
            EXPECT_EQ(occurrences(terminal, "completed."), lines) << terminal;
            EXPECT_EQ(occurrences(testsupport::readFile(pages), "Downloading file"), 0u);
            EXPECT_EQ(occurrences(testsupport::readFile(pages), "Select an action"), 0u);
            pane.type("q");
            EXPECT_EQ(pane.waitForExit(), 0) << pane.screen();
        },
        testsupport::SandboxNetwork::ownLoopback);
}

}  // namespace
