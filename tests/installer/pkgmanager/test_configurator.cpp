#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "installer/download/Downloader.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/LogForTesting.h"
#include "support/Scratch.h"

namespace {

using testsupport::readFile;
using testsupport::writeFile;

// A configurator that writes one persistent repository file at its fixed place.
class FileConfigurator : public SystemSpecificConfigurator {
public:
    using SystemSpecificConfigurator::SystemSpecificConfigurator;
    static std::string repoFile() { return systemPath("/etc/yum.repos.d/omnisetup-persistent.repo"); }

    void write(const std::string& text) { writePersistentFile(repoFile(), text); }
    void backup() { backupPersistentFile(repoFile()); }
    void reconfigureSources() override {}

    int configureCalls = 0;
    int checkCalls = 0;
    int removeCalls = 0;
    std::string checkResult;
    bool proxy = false;

protected:
    const Package* doGetAvailablePackage(const std::string&) override { return nullptr; }
    void doConfigure() override {
        ++configureCalls;
        if (proxy) setProxyEnvironment();
    }
    std::optional<Said> doCheckConfiguration() override {
        ++checkCalls;
        if (checkResult.empty()) return std::nullopt;
        return SaidForTesting::text(checkResult);
    }
    void doRemoveTemporarySources() override { ++removeCalls; }
};

class ConfiguratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::quietLog();
        SystemSpecificConfigurator::setRootForTesting(root.path);
        std::filesystem::create_directories(root.path + "/etc/yum.repos.d");
        file = FileConfigurator::repoFile();
    }
    void TearDown() override { SystemSpecificConfigurator::setRootForTesting(std::string()); }

    // The names in the repository folder, sorted.
    std::vector<std::string> folder() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(root.path + "/etc/yum.repos.d"))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    bool present(const std::string& path) const { return std::filesystem::exists(path); }

    testsupport::ScratchDir root{"omnisetup-configurator"};
    std::string file;
    // Bytes a text-mode copy or a line-based rewrite would not keep.
    const std::string original{"[old]\r\nbaseurl=file:///srv\0binary\xff", 33};
    const std::vector<std::string> onlyTheFile{"omnisetup-persistent.repo"};
};

TEST_F(ConfiguratorTest, CallsOutOfOrderAreRefused) {
    FileConfigurator c;
    EXPECT_RAISES(c.checkConfiguration(), errkind::internal,
                  testsupport::internalErrorAt("installer/SystemSpecificConfigurator"));
    EXPECT_RAISES(c.getAvailablePackage("x"), errkind::internal,
                  "Internal error: improper sequence of called functions.\n");
    c.removeTemporarySources();
    EXPECT_EQ(c.removeCalls, 0);

    c.configure();
    EXPECT_TRUE(c.isConfigured());
    EXPECT_RAISES(c.configure(), errkind::internal,
                  testsupport::internalErrorAt("installer/SystemSpecificConfigurator"));
    EXPECT_EQ(c.configureCalls, 1);
    EXPECT_EQ(c.getAvailablePackage("x"), nullptr);
    c.removeTemporarySources();
    EXPECT_EQ(c.removeCalls, 1);
}

TEST_F(ConfiguratorTest, ConfigurationIsCheckedOnce) {
    for (const std::string result : {"", "apt is configured to skip signatures"}) {
        FileConfigurator c;
        c.checkResult = result;
        c.configure();
        EXPECT_EQ(SaidForTesting::shown(c.checkConfiguration()), result);
        c.checkResult = "changed since";
        EXPECT_EQ(SaidForTesting::shown(c.checkConfiguration()), result);
        EXPECT_EQ(c.checkCalls, 1);
    }
}

TEST_F(ConfiguratorTest, CommitFlagFollowsTheCalls) {
    FileConfigurator c;
    EXPECT_FALSE(c.willCommitChanges());
    c.setCommitChanges();
    EXPECT_TRUE(c.willCommitChanges());
    c.rollback();
    EXPECT_FALSE(c.willCommitChanges());
}

