// The command-line flow end to end: the installer program runs in the sandbox of
// scripts/sandbox with real apt-get and dpkg, against the sample catalogue, with
// the machine's APT sources replaced by local stand-ins of its own release.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "common/foundation/ShellQuote.h"
#include "support/Checks.h"
#include "support/HttpServer.h"
#include "support/RpmHost.h"
#include "support/SampleCatalogue.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"

namespace {

const std::string installer = OMNISETUP_BINARY_DIR "/installer/installer";

// The stand-in repositories of the host's own release, made once per program.
const std::string& testRepos() {
    static testsupport::ScratchDir dir("cli-test-repos");
    static const std::string path = [] {
        ::chmod(dir.path.c_str(), 0755);
        const std::string script = std::string(OMNISETUP_FIXTURES_DIR) + "/apt/make-test-repos";
        if (std::system((shell_quote(script) + " " + shell_quote(dir.path) + " >/dev/null").c_str()) != 0)
            ADD_FAILURE() << script << " failed";
        return dir.path;
    }();
    return path;
}

// A shell prelude for the sandbox: a Debian 12 host whose only APT source is the
// local stand-in of its release, so that nothing is fetched from outside; then
// `inst` runs the installer against the sample catalogue.
std::string sampleCatalogue() {
    std::string dir = testsupport::sampleCatalogue();
    if (dir.back() != '/') dir += '/';
    return dir;
}

std::string prelude() {
    return "set -u\n"
           "printf '12.11\\n' > /etc/debian_version\n"
           "rm -f /etc/apt/sources.list /etc/apt/sources.list.d/* /etc/apt/trusted.gpg /etc/apt/trusted.gpg.d/*\n"
           "echo " +
           shell_quote("deb [trusted=yes] file:" + testRepos() + "/debian-12.12 bookworm main contrib") +
           " > /etc/apt/sources.list.d/system.list\n"
           "INSTALLER=" +
           shell_quote(installer) + " SOURCE=" + shell_quote(sampleCatalogue() + "products.inf3") +
           "\n"
           "inst() { \"$INSTALLER\" \"$@\" --source \"$SOURCE\"; }\n";
}

std::string inSandbox(const std::string& script) {
    int status = 0;
    const std::string out = testsupport::Sandbox::commandOutput("(" + prelude() + script + ") 2>&1", &status);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return out + "\n[sandbox script failed]";
    return out;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CommandLineFlow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testRepos();
        testsupport::sampleCatalogue();
    }
};

// libcurl and librpm with what they pull in are most of what loading the program
// costs, so a run opens each only when it first downloads or reads an RPM header:
// the answers the program gives on its own, a run from a local catalogue and a
// Debian host never map librpm, and only a download maps libcurl. The loader's own
// account of the files it maps (LD_DEBUG=files) tells; the run over HTTP shows
// that the account sees a library opened late.
TEST_F(CommandLineFlow, LargeLibrariesAreMappedOnlyByRunsThatUseThem) {
    testsupport::TestHttpServer http;
    ASSERT_TRUE(http.server.set_mount_point("/", sampleCatalogue()));
    http.start();
    struct Case {
        const char* name;
        std::string command;
        bool curl;
    };
    const Case cases[] = {
        {"version", "\"$INSTALLER\" --version", false},
        {"help", "\"$INSTALLER\" help", false},
        {"status", "\"$INSTALLER\" --query-status", false},
        {"local", "inst list", false},
        {"http", "\"$INSTALLER\" list --source " + shell_quote(http.base() + "products.inf3"), true},
    };
    std::string script;
    for (const Case& c : cases) {
        const std::string trace = std::string("/tmp/ld-") + c.name;
        script += "LD_DEBUG=files LD_DEBUG_OUTPUT=" + trace + " " + c.command + " >/tmp/out-" + c.name +
                  " 2>&1; echo \"" + c.name + " rc=$?\"\n" + "cat " + trace + ".* > " + trace + "\n" +
                  "grep -q 'file=libc[.]so' " + trace + " && echo '" + c.name + " traced'\n" +
                  "grep -q 'file=libcurl[.]' " + trace + " && echo '" + c.name + " curl'\n" +
                  "grep -q 'file=librpm' " + trace + " && echo '" + c.name + " rpm'\n";
    }
    const std::string out = inSandbox(script + "cat /tmp/out-http\n");
    for (const Case& c : cases) {
        const std::string name = c.name;
        EXPECT_TRUE(has(out, name + " traced\n")) << out;
        EXPECT_EQ(has(out, name + " curl\n"), c.curl) << out;
        EXPECT_FALSE(has(out, name + " rpm\n")) << out;
    }
    // The run over HTTP did what a local one does.
    EXPECT_TRUE(has(out, "http rc=0\n")) << out;
    EXPECT_TRUE(has(out, "local rc=0\n")) << out;
    EXPECT_TRUE(has(out, "version rc=0\n")) << out;
}

