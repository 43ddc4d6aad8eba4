#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include <boost/filesystem.hpp>

#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/ShellQuote.h"
#include "installer/options/support_options.h"
#include "messages/Addresses.h"
#include "support/Commands.h"

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class StoreTest : public OptionsTest {};

TEST_F(StoreTest, NoArgumentsKeepTheDefaults) {
    Log::fileLevel = Log::debug;  // the source's normal form is a debug line
    Options& o = parse({});
    EXPECT_EQ(o.workMode, WM_CONSOLE);
    EXPECT_EQ(o.commandKind, CMD_NONE);
    EXPECT_EQ(o.target, home + "/helvarine");
    EXPECT_THAT(o.releaseTiers, ElementsAre("stable", "release", "current"));
    EXPECT_TRUE(o.defaultTiers);
    EXPECT_EQ(o.proxyPort, 3128);
    EXPECT_EQ(o.downloadRetryCount, 3u);
    EXPECT_EQ(o.maxStoredSeparateLogs, 20);
    EXPECT_TRUE(o.openBrowser);
    // The vendor's server as the catalogues print it: callers tell "the vendor's
    // server" from a mirror by comparing whole texts with that address.
    EXPECT_EQ(o.source.url, OM_UPDATE_SERVER_URL);
    EXPECT_EQ(SourceUrl(OM_UPDATE_SERVER_URL).url, OM_UPDATE_SERVER_URL);
    EXPECT_THAT(logText(), HasSubstr("SourceUrl: fixed url is " OM_UPDATE_SERVER_URL "\n"));
}

// An rc SOURCE or a source option replaces the default; the command syntax keeps
// it when its option is not given.
TEST_F(StoreTest, SourceDefaultGivesWayOnlyWhenSet) {
    EXPECT_EQ(parse({"install"}).source.url, OM_UPDATE_SERVER_URL);
    writeHomeFile(".omnisetuprc", "SOURCE=ftp://m.example\n");
    EXPECT_EQ(parse({"list"}).source.url, "ftp://m.example/");
}

TEST_F(StoreTest, SetModeOnlyOnce) {
    Options& o = parse({});
    o.setMode("console-interface", WM_CONSOLE);  // 0 counts as not set
    o.setMode("web-interface", WM_WEB);
    EXPECT_EQ(o.workMode, WM_WEB);
    EXPECT_RAISES(o.setMode("console-interface", WM_CONSOLE), optionRefused,
                  message("err_cmd_override", {"console-interface", "web-interface"}));
}

TEST_F(StoreTest, SetCommandCombinesDryRunAndChange) {
    struct Case {
        command_t first, second, expected;
    } cases[] = {{CMD_SHOW_PACKAGES, CMD_CHANGE, CMD_SHOW_PACKAGES},
                 {CMD_CHANGE, CMD_SHOW_PACKAGES, CMD_SHOW_PACKAGES},
                 {CMD_SHOW_COMPONENTS, CMD_SHOW_COMPONENTS, CMD_SHOW_COMPONENTS}};
    for (const auto& c : cases) {
        Options& o = parse({});
        o.setCommand("a", c.first);
        o.setCommand("b", c.second);
        EXPECT_EQ(o.commandKind, c.expected) << c.first << " then " << c.second;
        EXPECT_EQ(o.workMode, WM_COMMAND_LINE);
    }
    Options& o = parse({});
    o.setCommand("show-releases", CMD_SHOW_RELEASES);
    EXPECT_RAISES(o.setCommand("show-components", CMD_SHOW_COMPONENTS), optionRefused,
                  message("err_cmd_override", {"show-components", "show-releases"}));
    // Both option names, whatever the language's wording.
    EXPECT_THAT(message("err_cmd_override", {"show-components", "show-releases"}),
                AllOf(HasSubstr("show-components"), HasSubstr("show-releases")));
}

TEST_F(StoreTest, ProductModeMayRepeatButNotChange) {
    Options& o = parse({});
    o.setProductMode("tavix", "install-component", PM_COMPONENTS);
    o.setProductMode("tavix", "remove-component", PM_COMPONENTS);
    EXPECT_EQ(o.productRequests["tavix"].mode, PM_COMPONENTS);
    o.setProductMode("other", "installation-type", PM_INSTALLATION_TYPE);
    EXPECT_RAISES(o.setProductMode("other", "install-component", PM_COMPONENTS), optionRefused,
                  message("err_cmd_override", {"install-component", "installation-type"}));
}

