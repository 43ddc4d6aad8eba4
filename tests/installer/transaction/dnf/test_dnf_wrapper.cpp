// The dnf wrapper script as the installer carries it, run by real dnf and rpm
// inside a sandbox dressed as a Red Hat-family host, over the sample catalogue's
// RPM repository.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "common/foundation/ShellQuote.h"
#include "installer/transaction/dnf/WrapperScripts.h"
#include "support/Commands.h"
#include "support/HttpServer.h"
#include "support/RpmHost.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"

namespace {

using testsupport::readFile;
using testsupport::writeFile;

const char* const wrapper = "/usr/local/tvx/bin/dnf_install";

struct ScriptRun {
    int status;
    std::string out;
    std::string err;
};

// The solve lines among the progress lines of standard output.
std::string solveLines(const std::string& out) {
    std::istringstream in(out);
    std::string line, lines;
    while (std::getline(in, line))
        if (line.rfind("+ ", 0) == 0 || line.rfind("- ", 0) == 0) lines += line + "\n";
    return lines;
}

// Inside the sandbox: the wrapper written as the configurator writes it.
void installWrapper() {
    std::filesystem::create_directories("/usr/local/tvx/bin");
    writeFile(wrapper,
              std::string(reinterpret_cast<const char*>(wrapper_scripts::dnf::bytes), wrapper_scripts::dnf::size));
    ASSERT_EQ(::chmod(wrapper, 0700), 0);
}

// The location is a folder or a URL.
void writeRepo(const std::string& file, const std::string& id, bool enabled, const std::string& location) {
    const std::string url = location[0] == '/' ? "file://" + location : location;
    writeFile("/etc/yum.repos.d/" + file, "[" + id + "]\nname=" + id + "\nbaseurl=" + url +
                                              "/\nenabled=" + (enabled ? "1" : "0") + "\ngpgcheck=0\n");
}

// Sets every file under the folder that much into the past, as if written then.
void ageFiles(const std::string& folder, std::chrono::seconds by) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) std::filesystem::last_write_time(entry.path(), entry.last_write_time() - by);
}

ScriptRun run(const std::string& args) {
    ScriptRun r;
    int raw = 0;
    r.out = testsupport::commandOutput(std::string(wrapper) + " " + args + " 2>/tmp/wrapper.err", &raw);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = readFile("/tmp/wrapper.err");
    return r;
}

class DnfWrapper : public ::testing::Test {
protected:
    static void SetUpTestSuite() { repo = testsupport::sampleCatalogue() + "/repo/rpm-9"; }
    static std::string repo;
};
std::string DnfWrapper::repo;

// The configuration check: it only initialises and takes the lock.
TEST_F(DnfWrapper, ExitStatusOfTheCheckSaysWhatIsWrong) {
    testsupport::Sandbox::expect([] {
        testsupport::makeRpmHost();
        installWrapper();

        writeRepo("omnisetup-sources.repo", "sample", false, repo);
        ScriptRun r = run("-l /tmp/details.log --exit-on-lock");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "There are no enabled Yum repositories, installation is not possible.\n");

        // A repository the installer names by id counts as enabled.
        r = run("-e sample -l /tmp/details.log --exit-on-lock");
        EXPECT_EQ(r.status, 0) << r.err;

        writeRepo("tavix.repo", "persistent", true, repo);
        r = run("-l /tmp/details.log --exit-on-lock");
        EXPECT_EQ(r.status, 0) << r.err;
        // Healthy has nothing to say, also once the metadata in the cache has aged:
        // whatever the check prints on standard error becomes a warning to the operator.
        // The cache is made an hour old by its files' times, well inside dnf's expiry,
        // and the repository files with it: a repository file newer than the cache
        // would have dnf check the cache against its source, which makes it new again.
        // dnf's own log tells the age it found, which proves the aged path ran.
        ageFiles("/var/cache/dnf", std::chrono::hours(1));
        ageFiles("/etc/yum.repos.d", std::chrono::hours(1));
        const std::size_t logged = readFile("/var/log/dnf.log").size();
        r = run("-l /tmp/details.log --exit-on-lock");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_NE(readFile("/var/log/dnf.log").substr(logged).find("Last metadata expiration check: 1:00:"),
                  std::string::npos);

        // Another process holds the RPM database lock the way dnf takes it, until the
        // test lets it go (it is no child of ours to reap: a zombie's lock would look
        // held for ever). No fixed time decides anything: a loaded machine only waits longer.
        ASSERT_EQ(std::system("/usr/bin/python3 -c 'import dnf.lock, os, time\n"
                              "lock = dnf.lock.build_rpmdb_lock(\"/var/lib/dnf\", True)\n"
                              "lock.__enter__()\n"
                              "open(\"/tmp/held\", \"w\").close()\n"
                              "while not os.path.exists(\"/tmp/release\"): time.sleep(0.02)\n"
                              "lock.__exit__(None, None, None)\n' >/dev/null 2>&1 &"),
                  0);
        for (int i = 0; i < 1200 && !std::filesystem::exists("/tmp/held"); ++i) ::usleep(100000);
        ASSERT_TRUE(std::filesystem::exists("/tmp/held"));
        r = run("-l /tmp/details.log --exit-on-lock");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("RPMDB already locked by "), std::string::npos) << r.err;

        // Without --exit-on-lock it waits for the lock and goes on: the lock goes once
        // the waiting wrapper has said whose lock it waits for.
        ::unlink("/tmp/wrapper.err");
        ASSERT_EQ(std::system("(until grep -q 'RPMDB already locked by ' /tmp/wrapper.err 2>/dev/null; "
                              "do sleep 0.05; done; touch /tmp/release) >/dev/null 2>&1 &"),
                  0);
        r = run("-l /tmp/details.log");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find("RPMDB already locked by "), std::string::npos) << r.err;
    });
}