TEST_F(CommandLineFlow, InstallsTheSampleProductOnceAndLeavesNoTemporaryFiles) {
    const std::string out = inSandbox(
        "inst install tavix > /tmp/first 2>&1; echo \"first=$?\"\n"
        "cat /tmp/first\n"
        "dpkg-query -W -f 'installed ${Package} ${Version}\\n' tavix-core\n"
        "grep -c 'status=\"success\"' /var/log/tavix/install/om_action_time.xml | sed 's/^/actions=/'\n"
        "[ -e /tmp/omnisetup_system_packages.cache ] && echo cache-left\n"
        "[ -e /etc/apt/sources.list.d/50dn_omnisetup.list ] && echo temporary-left\n"
        "ls /etc/apt/sources.list.d /etc/apt/keyrings | grep -c 'om_back\\|om_new' | sed 's/^/backups=/'\n"
        "inst install tavix > /tmp/second 2>&1; echo \"second=$?\"\n"
        "cat /tmp/second\n"
        "true\n");
    EXPECT_TRUE(has(out, "first=0\n")) << out;
    EXPECT_TRUE(has(out, "The changes were applied successfully.")) << out;
    EXPECT_TRUE(has(out, "installed tavix-core 18.0-1\n")) << out;
    EXPECT_TRUE(has(out, "actions=1\n")) << out;
    EXPECT_FALSE(has(out, "cache-left")) << out;
    EXPECT_FALSE(has(out, "temporary-left")) << out;
    EXPECT_TRUE(has(out, "backups=0\n")) << out;
    // Installing what is installed is refused, naming the version and the product.
    EXPECT_TRUE(has(out, "second=1\n")) << out;
    EXPECT_TRUE(has(out, "Version 18.0 of the product 'tavix' is already installed.")) << out;
}

TEST_F(CommandLineFlow, DryRunInstallsNothingAndCleansUp) {
    const std::string out = inSandbox(
        "inst install tavix --dry-run > /tmp/run 2>&1; echo \"rc=$?\"\n"
        "cat /tmp/run\n"
        "dpkg-query -W tavix-core >/dev/null 2>&1 && echo installed\n"
        "[ -e /etc/apt/sources.list.d/50dn_omnisetup.list ] && echo temporary-left\n"
        "[ -e /etc/apt/sources.list.d/tavix.list ] && echo persistent-left\n"
        "true\n");
    EXPECT_TRUE(has(out, "rc=0\n")) << out;
    EXPECT_TRUE(has(out, "tavix-core")) << out;
    EXPECT_FALSE(has(out, "\ninstalled")) << out;
    EXPECT_FALSE(has(out, "temporary-left")) << out;
    // Nothing was installed, so nothing was committed: the persistent list went back.
    EXPECT_FALSE(has(out, "persistent-left")) << out;
}

// A critical "post" action that fails: the run fails with its text and leaves the
// failure flag, and the next installation notices the earlier failure.
TEST_F(CommandLineFlow, FailedPostActionLeavesTheFlagForTheNextRun) {
    const std::string description = sampleCatalogue() + "tavix/18.0/debian-12.inf3";
    // The product's state folder, which a host of the product has.
    const std::string out = inSandbox(
        "mkdir -p /var/helvarine\n"
        "cp " +
        shell_quote(description) +
        " /tmp/original.inf3\n"
        "sed -i 's|</build>|<bootstrapper><action sequence=\"post\" exec-cmd=\"exit 1\"/></bootstrapper></build>|' " +
        shell_quote(description) +
        "\n"
        "inst install tavix-18.0 > /tmp/run 2>&1; echo \"first=$?\"; cat /tmp/run\n"
        "[ -e /var/helvarine/omnisetup-installation-failure.flag ] && echo flag-kept\n"
        "cp /tmp/original.inf3 " +
        shell_quote(description) +
        "\n"
        "inst add tavix --components nightjar-backup > /tmp/run 2>&1; echo \"second=$?\"\n"
        "grep -c 'Failure of previous installation was detected' /var/log/tavix/install/omnisetup3.log | "
        "sed 's/^/noticed=/'\n"
        "[ -e /var/helvarine/omnisetup-installation-failure.flag ] && echo flag-left\n"
        "true\n");
    EXPECT_TRUE(has(out, "first=1\n")) << out;
    EXPECT_TRUE(has(out, "An error occurred during performing of installation POST actions (see log for details)."))
        << out;
    EXPECT_TRUE(has(out, "flag-kept")) << out;
    EXPECT_TRUE(has(out, "second=0\n")) << out;
    EXPECT_TRUE(has(out, "noticed=1\n")) << out;
    EXPECT_FALSE(has(out, "flag-left")) << out;
}

