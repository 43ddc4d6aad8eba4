#include <dirent.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/pkgmanager/GpgKeyManager.h"
#include "support/Commands.h"
#include "support/ErrorChecks.h"
#include "support/GpgKeys.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"

namespace {

using testsupport::TestKey;
using Fingerprints = std::unordered_set<std::string>;

mode_t modeOf(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// The names in a folder, "." and ".." left out.
std::set<std::string> entriesOf(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.insert(e->d_name);
        ::closedir(d);
    }
    return names;
}

// How many primary keys gpg itself finds in a keyring file, asked in a home of its own.
int primaryKeysIn(const std::string& keyring) {
    testsupport::ScratchDir home("omnisetup-test-gpg-count");
    const std::string out =
        testsupport::commandOutput("gpg --homedir " + shell_quote(home.path) + " --batch --show-keys --with-colons " +
                                   shell_quote(keyring) + " 2>/dev/null | grep -c '^pub:'");
    testsupport::commandOutput("gpgconf --homedir " + shell_quote(home.path) + " --kill all 2>/dev/null");
    return std::atoi(out.c_str());
}

class KeyManagers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        apt = new std::vector<TestKey>(testsupport::makeTestKeys(
            {"Alpha Signer <alpha@tavix.example>", "Beta Signer <beta@tavix.example>"}, true));
        const std::vector<std::string>& publisher = YumGpgKeyManager::publisherKeyUserIds();
        rpm = new std::vector<TestKey>(
            testsupport::makeTestKeys({publisher[0], publisher[1], publisher[0], "Other Vendor <keys@other.example>"}));
    }
    static void TearDownTestSuite() {
        delete apt;
        delete rpm;
    }
    void SetUp() override { testsupport::quietLog(); }

    static const TestKey& alpha() { return (*apt)[0]; }
    static const TestKey& beta() { return (*apt)[1]; }

    static std::vector<TestKey>* apt;
    static std::vector<TestKey>* rpm;
};

std::vector<TestKey>* KeyManagers::apt = nullptr;
std::vector<TestKey>* KeyManagers::rpm = nullptr;

TEST_F(KeyManagers, FactoryChoosesByFamily) {
    EXPECT_NE(
        dynamic_cast<AptGpgKeyManager*>(GpgKeyManager::create(Opsys("Linux", "Ubuntu", "22.04", "x86_64", "")).get()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<YumGpgKeyManager*>(GpgKeyManager::create(Opsys("Linux", "AlmaLinux", "9", "x86_64", "")).get()),
        nullptr);
    EXPECT_RAISES(GpgKeyManager::create(Opsys("Linux", "Gentoo", "2.14", "x86_64", "")),
                  (ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need}),
                  format_message(msg::err_gpg_os_unsupported) + "\n");
}

// The same key twice is one key in the keyring, which replaces an older file of
// another mode with one every reader of APT's keyrings may read.
TEST_F(KeyManagers, AptKeyImportedTwiceIsExportedOnceReadableByAll) {
    testsupport::ScratchDir dir("omnisetup-test-keyring");
    const std::string folder = dir.path + "/keyrings";
    const std::string keyring = folder + "/tavix.gpg";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    testsupport::writeFile(keyring, "older keyring");
    ASSERT_EQ(::chmod(keyring.c_str(), 0600), 0);

    AptGpgKeyManager manager;
    manager.importKey(alpha().armored);
    manager.importKey(alpha().armored);
    manager.exportKeyring(keyring);

    EXPECT_EQ(modeOf(keyring), 0644u);
    EXPECT_EQ(modeOf(folder), 0755u);
    EXPECT_EQ(primaryKeysIn(keyring), 1);
    EXPECT_EQ(manager.getFingerprints(keyring), Fingerprints{alpha().fingerprint});
}

TEST_F(KeyManagers, AptFingerprintsAreOfPrimaryKeysOnly) {
    testsupport::ScratchDir dir("omnisetup-test-keyring");
    const std::string keyring = dir.path + "/both.gpg";
    testsupport::writeBinaryKeyring(keyring, {alpha(), beta()});
    AptGpgKeyManager manager;
    EXPECT_EQ(manager.getFingerprints(keyring), (Fingerprints{alpha().fingerprint, beta().fingerprint}));
    EXPECT_TRUE(manager.getFingerprints(dir.path + "/missing.gpg").empty());
}

