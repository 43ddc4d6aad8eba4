#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/Messages.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Repository.h"
#include "common/packages/SystemSources.h"
#include "support/Checks.h"
#include "support/Commands.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/Scratch.h"

namespace {

using testsupport::commandOutput;
using testsupport::readFile;

class SystemSourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Log::resetForTesting(); }
    void TearDown() override { Log::resetForTesting(); }
};

// The real dpkg database of this machine, read the way the installer reads it.
// Reading publishes a progress step (the status segment and its lock file), so the
// reads run in a child with private mounts and private System V IPC.
std::string debianScenario() {
    Repository repo;
    SourceSysDeb src(&repo);
    repo.getBriefPackagesInfo();
    std::ostringstream failures;
    const std::string expected = commandOutput("dpkg-query -W -f='${Version}' dpkg");
    Package* dpkg = repo.findInstalled(internName("dpkg"));
    if (expected.empty() || !dpkg) return "dpkg not found";
    if (dpkg->getVersion()->toString() != expected)
        failures << "version " << dpkg->getVersion()->toString() << " != " << expected << "\n";
    if (dpkg->getSource() != &src || dpkg->getType() != 's') failures << "source or type\n";

    const long count =
        std::atol(commandOutput("dpkg-query -W -f='${Status}\\n' | grep -cE '^(install|hold) ok'").c_str());
    if (static_cast<long>(repo.getPackages().size()) != count)
        failures << "count " << repo.getPackages().size() << " != " << count << "\n";

    if (repo.getSystemPackageVersion("dpkg") != expected.substr(0, expected.find('-'))) failures << "direct version\n";
    if (!src.getPkgVersionFromSystemDirectly("no-such-package-omtest").empty()) failures << "missing package\n";
    return failures.str();
}

TEST_F(SystemSourcesTest, DebianBriefReadMatchesDpkgQuery) {
    if (system("command -v dpkg-query >/dev/null 2>&1") != 0) GTEST_SKIP() << "no dpkg-query";
    EXPECT_EQ(testsupport::runIsolated(testsupport::privateTmpAndIpc, debianScenario), "");
}

// A scratch dpkg database: tmpfs over /var/lib/dpkg in the sandbox's private
// mounts, holding the given status file.
std::string useScratchDpkgDatabase(const std::string& status) {
    if (mount("tmpfs", "/var/lib/dpkg", "tmpfs", 0, "mode=0755") != 0) return "cannot mount /var/lib/dpkg";
    mkdir("/var/lib/dpkg/info", 0755);
    mkdir("/var/lib/dpkg/updates", 0755);
    std::ofstream("/var/lib/dpkg/status") << status;
    return "";
}

std::string debianScratchScenario(const std::string& status) {
    std::string failure = useScratchDpkgDatabase(status);
    if (!failure.empty()) return failure;
    testsupport::Checks c;
    Repository repo;
    SourceSysDeb src(&repo);
    repo.getBriefPackagesInfo();
    c.eq(repo.getPackages().size(), 2u, "installed and held packages");
    c.yes(repo.findLatest("omt-conf") == nullptr, "config-files package is not listed");
    Package* held = repo.findInstalled(internName("omt-hold"));
    c.yes(held != nullptr, "held package is listed");
    Package* inst = repo.findInstalled(internName("omt-inst"));
    c.yes(inst != nullptr, "installed package is listed");
    if (inst) {
        c.eq(inst->getVersion()->toString(), std::string("1:2.3-4ubuntu1"), "version");
        c.eq(std::string(inst->getArch()), std::string("amd64"), "arch");
        c.eq(inst->getProvides().size(), 2u, "provides");
        if (inst->getProvides().size() == 2) {
            auto* foo = dynamic_cast<DependencyLogical*>(inst->getProvides()[0].get());
            auto* bar = dynamic_cast<DependencyLogical*>(inst->getProvides()[1].get());
            c.yes(foo && foo->getName() == "foo" && !foo->getVersion(), "provide foo without version");
            c.yes(bar && bar->getName() == "bar" && bar->getRelation() == 1 && bar->getVersion(),
                  "named provide bar with relation =");
        }
        c.yes(repo.findLatestProvider("bar") == inst, "bar is provided by omt-inst");
    }
    // The direct query drops the Debian revision and keeps the epoch; a package
    // on hold or with configuration files only counts as not installed.
    c.eq(src.getPkgVersionFromSystemDirectly("omt-inst"), std::string("1:2.3"), "direct version");
    c.eq(src.getPkgVersionFromSystemDirectly("omt-hold"), std::string(), "direct version on hold");
    c.eq(src.getPkgVersionFromSystemDirectly("omt-conf"), std::string(), "direct version config-files");
    c.eq(repo.getSystemPackageVersion("omt-inst"), std::string("1:2.3"), "repository's direct version");

    // A reload leaves no package marked for removal and lists the brief list again.
    src.reload();
    c.eq(repo.getPackages().size(), 2u, "after reload");
    for (const Package* p : repo.getPackages()) c.yes(p->getType() == 's', "type after reload");
    c.eq(repo.getRemovedPackages().size(), 2u, "removed set after reload");
    c.yes(repo.findInstalled(internName("omt-inst")) != inst, "reload read new objects");
    return c.failures;
}

