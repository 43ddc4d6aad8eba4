// The command-line flow end to end: the installer program runs in the sandbox of
// scripts/sandbox with real apt-get and dpkg, against the sample catalogue, with
// the machine's APT sources replaced by local stand-ins of its own release.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/foundation/BuildInfo.h"
#include "common/foundation/ShellQuote.h"
#include "installer/download/CurlLibrary.h"
#include "installer/transaction/apt/support_apt_host.h"
#include "messages/Catalogues.h"
#include "support/Checks.h"
#include "support/Commands.h"
#include "support/HttpServer.h"
#include "support/InstallerCopies.h"
#include "support/InstallerLog.h"
#include "support/RpmHost.h"
#include "support/SampleCatalogue.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"

namespace {

const std::string installer = OMNISETUP_BINARY_DIR "/installer/installer";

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
           shell_quote("deb [trusted=yes] file:" + apttest::testRepos() + "/debian-12.12 bookworm main contrib") +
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

// A shell prelude to a run whose log is read: the log as the host's earlier runs
// left it, developer lines among them, and an rc file, whose reading is logged too.
// `logMark` notes the log's end; `sinceMark` prints what was written after it.
std::string earlierRunsAndLogMark() {
    return "mkdir -p /var/log/tavix/install\n"
           "printf %s " +
           shell_quote(testsupport::earlierRunsLog()) + " > " + testsupport::installerLogPath +
           "\n"
           "printf 'DEBUG=no\\n' > \"${HOME:-/root}/.omnisetuprc\"\n"
           "logMark() { mark=$(stat -c %s " +
           testsupport::installerLogPath + "); }\n" + "sinceMark() { tail -c +$((mark + 1)) " +
           testsupport::installerLogPath + "; }\n";
}

// A script that runs the command (which names the arguments as $args) once for each
// of the argument lists, the shell words of `lists`: "<args> rc=<status>", then each
// line it printed as "<args> printed: <line>".
std::string eachRun(const std::string& command, const std::string& lists) {
    return "for args in " + lists + "; do\n  " + command +
           " > /tmp/row 2>&1; echo \"$args rc=$?\"\n"
           "  sed \"s/^/$args printed: /\" /tmp/row\n"
           "done\n";
}

// A run of the installer per row, each with the stages of the run its debug log
// names, in order, and what it printed.
struct StageRow {
    const char* name;
    const char* args;
    const char* stages;   // the stages the run built, in order
    const char* printed;  // a line of what it printed
};

// "<name> rc=<status> stages: <stage> <stage> ... \n" a row, then each line it
// printed as "<name> printed: <line>".
template <std::size_t N>
std::string runStageRows(const StageRow (&rows)[N]) {
    std::string script =
        "log=/var/log/tavix/install/omnisetup3.log\n"
        "row() { name=$1; shift; rm -f \"$log\"; inst \"$@\" --debug > /tmp/row 2>&1; rc=$?\n"
        "  printf '%s rc=%s stages: %s\\n' \"$name\" \"$rc\" \"$(sed -n 's/.*Run: stage \\([a-z]*\\).*/\\1/p' "
        "\"$log\" | tr '\\n' ' ')\"\n"
        "  sed \"s/^/$name printed: /\" /tmp/row; }\n";
    for (const StageRow& r : rows) script += std::string("row ") + r.name + " " + r.args + "\n";
    return inSandbox(script);
}

// The lines the row of that name printed, with their prefix.
std::string printedBy(const std::string& out, const std::string& name) {
    std::string printed;
    for (std::size_t at = out.find(name + " printed: "); at != std::string::npos;
         at = out.find(name + " printed: ", at + 1))
        printed += out.substr(at, out.find('\n', at) - at) + "\n";
    return printed;
}

class CommandLineFlow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        apttest::testRepos();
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
                  "grep -q 'file=libcurl[.]' " + trace + " && echo '" + c.name + " curl'\n" + "grep -q 'file=librpm' " +
                  trace + " && echo '" + c.name + " rpm'\n";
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

// A command that installs nothing leaves the package manager's configuration as it
// found it, however it ends: dpkg's foreign architectures and every file under
// /etc/apt (path, mode, content) are compared before and after. It ends normally,
// with a failure after the sources were configured (the host's own release source
// is gone), and interrupted while apt-get refreshes the indexes. An installation
// keeps what it needs.
TEST_F(CommandLineFlow, CommandsThatInstallNothingLeaveThePackageManagerAsTheyFoundIt) {
    const std::string out = inSandbox(R"SH(snapshot() {
  dpkg --print-foreign-architectures | sed 's/^/architecture /'
  find /etc/apt -printf '%p %m %y\n' | sort
  find /etc/apt -type f -exec md5sum {} + | sort
}
compare() { snapshot > /tmp/after; diff /tmp/before /tmp/after > /tmp/diff && echo "$1 unchanged" || { echo "$1 changed:"; cat /tmp/diff; }; }
printf '#!/bin/sh\ntouch /tmp/held\nwhile [ ! -e /tmp/go ]; do sleep 0.1; done\n' > /tmp/hold
chmod 755 /tmp/hold
for args in 'install tavix --dry-run' 'list tavix-18.0 --components' 'list tavix-18.0 --sources' 'list tavix-18.0 --presets' 'list-all'; do
  snapshot > /tmp/before; inst $args > /tmp/run 2>&1; echo "$args rc=$?"; compare "$args"
  tail -n 2 /tmp/run | sed "s/^/$args ends: /"
done
# A failure after the sources were configured: no source of the host's own release.
mv /etc/apt/sources.list.d/system.list /tmp/system.list
snapshot > /tmp/before; inst list tavix-18.0 --components > /tmp/run 2>&1; echo "failing rc=$?"
grep -c "No source of the system's packages" /tmp/run | sed 's/^/failing found=/'; compare failing
mv /tmp/system.list /etc/apt/sources.list.d/system.list
# Interrupted while apt-get refreshes the indexes, after the architecture was registered.
echo 'APT::Update::Pre-Invoke {"/tmp/hold";};' > /etc/apt/apt.conf.d/00hold
snapshot > /tmp/before
"$INSTALLER" install tavix --dry-run --source "$SOURCE" > /tmp/run 2>&1 &
pid=$!
waited=0; until [ -e /tmp/held ] || [ $waited -ge 3000 ]; do sleep 0.1; waited=$((waited + 1)); done
dpkg --print-foreign-architectures | sed 's/^/while held: /'
kill -INT $pid; touch /tmp/go; wait $pid; echo "interrupted rc=$?"; compare interrupted
rm /etc/apt/apt.conf.d/00hold
inst install tavix-18.0 > /tmp/run 2>&1; echo "install rc=$?"
dpkg --print-foreign-architectures | sed 's/^/installed: /'
ls /etc/apt/keyrings | sed 's/^/installed: /'
)SH");
    for (const std::string row : {"install tavix --dry-run", "list tavix-18.0 --components",
                                  "list tavix-18.0 --sources", "list tavix-18.0 --presets", "list-all"}) {
        EXPECT_TRUE(has(out, row + " rc=0\n")) << out;
        EXPECT_TRUE(has(out, row + " unchanged\n")) << out;
    }
    // What a listing registered for its answer is said to be gone again, in one line;
    // a dry run ends saying that it installed nothing. Listings that configure
    // nothing say neither.
    const std::string removed =
        "The package sources and the i386 architecture registered for this answer were removed again.\n";
    EXPECT_TRUE(has(out, "install tavix --dry-run ends: " + removed +
                             "install tavix --dry-run ends: Nothing was installed (dry run).\n"))
        << out;
    EXPECT_TRUE(has(out, "list tavix-18.0 --components ends: " + removed)) << out;
    for (const std::string row : {"list tavix-18.0 --sources", "list tavix-18.0 --presets", "list-all"})
        EXPECT_FALSE(has(out, row + " ends: The package sources")) << out;
    EXPECT_EQ(out.find("Nothing was installed"), out.rfind("Nothing was installed")) << out;
    EXPECT_TRUE(has(out, "failing rc=1\nfailing found=1\nfailing unchanged\n")) << out;
    // The architecture was there while the run was held, and went with the run.
    EXPECT_TRUE(has(out, "while held: i386\n")) << out;
    EXPECT_TRUE(has(out, "interrupted rc=2\ninterrupted unchanged\n")) << out;
    EXPECT_TRUE(has(out, "install rc=0\ninstalled: i386\n")) << out;
    EXPECT_TRUE(has(out, "installed: tavix.gpg\n")) << out;
}

// The status query while a run is held in its index refresh, after an earlier run
// failed: busy, with the running run's state only (exit status 1 in text, the
// document in XML); once nothing runs, the last run's end. A second run is refused
// naming the process that holds the lock, and what can be done.
TEST_F(CommandLineFlow, WhileBusyTheAnswersTellOnlyTheRunningRunAndWhoItIs) {
    const std::string out = inSandbox(R"SH(inst install tavix-18.0 > /dev/null 2>&1
inst install tavix-18.0 > /tmp/run 2>&1; echo "failed rc=$?"
printf '#!/bin/sh\ntouch /tmp/held\nwhile [ ! -e /tmp/go ]; do sleep 0.1; done\n' > /tmp/hold
chmod 755 /tmp/hold
echo 'APT::Update::Pre-Invoke {"/tmp/hold";};' > /etc/apt/apt.conf.d/00hold
"$INSTALLER" upgrade tavix-18.5 --source "$SOURCE" --proxy-pass hidden-word > /tmp/upgrade 2>&1 &
pid=$!
echo "holder $pid"
waited=0; until [ -e /tmp/held ] || [ $waited -ge 3000 ]; do sleep 0.1; waited=$((waited + 1)); done
"$INSTALLER" --query-status > /tmp/text; echo "busy text rc=$?"; sed 's/^/busy text: /' /tmp/text
"$INSTALLER" --query-status --enable-xml-output > /tmp/xml; echo "busy xml rc=$?"; sed 's/^/busy xml: /' /tmp/xml
inst list tavix-18.0 --components > /tmp/second 2>&1; echo "second rc=$?"; sed 's/^/second: /' /tmp/second
touch /tmp/go; wait $pid; echo "upgrade rc=$?"
"$INSTALLER" --query-status > /tmp/text; echo "idle rc=$?"; sed 's/^/idle: /' /tmp/text
)SH");
    EXPECT_TRUE(has(out, "failed rc=1\n")) << out;
    EXPECT_TRUE(has(out, "busy text rc=1\n")) << out;
    EXPECT_TRUE(has(out, "busy text: BUSY: Update operation was locked by another update process.\n")) << out;
    EXPECT_TRUE(has(out, "busy xml rc=0\n")) << out;
    EXPECT_TRUE(has(out, "status=\"query_busy\"")) << out;
    // Nothing of the earlier failure while the upgrade runs.
    EXPECT_FALSE(has(out, "busy text: Omnisetup failed")) << out;
    EXPECT_FALSE(has(out, "already installed")) << out;
    EXPECT_FALSE(has(out, "finished=")) << out;
    EXPECT_FALSE(has(out, "failed=")) << out;
    // The holder by its process id and command line, as a second run and the query meet it.
    const std::size_t at = out.find("holder ");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string pid = out.substr(at + 7, out.find('\n', at) - at - 7);
    // A password on the holder's command line is not shown.
    const std::string holder = "It is held by process " + pid + " (" + installer + " upgrade tavix-18.5 --source " +
                               sampleCatalogue() + "products.inf3 --proxy-pass ***).\n";
    EXPECT_FALSE(has(out, "hidden-word")) << out;
    const std::string advice = "Wait for it to end, or stop it with 'installer stop'.\n";
    EXPECT_TRUE(has(out, "second rc=1\nsecond: \nsecond: BUSY: Update operation was locked by another update "
                         "process.\nsecond: " + holder + "second: " + advice))
        << out;
    EXPECT_TRUE(has(out, "busy text: " + holder + "busy text: " + advice)) << out;
    EXPECT_TRUE(has(out, "upgrade rc=0\n")) << out;
    EXPECT_TRUE(has(out, "idle rc=0\n")) << out;
    EXPECT_TRUE(has(out, "idle: Omnisetup finished. \n")) << out;
}

