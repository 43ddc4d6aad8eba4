/*
 * Checks which alternatives a radio group keeps under its switch rules, which one it regards as
 * selected or default, and what status mark a group shows. Components are put in install modes,
 * gathered in groups, and the groups are then queried with or without a change set. Membership has
 * two sides, the group's list and the component's pointer back to its group, and the tests follow
 * both as alternatives come and go. Log checks empty the log just before the step they watch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/components/ComponentsChangeset.h"
#include "installer/components/OmGroup.h"
#include "support_components.h"

namespace {

using M = OmComponent::install_mode_t;

// Keeps the group's own order, so comparing the result also checks that dropping alternatives does
// not reorder the rest.
std::vector<std::string> namesOf(const OmRadioGroup& g) {
    std::vector<std::string> out;
    for (const auto& c : g.getAlternatives()) out.push_back(c->name);
    return out;
}

struct SwitchRow {
    const char* what;
    std::vector<M> modes;  // of alternatives a, b, c, ... in order
    // Kept apart from the rules because no rules element and an empty one differ: the first allows
    // every switch, the second allows none once an alternative is installed.
    bool hasRules;
    // Pairs of the name switched from and the name switched to.
    std::vector<std::pair<std::string, std::string>> rules;
    std::vector<std::string> kept;
};

// In the last row b (UPGRADE) and c (UP2DATE) are both installed. b comes first and is the one
// switched from, so {"b", "a"} keeps a, while {"c", "a"} has no effect and c is dropped although
// it is installed.
const SwitchRow switchRows[] = {
    {"no switch-rules element keeps all", {M::INSTALL, M::UP2DATE, M::INSTALL}, false, {}, {"a", "b", "c"}},
    {"rules without an installed alternative keep all",
     {M::INSTALL, M::INSTALL, M::INSTALL},
     true,
     {{"a", "b"}},
     {"a", "b", "c"}},
    {"empty rules drop every other alternative", {M::INSTALL, M::UPGRADE, M::INSTALL}, true, {}, {"b"}},
    {"an allowed switch stays", {M::UP2DATE, M::INSTALL, M::INSTALL}, true, {{"a", "c"}}, {"a", "c"}},
    {"rules from a non-installed alternative count for nothing",
     {M::UP2DATE, M::INSTALL, M::INSTALL},
     true,
     {{"b", "c"}, {"c", "b"}},
     {"a"}},
    {"names match exactly", {M::UP2DATE, M::INSTALL, M::INSTALL}, true, {{"a", "B"}, {"A", "c"}}, {"a"}},
    {"the first installed alternative is the one switched from",
     {M::INSTALL, M::UPGRADE, M::UP2DATE},
     true,
     {{"c", "a"}, {"b", "a"}},
     {"a", "b"}},
};

TEST(RadioGroup, DropsTheAlternativesNotAllowedBySwitchRules) {
    for (const auto& row : switchRows) {
        SCOPED_TRACE(row.what);
        World w;
        auto g = std::make_shared<OmRadioGroup>("g", "", w.releaseOf("prod").build);
        // Holds on to the dropped alternatives too, so that their group pointer can be checked
        // afterwards.
        std::vector<std::shared_ptr<OmComponent>> all;
        for (std::size_t i = 0; i < row.modes.size(); ++i) {
            all.push_back(w.componentIn(row.modes[i], std::string(1, static_cast<char>('a' + i))));
            g->addComponent(all.back());
        }
        g->has_switch_rules = row.hasRules;
        for (const auto& r : row.rules) g->addSwitchRule(r.first, r.second);
        g->drop_not_allowed_switches();
        EXPECT_EQ(namesOf(*g), row.kept);
        for (const auto& c : all) {
            const bool kept = std::find(row.kept.begin(), row.kept.end(), c->name) != row.kept.end();
            EXPECT_EQ(c->getRadioGroup(), kept ? g.get() : nullptr) << c->name;
        }
    }
}

TEST(RadioGroup, SwitchDecisionsAreLogged) {
    World w;
    OmRadioGroup g("g", "", w.releaseOf("prod").build);
    g.addComponent(w.componentIn(M::INSTALL, "a"));
    g.addComponent(w.componentIn(M::UP2DATE, "b"));
    g.addComponent(w.componentIn(M::INSTALL, "c"));
    g.has_switch_rules = true;
    g.addSwitchRule("b", "c");
    // Taken before the rules are applied, as a is no longer in the group when the expected line is
    // put together.
    const void* a = g.getAlternatives()[0].get();
    takeLog();
    g.drop_not_allowed_switches();
    std::ostringstream address;
    address << a;
    const std::string log = takeLog();
    // a goes at the first scan; the second scan passes b and allows c.
    const std::vector<std::string> lines{
        "DEBUG: drop_not_allowed_switches: from=b",
        "DEBUG: drop_not_allowed_switches: to=a",
        "DEBUG: drop_not_allowed_switches: allowed=false",
        "DEBUG: drop_not_allowed_switches: erase component " + address.str() + " a",
        "DEBUG: drop_not_allowed_switches: to=c",
        "DEBUG: drop_not_allowed_switches: allowed=true",
    };
    std::size_t at = 0;
    for (const auto& line : lines) {
        // Each search starts where the previous line was found, so the lines must appear in this
        // order, with other text allowed between them. A miss ends the test, since npos is no
        // useful start for the next search.
        at = log.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\nin:\n" << log;
    }
}

TEST(RadioGroup, WithoutInstalledAlternativeOnlyTheFromLineIsLogged) {
    World w;
    OmRadioGroup g("g", "", w.releaseOf("prod").build);
    g.addComponent(w.componentIn(M::INSTALL, "a"));
    g.has_switch_rules = true;
    takeLog();
    g.drop_not_allowed_switches();
    const std::string log = takeLog();
    EXPECT_NE(log.find("DEBUG: drop_not_allowed_switches: from="), std::string::npos) << log;
    // With nothing installed there is nothing to switch from, so no alternative is examined and
    // the name after "from=" stays empty.
    EXPECT_EQ(log.find("to="), std::string::npos) << log;
}

TEST(RadioGroup, DefaultAndSelection) {
    World w;
    OmRadioGroup g("g", "", w.releaseOf("prod").build);
    EXPECT_TRUE(g.isEmpty());
    EXPECT_THROW(g.getDefault(), error);
    EXPECT_THROW(g.getSelectedOrDefault(nullptr), error);

    auto a = w.componentIn(M::INSTALL, "a");
    auto b = w.componentIn(M::UPGRADE, "b");
    auto c = w.componentIn(M::UP2DATE, "c");
    g.addComponent(a);
    g.addComponent(b);
    g.addComponent(c);
    EXPECT_FALSE(g.isEmpty());

    g.default_name = "nothing of that name";
    // A default name that matches no alternative falls back to the first one.
    EXPECT_EQ(g.getDefault(), a);
    g.default_name = "c";
    EXPECT_EQ(g.getDefault(), c);

    // b (installed, left) is selected before the default c, also installed.
    EXPECT_EQ(g.getSelected(nullptr), b);
    EXPECT_EQ(g.getSelectedOrDefault(nullptr), b);
    EXPECT_EQ(g.getStatusMark(), '*');

    ComponentsChangeset cs;
    cs.setRequest(b, OmComponent::REQ_REMOVE);
    cs.setRequest(c, OmComponent::REQ_REMOVE);
    EXPECT_EQ(g.getSelected(&cs), nullptr);
    EXPECT_FALSE(g.hasSelected(&cs));
    // With both installed alternatives on their way out nothing is selected, and the default is
    // given even though it is itself marked for removal.
    EXPECT_EQ(g.getSelectedOrDefault(&cs), c);
    cs.setRequest(a, OmComponent::REQ_INSTALL);
    EXPECT_EQ(g.getSelected(&cs), a);
    // The components' own state still has b.
    EXPECT_EQ(g.getStatusMark(), '*');
    // The status mark takes no change set, so it goes blank only when the components' own requests
    // give up b and c.
    b->setRequestMode(OmComponent::REQ_REMOVE);
    c->setRequestMode(OmComponent::REQ_REMOVE);
    EXPECT_EQ(g.getStatusMark(), ' ');
}

TEST(RadioGroup, AddingAndRemovingPointTheComponentAtTheGroup) {
    World w;
    auto a = w.component("a");
    {
        OmRadioGroup g("g", "", w.releaseOf("prod").build);
        g.addComponent(a);
        EXPECT_EQ(a->getRadioGroup(), &g);
        EXPECT_TRUE(g.removeComponent(a));
        EXPECT_EQ(a->getRadioGroup(), nullptr);
        EXPECT_FALSE(g.removeComponent(a));
        // Added once more so that the group still has a member when the block ends and its
        // destructor has a pointer to clear.
        g.addComponent(a);
    }
    // A group that goes leaves no pointer to itself behind.
    EXPECT_EQ(a->getRadioGroup(), nullptr);
}

// A subgroup shows the mark its children share: '*' if all are selected, ' ' if none is, and '.'
// if they differ. The modes need not agree: chosen would be new and also an upgrade, yet both give
// '*'. A nested group counts with its own mark, and an empty one gives ' '.
TEST(SubGroup, MarkIsTheChildrensCommonMark) {
    World w;
    OmSubGroup empty("s", "", w.releaseOf("prod").build);
    EXPECT_EQ(empty.getStatusMark(), ' ');
    EXPECT_TRUE(empty.isEmpty());

    auto chosen = w.componentIn(M::INSTALL, "chosen");
    chosen->setRequestMode(OmComponent::REQ_INSTALL);
    auto alsoChosen = w.componentIn(M::UPGRADE, "also");
    alsoChosen->setRequestMode(OmComponent::REQ_INSTALL);
    auto left = w.componentIn(M::INSTALL, "left");

    OmSubGroup same("s", "", w.releaseOf("prod").build);
    same.children = {chosen, alsoChosen};
    EXPECT_EQ(same.getStatusMark(), '*');

    OmSubGroup mixed("s", "", w.releaseOf("prod").build);
    mixed.children = {chosen, left};
    EXPECT_EQ(mixed.getStatusMark(), '.');

    auto nested = std::make_shared<OmSubGroup>("n", "", w.releaseOf("prod").build);
    nested->children = {left};
    OmSubGroup outer("o", "", w.releaseOf("prod").build);
    outer.children = {nested, left};
    EXPECT_EQ(outer.getStatusMark(), ' ');
}

TEST(Groups, ProductAndDescription) {
    World w;
    OmSubGroup s("s", "gathered", w.releaseOf("other").build);
    EXPECT_EQ(s.getProductId(), "other");
    EXPECT_EQ(s.getDescription(), "gathered");
    EXPECT_EQ(s.getBuild(), w.releaseOf("other").build);
}

TEST(Groups, DestroyingARadioGroupIsLogged) {
    World w;
    std::ostringstream expected;
    {
        OmRadioGroup g("engine", "", w.releaseOf("prod").build);
        expected << "DEBUG: ~OmRadioGroup: engine (" << static_cast<const void*>(&g) << ")";
        // Emptied while the group still lives, so the text found after the block was logged by its
        // end.
        takeLog();
    }
    EXPECT_NE(takeLog().find(expected.str()), std::string::npos);
}

}  // namespace