// The persistent file after a rollback or a commit, whether it was there before or
// not: a rollback puts back the earlier bytes (or no file), a commit keeps the new
// contents, and neither leaves its backup.
TEST_F(ConfiguratorTest, RollbackRestoresAndCommitKeepsThePersistentFile) {
    const struct {
        const char* what;
        bool existed;
        bool commit;
    } rows[] = {
        {"existing file, rollback", true, false},
        {"existing file, commit", true, true},
        {"new file, rollback", false, false},
        {"new file, commit", false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        for (const std::string& name : folder()) std::filesystem::remove(root.path + "/etc/yum.repos.d/" + name);
        if (row.existed) writeFile(file, original);
        FileConfigurator c;
        c.configure();
        c.write("[new]\n");
        EXPECT_EQ(readFile(file), "[new]\n");
        if (row.existed) {
            EXPECT_EQ(readFile(file + ".om_back"), original);
        }
        if (row.commit) {
            c.setCommitChanges();
            c.finishPersistentChanges();
        } else {
            c.rollback();
        }
        if (row.commit) {
            EXPECT_EQ(readFile(file), "[new]\n");
        } else if (row.existed) {
            EXPECT_EQ(readFile(file), original);
        } else {
            EXPECT_FALSE(present(file));
        }
        const bool kept = row.existed || row.commit;
        EXPECT_EQ(folder(), kept ? onlyTheFile : std::vector<std::string>());
    }
}

TEST_F(ConfiguratorTest, BackupLeftByAnInterruptedRunIsTheOneRestored) {
    writeFile(file + ".om_back", "[before the interrupted run]\n");
    writeFile(file, "[written by the interrupted run]\n");
    FileConfigurator c;
    c.configure();
    c.write("[new]\n");
    EXPECT_EQ(readFile(file + ".om_back"), "[before the interrupted run]\n");
    c.rollback();
    EXPECT_EQ(readFile(file), "[before the interrupted run]\n");
    EXPECT_EQ(folder(), onlyTheFile);
}

TEST_F(ConfiguratorTest, AFileIsBackedUpOncePerConfigurator) {
    writeFile(file, original);
    FileConfigurator c;
    c.configure();
    c.write("[first]\n");
    c.write("[second]\n");
    c.backup();
    EXPECT_EQ(readFile(file + ".om_back"), original);
    c.rollback();
    EXPECT_EQ(readFile(file), original);
}

// The run stops between the backup and a complete write: the file was backed up
// and then left half-written, and nothing was committed or rolled back.
TEST_F(ConfiguratorTest, RollbackAfterACrashBetweenBackupAndWrite) {
    writeFile(file, original);
    {
        FileConfigurator crashed;
        crashed.configure();
        crashed.backup();
        writeFile(file, "[half");
    }
    FileConfigurator next;
    next.configure();
    next.write("[new]\n");
    next.rollback();
    EXPECT_EQ(readFile(file), original);
    EXPECT_EQ(folder(), onlyTheFile);
}

TEST_F(ConfiguratorTest, NewFileHalfWrittenByACrashedRunIsRemovedByTheNextRollback) {
    {
        FileConfigurator crashed;
        crashed.configure();
        crashed.backup();
        writeFile(file, "[half");
    }
    {
        FileConfigurator next;
        next.configure();
        next.write("[new]\n");
        next.rollback();
        EXPECT_FALSE(present(file));
        EXPECT_TRUE(folder().empty());
    }
    // The same crash, then a commit: the new file stays and nothing else does.
    {
        FileConfigurator crashed;
        crashed.configure();
        crashed.backup();
        writeFile(file, "[half");
    }
    FileConfigurator next;
    next.configure();
    next.write("[new]\n");
    next.setCommitChanges();
    next.finishPersistentChanges();
    EXPECT_EQ(readFile(file), "[new]\n");
    EXPECT_EQ(folder(), onlyTheFile);
}

TEST_F(ConfiguratorTest, FinishingAgainLeavesRestoredAndCommittedFilesAlone) {
    writeFile(file, original);
    FileConfigurator c;
    c.configure();
    c.write("[new]\n");
    // The console wizard rolls back, the holder finishes once more when it lets go.
    c.rollback();
    c.finishPersistentChanges();
    EXPECT_EQ(readFile(file), original);
    c.setCommitChanges();
    c.finishPersistentChanges();
    EXPECT_EQ(readFile(file), original);

    // Written again after the roll-back, the file is backed up afresh.
    c.write("[again]\n");
    c.rollback();
    EXPECT_EQ(readFile(file), original);
    EXPECT_EQ(folder(), onlyTheFile);

    FileConfigurator fresh;
    fresh.configure();
    fresh.write("[committed]\n");
    fresh.setCommitChanges();
    fresh.finishPersistentChanges();
    fresh.rollback();
    EXPECT_EQ(readFile(file), "[committed]\n");
    EXPECT_EQ(folder(), onlyTheFile);
}

TEST_F(ConfiguratorTest, AnUnconfiguredConfiguratorTouchesNoFile) {
    writeFile(file, "[current]\n");
    writeFile(file + ".om_back", "[old]\n");
    FileConfigurator c;
    c.backup();
    c.finishPersistentChanges();
    c.rollback();
    EXPECT_EQ(readFile(file), "[current]\n");
    EXPECT_EQ(readFile(file + ".om_back"), "[old]\n");
}

TEST_F(ConfiguratorTest, AFileWhoseBackupIsMissingIsLeftAsItIs) {
    writeFile(file, original);
    FileConfigurator c;
    c.configure();
    c.write("[new]\n");
    std::filesystem::remove(file + ".om_back");
    c.rollback();
    EXPECT_EQ(readFile(file), "[new]\n");
}

// A full disk makes the backup fail: the file must not count as backed up, else
// the roll-back would remove it as if the configurator had created it.
TEST(ConfiguratorBackup, FailedBackupLeavesTheFileOutOfTheRollback) {
    testsupport::ScratchDir scratch{"omnisetup-configurator-full"};
    const std::string dir = scratch.path;
    const std::string verdict = testsupport::runIsolated(testsupport::privateMountsNoTmpfs, [&]() -> std::string {
        if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0) return "mount failed";
        SystemSpecificConfigurator::setRootForTesting(dir);
        std::filesystem::create_directories(dir + "/etc/yum.repos.d");
        const std::string file = FileConfigurator::repoFile();
        const std::string big(40 * 1024, 'x');
        writeFile(file, big);
        if (readFile(file) != big) return "could not write the fixture";
        FileConfigurator c;
        c.configure();
        bool refused = false;
        try {
            c.write("[new]\n");
        } catch (const error&) {
            refused = true;
        }
        if (!refused) return "the backup did not fail";
        if (readFile(file) != big) return "the file changed although its backup failed";
        c.rollback();
        if (!std::filesystem::exists(file)) return "the roll-back removed a file it had no backup of";
        if (readFile(file) != big) return "the roll-back changed the file";
        return "";
    });
    EXPECT_EQ(verdict, "");
}