// An installation the catalogue cannot serve, asked for with the long options and
// XML output: the answer is one status document that names the failure, the exit
// status is 0 (the document carries the outcome), and nothing was installed or
// left configured.
TEST_F(CommandLineFlow, ARefusedInstallationAnswersWithOneXmlDocument) {
    const std::string out = inSandbox(
        "inst --select-product-id tavix --select-release-id tavix-0.1 --install-everything --enable-xml-output "
        "--no-daemon > /tmp/run 2>/tmp/err; echo \"rc=$?\"\n"
        "cat /tmp/run\n"
        "grep -q '<?xml' /tmp/err && echo xml-on-stderr\n"
        "dpkg-query -W tavix-core >/dev/null 2>&1 && echo installed\n"
        "ls /etc/apt/sources.list.d/\n"
        "true\n");
    const std::string advice =
        "Run Tavix Installer with the --show-releases option or the &apos;list&apos; command to get the list of "
        "products and their latest releases available for installation. Use the --show-all-releases option or the "
        "&apos;list-all&apos; command to get the list of all products and their releases from the installation "
        "source.&#x0A;";
    EXPECT_EQ(out,
              "rc=0\n"
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><omnisetup status=\"install_error\" "
              "error_message=\"There is no release with ID &apos;tavix-0.1&apos; of product &apos;tavix&apos; at the "
              "installation source.&#x0A;" +
                  advice +
                  "\" error_class=\"user\" />\n"
                  "system.list\n");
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
        "inst add tavix --components nightjar-backup --debug > /tmp/run 2>&1; echo \"second=$?\"\n"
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
// its copy. The demand counts wherever the catalogue makes it: in the vendors
// file, in the build description of a selected release (read once the release is
// chosen), and in a build description that is the whole catalogue.
TEST_F(CommandLineFlow, DemandedInstallerVersionIsFetchedAndRunInstead) {
    const std::string catalogue = sampleCatalogue();
    struct Row {
        const char* where;
        std::string demandingFile;  // gets the demand as a child of its root
        std::string source;
        std::string arguments;
    } rows[] = {
        {"vendors file", catalogue + "products.inf3", catalogue + "products.inf3", "list"},
        {"description of the selected release", catalogue + "tavix/18.0/debian-12.inf3", catalogue + "products.inf3",
         "install tavix-18.0"},
        {"single build description", catalogue + "tavix/18.0/debian-12.inf3", catalogue + "tavix/18.0/debian-12.inf3",
         "list"},
    };
    const std::string standIn =
        "#!/bin/sh\n[ \"$1\" = --print-version-of-this-binary ] && { echo 9.9.9; exit 0; }\n"
        // Started through the descriptor its checks read: the script's own name is that
        // descriptor's, which leads to the file.
        "echo \"restarted as $(readlink -f \"$0\") with: $*\"\n";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        // The binaries lie beside the file the source names.
        const std::string binaries = row.source.substr(0, row.source.rfind('/') + 1) + "Tavix_Installer";
        const std::string out =
            inSandbox("mkdir -p " + shell_quote(binaries) + "\nprintf '%s' " + shell_quote(standIn) + " > " +
                      shell_quote(binaries + "/inst") + "\nmd5sum " + shell_quote(binaries + "/inst") + " > " +
                      shell_quote(binaries + "/inst.md5sum") +
                      "\n"
                      "sed -i 's#</\\(vendors\\|build\\)>#<exact_required_omnisetup version=\"9.9.9\" "
                      "binary_name=\"inst\"/>&#' " +
                      shell_quote(row.demandingFile) + "\n\"$INSTALLER\" " + row.arguments + " --source " +
                      shell_quote(row.source) +
                      "; echo \"rc=$?\"\n"
                      "stat -c 'cached %a' /var/cache/helvarine_installer/*_9.9.9\n"
                      "[ -s " +
                      shell_quote(binaries + "/inst") +
                      " ] && echo mirror-kept\n"
                      "true\n");
        EXPECT_TRUE(has(out, "Getting new version of Tavix Installer...")) << out;
        EXPECT_TRUE(has(out, "Download complete; Tavix Installer is ready to restart.")) << out;
        EXPECT_TRUE(has(out, "restarted as /var/cache/helvarine_installer/")) << out;
        EXPECT_TRUE(has(out, "with: " + row.arguments + " --source " + row.source + "\n")) << out;
        EXPECT_TRUE(has(out, "rc=0\n")) << out;
        EXPECT_TRUE(has(out, "cached 500\n")) << out;
        EXPECT_TRUE(has(out, "mirror-kept")) << out;
    }
}

// Two demands for different versions, the vendors file's for a newer installer and the
// product file's for this one: the run upgrades itself once, to the version the
// vendors file asks for, and the new installer, asked for another version still, ends
// with an error naming both demands and their files instead of restarting again.
TEST_F(CommandLineFlow, ContradictingDemandsEndAfterOneRestart) {
    const std::string catalogue = sampleCatalogue();
    const std::string other = testsupport::otherInstallerVersion();
    testsupport::ScratchDir copies("installer-other-version");
    testsupport::writeInstallerOfOtherVersion(installer, copies.path + "/inst");
    const std::string binaries = catalogue + "Tavix_Installer";
    const std::string out = inSandbox(
        "mkdir -p " + shell_quote(binaries) + "\ncp " + shell_quote(copies.path + "/inst") + " " +
        shell_quote(binaries + "/inst") + "\nmd5sum " + shell_quote(binaries + "/inst") + " > " +
        shell_quote(binaries + "/inst.md5sum") + "\nsed -i 's#</vendors>#<exact_required_omnisetup version=\"" + other +
        "\" binary_name=\"inst\"/>&#' " + shell_quote(catalogue + "products.inf3") +
        "\nsed -i 's#</product>#<exact_required_omnisetup version=\"" + build::version + "\"/>&#' " +
        shell_quote(catalogue + "tavix/product.inf3") +
        "\n"
        // A run that restarted without end would be stopped here, and fail below.
        "timeout 300 \"$INSTALLER\" list --source " +
        shell_quote(catalogue + "products.inf3") +
        "; echo \"rc=$?\"\n"
        "true\n");
    std::size_t restarts = 0;
    for (std::size_t at = out.find("Doing restart of Tavix Installer..."); at != std::string::npos;
         at = out.find("Doing restart of Tavix Installer...", at + 1))
        ++restarts;
    EXPECT_EQ(restarts, 1u) << out;
    EXPECT_TRUE(has(out, "rc=1\n")) << out;
    EXPECT_TRUE(has(out, "The catalogue demands two versions of Tavix Installer: " + other + " in " + catalogue +
                             "products.inf3, which this run has already upgraded itself to, and " + build::version +
                             " in " + catalogue + "tavix/product.inf3. A run upgrades itself only once."))
        << out;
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
        // Interrupted inside the installation: packages have changed, so it is not
        // said that nothing was.
        EXPECT_FALSE(has(out, "Nothing was changed.")) << out;
    }
}

// What the loaded catalogue can already refuse is refused before any source is
// configured (no index refresh, no foreign architecture), with the names that would
// have been valid where the refusal is about a name.
TEST_F(CommandLineFlow, RefusalsComeBeforeAnySourceIsConfigured) {
    const StageRow rows[] = {
        {"type", "install tavix-18.0 --preset Ful", "catalogue selection components",
         "There is no installation type 'Ful' of the product 'tavix'. Installation types: Full, Custom."},
        {"component", "install tavix-18.0 --components no-such", "catalogue selection components",
         "The following component(s) were not found in the product 'tavix': no-such."},
        {"upgrade", "upgrade tavix-18.5", "catalogue selection", "The product 'tavix' is not installed yet."},
    };
    const std::string out = runStageRows(rows);
    for (const StageRow& r : rows) {
        const std::string name = r.name;
        EXPECT_TRUE(has(out, name + " rc=1 stages: " + r.stages + " \n")) << name << "\n" << out;
        EXPECT_TRUE(has(out, r.printed)) << name << "\n" << out;
        EXPECT_TRUE(has(printedBy(out, name), r.printed)) << name << "\n" << out;
        EXPECT_FALSE(has(out, name + " printed: " + "Synchronizing")) << name << "\n" << out;
        EXPECT_FALSE(has(out, name + " printed: " + "Registering")) << name << "\n" << out;
    }
}

// A number setting given beyond its maximum with --options is refused with the
// setting's own error text, before anything is installed.
TEST_F(CommandLineFlow, ANumberSettingBeyondItsRangeIsRefused) {
    const std::string description = sampleCatalogue() + "tavix/18.0/debian-12.inf3";
    const std::string out = inSandbox(
        "sed -i 's|\"/></component>|\"><settings><setting id=\"port\" type=\"integer\" min=\"1\" max=\"65535\">"
        "<name>Port</name><error-message>Not a port</error-message></setting></settings></package></component>|' " +
        shell_quote(description) +
        "\n"
        "inst install tavix-18.0 --options port=70000 > /tmp/run 2>&1; echo \"rc=$?\"\n"
        "cat /tmp/run\n"
        "dpkg-query -W tavix-core >/dev/null 2>&1 && echo installed\n"
        "true\n");
    EXPECT_TRUE(has(out, "rc=1\n")) << out;
    EXPECT_TRUE(has(out, "Unable to apply the setting 'port' because of incorrect value ('70000'): Not a port\n"))
        << out;
    EXPECT_FALSE(has(out, "\ninstalled")) << out;
}

// A product or release that the catalogue holds but the selection may not take is
// refused for its real cause, not as missing from the source.
TEST_F(CommandLineFlow, RefusedSelectionNamesItsRealCause) {
    const std::string out = inSandbox("inst install tavix-18.0 > /dev/null 2>&1 || echo first-install-failed\n" +
                                      eachRun("inst $args", "'install lumen' 'upgrade tavix-19.1'"));
    EXPECT_FALSE(has(out, "first-install-failed")) << out;
    EXPECT_TRUE(has(out, "install lumen rc=1\n")) << out;
    EXPECT_TRUE(has(out,
                    "install lumen printed: ERROR: The products 'Lumen' and 'Tavix' cannot be installed on the "
                    "same server."))
        << out;
    EXPECT_TRUE(has(out, "upgrade tavix-19.1 rc=1\n")) << out;
    EXPECT_TRUE(has(out,
                    "upgrade tavix-19.1 printed: ERROR: You can upgrade Tavix 18.0 only to Tavix 19.0 or "
                    "earlier. If you want to upgrade to the latest version, refer to the following article: "
                    "https://tavix.invalid/kb/upgrade"))
        << out;
    EXPECT_FALSE(has(out, "at the installation source")) << out;
}

