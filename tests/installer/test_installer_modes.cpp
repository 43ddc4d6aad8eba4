// Runs the real installer executable for each mode it answers on its own. Every
// run happens in a private mount namespace with an empty tmpfs over the home
// directory, so the machine's own rc file and saved settings take no part, and
// over the log folder, so that nothing is written outside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <boost/filesystem.hpp>

#include "common/foundation/BuildInfo.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/options/Options.h"
#include "support/MessagesForTesting.h"
#include "support/Scratch.h"

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {
struct RunResult {
    int status = -1;
    std::string out, err;
};

using testsupport::readFile;

// `environment`: assignments the installer runs with ("NAME=value ...", quoted).
// `locale`: the locale it runs in ("de_DE.UTF-8"), generated for the run alone.
RunResult runInstaller(const std::vector<std::string>& args, const std::string& rcFile = std::string(),
                       const std::string& environment = std::string(), const std::string& locale = std::string()) {
    RunResult r;
    const testsupport::ScratchDir dir("omnisetup-modes");
    const std::string& scratch = dir.path;
    const std::string home = getpwuid(geteuid())->pw_dir;

    // Run a copy from the scratch folder: the build tree itself may lie under the
    // home directory that the tmpfs below covers.
    const std::string binary = scratch + "/installer";
    if (std::system(
            ("cp " + shell_quote(OMNISETUP_BINARY_DIR "/installer/installer") + " " + shell_quote(binary)).c_str()) !=
        0) {
        r.err = "cannot copy the installer";
        return r;
    }
    std::string command = shell_quote(binary);
    for (const auto& a : args) command += " " + shell_quote(a);
    std::string script = "mount --make-rprivate / && mount -t tmpfs omnisetup-test " + shell_quote(home) +
                         " && mount -t tmpfs omnisetup-test /var/log && mount -t tmpfs omnisetup-test /usr/local"
                         " && mount -t tmpfs omnisetup-test /var/cache"
                         " || exit 99\n";
    if (!rcFile.empty())
        script += "printf '%s' " + shell_quote(rcFile) + " > " + shell_quote(home + "/.omnisetuprc") + "\n";
    std::string language;
    if (!locale.empty()) {
        // Into a folder of the scratch, not the machine's locale archive.
        const std::string locales = scratch + "/locales";
        script += "mkdir -p " + shell_quote(locales) + " && localedef -i " +
                  shell_quote(locale.substr(0, locale.find('.'))) + " -f UTF-8 " + shell_quote(locales + "/" + locale) +
                  " || exit 98\n";
        language = "-u LC_ALL -u LC_MESSAGES LOCPATH=" + shell_quote(locales) + " LANG=" + shell_quote(locale) + " ";
    }
    script += "exec env " + language + environment + " " + command + " >" + shell_quote(scratch + "/out") + " 2>" +
              shell_quote(scratch + "/err") + "\n";

    const std::string outer =
        "env -u XDG_CONFIG_HOME -u WEB_SECRET -u TAVIX_INSTALLER_DEBUG "
        "-u OM_WEB_UI_DEFAULT_PAGE_OVERRIDE unshare --mount --ipc /bin/sh -c " +
        shell_quote(script);
    const int rc = std::system(outer.c_str());
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = readFile(scratch + "/out");
    r.err = readFile(scratch + "/err");
    return r;
}

std::string longVersion() {
    return Messages::getMessage(msg::Omnisetup) + " " + build::version + " (revision " + build::revision + ")\n";
}
}  // namespace

