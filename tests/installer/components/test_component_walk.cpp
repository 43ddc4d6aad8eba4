/*
 * Checks the order in which ComponentManager::accept walks its tree of nodes. A recording visitor
 * turns each callback into a short string, and the tests compare the whole list, so a missing,
 * extra or misplaced call shows. A group is entered before its children and left after them,
 * children come in stored order, and finish ends a completed walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/components/ComponentManager.h"
#include "installer/components/OmGroup.h"
#include "support/ErrorChecks.h"
#include "support_components.h"

namespace {

// Round brackets stand for radio groups and square ones for subgroups, so the recorded list shows
// the nesting: "(r", "a", "b", "r)".
struct WalkRecorder : ComponentManager::Visitor {
    std::vector<std::string> events;
    void visit(const std::shared_ptr<OmComponent>& c) override { events.push_back(c->name); }
    void enterRadioGroup(const std::shared_ptr<OmRadioGroup>& g) override { events.push_back("(" + g->name); }
    void leaveRadioGroup(const std::shared_ptr<OmRadioGroup>& g) override { events.push_back(g->name + ")"); }
    void enterSubGroup(const std::shared_ptr<OmSubGroup>& g) override { events.push_back("[" + g->name); }
    void leaveSubGroup(const std::shared_ptr<OmSubGroup>& g) override { events.push_back(g->name + "]"); }
    void finish() override { events.push_back("finish"); }
};

TEST(ComponentWalk, VisitsEveryNodeInTreeOrderThenFinishes) {
    World w;
    const auto build = w.releaseOf("prod").build;
    auto radio = std::make_shared<OmRadioGroup>("r", "", build);
    radio->addComponent(w.component("a"));
    radio->addComponent(w.component("b"));
    auto inner = std::make_shared<OmRadioGroup>("ir", "", build);
    inner->addComponent(w.component("d"));
    auto innerSub = std::make_shared<OmSubGroup>("is", "", build);
    innerSub->children = {w.component("e")};
    auto sub = std::make_shared<OmSubGroup>("s", "", build);
    // A subgroup holding a component, a radio group and another subgroup makes the walk descend a
    // second level and come back.
    sub->children = {w.component("c"), inner, innerSub};

    ComponentManager manager;
    // The plain components before and after the groups show that the walk returns to the root
    // level.
    manager.roots = {w.component("top"), radio, sub, w.component("last")};
    WalkRecorder r;
    manager.accept(r);
    EXPECT_EQ(r.events, (std::vector<std::string>{"top", "(r", "a", "b", "r)", "[s", "c", "(ir", "d", "ir)", "[is", "e",
                                                  "is]", "s]", "last", "finish"}));
}

// finish comes even when there was nothing to visit, so a visitor can rely on it for closing work.
TEST(ComponentWalk, EmptyManagerOnlyFinishes) {
    ComponentManager manager;
    WalkRecorder r;
    manager.accept(r);
    EXPECT_EQ(r.events, std::vector<std::string>{"finish"});
}

TEST(ComponentWalk, UnknownNodeIsAnInternalError) {
    // Overrides just enough to be instantiated, and is neither a component nor one of the group
    // types.
    struct Stranger : OmCompNode {
        char getStatusMark() const override { return ' '; }
        std::string getDescription() const override { return ""; }
        std::string getProductId() const override { return ""; }
    };
    ComponentManager manager;
    manager.roots = {std::make_shared<Stranger>()};
    WalkRecorder r;
    EXPECT_RAISES(manager.accept(r), errkind::internal, testsupport::internalErrorAt("installer/ComponentManager"));
    // The error ends the walk, so finish is not called either.
    EXPECT_TRUE(r.events.empty());
}

}  // namespace