// A source that cannot serve (a refused connection, a name that does not resolve) is
// named, with what the operator can do: check its address or give another source;
// a missing local directory is called one, named once.
// A listing that needs a release names the option given and the release ids; a
// release list of an unknown product is refused.
TEST_F(CommandLineFlow, WhatCannotBeServedSaysWhatWasTriedAndWhatToDo) {
    const std::string dead = "http://127.0.0.1:9/products.inf3";
    const std::string unresolved = "http://mirror.example.invalid/products.inf3";
    const std::string out = inSandbox(
        "row() { name=$1; shift; \"$INSTALLER\" \"$@\" > /tmp/row 2>&1; echo \"$name rc=$?\"; "
        "sed \"s/^/$name: /\" /tmp/row; }\n"
        "row dead list --source " + dead + " --tries 1\n"
        "row dead-dir list --source http://127.0.0.1:9/ --tries 1\n"
        "row dead-long --show-releases --source " + dead + " --download-retry-count 1\n"
        // A name no resolver knows: the sandbox's only resolver is a loopback port where nothing answers.
        "echo 'nameserver 127.0.0.1' > /etc/resolv.conf\n"
        "row unresolved list --source " + unresolved + " --tries 1\n"
        "row dir list --source /nonexistent\n"
        "row dir-slash list --source /nonexistent/\n"
        "row dir-file list --source /nonexistent/products.inf3\n"
        "row sources list --sources --source \"$SOURCE\"\n"
        "row components list tavix --components --source \"$SOURCE\"\n"
        "row unknown --select-product-id tavx --show-releases --source \"$SOURCE\"\n");
    // A host that did not answer: its address is what to check, or another source;
    // more tries would not help, and the fallback file was tried once.
    const auto linesOf = [&out](const std::string& row) {
        std::string lines;
        for (std::size_t at = out.find(row + ": "); at != std::string::npos; at = out.find(row + ": ", at + 1))
            if (at == 0 || out[at - 1] == '\n') lines += out.substr(at, out.find('\n', at) - at) + "\n";
        return lines;
    };
    const auto silent = [](const std::string& source) {
        return "The installation source " + source +
               " did not answer (host unknown or unreachable). Check its address, or give "
               "another source with --source.\n";
    };
    // A port that refuses answered: it is said to have refused, never to have kept silent.
    const auto refused = [](const std::string& source) {
        return "The installation source " + source +
               " refused the connection. Check its address and port, or give another source with --source.\n";
    };
    for (const std::string row : {"dead", "dead-dir", "dead-long", "unresolved"}) {
        const std::string printed = linesOf(row);
        EXPECT_TRUE(has(out, row + " rc=1\n")) << out;
        EXPECT_FALSE(has(printed, "--tries")) << out;
        EXPECT_FALSE(has(printed, "--download-retry-count")) << out;
    }
    // A source folder: the first file waits once between its two tries, the second
    // file on the same refusing host is tried once, without a wait, and asked: each
    // is said refused by the host, none kept silent.
    const std::string dir = linesOf("dead-dir");
    EXPECT_TRUE(has(dir, "Can't process versions.inf3: ")) << out;
    EXPECT_EQ(dir.find("Will retry in 3"), dir.rfind("Will retry in 3")) << out;
    EXPECT_TRUE(has(dir, "Downloading file products.inf3 (retry 1 of 1)")) << out;
    EXPECT_FALSE(has(dir, "Downloading file versions.inf3 (retry")) << out;
    EXPECT_TRUE(has(dir, "The host 127.0.0.1 refused the connection on port 9. Will retry in 3 seconds...")) << out;
    // Each file's failure is the refusal: the second was asked too.
    const std::string refusal = "The host 127.0.0.1 refused the connection on port 9.\n";
    EXPECT_NE(dir.find(refusal), dir.rfind(refusal)) << out;
    for (const std::string row : {"dead", "dead-dir", "dead-long"}) {
        EXPECT_FALSE(has(linesOf(row), "did not answer")) << out;
        EXPECT_FALSE(std::regex_search(linesOf(row), std::regex(R"([^.]\.\.[^.])"))) << out;
    }
    EXPECT_TRUE(has(out, "dead-dir: " + refused("http://127.0.0.1:9/"))) << out;
    EXPECT_TRUE(has(out, "dead: ERROR: Failed to read product information from the file products.inf3: ")) << out;
    EXPECT_TRUE(has(out, "dead: " + refused(dead))) << out;
    EXPECT_TRUE(has(out, "dead-long: " + refused(dead))) << out;
    EXPECT_TRUE(has(out, "unresolved: " + silent(unresolved))) << out;
    for (const std::string row : {"dir", "dir-slash", "dir-file"}) {
        EXPECT_TRUE(has(out, row + " rc=1\n")) << out;
        EXPECT_TRUE(has(out,
                        row + ": ERROR: The directory /nonexistent of the installation source was not found. Give an "
                              "existing directory with --source.\n"))
            << out;
        EXPECT_EQ(linesOf(row).find("nonexistent"), linesOf(row).rfind("nonexistent")) << out;
        EXPECT_NE(linesOf(row).find("nonexistent"), std::string::npos) << out;
    }
    EXPECT_TRUE(has(out, "sources rc=1\n")) << out;
    EXPECT_TRUE(has(out,
                    "sources: ERROR: The option '--sources' needs an exact release: a release ID, or a product ID "
                    "and a version. Release IDs: tavix-18.0, tavix-18.5, tavix-19.0, tavix-19.1, TAVIX_12_0_18, "
                    "TAVIX_12_5_30, lumen-2.0, lumen-3.0.\n"))
        << out;
    EXPECT_TRUE(has(out,
                    "components: ERROR: The option '--components' needs an exact release: a release ID, or a "
                    "product ID and a version. Release IDs: tavix-18.0, tavix-18.5, tavix-19.0, tavix-19.1, "
                    "TAVIX_12_0_18, TAVIX_12_5_30.\n"))
        << out;
    EXPECT_TRUE(has(out, "unknown rc=1\n")) << out;
    EXPECT_TRUE(has(out, "unknown: ERROR: There is no product with ID 'tavx' at the installation source.\n")) << out;
    EXPECT_FALSE(has(out, "unknown: --- prod_id")) << out;
}

// A listing that cannot read the catalogue says so and where to look for help, on
// screen and in its log; it never speaks of packages not installed, which a failed
// installation does. Each run's own lines of the log follow it as "<args> logged: ".
TEST_F(CommandLineFlow, FailedListingGivesNoInstallationAdvice) {
    const std::string out = inSandbox("mkdir -p /tmp/empty\n" + earlierRunsAndLogMark() +
                                      "for args in list list-all 'install tavix'; do\n"
                                      "  logMark\n"
                                      "  \"$INSTALLER\" $args --source /tmp/empty/products.inf3 > /tmp/row 2>&1\n"
                                      "  echo \"$args rc=$?\"; sed \"s/^/$args printed: /\" /tmp/row\n"
                                      "  sinceMark | sed \"s/^/$args logged: /\"\n"
                                      "done\n");
    for (const std::string command : {"list", "list-all"}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(has(out, command + " rc=1\n")) << out;
        EXPECT_TRUE(
            has(out, command + " printed: ERROR: Failed to read product information from the file products.inf3: "))
            << out;
        EXPECT_TRUE(has(out, command + " printed: Visit ")) << out;
        EXPECT_TRUE(has(out, "] Error: Failed to read product information from the file products.inf3: Can't "
                             "process products.inf3: The file /tmp/empty/products.inf3 was not found.\n" +
                                 command + " logged: ["))
            << out;
        // The advice goes on with the error's line, on a row with the line's time.
        EXPECT_TRUE(has(out, "] Visit https://")) << out;
    }
    std::string listing;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("list", 0) == 0) listing += line + "\n";
    EXPECT_FALSE(has(listing, "installed.")) << out;
    EXPECT_FALSE(has(listing, "install the packages")) << out;
    // Nor does an installation whose catalogue did not load: it had nothing to install.
    EXPECT_TRUE(has(out, "install tavix printed: ERROR: Failed to read product information")) << out;
    EXPECT_FALSE(has(out, "Not all packages were installed.")) << out;
    EXPECT_FALSE(has(out, "install the packages again")) << out;
}

// A hook that holds the run where it is called until the test lets it go (/tmp/go),
// saying it is held (/tmp/held); and apt-get's file method, held in a real
// installation, never in its simulation.
const std::string holdHooks = R"SH(cat > /tmp/hold <<'EOF'
#!/bin/sh
touch /tmp/held
while [ ! -e /tmp/go ]; do sleep 0.1; done
EOF
cat > /tmp/file-method <<'EOF'
#!/bin/sh
case " $(tr '\0' ' ' < /proc/$PPID/cmdline)" in *" --just-print "*) ;; *" install "*) /tmp/hold ;; esac
exec /usr/lib/apt/methods/file "$@"
EOF
chmod 755 /tmp/hold /tmp/file-method
)SH";

// Waits for the run to reach its hold (five minutes at the most), and says so if it
// never did.
const std::string untilHeld =
    "waited=0\n"
    "until [ -e /tmp/held ] || [ $waited -ge 3000 ]; do sleep 0.1; waited=$((waited + 1)); done\n"
    "[ -e /tmp/held ] || echo never-held\n";

// A Ctrl-C while the run reads the installed packages, sent as a terminal sends it: to
// the installer's whole process group, the dpkg-query it waits for among it (here held
// in its wrapper until the signal ends it). The query ended of the operator's interrupt,
// so the run ends as interrupted (status 2, the termination's line in the log), never as
// a broken dpkg-query with the advice to check the system. Each of three tries.
TEST_F(CommandLineFlow, ACtrlCWhileTheInstalledPackagesAreReadIsTheInterruption) {
    const std::string out =
        inSandbox(holdHooks +
                  "mkdir -p /tmp/held-bin\n"
                  "printf '#!/bin/sh\\n[ -e /tmp/held ] || /tmp/hold\\nexec /usr/bin/dpkg-query "
                  "\"$@\"\\n' > /tmp/held-bin/dpkg-query\n"
                  "chmod 755 /tmp/held-bin/dpkg-query\n"
                  "export PATH=/tmp/held-bin:$PATH\n"
                  "log=/var/log/tavix/install/omnisetup3.log; mkdir -p /var/log/tavix/install\n"
                  "for try in 1 2 3; do\n"
                  "  rm -f /tmp/held; touch $log; mark=$(stat -c %s $log)\n"
                  "  setsid \"$INSTALLER\" install tavix-18.0 --source \"$SOURCE\" > /tmp/run 2>&1 &\n"
                  "  pid=$!\n" +
                  untilHeld +
                  "  kill -INT -$pid\n"
                  "  wait $pid; echo \"try $try rc=$?\"\n"
                  "  sed \"s/^/try $try printed: /\" /tmp/run\n"
                  "  tail -c +$((mark + 1)) $log | sed \"s/^/try $try logged: /\"\n"
                  "done\n");
    EXPECT_FALSE(has(out, "never-held")) << out;
    for (const std::string t : {"1", "2", "3"}) {
        EXPECT_TRUE(has(out, "try " + t + " rc=2\n")) << out;
        EXPECT_TRUE(has(out, "try " + t + " printed: ERROR: Interrupted by user\n")) << out;
        EXPECT_TRUE(
            std::regex_search(out, std::regex("\ntry " + t +
                                              R"( logged: \[[^\]]*\] Tavix Installer process has received )"
                                              R"(termination signal and will stop working \(signal number 2\)\.\n)")))
            << out;
    }
    for (const char* failure : {"dpkg-query command failed", "Unable to retrieve the information about the packages",
                                "Not all packages were installed", "system services"})
        EXPECT_FALSE(has(out, failure)) << out;
}

