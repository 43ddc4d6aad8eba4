// What one toggle on the components page does: every row of the state machine by
// install mode, mark and whether the component may be removed, and the explanation
// of the changes a toggle implies for other components.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/OmGroup.h"
#include "installer/dialogs/ChangeState.h"
#include "installer/dialogs/DlgComponents.h"
#include "installer/dialogs/DlgMaker.h"
#include "support/ErrorChecks.h"
#include "support_components.h"
#include "support_dialogs.h"

using dialogtest::ScriptedTerminal;

namespace {

using M = OmComponent::install_mode_t;
using R = OmComponent::request_mode_t;
using C = std::shared_ptr<OmComponent>;

// Builds components in chosen install modes, toggles them through a page object, and compares the
// resulting request marks, raised errors and printed text with what is expected. A toggle selects
// the next state from the component's row and mark; where that state implies changes for other
// components, the implied part is put to the operator before any mark moves. Tests that hand-build
// a change set call the confirmation step directly and check its answer and wording. Terminal
// input is scripted before the call that reads it, and an empty script stands for a call that must
// not read at all.
constexpr ErrorKind notAvailable{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
constexpr ErrorKind unresolvable{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable,
                                 SupportAdvice::maybe};

// The page's logic without its terminal drawing.
class Logic : public DlgComponents {
public:
    using DlgComponents::DlgComponents;
    // The tests call toggle directly and do not run the page, so this override just returns a
    // fixed result.
    Result show() override { return Done; }
};

// Gives each test a fresh world, manager and terminal-backed maker, so a mark or removal setting
// made in one test does not reach the next.
class ComponentStateChanges : public ::testing::Test {
protected:
    void SetUp() override {
        // An installed base keeps the page's construction from selecting anything.
        add(M::UP2DATE, "base");
    }
    // Creates the component and also registers it as a root of the manager, in call order. A
    // component taken from the world alone would be unknown to the pages built on this manager.
    C add(M mode, const std::string& name) {
        auto c = w.componentIn(mode, name);
        m.roots.push_back(c);
        return c;
    }
    // Switches removal for the whole build that the prod components share. It is separate from a
    // component's own uninstall_support; an installed component can be marked for removal only
    // when both allow it.
    void allowRemoval(bool allowed) { w.releaseOf("prod").build->setUninstallSupport(allowed); }

    World w;
    ComponentManager m;
    // Pages receive the maker by reference, so it lives in the fixture and outlasts the page each
    // test creates locally.
    const std::unique_ptr<DlgMaker> maker = DlgMaker::create();
};

// Two of the refusals differ by who forbids the removal: alreadyInstalled when the build has none,
// cannotBeRemoved when the build allows it but the component itself does not.
enum class Outcome { request, notAvailable, alreadyInstalled, cannotBeRemoved, internal };

// One starting situation and its expected result. For outcomes other than request the after value
// is not read; the test checks that the mark still equals before.
struct Row {
    const char* what;
    M mode;
    R before;
    bool buildRemoval;
    bool ownRemoval;
    Outcome outcome;
    R after;                  // for Outcome::request
    std::type_index applied;  // the state a toggle selects
};

// A state object can never have the type void, so this value marks a row for which no state is
// looked up.
const std::type_index none = typeid(void);

TEST_F(ComponentStateChanges, EveryRowOfTheTable) {
    // The rows form cycles. An upgradable component that may be removed goes from install to
    // leave, to remove and back to install; without removal the remove step drops out and leave
    // goes straight to install. An up-to-date component alternates between leave and remove, and
    // one not installed between leave and install. Undoing a removal request works even when the
    // build has no removal.
    const Row rows[] = {
        {"up to date, kept, removable", M::UP2DATE, R::REQ_LEAVE, true, true, Outcome::request, R::REQ_REMOVE,
         typeid(ChangeStateRemove)},
        {"up to date, kept, build without removal", M::UP2DATE, R::REQ_LEAVE, false, true, Outcome::alreadyInstalled,
         R::REQ_LEAVE, typeid(ChangeStateInvalid)},
        {"up to date, kept, component refuses removal", M::UP2DATE, R::REQ_LEAVE, true, false, Outcome::cannotBeRemoved,
         R::REQ_LEAVE, typeid(ChangeStateInvalid)},
        {"up to date, removed", M::UP2DATE, R::REQ_REMOVE, true, true, Outcome::request, R::REQ_LEAVE,
         typeid(ChangeStateLeaveInstalled)},
        {"up to date, removed, build without removal", M::UP2DATE, R::REQ_REMOVE, false, true, Outcome::request,
         R::REQ_LEAVE, typeid(ChangeStateLeaveInstalled)},
        {"upgradable, upgrade", M::UPGRADE, R::REQ_INSTALL, true, true, Outcome::request, R::REQ_LEAVE,
         typeid(ChangeStateNoUpdate)},
        {"upgradable, upgrade, build without removal", M::UPGRADE, R::REQ_INSTALL, false, true, Outcome::request,
         R::REQ_LEAVE, typeid(ChangeStateNoUpdate)},
        {"upgradable, kept, removable", M::UPGRADE, R::REQ_LEAVE, true, true, Outcome::request, R::REQ_REMOVE,
         typeid(ChangeStateRemove)},
        {"upgradable, kept, build without removal", M::UPGRADE, R::REQ_LEAVE, false, true, Outcome::request,
         R::REQ_INSTALL, typeid(ChangeStateUpdate)},
        {"upgradable, kept, component refuses removal", M::UPGRADE, R::REQ_LEAVE, true, false, Outcome::request,
         R::REQ_INSTALL, typeid(ChangeStateUpdate)},
        {"upgradable, removed", M::UPGRADE, R::REQ_REMOVE, true, true, Outcome::request, R::REQ_INSTALL,
         typeid(ChangeStateUpdate)},
        {"not installed, left out", M::INSTALL, R::REQ_LEAVE, false, true, Outcome::request, R::REQ_INSTALL,
         typeid(ChangeStateInstall)},
        {"not installed, left out, removable", M::INSTALL, R::REQ_LEAVE, true, true, Outcome::request, R::REQ_INSTALL,
         typeid(ChangeStateInstall)},
        {"not installed, selected", M::INSTALL, R::REQ_INSTALL, true, true, Outcome::request, R::REQ_LEAVE,
         typeid(ChangeStateLeaveNotInstalled)},
        {"not installed with a removal request", M::INSTALL, R::REQ_REMOVE, true, true, Outcome::internal,
         R::REQ_REMOVE, none},
        {"not available", M::ERROR, R::REQ_LEAVE, true, true, Outcome::notAvailable, R::REQ_LEAVE,
         typeid(ChangeStateInvalid)},
        {"not available with a removal request", M::ERROR, R::REQ_REMOVE, true, true, Outcome::notAvailable,
         R::REQ_REMOVE, typeid(ChangeStateInvalid)},
    };
    const std::unique_ptr<DlgMaker> maker = DlgMaker::create();
    // Each row gets its own world and manager, because the build's removal flag and the request
    // marks would otherwise carry over from the row before.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        World world;
        ComponentManager manager;
        manager.roots.push_back(world.componentIn(M::UP2DATE, "base"));
        const C web = world.componentIn(row.mode, "web");
        manager.roots.push_back(web);
        world.releaseOf("prod").build->setUninstallSupport(row.buildRemoval);
        web->uninstall_support = row.ownRemoval;
        // The starting mark is set before the page is built, so the row also depends on
        // construction leaving it alone. If an upgradable component kept at leave were raised to
        // install here, the toggle would give leave instead of remove.
        web->setRequestMode(row.before);
        Logic page(manager, *maker);
        // No question may be asked: the input ends at once.
        ScriptedTerminal t("");

        // Done ahead of the toggle, since both lookups read the mark the toggle is about to
        // change. The row with a removal request on a component that is not installed is skipped,
        // as its toggle ends in an internal error.
        if (row.applied != none) {
            // With false the lookup gives the state the component is in now; the second call, with
            // true, starts from that state's row and mark and gives the one a toggle leads to.
            const auto now = ChangeState::select(ChangeState::rowOf(*web), web->getStatusMark(), web, false);
            const auto next = ChangeState::select(now->row, now->mark, web, true);
            // Applied to a reference to the object, typeid yields the derived state class; applied
            // to next itself it would name the smart pointer.
            const ChangeState& state = *next;
            EXPECT_EQ(std::type_index(typeid(state)), row.applied);
            // The state carries the mark the toggle starts from.
            EXPECT_EQ(next->mark, web->getStatusMark());
        }
        switch (row.outcome) {
            case Outcome::request:
                page.toggle(web);
                EXPECT_EQ(web->getRequestMode(), row.after);
                break;
            case Outcome::notAvailable:
                EXPECT_RAISES(page.toggle(web), notAvailable, "The component prod/web is not available.\n");
                break;
            case Outcome::alreadyInstalled:
                EXPECT_RAISES(page.toggle(web), errkind::user, "The component web description is already installed.\n");
                break;
            case Outcome::cannotBeRemoved:
                EXPECT_RAISES(page.toggle(web), errkind::user, "The component web description cannot be removed.\n");
                break;
            case Outcome::internal:
                EXPECT_RAISES(page.toggle(web), errkind::internal,
                              testsupport::internalErrorAt("installer/DlgComponents"));
                break;
        }
        // A raised error must not leave a half-applied toggle behind.
        if (row.outcome != Outcome::request) {
            EXPECT_EQ(web->getRequestMode(), row.before);
        }
        // Holds for the refused rows too: their message travels in the error and is not printed.
        EXPECT_EQ(t.printed(), "");
    }
}

// Toggling twice comes back where it started: kept and removed, upgrade and keep
// where nothing may be removed.
TEST_F(ComponentStateChanges, CyclesReturnToTheStart) {
    // Without removal the cycle has two steps. With it, the second toggle would request removal
    // instead of returning to the upgrade.
    allowRemoval(false);
    const C upgradable = add(M::UPGRADE, "web");
    upgradable->setRequestMode(R::REQ_INSTALL);
    Logic page(m, *maker);
    ScriptedTerminal t("");
    std::vector<char> marks{upgradable->getStatusMark()};
    // Starting from '*', the three toggles give leave, upgrade and leave again, hence the four
    // marks '*', ' ', '*', ' '.
    for (int i = 0; i < 3; ++i) {
        page.toggle(upgradable);
        marks.push_back(upgradable->getStatusMark());
    }
    EXPECT_EQ(marks, (std::vector<char>{'*', ' ', '*', ' '}));
}

TEST_F(ComponentStateChanges, AnInvalidStateWithoutAReasonIsAnInternalError) {
    // If the build had no removal, an installed component would have a reason to report, the
    // "already installed" message, and the branch under test would not be reached.
    allowRemoval(true);
    const C web = add(M::UP2DATE, "web");
    // Discards what was logged up to here, so the search below looks only at what apply writes.
    takeLog();
    // A removable component whose next state is its own: nothing explains it.
    ChangeStateInvalid state(0, 'X', web);
    EXPECT_RAISES(state.apply(m, *maker), errkind::internal, testsupport::internalErrorAt("installer/DlgComponents"));
    EXPECT_NE(takeLog().find("Warning: components state machine reached ChangeStateInvalid with unrecognized state"),
              std::string::npos);
}

TEST_F(ComponentStateChanges, ConstructionSelectsABaseThatIsNotInstalled) {
    // Uses its own world and manager because the fixture's already hold an installed base, which
    // would keep construction from selecting anything.
    World world;
    ComponentManager fresh;
    const C base = world.componentIn(M::INSTALL, "base");
    const C lib = world.componentIn(M::INSTALL, "lib");
    base->requires_ = {"lib"};
    // The dependency stands ahead of the base that needs it, so its selection cannot rely on being
    // visited later.
    fresh.roots = {lib, base};
    Logic page(fresh, *maker);
    EXPECT_EQ(base->getRequestMode(), R::REQ_INSTALL);
    EXPECT_TRUE(base->isRequired());
    // What the required base needs comes along.
    EXPECT_EQ(lib->getRequestMode(), R::REQ_INSTALL);
}

// The terminal form of the question: it starts with an empty line and ends in a prompt. A scripted
// maker records the same text without that leading newline and without the prompt.
const std::string question = "\nTo toggle this component state you also need to\n";
// The capital Y marks the default, so a bare Enter counts as yes.
const std::string askYes = "\n\nDo you want to do this? [Y/n]: ";

// Yes applies the implied changes with the toggle; no leaves every mark as it was.
TEST_F(ComponentStateChanges, ImpliedInstallsAreAskedFor) {
    const C web = add(M::INSTALL, "web");
    const C lib = add(M::INSTALL, "lib");
    web->requires_ = {"lib"};
    // One page serves both answers. The second toggle asks exactly the same question, which shows
    // that the no left nothing behind.
    Logic page(m, *maker);
    // Only lib is listed; web is the component being toggled and so is not an implied change.
    const std::string asked = question + "install or upgrade the following components: lib description" + askYes;
    {
        ScriptedTerminal t("n\n");
        page.toggle(web);
        EXPECT_EQ(t.printed(), asked);
        EXPECT_EQ(web->getRequestMode(), R::REQ_LEAVE);
        EXPECT_EQ(lib->getRequestMode(), R::REQ_LEAVE);
    }
    {
        ScriptedTerminal t("\n");
        page.toggle(web);
        EXPECT_EQ(t.printed(), asked);
        EXPECT_EQ(web->getRequestMode(), R::REQ_INSTALL);
        EXPECT_EQ(lib->getRequestMode(), R::REQ_INSTALL);
    }
}

// Deselecting a component that another, not installed either, needs: the question
// names the other as deselected, not removed, and goes through the page's maker,
// whose no leaves both marks and whose yes applies the change.
TEST_F(ComponentStateChanges, ImpliedDeselectionIsAskedThroughThePagesMaker) {
    const C java = add(M::INSTALL, "java");
    const C horde = add(M::INSTALL, "horde");
    horde->requires_ = {"java"};
    java->setRequestMode(R::REQ_INSTALL);
    horde->setRequestMode(R::REQ_INSTALL);
    // Answers no to the first question and yes to the second.
    dialogtest::ScriptedMaker scripted({false, true});
    Logic page(m, scripted);
    // The input is empty and the output is checked at the end, so a question that bypassed the
    // scripted maker would show up here.
    ScriptedTerminal t("");
    page.toggle(java);
    EXPECT_EQ(java->getRequestMode(), R::REQ_INSTALL);
    EXPECT_EQ(horde->getRequestMode(), R::REQ_INSTALL);
    page.toggle(java);
    EXPECT_EQ(java->getRequestMode(), R::REQ_LEAVE);
    EXPECT_EQ(horde->getRequestMode(), R::REQ_LEAVE);
    const dialogtest::ScriptedMaker::Asked asked{dialogtest::ScriptedMaker::Asked::yesNo,
                                                 "To toggle this component state you also need to\n"
                                                 "deselect the following components: horde description\n"
                                                 "\nDo you want to do this?"};
    EXPECT_EQ(scripted.asked, (std::vector<dialogtest::ScriptedMaker::Asked>{asked, asked}));
    EXPECT_EQ(t.printed(), "");
}

// Taking java off takes along what needs it: what is installed is removed, what was
// only marked loses its mark, and a mix names each under its own lead. A no keeps
// every mark.
TEST(ImpliedChanges, AreWordedByWhatTheyDoToTheSystem) {
    const struct {
        const char* what;
        M java, horde, imp;
        std::string lists;
    } rows[] = {
        {"marked only", M::INSTALL, M::INSTALL, M::INSTALL,
         "deselect the following components: horde description, imp description\n"},
        {"installed", M::UP2DATE, M::UP2DATE, M::UP2DATE,
         "remove the following components: horde description, imp description\n"},
        {"one installed, one marked", M::UP2DATE, M::UP2DATE, M::INSTALL,
         "remove the following components: horde description\n"
         "deselect the following components: imp description\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A world of its own: what one row installs is no other row's.
        World w;
        ComponentManager m;
        const C java = w.componentIn(row.java, "java");
        const C horde = w.componentIn(row.horde, "horde");
        const C imp = w.componentIn(row.imp, "imp");
        m.roots = {w.componentIn(M::UP2DATE, "base"), java, horde, imp};
        // Needed by the rows where java is installed: with removal off, toggling it would raise an
        // error before any question.
        w.releaseOf("prod").build->setUninstallSupport(true);
        for (const C& c : {horde, imp}) c->requires_ = {"java"};
        // Puts every row at a point where toggling java takes it off: a component not installed
        // goes from install to leave, an installed one from leave to remove.
        for (const C& c : {java, horde, imp})
            if (c->getInstallMode() == M::INSTALL) c->setRequestMode(R::REQ_INSTALL);
        dialogtest::ScriptedMaker scripted({false});
        Logic page(m, scripted);
        page.toggle(java);
        // Stops the test here if nothing was asked, because the next check reads the first entry.
        ASSERT_EQ(scripted.asked.size(), 1u);
        EXPECT_EQ(scripted.asked[0].text,
                  "To toggle this component state you also need to\n" + row.lists + "\nDo you want to do this?");
        // After the no, each mark is back at its starting value. In the mixed row that means leave
        // for java and horde, and install for imp.
        for (const C& c : {java, horde, imp})
            EXPECT_EQ(c->getRequestMode(), c->getInstallMode() == M::INSTALL ? R::REQ_INSTALL : R::REQ_LEAVE)
                << c->name;
    }
}

// A change set that implies installs and deselections but no removals: two list
// lines, installs first; with two explicit names the question speaks of a group.
TEST_F(ComponentStateChanges, InstallsComeBeforeDeselections) {
    const C web = add(M::INSTALL, "web");
    const C mail = add(M::INSTALL, "mail");
    const C lib = add(M::INSTALL, "lib");
    const C old = add(M::INSTALL, "old");
    ComponentsChangeset changeset;
    for (const C& c : {web, mail, lib}) changeset.setRequest(c, R::REQ_INSTALL);
    changeset.setRequest(old, R::REQ_LEAVE);
    // Explicit names are the ones the operator toggled. They are left out of the lists, so of the
    // four requests only lib and old are named in the question.
    changeset.addExplicit(web);
    changeset.addExplicit(mail);
    const std::string asked =
        "\nTo toggle these components state you also need to\n"
        "install or upgrade the following components: lib description\n"
        "deselect the following components: old description" +
        askYes;
    {
        ScriptedTerminal t("y\n");
        // The call reports the answer; the same change set can be put again below and gives the
        // same text.
        EXPECT_TRUE(confirmImplicitChanges(changeset, *maker));
        EXPECT_EQ(t.printed(), asked);
    }
    {
        ScriptedTerminal t("no\n");
        EXPECT_FALSE(confirmImplicitChanges(changeset, *maker));
        EXPECT_EQ(t.printed(), asked);
    }
}

// A removal that would take along a component which forbids being removed
// implicitly is refused with a message; nothing is applied.
TEST_F(ComponentStateChanges, ProtectedImplicitRemovalsAreRefused) {
    // Lets lib itself be removed, so that the refusal comes from panel and not from the build.
    allowRemoval(true);
    const C lib = add(M::UP2DATE, "lib");
    const C panel = add(M::UP2DATE, "panel");
    panel->requires_ = {"lib"};
    panel->deny_implicit_removal = true;
    Logic page(m, *maker);
    // The single Enter dismisses the notice; there is no yes or no to give.
    ScriptedTerminal t("\n");
    page.toggle(lib);
    EXPECT_EQ(t.printed(),
              "\n\nTo remove this component or group of components, first you need to remove components that "
              "cannot be implicitly removed: \npanel description (panel)\n\n(press Enter to continue) ");
    EXPECT_EQ(lib->getRequestMode(), R::REQ_LEAVE);
    EXPECT_EQ(panel->getRequestMode(), R::REQ_LEAVE);
}

TEST_F(ComponentStateChanges, ConflictsAreToldAndRefused) {
    const C a = add(M::INSTALL, "a");
    ComponentsChangeset changeset;
    changeset.setRequest(a, R::REQ_INSTALL);
    // Added out of order on purpose for the check: the message lists them sorted, as "alpha,
    // zeta".
    changeset.addConflicting("zeta");
    changeset.addConflicting("alpha");
    ScriptedTerminal t("\n");
    // The request for a is not explicit, so it would count as implied, yet the conflict is
    // reported alone and the answer is false without a question.
    EXPECT_FALSE(confirmImplicitChanges(changeset, *maker));
    EXPECT_EQ(t.printed(),
              "\n\nIt is not possible to toggle these components state as it will break dependencies for the "
              "following components: \nalpha, zeta\nTry toggling components one by one instead.\n\n"
              "(press Enter to continue) ");
}

TEST_F(ComponentStateChanges, NothingImpliedAppliesWithoutAQuestion) {
    const C a = add(M::INSTALL, "a");
    ComponentsChangeset changeset;
    changeset.setRequest(a, R::REQ_INSTALL);
    // With its only request also explicit, the change set implies nothing, and the call returns
    // true without reading the empty input.
    changeset.addExplicit(a);
    ScriptedTerminal t("");
    EXPECT_TRUE(confirmImplicitChanges(changeset, *maker));
    EXPECT_EQ(t.printed(), "");
}

TEST_F(ComponentStateChanges, AnUnresolvableToggleRaisesAndChangesNothing) {
    const C a = add(M::INSTALL, "a");
    const C u = add(M::INSTALL, "u");
    const C installed = add(M::UP2DATE, "w");
    // The toggle cannot be satisfied: a needs both u and w, while u conflicts with w.
    a->requires_ = {"u", "w"};
    u->conflicts = {"w"};
    Logic page(m, *maker);
    ScriptedTerminal t("");
    EXPECT_RAISES(page.toggle(a), unresolvable, format_message(msg::err_comp_state_conflict, "prod/a") + "\n");
    // All three are checked, including the dependencies, since a partly resolved change could have
    // marked u or w before the conflict was found.
    for (const C& c : {a, u, installed}) EXPECT_EQ(c->getRequestMode(), R::REQ_LEAVE) << c->name;
}

TEST(DescribeComponentNames, NamesWithADescriptionAreReplaced) {
    World w;
    const C described = w.component("web");
    // Built by hand because components made by the world carry a description, and this one must
    // have none.
    const C bare = std::make_shared<OmComponent>(w.releaseOf("prod").build, "raw", "", "",
                                                 std::vector<Component::keypackages_t>());
    ComponentsChangeset changeset;
    changeset.setRequest(described, R::REQ_INSTALL);
    changeset.setRequest(bare, R::REQ_INSTALL);
    // Order and duplicates are kept, four names in and four out. A name without a description, or
    // one the change set does not hold, comes back as it was given.
    EXPECT_EQ(describeComponentNames({"web", "raw", "unknown", "web"}, changeset),
              (std::vector<std::string>{"web description", "raw", "unknown", "web description"}));
}

}  // namespace
