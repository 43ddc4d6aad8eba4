/*
 * Works out which kind of run the pages should speak of. The modes of the selected releases are
 * collected first, a visit to the components then sets the flags, and the result is reduced to one
 * protocol word in a fixed order of precedence.
 */
#include "installer/webui/backend/RunKind.h"

#include <algorithm>

#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmComponent.h"
#include "installer/webui/protocol/ProtocolNames.h"

RunChanges releaseChangesOf(const std::vector<std::shared_ptr<Release>>& releases) {
    RunChanges changes;
    for (const auto& release : releases) changes.releaseModes.push_back(release->getUpdateMode());
    return changes;
}

RunChanges runChangesOf(const std::vector<std::shared_ptr<Release>>& releases, const ComponentManager& components) {
    RunChanges changes = releaseChangesOf(releases);
    struct Requests : ComponentManager::Visitor {
        explicit Requests(RunChanges& into) : changes(into) {}
        void visit(const std::shared_ptr<OmComponent>& c) override {
            // Tested before the early return, because a component that is to be removed need not
            // carry an install request and would otherwise be missed.
            if (c->willBeRemoved()) changes.removals = true;
            if (c->getRequestMode() != OmComponent::REQ_INSTALL) return;
            const OmComponent::install_mode_t mode = c->getInstallMode();
            if (mode == OmComponent::INSTALL) changes.adds = true;
            if (mode == OmComponent::UPGRADE) changes.updates = true;
        }
        RunChanges& changes;
    } requests(changes);
    components.accept(requests);
    return changes;
}

// The first matching rule wins, so a mode that installs or upgrades a release outranks the
// component flags. Removals together with updates are no pure removal and end as an add/remove
// run; updates alone fall through to the last line.
const char* runKindOf(const RunChanges& changes) {
    const auto has = [&changes](int mode) {
        return std::find(changes.releaseModes.begin(), changes.releaseModes.end(), mode) != changes.releaseModes.end();
    };
    if (has(Release::MODE_INSTALL)) return protocol::runKind::install;
    // A new release of an installed product is an upgrade whether or not it needs a new
    // licence key: the operator moves the product to another release either way.
    if (has(Release::MODE_UPGRADE) || has(Release::MODE_UPDATE)) return protocol::runKind::upgrade;
    if (changes.removals && !changes.adds && !changes.updates) return protocol::runKind::removal;
    if (changes.adds || changes.removals) return protocol::runKind::addRemove;
    return protocol::runKind::update;
}