// An interrupt at each stage of a real installation: apt-get is held at a point of
// the stage by a hook of its own configuration, the installer gets SIGINT there, and
// afterwards no package-manager process is left and the report says what dpkg's
// database shows. Before dpkg has begun the group is stopped and nothing is
// installed; once dpkg has begun (here: its run is over and apt-get's hook after
// it is held) the transaction is let finish and the report says so.
TEST_F(CommandLineFlow, InterruptAtEachStageLeavesNoPackageManagerAndSaysWhatWasDone) {
    const struct Row {
        const char* stage;
        const char* hook;       // the APT configuration that holds apt-get in the stage
        const char* release;    // what the test does after the signal before it waits
        const char* note;       // the report's line after "Interrupted by user"
        const char* installed;  // dpkg's status of tavix-core afterwards
    } rows[] = {
        {"index refresh", "APT::Update::Pre-Invoke {\"/tmp/hold\";};", "", "Nothing was changed.", "none"},
        {"planning", "Dir::Bin::Methods::file \"/tmp/plan-method\";", "", "Nothing was changed.", "none"},
        {"package download", "Dir::Bin::Methods::file \"/tmp/file-method\";", "",
         "The package manager was stopped before it changed any package.", "none"},
        {"dpkg's transaction", "DPkg::Post-Invoke {\"/tmp/hold\";};",
         "waited=0\n"
         "until grep -q 'The termination waits until' /tmp/run || [ $waited -ge 3000 ]; do\n"
         "    sleep 0.1; waited=$((waited + 1))\n"
         "done\n"
         "touch /tmp/go\n",
         "The package manager had begun changing packages and was let finish: its transaction succeeded. "
         "The actions after the installation did not run.",
         "install ok installed"},
    };
    // The hold point, and apt-get's file method held before it runs: in the
    // transaction (an install that is no simulation), or in the simulation.
    const std::string hooks = holdHooks + R"SH(cat > /tmp/plan-method <<'EOF'
#!/bin/sh
case " $(tr '\0' ' ' < /proc/$PPID/cmdline)" in *" --just-print "*) /tmp/hold ;; esac
exec /usr/lib/apt/methods/file "$@"
EOF
chmod 755 /tmp/plan-method
)SH";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stage);
        const std::string out = inSandbox(hooks + "echo " + shell_quote(row.hook) + " > /etc/apt/apt.conf.d/00hold\n" +
                                          R"SH("$INSTALLER" install tavix-18.0 --source "$SOURCE" > /tmp/run 2>&1 &
pid=$!
)SH" + untilHeld + R"SH(kill -INT $pid
)SH" + row.release + R"SH(wait $pid; echo "rc=$?"
cat /tmp/run
echo "left:$(ps -e -o comm= | grep -E '^(apt-get|apt-cache|dpkg|hold|file-method|plan-method|file)$' | tr '\n' ' ')"
echo "tavix-core: $(dpkg-query -W -f '${Status}' tavix-core 2>/dev/null || echo none)"
echo "audit: $(dpkg --audit | wc -l)"
)SH");
        EXPECT_FALSE(has(out, "never-held")) << out;
        EXPECT_TRUE(has(out, "rc=2\n")) << out;
        // The report, what the interrupted work left behind, and no process of the
        // package manager or of its hooks.
        const std::string note = *row.note ? std::string(row.note) + "\n" : std::string();
        EXPECT_TRUE(has(out, "\nERROR: Interrupted by user\n" + note + "left:\n")) << out;
        EXPECT_FALSE(has(out, "No source of the system's packages")) << out;
        EXPECT_TRUE(has(out, std::string("tavix-core: ") + row.installed + "\n")) << out;
        EXPECT_TRUE(has(out, "audit: 0\n")) << out;
    }
}

// The main job from a clone that only root may enter (root's home, a folder of
// mktemp -d), where apt-get's fetching user cannot read the sample repository; and an
// XML installation, which goes on in the background, waited for before the sandbox
// ends. scripts/run-sample makes a sandbox of its own inside this one, which has the
// stand-in sources.
TEST_F(CommandLineFlow, MainJobWorksFromAClosedCloneAndWaitsForABackgroundRun) {
    std::string runSample = testsupport::Sandbox::script();
    runSample.replace(runSample.rfind("sandbox"), std::string("sandbox").size(), "run-sample");
    const std::string out = inSandbox(
        "clone=$(mktemp -d /root/clone.XXXXXX)\n"
        "mkdir -p \"$clone/build/installer\"\n"
        "ln -s \"$INSTALLER\" \"$clone/build/installer/installer\"\n"
        "cp -R \"$(dirname \"$SOURCE\")\" \"$clone/build/sample-catalogue\"\n"
        "[ \"$(stat -c %a \"$clone\")\" = 700 ] && echo closed\n"
        "for run in foreground:install,tavix-18.0 background:install,tavix-18.0,--xml; do\n"
        "  name=${run%%:*}; args=$(echo \"${run#*:}\" | tr , ' ')\n"
        "  sh " +
        shell_quote(runSample) +
        " \"$clone/build\" $args > /tmp/run 2>&1; echo \"$name rc=$?\"\n"
        "  sed \"s/^/$name: /\" /tmp/run\n"
        "done\n");
    EXPECT_TRUE(has(out, "closed\n")) << out;
    for (const std::string name : {"foreground", "background"}) {
        EXPECT_TRUE(has(out, name + " rc=0\n")) << out;
        EXPECT_TRUE(has(out, name + ":   tavix-core 18.0-1\n")) << out;
    }
    EXPECT_TRUE(has(out, "background: Waiting for the installation in the background to end...\n")) << out;
    EXPECT_FALSE(has(out, "foreground: Waiting")) << out;
    // The end of the log is the installation's, not that of the status probes.
    EXPECT_TRUE(has(out, "background: The end of its log:\n")) << out;
    // The log's lines, each after its time stamp.
    EXPECT_TRUE(has(out, "] The changes were applied successfully.\n")) << out;
    EXPECT_FALSE(has(out, "--query-status")) << out;
}

// An installation with --xml goes on in the background, and `make run` shows the end
// of its log: the part of the log the run wrote says what the installer did and what
// apt said, and holds no line of a developer's (each kind planted once to show that
// the check finds it), whatever the log held before.
TEST_F(CommandLineFlow, AnXmlInstallationLogsNoDeveloperLines) {
    const std::vector<testsupport::DeveloperLine>& rows = testsupport::developerLines();
    ASSERT_GT(rows.size(), 10u);
    for (const testsupport::DeveloperLine& row : rows)
        EXPECT_TRUE(
            has(testsupport::developerLinesIn("Installing packages\n" + row.sample + "\nDone\n"), row.pattern + " "))
            << row.sample;
    const std::string out = inSandbox(earlierRunsAndLogMark() +
                                      "logMark\n"
                                      "inst install tavix --xml > /tmp/xml 2>&1; echo \"rc=$?\"; cat /tmp/xml; echo\n"
                                      // The installation in the background holds the lock until its end.
                                      "while \"$INSTALLER\" --query-status --separate-logs 2>/dev/null | grep -q '^BUSY'; "
                                      "do sleep 0.1; done\n"
                                      "dpkg-query -W -f 'installed ${Package} ${Version}\\n' tavix-core\n"
                                      "echo '--- log'\n"
                                      "sinceMark\n");
    EXPECT_TRUE(has(out, "rc=0\n<?xml ")) << out;
    EXPECT_TRUE(has(out, "installed tavix-core 18.0-1\n")) << out;
    const std::size_t log = out.find("--- log\n");
    ASSERT_NE(log, std::string::npos) << out;
    EXPECT_TRUE(has(out.substr(log), "Command line arguments: " + installer + " install tavix --xml")) << out;
    EXPECT_TRUE(has(out.substr(log), "Setting up tavix-core (18.0-1)")) << out;
    EXPECT_TRUE(has(out.substr(log), "The changes were applied successfully.")) << out;
    EXPECT_EQ(testsupport::developerLinesIn(out.substr(log)), "") << out;
}

// The text of a catalogue key as a run in that language has it: the language's own
// over English's.
std::string textIn(const char* language, const char* key) {
    MessageMap texts;
    for (const char* code : {"en_US", language}) {
        const PackedLanguage tables = packedCataloguesOf(code);
        for (const PackedCatalogue* table : {tables.ui, tables.web, tables.errors})
            if (table) fillEntries(texts, *table);
    }
    return texts[key];
}

// The German texts of a catalogue key, as a German run has them.
std::string germanText(const char* key) { return textIn("de_DE", key); }

// An installation whose catalogue does not load, whichever way it fails (a missing
// file, a missing folder, a file that is no catalogue, a port that refuses, a name no
// resolver knows), has planned and tried nothing: in English and in German it ends with
// its ERROR line and where to look for help, on screen and in the log, and never with
// "Not all packages were installed" nor the advice to install them again.
TEST_F(CommandLineFlow, AnInstallationWhoseCatalogueDoesNotLoadGivesNoInstallationAdvice) {
    const std::string out = inSandbox(
        "localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo 'no German locale'\n"
        "mkdir -p /tmp/empty /tmp/broken /var/log/tavix/install\n"
        "echo 'no catalogue' > /tmp/broken/products.inf3\n"
        "echo 'nameserver 127.0.0.1' > /etc/resolv.conf\n"
        "log=/var/log/tavix/install/omnisetup3.log; touch $log\n"
        "for lang in C.UTF-8 de_DE.UTF-8; do\n"
        "  for source in /tmp/empty/products.inf3 /nonexistent/ /tmp/broken/products.inf3 "
        "http://127.0.0.1:9/products.inf3 http://mirror.example.invalid/products.inf3; do\n"
        "    mark=$(stat -c %s $log)\n"
        "    LANG=$lang LC_ALL= \"$INSTALLER\" install tavix --source $source --tries 1 > /tmp/row 2>&1\n"
        "    echo \"$lang $source rc=$?\"\n"
        "    sed \"s|^|$lang $source printed: |\" /tmp/row\n"
        "    tail -c +$((mark + 1)) $log | sed \"s|^|$lang $source logged: |\"\n"
        "  done\n"
        "done\n");
    ASSERT_FALSE(has(out, "no German locale")) << out;
    for (const auto& [language, locale] : {std::pair<const char*, std::string>{"en_US", "C.UTF-8"},
                                           std::pair<const char*, std::string>{"de_DE", "de_DE.UTF-8"}}) {
        for (const std::string source :
             {"/tmp/empty/products.inf3", "/nonexistent/", "/tmp/broken/products.inf3",
              "http://127.0.0.1:9/products.inf3", "http://mirror.example.invalid/products.inf3"}) {
            SCOPED_TRACE(locale + " " + source);
            const std::string row = locale + " " + source;
            EXPECT_TRUE(has(out, row + " rc=1\n")) << out;
            // The run failed where it loads, and says where to look for help.
            EXPECT_TRUE(has(out, row + " printed: ERROR: ")) << out;
            EXPECT_TRUE(has(out, row + " printed: " + textIn(language, "error_supp_need") + "\n")) << out;
            std::string lines;
            std::istringstream in(out);
            for (std::string line; std::getline(in, line);)
                if (line.rfind(row + " ", 0) == 0) lines += line + "\n";
            for (const char* advice : {"error_sys_stable", "error_sys_unsure", "error_supp_none", "error_rep_again"})
                EXPECT_FALSE(has(lines, textIn(language, advice))) << advice << "\n" << lines;
        }
    }
}