TEST_F(StoreTest, ReleaseSelectionsFillTheDefaultProduct) {
    Options& o = parse({});
    o.addReleaseSelection("", RS_LATEST);
    o.addReleaseSelection("", RS_CURRENT);
    o.addReleaseSelection("", RS_RELEASE_ID, "TAVIX_1");
    ASSERT_EQ(o.releaseSelections.size(), 3u);
    EXPECT_EQ(o.releaseSelections[0].productId, "tavix");
    EXPECT_EQ(o.releaseSelections[1].productId, "tavix");
    EXPECT_EQ(o.releaseSelections[2].productId, "");
    EXPECT_EQ(o.releaseSelections[2].releaseId, "TAVIX_1");
    EXPECT_TRUE(o.isProdIDSelected("tavix"));
    EXPECT_FALSE(o.isProdIDSelected("other"));

    // Support staff know these two checks by their place.
    EXPECT_RAISES(ReleaseSelection("tavix", std::string()), errkind::internal,
                  testsupport::internalErrorText("installer/Options", 116));
    EXPECT_RAISES(ReleaseSelection("tavix", RS_RELEASE_ID), errkind::internal,
                  testsupport::internalErrorText("installer/Options", 112));
}

TEST_F(StoreTest, ReleaseTiers) {
    struct Case {
        const char* text;
        std::vector<std::string> tiers;
    } cases[] = {
        {"stable,,testing", {"stable", "testing"}}, {"", {}}, {",beta", {"", "beta"}}, {"beta,", {"beta", ""}}};
    for (const auto& c : cases) {
        Options& o = parse({});
        o.setReleaseTiers(c.text);
        EXPECT_EQ(o.releaseTiers, c.tiers) << c.text;
        EXPECT_FALSE(o.defaultTiers);
        EXPECT_FALSE(o.allVersions);
    }
    Options& o = parse({});
    o.disableTierFilter();
    EXPECT_TRUE(o.allVersions);
    EXPECT_TRUE(o.releaseTiers.empty());
    o.setReleaseTiers("beta");
    EXPECT_THAT(o.releaseTiers, ElementsAre("beta"));
    EXPECT_TRUE(o.allVersions);
}

TEST_F(StoreTest, WebSecretNarrowsOnlyTheBuiltInTiers) {
    setenv("WEB_SECRET", "s3cret", 1);
    EXPECT_THAT(parse({}).releaseTiers, ElementsAre("stable", "release"));
    writeHomeFile(".omnisetuprc", "RELEASE_TIERS_FILTER=beta\n");
    EXPECT_THAT(parse({}).releaseTiers, ElementsAre("beta"));
    unsetenv("WEB_SECRET");
}

TEST_F(StoreTest, SetOptionStoresPerProduct) {
    Options& o = parse({});
    o.setOption("", "port = \"8880\"");
    o.setOption("", "port=8443");
    o.setOption("other", "1st-id=a b");
    EXPECT_EQ(o.componentSettings["tavix"]["port"], "8443");
    EXPECT_EQ(o.componentSettings["other"]["1st-id"], "a b");
    EXPECT_RAISES(o.setOption("", "port"), optionRefused, message("err_rc_line", {"port"}));
}

TEST_F(StoreTest, SkipExtCatalog) {
    struct Case {
        std::vector<std::string> args;
        bool skip;
    } cases[] = {{{}, false},
                 {{"--web-interface"}, false},
                 {{"--help-options"}, true},
                 {{"--show-releases"}, true},
                 {{"--show-components"}, false},
                 {{"--remove-everything"}, true},
                 {{"--upgrade-installed-components"}, true},
                 {{"--install-component", "a"}, false},
                 {{"install"}, false}};
    for (const auto& c : cases) EXPECT_EQ(parse(c.args).skipExtCatalog(), c.skip) << ::testing::PrintToString(c.args);
}

// The command line is run again through /bin/sh (service launcher, restart):
// every argument has to arrive byte for byte.
TEST_F(StoreTest, CommandLineSurvivesTheShell) {
    std::vector<std::string> args = {"/usr/sbin/installer",
                                     "--proxy-password",
                                     "p$ss`id`$(id)",
                                     "it's \"q\"",
                                     "\xc3\xa9t\xe9",
                                     "a\nb",
                                     "",
                                     "*",
                                     "~",
                                     "\\x41"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(&a[0]);
    saved_argc = static_cast<int>(args.size());
    saved_argv = argv.data();
    Options& o = parse({});
    const std::string line = o.getCommandLine();
    ASSERT_EQ(line.back(), ' ');

    const std::string script = "set -- " + line + "; for a; do printf '%s\\0' \"$a\"; done";
    int status = -1;
    const std::string out = testsupport::commandOutput("/bin/sh -c " + shell_quote(script), &status);
    EXPECT_EQ(status, 0);
    std::vector<std::string> back;
    std::size_t start = 0;
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out[i] == '\0') {
            back.push_back(out.substr(start, i - start));
            start = i + 1;
        }
    EXPECT_EQ(back, args);

    EXPECT_EQ(o.getWebRestartCommandLine(), line + " --web-interface --with-ssl --disable-browser");
    EXPECT_EQ(o.getLoggedCommandLine().substr(0, 23), "\"/usr/sbin/installer\" \"");
    saved_argc = 0;
    saved_argv = nullptr;
}

