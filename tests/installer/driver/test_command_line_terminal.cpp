// The command line as an operator reads it in a terminal: the installer runs in the
// sandbox in a tmux pane, and what it wrote is compared with what the same command
// writes to a file.

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/ShellQuote.h"
#include "common/foundation/Wrap.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/driver/console/support_tmux.h"
#include "installer/transaction/apt/support_apt_host.h"
#include "support/Commands.h"
#include "support/HttpServer.h"
#include "support/InstallerLog.h"
#include "support/SampleCatalogue.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"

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

// The locale a language's catalogue is read in: its code, or for a code that names
// no region ("ar"), the first region the system's locale sources have for it.
std::string localeOf(const std::string& language) {
    if (language.find('_') != std::string::npos) return language;
    std::vector<std::string> regions;
    if (DIR* sources = ::opendir("/usr/share/i18n/locales")) {
        while (const dirent* entry = ::readdir(sources)) {
            const std::string name = entry->d_name;
            if (name.rfind(language + "_", 0) == 0 &&
                std::all_of(name.begin(), name.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }))
                regions.push_back(name);
        }
        ::closedir(sources);
    }
    std::sort(regions.begin(), regions.end());
    return regions.empty() ? language : regions.front();
}

// A text without its blanks and line breaks: the words of a line however a terminal's
// rows broke it, at blanks or between two wide characters.
std::string unspaced(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

// The seconds the sign of work on the screen counts, where the screen shows it in the
// language's words for that count (its plural rule's row); -1 where it shows none.
long signShown(const std::string& screen, const std::string& language) {
    const std::string shown = unspaced(screen);
    for (long seconds = 0; seconds <= 60; ++seconds) {
        std::string words = Messages::getMessageIn(language, counted_key_in(language, msg::still_working, seconds));
        words.replace(words.find("%s"), 2, std::to_string(seconds));
        if (shown.find(unspaced(words)) != std::string::npos) return seconds;
    }
    return -1;
}

// The texts of a fault of the program's own in a language, each its longest part
// between its fields: what the log holds where something the run met was no failure
// of the host's.
std::vector<std::string> internalFaultTexts(const std::string& language) {
    std::vector<std::string> texts;
    for (const MessageKey key : {msg::err_internal_at, msg::err_internal_exception}) {
        const std::string& text = Messages::getMessageIn(language, key);
        std::string longest;
        for (std::size_t at = 0; at <= text.size();) {
            const std::size_t field = std::min(text.find("%s", at), text.size());
            if (field - at > longest.size()) longest = text.substr(at, field - at);
            at = field + 2;
        }
        texts.push_back(longest);
    }
    return texts;
}

class SignOfWork : public ::testing::TestWithParam<std::string> {};

// A step the test holds for up to eight seconds (the package database's query, which
// waits for the test's word through a pipe before it runs), in a terminal of 80 and of
// 40 columns: the step shows that it still works within three seconds of its hold,
// in its language's words for the seconds it counts, whatever the script; once let
// go, the run ends well, no sign of it left on the screen and no fault of the
// program's in its log. The time is the terminal's as the test reads it, from the
// moment the query waits.
TEST_P(SignOfWork, ShowsWithinThreeSecondsInTheLanguagesWords) {
    const std::string language = GetParam();
    const std::string locale = localeOf(language) + ".UTF-8";
    testsupport::Sandbox::expect([&] {
        apttest::prepareHost("12.12");
        ASSERT_EQ(std::system(("localedef -i " + shell_quote(localeOf(language)) + " -f UTF-8 " + shell_quote(locale))
                                  .c_str()),
                  0);
        const std::string hold = "/tmp/hold";
        const std::string go = hold + "/go";
        // The first query of the package database waits for the test's word.
        ASSERT_EQ(::mkdir(hold.c_str(), 0755), 0);
        testsupport::writeFile(hold + "/dpkg-query",
                               "#!/bin/sh\n"
                               "if mkdir " + shell_quote(hold + "/held") + " 2>/dev/null; then read word < " +
                                   shell_quote(go) + "; fi\n"
                               "exec /usr/bin/dpkg-query \"$@\"\n");
        ASSERT_EQ(::chmod((hold + "/dpkg-query").c_str(), 0755), 0);
        ASSERT_EQ(::mkfifo(go.c_str(), 0600), 0);
        const std::string command = "PATH=" + shell_quote(hold) + ":$PATH LANG=" + shell_quote(locale) + " " +
                                    shell_quote(tmuxtest::installerProgram) + " list tavix-19.1 --components --source " +
                                    shell_quote(apttest::sampleSource());
        for (const int columns : {80, 40}) {
            SCOPED_TRACE(locale + " at " + std::to_string(columns) + " columns");
            ASSERT_EQ(std::system(("rm -rf " + shell_quote(hold + "/held")).c_str()), 0);
            const testsupport::InstallerLogSince log;
            tmuxtest::Pane pane(command, columns, 24);
            // The query waits once it has the pipe open: then a writer's open returns.
            int word = -1;
            for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
                 word < 0 && std::chrono::steady_clock::now() < end;
                 std::this_thread::sleep_for(std::chrono::milliseconds(5)))
                word = ::open(go.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(word, 0) << pane.screen();
            const auto held = std::chrono::steady_clock::now();
            long seconds = -1;
            std::string screen;
            while (seconds < 0 && std::chrono::steady_clock::now() - held < std::chrono::seconds(8)) {
                screen = pane.screen();
                seconds = signShown(screen, language);
            }
            const auto seen = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - held);
            std::cout << locale << " at " << columns << " columns: "
                      << (seconds < 0 ? "no sign in " : "the sign after ") << seen.count() / 1000.0 << " s\n";
            EXPECT_GE(seconds, 2) << screen;
            EXPECT_LE(seen, std::chrono::milliseconds(3000)) << screen;
            ASSERT_EQ(::write(word, "go\n", 3), 3);
            ::close(word);
            EXPECT_EQ(pane.waitForExit(), 0) << pane.everything();
            EXPECT_EQ(signShown(pane.everything(), language), -1) << pane.everything();
            const std::string logged = log.text();
            for (const std::string& fault : internalFaultTexts(language))
                EXPECT_EQ(logged.find(fault), std::string::npos) << logged;
        }
    });
}

std::vector<std::string> everyLanguage() {
    std::vector<std::string> codes;
    for (const auto& [name, code] : Messages::getLanguageList()) codes.push_back(code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SignOfWork, ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
