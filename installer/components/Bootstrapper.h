#pragma once

// Installation actions: the shell commands that a build description and its
// components declare in their `bootstrapper` elements, run by the installer around
// the package transaction. Nothing here keeps state between calls: the actions
// live with their build or component, and each phase chooses them afresh from the
// component manager of the current selection.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ComponentManager;
class TiXmlElement;

namespace Bootstrapper {

// Sequences (phases). The flows run "prep", "post" and "pkgs"; actions of the other
// two are read and kept, never chosen.
inline constexpr const char* sequencePrep = "prep";
inline constexpr const char* sequencePost = "post";
inline constexpr const char* sequencePkgs = "pkgs";
inline constexpr const char* sequencePostPatch = "post-patch";
inline constexpr const char* sequenceValidate = "validate";
// Stages of a sequence.
inline constexpr const char* stageExecute = "execute";
inline constexpr const char* stageCommit = "commit";
inline constexpr const char* stageRollback = "rollback";
// Operations.
inline constexpr const char* operationInstall = "install";
inline constexpr const char* operationRemove = "remove";

// One action of a build or a component.
class Action {
public:
    virtual ~Action();

    // Runs the action; true on success. Failures of the command runner itself (a
    // command killed by a signal or that could not start) and the interruption of a
    // cancelled run are raised, not returned.
    virtual bool execute() = 0;
    // A copy owned by the caller.
    virtual std::unique_ptr<Action> clone() const = 0;
    // Replaces every occurrence of search in the action's command, left to right,
    // without rescanning what was put in.
    virtual void replaceText(const std::string& search, const std::string& replacement) = 0;

    std::string sequence;
    // "execute", "commit" or "rollback"; any text is kept, only these are asked for.
    std::string stage = stageExecute;
    std::int32_t sequence_order = 0;
    std::string operation = operationInstall;
    // The release id for a build's actions, the component's name for a component's.
    std::string parent_name;
    bool critical = true;
};

// The one kind of action: a shell command line.
class Action_ExecCmd : public Action {
public:
    bool execute() override;
    std::unique_ptr<Action> clone() const override;
    void replaceText(const std::string& search, const std::string& replacement) override;

    // "parent_name='...', sequence='...', ..., m_arch='...'": the action in log lines.
    std::string describe() const;

    std::string exec_cmd;
    // Shown in the description only.
    std::string arch;
};

// The actions a build or a component owns, in the order of its description. Held
// by shared pointer so that owners in lower layers (the catalogue's Build) can keep
// them without seeing this header.
using ActionList = std::vector<std::shared_ptr<Action>>;
// A chosen list: plain pointers into the owners' lists.
using ActionPtrs = std::vector<Action*>;

// Which actions a stage runs: all three fields equal, compared exactly.
struct SequenceMatch {
    SequenceMatch(std::string sequence, std::string stage) : sequence(std::move(sequence)), stage(std::move(stage)) {}
    bool matches(const Action& action) const;

    std::string sequence;
    std::string stage;
    std::string operation;
};

// Appends one Action_ExecCmd per `action` child of the element, in document order.
// A missing `sequence` or `exec-cmd` raises the XML layer's required-attribute
// error, a null element its "no element pointer" error, a `sequence-order` that is
// not a number the conversion's error.
void loadActions(ActionList& actions, const TiXmlElement* element, const std::string& parentName);

// Appends to chosen the actions of the selection that match: the components' own,
// then those of the builds of the products concerned, stably sorted by
// sequence_order. With runForAll, installed components left unchanged bring theirs too.
void getActionsSequence(const ComponentManager& manager, const SequenceMatch& match, ActionPtrs& chosen,
                        bool runForAll);

// Executes the actions in order: a failed non-critical action is passed over, the
// first failed critical one ends the run with false. An empty list succeeds.
bool runActions(const ActionPtrs& actions);

// One phase: the "execute" stage, then "commit" when it succeeded or "rollback"
// (without runForAll) when it failed. Returns whether "execute" succeeded.
bool performActions(const ComponentManager& manager, const std::string& sequence, bool runForAll);

// The "rollback" stage of the "pkgs" sequence, after a failed package transaction.
bool performPkgsFailureActions(const ComponentManager& manager);

}  // namespace Bootstrapper
