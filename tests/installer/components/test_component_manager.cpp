/*
 * Checks how the component manager finds the base component, sets requests on components, reports
 * their state and reshapes the trees. Each test assigns roots to a manager, runs a method or
 * passes a visitor to accept, and then reads the requests that the components themselves now
 * carry. A change set serves only to bring requests in or to take the current ones out. Many
 * methods take a product id, where an empty one stands for all products, and components of other
 * products must then keep their requests unless the test says otherwise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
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

// Leaves the default name and the switch rules unset, so getDefault gives the first alternative
// and no alternative is dropped, unless a test changes the group afterwards.
std::shared_ptr<OmRadioGroup> radioGroup(World& w, const std::string& name,
                                         const std::vector<std::shared_ptr<OmComponent>>& alternatives,
                                         const std::string& product = "prod") {
    auto g = std::make_shared<OmRadioGroup>(name, name + " group", w.releaseOf(product).build);
    for (const auto& c : alternatives) g->addComponent(c);
    return g;
}

// Takes nodes of any kind, so subgroups and radio groups can be nested in it.
std::shared_ptr<OmSubGroup> subGroup(World& w, const std::string& name, const comp_nodes_t& children,
                                     const std::string& product = "prod") {
    auto g = std::make_shared<OmSubGroup>(name, name + " group", w.releaseOf(product).build);
    g->children = children;
    return g;
}

TEST(ComponentManager, BaseComponentIsTheOneNamedBaseElseTheProductsFirstRootComponent) {
    World w;
    ComponentManager m;
    // An empty tree is reported with a message of its own, before any search for a product.
    EXPECT_RAISES(m.getBaseComponent(""), errkind::internal, "The list of product components is empty.\n");

    auto inGroup = w.componentIn(M::INSTALL, "base");
    auto other = w.componentIn(M::INSTALL, "x", "other");
    auto first = w.componentIn(M::INSTALL, "a");
    auto base = w.componentIn(M::INSTALL, "base");
    // A component named base inside a group is no root and does not count.
    m.roots = {radioGroup(w, "r", {inGroup}), other, first, base};
    // base stands last among the roots, yet its name wins over the earlier root "a" of the same
    // product.
    EXPECT_EQ(m.getBaseComponent("prod"), base);
    EXPECT_EQ(m.getBaseComponent(""), base);
    // This product has no component named base, so its first root component serves instead.
    EXPECT_EQ(m.getBaseComponent("other"), other);

    // Now no root is named base. The radio group comes first but is no component, so the search
    // goes on to "a"; for "other" there is no root at all, which is an internal error.
    m.roots = {radioGroup(w, "r2", {w.componentIn(M::INSTALL, "b")}), first};
    EXPECT_EQ(m.getBaseComponent(""), first);
    EXPECT_RAISES(m.getBaseComponent("other"), errkind::internal,
                  testsupport::internalErrorAt("installer/ComponentManager"));
}

// A build that cannot be uninstalled needs its base, so the base gets REQ_INSTALL and is marked
// required. With uninstall support it keeps its initial REQ_LEAVE and stays optional.
TEST(ComponentManager, BaseIsMarkedRequiredUnlessItsBuildMayBeUninstalled) {
    for (const bool uninstallable : {false, true}) {
        World w;
        w.describe().uninstall_support = uninstallable;
        ComponentManager m;
        auto base = w.componentIn(M::INSTALL, "base");
        m.roots = {base};
        m.markBaseForInstall();
        EXPECT_EQ(base->getRequestMode(), uninstallable ? R::REQ_LEAVE : R::REQ_INSTALL) << uninstallable;
        EXPECT_EQ(base->isRequired(), !uninstallable);
    }
    World w;
    ComponentManager m;
    // A base in ERROR mode cannot be requested, and the failure names it by product and component.
    m.roots = {w.componentIn(M::ERROR, "base")};
    EXPECT_RAISES(m.markBaseForInstall(),
                  (ErrorKind{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe}),
                  "The component prod/base is not available.\n");
}

// Two passes over the same tree, the second starting from what the first left behind. The first is
// limited to "prod" and skips hidden components; the second covers all products and skips none.
TEST(ComponentManager, SetRequestModeForAllSkipsWhatMayNotChange) {
    World w;
    auto plain = w.componentIn(M::INSTALL, "plain");
    auto hidden = w.componentIn(M::INSTALL, "hidden");
    hidden->hidden = true;
    auto shownInstalled = w.componentIn(M::UP2DATE, "shown");
    shownInstalled->hidden = true;
    shownInstalled->show_installed_hidden = true;
    auto broken = w.componentIn(M::ERROR, "broken");
    auto required = w.componentIn(M::UP2DATE, "required");
    // Being required does not protect from REQ_REMOVE in the first pass; it only keeps the second
    // pass from setting REQ_LEAVE.
    required->markRequired();
    auto alt1 = w.componentIn(M::INSTALL, "alt1");
    auto alt2 = w.componentIn(M::UP2DATE, "alt2");
    auto nested = w.componentIn(M::INSTALL, "nested");
    auto foreign = w.componentIn(M::INSTALL, "foreign", "other");
    const comp_nodes_t roots = {
        plain,  hidden, shownInstalled, broken, required, radioGroup(w, "r", {alt1, alt2}), subGroup(w, "s", {nested}),
        foreign};

    ComponentManager::setRequestModeForAll(roots, R::REQ_REMOVE, "prod", true);
    // The radio group's installed alternative is its selection; the other is left.
    EXPECT_EQ(requests({plain, hidden, shownInstalled, broken, required, alt1, alt2, nested, foreign}),
              (std::vector<R>{R::REQ_REMOVE, R::REQ_LEAVE, R::REQ_REMOVE, R::REQ_LEAVE, R::REQ_REMOVE, R::REQ_LEAVE,
                              R::REQ_REMOVE, R::REQ_REMOVE, R::REQ_LEAVE}));

    // Now nothing of the radio group is selected: its default alternative is set.
    ComponentManager::setRequestModeForAll(roots, R::REQ_LEAVE, "", false);
    // alt2 lost its selection through REQ_REMOVE in the first pass. The second therefore turns to
    // the default, which is alt1 as the first alternative, sets it to REQ_LEAVE and leaves alt2
    // with its REQ_REMOVE.
    EXPECT_EQ(requests({plain, hidden, required, alt1, alt2, foreign}),
              (std::vector<R>{R::REQ_LEAVE, R::REQ_LEAVE, R::REQ_REMOVE, R::REQ_LEAVE, R::REQ_REMOVE, R::REQ_LEAVE}))
        << "a required component is never set to leave";
}

// A change set may name components of several products, as the command line does;
// each is applied within its own product, and a name of one product never marks
// the component of that name of another.
TEST(ComponentManager, ApplyChangesetAppliesTheEntriesOfEveryProduct) {
    World w;
    auto ownA = w.componentIn(M::INSTALL, "a");
    auto ownB = w.componentIn(M::UP2DATE, "b");
    auto otherA = w.componentIn(M::INSTALL, "a", "other");
    auto otherB = w.componentIn(M::UP2DATE, "b", "other");
    auto otherC = w.componentIn(M::INSTALL, "c", "other");
    ComponentManager m;
    m.roots = {ownA, ownB, otherA, otherB, otherC};
    ComponentsChangeset cs;
    // The entries cross over between the products: "a" is requested only for prod and "b" only for
    // other. Matching by bare name would install both a's and remove both b's.
    cs.setRequest(ownA, R::REQ_INSTALL);
    cs.setRequest(otherB, R::REQ_REMOVE);
    cs.setRequest(otherC, R::REQ_INSTALL);
    m.applyChangeset(cs);
    EXPECT_EQ(requests({ownA, ownB, otherA, otherB, otherC}),
              (std::vector<R>{R::REQ_INSTALL, R::REQ_LEAVE, R::REQ_LEAVE, R::REQ_REMOVE, R::REQ_INSTALL}));
}

// Each row: a component in an install mode asked for a request by name.
struct RequestMarkRow {
    M mode;
    R asked;
    // REQ_UNSPECIFIED stands for a component that was passed over: its request stays as it was and
    // a line is logged.
    R result;
};

// A request is fitted to what the component can do. Installing one that is UP2DATE and removing
// one that is not installed both come out as REQ_LEAVE, since there is nothing to do.
TEST(ComponentManager, MarkSpecifiedNamesUsesTheMarksOfTheComponents) {
    const RequestMarkRow rows[] = {
        {M::INSTALL, R::REQ_INSTALL, R::REQ_INSTALL}, {M::UPGRADE, R::REQ_INSTALL, R::REQ_INSTALL},
        {M::UP2DATE, R::REQ_INSTALL, R::REQ_LEAVE},   {M::INSTALL, R::REQ_REMOVE, R::REQ_LEAVE},
        {M::UPGRADE, R::REQ_REMOVE, R::REQ_REMOVE},   {M::UP2DATE, R::REQ_REMOVE, R::REQ_REMOVE},
        {M::UPGRADE, R::REQ_LEAVE, R::REQ_LEAVE},     {M::ERROR, R::REQ_INSTALL, R::REQ_UNSPECIFIED},
    };
    for (const auto& row : rows) {
        World w;
        auto c = w.componentIn(row.mode, "c");
        // A request that the mark must overwrite.
        c->setRequestMode(row.asked == R::REQ_INSTALL ? R::REQ_REMOVE : R::REQ_INSTALL);
        const R before = c->getRequestMode();
        ComponentManager m;
        m.roots = {c};
        takeLog();
        // The name is given twice, and the repetition must not be reported as left over: the log
        // checks below compare the whole text.
        ComponentManager::MarkSpecifiedNamesComponents mark(&m, "prod", {"c", "c"}, row.asked);
        m.accept(mark);
        SCOPED_TRACE(c->getInstallModeText() + " " + OmComponent::requestModeText(row.asked));
        if (row.result == R::REQ_UNSPECIFIED) {
            EXPECT_EQ(c->getRequestMode(), before);
            // The ERROR component was found by its name, so only the skip is logged and not a
            // missing name.
            EXPECT_EQ(takeLog(), " skip component c: not available\n");
        } else {
            EXPECT_EQ(c->getRequestMode(), row.result);
            EXPECT_EQ(takeLog(), "");
        }
    }
}

TEST(ComponentManager, MarkSpecifiedNamesReportsNamesLeftOverAndRefusesOtherRequests) {
    World w;
    auto own = w.componentIn(M::INSTALL, "own");
    auto foreign = w.componentIn(M::INSTALL, "foreign", "other");
    auto alt1 = w.componentIn(M::INSTALL, "alt1");
    auto alt2 = w.componentIn(M::INSTALL, "alt2");
    auto group = radioGroup(w, "choice", {alt1, alt2});
    // Set to the second alternative, as the first would be taken anyway if no default were named.
    group->default_name = "alt2";
    ComponentManager m;
    m.roots = {own, foreign, group};
    takeLog();
    // "foreign" exists, but in another product, so under the filter it is left over just like
    // "zz". The names left over are reported in sorted order.
    ComponentManager::MarkSpecifiedNamesComponents mark(&m, "prod", {"zz", "foreign", "own", "choice"}, R::REQ_INSTALL);
    m.accept(mark);
    EXPECT_EQ(own->getRequestMode(), R::REQ_INSTALL);
    EXPECT_EQ(foreign->getRequestMode(), R::REQ_LEAVE);
    // A radio group without a selection installs its default alternative.
    EXPECT_EQ(requests({alt1, alt2}), (std::vector<R>{R::REQ_LEAVE, R::REQ_INSTALL}));
    EXPECT_EQ(takeLog(), "Warning: following component(s) not found in product prod:  'foreign' 'zz'\n");

    ComponentManager::MarkSpecifiedNamesComponents all(&m, "", {"nothing"}, R::REQ_LEAVE);
    m.accept(all);
    EXPECT_EQ(takeLog(), "Warning: following component(s) not found:  'nothing'\n");

    // Making the visitor with an unsupported request is accepted; the error comes when it is sent
    // through the tree.
    ComponentManager::MarkSpecifiedNamesComponents odd(&m, "", {"own"}, R::REQ_UNSPECIFIED);
    EXPECT_RAISES(m.accept(odd), errkind::internal, testsupport::internalErrorAt("installer/ComponentManager"));
}

// "full" reaches beyond the product it is asked for: the component of "other" is requested too,
// and so is b, which is already UP2DATE. The component in ERROR mode is left out, and the choice
// is recorded for "prod" alone.
TEST(ComponentManager, FullInstallationSelectsEveryComponentOfEveryProduct) {
    World w;
    ComponentManager m;
    w.releaseOf("other");
    // No types are described for the build, yet "full" can be chosen.
    m.inst_types.addBuildTypes(w.releaseOf("prod").build, {});
    auto a = w.componentIn(M::INSTALL, "a");
    auto b = w.componentIn(M::UP2DATE, "b");
    auto foreign = w.componentIn(M::INSTALL, "f", "other");
    auto broken = w.componentIn(M::ERROR, "e");
    m.roots = {a, b, foreign, broken};
    m.selectByInstallationType("full", "prod", false);
    EXPECT_EQ(requests({a, b, foreign, broken}),
              (std::vector<R>{R::REQ_INSTALL, R::REQ_INSTALL, R::REQ_INSTALL, R::REQ_LEAVE}));
    EXPECT_EQ(m.chosen_inst_types, (std::map<std::string, std::string>{{"prod", "full"}}));
    EXPECT_NE(takeLog().find("Select components by installation type: product = prod, installation type = full\n"),
              std::string::npos);
}

// A custom installation starts from the components of the first described type, or from the base
// if no type is described. With "Web" described, web and lib are requested; without it, base and
// lib. "other" is the first root but is requested in neither case.
TEST(ComponentManager, CustomInstallationSelectsTheFirstTypesComponentsOrTheBase) {
    for (const bool firstTypeListsComponents : {false, true}) {
        World w;
        ComponentManager m;
        std::vector<InstTypes::InstType> described;
        if (firstTypeListsComponents) described.push_back(InstTypes::InstType{{"Web"}, "", 0, {"web"}});
        m.inst_types.addBuildTypes(w.releaseOf("prod").build, described);
        auto other = w.componentIn(M::INSTALL, "other");
        auto base = w.componentIn(M::INSTALL, "base");
        auto web = w.componentIn(M::INSTALL, "web");
        auto lib = w.componentIn(M::INSTALL, "lib");
        // web and base both require lib, so lib shows in either run that requirements were
        // resolved and not just the listed components marked.
        web->requires_ = {"lib"};
        base->requires_ = {"lib"};
        m.roots = {other, base, web, lib};
        m.selectByInstallationType("Custom", "prod", false);
        SCOPED_TRACE(firstTypeListsComponents);
        // Either way through resolution: what the selection requires comes along.
        EXPECT_EQ(requests({other, base, web, lib}),
                  (std::vector<R>{R::REQ_LEAVE, firstTypeListsComponents ? R::REQ_LEAVE : R::REQ_INSTALL,
                                  firstTypeListsComponents ? R::REQ_INSTALL : R::REQ_LEAVE, R::REQ_INSTALL}));
    }
}

TEST(ComponentManager, DescribedTypeThatConflictsRaisesAndChangesNothing) {
    World w;
    ComponentManager m;
    m.inst_types.addBuildTypes(w.releaseOf("prod").build, {InstTypes::InstType{{"Both"}, "", 0, {"a", "b"}}});
    auto a = w.componentIn(M::INSTALL, "a");
    auto b = w.componentIn(M::INSTALL, "b");
    // Stated on one side only, which is enough to make the pair conflict.
    a->conflicts = {"b"};
    m.roots = {a, b};
    EXPECT_RAISES(m.selectByInstallationType("both", "prod", false),
                  (ErrorKind{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe}),
                  format_message(msg::err_comps_request_conflict) + " " +
                      format_message(msg::err_see_log_file, Log::getFileName()) + "\n");
    // The conflict is found before requests are set, so neither component is left half selected.
    EXPECT_EQ(requests({a, b}), (std::vector<R>{R::REQ_LEAVE, R::REQ_LEAVE}));
    // The chosen type, on the other hand, stays recorded although the selection failed.
    EXPECT_EQ(m.chosen_inst_types.at("prod"), "both");
}

TEST(ComponentManager, QueriesReadTheComponentsOwnState) {
    World w;
    auto install = w.componentIn(M::INSTALL, "install");
    auto upgrade = w.componentIn(M::UPGRADE, "upgrade");
    auto current = w.componentIn(M::UP2DATE, "current");
    auto broken = w.componentIn(M::ERROR, "broken");
    ComponentManager m;
    m.roots = {install, upgrade, current, broken};
    EXPECT_FALSE(m.isAnySelected());
    EXPECT_FALSE(m.isAllInstalled());

    install->setRequestMode(R::REQ_INSTALL);
    current->setRequestMode(R::REQ_REMOVE);
    broken->setRequestMode(R::REQ_INSTALL);
    EXPECT_TRUE(m.isAnySelected());
    // The selection lists the components with REQ_INSTALL in tree order, the one in ERROR mode
    // included, and says nothing of the removal of current.
    EXPECT_EQ(m.getSelection(), (Names{"prod/install", "prod/broken"}));
    // The requests name removals too: a removal moved from one component to another
    // leaves the selection as it was but not the requests.
    EXPECT_EQ(m.getRequests(), (Names{"install prod/install", "remove prod/current", "install prod/broken"}));
    current->setRequestMode(R::REQ_LEAVE);
    upgrade->setRequestMode(R::REQ_REMOVE);
    EXPECT_EQ(m.getSelection(), (Names{"prod/install", "prod/broken"}));
    EXPECT_EQ(m.getRequests(), (Names{"install prod/install", "remove prod/upgrade", "install prod/broken"}));
    // Puts the removal back on current, which the change set and the isAllInstalled checks below
    // expect.
    upgrade->setRequestMode(R::REQ_LEAVE);
    current->setRequestMode(R::REQ_REMOVE);

    ComponentsChangeset cs;
    m.getCurrentChanges(&cs);
    // The component in ERROR mode is not taken over, although getSelection lists it. Components
    // whose request is REQ_LEAVE get no entry, so the leaves are empty.
    EXPECT_EQ(cs.getInstalls(), Names{"install"});
    EXPECT_EQ(cs.getRemovals(), Names{"current"});
    EXPECT_EQ(cs.getLeaves(), Names{});
    // There are changes, so a false answer means that their names were recorded as explicit.
    EXPECT_FALSE(cs.hasImplicitChanges());

    // current still has its REQ_REMOVE; isAllInstalled goes by what is installed now and not by
    // what is requested.
    m.roots = {current};
    EXPECT_TRUE(m.isAllInstalled());
    // With no component at all, nothing is missing and the answer is true.
    m.roots = {subGroup(w, "empty", {})};
    EXPECT_TRUE(m.isAllInstalled());
    m.roots = {w.component("unchecked")};
    EXPECT_RAISES(m.isAllInstalled(), errkind::internal, testsupport::internalErrorAt("installer/OmComponent"));
}

TEST(ComponentManager, SelectedCounterCountsPerSubgroupUpward) {
    World w;
    auto top = w.componentIn(M::UP2DATE, "top");
    auto hidden = w.componentIn(M::INSTALL, "hidden");
    hidden->hidden = true;
    auto shown = w.componentIn(M::UP2DATE, "shown");
    shown->hidden = true;
    shown->show_installed_hidden = true;
    auto chosen = w.componentIn(M::INSTALL, "chosen");
    chosen->setRequestMode(R::REQ_INSTALL);
    auto leaf = w.componentIn(M::INSTALL, "leaf");
    auto foreignAlt = w.componentIn(M::UP2DATE, "fa", "other");
    ComponentManager m;
    // The radio group of another product counts as one selected item all the same.
    m.roots = {top, subGroup(w, "tools", {hidden, shown, subGroup(w, "inner", {chosen, leaf})}),
               subGroup(w, "more", {radioGroup(w, "r", {foreignAlt}, "other")}),
               w.componentIn(M::INSTALL, "foreign", "other")};
    ComponentManager::SelectedCounter counter("prod");
    m.accept(counter);
    using Counts = std::map<std::string, std::pair<int, int>>;
    // Pairs are selected and total. In "inner" chosen counts and leaf does not: 1 of 2. "tools"
    // adds shown and gives 2 of 3, hidden being left out. "more" has its radio group as 1 of 1.
    // The root, under the empty name, adds top: 1 + 2 + 1 = 4 of 1 + 3 + 1 = 5. The plain
    // component of "other" is not counted.
    EXPECT_EQ(counter.counts, (Counts{{"", {4, 5}}, {"inner", {1, 2}}, {"more", {1, 1}}, {"tools", {2, 3}}}));
    // Each subgroup entered was left again, so only the root entry remains on the path.
    EXPECT_EQ(counter.path, Names{""});
}

// A radio group with one alternative offers no choice, so that component takes its place; a group
// without alternatives goes away. Groups with two or more stay as they are.
TEST(ComponentManager, ShriveledRadioGroupsAreRemovedOrReplacedByTheirLoneAlternative) {
    World w;
    auto a = w.componentIn(M::INSTALL, "a");
    auto installed = w.componentIn(M::UP2DATE, "old");
    auto unreachable = w.componentIn(M::INSTALL, "new");
    auto lone = radioGroup(w, "server", {installed, unreachable});
    // Leaves "old" as the only alternative once the rules are applied, so the group has two
    // members now but is replaced all the same.
    lone->has_switch_rules = true;  // no rule allows to switch from "old"
    auto empty = radioGroup(w, "nothing", {});
    auto sub = subGroup(w, "sub", {w.componentIn(M::INSTALL, "s")});
    auto x = w.componentIn(M::INSTALL, "x");
    auto y = w.componentIn(M::INSTALL, "y");
    auto wide = radioGroup(w, "wide", {x, y});
    auto nestedAlt = w.componentIn(M::INSTALL, "n");
    auto nestedLone = radioGroup(w, "nested", {nestedAlt});
    auto inner = subGroup(w, "inner", {});
    auto holder = subGroup(w, "holder", {w.componentIn(M::INSTALL, "h"), inner, nestedLone});
    ComponentManager m;
    // Once the empty group is gone, sub is the first group and lone stands behind wide. The
    // component has to come before the groups, so it takes the place of sub, and sub ends up where
    // lone was: a, installed, wide, sub, holder.
    m.roots = {a, empty, sub, wide, lone, holder};
    ComponentManager::ShriveledRadioGroupsRemover remover(&m);
    m.accept(remover);

    // The lone alternative takes the group's name and the place of the first group of its list.
    EXPECT_EQ(m.roots, (comp_nodes_t{a, installed, wide, sub, holder}));
    EXPECT_EQ(installed->name, "server");
    EXPECT_EQ(installed->getRadioGroup(), nullptr);
    // The same exchange happens inside a subgroup: the component from the nested group moves ahead
    // of inner, which takes the last place.
    EXPECT_EQ(holder->children, (comp_nodes_t{holder->children[0], nestedAlt, inner}));
    EXPECT_EQ(nestedAlt->name, "nested");
    EXPECT_EQ(wide->getAlternatives().size(), 2u);

    // A group that is no longer in the trees is reported, not found.
    takeLog();
    // The empty group was already taken out by the remover, so this second removal finds nothing;
    // it must log that and not throw.
    m.edit_components_tree_remove(empty);
    EXPECT_NE(takeLog().find("DEBUG: edit_components_tree_remove: "), std::string::npos);
}

// The lone alternative of the first group of a list stays in that group's place:
// moving it behind the groups that follow would put a group before a component.
TEST(ComponentManager, LoneAlternativeOfTheFirstGroupKeepsItsPlace) {
    World w;
    auto a = w.componentIn(M::INSTALL, "a");
    auto alt = w.componentIn(M::INSTALL, "alt");
    auto sub = subGroup(w, "sub", {w.componentIn(M::INSTALL, "s")});
    ComponentManager m;
    // The group is itself the first group of the list, so the place it gives up and the place the
    // component takes are the same, and sub must not move.
    m.roots = {a, radioGroup(w, "lone", {alt}), sub};
    ComponentManager::ShriveledRadioGroupsRemover remover(&m);
    m.accept(remover);
    EXPECT_EQ(m.roots, (comp_nodes_t{a, alt, sub}));
    EXPECT_EQ(alt->name, "lone");
}

// A component that carries a requested class is upgraded as a whole. If only some of its packages
// carry the class, the component keeps REQ_LEAVE, counts as a partial upgrade, and those packages
// are handed to the manager.
TEST(ComponentManager, UpgradeMarkingRequestsWholeComponentsOrTheirPackagesOfTheClasses) {
    World w;
    auto whole = w.componentIn(M::UPGRADE, "whole");
    whole->classes = {"security"};
    auto partial = w.componentIn(M::UPGRADE, "partial");
    Package* fix = w.buildPackage("prod-fix", "2.0");
    // The class is on the package alone and not on the component, which is what makes this upgrade
    // partial.
    fix->setClasses("security");
    partial->packages.push_back(fix);
    auto untouched = w.componentIn(M::UPGRADE, "untouched");
    auto current = w.componentIn(M::UP2DATE, "current");
    // The class matches, but the component is UP2DATE, so there is nothing to upgrade and its
    // request must not change.
    current->classes = {"security"};
    ComponentManager m;
    m.roots = {whole, partial, untouched, current};

    ComponentManager::MarkComponentsForUpgrade byClass({"security"});
    m.accept(byClass);
    // Marking takes two steps: the walk decides what is concerned, and this call hands the outcome
    // to the manager. Without the walk before it there would be nothing to apply.
    byClass.applyForUpgrade(&m);
    EXPECT_EQ(requests({whole, partial, untouched, current}),
              (std::vector<R>{R::REQ_INSTALL, R::REQ_LEAVE, R::REQ_LEAVE, R::REQ_LEAVE}));
    EXPECT_TRUE(partial->isPartialUpgrade());
    EXPECT_FALSE(untouched->isPartialUpgrade());
    EXPECT_EQ(m.upgrade_packages, ComponentManager::packages_t{fix});
    EXPECT_NE(takeLog().find("DEBUG ComponentManager::markAdditionalPackagesForUpgrade: prod-fix-2.0 \n"),
              std::string::npos);

    // An empty list of classes means no restriction. Everything in UPGRADE mode is then requested
    // whole, partial included, so no single packages are left to add and the log says "(empty)".
    ComponentManager::MarkComponentsForUpgrade everything({});
    m.accept(everything);
    everything.applyForUpgrade(&m);
    EXPECT_EQ(requests({whole, partial, untouched, current}),
              (std::vector<R>{R::REQ_INSTALL, R::REQ_INSTALL, R::REQ_INSTALL, R::REQ_LEAVE}));
    EXPECT_NE(takeLog().find("DEBUG ComponentManager::markAdditionalPackagesForUpgrade: (empty)\n"), std::string::npos);
}

}  // namespace