// A catalogue that demands another installer version: the demanded binary is
// fetched from the mirror into the private cache, checked, made executable by
// root only and run in place of this one with the same arguments; the mirror keeps
// its copy.
TEST_F(CommandLineFlow, DemandedInstallerVersionIsFetchedAndRunInstead) {
    const std::string catalogue = sampleCatalogue();
    const std::string standIn =
        "#!/bin/sh\n[ \"$1\" = --print-version-of-this-binary ] && { echo 9.9.9; exit 0; }\n"
        "echo \"restarted as $0 with: $*\"\n";
    const std::string out =
        inSandbox("mkdir -p " + shell_quote(catalogue + "Tavix_Installer") + "\n" + "printf '%s' " +
                  shell_quote(standIn) + " > " + shell_quote(catalogue + "Tavix_Installer/inst") + "\n" + "md5sum " +
                  shell_quote(catalogue + "Tavix_Installer/inst") + " > " +
                  shell_quote(catalogue + "Tavix_Installer/inst.md5sum") + "\n" +
                  "sed -i 's|<vendors>|<vendors><exact_required_omnisetup version=\"9.9.9\" binary_name=\"inst\"/>|' " +
                  shell_quote(catalogue + "products.inf3") + "\n" +
                  "inst list; echo \"rc=$?\"\n"
                  "stat -c 'cached %a' /var/cache/helvarine_installer/*_9.9.9\n"
                  "[ -s " +
                  shell_quote(catalogue + "Tavix_Installer/inst") +
                  " ] && echo mirror-kept\n"
                  "true\n");
    EXPECT_TRUE(has(out, "Getting new version of Tavix Installer...")) << out;
    EXPECT_TRUE(has(out, "Getting done, Tavix Installer is ready to restart.")) << out;
    EXPECT_TRUE(has(out, "restarted as /var/cache/helvarine_installer/")) << out;
    EXPECT_TRUE(has(out, "with: list --source " + catalogue + "products.inf3\n")) << out;
    EXPECT_TRUE(has(out, "rc=0\n")) << out;
    EXPECT_TRUE(has(out, "cached 500\n")) << out;
    EXPECT_TRUE(has(out, "mirror-kept")) << out;
}

// Signals while a slow "post" action runs: SIGTERM ends the run with status 2 and
// the interruption report, leaving the failure flag; SIGHUP (a closed terminal)
// waits until the installation is done.
TEST_F(CommandLineFlow, TerminationStopsTheRunAndHangupLetsItFinish) {
    struct Row {
        const char* signal;
        const char* status;
        const char* text;
        bool flagLeft;
    } rows[] = {
        {"TERM", "rc=2\n", "ERROR: Interrupted by user", true},
        {"HUP", "rc=0\n", "The changes were applied successfully.", false},
    };
    const std::string description = sampleCatalogue() + "tavix/18.0/debian-12.inf3";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.signal);
        const std::string out = inSandbox(
            "mkdir -p /var/helvarine\n"
            "sed -i 's|</build>|<bootstrapper><action sequence=\"post\" exec-cmd=\"touch /tmp/started; sleep 3\"/>"
            "</bootstrapper></build>|' " +
            shell_quote(description) +
            "\n"
            "\"$INSTALLER\" install tavix-18.0 --source \"$SOURCE\" > /tmp/run 2>&1 &\n"
            "pid=$!\n"
            "for i in $(seq 1 300); do [ -e /tmp/started ] && break; sleep 0.1; done\n"
            "kill -" +
            row.signal +
            " $pid\n"
            "wait $pid; echo \"rc=$?\"\n"
            "cat /tmp/run\n"
            "[ -e /var/helvarine/omnisetup-installation-failure.flag ] && echo flag-left\n"
            "true\n");
        EXPECT_TRUE(has(out, row.status)) << out;
        EXPECT_TRUE(has(out, row.text)) << out;
        EXPECT_EQ(has(out, "flag-left"), row.flagLeft) << out;
    }
}

