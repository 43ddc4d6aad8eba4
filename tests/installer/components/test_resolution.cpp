/*
 * Checks how requests for some components spread to others along requirements, conflicts,
 * hardwired pairs and the alternatives of a radio group. A test builds components in a World,
 * hangs them or their group under the manager's roots, puts requests into a ComponentsChangeset,
 * resolves it and reads the entries that result. resolveComponents leaves the components' own
 * requests alone, while changeState writes a result without conflicts to them. The last tests
 * cover the lists derived from planned packages. Taking the log before a step empties it, so later
 * comparisons see that step's output alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/OmGroup.h"
#include "support/ErrorChecks.h"
#include "support_components.h"

namespace {

using M = OmComponent::install_mode_t;
using R = OmComponent::request_mode_t;
using Names = std::vector<std::string>;
using C = std::shared_ptr<OmComponent>;

constexpr ErrorKind unresolvable{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable,
                                 SupportAdvice::maybe};

// Reads the entries in the order of the given components, so one comparison covers a whole set. A
// component without an entry reads as REQ_UNSPECIFIED, which is not the same as an entry of
// REQ_LEAVE.
std::vector<R> entries(const ComponentsChangeset& cs, const std::vector<C>& components) {
    std::vector<R> out;
    for (const auto& c : components) out.push_back(cs.getRequest(c));
    return out;
}

// The two components in the identity order that change sets and the resolver keep.
std::pair<C, C> inIdentityOrder(const C& a, const C& b) {
    // Identity is the object's address, which can differ from run to run. Expectations that depend
    // on it are therefore worked out at run time and not written as fixed names.
    return a.get() < b.get() ? std::make_pair(a, b) : std::make_pair(b, a);
}

class Resolution : public ::testing::Test {
protected:
    // Makes the component a root of its own. Members of a radio group come from alternative()
    // instead and are reached through their group.
    C add(M mode, const std::string& name) {
        auto c = w.componentIn(mode, name);
        m.roots.push_back(c);
        return c;
    }
    std::shared_ptr<OmRadioGroup> group(const std::string& name, const std::vector<C>& alternatives) {
        auto g = std::make_shared<OmRadioGroup>(name, "", w.releaseOf("prod").build);
        for (const auto& c : alternatives) g->addComponent(c);
        m.roots.push_back(g);
        return g;
    }
    C alternative(M mode, const std::string& name) { return w.componentIn(mode, name); }

    // Declared before the manager, so it is destroyed after the manager and its roots.
    World w;
    ComponentManager m;
};

TEST_F(Resolution, EmptyChangeSetResolvesAndLogsBothLines) {
    add(M::INSTALL, "a");
    ComponentsChangeset cs;
    takeLog();
    EXPECT_TRUE(m.resolveComponents(&cs));
    const std::string empty = "ComponentsChangeset[ ] (! is explicit, = is leave, + is install, ~ is remove)";
    EXPECT_EQ(takeLog(), "DEBUG: ComponentManager::resolveComponents() before resolve: " + empty +
                             "\nDEBUG: ComponentManager::resolveComponents() after resolve: " + empty +
                             "; resolution succeeded\n");
    EXPECT_RAISES(m.resolveComponents(nullptr), errkind::nullPointer,
                  ::testing::StartsWith("Try of use NULL pointer: "));
}

// The manager keeps what it learnt of the components' relations between
// resolutions; once the trees change, a resolution answers from the trees as they
// are: a component added since, a requirement added since, an alternative that
// moved to another radio group.
TEST_F(Resolution, AResolutionAfterTheTreesChangedSeesThemAsTheyAre) {
    auto web = add(M::INSTALL, "web");
    auto lib = add(M::INSTALL, "lib");
    // Uses a new change set on each call, so that only the manager's memory and the current trees
    // can influence the answer.
    const auto installFirst = [&](const C& c) {
        ComponentsChangeset cs;
        cs.setRequest(c, R::REQ_INSTALL);
        EXPECT_TRUE(m.resolveComponents(&cs));
        return cs.getImplicitInstalls();
    };
    EXPECT_EQ(installFirst(web), Names{});

    web->requires_ = {"lib"};
    EXPECT_EQ(installFirst(web), Names{"lib"});

    auto core = add(M::INSTALL, "core");
    lib->requires_ = {"core"};
    // The chain now runs web, lib, core. web is missing from the answer because it was requested
    // and not implied, and the names come in alphabetical order, not in that of the chain.
    EXPECT_EQ(installFirst(web), (Names{"core", "lib"}));

    // Resolved twice in a row with nothing changed: the same answer.
    EXPECT_EQ(installFirst(web), (Names{"core", "lib"}));

    auto mysql = alternative(M::INSTALL, "mysql");
    auto pgsql = alternative(M::INSTALL, "pgsql");
    auto db = group("db", {mysql, pgsql});
    db->default_name = "pgsql";
    core->requires_ = {"db"};
    EXPECT_EQ(installFirst(web), (Names{"core", "lib", "pgsql"}));
    // The same components in the same order, one of them now in another group.
    ASSERT_TRUE(db->removeComponent(pgsql));
    // The expected names stay the same, but the path to pgsql now leads through db2. If the
    // manager still took pgsql for a member of db, needing db2 could not bring it in.
    group("db2", {pgsql})->default_name = "pgsql";
    core->requires_ = {"db2"};
    EXPECT_EQ(installFirst(web), (Names{"core", "lib", "pgsql"}));
}

// What is needed comes along, and what it needs in turn: a candidate that no rule
// moved while one component was examined is moved by a later one.
TEST_F(Resolution, RequiredComponentsArePulledInAlongTheChain) {
    auto web = add(M::INSTALL, "web");
    auto lib = add(M::INSTALL, "lib");
    auto core = add(M::INSTALL, "core");
    auto installed = add(M::UP2DATE, "installed");
    auto unrelated = add(M::INSTALL, "unrelated");
    auto mysql = alternative(M::INSTALL, "mysql");
    auto pgsql = alternative(M::INSTALL, "pgsql");
    group("db", {mysql, pgsql})->default_name = "pgsql";
    web->requires_ = {"lib", "installed"};
    lib->requires_ = {"core", "db"};

    ComponentsChangeset cs;
    cs.setRequest(web, R::REQ_INSTALL);
    takeLog();
    EXPECT_TRUE(m.resolveComponents(&cs));
    // A required radio group without a selection brings its default alternative,
    // and the other alternative is then ruled out.
    EXPECT_EQ(entries(cs, {web, lib, core, installed, unrelated, mysql, pgsql}),
              (std::vector<R>{R::REQ_INSTALL, R::REQ_INSTALL, R::REQ_INSTALL, R::REQ_UNSPECIFIED, R::REQ_UNSPECIFIED,
                              R::REQ_REMOVE, R::REQ_INSTALL}));
    EXPECT_EQ(cs.getImplicitInstalls(), (Names{"core", "lib", "pgsql"}));
    // Only web was requested, yet mysql counts as explicit too: it was not installed, so its
    // REQ_REMOVE rules out an install and is no implied removal of something present.
    EXPECT_EQ(cs.getExplicitNames(), (std::set<std::string>{"mysql", "web"}));
    // Resolution changes the change set only.
    EXPECT_EQ(requests({web, lib, core, pgsql}), std::vector<R>(4, R::REQ_LEAVE));
    EXPECT_THAT(takeLog(), ::testing::HasSubstr("DEBUG: ComponentManager::resolveComponents() after resolve: " +
                                                printed(cs) + "; resolution succeeded\n"));
}

// lib goes, web needs lib and tool needs web, so all three get REQ_REMOVE. tool is in UPGRADE
// mode, which means an older version is installed and has to go as well. plugin needs lib too but
// is not installed, so it gets no entry.
TEST_F(Resolution, RemovingAComponentRemovesWhatNeedsItDownTheChain) {
    auto lib = add(M::UP2DATE, "lib");
    auto web = add(M::UP2DATE, "web");
    auto tool = add(M::UPGRADE, "tool");
    auto free = add(M::UP2DATE, "free");
    auto notInstalled = add(M::INSTALL, "plugin");
    web->requires_ = {"lib"};
    tool->requires_ = {"web"};
    notInstalled->requires_ = {"lib"};
    ComponentsChangeset cs;
    cs.setRequest(lib, R::REQ_REMOVE);
    EXPECT_TRUE(m.resolveComponents(&cs));
    EXPECT_EQ(entries(cs, {lib, web, tool, free, notInstalled}),
              (std::vector<R>{R::REQ_REMOVE, R::REQ_REMOVE, R::REQ_REMOVE, R::REQ_UNSPECIFIED, R::REQ_UNSPECIFIED}));
    EXPECT_EQ(cs.getImplicitRemovals(), (Names{"tool", "web"}));
}

// One row: the candidate's install mode and own request, the relation, and the
// entry the resolver gives it for a request of x.
struct RuleRow {
    const char* rule;
    M xMode;
    // Goes into the change set, whereas uRequest is set on the component itself, so u has no entry
    // when the resolution starts.
    R xRequest;
    M uMode;
    R uRequest;
    enum Relation { xConflictsU, xHardwiredToU, uHardwiredToX } relation;
    R result;  // REQ_UNSPECIFIED: no entry
};

TEST_F(Resolution, RulesForConflictsAndHardwiredComponents) {
    using Rel = RuleRow::Relation;
    // Rule 2 shows best how the answer depends on u's state. x could be upgraded but stays at its
    // older version. A u that is itself upgradable has an older version too, so its requested
    // upgrade becomes REQ_LEAVE. A u that is up to date, or new and requested, has no older
    // version to stay at and gets REQ_REMOVE. In the rows with REQ_UNSPECIFIED u is already in the
    // state needed, so no entry is made.
    const RuleRow rows[] = {
        {"1: installing x removes a conflicting u", M::INSTALL, R::REQ_INSTALL, M::UP2DATE, R::REQ_LEAVE,
         Rel::xConflictsU, R::REQ_REMOVE},
        {"1: a conflicting u that stays off", M::INSTALL, R::REQ_INSTALL, M::INSTALL, R::REQ_LEAVE, Rel::xConflictsU,
         R::REQ_UNSPECIFIED},
        {"2: x stays older, upgradable u stays too", M::UPGRADE, R::REQ_LEAVE, M::UPGRADE, R::REQ_INSTALL,
         Rel::xHardwiredToU, R::REQ_LEAVE},
        {"2: x stays older, current u goes", M::UPGRADE, R::REQ_LEAVE, M::UP2DATE, R::REQ_LEAVE, Rel::xHardwiredToU,
         R::REQ_REMOVE},
        {"2: x stays older, new u goes", M::UPGRADE, R::REQ_LEAVE, M::INSTALL, R::REQ_INSTALL, Rel::xHardwiredToU,
         R::REQ_REMOVE},
        {"3: upgrading x upgrades the u tied to it", M::UPGRADE, R::REQ_INSTALL, M::UPGRADE, R::REQ_LEAVE,
         Rel::uHardwiredToX, R::REQ_INSTALL},
        {"3: u already upgraded", M::UPGRADE, R::REQ_INSTALL, M::UPGRADE, R::REQ_INSTALL, Rel::uHardwiredToX,
         R::REQ_UNSPECIFIED},
    };
    for (const auto& row : rows) {
        World world;
        ComponentManager manager;
        auto x = world.componentIn(row.xMode, "x");
        auto u = world.componentIn(row.uMode, "u");
        u->setRequestMode(row.uRequest);
        if (row.relation == Rel::xConflictsU) x->conflicts = {"u"};
        if (row.relation == Rel::xHardwiredToU) x->hardwired_with = {"u"};
        // Here x is requested but u names the relation, so the resolver has to find out who refers
        // to x.
        if (row.relation == Rel::uHardwiredToX) u->hardwired_with = {"x"};
        manager.roots = {x, u};
        ComponentsChangeset cs;
        cs.setRequest(x, row.xRequest);
        EXPECT_TRUE(manager.resolveComponents(&cs)) << row.rule;
        EXPECT_EQ(cs.getRequest(u), row.result) << row.rule;
        EXPECT_FALSE(cs.isExplicit(u)) << row.rule;
    }
}

// Both siblings of the chosen alternative get REQ_REMOVE, but only old is installed and really
// leaves, so the two are counted differently.
TEST_F(Resolution, InstallingOneAlternativeRemovesTheOthers) {
    auto old = alternative(M::UP2DATE, "old");
    auto idle = alternative(M::INSTALL, "idle");
    auto chosen = alternative(M::INSTALL, "chosen");
    group("server", {old, idle, chosen});
    ComponentsChangeset cs;
    cs.setRequest(chosen, R::REQ_INSTALL);
    EXPECT_TRUE(m.resolveComponents(&cs));
    EXPECT_EQ(entries(cs, {old, idle, chosen}), (std::vector<R>{R::REQ_REMOVE, R::REQ_REMOVE, R::REQ_INSTALL}));
    // Removing the installed one is implied; the idle one was never to be installed.
    EXPECT_EQ(cs.getImplicitRemovals(), Names{"old"});
    EXPECT_TRUE(cs.isExplicit(idle));
}

// The requests exclude each other, yet resolution succeeds: the alternative that comes first in
// identity order keeps its install, and the other one's request is overwritten with REQ_REMOVE.
// Two separate components with a declared conflict would fail instead.
TEST_F(Resolution, TwoAlternativesRequestedTogetherDoNotConflict) {
    auto a = alternative(M::INSTALL, "a");
    auto b = alternative(M::INSTALL, "b");
    group("pair", {a, b});
    ComponentsChangeset cs;
    cs.setRequest(a, R::REQ_INSTALL);
    cs.setRequest(b, R::REQ_INSTALL);
    EXPECT_TRUE(m.resolveComponents(&cs));
    const auto order = inIdentityOrder(a, b);
    EXPECT_EQ(cs.getRequest(order.first), R::REQ_INSTALL);
    EXPECT_EQ(cs.getRequest(order.second), R::REQ_REMOVE);
}

// a excludes b, c excludes d, and all four are requested, so there are two conflicts to find and
// one to report. The failure is raised before anything is written to the components.
TEST_F(Resolution, ConflictingRequestsAreReportedOnceAndNothingIsApplied) {
    auto a = add(M::INSTALL, "a");
    auto b = add(M::INSTALL, "b");
    auto c = add(M::INSTALL, "c");
    auto d = add(M::INSTALL, "d");
    a->conflicts = {"b"};
    c->conflicts = {"d"};
    ComponentsChangeset cs;
    for (const auto& x : {a, b, c, d}) cs.setRequest(x, R::REQ_INSTALL);
    takeLog();
    EXPECT_RAISES(m.resolveAndApply(cs), unresolvable,
                  format_message(msg::err_comps_request_conflict) + " " +
                      format_message(msg::err_see_log_file, Log::getFileName()) + "\n");
    EXPECT_EQ(requests({a, b, c, d}), std::vector<R>(4, R::REQ_LEAVE));
    EXPECT_EQ(entries(cs, {a, b, c, d}), std::vector<R>(4, R::REQ_INSTALL));
    // The first pair in identity order, and only that one.
    C first = a, second = b;
    const C* all[] = {&a, &b, &c, &d};
    // The conflict met first belongs to the component with the lowest address. If the order were
    // d, a, c, b, the lowest would be d: the pair becomes c and d, sorted to d and c, and the log
    // names d as the origin with the other three as further changes.
    const C* lowest =
        *std::min_element(std::begin(all), std::end(all), [](const C* x, const C* y) { return x->get() < y->get(); });
    if (*lowest == c || *lowest == d) first = c, second = d;
    std::tie(first, second) = inIdentityOrder(first, second);
    EXPECT_EQ(cs.getConflictingNames(), (std::set<std::string>{first->name, second->name}));
    const std::string log = takeLog();
    const std::string origin = (*lowest)->name;
    EXPECT_THAT(log,
                ::testing::HasSubstr("Warning: found inter-component dependencies conflict between '" + first->name +
                                     "' (will be installed: 1, request = REQ_INSTALL) and '" + second->name +
                                     "' (will be installed: 1, request = REQ_INSTALL) while trying to resolve "
                                     "REQ_INSTALL of component '" +
                                     origin + "' and 3 more change(s)\n"));
    // Equal first and last positions mean that the warning occurs once, although the other pair
    // conflicts just as much.
    EXPECT_EQ(log.find("Warning: found"), log.rfind("Warning: found"));
    EXPECT_THAT(log, ::testing::HasSubstr("; resolution resulted in conflicts\n"));
}

// a needs u and w; installing u removes w, which a needs: the pair (a, w) cannot be.
TEST_F(Resolution, ChangeStateReportsAConflictThatTheRulesRunInto) {
    auto a = add(M::INSTALL, "a");
    auto u = add(M::INSTALL, "u");
    // A variable called w would hide the fixture's world. The relations refer to the component's
    // own name, which is "w".
    auto w2 = add(M::UP2DATE, "w");
    a->requires_ = {"u", "w"};
    u->conflicts = {"w"};
    takeLog();
    EXPECT_RAISES(m.changeState(a, R::REQ_INSTALL), unresolvable,
                  format_message(msg::err_comp_state_conflict, "prod/a") + " " +
                      format_message(msg::err_see_log_file, Log::getFileName()) + "\n");
    EXPECT_EQ(requests({a, u, w2}), std::vector<R>(3, R::REQ_LEAVE));
    const auto pair = inIdentityOrder(a, w2);
    // Which side comes first depends on the addresses, but the state text belongs to the
    // component: a keeps its install, and w has the removal that u's conflict gave it.
    auto side = [](const C& c) {
        return "'" + c->name +
               (c->name == "a" ? "' (will be installed: 1, request = REQ_INSTALL)"
                               : "' (will be installed: 0, request = REQ_REMOVE)");
    };
    EXPECT_THAT(takeLog(), ::testing::HasSubstr("Warning: found inter-component dependencies conflict between " +
                                                side(pair.first) + " and " + side(pair.second) +
                                                " while trying to resolve REQ_INSTALL of component 'a'\n"));

    // Without the conflict the change is applied.
    u->conflicts.clear();
    // This time the result reaches the components. u's request follows from a's, and w stays at
    // REQ_LEAVE because it is installed and nothing pushes it out.
    m.changeState(a, R::REQ_INSTALL);
    EXPECT_EQ(requests({a, u, w2}), (std::vector<R>{R::REQ_INSTALL, R::REQ_INSTALL, R::REQ_LEAVE}));
}

// base needs a, current and requested. a is missing and leads on to b, while current is installed
// and adds nothing.
TEST_F(Resolution, ComponentsForCheckWithFollowWhatIsNeededAndNotYetRequested) {
    auto base = add(M::UP2DATE, "base");
    auto a = add(M::INSTALL, "a");
    auto b = add(M::INSTALL, "b");
    auto current = add(M::UP2DATE, "current");
    auto requested = add(M::INSTALL, "requested");
    auto deep = add(M::INSTALL, "deep");
    add(M::INSTALL, "unrelated");
    base->requires_ = {"a", "current", "requested"};
    a->requires_ = {"b"};
    requested->setRequestMode(R::REQ_INSTALL);
    requested->requires_ = {"deep"};
    // "requested" is no longer missing, so what it needs is not followed either.
    EXPECT_EQ(m.getComponentsForCheckWith(base), (Names{"a", "b"}));

    // From here the visitor does similar work: for a component marked as required it sets
    // REQ_INSTALL on what is missing. It reaches the same two components as above, and deep stays
    // at REQ_LEAVE because requested cuts it off.
    base->markRequired();
    takeLog();
    ComponentManager::MarkNeedForRequired need(&m);
    m.accept(need);
    EXPECT_EQ(requests({a, b, current, deep}),
              (std::vector<R>{R::REQ_INSTALL, R::REQ_INSTALL, R::REQ_LEAVE, R::REQ_LEAVE}));
    EXPECT_THAT(takeLog(),
                ::testing::HasSubstr("MarkNeedForRequired: for base base description also need:  'a' 'b'\n"));
}

// A planned package counts when it is a build package and its owner has no install request. Of the
// five, selected's is dropped because its owner is chosen, the system package because it is
// installed already, and stranger because no component owns it.
TEST_F(Resolution, NeedAlsoInstallNamesUnselectedOwnersOfPlannedBuildPackages) {
    auto selected = add(M::INSTALL, "selected");
    selected->setRequestMode(R::REQ_INSTALL);
    auto helper = add(M::INSTALL, "helper");
    auto keyed = add(M::INSTALL, "keyed");
    // The three lists hold the positive, the negative and the provided names. This set is what
    // ties keyed-key to the component.
    keyed->keypackages = {Component::keypackages_t{{"keyed-key"}, {}, {}}};
    Package* system = w.installed("prod-helper", "9.0");
    ComponentManager::packages_t planned = {selected->packages.front(), helper->packages.front(), system,
                                            w.buildPackage("keyed-key", "1.0"), w.buildPackage("stranger", "1.0")};
    takeLog();
    EXPECT_EQ(m.needAlsoInstall(planned), (Names{"helper", "keyed"}));
    EXPECT_EQ(takeLog(),
              "The following packages from not selected components will be installed because they are required by "
              "other components' packages you selected for installation:  'prod-helper' 'keyed-key'\n");
}

// Nothing more needed: the operator's log gets no lead-in with nothing after it.
TEST_F(Resolution, NeedAlsoInstallAndRemoveSayNothingWhenNothingMoreIsNeeded) {
    add(M::INSTALL, "selected")->setRequestMode(R::REQ_INSTALL);
    add(M::UP2DATE, "kept");
    takeLog();
    // The record level is shared by all tests, so it is saved here and put back after the two
    // calls.
    const int level = Log::recordLevel;
    Log::recordLevel = Log::info;
    EXPECT_TRUE(m.needAlsoInstall({}).empty());
    EXPECT_TRUE(m.needAlsoRemove({}, w.repository, nullptr).empty());
    Log::recordLevel = level;
    EXPECT_EQ(takeLog(), "");
}

// The planned removers lead to three components. leaving is dropped because its removal is already
// requested. guarded refuses implicit removal, so a caller that passes a flag gets guarded alone
// and the flag set, while a caller that passes null gets plain and guarded together.
TEST_F(Resolution, NeedAlsoRemovePrefersTheComponentsThatRefuseImplicitRemoval) {
    auto plain = add(M::UP2DATE, "plain");
    plain->keypackages = {Component::keypackages_t{{"plain-key"}, {}, {}}};
    auto guarded = add(M::UPGRADE, "guarded");
    guarded->keypackages = {Component::keypackages_t{{"guarded-key"}, {}, {}}};
    guarded->deny_implicit_removal = true;
    auto leaving = add(M::UP2DATE, "leaving");
    leaving->keypackages = {Component::keypackages_t{{"leaving-key"}, {}, {}}};
    leaving->setRequestMode(R::REQ_REMOVE);
    w.installed("plain-key", "1.0");
    const ComponentManager::packages_t planned = {
        w.repository.addRemoverFor("plain-key", ""), w.repository.addRemoverFor("guarded-key", ""),
        w.repository.addRemoverFor("leaving-key", ""), w.buildPackage("plain-key", "2.0")};
    takeLog();
    bool denied = false;
    EXPECT_EQ(m.needAlsoRemove(planned, w.repository, &denied), std::vector<comp_cptr_t>{guarded});
    EXPECT_TRUE(denied);
    EXPECT_THAT(takeLog(), ::testing::HasSubstr("The following components should be removed due to packages "
                                                "dependencies: guarded description (guarded)\n"));
    const auto both = inIdentityOrder(plain, guarded);
    EXPECT_EQ(m.needAlsoRemove(planned, w.repository, nullptr), (std::vector<comp_cptr_t>{both.first, both.second}));
    guarded->deny_implicit_removal = false;
    // denied is still true from the first call, so the false that follows shows that the flag is
    // written even when no component refuses.
    EXPECT_EQ(m.needAlsoRemove(planned, w.repository, &denied).size(), 2u);
    EXPECT_FALSE(denied);
}

}  // namespace