// A German operator's runs, each read from its own part of the log: an installation,
// an upgrade, a component removal (after the component's addition) and a listing that
// fails. Every entry is a message of the German catalogue with its fields filled, or a
// line of a package command's own output marked as such; and the log names what
// changed, in the words of the closing report.
TEST_F(CommandLineFlow, AGermanRunsLogSpeaksOnlyThroughTheGermanCatalogue) {
    // The rule tells a developer's line from a message: the check itself is sound.
    EXPECT_NE(testsupport::entriesOutsideTheCatalogue(
                  "[2026-12-14 18:28:50.032175] Following packages will be installed: tavix-core-18.0-1.all \n", "de_DE"),
              "");
    EXPECT_EQ(testsupport::entriesOutsideTheCatalogue("[2026-12-14 18:28:50.032175] " + germanText("changes_products") +
                                                          "\n  Tavix 18.0 (" + germanText("changes_installed") +
                                                          ")\n[2026-12-14 18:28:50.032176] | Setting up x\n",
                                                      "de_DE"),
              "");
    EXPECT_EQ(testsupport::entriesOutsideTheCatalogue("[2026-12-14 18:28:50.032175] " + germanText("changes_products") +
                                                          "\n[2026-12-14 18:28:50.032175]   Tavix 18.0 (" +
                                                          germanText("changes_installed") + ")\n",
                                                      "de_DE"),
              "");
    const std::string out = inSandbox(
        "localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo 'no German locale'\n"
        "export LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES=\n"
        "log=/var/log/tavix/install/omnisetup3.log; mkdir -p /var/log/tavix/install; touch $log\n"
        "run() { name=$1; shift; mark=$(stat -c %s $log); \"$INSTALLER\" \"$@\" > /tmp/out 2>&1\n"
        "  echo \"$name rc=$?\"; echo \"--- $name log\"; tail -c +$((mark + 1)) $log; echo \"--- $name end\"; }\n"
        "run install install tavix-18.0 --source \"$SOURCE\"\n"
        "run upgrade upgrade tavix-18.5 --source \"$SOURCE\"\n"
        "run add add tavix --components nightjar-backup --source \"$SOURCE\"\n"
        "run removal remove tavix --components nightjar-backup --source \"$SOURCE\"\n"
        "run listing list --source /nonexistent/products.inf3\n");
    ASSERT_FALSE(has(out, "no German locale")) << out;
    const std::string changed = germanText("changes_components") + "\n";
    const struct {
        const char* name;
        int status;
        std::string names;  // what the log says changed
    } runs[] = {
        {"install", 0, changed + "  tavix-core 18.0-1 (" + germanText("changes_installed") + ")"},
        {"upgrade", 0, changed + "  tavix-core 18.0-1 \u2192 18.5-1 (" + germanText("changes_upgraded") + ")"},
        {"removal", 0, changed + "  nightjar-backup 1.0-1 (" + germanText("changes_removed") + ")"},
        {"listing", 1, ""},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        EXPECT_TRUE(has(out, std::string(run.name) + " rc=" + std::to_string(run.status) + "\n")) << out;
        const std::size_t begin = out.find(std::string("--- ") + run.name + " log\n");
        const std::size_t end = out.find(std::string("--- ") + run.name + " end\n");
        ASSERT_TRUE(begin != std::string::npos && end != std::string::npos) << out;
        const std::string log = out.substr(begin, end - begin);
        EXPECT_TRUE(has(log, germanText("log_arguments").substr(0, 10))) << log;
        const std::string written = log.substr(log.find('\n') + 1);
        EXPECT_EQ(testsupport::entriesOutsideTheCatalogue(written, "de_DE"), "") << log;
        // Every row begins with its time, the rows that go on with a line (the list of
        // what changed, the command line's arguments) too.
        static const std::regex timed(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{6}\] )");
        std::istringstream rows(written);
        for (std::string row; std::getline(rows, row);)
            EXPECT_TRUE(std::regex_search(row, timed)) << row << "\n" << log;
        const std::string withoutTimes = std::regex_replace(written, std::regex(R"((^|\n)\[[^\]]*\] )"), "$1");
        EXPECT_TRUE(has(withoutTimes, run.names)) << log;
    }
}

// The longest stretch of a message's text between its fields ("%s"), by which it is known.
std::string longestWords(const std::string& text) {
    std::string longest;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t field = std::min(text.find('%', at), text.size());
        if (field - at > longest.size()) longest = text.substr(at, field - at);
        at = field + 2;
    }
    return longest;
}

// A German upgrade ended by a signal (Ctrl+C's SIGINT, or SIGTERM) at each point
// where a run can be stopped: while the catalogue's stage reads the installed packages
// (dpkg-query held), while apt-get downloads the packages (its file method held), in
// dpkg's transaction (held after it, the run waits for it), and at the run's end (its
// last action held). The run says why it ended and what the interruption left, on the
// console and in the log, in German, and every entry the run added to the log is a
// message of the German catalogue (or a command's own line): no text of the English
// catalogue stands where the German one differs.
// The points, in the order of the rows below.
const char* const interruptionPoints[] = {"catalogue", "download", "transaction", "end"};

class GermanInterruption : public CommandLineFlow,
                           public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(GermanInterruption, EveryLineOfTheRunStaysGerman) {
    const std::string signal = std::get<0>(GetParam());
    const std::string description = sampleCatalogue() + "tavix/19.0/debian-12.inf3";
    const struct Row {
        const char* point;
        std::string setup;    // what holds the run at its point, once
        std::string release;  // what the test does after the signal, before it waits
        const char* note;     // the key of the line after "user_canceled", or none
    } rows[] = {
        {interruptionPoints[0],
         "mkdir -p /tmp/held-bin\n"
         "printf '#!/bin/sh\\n[ -e /tmp/held ] || /tmp/hold\\nexec /usr/bin/dpkg-query \"$@\"\\n' > "
         "/tmp/held-bin/dpkg-query\n"
         "chmod 755 /tmp/held-bin/dpkg-query\n"
         "export PATH=/tmp/held-bin:$PATH\n",
         "touch /tmp/go\n", "interrupted_nothing_changed"},
        {interruptionPoints[1], "echo 'Dir::Bin::Methods::file \"/tmp/file-method\";' > /etc/apt/apt.conf.d/00hold\n",
         "", "err_pm_stopped_unchanged"},
        {interruptionPoints[2], "echo 'DPkg::Post-Invoke {\"/tmp/hold\";};' > /etc/apt/apt.conf.d/00hold\n",
         "waited=0\n"
         "until grep -qF " +
             shell_quote(germanText("log_termination_waits").substr(0, 16)) +
             " /tmp/run || [ $waited -ge 3000 ]; do\n"
             "    sleep 0.1; waited=$((waited + 1))\n"
             "done\n"
             "touch /tmp/go\n",
         "err_pm_let_finish_succeeded"},
        {interruptionPoints[3],
         "mkdir -p /var/helvarine\n"
         "sed -i 's|</build>|<bootstrapper><action sequence=\"post\" "
         "exec-cmd=\"/tmp/hold\"/></bootstrapper></build>|' " +
             shell_quote(description) + "\n",
         "touch /tmp/go\n", nullptr},
    };
    // The check finds the line that once stood there in English.
    ASSERT_NE(testsupport::entriesOutsideTheCatalogue(
                  "[2026-12-15 04:52:20.492031] Error: " + germanText("user_canceled") +
                      "\n[2026-12-15 04:52:20.492031] " + textIn("en_US", "interrupted_nothing_changed") + "\n",
                  "de_DE"),
              "");
    const Row& row = rows[std::get<1>(GetParam())];
    SCOPED_TRACE(std::string(row.point) + " SIG" + signal);
    const std::string out = inSandbox(
        "localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo 'no German locale'\n"
        "export LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES=\n"
        "inst install tavix-18.0 > /tmp/first 2>&1 || { echo first-install-failed; cat /tmp/first; }\n" +
        holdHooks + row.setup +
        "log=/var/log/tavix/install/omnisetup3.log; mark=$(stat -c %s $log)\n"
        "\"$INSTALLER\" upgrade tavix 19.0 --source \"$SOURCE\" > /tmp/run 2>&1 &\n"
        "pid=$!\n" +
        untilHeld + "kill -" +
        signal + " $pid\n" + row.release +
        "wait $pid; echo \"rc=$?\"\n"
        "echo '--- run'; cat /tmp/run; echo '--- log'; tail -c +$((mark + 1)) $log; echo '--- end'\n");
    ASSERT_FALSE(has(out, "no German locale")) << out;
    ASSERT_FALSE(has(out, "first-install-failed")) << out;
    EXPECT_FALSE(has(out, "never-held")) << out;
    EXPECT_TRUE(has(out, "rc=2\n")) << out;
    const std::size_t run = out.find("--- run\n");
    const std::size_t log = out.find("--- log\n");
    const std::size_t end = out.find("--- end\n");
    ASSERT_TRUE(run != std::string::npos && log != std::string::npos && end != std::string::npos) << out;
    const std::string printed = out.substr(run, log - run);
    const std::string written = out.substr(log + 8, end - log - 8);
    // Why the run ended and what it left: the last words on the console and in the log.
    const std::string said =
        germanText("user_canceled") + (row.note ? "\n" + germanText(row.note) : std::string()) + "\n";
    const std::string last = "\nERROR: " + said;
    EXPECT_TRUE(printed.size() > last.size() && printed.compare(printed.size() - last.size(), last.size(), last) == 0)
        << printed;
    const std::string withoutTimes = std::regex_replace(written, std::regex(R"((^|\n)\[[^\]]*\] )"), "$1");
    EXPECT_TRUE(has(withoutTimes, "Error: " + said)) << written;
    for (const char* key : {"user_canceled", "interrupted_nothing_changed", "err_pm_stopped_unchanged",
                            "err_pm_let_finish_succeeded", "log_termination_signal"}) {
        const std::string english = textIn("en_US", key);
        ASSERT_NE(english, germanText(key)) << key;
        EXPECT_FALSE(has(out, longestWords(english))) << key << "\n" << out;
    }
    EXPECT_EQ(testsupport::entriesOutsideTheCatalogue(written, "de_DE"), "") << written;
}

// Each signal at each point, one sandbox each.
INSTANTIATE_TEST_SUITE_P(SignalsAndPoints, GermanInterruption,
                         ::testing::Combine(::testing::Values("INT", "TERM"),
                                            ::testing::Range(0, static_cast<int>(std::size(interruptionPoints)))),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, int>>& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    interruptionPoints[std::get<1>(info.param)];
                         });
// The texts of a language's console and error catalogues as a run in it has them: its
// own over English's.
MessageMap textsOf(const std::string& language) {
    MessageMap texts;
    for (const std::string& code : {std::string("en_US"), language}) {
        const PackedLanguage tables = packedCataloguesOf(code.c_str());
        for (const PackedCatalogue* table : {tables.ui, tables.errors}) fillEntries(texts, *table);
    }
    return texts;
}

// What of English a German operator must not read: the pieces of English's texts
// between their fields, of three words or more, where German says it otherwise, and
// libcurl's sentences for each of its codes.
std::vector<std::string> englishSentences() {
    const MessageMap english = textsOf("en_US");
    const MessageMap german = textsOf("de_DE");
    static const std::regex field(R"(%[0-9]*\$?[sd]|%[0-9]+%|\n)");
    std::vector<std::string> sentences;
    for (const auto& [key, text] : english) {
        if (german.at(key) == text) continue;
        for (std::sregex_token_iterator piece(text.begin(), text.end(), field, -1), end; piece != end; ++piece) {
            std::string words = piece->str();
            words.erase(0, words.find_first_not_of(" :'\"("));
            words.erase(words.find_last_not_of(" :'\"(") + 1);
            if (std::count(words.begin(), words.end(), ' ') >= 2) sentences.push_back(words);
        }
    }
    for (int code = 1; code < CURL_LAST; ++code)
        sentences.emplace_back(curl_library().easy_strerror(static_cast<CURLcode>(code)));
    return sentences;
}

// The rows of a text that read as an English sentence a developer wrote: two or more
// of English's small words, which German does not use, as whole words.
std::string englishRows(const std::string& text) {
    static const std::regex small(
        R"(\b(the|of|to|with|after|could|and|for|from|has|have|were|received|bytes|failed|milliseconds|timed|returned|unknown)\b)",
        std::regex::icase);
    std::string rows;
    std::istringstream in(text);
    for (std::string row; std::getline(in, row);)
        if (std::distance(std::sregex_iterator(row.begin(), row.end(), small), std::sregex_iterator()) >= 2)
            rows += row + "\n";
    return rows;
}

