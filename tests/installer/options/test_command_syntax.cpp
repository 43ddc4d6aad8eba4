/*
 * Checks the command form of the installer's command line: which words are accepted, what they set
 * in the option store and the process-wide values, which are refused and with what text, and what
 * help and completion print. Most tests run a table of argument lists through the fixture's parse
 * or parseFailure and then read the store, the thrown text or captured output. Option values live
 * partly in globals, so a table row has to start with SetUp and end with TearDown, or it would see
 * what the row before left. Expected wording comes from the message store where the installer owns
 * the text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/options/support_options.h"

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class CommandSyntaxTest : public OptionsTest {
protected:
    // Parses first and starts the capture afterwards, so the result holds only what
    // printCommandHelp writes. Both spellings lead here: "help install" and "install --help" set
    // the same work mode. The mode check is not fatal; with a wrong mode the help is still printed
    // and returned for the caller's own checks.
    std::string helpOf(const std::vector<std::string>& args) {
        Options& o = parse(args);
        EXPECT_EQ(o.workMode, WM_COMMAND_HELP);
        ::testing::internal::CaptureStdout();
        o.printCommandHelp();
        return ::testing::internal::GetCapturedStdout();
    }
};

// A row pairs an argument list with a check of the values that matter for it; what a row leaves
// unchecked is not promised by it. Checks take the store as a parameter but read xml_output,
// xml_status_prefix and Opsys directly, since those are process-wide.
TEST_F(CommandSyntaxTest, AcceptedCommands) {
    struct Case {
        std::vector<std::string> args;
        std::function<void(Options&)> check;
    } cases[] = {
        {{"install"},
         [](Options& o) {
             EXPECT_EQ(o.workMode, WM_COMMAND_LINE);
             EXPECT_EQ(o.commandKind, CMD_CHANGE);
             EXPECT_EQ(o.verb, VERB_INSTALL);
             EXPECT_EQ(xml_status_prefix, StatusPrefix::install);
             EXPECT_TRUE(o.strict);
             EXPECT_EQ(o.commandWord, "install");
         }},
        {{"install", "--dry-run"},
         [](Options& o) {
             // A dry run turns the change into a listing of packages, and the status prefix keeps
             // the none that SetUp gave it.
             EXPECT_EQ(o.commandKind, CMD_SHOW_PACKAGES);
             EXPECT_EQ(xml_status_prefix, StatusPrefix::none);
         }},
        {{"install", "tavix", "testing", "--preset", "Full", "--with", "x", "y,z", "--with", "\"a,b\"", "--without",
          "w"},
         [](Options& o) {
             // Bare words before the first option are selectors. The list values go through three
             // rules: a comma splits, a repeated option adds, and double quotes keep a comma. So
             // x, then y,z, then the quoted a,b give four entries: x, y, z and a,b.
             EXPECT_THAT(o.selectors, ElementsAre("tavix", "testing"));
             EXPECT_THAT(o.getOptionList("with"), ElementsAre("x", "y", "z", "a,b"));
             EXPECT_THAT(o.getOptionList("without"), ElementsAre("w"));
             EXPECT_TRUE(o.getOptionList("components").empty());
         }},
        {{"install", "--compon", "a"},  // an unambiguous prefix ("--comp" also fits "--completion")
         [](Options& o) { EXPECT_THAT(o.getOptionList("components"), ElementsAre("a")); }},
        {{"install", "--options", "a=1", "b-c=\"x y\"", "--source", "ftp://m.example", "--xml", "--tries", "+2"},
         [](Options& o) {
             // The quotes around "x y" are dropped while its space stays. The source gets a
             // closing slash, and a leading plus is accepted, so +2 is stored as 2.
             EXPECT_THAT(o.getOptionList("options"), ElementsAre("a=1", "b-c=x y"));
             EXPECT_EQ(o.source.url, "ftp://m.example/");
             EXPECT_TRUE(xml_output);
             EXPECT_EQ(o.downloadRetryCount, 2u);
         }},
        {{"install", "--override-os-arch", "i686"}, [](Options&) { EXPECT_EQ(Opsys::overrideArch, "i686"); }},
        // The names --help-options gives XML output and the foreground switch.
        {{"install", "tavix", "--enable-xml-output", "--no-daemon"},
         [](Options& o) {
             EXPECT_TRUE(xml_output);
             EXPECT_TRUE(o.noDaemon);
             // XML output alone makes a background install, as the next row shows; --no-daemon is
             // what turns that off here.
             EXPECT_FALSE(o.isBackgroundInstall());
         }},
        {{"install", "tavix", "--enable-xml-output"},
         [](Options& o) {
             EXPECT_TRUE(xml_output);
             EXPECT_FALSE(o.noDaemon);
             EXPECT_TRUE(o.isBackgroundInstall());
         }},
        {{"list", "--no-daemon"}, [](Options& o) { EXPECT_TRUE(o.noDaemon); EXPECT_FALSE(xml_output); }},
        {{"list", "--components", "--options"},
         [](Options& o) {
             // For list, --components and --options are switches that choose what to show, whereas
             // install takes values after the same names.
             EXPECT_EQ(o.workMode, WM_COMMAND_LINE);
             EXPECT_EQ(o.commandKind, CMD_NONE);
             EXPECT_TRUE(o.showOptions);
         }},
        {{"list-all"}, [](Options& o) { EXPECT_EQ(o.commandKind, CMD_SHOW_ALL_RELEASES); }},
        {{"upgrade", "--dry-run"},
         [](Options& o) {
             EXPECT_EQ(o.workMode, WM_COMMAND_LINE);
             EXPECT_EQ(o.verb, VERB_UPGRADE);
         }},
        {{"update", "--panel-only", "--dry-run"},
         [](Options& o) {
             EXPECT_EQ(o.commandKind, CMD_SHOW_PACKAGES);
             EXPECT_EQ(o.verb, VERB_UPDATE);
         }},
        {{"remove", "--components", "a"},
         [](Options& o) {
             // Removing counts as a change with the same status prefix as install; only the verb
             // tells the two apart.
             EXPECT_EQ(o.commandKind, CMD_CHANGE);
             EXPECT_EQ(o.verb, VERB_ADD_REMOVE);
             EXPECT_EQ(xml_status_prefix, StatusPrefix::install);
         }},
        {{"stop", "--terminate"},
         [](Options& o) {
             EXPECT_EQ(o.workMode, WM_STOP);
             EXPECT_TRUE(o.terminateRunning);
         }},
        {{"version"}, [](Options& o) { EXPECT_EQ(o.workMode, WM_VERSION); }},
        {{"help"}, [](Options& o) { EXPECT_EQ(o.workMode, WM_COMMAND_LIST); }},
        {{"help", "install", "list"}, [](Options& o) { EXPECT_EQ(o.workMode, WM_COMMAND_LIST); }},
        {{"help", "install"}, [](Options& o) { EXPECT_EQ(o.workMode, WM_COMMAND_HELP); }},
        // A command's --help runs no handler and writes no field.
        {{"install", "--help", "--debug", "--target", "/t"},
         [](Options& o) {
             // The words after --help are accepted but leave the store as it was: /t does not
             // reach the target and --debug stays off. Verbosity is the exception, because help
             // needs it to choose how much to print; the next row has -v give 1.
             EXPECT_EQ(o.workMode, WM_COMMAND_HELP);
             EXPECT_EQ(o.commandKind, CMD_NONE);
             EXPECT_FALSE(o.debug);
             EXPECT_NE(o.target, "/t");
             EXPECT_EQ(o.verbosity, 0u);
         }},
        {{"install", "--help", "-v"}, [](Options& o) { EXPECT_EQ(o.verbosity, 1u); }},
    };
    for (const auto& c : cases) {
        // gtest has already run SetUp once for the test; this call replaces that home and resets
        // the globals again, so that --xml in one row cannot make a later check of xml_output pass
        // or fail.
        SetUp();
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // Caught here so that a refused row is reported with its text and the rows after it still
        // run. Both handlers are needed, since the text of an `error` is read through getMessage.
        try {
            c.check(parse(c.args));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        } catch (const error& e) {
            ADD_FAILURE() << e.getMessage();
        }
        // gtest calls TearDown once more after the last row; by then the scratch pointer is empty
        // and resetting it does nothing.
        TearDown();
    }
}

// Refusals come in two kinds. An `error` carries its message with a closing newline, which
// message() adds; the other exceptions carry the bare text, so those rows use format_text_list
// directly. A new row has to pick the matching form, or the exact comparison fails on the newline
// alone.
TEST_F(CommandSyntaxTest, RejectedCommands) {
    struct Case {
        std::vector<std::string> args;
        bool isError;      // an `error`, or the option library's own exception
        std::string text;  // exact text; empty: only that the option library refused it
    } cases[] = {
        {{"frobnicate"}, true, message("err_opt_unknown_command", {"frobnicate"})},
        {{"install", "--preset", "Full", "--components", "a"},
         false,
         format_text_list(Messages::getMessage(msg::err_opt_conflict), {"preset", "components"})},
        {{"install", "--with", "x"},
         false,
         format_text_list(Messages::getMessage(msg::err_opt_requires), {"with", "preset"})},
        {{"install", "--without", "x"},
         false,
         format_text_list(Messages::getMessage(msg::err_opt_requires), {"without", "preset"})},
        {{"list", "--presets", "--sources"},
         false,
         format_text_list(Messages::getMessage(msg::err_opt_conflict), {"presets", "sources"})},
        {{"update", "--tries", "0"}, true, message("err_retry_arg", {"--tries"})},
        {{"update", "--tries=-1"}, true, message("err_retry_arg", {"--tries"})},
        {{"list-all", "x"}, false, ""},
        {{"version", "x"}, false, ""},
        {{"add"}, false, ""},
        {{"install", "--dry-run", "--dry-run"}, false, ""},
        {{"install", "--bogus"}, false, ""},
        {{"stop", "--terminate", "--web-interface"}, false, ""},
    };
    for (const auto& c : cases) {
        SetUp();
        SCOPED_TRACE(::testing::PrintToString(c.args));
        if (c.isError) {
            // Checks the kind of the `error` as well as its text: the refusal must count as the
            // operator's doing.
            EXPECT_RAISES(parse(c.args), optionRefused, c.text);
        } else {
            const ParseFailure f = parseFailure(c.args);
            EXPECT_TRUE(f.thrown);
            EXPECT_FALSE(f.isError) << f.text;
            // Rows with an empty text, such as an unknown option or a switch given twice, fix only
            // that the command line is refused and by which kind of exception, not the wording.
            if (!c.text.empty()) {
                EXPECT_EQ(f.text, c.text);
            }
        }
        TearDown();
    }
}

// An option that needs a value and is followed by another option has no value:
// the same refusal as at the end of the line, never the next option taken as the
// value. A value that is not an option, or one joined by "=", stays the operator's.
TEST_F(CommandSyntaxTest, OptionWordIsNeverTakenAsAValue) {
    // No text is written down for a row: the expected refusal is whatever the shorter command line
    // produces. For example, --components followed by --dry-run must read exactly like
    // --components as the last word. The bare "--" counts as an option word here too.
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> endOfLine;  // the same option at the end of the line
    } refused[] = {
        {{"install", "tavix", "--components", "--dry-run"}, {"install", "tavix", "--components"}},
        {{"install", "tavix", "--components", "--source", "/srv/x"}, {"install", "tavix", "--components"}},
        {{"update", "--source", "--source", "host.example"}, {"update", "--source"}},
        {{"install", "--preset", "--with", "a"}, {"install", "--preset"}},
        {{"add", "--components", "--", "a"}, {"add", "--components"}},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(::testing::PrintToString(row.args));
        SetUp();
        // Each of the two parses gets its own SetUp and TearDown, so the second refusal cannot
        // depend on anything the first left behind.
        const ParseFailure atEnd = parseFailure(row.endOfLine);
        TearDown();
        SetUp();
        const ParseFailure f = parseFailure(row.args);
        TearDown();
        EXPECT_TRUE(atEnd.thrown);
        EXPECT_TRUE(f.thrown);
        EXPECT_EQ(f.isError, atEnd.isError);
        EXPECT_EQ(f.text, atEnd.text);
        // Equal texts alone would also pass if both lines were refused for some other reason; this
        // pins the reason to the missing value.
        EXPECT_NE(f.text.find("is missing"), std::string::npos) << f.text;
    }

    SetUp();
    // The values a and b are both taken, and the list ends at --dry-run, which still works as a
    // switch.
    Options& o = parse({"install", "tavix", "--components", "a", "b", "--dry-run"});
    EXPECT_THAT(o.getOptionList("components"), ElementsAre("a", "b"));
    EXPECT_TRUE(o.isSwitchOn("dry-run"));
    TearDown();
    SetUp();
    // Joined by "=", even a word that starts with dashes is the value.
    EXPECT_THAT(parse({"install", "--components=--odd"}).getOptionList("components"), ElementsAre("--odd"));
    TearDown();
}

// The questions about the parsed command line: an option that only got the
// table's default is not given, and a store that the command syntax did not
// build (the long options, or the defaults left by a failed parse) answers no.
TEST_F(CommandSyntaxTest, ParsedValuesAnswerGivenAndSwitches) {
    const struct {
        std::vector<std::string> args;
        const char* option;
        bool given;
        // isSwitchOn is asked only where isSwitch is true, and `on` is its expected answer. In
        // rows for options that take a value, such as tries and target, `on` is just a filler.
        bool isSwitch, on;
    } cases[] = {
        {{"install", "--dry-run"}, "dry-run", true, true, true},
        {{"install"}, "dry-run", false, true, false},  // an unset switch is there, but defaulted
        {{"install", "--xml"}, "xml", true, true, true},
        {{"install", "--tries", "3"}, "tries", true, false, false},
        {{"install"}, "tries", false, false, false},  // only the table's default
        {{"install", "--target", "/t"}, "target", true, false, false},
        {{"list", "--presets"}, "presets", true, true, true},
        {{"list", "--presets"}, "components", false, true, false},
        {{"--debug", "--enable-xml-output"}, "debug", false, true, false},  // the long options keep no parsed values
    };
    for (const auto& c : cases) {
        SetUp();
        SCOPED_TRACE(::testing::PrintToString(c.args) + " " + c.option);
        Options& o = parse(c.args);
        EXPECT_EQ(o.isGiven(c.option), c.given);
        if (c.isSwitch) {
            EXPECT_EQ(o.isSwitchOn(c.option), c.on);
        }
        TearDown();
    }

    // Refused because --with needs --preset. Although --with and --dry-run were both on that line,
    // the store found afterwards through instance() must know neither, so code that asks after a
    // failure gets defaults and not half a command line.
    const ParseFailure f = parseFailure({"install", "--with", "x", "--dry-run"});
    ASSERT_TRUE(f.thrown);
    Options& defaults = Options::instance();
    EXPECT_FALSE(defaults.isGiven("with"));
    EXPECT_FALSE(defaults.isSwitchOn("dry-run"));
    EXPECT_TRUE(defaults.getOptionList("with").empty());
}

TEST_F(CommandSyntaxTest, ConflictTextNamesBothOptions) {
    // RejectedCommands compares with a text built from the same message, so it would not notice
    // names missing from the template. Here the names are looked for literally, dashes included.
    // If nothing were thrown, the text would be empty and both checks would fail.
    const ParseFailure f = parseFailure({"install", "--preset", "Full", "--components", "a"});
    EXPECT_THAT(f.text, HasSubstr("--preset"));
    EXPECT_THAT(f.text, HasSubstr("--components"));
}

TEST_F(CommandSyntaxTest, RcValuesStayUnlessGiven) {
    // The file is written after SetUp has made the home and before the parse that reads it.
    writeHomeFile(".config/.omnisetuprc", "SKIP_GPG_CHECK=yes\nDOWNLOAD_RETRY_COUNT=5\n");
    Options& o = parse({"update"});
    EXPECT_TRUE(o.skipGpgCheck);
    EXPECT_EQ(o.downloadRetryCount, 5u);
    // A second store over the same home: the file still says 5, and the 2 from the command line
    // wins.
    EXPECT_EQ(parse({"update", "--tries", "2"}).downloadRetryCount, 2u);
}

TEST_F(CommandSyntaxTest, HiddenOptionWarnsAndGoesOn) {
    Log::consoleLevel = -1;
    Options& o = parse({"install", "--repatch"});
    // The deprecated option costs only a warning in the log; the command remains an ordinary
    // install.
    EXPECT_EQ(o.commandKind, CMD_CHANGE);
    EXPECT_THAT(logText(),
                HasSubstr(format_text_list(Messages::getMessage(msg::warn_deprecated_option), {"--repatch"})));
}

TEST_F(CommandSyntaxTest, CompletionOfInstall) {
    // Without -v only install's own options are listed, so --source and the other common ones are
    // absent. The whole text is compared, so order, indentation and the missing comma after the
    // last entry count.
    EXPECT_EQ(helpOf({"help", "install", "--completion"}),
              "{\n"
              "  \"--preset\": {\"flag\": false},\n"
              "  \"--with\": {\"flag\": false},\n"
              "  \"--without\": {\"flag\": false},\n"
              "  \"--components\": {\"flag\": false},\n"
              "  \"--options\": {\"flag\": false},\n"
              "  \"--dry-run\": {\"flag\": true}\n"
              "}\n");
    // Asks the store that helpOf has just built, which is still the current one.
    EXPECT_TRUE(Options::instance().isCompletion());
}

TEST_F(CommandSyntaxTest, CompletionOfStopHasTheBasicGroup) {
    // Unlike install, stop lists --help without any -v.
    EXPECT_EQ(helpOf({"stop", "--help", "-c"}),
              "{\n"
              "  \"--terminate\": {\"flag\": true},\n"
              "  \"--help\": {\"flag\": true}\n"
              "}\n");
    // With debugging on, the completion is not asked for.
    writeHomeFile(".omnisetuprc", "DEBUG=yes\n");
    // The switch comes from DEBUG=yes in the file, not from the command line. This file lies
    // directly in the home, while RcValuesStayUnlessGiven uses the one under .config, so the two
    // tests cover both places.
    EXPECT_FALSE(parse({"stop", "--help", "-c"}).isCompletion());
}

TEST_F(CommandSyntaxTest, HelpAtVerbosityZero) {
    const std::string out = helpOf({"install", "--help"});
    // The synopsis must open the output, with the command's description following after one blank
    // line.
    EXPECT_THAT(out, StartsWith(Messages::getMessage(msg::usage_cmd_prefix) +
                                "install [SELECTOR ...] [(--preset PRESET [--with COMPONENTS] [--without COMPONENTS] "
                                "| --components COMPONENTS)]\n\n" +
                                Messages::getMessage(msg::usage_cmd_install)));
    EXPECT_THAT(out, HasSubstr(Messages::getMessage(msg::usage_hdr_command_opts)));
    EXPECT_THAT(out, HasSubstr("--with name ..."));
    EXPECT_THAT(out, HasSubstr("--options name=value ..."));
    EXPECT_THAT(out, HasSubstr("--dry-run"));
    // Options such as --source wait for -v, and the closing line checked next tells the operator
    // that there is more to ask for.
    EXPECT_THAT(out, Not(HasSubstr("--source")));
    EXPECT_THAT(out, EndsWith("\n" + Messages::getMessage(msg::usage_verbose) + "\n"));
    // A placeholder left in the output would mean that a message was printed without its field
    // filled in.
    EXPECT_THAT(out, Not(HasSubstr("%1%")));
}

// Each level adds options to the one below: -v brings in the source, proxy and override options,
// and level 2 the rarely needed ones such as --skip-cleanup.
TEST_F(CommandSyntaxTest, HelpAtVerbosityOneAndTwo) {
    const std::string one = helpOf({"help", "install", "-v"});
    for (const char* option : {"--source", "--tries arg (=3)", "--proxy-host", "--override-os-name",
                               "--skip-components-check", "--xml", "--email"})
        EXPECT_THAT(one, HasSubstr(option));
    // HasSubstr searches the whole output, so these names may not occur in another option's
    // description at this level either.
    for (const char* option : {"--skip-gpg-check", "--ext-catalog-url", "--verbose", "--completion", "--command"})
        EXPECT_THAT(one, Not(HasSubstr(option)));
    // Each environment option shows what detection finds for this host.
    const Opsys::opsys_detect host;
    // The detected values are references into host, which therefore has to outlive this table.
    const struct {
        const char* option;
        const std::string& detected;
    } shown[] = {{"--override-os-name arg", host.name},
                 {"--override-os-vendor arg", host.vendor},
                 {"--override-os-version arg", host.version},
                 {"--override-os-arch arg", host.arch},
                 {"--override-environment arg", host.environment}};
    for (const auto& e : shown) {
        // Cuts out what follows the option on its own line. With x86_64 detected, the 22
        // characters of "--override-os-arch arg" are skipped and the rest begins with "
        // (=x86_64)". An option missing from the help makes find return npos, and substr then
        // throws, which fails the test.
        const std::string line = one.substr(one.find(e.option));
        const std::string rest =
            line.substr(std::string(e.option).size(), line.find('\n') - std::string(e.option).size());
        // With nothing detected, no default may be shown at all, not even an empty pair of
        // brackets.
        if (e.detected.empty())
            EXPECT_THAT(rest, Not(StartsWith(" (="))) << e.option;
        else
            EXPECT_THAT(rest, StartsWith(" (=" + e.detected + ")")) << e.option;
    }
    // The hint to ask for more belongs to the plain help only.
    EXPECT_THAT(one, Not(HasSubstr(Messages::getMessage(msg::usage_verbose))));

    const std::string two = helpOf({"help", "install", "--verbose=2"});
    for (const char* option :
         {"--skip-gpg-check", "--skip-cleanup", "--ext-catalog-url", "--verbose", "-c [ --completion ]"})
        EXPECT_THAT(two, HasSubstr(option));

    const std::string list = helpOf({"list", "--help", "-v"});
    EXPECT_THAT(list, HasSubstr("--presets"));
    EXPECT_THAT(list, HasSubstr("--proxy-port"));
    // The same level shows this option for install, so the common options depend on the command as
    // well as on the verbosity.
    EXPECT_THAT(list, Not(HasSubstr("--skip-components-check")));
}

TEST_F(CommandSyntaxTest, CommandListAndUsage) {
    Options& o = parse({"help"});
    ::testing::internal::CaptureStdout();
    o.printCommands();
    // gtest allows one capture of stdout at a time, so this one has to be fetched before the next
    // begins.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), Messages::getMessage(msg::usage_commands));

    ::testing::internal::CaptureStdout();
    o.printUsage();
    const std::string usage = ::testing::internal::GetCapturedStdout();
    // Only the beginning and the end are fixed; what printUsage puts between them is left open.
    EXPECT_THAT(usage, StartsWith(Messages::getMessage(msg::usage_header) + Messages::getMessage(msg::usage_install)));
    EXPECT_THAT(usage, EndsWith(Messages::getMessage(msg::usage_help) + Messages::getMessage(msg::usage_end)));
}

// The completion list names the options of the help table in its order; a value
// that must be given makes a non-flag.
TEST_F(CommandSyntaxTest, CompletionFollowsTheHelpTable) {
    // The rows cover the edges of the format. A command with no options of its own, list-all,
    // gives braces around an empty line. --verbose is a flag although it accepts "=2", because its
    // value may be left out. For update, -v appends the common options after the command's own
    // two.
    const struct {
        std::vector<std::string> args;
        std::string json;
    } cases[] = {
        {{"help", "add", "-c"},
         "{\n"
         "  \"--components\": {\"flag\": false},\n"
         "  \"--dry-run\": {\"flag\": true}\n"
         "}\n"},
        {{"list", "--help", "--completion"},
         "{\n"
         "  \"--presets\": {\"flag\": true},\n"
         "  \"--components\": {\"flag\": true},\n"
         "  \"--options\": {\"flag\": true},\n"
         "  \"--sources\": {\"flag\": true}\n"
         "}\n"},
        {{"help", "list-all", "-c"}, "{\n\n}\n"},
        {{"help", "version", "-c", "--verbose=2"},
         "{\n"
         "  \"--help\": {\"flag\": true},\n"
         "  \"--debug\": {\"flag\": true},\n"
         "  \"--verbose\": {\"flag\": true},\n"
         "  \"--completion\": {\"flag\": true},\n"
         "  \"--disable-self-upgrade\": {\"flag\": true}\n"
         "}\n"},
        {{"help", "update", "-v", "-c"},
         "{\n"
         "  \"--panel-only\": {\"flag\": true},\n"
         "  \"--dry-run\": {\"flag\": true},\n"
         "  \"--source\": {\"flag\": false},\n"
         "  \"--target\": {\"flag\": false},\n"
         "  \"--tries\": {\"flag\": false},\n"
         "  \"--proxy-host\": {\"flag\": false},\n"
         "  \"--proxy-port\": {\"flag\": false},\n"
         "  \"--proxy-user\": {\"flag\": false},\n"
         "  \"--proxy-password\": {\"flag\": false},\n"
         "  \"--override-os-name\": {\"flag\": false},\n"
         "  \"--override-os-vendor\": {\"flag\": false},\n"
         "  \"--override-os-version\": {\"flag\": false},\n"
         "  \"--override-os-arch\": {\"flag\": false},\n"
         "  \"--override-environment\": {\"flag\": false},\n"
         "  \"--skip-components-check\": {\"flag\": true},\n"
         "  \"--help\": {\"flag\": true},\n"
         "  \"--xml\": {\"flag\": true},\n"
         "  \"--debug\": {\"flag\": true},\n"
         "  \"--truncate-log\": {\"flag\": true},\n"
         "  \"--separate-logs\": {\"flag\": true},\n"
         "  \"--email\": {\"flag\": false}\n"
         "}\n"},
    };
    for (const auto& c : cases) {
        SetUp();
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(helpOf(c.args), c.json);
        TearDown();
    }
}