TEST_F(SystemSourcesTest, DebianBriefReadOfScratchDatabase) {
    if (system("command -v dpkg-query >/dev/null 2>&1") != 0) GTEST_SKIP() << "no dpkg-query";
    // Read before the sandbox: the tree itself may live under the /tmp it covers.
    const std::string status = readFile(std::string(OMNISETUP_FIXTURES_DIR) + "/packages/dpkg-status");
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(testsupport::runIsolated(testsupport::privateTmpAndIpc, [&] { return debianScratchScenario(status); }),
              "");
}

// dpkg-query's failure must not pass for an empty list behind the awk filters.
std::string debianBrokenDatabaseScenario() {
    std::string failure = useScratchDpkgDatabase("this is no status file\n");
    if (!failure.empty()) return failure;
    testsupport::Checks c;
    Repository repo;
    SourceSysDeb src(&repo);
    // The source's line goes on top of the command's and keeps its kind.
    c.yes(testsupport::raisesError(
              [&repo] { repo.getBriefPackagesInfo(); },
              ErrorKind{ErrorClass::system, RetryAdvice::again, SystemState::unsure, SupportAdvice::maybe},
              Messages::getMessage(msg::err_deb_info_brief) + "\ndpkg-query command failed\n"),
          "a broken package database refused");
    c.yes(!src.isBriefDone(), "brief read not marked done");
    return c.failures;
}

TEST_F(SystemSourcesTest, DebianBriefReadReportsFailingDpkgQuery) {
    if (system("command -v dpkg-query >/dev/null 2>&1") != 0) GTEST_SKIP() << "no dpkg-query";
    EXPECT_EQ(testsupport::runIsolated(testsupport::privateTmpAndIpc, debianBrokenDatabaseScenario), "");
}

// A terminal's Ctrl-C reaches the installer and the reader of the installed packages
// it waits for alike. Each reader judges its command's end, and the records it left,
// after the run's interruption: the run ends as the operator asked, never as a broken
// package database with its advice. A stand-in of each command on the PATH sends the
// installer the signal and then ends of it, after what the real one may have printed
// by then: nothing while dpkg-query reads its database, half a record of rpm's.
TEST_F(SystemSourcesTest, AReaderEndedByTheRunsInterruptIsTheInterruption) {
    const struct {
        const char* reader;
        const char* command;  // the stand-in's name on the PATH
        const char* printed;  // what it printed before the Ctrl-C
        std::function<void(Repository&)> read;
    } readers[] = {
        {"dpkg-query, brief", "dpkg-query", "",
         [](Repository& repo) {
             SourceSysDeb source(&repo);
             repo.getBriefPackagesInfo();
         }},
        {"rpm, brief", "rpm", "F:system_installed_brief_a-1-1.rpm\\nN:a\\n",
         [](Repository& repo) {
             SourceSysRPM source(&repo);
             repo.getBriefPackagesInfo();
         }},
        {"rpm, full", "rpm", "F:system_installed_a-1-1.x86_64.rpm\\nN:a\\n",
         [](Repository& repo) {
             SourceSysRPM source(&repo);
             source.readPackagesFull();
         }},
    };
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.reader);
        const std::string standIn = std::string("/tmp/bin/") + reader.command;
        const std::string script = "#!/bin/sh\nprintf '" + std::string(reader.printed) + "'\n";
        EXPECT_EQ(testsupport::runIsolated(
                      testsupport::privateTmpAndIpc,
                      [&]() -> std::string {
                          struct sigaction action {};
                          action.sa_handler = [](int sig) { Progress::setTerminationSignal(sig); };
                          if (::sigaction(SIGINT, &action, nullptr) != 0) return "no handler";
                          ::mkdir("/tmp/bin", 0755);
                          // The signal reaches the installer before its command ends of it.
                          testsupport::writeFile(
                              standIn, script + "kill -INT " + std::to_string(::getpid()) + "\nkill -INT $$\n");
                          ::chmod(standIn.c_str(), 0755);
                          ::setenv("PATH", ("/tmp/bin:" + std::string(::getenv("PATH"))).c_str(), 1);
                          Repository repo;
                          try {
                              reader.read(repo);
                          } catch (const Progress::Interrupted& interrupted) {
                              return interrupted.signal == SIGINT ? "" : "another signal";
                          } catch (const error& e) {
                              return "raised as the reader's failure: " + e.getMessage();
                          }
                          return "the command's end passed for success";
                      }),
                  "");
    }
}