// A German operator's listings whose catalogue cannot be downloaded: from a host that
// takes the connection and never answers, from a port that refuses it, and from a
// mirror that sends the request on to the silent host. What the log says of each, at
// every level but debug, is the German catalogue's text or a command's marked line,
// each row with its time; neither the log nor the screen holds a sentence of English's
// texts, of libcurl's, or of a developer's.
TEST_F(CommandLineFlow, AGermanRunWhoseCatalogueCannotBeDownloadedSaysSoInGerman) {
    const std::vector<std::string> english = englishSentences();
    // The checks find what they look for.
    EXPECT_NE(englishRows("Operation timed out after 30278 milliseconds with 0 bytes received"), "");
    EXPECT_EQ(englishRows(textsOf("de_DE").at("err_transfer_timed_out")), "");
    ASSERT_NE(std::find(english.begin(), english.end(), "Couldn't connect to server"), english.end());
    ASSERT_NE(std::find(english.begin(), english.end(), "did not answer earlier in this run and is not asked again."),
              english.end());

    testsupport::Sandbox::expect(
        [&] {
            ASSERT_EQ(std::system("localedef -i de_DE -f UTF-8 de_DE.UTF-8"), 0);
            testsupport::SilentListener silent;
            testsupport::TestHttpServer mirror;
            const std::string led = silent.base("elsewhere/products.inf3");
            mirror.server.Get(R"(/cat/.*)", [&led](const httplib::Request&, httplib::Response& res) {
                res.status = 302;
                res.set_header("Location", led);
            });
            mirror.start();
            const struct {
                const char* name;
                std::string source;
            } rows[] = {
                {"silent host", silent.base("cat/") + "products.inf3"},
                {"refused port", "http://127.0.0.1:9/cat/products.inf3"},
                {"redirect to the silent host", mirror.base("cat/") + "products.inf3"},
            };
            for (const auto& row : rows) {
                SCOPED_TRACE(row.name);
                const testsupport::InstallerLogSince since;
                int status = 0;
                const std::string shown = testsupport::commandOutput(
                    "env -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 " + shell_quote(installer) +
                        " list --tries 1 --source " + shell_quote(row.source) + " 2>&1",
                    &status);
                const std::string log = since.text();
                ASSERT_TRUE(WIFEXITED(status)) << shown;
                EXPECT_EQ(WEXITSTATUS(status), 1) << shown;
                ASSERT_NE(log, "") << shown;
                EXPECT_EQ(testsupport::entriesOutsideTheCatalogue(log, "de_DE"), "") << log;
                static const std::regex timed(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{6}\] )");
                std::istringstream rowsOfLog(log);
                for (std::string line; std::getline(rowsOfLog, line);)
                    EXPECT_TRUE(std::regex_search(line, timed)) << line << "\n" << log;
                for (const std::string* text : {&log, &shown}) {
                    for (const std::string& sentence : english)
                        EXPECT_EQ(text->find(sentence), std::string::npos) << sentence << "\n" << *text;
                    EXPECT_EQ(englishRows(*text), "") << *text;
                }
            }
        },
        testsupport::SandboxNetwork::ownLoopback);
}

// The `make run ARGS="..."` examples of the README and of the operator's reference, in
// their order, each once.
std::vector<std::string> readmeMakeRunExamples() {
    std::vector<std::string> examples;
    for (const char* document : {"/../../README.md", "/../../docs/operator.md"}) {
        const std::string text = testsupport::readFile(std::string(OMNISETUP_FIXTURES_DIR) + document);
        const std::string opening = "make run ARGS=\"";
        for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
            at += opening.size();
            const std::size_t end = text.find('"', at);
            if (end == std::string::npos) break;
            const std::string args = text.substr(at, end - at);
            // The documents' placeholder for any command.
            if (args != "…" && args != "..." &&
                std::find(examples.begin(), examples.end(), args) == examples.end())
                examples.push_back(args);
            at = end;
        }
    }
    return examples;
}

// Every `make run` example of the README and the operator's reference works as
// printed, and so do the pages of the help the README sends newcomers to: scripts/run-sample gets the words as make gives
// them (the recipe's shell splits ARGS), in a sandbox of its own inside this one,
// which has the stand-in sources. The commands that only print something run
// without the catalogue's --source. Each shard runs every fourth example, so that
// each stays within a test's time.
class MakeRunExamples : public CommandLineFlow, public ::testing::WithParamInterface<int> {};
constexpr int makeRunShards = 4;

TEST_P(MakeRunExamples, WorkAsTheReadmePrintsThem) {
    std::vector<std::string> all = readmeMakeRunExamples();
    ASSERT_FALSE(all.empty());
    // `make run` alone, and the help's pages the README names.
    all.insert(all.begin(), "");
    for (const char* page : {"help", "help list", "help install", "help upgrade", "--help-options", "version"})
        if (std::find(all.begin(), all.end(), page) == all.end()) all.push_back(page);
    std::vector<std::string> examples;
    for (std::size_t i = GetParam(); i < all.size(); i += makeRunShards) examples.push_back(all[i]);
    std::string runSample = testsupport::Sandbox::script();
    runSample.replace(runSample.rfind("sandbox"), std::string("sandbox").size(), "run-sample");
    std::string script =
        "clone=$(mktemp -d /root/clone.XXXXXX)\n"
        "mkdir -p \"$clone/build/installer\"\n"
        "ln -s \"$INSTALLER\" \"$clone/build/installer/installer\"\n"
        "cp -R \"$(dirname \"$SOURCE\")\" \"$clone/build/sample-catalogue\"\n";
    for (std::size_t i = 0; i < examples.size(); ++i) {
        const std::string n = "example " + std::to_string(i);
        script += "sh " + shell_quote(runSample) + " \"$clone/build\" " + examples[i] + " > /tmp/run 2>&1; echo \"" +
                  n + " rc=$?\"; sed \"s/^/" + n + ": /\" /tmp/run\n";
    }
    const std::string out = inSandbox(script);
    for (std::size_t i = 0; i < examples.size(); ++i) {
        const std::string n = "example " + std::to_string(i);
        SCOPED_TRACE("make run ARGS=\"" + examples[i] + "\"");
        EXPECT_TRUE(has(out, n + " rc=0\n")) << out;
        EXPECT_FALSE(has(out, n + ": ERROR")) << out;
        const bool page = examples[i].compare(0, 4, "help") == 0 || examples[i] == "--help-options";
        if (page) {
            EXPECT_TRUE(has(out, n + ": Usage: installer")) << out;
        }
        // A page reads no catalogue, and lists no packages.
        EXPECT_EQ(has(out, n + ": Sample packages in the sandbox:"), !page && examples[i] != "version") << out;
        // One blank line at most between a report and what follows (the help pages
        // have their own layout); the sample needs no section the host's sources
        // lack, so that warning has no place here.
        if (!page) {
            EXPECT_FALSE(has(out, n + ": \n" + n + ": \n")) << out;
        }
        EXPECT_FALSE(has(out, n + ": Warning: the APT sources")) << out;
    }
}

