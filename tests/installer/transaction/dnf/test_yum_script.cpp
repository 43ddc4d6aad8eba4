// The yum wrapper script as the installer carries it. This host has no yum (nor
// the Python 2 it needs), so the script runs under python3 against the scripted
// yum stand-in of tests/fixtures/yum-stub: what the script asks of yum, what it
// prints and how it exits are the real script's.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/foundation/ShellQuote.h"
#include "installer/transaction/dnf/WrapperScripts.h"
#include "support/Commands.h"
#include "support/Scratch.h"

namespace {

using testsupport::readFile;
using testsupport::writeFile;

struct YumScriptRun {
    // The exit code, or -1 when the script did not end by itself, for example through a signal.
    int status;
    std::string out;
    std::string err;
    std::string journal;
};

class YumScript : public ::testing::Test {
protected:
    // The script is handed to python3 as an argument, so the file needs no execute permission and
    // its own interpreter line plays no part.
    void SetUp() override {
        script = dir.path + "/yum_install";
        writeFile(script,
                  std::string(reinterpret_cast<const char*>(wrapper_scripts::yum::bytes), wrapper_scripts::yum::size));
    }

    // Runs the script once in the scratch folder. The scenario and the journal are written anew
    // each time, so a second run in the same test sees nothing of the first. The arguments go to
    // the shell unquoted to be split into words, so a caller has to quote any path it puts in
    // them.
    YumScriptRun run(const std::string& scenario, const std::string& args) {
        writeFile(dir.path + "/scenario.json", scenario);
        writeFile(dir.path + "/journal", "");
        const std::string command = "cd " + shell_quote(dir.path) +
                                    " && env PYTHONPATH=" + shell_quote(OMNISETUP_FIXTURES_DIR "/yum-stub") +
                                    " YUM_STUB_SCENARIO=scenario.json YUM_STUB_JOURNAL=journal /usr/bin/python3 " +
                                    shell_quote(script) + " " + args + " 2>err";
        YumScriptRun r;
        int raw = 0;
        r.out = testsupport::commandOutput(command, &raw);
        // The raw value is a wait status, not an exit code: an exit with 2 has to be unpacked
        // before it can be compared.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.err = readFile(dir.path + "/err");
        r.journal = readFile(dir.path + "/journal");
        return r;
    }

    testsupport::ScratchDir dir{"omnisetup-yum-script"};
    std::string script;
};

// The object is left open on purpose: withHost() adds further keys and the closing brace. Packages
// are written as name:arch=epoch:version-release, so "new:noarch=1:2-3" has epoch 1, version 2 and
// release 3.
const char* const host = R"({"repos": [{"id": "base", "enabled": true}, {"id": "tavix-dist", "enabled": false}],
  "installed": ["bash:x86_64=0:5.0-1", "old:noarch=0:1-1"],
  "available": ["bash:x86_64=0:5.1-6", "foo:noarch=0:1.2-1", "new:noarch=1:2-3"])";

// Completes the host text: an empty argument only closes the object, while "return_code": 1 is put
// behind a comma first. Without that distinction the empty case would leave a trailing comma,
// which is not valid JSON.
std::string withHost(const std::string& extra) {
    std::string text = host;
    return text + (extra.empty() ? "" : ", " + extra) + "}";
}

// One call of the script with everything it should leave behind. Output and journal are compared
// whole, standard error by a part of its text.
struct Case {
    const char* name;
    std::string scenario;
    const char* args;
    int status;
    const char* out;          // the whole standard output
    const char* errContains;  // a text the standard error holds ("" for none)
    const char* journal;      // what the script asked of yum, in order
};