// The shell filters the Debian list used to pass through; briefRecords must give
// the same records for every output dpkg-query can produce.
const char* const kFormerDebianFilters =
    "awk '/^s:(install|hold) ok/,/^X:/ { if (!/^s:/) print $0 }'"
    "| awk -F ', ' '/^P:, / { for (i=2; i<=NF && $i; i++) print \"P:\" $i; next } 1'";

std::string throughFormerFilters(const std::string& output) {
    testsupport::ScratchDir dir("om_deb_filter");
    std::ofstream(dir.path + "/out") << output;
    return commandOutput("< " + shell_quote(dir.path + "/out") + " " + kFormerDebianFilters);
}

struct DebianFilterCase {
    const char* what;
    const char* output;  // what dpkg-query prints
    const char* records;
};

const DebianFilterCase kDebianFilterCases[] = {
    {"installed, with provides", "s:install ok installed\nF:a_installed.deb\nN:a\nV:1\nA:amd64\nP:, x, y (= 2)\nX:\n",
     "F:a_installed.deb\nN:a\nV:1\nA:amd64\nP:x\nP:y (= 2)\nX:\n"},
    {"held, without provides", "s:hold ok installed\nF:h_installed.deb\nN:h\nV:1\nA:all\nP:, \nX:\n",
     "F:h_installed.deb\nN:h\nV:1\nA:all\nX:\n"},
    {"removed, configuration left", "s:deinstall ok config-files\nF:c_installed.deb\nN:c\nV:1\nA:all\nP:, z\nX:\n", ""},
    {"unpacked only, wanted installed", "s:install ok unpacked\nF:u_installed.deb\nN:u\nV:1\nA:all\nP:, \nX:\n",
     "F:u_installed.deb\nN:u\nV:1\nA:all\nX:\n"},
    {"wanted installed, needs reinstall", "s:install reinstreq half-installed\nN:r\nV:1\nX:\n", ""},
    {"purged between two listed packages",
     "s:install ok installed\nN:a\nX:\ns:purge ok not-installed\nN:p\nP:, q\nX:\ns:hold ok installed\nN:b\nX:\n",
     "N:a\nX:\nN:b\nX:\n"},
    {"an empty provide ends the list", "s:install ok installed\nN:a\nP:, x, , y\nX:\n", "N:a\nP:x\nX:\n"},
    {"a trailing separator", "s:install ok installed\nN:a\nP:, x, y, \nX:\n", "N:a\nP:x\nP:y\nX:\n"},
    {"separators are comma and blank only", "s:install ok installed\nN:a\nP:, x,y,  z\nX:\n", "N:a\nP:x,y\nP: z\nX:\n"},
    {"no newline after the last line", "s:install ok installed\nN:a\nX:", "N:a\nX:\n"},
    {"blank lines within and between records", "s:install ok installed\n\nN:a\nX:\n\n", "\nN:a\nX:\n"},
    {"nothing installed", "", ""},
};

