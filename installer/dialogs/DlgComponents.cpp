/*
 * Turns a toggle on the components page into a request on the component trees, and settles with
 * the operator what else that request changes. The constructor prepares the trees, then toggle
 * finds the step from the component's current mark and lets the resulting state object apply it
 * through the shared manager. The confirmation function judges a change set that is already
 * resolved: it only answers whether to apply it and changes nothing itself.
 */
#include "installer/dialogs/DlgComponents.h"

#include <string>
#include <vector>

#include "common/messagestore/MessageFormat.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/dialogs/ChangeState.h"
#include "installer/dialogs/DlgMaker.h"

namespace {

void tell(DlgMaker& maker, const Said& message) { maker.createMessage(message)->show(); }

}  // namespace

DlgComponents::DlgComponents(ComponentManager& manager, DlgMaker& maker) : manager(manager), maker(maker) {
    // The base is marked first, so the visitor below runs over trees that already hold that
    // request.
    if (manager.getBaseComponent(std::string())->getInstallMode() == OmComponent::INSTALL) manager.markBaseForInstall();
    ComponentManager::MarkNeedForRequired required(&manager);
    manager.accept(required);
}

void DlgComponents::toggle(const std::shared_ptr<OmComponent>& component) {
    const int row = ChangeState::rowOf(*component);
    // The first lookup checks that the row holds the mark, the second takes the step from it. An
    // upgradable component marked "*" is in row 1: now is the upgrade entry, next is keep, and
    // keep is what gets applied. In row 3 both are the invalid state, whose apply refuses.
    const std::unique_ptr<ChangeState> now = ChangeState::select(row, component->getStatusMark(), component, false);
    const std::unique_ptr<ChangeState> next = ChangeState::select(now->row, now->mark, component, true);
    next->apply(manager, maker);
}

bool confirmImplicitChanges(const ComponentsChangeset& changeset, DlgMaker& maker) {
    if (!changeset.getConflictingNames().empty()) {
        const Said names = said_names(changeset.shownConflicting());
        tell(maker, said_lines(said_lines(said_lines(said(msg::components_group_deny_conflict), names),
                                          said(msg::components_group_deny_conflict_suggestion)),
                               said_nothing()));
        return false;
    }

    const struct {
        MessageKey lead;
        ShownNames names;
    } lists[] = {
        {msg::components_install_also, changeset.shownImplied(ComponentsChangeset::Implied::installs)},
        {msg::components_remove_also, changeset.shownImplied(ComponentsChangeset::Implied::removals)},
        {msg::components_unmark_also, changeset.shownImplied(ComponentsChangeset::Implied::leaves)},
    };
    bool implied = false;
    for (const auto& list : lists) implied = implied || !list.names.empty();
    if (!implied) return true;

    const auto denied = changeset.getDeniedImplicitRemovals();
    if (!denied.empty()) {
        tell(maker, said_lines(said_lines(said(msg::components_deny_implicit_remove),
                                          said_names(OmComponent::shownDescribed(denied))),
                               said_nothing()));
        return false;
    }

    // Exactly one explicit name takes the single wording, any other count the group wording.
    Said question = said(changeset.getExplicitNames().size() == 1 ? msg::components_toggle_also
                                                                  : msg::components_group_toggle_also);
    for (const auto& list : lists)
        if (!list.names.empty()) question = said_lines(question, said_joined(said(list.lead), said_names(list.names)));
    question = said_lines(said_lines(question, said_nothing()), said(msg::components_install_remove_them));
    // Any result other than Yes counts as a refusal.
    return maker.createYesNo(question)->show() == Dialog::Yes;
}
