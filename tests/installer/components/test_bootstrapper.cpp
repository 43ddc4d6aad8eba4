/*
 * Tests how bootstrapper actions are read from XML, chosen for a phase and run. load() takes an
 * XML text through loadActions() for the parsing tests. The BootstrapperRun tests put components
 * and build actions into a ComponentManager and then ask which actions getActionsSequence() picks,
 * through chosen(), or which ones really ran, through ran(). Both rely on the command that
 * action() composes: chosen() cuts the action's name out of it, and ran() reads the names that the
 * commands appended to the trace file.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Progress.h"
#include "common/foundation/TinyBind.h"
#include "installer/components/Bootstrapper.h"
#include "installer/components/ComponentManager.h"
#include "support/ErrorChecks.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"
#include "support_components.h"

namespace {

using Bootstrapper::ActionList;

// The actions of a `bootstrapper` element given as its text.
ActionList load(const std::string& xml, const std::string& parent = "rel-1") {
    tinybind::Document doc;
    doc.Parse(xml.c_str());
    // EXPECT and not ASSERT: the latter returns without a value, which a function with a result
    // does not allow.
    EXPECT_FALSE(doc.Error()) << xml;
    ActionList actions;
    Bootstrapper::loadActions(actions, doc.RootElement(), parent);
    return actions;
}

// Throws std::bad_cast for an action of another kind. The reference is good as long as the action
// itself lives.
const Bootstrapper::Action_ExecCmd& cmd(const std::shared_ptr<Bootstrapper::Action>& a) {
    return dynamic_cast<const Bootstrapper::Action_ExecCmd&>(*a);
}

struct LoadCase {
    std::string attributes;
    std::string stage;
    int order;
    std::string operation;
    bool critical;
    std::string arch;
};

// The critical rows show that the exact text false alone switches the flag off: False, no and an
// empty value leave it true. An absent stage becomes execute, an absent operation install, an
// absent order 0.
TEST(BootstrapperLoad, AttributesAndTheirDefaults) {
    const LoadCase cases[] = {
        {R"(sequence="prep" exec-cmd="true")", "execute", 0, "install", true, ""},
        {R"(sequence="prep" exec-cmd="true" critical="false")", "execute", 0, "install", false, ""},
        {R"(sequence="prep" exec-cmd="true" critical="False")", "execute", 0, "install", true, ""},
        {R"(sequence="prep" exec-cmd="true" critical="no")", "execute", 0, "install", true, ""},
        {R"(sequence="prep" exec-cmd="true" critical="")", "execute", 0, "install", true, ""},
        {R"(sequence="post" exec-cmd="true" stage="rollback" sequence-order="-7" operation="remove" arch="x86_64")",
         "rollback", -7, "remove", true, "x86_64"},
        // Present but empty is not absent.
        {R"(sequence="prep" exec-cmd="true" stage="" operation="")", "", 0, "", true, ""},
    };
    for (const auto& c : cases) {
        const auto actions = load("<bootstrapper><action " + c.attributes + "/></bootstrapper>");
        ASSERT_EQ(actions.size(), 1u) << c.attributes;
        const auto& a = cmd(actions[0]);
        EXPECT_EQ(a.stage, c.stage) << c.attributes;
        EXPECT_EQ(a.sequence_order, c.order) << c.attributes;
        EXPECT_EQ(a.operation, c.operation) << c.attributes;
        EXPECT_EQ(a.critical, c.critical) << c.attributes;
        EXPECT_EQ(a.arch, c.arch) << c.attributes;
        EXPECT_EQ(a.parent_name, "rel-1");
        EXPECT_EQ(a.exec_cmd, "true");
    }
}

TEST(BootstrapperLoad, ReadsOnlyActionChildrenInOrderAndLogsEach) {
    testsupport::quietLog(3);
    const auto actions = load(R"(<bootstrapper>
        <action sequence="prep" sequence-order="3" exec-cmd="echo one"/>
        <package name="p"/>
        <action sequence="post" stage="commit" operation="remove" exec-cmd="echo two"/>
    </bootstrapper>)",
                              "comp");
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(cmd(actions[0]).exec_cmd, "echo one");
    EXPECT_EQ(cmd(actions[1]).exec_cmd, "echo two");
    EXPECT_EQ(takeLog(),
              " add action sequence: prep, sequence_order:3, operation:install, stage:execute, exec_cmd: echo one\n"
              " add action sequence: post, sequence_order:0, operation:remove, stage:commit, exec_cmd: echo two\n");
}

TEST(BootstrapperLoad, MissingRequiredAttributesAndBadOrder) {
    // Returns the message of the tinybind error, or a text that matches no expectation if load()
    // raises nothing.
    auto xmlError = [](const std::string& xml) -> std::string {
        try {
            load(xml);
        } catch (const tinybind::err& e) {
            return e.message;
        }
        return "nothing raised";
    };
    // Column 4 is where the action element opens, right after the three characters of the opening
    // b tag.
    EXPECT_EQ(xmlError(R"(<b><action exec-cmd="true"/></b>)"),
              "There is no attribute 'sequence' in element action (row:1 col:4)");
    EXPECT_EQ(xmlError(R"(<b><action sequence="prep"/></b>)"),
              "There is no attribute 'exec-cmd' in element action (row:1 col:4)");
    EXPECT_RAISES(load(R"(<b><action sequence="prep" exec-cmd="true" sequence-order="ten"/></b>)"),
                  errkind::unclassified, "Invalid number format.\n");

    ActionList actions;
    try {
        // Called directly, since load() passes the root of a parsed document.
        Bootstrapper::loadActions(actions, nullptr, "x");
        ADD_FAILURE() << "a null element was accepted";
    } catch (const tinybind::err& e) {
        EXPECT_EQ(e.message, "no element pointer");
    }
}

TEST(BootstrapperAction, ReplaceTextDoesNotRescanWhatItPutIn) {
    Bootstrapper::Action_ExecCmd a;
    a.exec_cmd = "run @X@ and @X@";
    // The replacement holds the search text twice, so a search that started again inside it would
    // find new hits without end. Two hits in the original give exactly two replacements.
    a.replaceText("@X@", "@X@@X@");
    EXPECT_EQ(a.exec_cmd, "run @X@@X@ and @X@@X@");
    a.replaceText("absent", "y");
    EXPECT_EQ(a.exec_cmd, "run @X@@X@ and @X@@X@");
    // Cloned before exec_cmd changes: the copy has to keep a text of its own.
    auto copy = a.clone();
    a.exec_cmd = "changed";
    EXPECT_EQ(dynamic_cast<Bootstrapper::Action_ExecCmd&>(*copy).exec_cmd, "run @X@@X@ and @X@@X@");
}

// A selection of two products whose actions append their names to a trace file.
class BootstrapperRun : public ::testing::Test {
protected:
    // Names the file without creating it; the first action that runs does that through its >>
    // redirection.
    void SetUp() override { trace = dir.path + "/trace"; }

    // An action that appends its name to the trace file and exits with code.
    std::shared_ptr<Bootstrapper::Action> action(const std::string& name, const std::string& sequence,
                                                 const std::string& stage, int order, int code = 0,
                                                 bool critical = true, const std::string& operation = "install") {
        auto a = std::make_shared<Bootstrapper::Action_ExecCmd>();
        a->sequence = sequence;
        a->stage = stage;
        a->sequence_order = order;
        a->operation = operation;
        a->critical = critical;
        // For base-5 this gives echo base-5 >> 'trace path'; exit 0. The echo comes before the
        // exit, so a failing action leaves its name too. The name must hold no blank, as chosen()
        // ends it at the next one.
        a->exec_cmd = "echo " + name + " >> '" + trace + "'; exit " + std::to_string(code);
        return a;
    }

    std::shared_ptr<OmComponent> add(OmComponent::install_mode_t mode, OmComponent::request_mode_t request,
                                     const std::string& name, const std::string& product = "prod") {
        // The package is named by product and component, so a base in prod and one in other have
        // separate packages.
        auto c = w.componentIn(mode, name, product);
        c->setRequestMode(request);
        // The order of these calls decides between components' actions of equal sequence_order.
        manager.roots.push_back(c);
        return c;
    }

    void setBuildActions(const std::string& product, Bootstrapper::ActionList actions) {
        // Keyed by the address of the fixture's build. releaseOf() returns the same fixture for an
        // id, so this is the build that the components point to.
        manager.buildActions[w.releaseOf(product).build.get()] = std::move(actions);
    }

    std::vector<std::string> chosen(const std::string& sequence, const std::string& stage, bool runForAll) {
        Bootstrapper::ActionPtrs list;
        // The list holds plain pointers to actions that the components and the manager own, so it
        // is good just until those action lists change; the names are copied out at once.
        Bootstrapper::getActionsSequence(manager, Bootstrapper::SequenceMatch(sequence, stage), list, runForAll);
        std::vector<std::string> names;
        for (auto* a : list) {
            const std::string& c = dynamic_cast<Bootstrapper::Action_ExecCmd&>(*a).exec_cmd;
            // The name starts at index 5, after echo and its blank. In "echo base-5 >>" the next
            // blank is at 11, so 11 - 5 = 6 characters are taken.
            names.push_back(c.substr(5, c.find(' ', 5) - 5));
        }
        return names;
    }

    std::vector<std::string> ran() {
        std::vector<std::string> lines;
        std::string text = testsupport::readFile(trace), line;
        // A line counts once its newline is met; text after the last newline would be dropped, but
        // echo ends its output with one.
        for (char ch : text) {
            if (ch != '\n') {
                line += ch;
                continue;
            }
            lines.push_back(line);
            line.clear();
        }
        return lines;
    }

    World w;
    ComponentManager manager;
    testsupport::ScratchDir dir{"omnisetup-actions"};
    std::string trace;
};

TEST_F(BootstrapperRun, SortsStablyByOrderComponentsFirstThenBuildsByProduct) {
    auto base = add(OmComponent::INSTALL, OmComponent::REQ_INSTALL, "base");
    auto second = add(OmComponent::INSTALL, OmComponent::REQ_INSTALL, "second");
    auto other = add(OmComponent::INSTALL, OmComponent::REQ_INSTALL, "base", "other");
    base->actions = {action("base-10", "prep", "execute", 10), action("base-5", "prep", "execute", 5)};
    second->actions = {action("second-5", "prep", "execute", 5), action("second-post", "post", "execute", 1)};
    setBuildActions("prod",
                    {action("prod-build-5", "prep", "execute", 5), action("prod-build-0", "prep", "execute", 0)});
    setBuildActions("other", {action("other-build-5", "prep", "execute", 5)});
    other->actions = {action("other-5", "prep", "execute", 5)};

    // By order: 0 brings prod-build-0, 5 the five in the middle, 10 base-10. Within 5 the
    // components come in the order they were added, base, second and other's base, and after them
    // the builds by product id, other before prod, though prod's actions were set first.
    EXPECT_EQ(chosen("prep", "execute", false),
              (std::vector<std::string>{"prod-build-0", "base-5", "second-5", "other-5", "other-build-5",
                                        "prod-build-5", "base-10"}));
    EXPECT_EQ(chosen("post", "execute", false), std::vector<std::string>{"second-post"});
    EXPECT_TRUE(chosen("prep", "commit", false).empty());
}

// Which actions each kind of component brings, with and without the run-for-all flag.
TEST_F(BootstrapperRun, ChoiceFollowsTheComponentsStates) {
    auto base = add(OmComponent::UP2DATE, OmComponent::REQ_LEAVE, "base");
    auto added = add(OmComponent::INSTALL, OmComponent::REQ_INSTALL, "added");
    auto kept = add(OmComponent::UP2DATE, OmComponent::REQ_LEAVE, "kept");
    auto partial = add(OmComponent::UPGRADE, OmComponent::REQ_LEAVE, "partial");
    // Makes the difference for a component whose request is LEAVE: partial brings its install
    // action even without run-for-all, where kept brings none.
    partial->setPartialUpgrade(true);
    auto removed = add(OmComponent::UP2DATE, OmComponent::REQ_REMOVE, "removed");
    auto absent = add(OmComponent::INSTALL, OmComponent::REQ_LEAVE, "absent");
    for (const auto& c : {base, added, kept, partial, removed, absent})
        c->actions = {action(c->name, "post", "execute", 0),
                      action(c->name + "-rm", "post", "execute", 0, 0, true, "remove")};
    setBuildActions("prod", {action("build-install", "post", "execute", 1),
                             action("build-remove", "post", "execute", 1, 0, true, "remove")});

    // Removed and absent bring nothing in either call, not even the -rm action of the component
    // being removed. As prod also gains and keeps components, its build contributes the install
    // action and not the remove one.
    EXPECT_EQ(chosen("post", "execute", false), (std::vector<std::string>{"added", "partial", "build-install"}));
    EXPECT_EQ(chosen("post", "execute", true),
              (std::vector<std::string>{"base", "added", "kept", "partial", "build-install"}));
}

TEST_F(BootstrapperRun, ProductThatOnlyLosesComponentsRunsItsBuildsRemoveActions) {
    add(OmComponent::UP2DATE, OmComponent::REQ_REMOVE, "base");
    add(OmComponent::UP2DATE, OmComponent::REQ_REMOVE, "extra");
    add(OmComponent::INSTALL, OmComponent::REQ_LEAVE, "never");
    setBuildActions("prod", {action("build-install", "prep", "execute", 0),
                             action("build-remove", "prep", "execute", 0, 0, true, "remove")});
    testsupport::quietLog(3);
    // Nothing of prod is installed or kept: two components go, and the third was not there and
    // stays away. So the build's operation switches to remove, which the last log line shows after
    // the second slash.
    EXPECT_EQ(chosen("prep", "execute", false), std::vector<std::string>{"build-remove"});
    EXPECT_EQ(takeLog(),
              "base: do not run component specific actions for prep/execute/\n"
              "extra: do not run component specific actions for prep/execute/\n"
              "never: do not run component specific actions for prep/execute/\n"
              "prod: get build specific actions for prep/execute/remove\n");
}

TEST_F(BootstrapperRun, NonCriticalFailureIsPassedOverAndCommitRuns) {
    auto base = add(OmComponent::INSTALL, OmComponent::REQ_INSTALL, "base");
    // soft-fail exits with 1 but is not critical, so the stage goes on to hard-ok, counts as
    // passed and is followed by commit instead of rollback.
    base->actions = {action("soft-fail", "prep", "execute", 1, 1, false), action("hard-ok", "prep", "execute", 2),
                     action("commit", "prep", "commit", 0), action("rollback", "prep", "rollback", 0)};
    EXPECT_TRUE(Bootstrapper::performActions(manager, "prep", false));
    EXPECT_EQ(ran(), (std::vector<std::string>{"soft-fail", "hard-ok", "commit"}));
}

TEST_F(BootstrapperRun, CriticalFailureStopsTheStageAndRollsBackWithoutRunForAll) {
    auto base = add(OmComponent::INSTALL, OmComponent::REQ_INSTALL, "base");
    auto kept = add(OmComponent::UP2DATE, OmComponent::REQ_LEAVE, "kept");
    // The order puts kept-execute at 0, first at 1 and hard-fail, which exits with 3, at 2, so the
    // action at 3 is not reached. Run-for-all brings kept-execute in; kept-rollback is missing
    // from the trace because the rollback stage is chosen without that flag.
    base->actions = {action("first", "post", "execute", 1), action("hard-fail", "post", "execute", 2, 3),
                     action("after", "post", "execute", 3), action("commit", "post", "commit", 0),
                     action("rollback", "post", "rollback", 0)};
    kept->actions = {action("kept-execute", "post", "execute", 0), action("kept-rollback", "post", "rollback", 0)};
    EXPECT_FALSE(Bootstrapper::performActions(manager, "post", true));
    EXPECT_EQ(ran(), (std::vector<std::string>{"kept-execute", "first", "hard-fail", "rollback"}));
}

// Every non-zero exit of a critical action that ran fails its stage and rolls the
// phase back, whatever the code: 251 and 127 are the command's own, not a start
// that failed (which raises instead).
TEST_F(BootstrapperRun, EveryNonZeroExitOfACriticalActionRollsBack) {
    auto base = add(OmComponent::INSTALL, OmComponent::REQ_INSTALL, "base");
    // The trace file is removed in each round because actions append to it; in the first round
    // there is none yet, and the result of unlink is ignored.
    for (int code : {1, 127, 250, 251, 252, 255}) {
        ::unlink(trace.c_str());
        base->actions = {action("fails", "prep", "execute", 1, code), action("after", "prep", "execute", 2),
                         action("commit", "prep", "commit", 0), action("rollback", "prep", "rollback", 0)};
        EXPECT_FALSE(Bootstrapper::performActions(manager, "prep", false)) << code;
        EXPECT_EQ(ran(), (std::vector<std::string>{"fails", "rollback"})) << code;
    }
}

TEST_F(BootstrapperRun, PackagesFailureRunsThePkgsRollbackStage) {
    auto base = add(OmComponent::INSTALL, OmComponent::REQ_INSTALL, "base");
    base->actions = {action("pkgs-execute", "pkgs", "execute", 0), action("pkgs-rollback", "pkgs", "rollback", 0),
                     action("prep-rollback", "prep", "rollback", 0)};
    // Exits with 1: the call returns false and both rollback actions have run. prep-rollback stays
    // out by its sequence, pkgs-execute by its stage.
    setBuildActions("prod", {action("build-pkgs-rollback", "pkgs", "rollback", 0, 1)});
    EXPECT_FALSE(Bootstrapper::performPkgsFailureActions(manager));
    EXPECT_EQ(ran(), (std::vector<std::string>{"pkgs-rollback", "build-pkgs-rollback"}));
}

TEST_F(BootstrapperRun, ActionOutputReachesTheLogAndItsSummary) {
    testsupport::quietLog(3);  // the debug level: the action's summary is a developer's line
    // Stage, order and operation are left alone, so the summary shows their defaults: execute, 0
    // and install.
    Bootstrapper::Action_ExecCmd a;
    a.sequence = "prep";
    a.parent_name = "rel-1";
    a.arch = "noarch";
    a.exec_cmd = "echo out; echo err >&2; exit 4";
    EXPECT_FALSE(a.execute());
    const std::string log = takeLog();
    EXPECT_NE(log.find("out\n"), std::string::npos) << log;
    EXPECT_NE(log.find("err\n"), std::string::npos) << log;
    // Begins after the elapsed time, which differs from run to run; the text before the time is
    // looked for on its own.
    const std::string summary =
        "sec.): parent_name='rel-1', sequence='prep', stage='execute', sequence_order='0', operation='install', "
        "exec_cmd='echo out; echo err >&2; exit 4', m_arch='noarch', exit code: 4, output: out\n";
    EXPECT_NE(log.find("Bootstrapper has finished action (exec time: "), std::string::npos) << log;
    EXPECT_NE(log.find(summary), std::string::npos) << log;
}

TEST_F(BootstrapperRun, CommandKilledBySignalRaisesAndSkipsTheNextStage) {
    auto base = add(OmComponent::INSTALL, OmComponent::REQ_INSTALL, "base");
    base->actions = {action("first", "prep", "execute", 0), action("rollback", "prep", "rollback", 0),
                     action("commit", "prep", "commit", 0)};
    // Built by hand, as action() would end the command with an exit code. Here the shell kills
    // itself, $$ being its own process id, so there is no exit code to judge.
    auto killed = std::make_shared<Bootstrapper::Action_ExecCmd>();
    killed->sequence = "prep";
    // Puts it behind first, whose order is 0 and whose name therefore reaches the trace.
    killed->sequence_order = 1;
    killed->exec_cmd = "kill -KILL $$";
    base->actions.push_back(killed);
    try {
        Bootstrapper::performActions(manager, "prep", false);
        ADD_FAILURE() << "a killed action passed";
    } catch (const error& e) {
        EXPECT_EQ(e.kind(), errkind::commandKilled);
    }
    // Neither commit nor rollback ran: the exception leaves performActions() before a next stage
    // is picked.
    EXPECT_EQ(ran(), std::vector<std::string>{"first"});
}

}  // namespace
