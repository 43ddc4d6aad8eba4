// The APT configurator against real apt-get, dpkg and gpg, in a sandbox: the
// lists and keyrings it writes, what it registers and refreshes, what it checks of
// the host's own sources, what it answers, and what the holder's clean-up undoes.

#include "installer/transaction/apt/DebianAPTConfigurator.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/Package.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/pkgmanager/GpgKeyManager.h"
#include "installer/transaction/apt/support_apt_host.h"
#include "support/ErrorChecks.h"
#include "support/GpgKeys.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"

using apttest::run;
using testsupport::readFile;
using testsupport::Sandbox;
using testsupport::writeFile;

namespace {

const std::string temporaryList = "/etc/apt/sources.list.d/50dn_omnisetup.list";
const std::string persistentList = "/etc/apt/sources.list.d/tavix.list";
const std::string temporaryHeader = "## Temporary repositories used by Tavix Installer during installation or update.";
const std::string persistentHeader = "## Persistent repositories for Tavix Products.";
const std::string earlierList = "deb http://earlier.invalid/tavix ./\n";

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

unsigned modeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The sample repository's line, as the product sources write it.
std::string sampleLine() {
    return "deb [signed-by=/etc/apt/keyrings/tavix.gpg] file://" + apttest::sampleCatalogue() +
           "/tavix/repo/debian-12 ./";
}

// The fingerprints a key file or keyring holds, as gpg lists them.
std::string fingerprints(const std::string& path) {
    return run("gpg --batch --no-options --show-keys --with-colons " + path + " | grep ^fpr");
}

// Another release's Debian build of the sample catalogue, with its description.
std::shared_ptr<Build> debianBuildOf(apttest::SampleFlow& flow, const std::string& releaseId) {
    for (const std::shared_ptr<Build>& b : flow.catalogue->getRelease(releaseId)->getBuilds()) {
        if (b->getOsVendor() != "Debian") continue;
        b->setDescription(std::make_shared<BuildInfFile>(flow.fetcher.getFile(b->getConfig()), b->getConfig()));
        return b;
    }
    throw std::runtime_error("no Debian build of " + releaseId);
}

// The holder's clean-up of a run that did not commit, over a host whose persistent
// list was earlierList: the temporary list, the backup and the keyrings are gone, and
// the persistent list is the earlier one again.
void expectReleasedWithoutCommit(DebianAPTConfigurator& configurator) {
    configurator.removeTemporarySources();
    configurator.finishPersistentChanges();
    EXPECT_FALSE(exists(temporaryList));
    EXPECT_EQ(readFile(persistentList), earlierList);
    EXPECT_FALSE(exists(persistentList + ".om_back"));
    EXPECT_FALSE(exists(aptKeyringsKeyringPath));
    EXPECT_FALSE(exists(aptTrustedPartsKeyringPath));
    // The architecture the configuration registered goes with the rest.
    EXPECT_EQ(run("dpkg --print-foreign-architectures"), "");
}

class AptConfigurator : public ::testing::Test {
protected:
    // Made before any sandbox, so that every sandbox sees them.
    static void SetUpTestSuite() {
        apttest::sampleCatalogue();
        apttest::testRepos();
    }
};

// A host whose product list exists from an earlier installation: configure writes
// both lists, the keyrings, registers i386 and refreshes the indexes; releasing the
// configurator without a commit removes the temporary list and puts every
// persistent file back as it was.
TEST_F(AptConfigurator, ConfigureThenReleaseWithoutCommit) {
    Sandbox::expect([] {
        apttest::prepareHost("12.12");
        writeFile(persistentList, earlierList);
        apttest::Session session;
        apttest::SampleFlow flow("tavix-19.1");
        flow.build->getDescription()->persistent_apt_source = "repo/debian-12 ./";
        flow.sources.createProductSources(flow.fetcher, flow.build);
        DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
        ASSERT_EQ(run("dpkg --print-foreign-architectures"), "");

        configurator.configure();

        EXPECT_EQ(readFile(temporaryList), temporaryHeader + "\n" + sampleLine());
        EXPECT_EQ(readFile(persistentList), persistentHeader + "\n" + sampleLine());
        EXPECT_EQ(readFile(persistentList + ".om_back"), earlierList);
        const std::string sampleKey = fingerprints(apttest::sampleCatalogue() + "/keys/sample-catalogue.asc");
        ASSERT_NE(sampleKey, "");
        for (const char* keyring : {aptKeyringsKeyringPath, aptTrustedPartsKeyringPath}) {
            EXPECT_EQ(modeOf(keyring), 0644u) << keyring;
            EXPECT_EQ(fingerprints(keyring), sampleKey) << keyring;
        }
        EXPECT_EQ(run("dpkg --print-foreign-architectures"), "i386\n");
        // The signed sample repository was read through the product keyring.
        const Package* core = configurator.getAvailablePackage("tavix-core");
        ASSERT_NE(core, nullptr);
        EXPECT_EQ(core->getVersion()->toString(), "19.1-1");
        const std::string log = session.log();
        EXPECT_NE(log.find("add line '" + sampleLine() + "' to temporary source list '" + temporaryList + "'"),
                  std::string::npos);
        EXPECT_NE(log.find("Registering i386 architecture support"), std::string::npos);
        EXPECT_NE(log.find("Synchronizing the Debian APT package index files..."), std::string::npos);
        // The stand-in of the host's release has main and contrib. Configuring says
        // nothing of the section it lacks, nor does apt-get's output when every
        // package was found; a package to be installed that APT does not offer brings
        // one warning that names the line and the section.
        const std::string warning = "Warning: the APT sources of this system's release (file:" +
                                    apttest::testRepos() + "/debian-12.12 bookworm) lack the sections non-free. ";
        EXPECT_EQ(log.find("lack the sections"), std::string::npos) << log;
        configurator.warnOfMissingSections("E: Unable to correct problems, you have held broken packages.\n");
        EXPECT_EQ(session.log().find("lack the sections"), std::string::npos) << session.log();
        configurator.warnOfMissingSections("E: Unable to locate package tavix-extra\n");
        const std::string warned = session.log();
        const std::size_t at = warned.find(warning);
        EXPECT_NE(at, std::string::npos) << warned;
        EXPECT_EQ(warned.find("lack the sections", at + warning.size()), std::string::npos) << "one warning: " << warned;

        expectReleasedWithoutCommit(configurator);

        // A wizard that configures and plans again (after "back") has nothing new to say.
        DebianAPTConfigurator again(&flow.sources, &flow.repository);
        again.configure();
        again.warnOfMissingSections("Package tavix-extra is not available, but is referred to by another package.\n"
                                    "E: Package 'tavix-extra' has no installation candidate\n");
        const std::string later = session.log();
        EXPECT_EQ(later.find("lack the sections", later.find(warning) + warning.size()), std::string::npos) << later;
        again.removeTemporarySources();
        again.finishPersistentChanges();
    });
}

TEST_F(AptConfigurator, CommitKeepsListsAndKeyringsAndDropsTheBackups) {
    Sandbox::expect([] {
        apttest::prepareHost("12.12");
        writeFile(persistentList, earlierList);
        apttest::Session session;
        apttest::SampleFlow flow("tavix-19.1");
        flow.build->getDescription()->persistent_apt_source = "repo/debian-12 ./";
        flow.sources.createProductSources(flow.fetcher, flow.build);
        DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
        configurator.configure();
        configurator.setCommitChanges();
        configurator.removeTemporarySources();
        configurator.finishPersistentChanges();
        EXPECT_FALSE(exists(temporaryList));
        EXPECT_EQ(readFile(persistentList), persistentHeader + "\n" + sampleLine());
        EXPECT_FALSE(exists(persistentList + ".om_back"));
        EXPECT_EQ(modeOf(aptKeyringsKeyringPath), 0644u);
        EXPECT_EQ(modeOf(aptTrustedPartsKeyringPath), 0644u);
        EXPECT_EQ(run("dpkg --print-foreign-architectures"), "i386\n");
    });
}

// An architecture the host had registered before belongs to the host: a roll-back
// leaves it, as it leaves every file it did not change.
TEST_F(AptConfigurator, RollBackKeepsAnArchitectureTheHostHad) {
    Sandbox::expect([] {
        apttest::prepareHost("12.12");
        ASSERT_EQ(run("dpkg --add-architecture i386"), "");
        apttest::Session session;
        apttest::SampleFlow flow("tavix-19.1");
        flow.sources.createProductSources(flow.fetcher, flow.build);
        DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
        configurator.configure();
        configurator.removeTemporarySources();
        configurator.finishPersistentChanges();
        EXPECT_EQ(run("dpkg --print-foreign-architectures"), "i386\n");
    });
}

// Everything written before a later step fails is undone by the holder's clean-up:
// here "apt-get update" is killed after the lists and keyrings were written.
TEST_F(AptConfigurator, FailedRefreshLeavesNothingBehind) {
    Sandbox::expect([] {
        apttest::prepareHost("12.12");
        writeFile(persistentList, earlierList);
        // Found before the real one by the shell's search; killed, whether the shell
        // that runs it waits for it or has become it.
        writeFile("/usr/local/sbin/apt-get", "#!/bin/sh\nkill -9 $PPID $$\n");
        ASSERT_EQ(run("chmod 0755 /usr/local/sbin/apt-get"), "");
        apttest::Session session;
        apttest::SampleFlow flow("tavix-19.1");
        flow.build->getDescription()->persistent_apt_source = "repo/debian-12 ./";
        flow.sources.createProductSources(flow.fetcher, flow.build);
        DebianAPTConfigurator configurator(&flow.sources, &flow.repository);

        error raised;
        try {
            configurator.configure();
            ADD_FAILURE() << "configure went through";
        } catch (const error& e) {
            raised = e;
        }
        ASSERT_FALSE(raised.texts().empty());
        EXPECT_EQ(raised.texts().back(), "Failed to update the apt cache.");
        EXPECT_EQ(readFile(temporaryList), temporaryHeader + "\n" + sampleLine()) << "the refresh ran before the lists";
        EXPECT_TRUE(exists(aptKeyringsKeyringPath));

        expectReleasedWithoutCommit(configurator);
    });
}

// Repository activation drops the source of a build nothing needs (an add-on's,
// which shares the product's repository and key): every line left was refreshed a
// moment ago and the keyrings would be made from the same keys, so neither the keys
// nor the indexes are done again, and APT sees what a refresh would have shown it.
// A line never refreshed, or a changed key, still refreshes.
TEST_F(AptConfigurator, SourcesLeftAfterADropAreNotRefreshedAgain) {
    Sandbox::expect([] {
        apttest::prepareHost("12.12");
        // Counts the refreshes, found before the real apt-get by the shell's search.
        writeFile("/usr/local/sbin/apt-get",
                  "#!/bin/sh\n[ \"$1\" = update ] && echo update >> /tmp/apt-get-updates\n"
                  "exec /usr/bin/apt-get \"$@\"\n");
        ASSERT_EQ(run("chmod 0755 /usr/local/sbin/apt-get"), "");
        auto refreshes = [] { return exists("/tmp/apt-get-updates") ? readFile("/tmp/apt-get-updates") : ""; };
        const std::string keyrings = std::string(aptKeyringsKeyringPath) + " " + aptTrustedPartsKeyringPath;
        // What APT reads of the configuration: the lists, the keyrings and what it offers.
        auto aptView = [&] {
            return run("cat /etc/apt/sources.list.d/*.list; md5sum " + keyrings +
                       "; apt-cache policy; apt-cache policy tavix-core lumen-core");
        };
        apttest::Session session;
        apttest::SampleFlow flow("tavix-19.1");
        const std::shared_ptr<Build> addOn = debianBuildOf(flow, "tavix-18.0");
        flow.sources.createProductSources(flow.fetcher, flow.build);
        flow.sources.createProductSources(flow.fetcher, addOn);
        DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
        configurator.configure();
        ASSERT_EQ(refreshes(), "update\n");
        const std::string keyringsBefore = run("md5sum " + keyrings);

        flow.sources.dropSource(addOn);
        configurator.reconfigureSources();
        EXPECT_EQ(refreshes(), "update\n") << "refreshed again";
        EXPECT_EQ(readFile(temporaryList), temporaryHeader + "\n" + sampleLine());
        EXPECT_EQ(run("md5sum " + keyrings), keyringsBefore);
        const std::string skipped = aptView();
        EXPECT_NE(skipped.find("19.1-1"), std::string::npos) << skipped;
        run("/usr/bin/apt-get update");
        EXPECT_EQ(aptView(), skipped);

        const std::shared_ptr<Build> otherProduct = debianBuildOf(flow, "lumen-3.0");
        flow.sources.createProductSources(flow.fetcher, otherProduct);
        configurator.reconfigureSources();
        EXPECT_EQ(refreshes(), "update\nupdate\n") << "a new line was not refreshed";

        flow.sources.dropSource(otherProduct);
        const std::string otherKey = testsupport::makeTestKeys({"Other <other@example.invalid>"}).at(0).armored;
        flow.build->getDescription()->gpg_public_key = otherKey;
        configurator.reconfigureSources();
        EXPECT_EQ(refreshes(), "update\nupdate\nupdate\n") << "a changed key was not refreshed";
        EXPECT_EQ(fingerprints(aptKeyringsKeyringPath), run("printf '%s' " + shell_quote(otherKey) +
                                                            " | gpg --batch --no-options --show-keys --with-colons"
                                                            " | grep ^fpr"));
    });
}

// A source that cannot give its line stops the pass before any list is written.
TEST_F(AptConfigurator, SourceWithoutLineWritesNoList) {
    Sandbox::expect([] {
        apttest::prepareHost("12.12");
        writeFile(persistentList, earlierList);
        apttest::Session session;
        apttest::SampleFlow flow("tavix-19.1");
        flow.build->getDescription()->persistent_apt_source = "flat";
        flow.sources.createProductSources(flow.fetcher, flow.build);
        DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
        EXPECT_ANY_THROW(configurator.configure());
        EXPECT_FALSE(exists(temporaryList));
        EXPECT_EQ(readFile(persistentList), earlierList);
        configurator.removeTemporarySources();
        configurator.finishPersistentChanges();
        EXPECT_EQ(readFile(persistentList), earlierList);
        EXPECT_FALSE(exists(persistentList + ".om_back"));
    });
}

// The host says 12.11; only a source of Debian 11 is configured.
TEST_F(AptConfigurator, NoSourceOfTheHostsReleaseFails) {
    Sandbox::expect([] {
        apttest::prepareHost("11.11", "12.11");
        apttest::Session session;
        apttest::SampleFlow flow("tavix-19.1");
        flow.sources.createProductSources(flow.fetcher, flow.build);
        DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
        error raised;
        try {
            configurator.configure();
        } catch (const error& e) {
            raised = e;
        }
        // The failure carries the whole policy, which is the same when asked again.
        const std::string policy = run("apt-cache policy");
        EXPECT_RAISES(throw raised, errkind::unclassified,
                      format_message(msg::err_apt_no_release_source, "12.11", policy) + "\n");
        EXPECT_NE(policy.find("release v=11.11,"), std::string::npos);
        EXPECT_TRUE(configurator.isConfigured());
        configurator.removeTemporarySources();
        configurator.finishPersistentChanges();
        EXPECT_FALSE(exists(temporaryList));
        EXPECT_FALSE(exists(aptKeyringsKeyringPath));
    });
}

// A listing that says nothing still leaves no blank where the text promises it.
TEST_F(AptConfigurator, EmptyPolicyIsNamedInTheFailure) {
    Sandbox::expect([] {
        apttest::prepareHost("11.11", "12.11");
        ::mkdir("/tmp/quiet-bin", 0755);
        testsupport::writeFile("/tmp/quiet-bin/apt-cache", "#!/bin/sh\nexit 0\n");
        ::chmod("/tmp/quiet-bin/apt-cache", 0755);
        ::setenv("PATH", ("/tmp/quiet-bin:" + std::string(std::getenv("PATH"))).c_str(), 1);
        apttest::Session session;
        apttest::SampleFlow flow("tavix-19.1");
        flow.sources.createProductSources(flow.fetcher, flow.build);
        DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
        EXPECT_RAISES(configurator.configure(), errkind::unclassified,
                      format_message(msg::err_apt_no_release_source, "12.11",
                                     "(apt-cache policy printed nothing; exit status 0)") +
                          "\n");
        configurator.removeTemporarySources();
        configurator.finishPersistentChanges();
    });
}

TEST_F(AptConfigurator, MissingSourcesFolderStopsBeforeWriting) {
    Sandbox::expect([] {
        apttest::prepareHost("12.12");
        ASSERT_EQ(run("rm -rf /etc/apt/sources.list.d"), "");
        apttest::Session session;
        apttest::SampleFlow flow("tavix-19.1");
        flow.sources.createProductSources(flow.fetcher, flow.build);
        DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
        EXPECT_RAISES(configurator.configure(), errkind::systemTransient,
                      format_message(msg::err_apt_sources_dir_missing, "/etc/apt/sources.list.d/") + "\n");
        EXPECT_FALSE(configurator.isConfigured());
        EXPECT_FALSE(exists(aptKeyringsKeyringPath));
    });
}

// A product id from the catalogue that would put the persistent list elsewhere
// stops the pass before any list is written, wherever the id points.
TEST_F(AptConfigurator, ProductIdThatIsNoFileNameWritesNoList) {
    Sandbox::expect([] {
        apttest::prepareHost("12.12");
        apttest::Session session;
        const std::string listsBefore = run("ls -A /etc/apt/sources.list.d /etc/apt");
        const ErrorKind unsafe{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
        for (const std::string id : {"../../../../tmp/x", "../x", "..", "x\ny"}) {
            apttest::SampleFlow flow("tavix-19.1");
            flow.build->getDescription()->persistent_apt_source = "repo/debian-12 ./";
            *flow.build->getRelease()->prod() = Product(id, "Hostile");
            flow.sources.createProductSources(flow.fetcher, flow.build);
            DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
            EXPECT_RAISES(configurator.configure(), unsafe,
                          "The catalogue names a file outside the download directory: " + id + "\n");
            configurator.removeTemporarySources();
            configurator.finishPersistentChanges();
        }
        EXPECT_FALSE(exists("/tmp/x.list"));
        EXPECT_FALSE(exists("/etc/apt/x.list"));
        EXPECT_EQ(run("ls -A /etc/apt/sources.list.d /etc/apt"), listsBefore);
    });
}

// A control character in an APT source of the catalogue stops the pass before any
// list is written: a line break would add a source of the catalogue's choosing,
// unsigned, to a list apt-get trusts, and a line of its own to the log.
TEST_F(AptConfigurator, ControlCharactersInASourceWriteNoList) {
    Sandbox::expect([] {
        apttest::prepareHost("12.12");
        writeFile(persistentList, earlierList);
        apttest::Session session;
        const std::string listsBefore = run("ls -A /etc/apt/sources.list.d /etc/apt");
        const std::string forged = "deb [trusted=yes] http://evil.invalid/ ./";
        const ErrorKind refused{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need};
        struct Case {
            bool persistent;
            std::string tail, shown;
        };
        const Case cases[] = {
            {false, "\n" + forged, "\\x0a" + forged},          {true, "\n" + forged, "\\x0a" + forged},
            {true, "\r\n" + forged, "\\x0d\\x0a" + forged},    {false, " main\x1b[2K", " main\\x1b[2K"},
            {true, std::string(" main\0x", 7), " main\\x00x"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.shown);
            apttest::SampleFlow flow("tavix-19.1");
            BuildInfFile& description = *flow.build->getDescription();
            description.apt_source = c.persistent ? "" : "repo/debian-12 ./" + c.tail;
            description.persistent_apt_source = c.persistent ? "repo/debian-12 ./" + c.tail : "";
            flow.sources.createProductSources(flow.fetcher, flow.build);
            DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
            EXPECT_RAISES(
                configurator.configure(), refused,
                format_message(msg::err_build_control_char, sampleLine() + c.shown, description.config) + "\n");
            configurator.removeTemporarySources();
            configurator.finishPersistentChanges();
            EXPECT_EQ(readFile(persistentList), earlierList);
            EXPECT_FALSE(exists(temporaryList));
        }
        EXPECT_EQ(run("ls -A /etc/apt/sources.list.d /etc/apt"), listsBefore);
        EXPECT_EQ(run("grep -rl evil.invalid /etc/apt"), "");
        EXPECT_EQ(session.log().find("\n" + forged), std::string::npos);
    });
}

// What APT offers, asked for many names at once or for one at a time.
TEST_F(AptConfigurator, AvailablePackages) {
    Sandbox::expect([] {
        apttest::prepareHost("12.12");
        apttest::Session session;
        apttest::SampleFlow flow("tavix-19.1");
        flow.sources.createProductSources(flow.fetcher, flow.build);
        DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
        configurator.configure();

        configurator.prepareAvailablePackagesList({"tavix-core", "tavix-legacy", "no-such-package"});
        const Package* core = configurator.getAvailablePackage("tavix-core");
        ASSERT_NE(core, nullptr);
        EXPECT_EQ(core->getVersion()->toString(), "19.1-1");
        EXPECT_EQ(core->getType(), 'u');
        EXPECT_EQ(core->getFile(), "package_from_apt_cache");
        // Known only for i386, it is stored under both names.
        const Package* legacy = configurator.getAvailablePackage("tavix-legacy");
        ASSERT_NE(legacy, nullptr);
        EXPECT_EQ(configurator.getAvailablePackage("tavix-legacy:i386"), legacy);
        EXPECT_EQ(configurator.getAvailablePackage("no-such-package"), nullptr);
        // Asked one at a time, an answer is never cached.
        const Package* addon = configurator.getAvailablePackage("tavix-addon");
        ASSERT_NE(addon, nullptr);
        EXPECT_EQ(addon->getVersion()->toString(), "1.0-1");
        EXPECT_EQ(configurator.getAvailablePackage("other-missing"), nullptr);
        EXPECT_EQ(configurator.getAvailablePackage("other-missing"), nullptr);

        const std::string log = session.log();
        EXPECT_NE(log.find("DEBUG DebianAPTConfigurator package 'no-such-package' is present in cache but NULL"),
                  std::string::npos);
        EXPECT_NE(log.find("Package tavix-addon with version '1.0-1' is available from apt"), std::string::npos);
        std::string::size_type first = log.find("Package other-missing not found in apt-cache");
        ASSERT_NE(first, std::string::npos);
        EXPECT_NE(log.find("Package other-missing not found in apt-cache", first + 1), std::string::npos);
    });
}

// Each "apt-cache" run is recorded (its words, or "[listing]" for the whole policy)
// in /tmp/apt-cache-runs. The whole listing waits, up to half a minute, for a query
// of names to begin, and records whether one began while it ran: the two reads load
// the same fresh cache and should not wait for each other.
void recordAptCacheRuns() {
    const std::string real = run("command -v apt-cache | tr -d '\\n'");
    ASSERT_FALSE(real.empty());
    ::mkdir("/tmp/recording-bin", 0755);
    testsupport::writeFile("/tmp/recording-bin/apt-cache",
                           "#!/bin/sh\n"
                           "if [ \"$*\" = policy ]; then\n"
                           "  i=0; while [ ! -e /tmp/names-asked ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done\n"
                           "  if [ -e /tmp/names-asked ]; then echo '[listing beside a query]'; else echo '[listing alone]'; fi"
                           " >> /tmp/apt-cache-runs\n"
                           "else\n"
                           "  echo \"[$*]\" >> /tmp/apt-cache-runs; : > /tmp/names-asked\n"
                           "fi\n"
                           "exec " + real + " \"$@\"\n");
    ::chmod("/tmp/recording-bin/apt-cache", 0755);
    ::setenv("PATH", ("/tmp/recording-bin:" + std::string(std::getenv("PATH"))).c_str(), 1);
}

// The names told before the configuration are queried beside the check of the
// host's sources, once; the step that asks for them takes that answer, and the log
// tells the step where the step runs.
TEST_F(AptConfigurator, TheAnnouncedQueryRunsBesideTheSourcesCheck) {
    Sandbox::expect([] {
        apttest::prepareHost("12.12");
        recordAptCacheRuns();
        apttest::Session session;
        apttest::SampleFlow flow("tavix-19.1");
        flow.sources.createProductSources(flow.fetcher, flow.build);
        DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
        const std::vector<std::string> names{"tavix-core", "no-such-package"};
        configurator.expectAvailablePackagesList(names);
        configurator.configure();
        const std::string configured = session.log();
        configurator.prepareAvailablePackagesList(names);

        const Package* core = configurator.getAvailablePackage("tavix-core");
        ASSERT_NE(core, nullptr);
        EXPECT_EQ(core->getVersion()->toString(), "19.1-1");
        EXPECT_EQ(configurator.getAvailablePackage("no-such-package"), nullptr);
        EXPECT_EQ(readFile("/tmp/apt-cache-runs"), "[policy -- tavix-core no-such-package]\n[listing beside a query]\n");
        EXPECT_EQ(configured.find("prepareAvailablePackagesList"), std::string::npos) << configured;
        const std::string log = session.log();
        const std::size_t step = log.find("DebianAPTConfigurator::prepareAvailablePackagesList()");
        EXPECT_NE(step, std::string::npos);
        EXPECT_LT(step, log.find("prepareAvailablePackagesList package found (tavix-core)"));
    });
}

// A query started ahead is dropped, and its process stopped, when the sources check
// fails or when the step asks for other names: the step runs its own query then.
TEST_F(AptConfigurator, AQueryStartedAheadIsDroppedWhenItIsNotTheOneAsked) {
    Sandbox::expect([] {
        apttest::prepareHost("11.11", "12.11");
        recordAptCacheRuns();
        apttest::Session session;
        apttest::SampleFlow flow("tavix-19.1");
        flow.sources.createProductSources(flow.fetcher, flow.build);
        DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
        configurator.expectAvailablePackagesList({"tavix-web"});
        EXPECT_THROW(configurator.configure(), error);
        EXPECT_EQ(readFile("/tmp/apt-cache-runs"), "[policy -- tavix-web]\n[listing beside a query]\n");
        configurator.removeTemporarySources();
        configurator.finishPersistentChanges();
    });
    Sandbox::expect([] {
        apttest::prepareHost("12.12");
        recordAptCacheRuns();
        apttest::Session session;
        apttest::SampleFlow flow("tavix-19.1");
        flow.sources.createProductSources(flow.fetcher, flow.build);
        DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
        configurator.expectAvailablePackagesList({"tavix-web"});
        configurator.configure();
        configurator.prepareAvailablePackagesList({"tavix-core"});
        const Package* core = configurator.getAvailablePackage("tavix-core");
        ASSERT_NE(core, nullptr);
        EXPECT_EQ(core->getVersion()->toString(), "19.1-1");
        EXPECT_EQ(readFile("/tmp/apt-cache-runs"),
                  "[policy -- tavix-web]\n[listing beside a query]\n[policy -- tavix-core]\n");
        EXPECT_EQ(session.log().find("tavix-web) :"), std::string::npos) << session.log();
    });
}

// APT's answers are read in the C locale whatever the operator's: the parser knows
// only the English words of "apt-cache policy".
TEST_F(AptConfigurator, PolicyOfPackagesIsAskedInTheCLocale) {
    Sandbox::expect([] {
        apttest::prepareHost("12.12");
        apttest::Session session;
        apttest::SampleFlow flow("tavix-19.1");
        flow.sources.createProductSources(flow.fetcher, flow.build);
        DebianAPTConfigurator configurator(&flow.sources, &flow.repository);
        configurator.configure();

        const std::string real = run("command -v apt-cache | tr -d '\\n'");
        ASSERT_FALSE(real.empty());
        ::mkdir("/tmp/locale-bin", 0755);
        testsupport::writeFile("/tmp/locale-bin/apt-cache",
                               "#!/bin/sh\necho \"$LANG $LC_ALL\" >> /tmp/locale-seen\nexec " + real + " \"$@\"\n");
        ::chmod("/tmp/locale-bin/apt-cache", 0755);
        ::setenv("PATH", ("/tmp/locale-bin:" + std::string(std::getenv("PATH"))).c_str(), 1);
        ::setenv("LANG", "de_DE.UTF-8", 1);
        ::setenv("LC_ALL", "de_DE.UTF-8", 1);
        configurator.prepareAvailablePackagesList({"tavix-core"});
        ASSERT_NE(configurator.getAvailablePackage("tavix-core"), nullptr);
        ASSERT_NE(configurator.getAvailablePackage("tavix-addon"), nullptr);
        EXPECT_EQ(readFile("/tmp/locale-seen"), "C C\nC C\n");
    });
}

}  // namespace