TEST_F(DnfWrapper, SolvesAndPerformsWithRealDnf) {
    testsupport::Sandbox::expect([] {
        testsupport::makeRpmHost();
        installWrapper();
        writeRepo("omnisetup-sources.repo", "sample", false, repo);

        ScriptRun r = run("-s -e sample -i tavix-core=18.0 -i lumen-core:noarch");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(solveLines(r.out), "+ lumen-core:noarch=0:2.0-1\n+ tavix-core:noarch=0:18.0-1\n");
        EXPECT_EQ(testsupport::installedRpms(), "");

        r = run("-p -e sample -i tavix-core=18.0-1 -i lumen-core");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("Installing: tavix-core-18.0-1.noarch [1/2] Done\n"), std::string::npos) << r.out;
        EXPECT_EQ(testsupport::installedRpms(), "lumen-core-2.0-1\ntavix-core-18.0-1\n");

        // An upgrade is a "+" line of the new version; the old one is not listed.
        r = run("-s -e sample -i tavix-core -r lumen-core");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(solveLines(r.out), "+ tavix-core:noarch=0:18.5-1\n- lumen-core:noarch=0:2.0-1\n");

        // With -o the lines go to the file only.
        r = run("-s -e sample -i tavix-core -o /tmp/solve.out");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(solveLines(r.out), "");
        EXPECT_EQ(readFile("/tmp/solve.out"), "+ tavix-core:noarch=0:18.5-1\n");

        r = run("-p -e sample -i tavix-core -r lumen-core -r nightjar-backup");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find("ignore remove for not installed package \"nightjar-backup\": "), std::string::npos)
            << r.err;
        EXPECT_EQ(testsupport::installedRpms(), "tavix-core-18.5-1\n");

        // Nothing left to do: the result file is still written, empty.
        r = run("-s -e sample -i tavix-core -o /tmp/solve.out");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(readFile("/tmp/solve.out"), "");
    });
}

// A name asked both ways would be nothing to do for dnf, and a success for the
// installer although nothing it wanted happened.
TEST_F(DnfWrapper, RefusesANameRequestedForInstallationAndRemoval) {
    testsupport::Sandbox::expect([] {
        testsupport::makeRpmHost();
        installWrapper();
        writeRepo("omnisetup-sources.repo", "sample", false, repo);
        for (const char* mode : {"-s", "-p"}) {
            SCOPED_TRACE(mode);
            const ScriptRun r =
                run(std::string(mode) + " -e sample -i lumen-core -i tavix-core=18.0 -r tavix-core:noarch");
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find("Package tavix-core is requested for both installation and removal"),
                      std::string::npos)
                << r.err;
        }
        EXPECT_EQ(testsupport::installedRpms(), "");
    });
}