TEST(InstallerModes, BareVersion) {
    const RunResult r = runInstaller({"--print-version-of-this-binary"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(build::version) + "\n");
}

TEST(InstallerModes, LongVersion) {
    for (const auto& args : {std::vector<std::string>{"-v"}, std::vector<std::string>{"version"}}) {
        const RunResult r = runInstaller(args);
        EXPECT_EQ(r.status, 0) << args[0];
        EXPECT_EQ(r.out, longVersion()) << args[0];
    }
}

TEST(InstallerModes, LongOptionUsage) {
    const RunResult r = runInstaller({"--help-options"});
    EXPECT_EQ(r.status, 0);
    std::string expected;
    for (const char* key : {"usage_header", "usage_install", "usage_remove", "usage_upgrade", "usage_selectors",
                            "usage_list", "usage_feedback", "usage_download", "usage_proxy", "usage_override",
                            "usage_no_warn", "usage_automation", "usage_web", "usage_console", "usage_obsolete",
                            "usage_deprecated", "usage_logging", "usage_help", "usage_end"})
        expected += MessagesForTesting::text(key);
    EXPECT_EQ(r.out, expected);
}

TEST(InstallerModes, CommandHelpAndCompletion) {
    RunResult r = runInstaller({"help", "install", "--completion"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "{\n"
              "  \"--preset\": {\"flag\": false},\n"
              "  \"--with\": {\"flag\": false},\n"
              "  \"--without\": {\"flag\": false},\n"
              "  \"--components\": {\"flag\": false},\n"
              "  \"--options\": {\"flag\": false},\n"
              "  \"--dry-run\": {\"flag\": true}\n"
              "}\n");

    r = runInstaller({"update", "--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.out, StartsWith(Messages::getMessage(msg::usage_cmd_prefix) + "update [PRODUCT] [--panel-only]\n\n"));
    EXPECT_THAT(r.out, HasSubstr("--panel-only"));
}

// The help shows the system as detected with the rc file's overrides, before the
// command line is counted: a help run writes no field from its command line.
TEST(InstallerModes, CommandHelpShowsTheDetectedSystem) {
    const Opsys::opsys_detect host;
    const RunResult r = runInstaller({"install", "--help", "-v", "--override-os-version", "99.9"},
                                     "OVERRIDE_OS_VENDOR=TestVendor\nOVERRIDE_ENVIRONMENT=dedicated\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("--override-os-vendor arg (=TestVendor)"));
    EXPECT_THAT(r.out, HasSubstr("--override-environment arg (=dedicated)"));
    EXPECT_THAT(r.out, HasSubstr("--override-os-arch arg (=" + host.arch + ")"));
    EXPECT_THAT(r.out, Not(HasSubstr("99.9")));
    if (!host.version.empty()) {
        EXPECT_THAT(r.out, HasSubstr("--override-os-version arg (=" + host.version + ")"));
    }
}

TEST(InstallerModes, CommandList) {
    for (const auto& args : {std::vector<std::string>{"-h"}, std::vector<std::string>{"help"}}) {
        const RunResult r = runInstaller(args);
        EXPECT_EQ(r.status, 0) << args[0];
        EXPECT_EQ(r.out, Messages::getMessage(msg::usage_commands)) << args[0];
    }
}

// A refusal of the option store is the run's status report on standard output. The
// option checks and the library's errors are said in the run's language, and point at
// the command's help.
TEST(InstallerModes, StoreErrorsEndTheRun) {
    const struct {
        const char* locale;
        std::vector<std::string> args;
        const char* key;
        std::vector<std::string> fields;
    } refusals[] = {
        {"", {"install", "--preset", "Full", "--components", "a"}, "err_opt_conflict", {"preset", "components"}},
        {"", {"install", "--bogus"}, "err_opt_unknown_option", {"--bogus"}},
        {"de_DE.UTF-8", {"install", "--bogus"}, "err_opt_unknown_option", {"--bogus"}},
        {"de_DE.UTF-8", {"install", "--proxy-port", "abc"}, "err_opt_bad_value", {"--proxy-port", "abc"}},
        {"de_DE.UTF-8",
         {"install", "--preset", "Full", "--components", "a"},
         "err_opt_conflict",
         {"preset", "components"}},
    };
    for (const auto& row : refusals) {
        SCOPED_TRACE(std::string(row.locale) + " " + ::testing::PrintToString(row.args));
        const std::string language = *row.locale ? row.locale : "en_US";
        const std::string refusal = format_text_list(MessagesForTesting::textIn(language, row.key), row.fields);
        const std::string help =
            format_text_list(Messages::getMessageIn(language, msg::err_opt_parse_add), {row.args[0]});
        if (*row.locale) {
            EXPECT_NE(refusal, format_text_list(MessagesForTesting::textIn("en_US", row.key), row.fields));
        }
        const RunResult r = runInstaller(row.args, std::string(), std::string(), row.locale);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, "\nERROR: " + refusal + "\n" + help + "\n");
    }

    RunResult r = runInstaller({"add", "--dry-run"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_THAT(r.out, StartsWith("\nERROR: "));
    EXPECT_THAT(r.out, HasSubstr("components"));
    EXPECT_THAT(r.out,
                HasSubstr("\n" + format_text_list(Messages::getMessage(msg::err_opt_parse_add), {"add"}) + "\n"));

    r = runInstaller({"--service-mode", "components"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.out, HasSubstr(format_message(msg::err_unkn_arg, "components\n")));

    // With XML output the document tells the failure, and the status is 0. The
    // command was refused before it could make the status an installation's.
    r = runInstaller({"install", "--xml", "--preset", "Full", "--components", "a"});
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.out, StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><omnisetup "
                                  "status=\"error\" error_message=\"Options &apos;--preset&apos; and "));
    EXPECT_THAT(r.out, HasSubstr("&#x0A;Run "));

    // An error of the store itself carries its class.
    r = runInstaller({"-v"}, "DEBUG=Yes\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "\nERROR: " + format_text_list(Messages::getMessage(msg::err_bool_val), {"Yes", "DEBUG"}) + "\n\n");
}

// The libraries only the web wizard needs (TLS, crypto, PAM) are neither linked nor
// opened by a run that does not serve it: the loader's list of the files it maps,
// from the start to the end of the run.
TEST(InstallerModes, RunsWithoutTheWebWizardMapNoneOfItsLibraries) {
#if OMNISETUP_WEB_LIBRARY_STUBS
    const std::vector<std::vector<std::string>> runs = {
        {"--version"}, {"--help-options"}, {"help", "install"}, {"install", "--help"}, {"list", "--help"}};
    for (const auto& args : runs) {
        SCOPED_TRACE(args.front());
        const RunResult r = runInstaller(args, std::string(), "LD_DEBUG=files");
        EXPECT_THAT(r.err, HasSubstr("libboost_program_options")) << "the loader listed no files";
        for (const char* library : {"libssl", "libcrypto", "libpam"}) EXPECT_THAT(r.err, Not(HasSubstr(library)));
    }
#else
    GTEST_SKIP() << "this build links the web wizard's libraries";
#endif
}
