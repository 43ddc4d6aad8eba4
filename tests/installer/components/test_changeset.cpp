/*
 * Checks how a change set answers for a component and how the visitors that fill it walk the
 * component trees. A change set keeps a request per component object beside sets of explicit and
 * conflicting names. The first tests fill it by hand and show that an entry outranks the
 * component's own request, then look at the sorted lists and the printed form. The fixture further
 * down builds trees for two products, sends visitors through them and reads the outcome from the
 * change set and the log. The log gathers text until it is taken, so checks on it depend on when
 * that last happened.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/OmGroup.h"
#include "installer/options/Options.h"
#include "support/ErrorChecks.h"
#include "support/OptionStore.h"
#include "support_components.h"

namespace {

using M = OmComponent::install_mode_t;
using R = OmComponent::request_mode_t;
using Names = std::vector<std::string>;

// An entry of the change set for the component, or none (the component's own request decides).
struct QueryRow {
    M mode;
    bool entry;
    R request;  // the entry's, or the component's own when there is no entry
    // Expected answers. Older and newer split the installed answer: where installed is true
    // exactly one of them is, and where it is false neither is.
    bool installed, older, newer, notInstalled, markedForInstall;
};

// The mode decides what a request comes to. For UPGRADE, REQ_LEAVE keeps the older version and
// REQ_INSTALL brings the newer; for INSTALL, REQ_LEAVE means not installed. ERROR with REQ_INSTALL
// still counts as marked for install, yet is neither installed nor not installed.
const QueryRow queryRows[] = {
    // No entry: the component's own predicates.
    {M::UPGRADE, false, R::REQ_LEAVE, true, true, false, false, false},
    {M::INSTALL, false, R::REQ_INSTALL, true, false, true, false, true},
    {M::UP2DATE, false, R::REQ_REMOVE, false, false, false, true, false},
    // REQ_INSTALL
    {M::INSTALL, true, R::REQ_INSTALL, true, false, true, false, true},
    {M::UPGRADE, true, R::REQ_INSTALL, true, false, true, false, true},
    {M::UP2DATE, true, R::REQ_INSTALL, true, false, true, false, true},
    {M::ERROR, true, R::REQ_INSTALL, false, false, false, false, true},
    // REQ_LEAVE
    {M::INSTALL, true, R::REQ_LEAVE, false, false, false, true, false},
    {M::UPGRADE, true, R::REQ_LEAVE, true, true, false, false, false},
    {M::UP2DATE, true, R::REQ_LEAVE, true, false, true, false, false},
    {M::ERROR, true, R::REQ_LEAVE, false, false, false, true, false},
    // REQ_REMOVE
    {M::UPGRADE, true, R::REQ_REMOVE, false, false, false, true, false},
    {M::INSTALL, true, R::REQ_REMOVE, false, false, false, true, false},
    // REQ_UNSPECIFIED: nothing is true
    {M::UP2DATE, true, R::REQ_UNSPECIFIED, false, false, false, false, false},
    {M::INSTALL, true, R::REQ_UNSPECIFIED, false, false, false, false, false},
};

TEST(Changeset, QueriesAnswerFromTheEntryElseFromTheComponent) {
    World w;
    int n = 0;
    for (const auto& row : queryRows) {
        auto c = w.componentIn(row.mode, "c" + std::to_string(n++));
        ComponentsChangeset cs;
        if (row.entry) {
            // The component's own request says otherwise, to show that the entry decides.
            c->setRequestMode(row.request == R::REQ_INSTALL ? R::REQ_REMOVE : R::REQ_INSTALL);
            cs.setRequest(c, row.request);
        } else {
            c->setRequestMode(row.request);
        }
        SCOPED_TRACE(c->getInstallModeText() + (row.entry ? " entry " : " own ") +
                     OmComponent::requestModeText(row.request));
        EXPECT_EQ(cs.hasRequest(c), row.entry);
        // Unlike the predicates below, getRequest does not fall back to the component: without an
        // entry it gives REQ_UNSPECIFIED, whatever the component itself asks for.
        EXPECT_EQ(cs.getRequest(c), row.entry ? row.request : R::REQ_UNSPECIFIED);
        EXPECT_EQ(cs.willBeInstalled(c), row.installed);
        EXPECT_EQ(cs.willBeInstalledOlder(c), row.older);
        EXPECT_EQ(cs.willBeInstalledNew(c), row.newer);
        EXPECT_EQ(cs.willBeNotInstalled(c), row.notInstalled);
        EXPECT_EQ(cs.isMarkedForInstall(c), row.markedForInstall);
    }
}

// A component from component() has no install mode yet, unlike one from componentIn(). Predicates
// that depend on the mode throw, even where the entry is a plain REQ_REMOVE.
TEST(Changeset, QueriesNeedTheCheck) {
    World w;
    auto c = w.component("c");
    ComponentsChangeset cs;
    cs.setRequest(c, R::REQ_REMOVE);
    EXPECT_THROW(cs.willBeNotInstalled(c), error);
    EXPECT_THROW(cs.willBeInstalled(c), error);
    // With false as second argument the answer comes from the request, so it can be had before the
    // mode is known.
    EXPECT_TRUE(cs.isMarkedForRemove(c, false));
}

// The second argument of isMarkedForRemove tells whether the component's refusal of implied
// removals is honoured. The steps go from no request to the component's own, then to an entry in
// the change set, and last to an entry backed by an explicit name.
TEST(Changeset, RemovalDeniedUnlessNamedByTheOperator) {
    World w;
    auto c = w.componentIn(M::UP2DATE, "c");
    c->deny_implicit_removal = true;
    ComponentsChangeset cs;
    EXPECT_FALSE(cs.isMarkedForRemove(c, true));
    c->setRequestMode(R::REQ_REMOVE);
    EXPECT_TRUE(cs.isMarkedForRemove(c, true));
    cs.setRequest(c, R::REQ_LEAVE);
    // The component itself still asks for removal, so the REQ_LEAVE entry must have outranked it.
    EXPECT_FALSE(cs.isMarkedForRemove(c, false));
    cs.setRequest(c, R::REQ_REMOVE);
    // One entry, two answers: false reports the bare request, true applies the refusal, since "c"
    // is not yet an explicit name.
    EXPECT_TRUE(cs.isMarkedForRemove(c, false));
    EXPECT_FALSE(cs.isMarkedForRemove(c, true));
    EXPECT_EQ(cs.getDeniedImplicitRemovals(), std::vector<comp_cptr_t>{c});
    // Recording the name lifts the refusal although the entry itself is unchanged.
    cs.addExplicit(c);
    EXPECT_TRUE(cs.isMarkedForRemove(c, true));
    EXPECT_TRUE(cs.getDeniedImplicitRemovals().empty());
}

TEST(Changeset, ExplicitAndConflictingNames) {
    World w;
    auto c = w.component("c");
    // Never handed to addExplicit or addConflicting, so a true answer for it can come only from
    // the shared name.
    auto sameNameElsewhere = w.component("c", "other");
    ComponentsChangeset cs;
    EXPECT_FALSE(cs.isExplicit(nullptr));
    EXPECT_FALSE(cs.isExplicit(c));
    cs.addExplicit(c);
    // A name stands for the components of that name in every product.
    EXPECT_TRUE(cs.isExplicit(sameNameElsewhere));
    EXPECT_FALSE(cs.isConflicting(c));
    cs.addConflicting("c");
    EXPECT_TRUE(cs.isConflicting(sameNameElsewhere));
}

// The lists hold bare names, one per entry, so components of one name in two products give it
// twice. The implicit lists filter by explicit name, and hasImplicitChanges is true while an entry
// passes that filter.
TEST(Changeset, ListsAreSortedAndImplicitListsLeaveOutEveryExplicitName) {
    World w;
    ComponentsChangeset cs;
    auto web = w.component("web");
    auto webOther = w.component("web", "other");
    auto mail = w.component("mail");
    // dns has to be installed to appear among the removals; otherwise its REQ_REMOVE would be
    // listed as a leave.
    auto dns = w.componentIn(M::UP2DATE, "dns");
    auto ftp = w.component("ftp");
    cs.setRequest(web, R::REQ_INSTALL);
    cs.setRequest(webOther, R::REQ_INSTALL);
    cs.setRequest(mail, R::REQ_INSTALL);
    cs.setRequest(dns, R::REQ_REMOVE);
    cs.setRequest(ftp, R::REQ_LEAVE);
    EXPECT_EQ(cs.getInstalls(), (Names{"mail", "web", "web"}));
    EXPECT_EQ(cs.getRemovals(), (Names{"dns"}));
    EXPECT_EQ(cs.getLeaves(), (Names{"ftp"}));
    EXPECT_TRUE(cs.hasImplicitChanges());

    // Only one web is passed, but both entries of that name drop out and mail remains.
    cs.addExplicit(web);
    EXPECT_EQ(cs.getImplicitInstalls(), (Names{"mail"}));
    cs.addExplicit(mail);
    cs.addExplicit(dns);
    EXPECT_TRUE(cs.getImplicitInstalls().empty());
    EXPECT_TRUE(cs.getImplicitRemovals().empty());
    EXPECT_EQ(cs.getImplicitLeaves(), (Names{"ftp"}));
    // A leave counts as a change too: ftp alone keeps this true until its name is explicit.
    EXPECT_TRUE(cs.hasImplicitChanges());
    cs.addExplicit(ftp);
    EXPECT_FALSE(cs.hasImplicitChanges());
}

// Asked to go, a component that was never installed only loses its mark: the
// operator is told it is deselected, not removed, and its refusal of implied
// removals does not stand in the way.
TEST(Changeset, ARemovalOfAComponentNotInstalledIsADeselection) {
    World w;
    auto java = w.componentIn(M::INSTALL, "java");
    auto horde = w.componentIn(M::INSTALL, "horde");
    auto panel = w.componentIn(M::UP2DATE, "panel");
    horde->deny_implicit_removal = true;
    panel->deny_implicit_removal = true;
    ComponentsChangeset cs;
    cs.setRequest(java, R::REQ_LEAVE);
    cs.setRequest(horde, R::REQ_REMOVE);
    cs.setRequest(panel, R::REQ_REMOVE);
    cs.addExplicit(java);
    EXPECT_EQ(cs.getRemovals(), (Names{"panel"}));
    // horde joins java here although its entry says REQ_REMOVE, because it is not installed.
    EXPECT_EQ(cs.getLeaves(), (Names{"horde", "java"}));
    EXPECT_EQ(cs.getImplicitRemovals(), (Names{"panel"}));
    EXPECT_EQ(cs.getImplicitLeaves(), (Names{"horde"}));
    // horde has the same refusal and the same request as panel, but nothing of it is installed, so
    // there is no removal to deny.
    EXPECT_EQ(cs.getDeniedImplicitRemovals(), std::vector<comp_cptr_t>{panel});
}

TEST(Changeset, PrintedForm) {
    World w;
    ComponentsChangeset cs;
    EXPECT_EQ(printed(cs), "ComponentsChangeset[ ] (! is explicit, = is leave, + is install, ~ is remove)");

    auto a = w.component("a", "p");
    auto b = w.component("b", "p");
    cs.setRequest(a, R::REQ_INSTALL);
    cs.addExplicit(a);
    cs.setRequest(b, R::REQ_REMOVE);
    cs.addConflicting("b");
    // Entries go in the order of the components' identity.
    const std::string first = "!+p/a", second = "~p/b (conflict)";
    // The order follows addresses, which can differ between runs, so the expected text is put
    // together accordingly. std::less gives a total order even for pointers to unrelated objects,
    // which the built-in operator does not promise.
    const bool aFirst = std::less<const OmComponent*>()(a.get(), b.get());
    EXPECT_EQ(printed(cs), "ComponentsChangeset[ " + (aFirst ? first + ", " + second : second + ", " + first) +
                               " ] (! is explicit, = is leave, + is install, ~ is remove)");
}

TEST(Changeset, PrintedSignsAndNodesWithoutProduct) {
    World w;
    struct Row {
        R request;
        const char* text;
    } rows[] = {{R::REQ_INSTALL, "+/n"}, {R::REQ_REMOVE, "~/n"}, {R::REQ_LEAVE, "=/n"}, {R::REQ_UNSPECIFIED, "?/n"}};
    for (const auto& row : rows) {
        ComponentsChangeset cs;
        cs.setRequest(w.component("n", ""), row.request);
        EXPECT_EQ(printed(cs), std::string("ComponentsChangeset[ ") + row.text +
                                   " ] (! is explicit, = is leave, + is install, ~ is remove)");
    }
}

TEST(Changeset, DefaultIsOneEmptyChangeset) {
    ComponentsChangeset cs;
    // Addresses are compared, not contents: a change set that is given comes back as the same
    // object, and null yields one shared object on repeated calls.
    EXPECT_EQ(&ComponentsChangeset::getDefault(&cs), &cs);
    const ComponentsChangeset& d = ComponentsChangeset::getDefault(nullptr);
    EXPECT_EQ(&d, &ComponentsChangeset::getDefault(nullptr));
    EXPECT_TRUE(d.getRequests().empty());
}

// Two products, each with a component "web", a radio group "engine" (x, y; y the
// default) and a subgroup holding "mail".
class MarkByNameTest : public ::testing::Test {
protected:
    // Builds four components per product, eight in all. All of p stands before q in the roots, so
    // a search by name without a product meets p first.
    void SetUp() override {
        home = std::make_unique<testsupport::ScratchOptionStore>("omnisetup-components");
        for (const char* product : {"p", "q"}) {
            auto web = w.componentIn(M::INSTALL, "web", product);
            auto engine = std::make_shared<OmRadioGroup>("engine", "", w.releaseOf(product).build);
            engine->addComponent(w.componentIn(M::INSTALL, "x", product));
            engine->addComponent(w.componentIn(M::INSTALL, "y", product));
            // The default is the second alternative, so a mark on the default cannot be mistaken
            // for a mark on the first one.
            engine->default_name = "y";
            auto sub = std::make_shared<OmSubGroup>("extras", "", w.releaseOf(product).build);
            sub->children = {w.componentIn(M::INSTALL, "mail", product)};
            manager.roots.insert(manager.roots.end(), {web, engine, sub});
        }
        // Drops what the set-up logged, which would otherwise turn up in a test's first takeLog.
        takeLog();
    }
    void TearDown() override { home.reset(); }

    // Sends one marking visitor through both products. Results go into the fixture's change set,
    // so several calls in one test add up. An empty product means no filter, and strict is read at
    // the time of the call.
    void mark(const std::string& product, const Names& names, R request, bool markExplicit = true) {
        ComponentsChangeset::MarkComponentsByName visitor(&cs, product, names, request, markExplicit, strict);
        manager.accept(visitor);
    }
    // The run's strict switch, as the command syntax sets it.
    bool strict = false;
    // Walks the whole tree, so alternatives and members of subgroups are found as well as roots.
    // The result is null when nothing matches; the walk goes on after a match, so among duplicates
    // the last would win.
    std::shared_ptr<OmComponent> find(const std::string& product, const std::string& name) {
        std::shared_ptr<OmComponent> found;
        struct Finder : ComponentManager::Visitor {
            std::string product, name;
            std::shared_ptr<OmComponent>* out;
            void visit(const std::shared_ptr<OmComponent>& c) override {
                if (c->getProductId() == product && c->name == name) *out = c;
            }
        } finder;
        finder.product = product;
        finder.name = name;
        finder.out = &found;
        manager.accept(finder);
        return found;
    }

    std::unique_ptr<testsupport::ScratchOptionStore> home;
    World w;
    ComponentManager manager;
    ComponentsChangeset cs;
};

// Without a product a name is used up by the first component that carries it. Both products have
// web and mail, and only those of p are marked.
TEST_F(MarkByNameTest, ANameMarksTheFirstComponentMetOnce) {
    EXPECT_NO_THROW(mark("", {"web", "web", "mail"}, R::REQ_INSTALL));
    EXPECT_EQ(cs.getRequest(find("p", "web")), R::REQ_INSTALL);
    EXPECT_FALSE(cs.hasRequest(find("q", "web")));
    EXPECT_EQ(cs.getRequest(find("p", "mail")), R::REQ_INSTALL);
    // Three names give two entries: the repeated "web" neither adds one nor moves on to the web of
    // q.
    EXPECT_EQ(cs.getRequests().size(), 2u);
    EXPECT_TRUE(cs.isExplicit(find("p", "web")));
    EXPECT_EQ(takeLog().find("not found"), std::string::npos);
}

TEST_F(MarkByNameTest, ProductFilterAndExplicitFlag) {
    EXPECT_NO_THROW(mark("q", {"web"}, R::REQ_REMOVE, false));
    EXPECT_FALSE(cs.hasRequest(find("p", "web")));
    EXPECT_EQ(cs.getRequest(find("q", "web")), R::REQ_REMOVE);
    EXPECT_FALSE(cs.isExplicit(find("q", "web")));
}

TEST_F(MarkByNameTest, RadioGroupByName) {
    // Install marks one alternative: the default, as none is selected.
    EXPECT_NO_THROW(mark("p", {"engine"}, R::REQ_INSTALL));
    EXPECT_FALSE(cs.hasRequest(find("p", "x")));
    EXPECT_EQ(cs.getRequest(find("p", "y")), R::REQ_INSTALL);

    // The alternative already selected under the change set is the one marked.
    ComponentsChangeset other;
    // x is not the default, so y would be marked if the visitor looked only at the components and
    // not at this change set.
    other.setRequest(find("q", "x"), R::REQ_INSTALL);
    {
        ComponentsChangeset::MarkComponentsByName visitor(&other, "q", {"engine"}, R::REQ_INSTALL, false, false);
        manager.accept(visitor);
    }
    EXPECT_EQ(other.getRequest(find("q", "x")), R::REQ_INSTALL);
    EXPECT_FALSE(other.hasRequest(find("q", "y")));

    // Leave and remove mark every alternative.
    EXPECT_NO_THROW(mark("q", {"engine"}, R::REQ_REMOVE));
    EXPECT_EQ(cs.getRequest(find("q", "x")), R::REQ_REMOVE);
    EXPECT_EQ(cs.getRequest(find("q", "y")), R::REQ_REMOVE);
    EXPECT_TRUE(cs.isExplicit(find("q", "x")));
}

// Missing names are logged in each of these runs. An exception takes both the strict switch and
// REQ_INSTALL; the first two steps have only one of them.
TEST_F(MarkByNameTest, MissingNamesAreLoggedAndRefusedOnlyForStrictInstalls) {
    EXPECT_NO_THROW(mark("", {"zeta", "alpha", "web"}, R::REQ_INSTALL));
    EXPECT_NE(takeLog().find("Warning: the following component(s) were not found:  'alpha' 'zeta'\n"),
              std::string::npos);

    strict = true;
    EXPECT_NO_THROW(mark("", {"zeta", "alpha"}, R::REQ_REMOVE));
    EXPECT_NE(takeLog().find("were not found:  'alpha' 'zeta'"), std::string::npos);

    const ErrorKind notFound{ErrorClass::user, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
    EXPECT_RAISES(mark("", {"zeta", "alpha"}, R::REQ_INSTALL), notFound,
                  "The following product component(s) were not found: alpha, zeta. Use the 'list' command to check "
                  "the names of available components.\n");
    EXPECT_RAISES(mark("p", {"zeta"}, R::REQ_INSTALL), notFound,
                  "The following component(s) were not found in the product 'p': zeta. Use the 'list' command to "
                  "check the names of available components.\n");
    // The log was last taken before both refusals and holds the warnings of both; the wording with
    // the product picks out the second.
    EXPECT_NE(takeLog().find("Warning: the following component(s) were not found in product p:  'zeta'"),
              std::string::npos);
}

// The last two arguments of MarkAllComponents say whether hidden components are skipped and
// whether the marked names become explicit, in that order. Each run works on a change set of its
// own or on the still empty one of the fixture.
TEST_F(MarkByNameTest, MarkAllComponentsOverSubtrees) {
    auto hidden = find("p", "mail");
    hidden->hidden = true;
    {
        ComponentsChangeset::MarkAllComponents all(&cs, "p", R::REQ_INSTALL, true, true);
        all.run(manager.roots);
    }
    // Product q is skipped; p's web, the default alternative, and not the hidden mail.
    EXPECT_EQ(cs.getRequest(find("p", "web")), R::REQ_INSTALL);
    EXPECT_EQ(cs.getRequest(find("p", "y")), R::REQ_INSTALL);
    EXPECT_FALSE(cs.hasRequest(find("p", "x")));
    EXPECT_FALSE(cs.hasRequest(hidden));
    EXPECT_FALSE(cs.hasRequest(find("q", "web")));
    EXPECT_TRUE(cs.isExplicit(find("p", "y")));

    // An alternative already to be installed new is not marked again.
    ComponentsChangeset chosen;
    chosen.setRequest(find("q", "x"), R::REQ_INSTALL);
    {
        // This run makes the names it marks explicit, so x not being explicit afterwards shows
        // that it was passed over.
        ComponentsChangeset::MarkAllComponents all(&chosen, "q", R::REQ_INSTALL, false, true);
        all.run(manager.roots);
    }
    EXPECT_FALSE(chosen.isExplicit(find("q", "x")));
    EXPECT_FALSE(chosen.hasRequest(find("q", "y")));
    EXPECT_EQ(chosen.getRequest(find("q", "mail")), R::REQ_INSTALL);

    // Removal reaches every alternative; without skipping, hidden components too.
    ComponentsChangeset removal;
    {
        ComponentsChangeset::MarkAllComponents all(&removal, "", R::REQ_REMOVE, false, false);
        all.run(manager.roots);
    }
    // Two products with web, x, y and mail each make 2 x 4 = 8 entries, the hidden mail among
    // them.
    EXPECT_EQ(removal.getRequests().size(), 8u);
    EXPECT_EQ(removal.getRequest(hidden), R::REQ_REMOVE);
    EXPECT_TRUE(removal.getExplicitNames().empty());
}

// Both components are hidden and both are to be shown once installed; they differ only in install
// mode. The run skips hidden components, so the one entry comes from being installed.
TEST(MarkAllComponents, HiddenComponentShownWhenInstalled) {
    World local;
    auto shown = local.componentIn(M::UP2DATE, "shown");
    shown->hidden = true;
    shown->show_installed_hidden = true;
    auto notInstalled = local.componentIn(M::INSTALL, "absent");
    notInstalled->hidden = true;
    notInstalled->show_installed_hidden = true;
    comp_nodes_t nodes{shown, notInstalled};
    ComponentsChangeset marked;
    ComponentsChangeset::MarkAllComponents(&marked, "", R::REQ_LEAVE, true, false).run(nodes);
    EXPECT_EQ(marked.getRequest(shown), R::REQ_LEAVE);
    EXPECT_FALSE(marked.hasRequest(notInstalled));
}

// A node that is neither a component nor one of the groups. The visitor must raise an error for it
// instead of passing over it silently.
TEST(MarkAllComponents, UnknownNodeKindIsAnInternalError) {
    struct Stranger : OmCompNode {
        char getStatusMark() const override { return ' '; }
        std::string getDescription() const override { return ""; }
        std::string getProductId() const override { return ""; }
    };
    comp_nodes_t nodes{std::make_shared<Stranger>()};
    ComponentsChangeset cs;
    EXPECT_RAISES(ComponentsChangeset::MarkAllComponents(&cs, "", R::REQ_INSTALL, false, false).run(nodes),
                  errkind::internal, testsupport::internalErrorAt("installer/ComponentsChangeset"));
}

}  // namespace
