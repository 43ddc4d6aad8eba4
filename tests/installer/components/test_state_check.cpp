/*
 * Checks how a component works out its installation state from packages. checkInstalled compares
 * the component's build packages and key package sets with what the repository holds, and leaves
 * behind an install mode plus a version and build time for the local and the server side. Packages
 * of type 's' count as installed, and a verdict from the key packages outweighs that of the build
 * packages. Further tests cover the lookup of the newest candidate in the build, the repository
 * and the package manager, and the updates that a current release collects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/components/OmComponent.h"
#include "support_components.h"

namespace {

using M = OmComponent::install_mode_t;
using KeySet = Component::keypackages_t;

struct Pkg {
    std::string name;
    std::string version;
    std::uint64_t time = 0;
    std::string provide = "";
};

// The lists are the input, and the fields from mode on are what checkInstalled must leave behind.
// Packages under build go into the component as well as the repository, the installed and offered
// ones into the repository alone.
struct StateRow {
    const char* what;
    std::vector<KeySet> keysets;
    std::vector<Pkg> build;
    std::vector<Pkg> installed;
    std::vector<Pkg> offered;
    M mode;
    // Local means what is installed, server what could be had. With nothing installed the local
    // version is empty and the local time is 0.
    std::string localVersion, serverVersion;
    std::int64_t localTime, serverTime;
};

// Version and time are collected separately. In the second row version 3.0 comes from b, but the
// local time is a's 90, which is later than b's 80. When key packages decide, build packages no
// longer set the versions but can still move the server time: k is offered at 2.0 with time 50, b
// has time 300, and the result is 2.0 with 300. When nothing newer is offered, the server side
// repeats the installed values, as for k2 with 1.5 and 7.
const StateRow stateRows[] = {
    {"nothing to go by", {}, {}, {}, {}, M::ERROR, "", "", 0, 0},
    {"build packages installed at their versions",
     {},
     {{"a", "2.0", 100}, {"b", "3.0", 200}},
     {{"a", "2.0", 90}, {"b", "3.0", 80}},
     {},
     M::UP2DATE,
     "3.0",
     "3.0",
     90,
     200},
    {"one build package installed older",
     {},
     {{"a", "2.0", 100}, {"b", "3.0", 200}},
     {{"a", "2.0", 90}, {"b", "2.5", 80}},
     {},
     M::UPGRADE,
     "2.5",
     "3.0",
     90,
     200},
    {"no build package installed", {}, {{"a", "2.0", 100}, {"b", "3.0", 200}}, {}, {}, M::INSTALL, "", "3.0", 0, 200},
    {"an installed negative spoils the first set, the second yields latest",
     {{{"k1"}, {"bad"}, {}}, {{"k2"}, {}, {}}, {{"k3"}, {}, {}}},
     {},
     {{"bad", "1.0"}, {"k1", "1.0"}, {"k2", "1.5", 7}},
     {},
     M::UP2DATE,
     "1.5",
     "1.5",
     7,
     7},
    {"a positive neither installed nor offered",
     {{{"ghost"}, {}, {}}},
     {{"b", "1.0", 5}},
     {},
     {},
     M::ERROR,
     "",
     "",
     0,
     0},
    {"a positive offered only", {{{"k"}, {}, {}}}, {}, {}, {{"k", "2.0", 50}}, M::INSTALL, "", "2.0", 0, 50},
    {"decided key packages: build packages only date the offer",
     {{{"k"}, {}, {}}},
     {{"b", "5.0", 300}},
     {},
     {{"k", "2.0", 50}},
     M::INSTALL,
     "",
     "2.0",
     0,
     300},
    {"a positive installed older than offered",
     {{{"k"}, {}, {}}},
     {},
     {{"k", "1.0", 10}},
     {{"k", "2.0", 20}},
     M::UPGRADE,
     "1.0",
     "2.0",
     10,
     20},
    {"a provide installed and current",
     {{{}, {}, {"cap"}}},
     {},
     {{"prov", "1.0", 3, "cap"}},
     {},
     M::UP2DATE,
     "1.0",
     "1.0",
     3,
     3},
    {"a provide installed older than offered",
     {{{}, {}, {"cap"}}},
     {},
     {{"prov", "1.0", 3, "cap"}},
     {{"prov", "2.0", 4}},
     M::UPGRADE,
     "1.0",
     "2.0",
     3,
     4},
    {"a provide nobody installed provides", {{{}, {}, {"cap"}}}, {}, {{"prov", "1.0"}}, {}, M::ERROR, "", "", 0, 0},
    // A product package that provides the capability at a higher version is an
    // offer, not the installed provider: it neither breaks the check nor counts.
    {"a provide also offered by a product package of another name",
     {{{}, {}, {"cap"}}},
     {},
     {{"prov", "1.0", 3, "cap"}},
     {{"other", "9.0", 9, "cap"}},
     M::UP2DATE,
     "1.0",
     "1.0",
     3,
     3},
    // Installed packages carry bare names: a "prefix/name" key package is looked up by its name.
    {"a prefixed positive installed under its name",
     {{{"updates/k"}, {}, {}}},
     {},
     {{"k", "1.0", 2}},
     {},
     M::UP2DATE,
     "1.0",
     "1.0",
     2,
     2},
    {"a prefixed negative installed under its name",
     {{{"k"}, {"updates/bad"}, {}}},
     {},
     {{"k", "1.0"}, {"bad", "1.0"}},
     {},
     M::INSTALL,
     "",
     "1.0",
     0,
     0},
};

// Type 's' makes an installed package, any other type an offered one. An empty provide is skipped,
// so that no package provides an empty name.
Package* add(World& w, const Pkg& p, char type) {
    Package* made = type == 's' ? w.installed(p.name, p.version, p.time) : w.offered(p.name, p.version, p.time);
    if (!p.provide.empty()) made->addProvide(p.provide);
    return made;
}

TEST(StateCheck, InstallModeAndCheckedValues) {
    for (const auto& row : stateRows) {
        SCOPED_TRACE(row.what);
        World w;
        OmComponent c(w.releaseOf("prod").build, "c", "", "", row.keysets);
        for (const auto& p : row.build) c.packages.push_back(add(w, p, 'b'));
        for (const auto& p : row.installed) add(w, p, 's');
        for (const auto& p : row.offered) add(w, p, 'b');
        // With a null configurator no package manager is asked, so the answer rests on the
        // component's packages and the repository.
        c.checkInstalled(w.repository, nullptr);
        EXPECT_EQ(c.getInstallMode(), row.mode);
        EXPECT_EQ(c.getLocalVersion(), row.localVersion);
        EXPECT_EQ(c.getServerVersion(), row.serverVersion);
        EXPECT_EQ(c.getLocalBuildTime(), row.localTime);
        EXPECT_EQ(c.getServerBuildTime(), row.serverTime);
    }
}

// k1 is installed, but bad spoils its set, so the loop goes on to k2, which is installed with
// nothing newer on offer. That settles the state, and the set with k3 is not tried.
TEST(StateCheck, FirstSetThatYieldsLatestEndsTheKeyPackageLoop) {
    World w;
    OmComponent c(w.releaseOf("prod").build, "c", "", "", {{{"k1"}, {"bad"}, {}}, {{"k2"}, {}, {}}, {{"k3"}, {}, {}}});
    w.installed("bad", "1.0");
    w.installed("k1", "1.0");
    w.installed("k2", "1.0");
    takeLog();
    c.checkInstalled(w.repository, nullptr);
    const std::string log = takeLog();
    EXPECT_NE(log.find(" test negative keypackages set:  'bad'\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" test positive keypackages set:  'k2'\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("'k3'"), std::string::npos) << log;
    // avail_ver repeats the installed 1.0 because nothing else offers k2, and the time is 0
    // because the package was created without one.
    EXPECT_NE(log.find(" by keypackages: is_comp_available=true, is_comp_installed_latest=true, "
                       "is_comp_installed=true, avbl_time=0, inst_ver=1.0, avail_ver=1.0\n"),
              std::string::npos)
        << log;
}

TEST(StateCheck, ResultLines) {
    World w;
    OmComponent c(w.releaseOf("prod").build, "c", "", "", {});
    c.packages.push_back(w.buildPackage("a", "2.0", 200));
    w.installed("a", "1.0", 100);
    takeLog();
    c.checkInstalled(w.repository, nullptr);
    const std::string log = takeLog();
    // Looks for each line by itself, so their order is not checked. mode=2 is the number of the
    // upgrade mode, so renumbering install_mode_t would break this expectation.
    for (const char* line : {
             "Check installation state for component prod/c:\n",
             " Iterate for build packages...\n",
             "  Compare system a-1.0\n      with build a-2.0\n",
             "   currently is_comp_installed_latest=false\n",
             " OmComponent: after build packages: inst_time=100, avbl_time=200, inst_ver=1.0, avail_ver=2.0\n",
             " finally check installed: is_comp_installed_latest=false, is_comp_available=true, "
             "is_comp_installed=true\n",
             "Component prod/c: mode=2\n",
             "Component prod/c: mode upgrade,  installed_buildtime=100,  available_buildtime=200\n",
         })
        EXPECT_NE(log.find(line), std::string::npos) << line << "\nin:\n" << log;
}

// The key package set names core and extra, but the component's list starts with core alone. extra
// is installed, so the check appends that very package object to the list. A second check finds it
// there and adds nothing.
TEST(StateCheck, MissedBasePackageIsAppendedOnce) {
    World w;
    OmComponent c(w.releaseOf("prod").build, "c", "the c", "", {{{"core", "extra"}, {}, {}}});
    Package* own = w.buildPackage("core", "1.0");
    c.packages.push_back(own);
    w.installed("core", "1.0");
    Package* extra = w.installed("extra", "1.0");
    takeLog();
    c.checkInstalled(w.repository, nullptr);
    EXPECT_NE(takeLog().find("adding missed base package extra-1.0 to component c the c\n"), std::string::npos);
    EXPECT_EQ(c.packages, (std::vector<Package*>{own, extra}));
    c.checkInstalled(w.repository, nullptr);
    EXPECT_EQ(c.packages, (std::vector<Package*>{own, extra}));
    EXPECT_EQ(takeLog().find("adding missed base package"), std::string::npos);
}

// With neither packages nor key package sets the first check ends in ERROR. The package added
// afterwards would give INSTALL on a new component, but here the second check stops after its
// heading line.
TEST(StateCheck, ErrorIsFinal) {
    World w;
    OmComponent c(w.releaseOf("prod").build, "c", "", "", {});
    c.checkInstalled(w.repository, nullptr);
    ASSERT_EQ(c.getInstallMode(), M::ERROR);
    c.packages.push_back(w.buildPackage("a", "1.0"));
    takeLog();
    c.checkInstalled(w.repository, nullptr);
    EXPECT_EQ(c.getInstallMode(), M::ERROR);
    EXPECT_EQ(takeLog(), "Check installation state for component prod/c:\n");
}

// The first check finds 1.0 installed and 2.0 in the build, which is an upgrade. Once the
// installed package is gone, the local version and time must fall back to empty and 0, as keeping
// 1.0 and 10 would contradict INSTALL mode.
TEST(StateCheck, RecheckDoesNotKeepTheValuesOfAnEarlierState) {
    World w;
    OmComponent c(w.releaseOf("prod").build, "c", "", "", {});
    c.packages.push_back(w.buildPackage("a", "2.0", 20));
    Package* old = w.installed("a", "1.0", 10);
    c.checkInstalled(w.repository, nullptr);
    ASSERT_EQ(c.getInstallMode(), M::UPGRADE);
    ASSERT_EQ(c.getLocalVersion(), "1.0");
    // A package counts as installed by its type 's', so changing the type is enough to take it
    // away.
    old->setType('z');  // gone from the system
    c.checkInstalled(w.repository, nullptr);
    EXPECT_EQ(c.getInstallMode(), M::INSTALL);
    EXPECT_EQ(c.getLocalVersion(), "");
    EXPECT_EQ(c.getLocalBuildTime(), 0);
    EXPECT_EQ(c.getServerVersion(), "2.0");
}

// The candidates grow from the build's 2.0 to the repository's 2.1 and the package manager's 3.0,
// and the highest version found wins.
TEST(StateCheck, CandidatesFromBuildRepositoryAndPackageManager) {
    World w;
    OfferingConfigurator pm;
    OmComponent c(w.releaseOf("prod").build, "c", "", "", {});
    Package* own = w.buildPackage("a", "2.0");
    c.packages.push_back(own);
    w.offered("a", "2.0");
    // Equal versions: the build package, the earliest place, wins.
    EXPECT_EQ(c.findLatestCandidate("a", w.repository, nullptr, false), own);
    Package* newer = w.offered("a", "2.1");
    EXPECT_EQ(c.findLatestCandidate("a", w.repository, nullptr, false), newer);
    // The package manager is asked by the full name; the others by the short one.
    auto* managed = new Package("a", "3.0");
    managed->setType('u');
    pm.offer(managed);
    EXPECT_EQ(c.findLatestCandidate("a", w.repository, &pm, false), managed);
    // The package manager offers a but is asked for extras/a, so it has no match. The repository
    // is searched for the short name a and answers with 2.1.
    EXPECT_EQ(c.findLatestCandidate("extras/a", w.repository, &pm, true), newer);
    EXPECT_EQ(pm.asked, (std::vector<std::string>{"a", "extras/a"}));
    EXPECT_EQ(c.findLatestCandidate("none", w.repository, &pm, false), nullptr);
}

// present is found among the installed packages, so the package manager need not be asked about
// it. missing is not installed, and the offer for it makes the component installable.
TEST(StateCheck, PackageManagerIsAskedOnlyForPositivesNotInstalled) {
    World w;
    OfferingConfigurator pm;
    auto* managed = new Package("missing", "1.0");
    managed->setType('u');
    pm.offer(managed);
    OmComponent c(w.releaseOf("prod").build, "c", "", "", {{{"present", "missing"}, {}, {}}});
    w.installed("present", "1.0");
    c.checkInstalled(w.repository, &pm);
    EXPECT_EQ(pm.asked, std::vector<std::string>{"missing"});
    // present installed and current, missing only offered by the package manager.
    EXPECT_EQ(c.getInstallMode(), M::INSTALL);
    EXPECT_EQ(c.getServerVersion(), "1.0");
}

// The lazy source belongs to one add-on build. Its tool 5.0 is newer than the ordinary 1.0, so a
// component that may see it picks it. own is tied to that build and does, while plain has no tie
// and foreign has another one, and both get 1.0.
TEST(StateCheck, LazyAddonPackagesOnlyForTheirOwnAddon) {
    World w;
    auto addonBuild = w.releaseOf("addon").build;
    auto otherAddonBuild = w.releaseOf("second").build;
    SourceConfigLazyAddon lazy(&w.repository, addonBuild);
    EXPECT_EQ(lazy.getAddon(), addonBuild);
    auto* lazyPackage = new Package("tool", "5.0");
    lazy.addPackage(lazyPackage);
    Package* ordinary = w.offered("tool", "1.0");

    OmComponent plain(w.releaseOf("prod").build, "plain", "", "", {});
    OmComponent own(w.releaseOf("prod").build, "own", "", "", {});
    own.lazy_addon_build = addonBuild;
    OmComponent foreign(w.releaseOf("prod").build, "foreign", "", "", {});
    foreign.lazy_addon_build = otherAddonBuild;

    EXPECT_EQ(plain.findLatestLazy(w.repository, "tool"), ordinary);
    EXPECT_EQ(own.findLatestLazy(w.repository, "tool"), lazyPackage);
    EXPECT_EQ(foreign.findLatestLazy(w.repository, "tool"), ordinary);
    EXPECT_EQ(plain.findLatestCandidate("tool", w.repository, nullptr, true), ordinary);
    // Without the lazy restriction the newest package of any source answers.
    EXPECT_EQ(plain.findLatestCandidate("tool", w.repository, nullptr, false), lazyPackage);

    // An add-on build that is gone sees no lazily loaded package.
    OmComponent orphan(w.releaseOf("prod").build, "orphan", "", "", {});
    {
        // The block ends before the lookup, so the local owner of this build is released by then.
        auto gone = std::make_shared<Build>(nullptr, "", "", "", "", "", "", "", "");
        orphan.lazy_addon_build = gone;
    }
    EXPECT_EQ(orphan.findLatestLazy(w.repository, "tool"), ordinary);
}

// The two modes reach the current release in different ways. absent can be installed and is
// recorded by name as a component update, but hasUpdates() stays false until older, installed at
// 1.0 against 2.0, comes up for upgrade.
TEST(StateCheck, CurrentReleaseLearnsOfUpdates) {
    World w;
    ReleaseFixture current(w.repository, "cur", true);
    ASSERT_TRUE(current.release->isCurrent());
    OmComponent absent(current.build, "absent", "", "", {});
    absent.packages.push_back(w.buildPackage("cur-absent", "1.0"));
    absent.checkInstalled(w.repository, nullptr);
    ASSERT_EQ(absent.getInstallMode(), M::INSTALL);
    EXPECT_EQ(current.release->getComponentUpdates(), std::vector<std::string>{"absent"});
    EXPECT_FALSE(current.release->hasUpdates());

    OmComponent older(current.build, "older", "", "", {});
    older.packages.push_back(w.buildPackage("cur-older", "2.0"));
    w.installed("cur-older", "1.0");
    older.checkInstalled(w.repository, nullptr);
    ASSERT_EQ(older.getInstallMode(), M::UPGRADE);
    EXPECT_TRUE(current.release->hasUpdates());

    // A release that is not installed collects nothing.
    w.componentIn(M::INSTALL, "c");
    EXPECT_TRUE(w.releaseOf("prod").release->getComponentUpdates().empty());
    w.componentIn(M::UPGRADE, "u");
    EXPECT_FALSE(w.releaseOf("prod").release->hasUpdates());
}

// A set is installed when all its positives are installed, none of its negatives is, and its
// provides come from installed packages. offered-cap fails because its package is merely on offer.
// Prefixes are cut off before the lookup: repo/yes finds yes, and other/yes as a negative finds it
// too and fails the set.
TEST(StateCheck, KeyPackageSetInstalled) {
    World w;
    w.installed("yes", "1.0");
    w.installed("prov", "1.0")->addProvide("cap");
    w.offered("offer", "1.0")->addProvide("offered-cap");
    OmComponent c(w.releaseOf("prod").build, "c", "", "", {});
    struct Row {
        KeySet set;
        bool installed;
    } rows[] = {
        {{{"yes"}, {}, {}}, true},
        {{{"repo/yes"}, {"no"}, {}}, true},
        {{{"yes", "no"}, {}, {}}, false},
        {{{"yes"}, {"yes"}, {}}, false},
        {{{}, {"other/yes"}, {}}, false},
        {{{"yes"}, {}, {"cap"}}, true},
        {{{}, {}, {"nothing-provides-this"}}, false},
        {{{}, {}, {"offered-cap"}}, false},
    };
    for (const auto& row : rows) {
        std::string text;
        for (const auto& n : row.set.positive) text += "+" + n + " ";
        for (const auto& n : row.set.negative) text += "-" + n + " ";
        for (const auto& n : row.set.provides) text += "^" + n + " ";
        EXPECT_EQ(c.isKeyPackageSetInstalled(w.repository, row.set), row.installed) << text;
    }
}

}  // namespace