// The first of gpg, gpg2 and gpg1 that the shell finds is used; with none, nothing
// is created. Each case runs with a PATH of links to the real gpg only.
TEST_F(KeyManagers, AptFindsTheFirstGpgPresent) {
    struct Case {
        std::vector<std::string> present;
        std::string chosen;  // "" when constructing must fail
    };
    const Case cases[] = {
        {{"gpg", "gpg2", "gpg1"}, "gpg"}, {{"gpg2"}, "gpg2"}, {{"gpg1", "gpg2"}, "gpg2"}, {{"gpg1"}, "gpg1"}, {{}, ""}};
    const std::string realGpg = testsupport::commandOutput("command -v gpg | tr -d '\\n'");
    ASSERT_FALSE(realGpg.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.present.size() ? c.present[0] : "none");
        testsupport::expectIsolated(testsupport::privateTmp, [&] {
            ASSERT_EQ(::mkdir("/tmp/bin", 0755), 0);
            for (const auto& name : c.present) ASSERT_EQ(::symlink(realGpg.c_str(), ("/tmp/bin/" + name).c_str()), 0);
            ::setenv("PATH", "/tmp/bin", 1);
            if (c.chosen.empty()) {
                EXPECT_RAISES(AptGpgKeyManager(), errkind::system, format_message(msg::err_gpg_no_program) + "\n");
            } else {
                AptGpgKeyManager manager;
                EXPECT_EQ(manager.getGpgProgram(), c.chosen);
                manager.importKey(alpha().armored);
                manager.exportKeyring("/tmp/k/tavix.gpg");
                EXPECT_EQ(manager.getFingerprints("/tmp/k/tavix.gpg"), Fingerprints{alpha().fingerprint});
                ASSERT_EQ(::unlink("/tmp/k/tavix.gpg"), 0);
                ASSERT_EQ(::rmdir("/tmp/k"), 0);
            }
            EXPECT_EQ(entriesOf("/tmp"), std::set<std::string>{"bin"});
        });
    }
}

// Every keyring of one export holds the same keys, so gpg exports them once: a gpg
// on the PATH that notes its arguments sees one export for two keyrings.
TEST_F(KeyManagers, AptWritesSeveralKeyringsFromOneExport) {
    const std::string realGpg = testsupport::commandOutput("command -v gpg | tr -d '\\n'");
    ASSERT_FALSE(realGpg.empty());
    testsupport::expectIsolated(testsupport::privateTmp, [&] {
        ASSERT_EQ(::mkdir("/tmp/bin", 0755), 0);
        testsupport::writeFile("/tmp/bin/gpg",
                               "#!/bin/sh\necho \"$*\" >>/tmp/gpg.calls\nexec " + shell_quote(realGpg) + " \"$@\"\n");
        ASSERT_EQ(::chmod("/tmp/bin/gpg", 0755), 0);
        ::setenv("PATH", ("/tmp/bin:" + std::string(std::getenv("PATH"))).c_str(), 1);
        AptGpgKeyManager manager;
        manager.importKey(alpha().armored);
        manager.exportKeyrings({"/tmp/a/tavix.gpg", "/tmp/b/c/tavix.gpg"});
        for (const char* keyring : {"/tmp/a/tavix.gpg", "/tmp/b/c/tavix.gpg"}) {
            EXPECT_EQ(modeOf(keyring), 0644u) << keyring;
            EXPECT_EQ(primaryKeysIn(keyring), 1) << keyring;
        }
        EXPECT_EQ(testsupport::readFile("/tmp/a/tavix.gpg"), testsupport::readFile("/tmp/b/c/tavix.gpg"));
        EXPECT_EQ(testsupport::commandOutput("grep -c -e --export /tmp/gpg.calls"), "1\n");
    });
}

// The private gpg home and every key file go, after a failed import too, and no
// gpg process is left running for the home.
TEST_F(KeyManagers, AptLeavesNothingBehind) {
    testsupport::expectIsolated(testsupport::privateTmp, [&] {
        std::string home;
        {
            AptGpgKeyManager manager;
            home = manager.getHomeDir();
            EXPECT_EQ(home.compare(0, 30, "/tmp/tavix.omnisetup.gpg.home."), 0) << home;
            EXPECT_EQ(home.size(), 38u);
            EXPECT_EQ(modeOf(home), 0700u);
            manager.importKey(alpha().armored);
            EXPECT_RAISES(manager.importKey("not a key"), errkind::system,
                          ::testing::StartsWith(format_message(msg::err_gpg_import) +
                                                "\nThe external command 'gpg' exited with "
                                                "non-zero status 2. Full command was: gpg --no-options --homedir"));
            EXPECT_EQ(entriesOf("/tmp"), std::set<std::string>{home.substr(5)});
        }
        EXPECT_TRUE(entriesOf("/tmp").empty());
        // "[/]tmp...": the pattern does not match the shell that runs pgrep.
        EXPECT_EQ(testsupport::commandOutput("pgrep -f " + shell_quote("[/]" + home.substr(1)) + " | wc -l"), "0\n");
    });
}

