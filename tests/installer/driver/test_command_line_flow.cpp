// The command-line flow end to end: the installer program runs in the sandbox of
// scripts/sandbox with real apt-get and dpkg, against the sample catalogue, with
// the machine's APT sources replaced by local stand-ins of its own release.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "common/foundation/ShellQuote.h"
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
           "inst() { " +
           shell_quote(installer) + " \"$@\" --source " + shell_quote(sampleCatalogue() + "products.inf3") +
           "; }\n";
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

}  // namespace