TEST_F(YumScript, RunsAsTheInstallerExpects) {
    // An empty journal shows that the script gave up before it asked yum for anything, not even
    // the lock. "-t 2" counts tries in total, hence two install and process pairs; a fatal failure
    // has just one, even with "-t 3". Status 2 is kept for "no enabled repositories", so a bad
    // option has to end with 1, although Python's option parsers exit with 2 by default.
    const std::vector<Case> cases = {
        {"every form of package argument, solve lines installs first, then upgrades, then removals", withHost(""),
         "-s -e tavix-dist -i bash:x86_64=0:5.1-6 -i foo=1.2 -i new -r old", 0,
         "+ foo:noarch=0:1.2-1\n+ new:noarch=1:2-3\n+ bash:x86_64=0:5.1-6\n- old:noarch=0:1-1\n", "",
         "enable tavix-dist\nlock\ninstall arch=x86_64 epoch=0 name=bash release=6 version=5.1\n"
         "install name=foo version=1.2\ninstall name=new\nremove name=old\nunlock\n"},
        {"no enabled repository", R"({"repos": [{"id": "base", "enabled": false}]})", "-l log --exit-on-lock", 2, "",
         "There are no enabled Yum repositories, installation is not possible.\n", ""},
        {"a repository enabled by id counts", R"({"repos": [{"id": "tavix-dist", "enabled": false}]})",
         "-e tavix-dist --exit-on-lock", 0, "", "", "enable tavix-dist\nlock\nunlock\n"},
        {"an unknown repository id", withHost(""), "-s -e nowhere -i foo", 1, "",
         "Repository nowhere is not configured", ""},
        {"a held lock with --exit-on-lock", withHost("\"lock_failures\": -1"), "--exit-on-lock", 1, "",
         "Could not obtain the yum lock", ""},
        {"a lock that cannot be created", withHost("\"lock_failures\": 1, \"lock_errno\": 13"), "-s -i foo", 1, "",
         "Can't create lock file; exiting", ""},
        {"a failed download is tried again", withHost("\"download_failures\": 1"), "-p -t 2 -i foo", 0,
         "Installing: foo-1.2-1.noarch [1/1]\n", "Error while preparing to install packages: failure: ",
         "lock\ninstall name=foo\nprocess\ninstall name=foo\nprocess\nunlock\n"},
        {"downloads failing on every try", withHost("\"download_failures\": 5"), "-p -t 2 -i foo", 1, "",
         "Number of retries is exceeded.", "lock\ninstall name=foo\nprocess\ninstall name=foo\nprocess\nunlock\n"},
        {"a failure once the transaction runs is not tried again", withHost("\"fatal_failure\": true"),
         "-p -t 3 -i foo", 1, "", "Fatal error during packages installation: rpm transaction failed",
         "lock\ninstall name=foo\nprocess\nunlock\n"},
        {"scriptlet errors", withHost("\"return_code\": 1"), "-p -i foo", 1, "Installing: foo-1.2-1.noarch [1/1]\n",
         "Scriptlet or other non-fatal errors occurred during transaction.",
         "lock\ninstall name=foo\nprocess\nunlock\n"},
        {"nothing to do", withHost(""), "-p", 0, "", "", "lock\nunlock\n"},
        {"a conflict is solved by removing the installed package", withHost("\"conflict\": [\"new\", \"old\"]"),
         "-s -i new", 0, "+ new:noarch=1:2-3\n- old:noarch=0:1-1\n",
         "Attempt to remove 'old' to resolve conflict has succeeded",
         "lock\ninstall name=new\nremove name=old\nunlock\n"},
        {"a package requested for both installation and removal", withHost(""), "-p -i foo:noarch -r foo", 1, "",
         "Package foo is requested for both installation and removal", ""},
        {"a usage error is no 'no repositories' status", withHost(""), "--frobnicate", 1, "", "no such option", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const YumScriptRun r = run(c.scenario, c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, c.out);
        // An empty text is found at position 0 of any string, so rows with "" accept whatever is
        // on standard error.
        EXPECT_NE(r.err.find(c.errContains), std::string::npos) << r.err;
        EXPECT_EQ(r.journal, c.journal);
    }
}

TEST_F(YumScript, SolveResultGoesToTheOutputFileAlone) {
    const std::string file = dir.path + "/result";
    // The package is known to the host, so the result has one line. It has to be in the file and
    // not on standard output as well.
    YumScriptRun r = run(withHost(""), "-s -i foo -o " + shell_quote(file));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readFile(file), "+ foo:noarch=0:1.2-1\n");

    // An empty result still leaves the file, emptied.
    r = run(withHost(""), "-s -i missing -o " + shell_quote(file));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(readFile(file), "");
}

// The same fatal failure is run twice. Without -v the stack trace goes to the file named by -l and
// standard error stays free of it; with -v it goes to standard error, and the file is not even
// created.
TEST_F(YumScript, StackTraceGoesToTheLogFileUnlessVerbose) {
    const std::string log = dir.path + "/details.log";
    YumScriptRun r = run(withHost("\"fatal_failure\": true"), "-p -t 1 -i foo -l " + shell_quote(log));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.find("Traceback"), std::string::npos) << r.err;
    EXPECT_NE(readFile(log).find("Traceback"), std::string::npos);

    // The second run uses another file name because the first log exists by now, and the check
    // that no file was made would fail on it.
    r = run(withHost("\"fatal_failure\": true"), "-p -t 1 -i foo -v -l " + shell_quote(log + "2"));
    EXPECT_NE(r.err.find("Traceback"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(log + "2"));
}

}  // namespace