// The version query of one package: its version without the Debian revision, which
// follows the last hyphen (an upstream version may hold hyphens of its own).
TEST_F(SystemSourcesTest, TheInstalledVersionDropsOnlyTheRevision) {
    const struct {
        std::vector<std::string> lines;
        const char* version;
    } rows[] = {
        {{"install ok installed", "2.36.1-8"}, "2.36.1"},
        {{"install ok installed", "1:2.0~rc1-3"}, "1:2.0~rc1"},
        {{"install ok installed", "1.2-rc1-3"}, "1.2-rc1"},
        {{"install ok installed", "20230101"}, "20230101"},
        {{"deinstall ok config-files", "1.0-1"}, ""},
        {{"install ok installed"}, ""},
        {{"install ok installed", "1.0-1", "extra"}, ""},
    };
    for (const auto& row : rows) EXPECT_EQ(SourceSysDeb::installedVersionOf(row.lines), row.version) << row.lines.back();
}

TEST_F(SystemSourcesTest, DebianRecordsAreTheFormerShellFiltersOutput) {
    for (const DebianFilterCase& c : kDebianFilterCases) {
        EXPECT_EQ(SourceSysDeb::briefRecords(c.output), c.records) << c.what;
        EXPECT_EQ(throughFormerFilters(c.output), c.records) << c.what << " (the reference itself)";
    }
    if (system("command -v dpkg-query >/dev/null 2>&1") != 0) GTEST_SKIP() << "no dpkg-query";
    const std::string output = commandOutput(SourceSysDeb::briefCommand());
    ASSERT_NE(output.find("\nN:dpkg\n"), std::string::npos);
    EXPECT_EQ(SourceSysDeb::briefRecords(output), throughFormerFilters(output)) << "this machine's dpkg database";
}

// The records are written over the output they come from; a provides line grows by
// a byte for each provide beyond three, so a first record with many provides has
// less room than its status line freed, and the records after it must stay whole.
TEST_F(SystemSourcesTest, DebianRecordsWithManyProvidesKeepTheRecordsAfterThem) {
    for (int provides : {3, 4, 26, 27, 28, 200}) {
        std::string output = "s:install ok installed\nN:a\nP:, ";
        for (int i = 0; i < provides; ++i) output += (i ? ", p" : "p") + std::to_string(i);
        output += "\nX:\ns:install ok installed\nN:b\nV:1\nP:, q (= 1)\nX:\n";
        const std::string records = SourceSysDeb::briefRecords(output);
        EXPECT_EQ(records, throughFormerFilters(output)) << provides << " provides";
        EXPECT_NE(records.find("\nP:p" + std::to_string(provides - 1) + "\nX:\nN:b\nV:1\nP:q (= 1)\nX:\n"),
                  std::string::npos)
            << provides << " provides";
    }
}

TEST_F(SystemSourcesTest, PackageNamesFromTheCatalogueNeverReachTheShell) {
    testsupport::ScratchDir dir("om_inject");
    const std::string marker = dir.path + "/ran";
    Repository repo;
    SourceSysDeb deb(&repo);
    SourceSysRPM rpm(&repo);
    for (const std::string& name : {"dpkg; touch " + marker, "x' ; touch " + marker + " ; '", "$(touch " + marker + ")",
                                    "`touch " + marker + "`"}) {
        EXPECT_EQ(deb.getPkgVersionFromSystemDirectly(name), "") << name;
        EXPECT_EQ(rpm.getPkgVersionFromSystemDirectly(name), "") << name;
    }
    EXPECT_NE(access(marker.c_str(), F_OK), 0) << "a package name ran a command";
}

