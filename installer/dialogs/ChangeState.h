#pragma once

#include <memory>

#include "installer/components/OmComponent.h"

class ComponentManager;
class DlgMaker;

// What one toggle on the components page means. The component's install mode picks
// a row, its status mark the entry of that row it stands on; the entry after it names
// the state to apply, which becomes one request for the component. The rows:
//   0 up to date:     "=" keep, "X" remove
//   1 upgradable:     "*" upgrade, " " keep as it is, "X" remove
//   2 not installed:  " " leave out, "*" install
// Row 3 (not available) has no entries: every toggle there is refused. A removal is
// stepped over where the component may not be removed, so an upgradable component
// of a build without removal only cycles between upgrade and keep.
class ChangeState {
public:
    using component_ptr = std::shared_ptr<OmComponent>;

    ChangeState(int row, char mark, component_ptr component) : row(row), mark(mark), component(std::move(component)) {}
    virtual ~ChangeState();

    // The row of a component's install mode: 0 up to date, 1 upgradable, 2 not
    // installed, 3 anything else.
    static int rowOf(const OmComponent& component);
    // Both the component's build and the component itself allow its removal.
    static bool removalAllowed(const OmComponent& component);

    // With next false, the state of the given mark (validating that the row holds
    // it); with next true, the state that a toggle from that mark applies. The new
    // object carries the mark the toggle starts from. An entry missing from its row
    // is an internal error; row 3, the mark "!" and a cycle that would come back to
    // its own mark give the invalid state.
    static std::unique_ptr<ChangeState> select(int row, char mark, const component_ptr& component, bool next);

    // What the toggle implies for other components is asked through the maker's pages.
    virtual void apply(ComponentManager& manager, DlgMaker& maker) const = 0;

    const int row;
    const char mark;
    const component_ptr component;

    class BaseInstantiator;
    template <typename State>
    class Instantiator;

protected:
    // Resolves the request with its dependencies, explains what else it changes, and
    // applies it when the operator agrees; nothing is applied otherwise.
    void changeRequest(ComponentManager& manager, DlgMaker& maker, OmComponent::request_mode_t request) const;
};

class ChangeState::BaseInstantiator {
public:
    virtual ~BaseInstantiator();
    virtual std::unique_ptr<ChangeState> create(int row, char mark, const component_ptr& component) const = 0;
};

template <typename State>
class ChangeState::Instantiator : public ChangeState::BaseInstantiator {
public:
    std::unique_ptr<ChangeState> create(int row, char mark, const component_ptr& component) const override {
        return std::make_unique<State>(row, mark, component);
    }
};

// One class per state, so that the table names what each entry does.
#define OMNISETUP_CHANGE_STATE(Name)                                           \
    class Name : public ChangeState {                                          \
    public:                                                                    \
        using ChangeState::ChangeState;                                        \
        void apply(ComponentManager& manager, DlgMaker& maker) const override; \
    }
OMNISETUP_CHANGE_STATE(ChangeStateUpdate);
OMNISETUP_CHANGE_STATE(ChangeStateNoUpdate);
OMNISETUP_CHANGE_STATE(ChangeStateRemove);
OMNISETUP_CHANGE_STATE(ChangeStateInstall);
OMNISETUP_CHANGE_STATE(ChangeStateLeaveInstalled);
OMNISETUP_CHANGE_STATE(ChangeStateLeaveNotInstalled);
// Refuses the toggle with the reason its row and mark give; never changes anything.
OMNISETUP_CHANGE_STATE(ChangeStateInvalid);
#undef OMNISETUP_CHANGE_STATE