// On the host's own paths: both product keyrings are written, and the legacy keyring
// loses the product's keys and nothing else; without a legacy keyring none appears.
TEST_F(KeyManagers, AptWritesTheFixedKeyringsAndCleansTheLegacyOne) {
    if (!isCommandAvailable("apt-key")) GTEST_SKIP() << "apt-key is not installed";
    struct Case {
        const char* name;
        std::vector<TestKey> legacyBefore;  // no file when empty
        std::vector<std::string> legacyAfter;
    };
    const Case cases[] = {
        {"shared key deleted", {alpha(), beta()}, {beta().fingerprint}},
        {"nothing shared", {beta()}, {beta().fingerprint}},
        {"no legacy keyring", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::expectIsolated(testsupport::privateTmp, [&] {
            testsupport::mountTmpfs("/etc/apt");
            if (!c.legacyBefore.empty()) testsupport::writeBinaryKeyring(aptLegacyKeyringPath, c.legacyBefore);
            const std::string before = testsupport::readFile(aptLegacyKeyringPath);
            AptGpgKeyManager manager;
            manager.importKey(alpha().armored);
            manager.exportKeyrings({aptKeyringsKeyringPath, aptTrustedPartsKeyringPath});
            manager.removeLegacyKeys();
            for (const char* keyring : {aptKeyringsKeyringPath, aptTrustedPartsKeyringPath}) {
                EXPECT_EQ(modeOf(keyring), 0644u) << keyring;
                EXPECT_EQ(manager.getFingerprints(keyring), Fingerprints{alpha().fingerprint}) << keyring;
            }
            const Fingerprints after = manager.getFingerprints(aptLegacyKeyringPath);
            EXPECT_EQ(after, Fingerprints(c.legacyAfter.begin(), c.legacyAfter.end()));
            if (c.legacyAfter.size() == c.legacyBefore.size()) {
                // Nothing to delete: the legacy keyring stays byte for byte, or absent.
                EXPECT_EQ(testsupport::readFile(aptLegacyKeyringPath), before);
                EXPECT_EQ(entriesOf("/etc/apt").count("trusted.gpg"), c.legacyBefore.empty() ? 0u : 1u);
            }
        });
    }
}

// An export with no key collected keeps the keyring the sources name: another
// product's key in it must not vanish because this pass brought none.
TEST_F(KeyManagers, AptExportOfNoKeyKeepsTheKeyring) {
    testsupport::ScratchDir dir("omnisetup-test-keyring");
    const std::string keyring = dir.path + "/tavix.gpg";
    testsupport::writeBinaryKeyring(keyring, {beta()});
    const std::string before = testsupport::readFile(keyring);
    AptGpgKeyManager manager;
    manager.exportKeyring(keyring);
    EXPECT_EQ(testsupport::readFile(keyring), before);
}

// ---- the RPM key database, inside a private mount with an empty database

// The version rpm gives a key: the last eight digits of its fingerprint, lower case.
std::string rpmVersionOf(const TestKey& key) {
    std::string v = key.fingerprint.substr(key.fingerprint.size() - 8);
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return v;
}

class RpmKeys : public KeyManagers {
protected:
    void SetUp() override {
        KeyManagers::SetUp();
        dbPath = testsupport::commandOutput("rpm --eval '%_dbpath' | tr -d '\\n'");
        ASSERT_FALSE(dbPath.empty());
    }

    // Runs body in a child with an empty rpm database of its own and a private /tmp.
    void withScratchDatabase(const std::function<void()>& body) {
        testsupport::expectIsolated(testsupport::privateTmp, [&] {
            struct stat st;
            const bool exists = ::stat(dbPath.c_str(), &st) == 0;
            testsupport::mountTmpfs(exists ? dbPath.c_str() : dbPath.substr(0, dbPath.rfind('/')).c_str());
            body();
        });
    }

    // The installed keys, one "version user-id" each, whichever way this rpm writes summaries.
    static std::set<std::string> installedKeys() {
        std::istringstream lines(
            testsupport::commandOutput("rpm -qa 'gpg-pubkey*' --queryformat '%{Version} %{Summary}\\n' 2>/dev/null | "
                                       "sed -e 's/ gpg(\\(.*\\))$/ \\1/' -e 's/ public key$//'"));
        std::set<std::string> keys;
        std::string line;
        while (std::getline(lines, line)) keys.insert(line);
        return keys;
    }

    static std::string entry(const TestKey& key) { return rpmVersionOf(key) + " " + key.uid; }

    static void installDirectly(const TestKey& key) {
        testsupport::writeFile("/tmp/direct.asc", key.armored);
        ASSERT_EQ(std::system("rpm --import /tmp/direct.asc"), 0);
        ::unlink("/tmp/direct.asc");
    }

    static const TestKey& publisherNew() { return (*rpm)[0]; }
    static const TestKey& publisherOther() { return (*rpm)[1]; }
    static const TestKey& publisherOld() { return (*rpm)[2]; }
    static const TestKey& otherVendor() { return (*rpm)[3]; }

    std::string dbPath;
};

// Builds that carry different keys all stay trusted; the publisher's older key
// goes, another vendor's key stays.
TEST_F(RpmKeys, EveryKeyOfThePassStays) {
    withScratchDatabase([&] {
        installDirectly(publisherOld());
        installDirectly(otherVendor());
        YumGpgKeyManager manager;
        manager.addKey(publisherNew().armored);
        manager.addKey(publisherOther().armored);
        manager.addKey(publisherNew().armored);
        EXPECT_EQ(manager.getKeys().size(), 2u);
        EXPECT_EQ(installedKeys(), (std::set<std::string>{entry(publisherOld()), entry(otherVendor())}));
        manager.applyKeys();
        EXPECT_EQ(installedKeys(),
                  (std::set<std::string>{entry(publisherNew()), entry(publisherOther()), entry(otherVendor())}));
    });
}

// importKey one key after another keeps them all: each joins the manager's pass.
TEST_F(RpmKeys, KeysImportedOneByOneAllStay) {
    withScratchDatabase([&] {
        installDirectly(publisherOld());
        YumGpgKeyManager manager;
        manager.importKey(publisherNew().armored);
        EXPECT_EQ(installedKeys(), std::set<std::string>{entry(publisherNew())});
        manager.importKey(publisherOther().armored);
        EXPECT_EQ(installedKeys(), (std::set<std::string>{entry(publisherNew()), entry(publisherOther())}));
    });
}

// A failed import removes nothing: the host keeps the keys it trusted before.
TEST_F(RpmKeys, FailedImportRemovesNoKey) {
    struct Case {
        const char* name;
        std::string secondKey;  // "" for none
        bool rpmRefuses;        // every "rpm --import" fails
        std::string message;
    };
    const Case cases[] = {
        {"a key rpm cannot read", "-----BEGIN PGP PUBLIC KEY BLOCK-----\nnot a key\n", false,
         format_message(msg::err_gpg_import) + "\n" + format_message(msg::err_gpg_not_armoured) + "\n"},
        {"rpm refuses the import", "", true, format_message(msg::err_gpg_import) + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        withScratchDatabase([&] {
            installDirectly(publisherOld());
            if (c.rpmRefuses) {
                // rpm, as /bin/rpm and on the PATH, refuses imports and passes on everything else.
                ASSERT_EQ(::mkdir("/tmp/shim", 0755), 0);
                testsupport::writeFile("/tmp/shim/rpm.real", "");
                ASSERT_EQ(::mount("/usr/bin/rpm", "/tmp/shim/rpm.real", nullptr, MS_BIND, nullptr), 0);
                testsupport::writeFile("/tmp/shim/rpm",
                                       "#!/bin/sh\n"
                                       "if [ \"$1\" = --import ]; then echo 'error: refused' >&2; exit 1; fi\n"
                                       "exec /tmp/shim/rpm.real \"$@\"\n");
                ASSERT_EQ(::chmod("/tmp/shim/rpm", 0755), 0);
                ASSERT_EQ(::mount("/tmp/shim/rpm", "/usr/bin/rpm", nullptr, MS_BIND, nullptr), 0);
            }
            YumGpgKeyManager manager;
            manager.addKey(publisherNew().armored);
            if (!c.secondKey.empty()) manager.addKey(c.secondKey);
            EXPECT_RAISES(manager.applyKeys(), errkind::system, c.message);
            EXPECT_EQ(installedKeys(), std::set<std::string>{entry(publisherOld())});
            EXPECT_EQ(entriesOf("/tmp").count("shim"), c.rpmRefuses ? 1u : 0u);
            EXPECT_EQ(entriesOf("/tmp").size(), c.rpmRefuses ? 1u : 0u) << "a key file was left in /tmp";
        });
    }
}

// The query's pattern reaches rpm as it is, whatever files the working folder holds.
TEST_F(RpmKeys, QueryPatternIsNotExpandedByTheShell) {
    withScratchDatabase([&] {
        installDirectly(publisherOld());
        ASSERT_EQ(::mkdir("/tmp/work", 0755), 0);
        testsupport::writeFile("/tmp/work/gpg-pubkey-x", "");
        ASSERT_EQ(::chdir("/tmp/work"), 0);
        YumGpgKeyManager manager;
        manager.importKey(publisherNew().armored);
        EXPECT_EQ(installedKeys(), std::set<std::string>{entry(publisherNew())});
    });
}

}  // namespace
