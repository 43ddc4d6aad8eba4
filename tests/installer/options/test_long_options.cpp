/*
 * Feeds whole command lines to parse() and compares the Options it returns, or the error it
 * throws, with what is expected. Two tables carry the bulk, one of accepted lines and one of
 * refused lines; the short tests after them cover log lines, environment variables and the
 * argument array. Some options write to globals or the environment instead of the Options object,
 * so both tables rebuild the fixture around each row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/options/support_options.h"

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

class LongOptionsTest : public OptionsTest {};

// Order matters in some rows: console then web ends in WM_WEB, while the reverse is refused in the
// table of the next test.
TEST_F(LongOptionsTest, AcceptedCombinations) {
    struct Case {
        std::vector<std::string> args;
        std::function<void(Options&)> check;
    } cases[] = {
        {{}, [](Options& o) { EXPECT_EQ(o.workMode, WM_CONSOLE); }},
        {{"--console-interface", "--web-interface"}, [](Options& o) { EXPECT_EQ(o.workMode, WM_WEB); }},
        {{"-h"}, [](Options& o) { EXPECT_EQ(o.workMode, WM_COMMAND_LIST); }},
        {{"--usage"}, [](Options& o) { EXPECT_EQ(o.workMode, WM_COMMAND_LIST); }},
        {{"-v"}, [](Options& o) { EXPECT_EQ(o.workMode, WM_VERSION); }},
        {{"--print-version-of-this-binary"}, [](Options& o) { EXPECT_EQ(o.workMode, WM_BARE_VERSION); }},
        {{"--help-options"}, [](Options& o) { EXPECT_EQ(o.workMode, WM_USAGE); }},
        {{"--query-status"},
         [](Options& o) {
             EXPECT_EQ(o.workMode, WM_QUERY_STATUS);
             // The prefix is a global, not an Options field: here it is query, for an install
             // request install.
             EXPECT_EQ(xml_status_prefix, StatusPrefix::query);
         }},
        {{"--install-component", "a", "--show-packages"},
         [](Options& o) {
             // The show command wins over the change request, yet the component is still stored;
             // the next row swaps the two options.
             EXPECT_EQ(o.commandKind, CMD_SHOW_PACKAGES);
             EXPECT_THAT(o.productRequests[""].addComponents, ElementsAre("a"));
             EXPECT_EQ(xml_status_prefix, StatusPrefix::install);
         }},
        {{"--show-packages", "--install-component", "a"},
         [](Options& o) { EXPECT_EQ(o.commandKind, CMD_SHOW_PACKAGES); }},
        {{"--remove-component", "b", "--install-component", "a"},
         [](Options& o) {
             EXPECT_EQ(o.commandKind, CMD_CHANGE);
             EXPECT_EQ(o.productRequests[""].mode, PM_COMPONENTS);
             EXPECT_THAT(o.productRequests[""].removeComponents, ElementsAre("b"));
             // No release option was given, so parsing itself adds the current release of tavix.
             // The size is asserted first because indexing an empty vector is undefined.
             ASSERT_EQ(o.releaseSelections.size(), 1u);
             EXPECT_EQ(o.releaseSelections[0].kind, RS_CURRENT);
             EXPECT_EQ(o.releaseSelections[0].productId, "tavix");
         }},
        {{"--upgrade-installed-components", "--include-components-from-class", "aspect=panel"},
         [](Options& o) {
             EXPECT_EQ(o.productRequests[""].mode, PM_UPGRADE);
             EXPECT_THAT(o.productRequests[""].componentClasses, ElementsAre("aspect=panel"));
         }},
        {{"--select-release-latest"},
         [](Options& o) {
             ASSERT_EQ(o.releaseSelections.size(), 1u);
             EXPECT_EQ(o.releaseSelections[0].productId, "tavix");
             EXPECT_EQ(o.releaseSelections[0].kind, RS_LATEST);
         }},
        {{"--select-release-id", "R1"},
         [](Options& o) {
             ASSERT_EQ(o.releaseSelections.size(), 1u);
             EXPECT_EQ(o.releaseSelections[0].productId, "");
             EXPECT_EQ(o.releaseSelections[0].releaseId, "R1");
             // The id is kept twice, in the selection and in this list, and the two must agree.
             EXPECT_THAT(o.selectedReleaseIds, ElementsAre("R1"));
         }},
        // The product applies to the options behind it only.
        {{"--install-component", "a", "--select-product-id", "p", "--install-component", "b",
          "--select-release-current"},
         [](Options& o) {
             EXPECT_THAT(o.productRequests[""].addComponents, ElementsAre("a"));
             EXPECT_THAT(o.productRequests["p"].addComponents, ElementsAre("b"));
             EXPECT_TRUE(o.isProdIDSelected("p"));
         }},
        {{"--installation-type", "Full"},
         [](Options& o) {
             EXPECT_EQ(o.productRequests[""].mode, PM_INSTALLATION_TYPE);
             EXPECT_EQ(o.productRequests[""].installationType, "Full");
         }},
        {{"--remove-everything", "--remove-package", "pkg"},
         [](Options& o) {
             EXPECT_TRUE(o.removeEverything);
             EXPECT_EQ(o.productRequests[""].mode, PM_REMOVE_EVERYTHING);
             EXPECT_THAT(o.packagesToRemove, ElementsAre("pkg"));
         }},
        {{"--set-feedback-product", "x"},
         [](Options& o) {
             EXPECT_EQ(o.commandKind, CMD_SET_FEEDBACK_PRODUCT);
             EXPECT_EQ(o.feedbackProduct, "x");
         }},
        {{"--tier", "beta,,rc"}, [](Options& o) { EXPECT_THAT(o.releaseTiers, ElementsAre("beta", "rc")); }},
        {{"--skip-branch-filter"},
         [](Options& o) {
             EXPECT_TRUE(o.allVersions);
             EXPECT_TRUE(o.releaseTiers.empty());
         }},
        {{"--select-product-id", "p", "--set-option", "db-port=5432"},
         [](Options& o) { EXPECT_EQ(o.componentSettings["p"]["db-port"], "5432"); }},
        {{"--proxy-port", "80ab", "--proxy-host", "h", "--proxy-user", "u", "--proxy-password", "p$ss"},
         [](Options& o) {
             // Only the leading digits count, so 80ab gives 80 without an error. The retry count
             // is stricter and refuses x and 0.
             EXPECT_EQ(o.proxyPort, 80);
             EXPECT_EQ(o.proxyHost, "h");
             EXPECT_EQ(o.proxyUser, "u");
             EXPECT_EQ(o.proxyPassword, "p$ss");
         }},
        {{"--download-retry-count", "+7"}, [](Options& o) { EXPECT_EQ(o.downloadRetryCount, 7u); }},
        {{"--separate-log"}, [](Options& o) { EXPECT_TRUE(o.separateLogs); }},  // unambiguous prefix
        {{"--source", "mirror.example"}, [](Options& o) { EXPECT_EQ(o.source.url, "http://mirror.example/"); }},
        {{"--override-os-vendor", "CentOS"}, [](Options&) { EXPECT_EQ(Opsys::overrideVendor, "CentOS"); }},
        {{"--enable-xml-output", "--no-clear", "--without-ssl", "--disable-browser", "--no-daemon"},
         [](Options& o) {
             EXPECT_TRUE(xml_output);
             EXPECT_TRUE(no_clear);
             EXPECT_TRUE(o.withoutSsl);
             EXPECT_FALSE(o.openBrowser);
             EXPECT_TRUE(o.noDaemon);
         }},
        {{"--set-user-interaction-mode", "webUI"},
         [](Options& o) {
             EXPECT_EQ(o.workMode, WM_WEB);
             EXPECT_TRUE(o.userInteractionModeSet);
         }},
        {{"--set-user-interaction-mode=textUI", "--web-interface"},
         [](Options& o) {
             // The later --web-interface replaces textUI without a conflict, and the flag still
             // records that the mode option was used.
             EXPECT_EQ(o.workMode, WM_WEB);
             EXPECT_TRUE(o.userInteractionModeSet);
         }},
        {{"--service-mode=update"},
         [](Options& o) {
             EXPECT_EQ(o.workMode, WM_SERVICE);
             // The word update becomes the page name update_components, which is also exported.
             // The variable outlives this parse and can set webUiDefaultPage in a later one.
             EXPECT_EQ(o.webUiDefaultPage, "update_components");
             EXPECT_STREQ(std::getenv("OM_WEB_UI_DEFAULT_PAGE_OVERRIDE"), "update_components");
         }},
    };
    for (const auto& c : cases) {
        // Google Test calls SetUp and TearDown once per test, not per row, so the loop calls them
        // itself to keep one row's globals and environment out of the next. The framework's own
        // pair still runs around the loop, so both must bear being called twice in a row.
        SetUp();
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // An unexpected error becomes a plain failure, so TearDown and the remaining rows still
        // run.
        try {
            c.check(parse(c.args));
        } catch (const error& e) {
            ADD_FAILURE() << e.getMessage();
        }
        TearDown();
    }
}

// In the conflict texts the option that came later is named first: -h -v expects v, then h.
TEST_F(LongOptionsTest, Rejected) {
    struct Case {
        std::vector<std::string> args;
        std::string text;
        // Rows without a kind of their own expect optionRefused.
        ErrorKind kind = optionRefused;
    } cases[] = {
        {{"--web-interface", "--console-interface"},
         message("err_cmd_override", {"console-interface", "web-interface"})},
        {{"-h", "-v"}, message("err_cmd_override", {"v", "h"})},
        {{"--show-components", "--show-packages"}, message("err_cmd_override", {"show-packages", "show-components"})},
        {{"--installation-type", "Full", "--install-component", "a"},
         message("err_cmd_override", {"install-component", "installation-type"})},
        // Words left over are classified by the caller.
        {{"--service-mode", "components"}, format_message(msg::err_unkn_arg, "components\n\n"), errkind::unclassified},
        {{"--debug", "stray"}, format_message(msg::err_unkn_arg, "stray\n\n"), errkind::unclassified},
        {{"--download-retry-count=0"}, message("err_retry_arg", {"--download-retry-count"})},
        {{"--download-retry-count", "x"}, message("err_retry_arg", {"--download-retry-count"})},
        {{"--no-such-option"}, message("err_unkn_option")},
        {{"--s"}, message("err_unkn_option")},       // ambiguous prefix
        {{"--source"}, message("err_unkn_option")},  // missing argument
        // Another option where the value belongs is the same missing argument.
        {{"--source", "--source", "host.example"}, message("err_unkn_option")},
        {{"--install-component", "--debug"}, message("err_unkn_option")},
        {{"--set-option", "9"}, message("err_rc_line", {"9"})},
        // An empty release id names no release; the selection must not become an internal error.
        {{"--select-release-id", ""}, message("err_opt_no_rel_id", {""})},
        {{"--select-product-id", "tavix", "--select-release-id="}, message("err_opt_no_rel_id", {""})},
        {{"--set-user-interaction-mode", "gui"},
         "Invalid argument for option --set-user-interaction-mode=gui\n",
         ErrorKind{ErrorClass::internal, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe}},
    };
    for (const auto& c : cases) {
        SetUp();
        // The parse call runs inside the macro, which has to see the throw; the streamed arguments
        // tell which row failed.
        EXPECT_RAISES(parse(c.args), c.kind, c.text) << ::testing::PrintToString(c.args);
        TearDown();
    }
}

// The table builds its expected text with message(), so a text that lost its placeholders would
// match itself there. Looking for both names rules that out.
TEST_F(LongOptionsTest, ConflictTextNamesBothOptions) {
    const std::string text = message("err_cmd_override", {"console-interface", "web-interface"});
    EXPECT_THAT(text, AllOf(HasSubstr("console-interface"), HasSubstr("web-interface")));
    EXPECT_RAISES(parse({"--web-interface", "--console-interface"}), optionRefused, text);
}

// Uses the equals form where the table passes a separate word; both must end in the same error,
// internal and not optionRefused.
TEST_F(LongOptionsTest, BadInteractionModeIsInternal) {
    EXPECT_RAISES(parse({"--set-user-interaction-mode=gui"}),
                  ErrorKind{ErrorClass::internal, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe},
                  "Invalid argument for option --set-user-interaction-mode=gui\n");
}

// --service-mode takes its value only behind an equals sign. As a separate word, components is
// left over and stops the parse.
TEST_F(LongOptionsTest, StrayArgumentErrorHasNoCodes) {
    // The text ends with the words, one a line.
    const std::string text = format_message(msg::err_unkn_arg, "components\n\n");
    // The expected text comes from the formatter, so its ending is checked against a literal.
    EXPECT_THAT(text, EndsWith(":\ncomponents\n\n"));
    EXPECT_RAISES(parse({"--service-mode", "components"}), errkind::unclassified, text);
}

// The parser must still know which deprecated options take a value: if centos were not consumed,
// it would be a stray word and the parse would throw. --debug stands last to show that parsing
// went on past both.
TEST_F(LongOptionsTest, DeprecatedOptionConsumesItsArgumentAndWarns) {
    Log::consoleLevel = -1;  // keep the test output clean; the line still reaches the record
    Options& o = parse({"--mirror-os", "centos", "--no-space-check", "--debug"});
    EXPECT_TRUE(o.debug);
    const std::string log = logText();
    EXPECT_THAT(log, HasSubstr(format_text_list(Messages::getMessage(msg::warn_deprecated_option), {"--mirror-os"})));
    EXPECT_THAT(log,
                HasSubstr(format_text_list(Messages::getMessage(msg::warn_deprecated_option), {"--no-space-check"})));
}

// With WEB_SECRET set the option is passed over, and the mode is the one an empty command line
// gives.
TEST_F(LongOptionsTest, ServiceModeIgnoredUnderWebSecret) {
    setenv("WEB_SECRET", "x", 1);
    Log::fileLevel = Log::debug;  // why an option was passed over is for the developer
    EXPECT_EQ(parse({"--service-mode=components"}).workMode, WM_CONSOLE);
    EXPECT_THAT(logText(), HasSubstr("DEBUG: ignore option --service-mode because environment variable WEB_SECRET "
                                     "is already set."));
    // A variable left set would turn --service-mode off for later tests in this process.
    unsetenv("WEB_SECRET");
}

TEST_F(LongOptionsTest, SavedArgumentsKeepTheirOrder) {
    std::vector<std::string> args = {"installer", "stray", "--debug"};
    // The pointers lead into the strings of args, so args must not change from here on. The
    // closing null follows the argv convention and is not counted in the 3.
    std::vector<char*> argv = {&args[0][0], &args[1][0], &args[2][0], nullptr};
    // A first word that is no option names a command.
    EXPECT_RAISES(Options::rebuildForTesting(3, argv.data()), optionRefused,
                  message("err_opt_unknown_command", {"stray"}));
    // Even after the error the word and the option must still sit in their places.
    EXPECT_STREQ(argv[1], "stray");
    EXPECT_STREQ(argv[2], "--debug");
}
