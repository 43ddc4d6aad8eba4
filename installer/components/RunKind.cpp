#include "installer/components/RunKind.h"

#include <algorithm>

#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmComponent.h"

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

RunKind runKindFrom(const RunChanges& changes) {
    const auto has = [&changes](int mode) {
        return std::find(changes.releaseModes.begin(), changes.releaseModes.end(), mode) != changes.releaseModes.end();
    };
    if (has(Release::MODE_INSTALL)) return RunKind::install;
    // A new release of an installed product is an upgrade whether or not it needs a new
    // licence key: the operator moves the product to another release either way.
    if (has(Release::MODE_UPGRADE) || has(Release::MODE_UPDATE)) return RunKind::upgrade;
    if (changes.removals && !changes.adds && !changes.updates) return RunKind::removal;
    if (changes.updates && !changes.adds && !changes.removals) return RunKind::update;
    // Components added or removed, or nothing asked yet: what the operator is about is
    // changing the product's components, and nothing is being updated.
    return RunKind::addRemove;
}

RunKind currentRunKind(const BuildManager& builds, const ComponentManager& components) {
    std::vector<std::shared_ptr<Release>> selected;
    for (const auto& release : builds.getReleases(true))
        if (release->isSelected()) selected.push_back(release);
    // Nothing chosen yet: the words of an installation, as before the choice.
    if (selected.empty()) return RunKind::install;
    return runKindFrom(runChangesOf(selected, components));
}