// The same installation on a Red Hat-family host: the installer detects it, writes
// the dnf wrapper and its repository file, and real dnf installs the sample RPM.
TEST_F(CommandLineFlow, InstallsTheSampleProductOnAnRpmHost) {
    const std::string verdict = testsupport::Sandbox::run([] {
        testsupport::Checks c;
        testsupport::makeRpmHost();
        const int status = std::system((shell_quote(installer) + " install tavix-18.0 --source " +
                                        shell_quote(sampleCatalogue() + "products.inf3") + " > /tmp/run 2>&1")
                                           .c_str());
        const std::string out = testsupport::readFile("/tmp/run");
        c.yes(WIFEXITED(status) && WEXITSTATUS(status) == 0, "exit status 0: " + out);
        c.yes(has(out, "The changes were applied successfully."), "the success text: " + out);
        c.yes(has(testsupport::installedRpms(), "tavix-core-18.0-1\n"), "tavix-core installed");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// One product's life in one sandbox: each step is a run of its own that reads what
// the previous runs left on the host.
TEST_F(CommandLineFlow, InstallAddRemoveUpgradeAndListOnTheHostsPackages) {
    const std::string out = inSandbox(
        "step() { name=$1; shift; inst \"$@\" > /tmp/step 2>&1; echo \"$name=$?\"; cat /tmp/step; "
        "dpkg-query -W -f '${db:Status-Abbrev}${Package} ${Version};' 'tavix*' 'nightjar*' 2>/dev/null | "
        "sed \"s/^/$name packages: /\"; echo; }\n"
        "step install install tavix-18.0\n"
        "step add add tavix --components nightjar-backup\n"
        "step remove remove tavix --components nightjar-backup\n"
        "step upgrade upgrade tavix-18.5\n"
        "step list list\n");
    EXPECT_TRUE(has(out, "install=0\n")) << out;
    EXPECT_TRUE(has(out, "install packages: ii tavix-core 18.0-1;\n")) << out;
    EXPECT_TRUE(has(out, "add=0\n")) << out;
    EXPECT_TRUE(has(out, "add packages: ii nightjar-backup 1.0-1;ii tavix-core 18.0-1;\n")) << out;
    EXPECT_TRUE(has(out, "remove=0\n")) << out;
    EXPECT_TRUE(has(out, "remove packages: rc nightjar-backup 1.0-1;ii tavix-core 18.0-1;\n") ||
                has(out, "remove packages: ii tavix-core 18.0-1;\n"))
        << out;
    EXPECT_TRUE(has(out, "upgrade=0\n")) << out;
    EXPECT_TRUE(has(out, "upgrade packages: ii tavix-core 18.5-1;\n")) << out;
    EXPECT_TRUE(has(out, "list=0\n")) << out;
    EXPECT_TRUE(has(out, "tavix        (Tavix)")) << out;
}

// Each command runs the stages of the run up to the one after which it answers, and
// no further: a listing never configures more than it lists, and only a change runs
// the installation.
TEST_F(CommandLineFlow, EachCommandStopsAfterItsStage) {
    struct Row {
        const char* name;
        const char* args;
        const char* stages;   // the stages the run built, in order
        const char* printed;  // a line of what it printed
    };
    const Row rows[] = {
        {"all", "list-all", "catalogue", "tavix        tavix-19.1"},
        {"products", "list", "catalogue", "tavix        (Tavix)"},
        {"releases", "list tavix", "catalogue", "tavix        tavix-18.0"},
        {"os", "--show-os-list --select-product-id tavix --select-release-id tavix-18.0", "catalogue selection",
         "Debian12: debian-12.inf3"},
        {"presets", "list tavix-18.0 --presets", "catalogue selection components", "Full - Install all components."},
        {"sources", "list tavix-18.0 --sources", "catalogue selection components",
         "deb [signed-by=/etc/apt/keyrings/tavix.gpg] file:"},
        {"components", "list tavix-18.0 --components", "catalogue selection components configurator",
         "tavix-core        [install] - tavix-core"},
        {"dry-run", "install tavix-18.0 --dry-run", "catalogue selection components configurator plan",
         "1. [I] tavix-core-18.0-1.all"},
        {"install", "install tavix-18.0", "catalogue selection components configurator plan installation",
         "The changes were applied successfully."},
    };
    std::string script =
        "log=/var/log/tavix/install/omnisetup3.log\n"
        "row() { name=$1; shift; rm -f \"$log\"; inst \"$@\" --debug > /tmp/row 2>&1; rc=$?\n"
        "  printf '%s rc=%s stages: %s\\n' \"$name\" \"$rc\" \"$(sed -n 's/.*Run: stage \\([a-z]*\\).*/\\1/p' "
        "\"$log\" | tr '\\n' ' ')\"\n"
        "  sed \"s/^/$name printed: /\" /tmp/row; }\n";
    for (const Row& r : rows) script += std::string("row ") + r.name + " " + r.args + "\n";
    const std::string out = inSandbox(script);
    for (const Row& r : rows) {
        const std::string name = r.name;
        EXPECT_TRUE(has(out, name + " rc=0 stages: " + r.stages + " \n")) << name << "\n" << out;
        std::string printed;
        for (std::size_t at = out.find(name + " printed: "); at != std::string::npos;
             at = out.find(name + " printed: ", at + 1))
            printed += out.substr(at, out.find('\n', at) - at) + "\n";
        EXPECT_TRUE(has(printed, r.printed)) << name << "\n" << out;
    }
}

}  // namespace
