/*
 * Reads shell actions from XML, chooses those that fit a phase of the installation and runs them
 * in order. loadActions fills an owner's list; getActionsSequence later sends a SequenceGetter
 * through the component manager, which takes component actions during the walk and build actions
 * after it, and sorts the result for runActions. performActions combines these into an execute
 * stage followed by commit or rollback. The chosen lists hold plain pointers, so the owning
 * components and builds must stay alive and keep their action lists unchanged until the run is
 * over.
 */
#include "installer/components/Bootstrapper.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <sstream>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/Text.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/catalogue/Build.h"
#include "installer/components/ComponentManager.h"

namespace Bootstrapper {

Action::~Action() = default;

std::string Action_ExecCmd::describe() const {
    std::ostringstream os;
    os << "parent_name='" << parent_name << "', sequence='" << sequence << "', stage='" << stage
       << "', sequence_order='" << sequence_order << "', operation='" << operation << "', exec_cmd='" << exec_cmd
       << "', m_arch='" << arch << "'";
    return os.str();
}

bool Action_ExecCmd::execute() {
    const std::string description = describe();
    DebugLog() << " Execute bootstrapper action: " << exec_cmd;
    // A steady clock keeps the measured time right even if the system time is changed while the
    // command runs.
    const auto started = std::chrono::steady_clock::now();
    // The action's own output and errors reach the log as they come, so that a
    // hanging command shows where it stands; only the output is kept for the summary.
    std::ostringstream output, errors;
    const int code = check_exit_status(exec_cmd, true, false, &output, &errors);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    DebugLog() << "Bootstrapper has finished action (exec time: " << seconds << " sec.): " << description
                   << ", exit code: " << code << ", output: " << output.str();
    return code == 0;
}

// Copies through the concrete type, so the command is kept, and replaceText on the copy leaves the
// original alone.
std::unique_ptr<Action> Action_ExecCmd::clone() const { return std::make_unique<Action_ExecCmd>(*this); }

void Action_ExecCmd::replaceText(const std::string& search, const std::string& replacement) {
    // An empty search text is found at every position, so the loop below would never end.
    if (search.empty()) return;
    std::string::size_type pos = 0;
    while ((pos = exec_cmd.find(search, pos)) != std::string::npos) {
        exec_cmd.replace(pos, search.size(), replacement);
        // Continues behind the inserted text. Replacing "a" by "aa" in "ba" gives "baa" with pos
        // 3, and the search ends instead of finding its own insertion.
        pos += replacement.size();
    }
}

bool SequenceMatch::matches(const Action& action) const {
    return action.sequence == sequence && action.stage == stage && action.operation == operation;
}

namespace {

// The value of an optional attribute, or the default when the attribute is absent
// (an attribute present but empty keeps its empty value).
std::string attributeOr(const TiXmlElement* e, const char* name, const std::string& absent) {
    const char* value = e->Attribute(name);
    return value ? std::string(value) : absent;
}

std::int32_t orderValue(const std::string& text) {
    const long long value = to_long(text);
    // Checked in the wider type before narrowing, so 2147483648 is refused instead of turning into
    // a negative order.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw keyed_error(errkind::unclassified, msg::err_non_digit);
    return static_cast<std::int32_t>(value);
}

// Collects the actions of one stage: each component's own, by its state, and marks
// which products keep something installed (2) or only lose components (1); their
// builds' actions follow in product-id order.
class SequenceGetter : public ComponentManager::Visitor {
public:
    SequenceGetter(const SequenceMatch& match, ActionPtrs& chosen, bool runForAll)
        : match(match), chosen(chosen), runForAll(runForAll) {}

    void visit(const std::shared_ptr<OmComponent>& c) override {
        const bool removing = c->getRequestMode() == OmComponent::REQ_REMOVE;
        const bool installed = c->isInstalled();
        // A component to be installed qualifies, and so does an installed one under partial
        // upgrade; an installed one without changes needs runForAll. One being removed never does,
        // so the remove operation is asked for only from builds.
        const bool qualifies = !removing && (c->getRequestMode() == OmComponent::REQ_INSTALL ||
                                             (installed && (c->isPartialUpgrade() || runForAll)));
        if (qualifies && !c->actions.empty()) {
            match.operation = operationInstall;
            DebugLog() << c->name << ": get component specific actions for " << stageText();
            for (const auto& a : c->actions)
                if (match.matches(*a)) chosen.push_back(a.get());
        } else {
            DebugLog() << c->name << ": do not run component specific actions for " << stageText();
        }

        // Looking up the product creates a mark of 0, which stays if none of its components
        // changes. Install outranks remove in whatever order the components come: remove, install,
        // remove gives 1, 2, 2.
        int& mark = products[c->getProductId()];
        if (c->willBeInstalled())
            mark = productInstall;
        else if (c->willBeRemoved() && mark != productInstall)
            mark = productRemove;
    }