// Everything that checks the RPM side runs in a child with a private /tmp (tmpfs)
// and a scratch RPM database under a scratch HOME; it writes what went wrong to fd.
std::string rpmScenario(const std::string& specText) {
    std::ostringstream failures;
    auto check = [&](bool ok, const std::string& what) {
        if (!ok) failures << what << "\n";
    };
    const std::string home = "/tmp/home";
    mkdir(home.c_str(), 0700);
    setenv("HOME", home.c_str(), 1);
    const std::string spec = "/tmp/omtest.spec";
    std::ofstream(spec) << specText;
    if (system(("rpmbuild -bb --quiet --define '_topdir /tmp/top' " + shell_quote(spec) + " >/tmp/build.log 2>&1")
                   .c_str()) != 0)
        return "rpmbuild failed: " + readFile("/tmp/build.log");
    if (system("rpm --initdb && rpm -i --justdb --nodeps --noscripts /tmp/top/RPMS/noarch/*.rpm 2>/dev/null") != 0)
        return "rpm could not fill the scratch database";

    // Another user has planted a link at the cache file's name.
    std::ofstream("/tmp/victim") << "untouched";
    check(symlink("/tmp/victim", SourceSysRPM::cacheFile) == 0, "cannot plant the link");

    {
        Repository repo;
        SourceSysRPM src(&repo);
        repo.getBriefPackagesInfo();
        check(repo.getPackages().size() == 2, "brief read: not two packages");
        Package* briefA = repo.findInstalled(internName("omtest-a"));
        check(briefA && briefA->getFile().find("system_installed_brief_") == 0, "brief read: no brief record");
        check(briefA && briefA->getRequires().empty(), "brief read has requirements");
        repo.getFullPackagesInfo();

        check(readFile("/tmp/victim") == "untouched", "the planted link was followed");
        struct stat st;
        check(lstat(SourceSysRPM::cacheFile, &st) == 0 && S_ISREG(st.st_mode), "cache file is not a regular file");
        check((st.st_mode & 0777) == 0600, "cache file mode is not 0600");
        check(readFile(SourceSysRPM::cacheFile).find("N:omtest-a") != std::string::npos,
              "cache file lacks rpm's output");

        check(repo.getPackages().size() == 2, "full read: not two packages");
        Package* a = repo.findInstalled(internName("omtest-a"));
        check(a != nullptr, "omtest-a missing");
        if (a) {
            check(a->getVersion()->toString() == "3:1.0-2", "omtest-a version " + a->getVersion()->toString());
            check(a->getFile().find("system_installed_omtest-a") == 0, "full record did not replace brief one");
            check(std::string(a->getArch()) == "noarch", "omtest-a arch");
            check(a->getSource() == &src && a->getType() == 's', "omtest-a source or type");
            bool requiresB = false;
            for (const auto& r : a->getRequires()) requiresB = requiresB || r->getName() == "omtest-b";
            check(requiresB, "omtest-a lost its requirement");
            bool regular = false, link = false;
            for (const auto& p : a->getProvides()) {
                auto* f = dynamic_cast<DependencyFile*>(p.get());
                if (!f) continue;
                if (f->getName() == "/opt/omtest/a.txt") regular = f->isRegular() && f->getDigest() != nullptr;
                if (f->getName() == "/opt/omtest/link") link = std::string(f->getLinkTarget()) == "a.txt";
            }
            check(regular, "file provide with digest missing");
            check(link, "link provide missing");
        }
        check(repo.findLatestProvider("omtest-cap") == a, "provide omtest-cap");
        check(repo.getSystemPackageVersion("omtest-a") == "1.0", "direct version of omtest-a");
        check(src.getPkgVersionFromSystemDirectly("omtest-missing").empty(), "direct version of a missing package");
    }

    // A forged list left at the name is never read: the file is made anew.
    unlink(SourceSysRPM::cacheFile);
    std::ofstream(SourceSysRPM::cacheFile) << "N:forged\nV:1\nX:\n";
    {
        Repository repo;
        SourceSysRPM src(&repo);
        repo.getFullPackagesInfo();
        check(repo.findLatest("forged") == nullptr, "a forged cache file was read");
        check(repo.getPackages().size() == 2, "second full read: not two packages");
    }
    return failures.str();
}

TEST_F(SystemSourcesTest, RpmReadsScratchDatabaseAndCreatesCacheFileSafely) {
    if (system("command -v rpmbuild >/dev/null 2>&1") != 0) GTEST_SKIP() << "no rpmbuild";
    // Read the package description now: the tree itself may live under the /tmp
    // that the sandbox covers.
    const std::string specText = readFile(std::string(OMNISETUP_FIXTURES_DIR) + "/packages/omtest.spec");
    ASSERT_FALSE(specText.empty());
    EXPECT_EQ(testsupport::runIsolated(testsupport::privateTmpAndIpc, [&] { return rpmScenario(specText); }), "");
}

}  // namespace