// A command that fails through `make run` ends with its error: no listing of the
// sandbox's packages follows it as if that were the result, and the status is the
// command's. Alone, and as the second of two commands.
TEST_F(CommandLineFlow, MakeRunEndsWithTheErrorOfAFailedCommand) {
    std::string runSample = testsupport::Sandbox::script();
    runSample.replace(runSample.rfind("sandbox"), std::string("sandbox").size(), "run-sample");
    const std::string script =
        "clone=$(mktemp -d /root/clone.XXXXXX)\n"
        "mkdir -p \"$clone/build/installer\"\n"
        "ln -s \"$INSTALLER\" \"$clone/build/installer/installer\"\n"
        "cp -R \"$(dirname \"$SOURCE\")\" \"$clone/build/sample-catalogue\"\n"
        "for args in 'install tavx' 'list ; install tavx'; do\n"
        "  sh " + shell_quote(runSample) + " \"$clone/build\" $args > /tmp/run 2>&1; echo \"$args rc=$?\"\n"
        "  grep -v '^$' /tmp/run | tail -n 1 | sed \"s/^/$args last: /\"\n"
        "  grep -c 'Sample packages' /tmp/run | sed \"s/^/$args listings: /\"\n"
        "done\n";
    const std::string out = inSandbox(script);
    for (const std::string args : {"install tavx", "list ; install tavx"}) {
        EXPECT_TRUE(has(out, args + " rc=1\n")) << out;
        EXPECT_TRUE(has(out, args + " last: ERROR: ")) << out;
        EXPECT_TRUE(has(out, args + " listings: 0\n")) << out;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, MakeRunExamples, ::testing::Range(0, makeRunShards));

// Inside a sandbox: a Red Hat-family host, the shell commands `before` (which stop
// at the first that fails), then the installation of Tavix 18.0 from the sample
// catalogue, checked to end with status 0 and real rpm to show its package. What
// the installer printed.
std::string installOnRpmHost(testsupport::Checks& c, const std::string& before = std::string()) {
    testsupport::makeRpmHost();
    if (!before.empty())
        c.yes(std::system(("set -e\n" + before + "exit 0\n").c_str()) == 0, "the commands before: " + before);
    const int status = std::system((shell_quote(installer) + " install tavix-18.0 --source " +
                                    shell_quote(sampleCatalogue() + "products.inf3") + " > /tmp/run 2>&1")
                                       .c_str());
    const std::string out = testsupport::readFile("/tmp/run");
    c.yes(WIFEXITED(status) && WEXITSTATUS(status) == 0, "exit status 0: " + out);
    c.yes(has(testsupport::installedRpms(), "tavix-core-18.0-1\n"), "tavix-core installed");
    return out;
}

// The same installation on a Red Hat-family host: the installer detects it, writes
// the dnf wrapper and its repository file, and real dnf installs the sample RPM.
TEST_F(CommandLineFlow, InstallsTheSampleProductOnAnRpmHost) {
    const std::string verdict = testsupport::Sandbox::run([] {
        testsupport::Checks c;
        const std::string out = installOnRpmHost(c);
        c.yes(has(out, "The changes were applied successfully."), "the success text: " + out);
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// The interruption on an RPM host, as on the APT side: dnf is held by a hook of the
// wrapper's interpreter while it resolves, or once rpm's transaction is under way
// (rpm holds its transaction lock), and the installer gets SIGINT there. Resolving,
// the wrapper's whole group is stopped and nothing is installed; in rpm's
// transaction the wrapper is let finish and the package is installed. Either way
// no process of the wrapper is left and the report says what was done.
TEST_F(CommandLineFlow, InterruptOnAnRpmHostStopsDnfUntilRpmsTransactionHasBegun) {
    const struct Row {
        const char* stage;
        const char* note;
        bool installed;
    } rows[] = {
        {"resolve", "The package manager was stopped before it changed any package.", false},
        {"transaction",
         "The package manager had begun changing packages and was let finish: its transaction succeeded. "
         "The actions after the installation did not run.",
         true},
    };
    // The hook: the wrapper's interpreter runs the wrapper through it (the wrapper's
    // interpreter options shut out the environment's Python path), and only the
    // wrapper's transaction run is held, at the stage the row names.
    const std::string hook = R"PY(import os, runpy, sys, time
sys.argv = sys.argv[1:]
def hold():
    open('/tmp/held', 'w').close()
    while not os.path.exists('/tmp/go'):
        time.sleep(0.1)
if '--perform' in sys.argv:
    stage = open('/tmp/hold-stage').read().strip()
    if stage == 'resolve':
        import dnf
        resolve = dnf.Base.resolve
        def held_resolve(self, *args, **kwargs):
            hold()
            return resolve(self, *args, **kwargs)
        dnf.Base.resolve = held_resolve
    else:
        import rpm
        run = rpm.TransactionSet.run
        def held_run(self, callback, data):
            # Not the test transaction, which rpm runs without its lock.
            flags = self.setFlags(0)
            self.setFlags(flags)
            if flags & rpm.RPMTRANS_FLAG_TEST:
                return run(self, callback, data)
            def held_callback(*args):
                if not os.path.exists('/tmp/held'):
                    hold()
                return callback(*args)
            return run(self, held_callback, data)
        rpm.TransactionSet.run = held_run
runpy.run_path(sys.argv[0], run_name='__main__')
)PY";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stage);
        const std::string verdict = testsupport::Sandbox::run([&] {
            testsupport::Checks c;
            testsupport::makeRpmHost();
            ::mkdir("/tmp/hook", 0755);
            testsupport::writeFile("/tmp/hook/held.py", hook);
            testsupport::writeFile("/tmp/hold-stage", row.stage);
            testsupport::writeFile(
                "/tmp/interpreter",
                "#!/bin/sh\noptions=$1\nshift\nexec /usr/bin/python3 \"$options\" /tmp/hook/held.py \"$@\"\n");
            const std::string script =
                "chmod 755 /tmp/interpreter && mv -f /tmp/interpreter "
                "/usr/libexec/platform-python\n" +
                shell_quote(installer) + " install tavix-18.0 --source " +
                shell_quote(sampleCatalogue() + "products.inf3") + R"SH( > /tmp/run 2>&1 &
pid=$!
waited=0
until [ -e /tmp/held ] || [ $waited -ge 3000 ]; do sleep 0.1; waited=$((waited + 1)); done
[ -e /tmp/held ] || echo never-held
kill -INT $pid
if [ "$(cat /tmp/hold-stage)" = transaction ]; then
    waited=0
    until grep -q 'The termination waits until' /tmp/run || [ $waited -ge 3000 ]; do
        sleep 0.1; waited=$((waited + 1))
    done
    touch /tmp/go
fi
wait $pid; echo "rc=$?"
cat /tmp/run
echo "left:$(ps -e -o comm= | grep -E '^(platform-python|python3|dnf_install|rpm)' | tr '\n' ' ')"
)SH";
            const std::string out = testsupport::commandOutput(script);
            const std::string installed = testsupport::installedRpms();
            c.yes(!has(out, "never-held"), "held: " + out);
            c.yes(has(out, "rc=2\n"), "exit status 2: " + out);
            c.yes(has(out, "\nERROR: Interrupted by user\n" + std::string(row.note) + "\nleft:\n"),
                  "the report and no process left: " + out);
            c.yes(has(installed, "tavix-core-18.0-1\n") == row.installed, "installed: '" + installed + "'");
            return c.failures;
        });
        EXPECT_EQ(verdict, "");
    }
}

// The shell commands that turn the signing key of a sample build description from
// a CDATA section into plain element text, the way a vendor writes it by hand.
std::string keyAsPlainText(const std::string& description) {
    return "sed -i -e 's/<!\\[CDATA\\[//' -e 's/\\]\\]>//' " + shell_quote(description) + "\n" + "grep -q CDATA " +
           shell_quote(description) + " && echo cdata-left\n";
}

// The signing key of a build description reaches the host's package manager
// whether the vendor put it in a CDATA section or wrote it as plain text: real gpg
// makes the APT keyring of it, real rpm imports it, and the installation goes on.
TEST_F(CommandLineFlow, SigningKeyIsImportedFromPlainTextOrCdata) {
    for (const bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "plain text" : "CDATA");
        const std::string out = inSandbox(
            (plain ? keyAsPlainText(sampleCatalogue() + "tavix/18.0/debian-12.inf3") : std::string()) +
            "inst install tavix-18.0 > /tmp/run 2>&1; echo \"rc=$?\"\n"
            "cat /tmp/run\n"
            "mkdir -m 700 /tmp/gpg-home\n"
            "gpg --homedir /tmp/gpg-home --batch --show-keys --with-colons /etc/apt/keyrings/tavix.gpg 2>/dev/null"
            " | grep -c '^pub:' | sed 's/^/keys=/'\n"
            "true\n");
        EXPECT_FALSE(has(out, "cdata-left")) << out;
        EXPECT_TRUE(has(out, "rc=0\n")) << out;
        EXPECT_TRUE(has(out, "The changes were applied successfully.")) << out;
        EXPECT_FALSE(has(out, "Unable to import the GPG key")) << out;
        EXPECT_TRUE(has(out, "keys=1\n")) << out;

        const std::string verdict = testsupport::Sandbox::run([plain] {
            testsupport::Checks c;
            const std::string run = installOnRpmHost(
                c, plain ? keyAsPlainText(sampleCatalogue() + "tavix/18.0/rpm-9.inf3") : std::string());
            c.yes(!has(run, "Unable to import the GPG key"), "the key imported: " + run);
            c.yes(has(testsupport::commandOutput("rpm -qa 'gpg-pubkey*' | wc -l"), "1\n"), "one key in rpm");
            return c.failures;
        });
        EXPECT_EQ(verdict, "") << (plain ? "plain text" : "CDATA");
    }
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

// The add-on's signed source is written for the first refresh only when something
// of the add-on is installed: a run that installs the product alone refreshes once,
// over the product's source; a run that asks for the add-on's component writes its
// source when activation selects it and refreshes once more; once the add-on is
// installed, the first refresh covers it. Every refresh is recorded with the
// temporary list it read, and each run ends with what it asked for installed.
TEST_F(CommandLineFlow, TheAddOnsSourceJoinsTheRefreshOnlyOnceItIsNeeded) {
    const std::string out = inSandbox(
        "cat > /usr/local/sbin/apt-get <<'EOF'\n"
        "#!/bin/sh\n"
        "if [ \"$1\" = update ]; then\n"
        "  { echo \"update $(grep -c '^deb ' /etc/apt/sources.list.d/50dn_omnisetup.list) lines:\"\n"
        "    grep -o '/[a-z]*/repo/' /etc/apt/sources.list.d/50dn_omnisetup.list; } >> /tmp/refreshes\n"
        "fi\n"
        "exec /usr/bin/apt-get \"$@\"\n"
        "EOF\n"
        "chmod 0755 /usr/local/sbin/apt-get\n"
        "step() { name=$1; shift; rm -f /tmp/refreshes; inst \"$@\" > /tmp/step 2>&1; echo \"$name=$?\"; cat /tmp/step\n"
        "  tr '\\n' ' ' < /tmp/refreshes | sed \"s/^/$name refreshes: /\"; echo\n"
        "  dpkg-query -W -f '${db:Status-Abbrev}${Package} ${Version};' 'tavix*' 'nightjar*' 2>/dev/null | "
        "sed \"s/^/$name packages: /\"; echo; }\n"
        "step install install tavix-18.0\n"
        "step add add tavix --components nightjar-backup\n"
        "step upgrade upgrade tavix-18.5\n");
    EXPECT_TRUE(has(out, "install=0\n")) << out;
    EXPECT_TRUE(has(out, "install refreshes: update 1 lines: /tavix/repo/ \n")) << out;
    EXPECT_TRUE(has(out, "install packages: ii tavix-core 18.0-1;\n")) << out;
    EXPECT_TRUE(has(out, "add=0\n")) << out;
    EXPECT_TRUE(has(out, "add refreshes: update 1 lines: /tavix/repo/ update 2 lines: /tavix/repo/ /nightjar/repo/ \n"))
        << out;
    EXPECT_TRUE(has(out, "add packages: ii nightjar-backup 1.0-1;ii tavix-core 18.0-1;\n")) << out;
    EXPECT_TRUE(has(out, "upgrade=0\n")) << out;
    EXPECT_TRUE(has(out, "upgrade refreshes: update 2 lines: /tavix/repo/ /nightjar/repo/ \n")) << out;
    EXPECT_TRUE(has(out, "upgrade packages: ii nightjar-backup 1.0-1;ii tavix-core 18.5-1;\n")) << out;
}

// After the success text, a run tells on standard output what it changed: the
// products with their old and new versions, then the components. The XML form
// keeps its one document there, and the foreground switch of the long options
// keeps an XML installation in the foreground.
TEST_F(CommandLineFlow, TheEndOfARunTellsWhatChangedOnStandardOutput) {
    const std::string out = inSandbox(
        "step() { name=$1; shift; inst \"$@\" > /tmp/out 2> /tmp/err; echo \"$name rc=$?\"\n"
        "  sed \"s/^/$name out: /\" /tmp/out; grep -c 'The changes were applied successfully.' /tmp/err | "
        "sed \"s/^/$name success on stderr: /\"; }\n"
        "step install install tavix-18.0\n"
        "step add add tavix --components nightjar-backup\n"
        "step upgrade upgrade tavix-18.5\n"
        "step remove remove tavix --components nightjar-backup\n"
        "step everything --select-product-id tavix --remove-everything\n"
        "step xml install tavix-18.0 --enable-xml-output --no-daemon\n"
        "dpkg-query -W -f 'xml installed ${Package} ${Version}\\n' tavix-core\n");
    struct Row {
        const char* name;
        std::string told;
    } rows[] = {
        {"install", "Products changed:\n  Tavix 18.0 (installed)\nComponents changed:\n  tavix-core 18.0-1 (installed)\n"},
        {"add", "Components changed:\n  nightjar-backup 1.0-1 (installed)\n"},
        {"upgrade",
         "Products changed:\n  Tavix 18.0 \u2192 18.5 (upgraded)\nComponents changed:\n  tavix-core 18.0-1 \u2192 18.5-1 "
         "(upgraded)\n"},
        {"remove", "Components changed:\n  nightjar-backup 1.0-1 (removed)\n"},
        {"everything", "Products changed:\n  Tavix 18.5 (removed)\nComponents changed:\n  tavix-core 18.5-1 (removed)\n"},
    };
    for (const Row& row : rows) {
        const std::string name = row.name;
        SCOPED_TRACE(name);
        EXPECT_TRUE(has(out, name + " rc=0\n")) << out;
        EXPECT_TRUE(has(out, name + " success on stderr: 1\n")) << out;
        // The lines told, as the run printed them on standard output.
        std::string told;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(name + " out: ", 0) == 0 && line.size() > name.size() + 6)
                told += line.substr(name.size() + 6) + "\n";
        EXPECT_EQ(told, row.told) << out;
    }
    // XML: one document, nothing else, and the installation done in the foreground.
    EXPECT_TRUE(has(out, "xml rc=0\nxml out: <?xml ")) << out;
    EXPECT_TRUE(has(out, "status=\"install_ok\"")) << out;
    EXPECT_FALSE(has(out, "xml out: Products changed")) << out;
    EXPECT_TRUE(has(out, "xml installed tavix-core 18.0-1\n")) << out;
}

// The listing of every release names the tier of each as the console does: a
// release without tags is stable there too (its hide tags hide it from filtered
// listings only), and several tiers come in one order.
TEST_F(CommandLineFlow, ListAllNamesTheTierOfEveryRelease) {
    const std::string out = inSandbox("inst list-all; echo \"rc=$?\"\n");
    EXPECT_TRUE(has(out, "rc=0\n")) << out;
    EXPECT_TRUE(has(out, "tavix        tavix-19.1           (Tavix 19.1)                             (stable)\n")) << out;
    EXPECT_TRUE(has(out, "lumen        lumen-3.0            (Lumen 3.0)                              (beta,rc)\n")) << out;
}

// Whether a run asks the extension feed follows its command, which the command
// syntax names only once its selectors are read against the catalogue: the
// components of a release are listed with the extensions the feed offers, its
// installation types without asking the feed.
TEST_F(CommandLineFlow, TheCommandTheSelectorsNameDecidesWhetherTheFeedIsAsked) {
    testsupport::TestHttpServer feed;
    feed.server.Get("/feed/api/v4/packages", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("[]", "application/json");
    });
    feed.start();
    const std::string withFeed = "sed -i 's#</build>#<ext_catalog url=\"" + feed.base() + "feed\"/>\\n&#' " +
                                 shell_quote(sampleCatalogue() + "tavix/18.0/debian-12.inf3") + "\n";
    std::string out = inSandbox(withFeed + "inst list tavix-18.0 --components > /dev/null; echo \"rc=$?\"\n");
    EXPECT_TRUE(has(out, "rc=0\n")) << out;
    EXPECT_EQ(feed.requestCount(), 1u);
    out = inSandbox(withFeed + "inst list tavix-18.0 --presets > /dev/null; echo \"rc=$?\"\n");
    EXPECT_TRUE(has(out, "rc=0\n")) << out;
    EXPECT_EQ(feed.requestCount(), 1u);
}

