// The command line as an operator reads it in a terminal: the installer runs in the
// sandbox in a tmux pane, and what it wrote is compared with what the same command
// writes to a file.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/ShellQuote.h"
#include "common/foundation/Wrap.h"
#include "installer/driver/console/support_tmux.h"
#include "support/Commands.h"
#include "support/HttpServer.h"
#include "support/SampleCatalogue.h"
#include "support/Sandbox.h"

namespace {

std::string sampleCatalogueFile() { return testsupport::sampleCatalogue() + "products.inf3"; }

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The run's closing report: from its last "ERROR: " to the end, without the shell's
// word of the exit status.
std::string closingReport(const std::string& written) {
    const std::size_t at = written.rfind("ERROR: ");
    if (at == std::string::npos) return std::string();
    const std::size_t status = written.find("[exit status ", at);
    return written.substr(at, status == std::string::npos ? std::string::npos : status - at);
}

// The rows wider than the terminal, which it would cut inside a word, unless the row
// is one word too wide for any row (a path or an address, kept whole to be copied).
std::string rowsPastTheEdge(const std::string& text, std::size_t columns) {
    std::string past;
    std::istringstream in(text);
    for (std::string row; std::getline(in, row);) {
        const std::vector<std::string> words = wordsOf(row);
        if (displayWidth(row) > columns && !(words.size() == 1 && displayWidth(words.front()) > columns))
            past += row + "\n";
    }
    return past;
}

// Failing commands whose closing lines are longer than a narrow terminal is wide: at
// 40 columns each closing line breaks at blanks, never inside a word, and says what
// the same command says to a file, word for word.
TEST(CommandLineTerminal, ClosingErrorLinesBreakAtBlanksAtFortyColumns) {
    const std::string sample = sampleCatalogueFile();
    const struct {
        const char* name;
        std::string arguments;
    } rows[] = {
        {"unreadable catalogue", "list --source /tmp/empty/products.inf3"},
        {"missing folder", "list --source /nonexistent/catalogue/of/the/mirror"},
        {"release needed", "list --sources --source " + shell_quote(sample)},
        {"unknown product", "--select-product-id tavx --show-releases --source " + shell_quote(sample)},
        {"unknown option", "install tavix --frobnicate-the-mirror --source " + shell_quote(sample)},
    };
    testsupport::Sandbox::expect([&] {
        ASSERT_EQ(std::system("mkdir -p /tmp/empty"), 0);
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            const std::string command = shell_quote(tmuxtest::installerProgram) + " " + row.arguments;
            int status = 0;
            const std::string toFile = testsupport::commandOutput(command + " 2>&1", &status);
            ASSERT_TRUE(WIFEXITED(status)) << toFile;
            EXPECT_EQ(WEXITSTATUS(status), 1) << toFile;
            const std::string expected = closingReport(toFile);
            ASSERT_FALSE(expected.empty()) << toFile;
            // The case is a case only where the report does not fit the terminal.
            ASSERT_GT(displayWidth(expected.substr(0, expected.find('\n'))), 40u) << toFile;

            tmuxtest::Pane pane(command, 40, 60);
            EXPECT_EQ(pane.waitForExit(), 1) << pane.screen();
            ASSERT_TRUE(pane.waitForSinceKeys("[exit status 1]"));
            const std::string shown = closingReport(pane.writtenSinceKeys());
            EXPECT_EQ(rowsPastTheEdge(shown, 40), "") << shown;
            EXPECT_EQ(wordsOf(shown), wordsOf(expected)) << "in the terminal:\n" << shown << "\nto a file:\n"
                                                         << expected;
        }
    });
}