    // The builds' actions, once every component has been seen.
    void appendBuildActions(const ComponentManager& manager) {
        for (const auto& [productId, mark] : products) {
            // Products that were seen but not changed contribute no build actions.
            if (mark == 0) continue;
            match.operation = mark == productInstall ? operationInstall : operationRemove;
            DebugLog() << productId << ": get build specific actions for " << stageText();
            const auto base = manager.getBaseComponent(productId);
            for (const auto& a : manager.getBuildActions(base->getBuild().get()))
                if (match.matches(*a)) chosen.push_back(a.get());
        }
    }

private:
    // Both marks must differ from 0, the value a new map entry starts with.
    static constexpr int productRemove = 1;
    static constexpr int productInstall = 2;

    std::string stageText() const { return match.sequence + "/" + match.stage + "/" + match.operation; }

    // A copy of its own, because the operation is rewritten during the walk; the caller's match
    // stays untouched.
    SequenceMatch match;
    ActionPtrs& chosen;
    bool runForAll;
    // The sorted map makes the order of build actions with equal sequence_order the same on every
    // run.
    std::map<std::string, int> products;
};

}  // namespace

// Actions are appended one by one, so when a later element raises an error, those read before it
// remain in the list.
void loadActions(ActionList& actions, const TiXmlElement* element, const std::string& parentName) {
    if (!element) throw tinybind::detail::no_element();
    for (const TiXmlElement* e = element->FirstChildElement("action"); e; e = e->NextSiblingElement("action")) {
        auto action = std::make_shared<Action_ExecCmd>();
        action->sequence = tinybind::get_required_attribute(e, "sequence");
        action->stage = attributeOr(e, "stage", stageExecute);
        action->sequence_order = orderValue(attributeOr(e, "sequence-order", "0"));
        action->operation = attributeOr(e, "operation", operationInstall);
        // Only the exact text "false" makes an action non-critical; "no", "0" or an empty value
        // leave it critical.
        action->critical = attributeOr(e, "critical", "true") != "false";
        action->exec_cmd = tinybind::get_required_attribute(e, "exec-cmd");
        action->arch = attributeOr(e, "arch", "");
        action->parent_name = parentName;
        DebugLog() << " add action sequence: " << action->sequence << ", sequence_order:" << action->sequence_order
                        << ", operation:" << action->operation << ", stage:" << action->stage
                        << ", exec_cmd: " << action->exec_cmd;
        // Comes last because the move empties the pointer that the log line still reads.
        actions.push_back(std::move(action));
    }
}

void getActionsSequence(const ComponentManager& manager, const SequenceMatch& match, ActionPtrs& chosen,
                        bool runForAll) {
    SequenceGetter getter(match, chosen, runForAll);
    manager.accept(getter);
    getter.appendBuildActions(manager);
    // Stability keeps component actions ahead of build actions of equal order: component 10, build
    // 0, build 10 becomes build 0, component 10, build 10. The whole list is sorted, including
    // anything it held before the call.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Action* a, const Action* b) { return a->sequence_order < b->sequence_order; });
}

bool runActions(const ActionPtrs& actions) {
    for (Action* a : actions)
        if (!a->execute() && a->critical) return false;
    return true;
}

bool performActions(const ComponentManager& manager, const std::string& sequence, bool runForAll) {
    ActionPtrs chosen;
    getActionsSequence(manager, SequenceMatch(sequence, stageExecute), chosen, runForAll);
    const bool succeeded = runActions(chosen);

    // getActionsSequence appends, so without this the execute actions would run a second time.
    chosen.clear();
    if (succeeded)
        getActionsSequence(manager, SequenceMatch(sequence, stageCommit), chosen, runForAll);
    else
        getActionsSequence(manager, SequenceMatch(sequence, stageRollback), chosen, false);
    // The result is dropped on purpose of the contract: a failing commit or rollback action does
    // not change what the caller is told about the execute stage.
    runActions(chosen);
    return succeeded;
}

// No execute stage runs here, and the returned value is the outcome of the rollback actions
// themselves, unlike in performActions.
bool performPkgsFailureActions(const ComponentManager& manager) {
    ActionPtrs chosen;
    getActionsSequence(manager, SequenceMatch(sequencePkgs, stageRollback), chosen, false);
    return runActions(chosen);
}

}  // namespace Bootstrapper