class ProxyEnvironmentTest : public ConfiguratorTest {
protected:
    void SetUp() override {
        ConfiguratorTest::SetUp();
        const char* before = std::getenv("http_proxy");
        saved = before ? before : "";
        hadValue = before != nullptr;
    }
    void TearDown() override {
        if (hadValue)
            ::setenv("http_proxy", saved.c_str(), 1);
        else
            ::unsetenv("http_proxy");
        ConfiguratorTest::TearDown();
    }
    std::string configuredProxy(const DownloadProxy& proxy) {
        DownloadPolicy downloads;
        downloads.proxy = proxy;
        FileConfigurator c(PackageManagerSettings(), downloads);
        c.proxy = true;
        c.configure();
        const char* value = std::getenv("http_proxy");
        return value ? value : "(unset)";
    }
    std::string saved;
    bool hadValue = false;
};

TEST_F(ProxyEnvironmentTest, SetFromTheRunsProxy) {
    ::setenv("http_proxy", "http://earlier:1", 1);
    EXPECT_EQ(configuredProxy({"", 3128, "", ""}), "http://earlier:1");
    EXPECT_EQ(configuredProxy({"proxy.example", 3128, "", ""}), "http://proxy.example:3128");
    EXPECT_EQ(configuredProxy({"proxy.example", 3128, "al ice", "p@ss:w/rd%"}),
              "http://al%20ice:p%40ss%3Aw%2Frd%25@proxy.example:3128");
}

}  // namespace