// A package name that looks like one of the wrapper's options, given as the
// installer gives names (each the value of its own -i or -r), stays a name: the
// result goes only where -o says, no transaction is performed, nothing is installed.
TEST_F(DnfWrapper, NamesThatLookLikeOptionsStayNames) {
    testsupport::Sandbox::expect([] {
        testsupport::makeRpmHost();
        installWrapper();
        writeRepo("omnisetup-sources.repo", "sample", false, repo);
        for (const char* name : {"-o/tmp/forged", "--output=/tmp/forged", "-p", "--perform", "-v", "--"}) {
            SCOPED_TRACE(name);
            // A name to install that dnf does not know fails the solve.
            ScriptRun r = run("-s -e sample -i tavix-core -i " + shell_quote(name) + " -o /tmp/solve.out");
            EXPECT_NE(r.status, 0) << r.out << r.err;
            // A name to remove that is not installed is passed over, as a name.
            r = run("-s -e sample -i tavix-core -r " + shell_quote(name) + " -o /tmp/solve.out");
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_NE(r.err.find("ignore remove for not installed package \""), std::string::npos) << r.err;
            EXPECT_EQ(readFile("/tmp/solve.out"), "+ tavix-core:noarch=0:18.5-1\n");
            EXPECT_FALSE(std::filesystem::exists("/tmp/forged"));
        }
        EXPECT_EQ(testsupport::installedRpms(), "");
    });
}

TEST_F(DnfWrapper, DownloadFailingOnEveryTryEndsWithStatusOne) {
    // Served over HTTP, as a product repository is: dnf takes the packages of a
    // local folder in place, without downloading them.
    testsupport::ScratchDir broken("omnisetup-broken-repo");
    const std::string copy = broken.path + "/rpm-9";
    std::filesystem::copy(repo, copy, std::filesystem::copy_options::recursive);
    std::filesystem::remove(copy + "/tavix-core-18.0-1.noarch.rpm");
    testsupport::TestHttpServer server;
    ASSERT_TRUE(server.server.set_mount_point("/rpm-9", copy));
    server.start();
    const std::string url = server.base("rpm-9");
    testsupport::Sandbox::expect([&url] {
        testsupport::makeRpmHost();
        installWrapper();
        writeRepo("omnisetup-sources.repo", "sample", false, url);
        const ScriptRun r = run("-p -e sample -t 2 -i tavix-core=18.0 -l /tmp/details.log");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("Error while preparing to install packages: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Number of retries is exceeded."), std::string::npos) << r.err;
        EXPECT_EQ(testsupport::installedRpms(), "");
        // The stack trace stays off the console, in the details file.
        EXPECT_EQ(r.err.find("Traceback"), std::string::npos) << r.err;
        EXPECT_NE(readFile("/tmp/details.log").find("dnf_install failed"), std::string::npos);
    });
}

// What a package's scriptlet prints joins the progress on standard output, one
// line each, for the installer's log.
TEST_F(DnfWrapper, ScriptletOutputJoinsTheProgress) {
    testsupport::ScratchDir work("omnisetup-scriptlet-repo");
    writeFile(work.path + "/noisy.spec",
              "Name: noisy\nVersion: 1.0\nRelease: 1\nSummary: noisy\nLicense: MIT\nBuildArch: noarch\n"
              "AutoReqProv: no\n"
              // The empty RPM database of the sandbox has no shell to offer the scriptlet.
              "Provides: /bin/sh\n"
              "%description\nnoisy\n%post\necho 'hello from post'\necho 'second line'\n%files\n");
    const std::string dir = shell_quote(work.path);
    ASSERT_EQ(
        std::system(("rpmbuild --quiet -bb --define \"_topdir " + work.path + "/top\" " + dir +
                     "/noisy.spec >/dev/null 2>&1 && mkdir " + dir + "/repo && cp " + dir +
                     "/top/RPMS/noarch/noisy-1.0-1.noarch.rpm " + dir + "/repo/ && createrepo_c -q " + dir + "/repo")
                        .c_str()),
        0);
    const std::string noisyRepo = work.path + "/repo";
    testsupport::Sandbox::expect([&noisyRepo] {
        testsupport::makeRpmHost();
        installWrapper();
        writeRepo("omnisetup-sources.repo", "noisy", false, noisyRepo);
        const ScriptRun r = run("-p -e noisy -i noisy");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("rpm scriptlet: hello from post\nrpm scriptlet: second line\n"), std::string::npos)
            << r.out;
        EXPECT_EQ(testsupport::installedRpms(), "noisy-1.0-1\n");
    });
}

}  // namespace
