// `installer help COMMAND` and `installer help COMMAND -v` as an operator reads them on
// a terminal of 80 and of 40 columns, in every language: the real installer on a
// pseudo-terminal of that width, in a sandbox (a help run writes its log), with the
// language's locale made there.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/foundation/ShellQuote.h"
#include "common/messagestore/Messages.h"
#include "installer/options/CommandSyntax.h"
#include "messages/Languages.h"
#include "support/Commands.h"
#include "support/LineStarts.h"
#include "support/OnTerminal.h"
#include "support/Sandbox.h"

namespace {

const std::string installerProgram = OMNISETUP_BINARY_DIR "/installer/installer";

std::vector<std::string> languageCodes() {
    std::vector<std::string> codes;
    for (const Language& language : languages()) codes.push_back(language.code);
    return codes;
}

// The locale a language runs in: its code where that names a region, else the first
// region the system's locale sources have for it ("ar": "ar_AE").
std::string localeOf(const std::string& code) {
    if (code.find('_') != std::string::npos) return code;
    std::vector<std::string> regions;
    for (const auto& source : std::filesystem::directory_iterator("/usr/share/i18n/locales")) {
        const std::string name = source.path().filename().string();
        if (name.compare(0, code.size() + 1, code + "_") == 0 && name.find('@') == std::string::npos)
            regions.push_back(name);
    }
    std::sort(regions.begin(), regions.end());
    return regions.empty() ? std::string() : regions.front();
}

// The text's characters without its blanks and line feeds: what stays of a text however
// it is laid out.
std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') out += c;
    return out;
}

class CommandHelpOnATerminal : public ::testing::TestWithParam<std::string> {};

// As seen: in Japanese, Korean, Chinese and Thai the options table was broken by bytes,
// a line ending in half a character and the next beginning with the rest, and Thai
// lines began with a bare vowel or tone mark; at 40 columns the table took 42. Every
// line is whole UTF-8, no wider than the terminal in cells, begins with no character the
// Unicode line-breaking algorithm begins no line with, and the help holds the same text
// as it writes to a file, only laid out anew.
TEST_P(CommandHelpOnATerminal, LinesOfWholeCharactersWithinTheWidthNoneBegunByAMark) {
    const std::string code = GetParam();
    const std::string locale = localeOf(code);
    ASSERT_FALSE(locale.empty()) << "no locale for " << code;
    const std::string language = "LANG=" + locale + ".UTF-8";
    const std::string prefix = Messages::getMessageIn(code, msg::usage_cmd_prefix);
    testsupport::Sandbox::expect([&] {
        const std::string made = "localedef -i " + shell_quote(locale) + " -f UTF-8 " + shell_quote(locale + ".UTF-8");
        ASSERT_EQ(std::system(made.c_str()), 0) << made;
        for (const CommandSyntax::Row& row : CommandSyntax::rows())
            for (const bool verbose : {false, true}) {
                std::vector<std::string> arguments = {installerProgram, "help", row.word};
                if (verbose) arguments.push_back("-v");
                std::string command = "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE " + language;
                for (const std::string& argument : arguments) command += " " + shell_quote(argument);
                SCOPED_TRACE(command);
                int status = 0;
                const std::string toFile = testsupport::commandOutput(command + " 2>&1", &status);
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << toFile;
                // The help speaks the language asked for, not English for a missing locale.
                ASSERT_EQ(toFile.compare(0, prefix.size(), prefix), 0) << toFile;
                for (const int columns : {80, 40}) {
                    SCOPED_TRACE(std::to_string(columns) + " columns");
                    const testsupport::TerminalRun shown = testsupport::runOnTerminal(arguments, {language}, columns);
                    ASSERT_TRUE(WIFEXITED(shown.status) && WEXITSTATUS(shown.status) == 0) << shown.written;
                    EXPECT_EQ(testsupport::shownLineFaults(shown.written, columns), std::vector<std::string>{})
                        << shown.written;
                    EXPECT_EQ(withoutBlanks(shown.written), withoutBlanks(toFile)) << shown.written;
                }
            }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CommandHelpOnATerminal, ::testing::ValuesIn(languageCodes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
