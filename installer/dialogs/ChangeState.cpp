/*
 * Decides what happens when the operator changes a component's mark on the components page. A
 * component's install mode gives a table row, and the row lists its marks in the order they cycle;
 * select finds the current mark there and creates the state for it or for the one after it.
 * Applying that state turns it into a request, which is resolved against the other components,
 * confirmed and only then applied. Where no change is possible, select gives an invalid state
 * instead, and the reason is raised when that state is applied.
 */
#include "installer/dialogs/ChangeState.h"

#include <utility>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/catalogue/Build.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/dialogs/DlgComponents.h"

namespace {

// The place support knows these checks by.
const char* const place = "installer/DlgComponents";

constexpr ErrorKind notAvailable{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
constexpr ErrorKind unresolvable{ErrorClass::dependencies, RetryAdvice::none, SystemState::stable,
                                 SupportAdvice::maybe};

using Entry = std::pair<char, std::shared_ptr<const ChangeState::BaseInstantiator>>;
using Row = std::vector<Entry>;
// Rows 0 to 2 are the ones with marks. rowOf gives 3 for the remaining modes, which lies outside
// the table on purpose: select turns it into the invalid state.
constexpr int tableRows = 3;

// Built on first use and never changed afterwards; both removal entries share one
// instantiator.
const Row* changeStateTable() {
    // The order of entries in a row is the order in which the marks follow one another, the last
    // leading back to the first. The row index must agree with rowOf.
    static const std::vector<Row> table = [] {
        const auto remove = std::make_shared<const ChangeState::Instantiator<ChangeStateRemove>>();
        std::vector<Row> rows(tableRows);
        rows[0] = {{'=', std::make_shared<const ChangeState::Instantiator<ChangeStateLeaveInstalled>>()},
                   {'X', remove}};
        rows[1] = {{'*', std::make_shared<const ChangeState::Instantiator<ChangeStateUpdate>>()},
                   {' ', std::make_shared<const ChangeState::Instantiator<ChangeStateNoUpdate>>()},
                   {'X', remove}};
        rows[2] = {{' ', std::make_shared<const ChangeState::Instantiator<ChangeStateLeaveNotInstalled>>()},
                   {'*', std::make_shared<const ChangeState::Instantiator<ChangeStateInstall>>()}};
        return rows;
    }();
    return table.data();
}

}  // namespace

ChangeState::~ChangeState() {}
ChangeState::BaseInstantiator::~BaseInstantiator() {}

// The rows run opposite to the mode values: a mode of value 3 gives row 0 and one of value 1 gives
// row 2.
int ChangeState::rowOf(const OmComponent& component) {
    const OmComponent::install_mode_t mode = component.getInstallMode();
    if (mode >= OmComponent::INSTALL && mode <= OmComponent::UP2DATE) return 3 - mode;
    return 3;
}

// Needs both the build's uninstall support and the component's own flag; a component without a
// build cannot be removed.
bool ChangeState::removalAllowed(const OmComponent& component) {
    const auto& build = component.getBuild();
    return build && build->hasUninstallSupport() && component.uninstall_support;
}

// Without `next` this gives the state of the mark itself, with it the state that follows. In row 1
// the marks go from '*' to ' ' to 'X' and back to '*'. The created state is passed the mark the
// component had, not the one it moves to.
std::unique_ptr<ChangeState> ChangeState::select(int row, char mark, const component_ptr& component, bool next) {
    if (row < 0 || row >= tableRows || mark == '!') return std::make_unique<ChangeStateInvalid>(row, mark, component);
    const Row& entries = changeStateTable()[row];
    std::size_t at = 0;
    while (at < entries.size() && entries[at].first != mark) ++at;
    // A mark its row does not hold: a state the trees should never be in, such as a
    // removal requested for a component that is not installed.
    if (at == entries.size()) throw OM_INTERNAL_ERROR_AT(place, __LINE__);
    if (!next) return entries[at].second->create(row, mark, component);

    at = (at + 1) % entries.size();
    // Passes over a removal that is not allowed: in row 1, ' ' at index 1 moves to 'X' at 2, then
    // to (2 + 1) % 3 = 0, which is '*'.
    if (entries[at].first == 'X' && !removalAllowed(*component)) at = (at + 1) % entries.size();
    // Back at the starting mark, there is nothing to change to. This happens in row 0, where '='
    // has just 'X' beside it: with removal not allowed, the step wraps round to '='.
    if (entries[at].first == mark) return std::make_unique<ChangeStateInvalid>(row, mark, component);
    return entries[at].second->create(row, mark, component);
}

// Works on a changeset of its own, so the manager's requests change only through the last step. An
// unresolvable request raises an error before the operator is asked, and an unconfirmed one is
// dropped with the changeset.
void ChangeState::changeRequest(ComponentManager& manager, DlgMaker& maker, OmComponent::request_mode_t request) const {
    // Explicit names are recorded by the resolution itself, for every entry it starts with.
    ComponentsChangeset changeset;
    changeset.setRequest(component, request);
    if (!manager.resolveComponents(&changeset))
        throw keyed_error(unresolvable, msg::err_comp_state_conflict, component->getDisplayName());
    if (confirmImplicitChanges(changeset, maker)) manager.applyChangeset(changeset);
}

void ChangeStateUpdate::apply(ComponentManager& manager, DlgMaker& maker) const {
    changeRequest(manager, maker, OmComponent::REQ_INSTALL);
}
void ChangeStateNoUpdate::apply(ComponentManager& manager, DlgMaker& maker) const {
    changeRequest(manager, maker, OmComponent::REQ_LEAVE);
}
void ChangeStateRemove::apply(ComponentManager& manager, DlgMaker& maker) const {
    changeRequest(manager, maker, OmComponent::REQ_REMOVE);
}
void ChangeStateInstall::apply(ComponentManager& manager, DlgMaker& maker) const {
    changeRequest(manager, maker, OmComponent::REQ_INSTALL);
}
void ChangeStateLeaveInstalled::apply(ComponentManager& manager, DlgMaker& maker) const {
    changeRequest(manager, maker, OmComponent::REQ_LEAVE);
}
void ChangeStateLeaveNotInstalled::apply(ComponentManager& manager, DlgMaker& maker) const {
    changeRequest(manager, maker, OmComponent::REQ_LEAVE);
}

// Finds out why select had no state to offer, from the general reason to the particular one, and
// always ends in an error. The build is tested before the component's own flag, because a missing
// build or one without uninstall support has a message of its own.
void ChangeStateInvalid::apply(ComponentManager&, DlgMaker&) const {
    if (row == 3 || mark == '!') throw keyed_error(notAvailable, msg::err_comp_notavail, component->getDisplayName());
    const auto& build = component->getBuild();
    if (!build || !build->hasUninstallSupport())
        throw keyed_error(errkind::user, msg::err_comp_instalr, component->getDescription());
    // The case of '=' in row 0 when the build could be uninstalled but the component's own flag
    // forbids it.
    if (mark == '=' && !component->uninstall_support)
        throw keyed_error(errkind::user, msg::err_comp_uninstall_not_supported, component->getDescription());
    DebugLog() << "Warning: components state machine reached ChangeStateInvalid with unrecognized state";
    throw OM_INTERNAL_ERROR_AT(place, __LINE__);
}