// A source whose host never answers: in a terminal of 80 or 40 columns the file's line
// counts its seconds down in place, in rows broken at blanks, and goes whole when the
// host is given up; with standard output taken to a file, standard error (still the
// terminal) does the same. With standard error taken to a file, the wait is written
// once, not once a second.
TEST(CommandLineTerminal, TheWaitForASilentHostCountsDownOnATerminalOnly) {
    testsupport::Sandbox::expect(
        [&] {
            testsupport::SilentListener silent;
            const std::string command = shell_quote(tmuxtest::installerProgram) + " list --tries 1" +
                                        " --source " + shell_quote(silent.base("cat/") + "products.inf3");
            const struct {
                int columns;
                const char* redirect;
            } rows[] = {{80, ""}, {40, ""}, {40, " > /tmp/listed"}};
            for (const auto& row : rows) {
                SCOPED_TRACE(std::to_string(row.columns) + " columns" + row.redirect);
                tmuxtest::Pane pane(command + row.redirect, row.columns, 60);
                const tmuxtest::ShownWait first = tmuxtest::nextWait(pane, -1);
                ASSERT_GE(first.seconds, 0) << pane.screen();
                const tmuxtest::ShownWait later = tmuxtest::nextWait(pane, first.seconds);
                ASSERT_GE(later.seconds, 0) << pane.screen();
                EXPECT_LT(later.seconds, first.seconds);
                EXPECT_EQ(pane.waitForExit(), 1) << pane.screen();
                const std::string screen = pane.screen();
                for (const char* part : {"waiting", "to answer", "more second"})
                    EXPECT_EQ(screen.find(part), std::string::npos) << part << "\n" << screen;
            }
            int status = 0;
            const std::string toFile = testsupport::commandOutput(command + " 2>&1", &status);
            std::size_t waits = 0;
            for (std::size_t at = toFile.find("more second"); at != std::string::npos;
                 at = toFile.find("more second", at + 1))
                ++waits;
            EXPECT_EQ(waits, 1u) << toFile;
        },
        testsupport::SandboxNetwork::ownLoopback);
}

// LANG names a locale the host has not generated: the command line says once, on
// standard error, that its texts are in English and why, as the console wizard's
// welcome page does; its standard output stays the report alone (with --xml, one
// document). English asked for needs no word.
TEST(CommandLineTerminal, AnUngeneratedLocaleIsNamedOnceOnStandardError) {
    const std::string sample = sampleCatalogueFile();
    testsupport::Sandbox::expect([&] {
        const std::string generated = testsupport::commandOutput("locale -a");
        std::string asked;
        for (const char* language : {"de_DE", "fr_FR", "it_IT", "es_ES", "pt_BR"})
            if (asked.empty() && generated.find(std::string(language) + ".") == std::string::npos)
                asked = std::string(language) + ".UTF-8";
        ASSERT_FALSE(asked.empty()) << "every candidate is generated here:\n" << generated;
        const std::string notice =
            "The texts are shown in English: the locale " + asked + " is not generated on this system.\n";
        const struct {
            std::string locale, arguments;
            std::size_t notices;
        } rows[] = {
            {asked, "list", 1},
            {asked, "list --xml", 1},
            {asked, "--select-product-id tavx --show-releases", 1},
            {"C.UTF-8", "list", 0},
            {"C", "list", 0},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.locale + " " + row.arguments);
            const std::string command = "env -u LC_ALL -u LC_MESSAGES LANG=" + shell_quote(row.locale) + " " +
                                        shell_quote(tmuxtest::installerProgram) + " " + row.arguments +
                                        " --source " + shell_quote(sample);
            const std::string out = testsupport::commandOutput(command + " 2>/dev/null");
            const std::string err = testsupport::commandOutput(command + " 2>&1 >/dev/null");
            std::size_t count = 0;
            for (std::size_t at = err.find(notice); at != std::string::npos; at = err.find(notice, at + 1)) ++count;
            EXPECT_EQ(count, row.notices) << err;
            EXPECT_EQ(out.find("is not generated"), std::string::npos) << out;
            if (row.arguments.find("--xml") != std::string::npos) {
                EXPECT_EQ(out.rfind("<?xml", 0), 0u) << out;
            }
        }
    });
}

}  // namespace
