/*
 * Checks how a release derives its state from the version of its key package found in a repository
 * and from whether one of its builds fits the host. Fixture wires up product, release, build and
 * repository in the order detectState() needs, and the tests then only read the resulting mode and
 * flags. The last test covers Build alone: its printed form, its host matching and its deprecated
 * flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "common/foundation/Error.h"
#include "common/foundation/Opsys.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "support/ErrorChecks.h"
#include "support/LogCapture.h"

namespace {

// A release of version 2.0, reachable from 1.0, whose upgrades below 1.5 are major.
struct Fixture {
    explicit Fixture(const std::string& installedVersion, bool fitsHost = true) {
        testsupport::quietLog();
        // Only "marker" is ever put into the repository, so detection has to cope with the name
        // "absent" not being found.
        auto product = std::make_shared<Product>("prod", "Product", Product::keypackages_t{{"absent", "marker"}});
        release = std::make_shared<Release>(product, "prod-2", "Product 2", "", "2.0", "1.0", "1.5");
        // The build copies its system fields from the running host, which lets the tests pass on
        // whatever machine they run. With fitsHost false, the version alone is made unmatchable.
        const Opsys host;
        release->addBuild(std::make_shared<Build>(release, host.name(), host.vendor(),
                                                  fitsHost ? host.version() : "no such version", host.arch(), "",
                                                  host.environment(), "prod/build.inf3", "false"));
        // An empty version means no package is added, which is the case of a fresh install.
        if (!installedVersion.empty()) {
            auto* p = new Package("marker", installedVersion);
            p->setType('s');
            repository.addPackage(p, nullptr);
        }
        // Comes last because the state is decided from the builds and packages present at this
        // moment.
        release->detectState(repository);
    }
    Repository repository;
    std::shared_ptr<Release> release;
};

TEST(ReleaseState, ModeFollowsTheInstalledVersion) {
    // The limits are 1.0, 1.5 and 2.0. Version 1.6 is above 1.5 and gives an update, 1.2 lies
    // between 1.0 and 1.5 and gives an upgrade, 0.9 is too old and 2.1 is newer than the release.
    // In the last two rows the mode is a filler, since getUpdateMode() throws there.
    struct Row {
        const char* installed;
        bool actual;
        int mode;
        bool current;
    } rows[] = {
        {"", true, Release::MODE_INSTALL, false},
        {"2.0", true, Release::MODE_UP2DATE, true},
        {"1.6", true, Release::MODE_UPDATE, false},
        {"1.2", true, Release::MODE_UPGRADE, false},
        {"0.9", false, 0, false},
        {"2.1", false, 0, false},
    };
    for (const auto& row : rows) {
        Fixture f(row.installed);
        SCOPED_TRACE(row.installed);
        EXPECT_EQ(f.release->getInstalledVersion(), row.installed);
        EXPECT_EQ(f.release->isActual(), row.actual);
        EXPECT_EQ(f.release->isCurrent(), row.current);
        if (row.actual)
            EXPECT_EQ(f.release->getUpdateMode(), row.mode);
        else
            EXPECT_THROW(f.release->getUpdateMode(), error);
    }
}

TEST(ReleaseState, NoBuildForThisSystemIsNotActual) {
    // Nothing is installed, which would normally mean install mode, so the unfit build is the only
    // reason for the refusal.
    Fixture f("", false);
    EXPECT_FALSE(f.release->isActual());
}

TEST(ReleaseState, UndecidedStateIsRefused) {
    auto product = std::make_shared<Product>("prod", "Product");
    // detectState() is deliberately not called: asking for the state too early must raise an
    // internal error, not return a default.
    Release r(product, "prod-2", "Product 2", "", "2.0", "1.0", "1.5");
    EXPECT_RAISES(r.isCurrent(), errkind::internal, testsupport::internalErrorAt("installer/Release"));
}

TEST(ReleaseState, UpdatesAreRecordedOnlyForTheCurrentRelease) {
    Fixture current("2.0");
    current.release->addComponentUpdate("web");
    current.release->markHasUpdates();
    EXPECT_EQ(current.release->getComponentUpdates(), std::vector<std::string>{"web"});
    EXPECT_TRUE(current.release->hasUpdates());

    // Version 1.6 can be updated to 2.0 but is not 2.0 itself, so both calls are ignored without
    // an error.
    Fixture older("1.6");
    older.release->addComponentUpdate("web");
    older.release->markHasUpdates();
    EXPECT_TRUE(older.release->getComponentUpdates().empty());
    EXPECT_FALSE(older.release->hasUpdates());
}

TEST(Build, TextAndCompatibility) {
    // Neither printing nor matching needs the owning release, so null will do here.
    Build b(nullptr, "Debian", "Debian", "12", "x86_64", "bookworm", "kq", "prod/build.inf3", "true");
    std::ostringstream out;
    out << b;
    EXPECT_EQ(out.str(), "build for Debian Debian 12 x86_64 under kq (prod/build.inf3)");
    EXPECT_TRUE(b.isDeprecated());
    EXPECT_TRUE(b.isCompatible(Opsys("Debian", "Debian", "12", "x86_64", "")));
    // Only the version differs from the match above, 11 against 12, and that is enough to refuse
    // the host.
    EXPECT_FALSE(b.isCompatible(Opsys("Debian", "Debian", "11", "x86_64", "")));
    // An empty environment and an empty path drop "under ..." and the parentheses from the text.
    // Only "true" was accepted as deprecated above; "yes" is not.
    Build plain(nullptr, "Debian", "Debian", "12", "x86_64", "", "", "", "yes");
    std::ostringstream plainOut;
    plainOut << plain;
    EXPECT_EQ(plainOut.str(), "build for Debian Debian 12 x86_64");
    EXPECT_FALSE(plain.isDeprecated());
}

}  // namespace