// Each command runs the stages of the run up to the one after which it answers, and
// no further: a listing never configures more than it lists, and only a change runs
// the installation.
TEST_F(CommandLineFlow, EachCommandStopsAfterItsStage) {
    const StageRow rows[] = {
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
         "1. [I] tavix-core=18.0-1"},
        {"install", "install tavix-18.0", "catalogue selection components configurator plan installation",
         "The changes were applied successfully."},
    };
    const std::string out = runStageRows(rows);
    for (const StageRow& r : rows) {
        const std::string name = r.name;
        EXPECT_TRUE(has(out, name + " rc=0 stages: " + r.stages + " \n")) << name << "\n" << out;
        EXPECT_TRUE(has(printedBy(out, name), r.printed)) << name << "\n" << out;
    }
}

// Each step with a progress text shows it before its long work, not after: the
// check of the host's sources (apt's whole policy) after the index refresh, the
// component status step (one policy query of every key package) and the dependency
// check (apt-get's plan). apt-cache and apt-get's file method write a mark into the
// same output as they start; the test reads the order, never the time.
TEST_F(CommandLineFlow, ProgressTextsComeBeforeTheLongWorkOfTheirSteps) {
    const std::string out = inSandbox(R"SH(mkdir -p /usr/local/bin
cat > /usr/local/bin/apt-cache <<'END'
#!/bin/sh
echo "[apt-cache $*]" >> /tmp/run
exec /usr/bin/apt-cache "$@"
END
cat > /tmp/plan-method <<'END'
#!/bin/sh
case " $(tr '\0' ' ' < /proc/$PPID/cmdline)" in *" --just-print "*) echo "[planning]" >> /tmp/run ;; esac
exec /usr/lib/apt/methods/file "$@"
END
chmod 755 /usr/local/bin/apt-cache /tmp/plan-method
echo 'Dir::Bin::Methods::file "/tmp/plan-method";' > /etc/apt/apt.conf.d/00mark
: > /tmp/run
PATH=/usr/local/bin:$PATH inst install tavix-18.0 >> /tmp/run 2>&1; echo "rc=$?"
cat /tmp/run
)SH");
    ASSERT_TRUE(has(out, "rc=0\n")) << out;
    // Each text, then the first mark of its work after it, in this order.
    const char* const order[] = {"Reading package lists...",
                                 "\nPreparing the system\n",
                                 "[apt-cache policy]",
                                 "\nDetecting installed product components.\n",
                                 "\nChecking whether the package dependencies are resolved.\n",
                                 "[planning]",
                                 "\nInstalling packages\n"};
    std::size_t at = 0;
    for (const char* text : order) {
        const std::size_t found = out.find(text, at);
        ASSERT_NE(found, std::string::npos) << "'" << text << "' after offset " << at << "\n" << out;
        at = found + 1;
    }
    // The components' candidates are read from the refreshed indexes beside the
    // sources' listing, once, and are in before the plan's step begins.
    const std::size_t candidates = out.find("[apt-cache policy -- tavix-core ");
    ASSERT_NE(candidates, std::string::npos) << out;
    EXPECT_GT(candidates, out.find("\nPreparing the system\n")) << out;
    EXPECT_LT(candidates, out.find("\nChecking whether the package dependencies are resolved.\n")) << out;
    EXPECT_EQ(out.find("[apt-cache policy -- tavix-core ", candidates + 1), std::string::npos) << out;
}

// ---- the help's examples

// One command of a scene: an example as the help prints it, or a step that sets
// the scene up for the next example. After it, the run's status, a line of what it
// printed, and the Tavix packages the host then holds ("name=version " each, in
// name order).
struct HelpStep {
    bool example;
    const char* command;
    const char* printed;
    const char* packages;
};

// The help of every command and the option help, with the lines an example
// continues on joined: an example of the table must stand there as printed. Asked in
// the sandbox, as every run of the installer: it writes its log as root.
std::string helpTexts() {
    std::string script;
    for (const char* words : {"help list", "help install", "help upgrade", "help update", "--help-options"})
        script += shell_quote(installer) + " " + words + " 2>&1\n";
    const std::string text = testsupport::Sandbox::commandOutput(script);
    std::string joined;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\\\n") == 0) {
            while (!joined.empty() && joined.back() == ' ') joined.pop_back();
            i += 2;
            while (i < text.size() && text[i] == ' ') ++i;
            joined += ' ';
            --i;
            continue;
        }
        joined += text[i];
    }
    return joined;
}

// Runs the steps of one scene in one sandbox and checks each: every example is in
// the help as printed ("..." where the help shortens a list of components), and it
// works there against the sample catalogue.
void runHelpScene(const std::vector<HelpStep>& steps) {
    static const std::string help = helpTexts();
    std::string script =
        "n=0\n"
        "step() { n=$((n + 1)); inst \"$@\" > /tmp/step 2>&1; rc=$?\n"
        // A legacy-option installation may go on in the background: its end is waited for.
        "  waited=0; while \"$INSTALLER\" --query-status 2>/dev/null | grep -q '^BUSY' && [ $waited -lt 3000 ]; do\n"
        "    sleep 0.1; waited=$((waited + 1)); done\n"
        "  echo \"step $n rc=$rc\"; sed \"s/^/step $n printed: /\" /tmp/step\n"
        "  echo \"step $n packages: $(dpkg-query -W -f '${Status} ${Package}=${Version}\\n' 'tavix*' 2>/dev/null |"
        " awk '$3 == \"installed\" { printf \"%s%s\", sep, $4; sep = \" \" }')\"; }\n";
    for (const HelpStep& step : steps) {
        std::string command = step.command;
        if (step.example) {
            EXPECT_TRUE(has(help, " " + command + "\n")) << command << "\n" << help;
        }
        const std::size_t shortened = command.rfind(" ...");
        if (shortened != std::string::npos) command.erase(shortened);
        script += "step " + command + "\n";
    }
    const std::string out = inSandbox(script);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string n = "step " + std::to_string(i + 1);
        SCOPED_TRACE(steps[i].command);
        EXPECT_TRUE(has(out, n + " rc=0\n")) << out;
        if (*steps[i].printed) {
            EXPECT_TRUE(has(out, n + " printed: " + steps[i].printed)) << out;
        }
        EXPECT_TRUE(has(out, n + " packages: " + steps[i].packages + "\n")) << out;
    }
}

TEST_F(CommandLineFlow, HelpListExamplesWorkAsPrinted) {
    runHelpScene({
        {true, "list", "tavix        (Tavix)", ""},
        {true, "list tavix", "tavix        tavix-18.0", ""},
        {true, "list tavix all", "tavix        TAVIX_12_5_30", ""},
        {true, "list tavix testing", "tavix        TAVIX_12_5_30", ""},
        {true, "list tavix 12.5.30 --components", "  horde             [install] - horde", ""},
        {true, "list TAVIX_12_5_30 --presets", "    Recommended - The recommended set of components.", ""},
    });
}

// The help's installations: each example from a host without Tavix, the removal
// of everything between them.
TEST_F(CommandLineFlow, HelpInstallExamplesWorkAsPrinted) {
    const char* const removeAll = "--select-product-id tavix --remove-everything";
    const char* const applied = "The changes were applied successfully.";
    const char* const recommended =
        "tavix-core=12.5.30-1 tavix-phpgroup=12.5.30-1 tavix-qmail=12.5.30-1 tavix-web-hosting=12.5.30-1";
    runHelpScene({
        {true, "install", applied, "tavix-core=18.0-1"},
        {true, removeAll, applied, ""},
        {true, "install testing", applied, recommended},
        {true, removeAll, applied, ""},
        {true, "install tavix 12.5.30", applied, recommended},
        {true, removeAll, applied, ""},
        {true, "install TAVIX_12_5_30 --preset Full --without java horde", applied,
         "tavix-core=12.5.30-1 tavix-phpgroup=12.5.30-1 tavix-postfix=12.5.30-1 tavix-qmail=12.5.30-1 "
         "tavix-web-hosting=12.5.30-1"},
    });
}

// The option help's examples of installation types and components, one after the
// other on one host.
TEST_F(CommandLineFlow, HelpOptionExamplesWorkAsPrinted) {
    const char* const removeAll = "--select-product-id tavix --remove-everything";
    const std::string release = "--select-product-id tavix --select-release-current ";
    static const std::string addJava = release + "--install-component java";
    static const std::string removeHorde = release + "--remove-component horde";
    static const std::string replaceQmail = release + "--remove-component qmail --install-component postfix";
    static const std::string updateAll = release + "--upgrade-installed-components";
    runHelpScene({
        {true, "--select-product-id tavix --select-release-latest --installation-type Recommended", "",
         "tavix-core=18.0-1"},
        {true, removeAll, "", ""},
        {true, "--select-product-id tavix --select-release-latest --tier stable --installation-type Full", "",
         "tavix-core=18.0-1"},
        {true, removeAll, "", ""},
        {true,
         "--select-product-id tavix --select-release-id TAVIX_12_5_30 --install-component panel "
         "--install-component phpgroup --install-component web-hosting ...",
         "", "tavix-core=12.5.30-1 tavix-phpgroup=12.5.30-1 tavix-web-hosting=12.5.30-1"},
        {true, addJava.c_str(), "",
         "tavix-core=12.5.30-1 tavix-java=12.5.30-1 tavix-phpgroup=12.5.30-1 tavix-web-hosting=12.5.30-1"},
        // What the next two examples take away must be there first.
        {false, "add tavix --components horde qmail", "",
         "tavix-core=12.5.30-1 tavix-horde=12.5.30-1 tavix-java=12.5.30-1 tavix-phpgroup=12.5.30-1 "
         "tavix-qmail=12.5.30-1 tavix-web-hosting=12.5.30-1"},
        {true, removeHorde.c_str(), "",
         "tavix-core=12.5.30-1 tavix-java=12.5.30-1 tavix-phpgroup=12.5.30-1 tavix-qmail=12.5.30-1 "
         "tavix-web-hosting=12.5.30-1"},
        {true, replaceQmail.c_str(), "",
         "tavix-core=12.5.30-1 tavix-java=12.5.30-1 tavix-phpgroup=12.5.30-1 tavix-postfix=12.5.30-1 "
         "tavix-web-hosting=12.5.30-1"},
        {true, updateAll.c_str(), "",
         "tavix-core=12.5.30-1 tavix-java=12.5.30-1 tavix-phpgroup=12.5.30-1 tavix-postfix=12.5.30-1 "
         "tavix-web-hosting=12.5.30-1"},
        {true, "--select-product-id tavix --check-updates", "",
         "tavix-core=12.5.30-1 tavix-java=12.5.30-1 tavix-phpgroup=12.5.30-1 tavix-postfix=12.5.30-1 "
         "tavix-web-hosting=12.5.30-1"},
    });
}

// The help's upgrades and updates, each upgrade from the stable 12.0.18.
TEST_F(CommandLineFlow, HelpUpgradeExamplesWorkAsPrinted) {
    const char* const removeAll = "--select-product-id tavix --remove-everything";
    const char* const older = "tavix-core=12.0.18-1 tavix-qmail=12.0.18-1";
    const char* const upgraded = "tavix-core=12.5.30-1 tavix-qmail=12.5.30-1";
    runHelpScene({
        {false, "install TAVIX_12_0_18", "", older},
        {true, "upgrade tavix 12.5.30", "", upgraded},
        {true, removeAll, "", ""},
        {false, "install TAVIX_12_0_18", "", older},
        {true, "upgrade TAVIX_12_5_30", "", upgraded},
        {true, removeAll, "", ""},
        {false, "install TAVIX_12_0_18", "", older},
        {true, "--select-product-id tavix --select-release-id TAVIX_12_5_30 --upgrade-installed-components", "",
         upgraded},
        {true, "update", "", upgraded},
        {true, "update tavix", "", upgraded},
        {true, "update --panel-only", "", upgraded},
        // The stable release takes the product on from 12.5.30; the components 18.0 lacks stay.
        {true, "upgrade tavix stable", "", "tavix-core=18.0-1 tavix-qmail=12.5.30-1"},
    });
}

}  // namespace
