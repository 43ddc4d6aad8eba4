#include "installer/dialogs/DlgComponents.h"

#include <sstream>

#include "common/foundation/Messages.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/dialogs/ChangeState.h"
#include "installer/dialogs/DlgMaker.h"
#include "installer/dialogs/PageText.h"

namespace {

using page_text::text;

void join(std::ostream& os, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) os << (i ? ", " : "") << names[i];
}

void tell(DlgMaker& maker, const std::string& message) { maker.createMessage(message)->show(); }

}  // namespace

DlgComponents::DlgComponents(ComponentManager& manager, DlgMaker& maker) : manager(manager), maker(maker) {
    if (manager.getBaseComponent(std::string())->getInstallMode() == OmComponent::INSTALL) manager.markBaseForInstall();
    ComponentManager::MarkNeedForRequired required(&manager);
    manager.accept(required);
}

void DlgComponents::toggle(const std::shared_ptr<OmComponent>& component) {
    const int row = ChangeState::rowOf(*component);
    const std::unique_ptr<ChangeState> now = ChangeState::select(row, component->getStatusMark(), component, false);
    const std::unique_ptr<ChangeState> next = ChangeState::select(now->row, now->mark, component, true);
    next->apply(manager, maker);
}

std::vector<std::string> describeComponentNames(std::vector<std::string> names, const ComponentsChangeset& changeset) {
    for (std::string& name : names) {
        for (const auto& entry : changeset.getRequests()) {
            if (entry.first->name != name) continue;
            const std::string description = entry.first->getDescription();
            if (!description.empty()) name = description;
            break;
        }
    }
    return names;
}

bool confirmImplicitChanges(const ComponentsChangeset& changeset, DlgMaker& maker) {
    std::ostringstream message;
    const auto& conflicting = changeset.getConflictingNames();
    if (!conflicting.empty()) {
        message << text("components_group_deny_conflict") << "\n";
        join(message, std::vector<std::string>(conflicting.begin(), conflicting.end()));
        message << "\n" << text("components_group_deny_conflict_suggestion") << "\n";
        tell(maker, message.str());
        return false;
    }

    const struct {
        const char* lead;
        std::vector<std::string> names;
    } lists[] = {
        {"components_install_also", describeComponentNames(changeset.getImplicitInstalls(), changeset)},
        {"components_remove_also", describeComponentNames(changeset.getImplicitRemovals(), changeset)},
        {"components_unmark_also", describeComponentNames(changeset.getImplicitLeaves(), changeset)},
    };
    bool implied = false;
    for (const auto& list : lists) implied = implied || !list.names.empty();
    if (!implied) return true;

    const auto denied = changeset.getDeniedImplicitRemovals();
    if (!denied.empty()) {
        message << text("components_deny_implicit_remove") << "\n";
        for (std::size_t i = 0; i < denied.size(); ++i)
            message << (i ? ", " : "") << denied[i]->getDescription() << " (" << denied[i]->name << ")";
        message << "\n";
        tell(maker, message.str());
        return false;
    }

    message << text(changeset.getExplicitNames().size() == 1 ? "components_toggle_also"
                                                             : "components_group_toggle_also")
            << "\n";
    for (const auto& list : lists) {
        if (list.names.empty()) continue;
        message << text(list.lead);
        join(message, list.names);
        message << "\n";
    }
    message << "\n" << text("components_install_remove_them");
    return maker.createYesNo(message.str())->show() == Dialog::Yes;
}
