/*
 * Holds the rules for one installable component and for its relations with others. Two tables
 * drive the first part: one crosses each install mode with each request mode and gives the
 * expected predicates and status mark, the other sends a starting request through a marking method
 * and gives the request left behind. Smaller tests cover names, environments, package kinds and
 * key packages. The relation tests ask pairs of components about conflicts, with the answer taken
 * either from a ComponentsChangeset laid over them or, when that is null, from their own requests.
 * A test that needs a World builds its own, so no component state passes between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/packages/PackageFile.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/OmGroup.h"
#include "support/ErrorChecks.h"
#include "support_components.h"

namespace {

using M = OmComponent::install_mode_t;
using R = OmComponent::request_mode_t;

// The rows below are filled by position. Swapping two of the bools here would still compile and
// would silently change what each row claims.
struct PredicateRow {
    M mode;
    R request;
    // UPGRADE with REQ_LEAVE keeps the old version, so older is true and newer false; REQ_INSTALL
    // turns both round. installedOrUpgraded asks for work to be done, so UP2DATE with REQ_INSTALL
    // has it false although willInstalled is true. notInstalled is not simply the opposite of
    // willInstalled: for ERROR with REQ_INSTALL both are false.
    bool installed, removed, installedOrUpgraded, willInstalled, notInstalled, older, newer;
    // A removal request wins over the install mode: all four REQ_REMOVE rows expect 'X', also
    // INSTALL and ERROR, where nothing is installed. Otherwise ERROR shows '!' and UP2DATE '=',
    // whatever the request, and '*' appears just where installedOrUpgraded is true.
    char mark;
};

// Each row worked out from the definitions of the predicates, one per pair of states.
const PredicateRow predicateRows[] = {
    {M::INSTALL, R::REQ_UNSPECIFIED, false, false, false, false, true, false, false, ' '},
    {M::INSTALL, R::REQ_LEAVE, false, false, false, false, true, false, false, ' '},
    {M::INSTALL, R::REQ_INSTALL, false, false, true, true, false, false, true, '*'},
    {M::INSTALL, R::REQ_REMOVE, false, false, false, false, true, false, false, 'X'},
    {M::UPGRADE, R::REQ_UNSPECIFIED, true, false, false, true, false, true, false, ' '},
    {M::UPGRADE, R::REQ_LEAVE, true, false, false, true, false, true, false, ' '},
    {M::UPGRADE, R::REQ_INSTALL, true, false, true, true, false, false, true, '*'},
    {M::UPGRADE, R::REQ_REMOVE, true, true, false, false, true, false, false, 'X'},
    {M::UP2DATE, R::REQ_UNSPECIFIED, true, false, false, true, false, false, true, '='},
    {M::UP2DATE, R::REQ_LEAVE, true, false, false, true, false, false, true, '='},
    {M::UP2DATE, R::REQ_INSTALL, true, false, false, true, false, false, true, '='},
    {M::UP2DATE, R::REQ_REMOVE, true, true, false, false, true, false, false, 'X'},
    {M::ERROR, R::REQ_UNSPECIFIED, false, false, false, false, true, false, false, '!'},
    {M::ERROR, R::REQ_LEAVE, false, false, false, false, true, false, false, '!'},
    {M::ERROR, R::REQ_INSTALL, false, false, false, false, false, false, false, '!'},
    {M::ERROR, R::REQ_REMOVE, false, false, false, false, true, false, false, 'X'},
};

TEST(ComponentNodes, PredicatesAndMarkOverEveryPairOfStates) {
    World w;
    int n = 0;
    for (const auto& row : predicateRows) {
        // The counter gives each row's component its own name (c0, c1 and so on) within the one
        // World that all rows share.
        auto c = w.componentIn(row.mode, "c" + std::to_string(n++));
        // If the fixture did not bring the component into the row's mode, the expectations below
        // would be compared with the wrong state, so the test stops here.
        ASSERT_EQ(c->getInstallMode(), row.mode);
        // The request is set directly, not through a mark method, so that pairs which
        // markForInstall refuses, such as ERROR with REQ_INSTALL, are reached too.
        c->setRequestMode(row.request);
        SCOPED_TRACE(std::string(c->getInstallModeText()) + " " + OmComponent::requestModeText(row.request));
        EXPECT_EQ(c->isInstalled(), row.installed);
        EXPECT_EQ(c->willBeRemoved(), row.removed);
        EXPECT_EQ(c->willBeInstalledOrUpgraded(), row.installedOrUpgraded);
        EXPECT_EQ(c->willBeInstalled(), row.willInstalled);
        EXPECT_EQ(c->willBeNotInstalled(), row.notInstalled);
        EXPECT_EQ(c->willBeInstalledOlder(), row.older);
        EXPECT_EQ(c->willBeInstalledNew(), row.newer);
        EXPECT_EQ(c->getStatusMark(), row.mark);
    }
}

// A component straight from World::component has no install mode yet. Whatever depends on that
// mode must raise an internal error instead of answering with a default, while the request, the
// required flag and the radio group can be read at once.
TEST(ComponentNodes, NewComponentIsLeftAndUncheckedAndRefusesToBeRead) {
    World w;
    auto c = w.component("web");
    EXPECT_EQ(c->getRequestMode(), OmComponent::REQ_LEAVE);
    EXPECT_FALSE(c->isRequired());
    EXPECT_TRUE(c->uninstall_support);
    EXPECT_EQ(c->getRadioGroup(), nullptr);
    // Wrapping each call in a lambda lets one loop check them all; the returned values do not
    // matter. The two mark methods are in the list because they too need the install mode before
    // they may change the request.
    for (auto read : std::vector<std::function<void()>>{
             [&] { c->getInstallMode(); }, [&] { c->isInstalled(); }, [&] { c->getLocalBuildTime(); },
             [&] { c->getServerBuildTime(); }, [&] { c->getLocalVersion(); }, [&] { c->getServerVersion(); },
             [&] { c->getInstallModeText(); }, [&] { c->markForInstall(); }, [&] { c->markForRemove(); },
             [&] { c->getStatusMark(); }}) {
        EXPECT_RAISES(read(), errkind::internal, testsupport::internalErrorAt("installer/OmComponent"));
    }
    // A removal shows without the check.
    c->setRequestMode(OmComponent::REQ_REMOVE);
    // The request is looked at before the install mode. The same call raised in the loop above,
    // when the request was still REQ_LEAVE.
    EXPECT_EQ(c->getStatusMark(), 'X');
}

TEST(ComponentNodes, ConstructionWithoutBuildIsAnInternalError) {
    // The constructor itself has to raise, so a component without a build never comes into being.
    EXPECT_RAISES(OmComponent c(nullptr, "x", "", "", {}), errkind::internal,
                  testsupport::internalErrorAt("installer/OmComponent"));
}

struct MarkRow {
    const char* what;
    M mode;
    // Applied with markRequired before the starting request is set.
    bool required;
    R before;
    // A pointer to member lets one loop drive markForInstall, markForRemove, markLeave and
    // markRequired alike.
    void (OmComponent::*mark)();
    const char* message;  // "" when the mark is taken
    ErrorKind kind;
    // In the rows with a message this equals before: a refused mark leaves the request as it was.
    R after;
};

// Both marks refused on a component in ERROR mode carry this kind, while refusals over a required
// component carry errkind::user.
constexpr ErrorKind unavailable{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};

// Being required blocks a mark only where the mark would take the component away. Removal is
// refused for UP2DATE with REQ_INSTALL, but taken when the component is not installed or is
// already marked for removal. Leaving is refused in INSTALL mode, where the component would end up
// absent, and taken in UPGRADE mode, where the old version stays. markRequired skips the
// availability check: it turns ERROR with REQ_REMOVE into REQ_INSTALL.
const MarkRow markRows[] = {
    {"install available", M::INSTALL, false, R::REQ_LEAVE, &OmComponent::markForInstall, "", {}, R::REQ_INSTALL},
    {"install broken", M::ERROR, false, R::REQ_LEAVE, &OmComponent::markForInstall,
     "The component prod/c is not available.", unavailable, R::REQ_LEAVE},
    {"remove broken", M::ERROR, false, R::REQ_LEAVE, &OmComponent::markForRemove,
     "The component prod/c is not available.", unavailable, R::REQ_LEAVE},
    {"remove required installed", M::UP2DATE, true, R::REQ_INSTALL, &OmComponent::markForRemove,
     "Unable to remove the component prod/c:\nit is required component.", errkind::user, R::REQ_INSTALL},
    {"remove required installed already removed",
     M::UP2DATE,
     true,
     R::REQ_REMOVE,
     &OmComponent::markForRemove,
     "",
     {},
     R::REQ_REMOVE},
    {"remove required not installed",
     M::INSTALL,
     true,
     R::REQ_INSTALL,
     &OmComponent::markForRemove,
     "",
     {},
     R::REQ_REMOVE},
    {"leave required to be installed", M::INSTALL, true, R::REQ_INSTALL, &OmComponent::markLeave,
     "Unable to exclude the component prod/c:\nit is required component.", errkind::user, R::REQ_INSTALL},
    {"leave required installed", M::UPGRADE, true, R::REQ_INSTALL, &OmComponent::markLeave, "", {}, R::REQ_LEAVE},
    {"leave not required", M::INSTALL, false, R::REQ_INSTALL, &OmComponent::markLeave, "", {}, R::REQ_LEAVE},
    {"required", M::ERROR, false, R::REQ_REMOVE, &OmComponent::markRequired, "", {}, R::REQ_INSTALL},
};

TEST(ComponentNodes, MarksTakeOrRefuseTheRequest) {
    for (const auto& row : markRows) {
        SCOPED_TRACE(row.what);
        World w;
        // The name c in the default product prod is what the messages in the table spell out as
        // prod/c.
        auto c = w.componentIn(row.mode, "c");
        // This has to come before setRequestMode, because markRequired itself sets REQ_INSTALL and
        // would overwrite the row's starting request.
        if (row.required) c->markRequired();
        c->setRequestMode(row.before);
        try {
            (c.get()->*row.mark)();
            // Reached only when the mark did not throw, so a row that expects a refusal fails here
            // on its non-empty message.
            EXPECT_STREQ(row.message, "");
        } catch (const error& e) {
            // The error's message ends with a line break that the table leaves out. A row with an
            // empty message expects just that break, so an unexpected refusal fails here.
            EXPECT_EQ(e.getMessage(), std::string(row.message) + "\n");
            EXPECT_EQ(e.kind(), row.kind);
        }
        // Checked after success and refusal alike.
        EXPECT_EQ(c->getRequestMode(), row.after);
    }
}

TEST(ComponentNodes, MarkRequiredMakesTheComponentRequired) {
    World w;
    auto c = w.componentIn(M::INSTALL, "c");
    c->markRequired();
    EXPECT_TRUE(c->isRequired());
    EXPECT_EQ(c->getRequestMode(), R::REQ_INSTALL);
}

// Without a product the slash goes too: the name is web, not /web.
TEST(ComponentNodes, DisplayNameCarriesTheProductUnlessItHasNone) {
    World w;
    EXPECT_EQ(w.component("web")->getDisplayName(), "prod/web");
    EXPECT_EQ(w.component("web")->getProductId(), "prod");
    EXPECT_EQ(w.component("web", "")->getDisplayName(), "web");
    EXPECT_EQ(w.component("web")->getDescription(), "web description");
}

// A component without an environment suits any system in the table, and dedicated also suits a
// system that names none. Otherwise the two must be equal, so kq is refused on a system with an
// empty environment where dedicated is accepted.
TEST(ComponentNodes, EnvironmentSuitability) {
    struct Row {
        const char* component;
        const char* system;
        bool suits;
    } rows[] = {
        {"", "", true},
        {"", "kq", true},
        {"", "other", true},
        {"dedicated", "", true},
        {"dedicated", "dedicated", true},
        {"dedicated", "kq", false},
        {"kq", "kq", true},
        {"kq", "dedicated", false},
        {"kq", "", false},
        {"dedicated", "other", false},
        {"kq", "other", false},
    };
    for (const auto& row : rows) {
        Component c;
        c.environment = row.component;
        EXPECT_EQ(isEnvironmentSuitable(c, row.system), row.suits) << row.component << " on " << row.system;
    }
}

// Only the first package decides: {rpm, deb} gives false and {deb, rpm} gives true. An empty list
// has no first package and raises an error that names the component.
TEST(ComponentNodes, DebianKindComesFromTheFirstBuildPackage) {
    Component c;
    c.name = "web";
    EXPECT_RAISES(c.isDeb(),
                  ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need},
                  "There are no packages in the web component.\n");
    // The component gets plain pointers to packages living on this stack, so it must not free
    // them.
    DebPackage deb("web-deb", "1.0-1");
    Package rpm("web-rpm", "1.0-1");
    c.packages = {&rpm, &deb};
    EXPECT_FALSE(c.isDeb());
    c.packages = {&deb, &rpm};
    EXPECT_TRUE(c.isDeb());
}

// The sets are handled one after the other, and within each the second list comes out before the
// first: x, a, b from the first set, then y, z, c from the second. The third list, here cap, adds
// nothing.
TEST(ComponentNodes, KeyPackagesNegativeBeforePositivePerSet) {
    World w;
    Component::keypackages_t first{{"a", "b"}, {"x"}, {"cap"}};
    Component::keypackages_t second{{"c"}, {"y", "z"}, {}};
    OmComponent c(w.releaseOf("prod").build, "k", "", "", {first, second});
    // The entry already present shows that getKeyPackages appends and does not clear the list.
    std::vector<std::string> names{"before"};
    c.getKeyPackages(names);
    EXPECT_EQ(names, (std::vector<std::string>{"before", "x", "a", "b", "y", "z", "c"}));
}

// 4 and -1 lie just outside the range on either side and must give a fallback text, not a read
// beyond the known names.
TEST(ComponentNodes, RequestModeTexts) {
    EXPECT_STREQ(OmComponent::requestModeText(0), "REQ_UNSPECIFIED");
    EXPECT_STREQ(OmComponent::requestModeText(3), "REQ_REMOVE");
    EXPECT_STREQ(OmComponent::requestModeText(4), "REQ_UNKNOWN");
    EXPECT_STREQ(OmComponent::requestModeText(-1), "REQ_UNKNOWN");
}

// Relations list bare names without a product, so a name must match only within the same product.
// Here each relation would otherwise hold; b in UPGRADE mode with no request even stays at its old
// version, as the hardwired check needs.
TEST(ComponentRelations, NoRelationAcrossProducts) {
    World w;
    auto a = w.componentIn(M::INSTALL, "a");
    auto b = w.componentIn(M::UPGRADE, "b", "other");
    a->conflicts = {"b"};
    a->requires_ = {"b"};
    b->hardwired_with = {"a"};
    EXPECT_FALSE(a->conflictsWith(b, nullptr));
    EXPECT_FALSE(a->isInConflictWith(b, nullptr));
    EXPECT_FALSE(a->isHardwiredToOlder(b, nullptr));
}

// Only b lists the conflict, yet both directions must report it; c, which nobody lists, is the
// counter-example.
TEST(ComponentRelations, ConflictsEitherWay) {
    World w;
    auto a = w.componentIn(M::INSTALL, "a");
    auto b = w.componentIn(M::INSTALL, "b");
    auto c = w.componentIn(M::INSTALL, "c");
    b->conflicts = {"a"};
    EXPECT_TRUE(a->conflictsWith(b, nullptr));
    EXPECT_TRUE(b->conflictsWith(a, nullptr));
    EXPECT_FALSE(a->conflictsWith(c, nullptr));
}

TEST(ComponentRelations, RequirementBrokenByTheChangeSet) {
    World w;
    auto a = w.componentIn(M::INSTALL, "a");
    auto b = w.componentIn(M::UP2DATE, "b");
    a->requires_ = {"b"};
    ComponentsChangeset cs;
    EXPECT_FALSE(a->isInConflictWith(b, &cs));
    // The request goes into the change set alone. b's own request stays untouched, which is why
    // the question with a null change set below still finds no conflict.
    cs.setRequest(b, R::REQ_REMOVE);
    EXPECT_TRUE(a->isInConflictWith(b, &cs));
    // Without a change set, the components' own state answers.
    EXPECT_FALSE(a->isInConflictWith(b, nullptr));
    b->setRequestMode(R::REQ_REMOVE);
    EXPECT_TRUE(a->isInConflictWith(b, nullptr));
}

TEST(ComponentRelations, HardwiredToAnOlderComponent) {
    World w;
    auto a = w.componentIn(M::INSTALL, "a");
    auto old = w.componentIn(M::UPGRADE, "old");
    // The tie is declared on the old component but asked from a, the one about to be installed
    // beside it.
    old->hardwired_with = {"a"};
    ComponentsChangeset cs;
    EXPECT_TRUE(a->isHardwiredToOlder(old, &cs));
    EXPECT_TRUE(a->isInConflictWith(old, &cs));
    // With the upgrade requested, old no longer stays at its old version, and the tie stops being
    // a conflict.
    cs.setRequest(old, R::REQ_INSTALL);
    EXPECT_FALSE(a->isHardwiredToOlder(old, &cs));
    EXPECT_FALSE(a->isInConflictWith(old, &cs));
}

TEST(ComponentRelations, RequiredRadioGroupWithoutSelection) {
    World w;
    auto a = w.componentIn(M::INSTALL, "a");
    auto x = w.componentIn(M::UP2DATE, "x");
    auto y = w.componentIn(M::INSTALL, "y");
    OmRadioGroup group("engine", "", w.releaseOf("prod").build);
    // The group is never passed to isInConflictWith, so membership made here is what links x and y
    // to it.
    group.addComponent(x);
    group.addComponent(y);
    group.default_name = "y";
    // A requirement may name a radio group instead of a component; any selected member then
    // fulfils it.
    a->requires_ = {"engine"};

    ComponentsChangeset cs;
    // x installed and staying: the group has a selection.
    EXPECT_FALSE(a->isInConflictWith(x, &cs));
    // y is the default but not chosen. That is no conflict as long as x fills the group.
    EXPECT_FALSE(a->isInConflictWith(y, &cs));
    // x removed and nothing else chosen: the removed x and the default y are in conflict.
    cs.setRequest(x, R::REQ_REMOVE);
    EXPECT_TRUE(a->isInConflictWith(x, &cs));
    EXPECT_TRUE(a->isInConflictWith(y, &cs));
    // Choosing y settles it.
    cs.setRequest(y, R::REQ_INSTALL);
    // x is still marked for removal here; the selection of y alone is enough.
    EXPECT_FALSE(a->isInConflictWith(x, &cs));
    EXPECT_FALSE(a->isInConflictWith(y, &cs));
}

}  // namespace