TEST_F(StoreTest, WebRestartLineOfTwoArguments) {
    std::vector<std::string> args = {"installer", "--debug"};
    std::vector<char*> argv = {&args[0][0], &args[1][0]};
    saved_argc = 2;
    saved_argv = argv.data();
    EXPECT_EQ(parse({}).getWebRestartCommandLine(),
              "'installer' '--debug'  --web-interface --with-ssl --disable-browser");
    saved_argc = 0;
    saved_argv = nullptr;
}

TEST_F(StoreTest, FailedBuildLeavesDefaultsOnly) {
    ASSERT_RAISES(parse({"--debug", "--show-components", "--show-packages"}), optionRefused,
                  message("err_cmd_override", {"show-packages", "show-components"}));
    Options& o = Options::instance();
    EXPECT_FALSE(o.debug);
    EXPECT_EQ(o.workMode, WM_CONSOLE);
    EXPECT_EQ(o.commandKind, CMD_NONE);
}

// The running system is detected once per process and overrides set after that
// are lost, so each case builds its store in a fresh process and then asks for
// the running system: the overrides of the rc file and of the command line must
// both be in it, the command line's winning.
TEST_F(StoreTest, OverridesReachTheDetectedSystem) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    const std::string rc = "OVERRIDE_OS_VENDOR=RcVendor\nOVERRIDE_OS_ARCH=rcarch\n";
    const struct {
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {{"--override-os-vendor", "CentOS", "--override-os-version", "7.9", "--override-os-name", "Plan9",
          "--override-environment", "kq"},
         "name=Plan9 vendor=CentOS version=7[.]9 arch=rcarch environment=kq;"},
        {{"install", "--override-os-vendor", "AlmaLinux", "--override-os-version=8", "--override-os-arch", "i686"},
         "vendor=AlmaLinux version=8 arch=i686 environment=;"},
        {{"list", "--override-environment", "dedicated"},
         "vendor=RcVendor version=.* arch=rcarch environment=dedicated;"},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                writeHomeFile(".omnisetuprc", rc);
                parse(c.args);
                const Opsys os;
                std::cerr << "name=" << os.name() << " vendor=" << os.vendor() << " version=" << os.version()
                          << " arch=" << os.arch() << " environment=" << os.environment() << ";" << std::endl;
                boost::system::error_code ec;
                boost::filesystem::remove_all(home, ec);
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), c.expected)
            << ::testing::PrintToString(c.args);
    }
}

TEST_F(StoreTest, FinalChecksOfTheLongOptions) {
    const std::string certificate = writeHomeFile("web.pem", "key and certificate");
    const std::string missing = home + "/missing.pem";
    // A certificate still missing may be in place on another try.
    const ErrorKind notYet{ErrorClass::user, RetryAdvice::again, SystemState::stable, SupportAdvice::maybe};
    const struct {
        std::vector<std::string> args;
        const char* key;  // nullptr: accepted
        std::vector<std::string> fields;
        ErrorKind kind;
    } cases[] = {
        {{"--show-options"}, "err_opt_show_options_wo_components", {}, optionRefused},
        {{"--show-options", "--show-packages"}, "err_opt_show_options_wo_components", {}, optionRefused},
        {{"--show-options", "--show-components"}, nullptr, {}, {}},
        {{"--interactive-uninstall"}, "err_opt_int_uninst_wo_rm_everything", {}, optionRefused},
        {{"--interactive-uninstall", "--remove-everything"}, nullptr, {}, {}},
        {{"--web-interface", "--ssl-cert", missing}, "err_misfile", {missing}, notYet},
        {{"--web-interface", "--ssl-cert", certificate}, nullptr, {}, {}},
        {{"--ssl-cert", missing}, nullptr, {}, {}},  // the certificate serves the web wizard only
    };
    for (const auto& c : cases) {
        if (!c.key) {
            const ParseFailure f = parseFailure(c.args);
            EXPECT_FALSE(f.thrown) << ::testing::PrintToString(c.args) << ": " << f.text;
            continue;
        }
        EXPECT_RAISES(parse(c.args), c.kind, message(c.key, c.fields)) << ::testing::PrintToString(c.args);
    }
}

// A missing certificate is worth another try later; the other refusals are not.
TEST_F(StoreTest, MissingCertificateAsksToTryAgain) {
    EXPECT_RAISES(parse({"--web-interface", "--ssl-cert", home + "/none.pem"}),
                  ErrorKind{ErrorClass::user, RetryAdvice::again, SystemState::stable, SupportAdvice::maybe},
                  message("err_misfile", {home + "/none.pem"}));
    EXPECT_RAISES(parse({"--show-options"}), optionRefused, message("err_opt_show_options_wo_components"));
}
