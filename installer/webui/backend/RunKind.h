#pragma once

#include <memory>
#include <vector>

class ComponentManager;
class Release;

// What a run changes, as far as the pages' wording goes.
struct RunChanges {
    // The update modes of the selected releases (Release::update_mode_t).
    std::vector<int> releaseModes;
    bool adds = false;      // a component not installed yet is to be installed
    bool updates = false;   // an installed component gets a newer build
    bool removals = false;  // an installed component is to be removed
};

// The selected releases' modes alone: what the choice of releases tells before their
// components are loaded.
RunChanges releaseChangesOf(const std::vector<std::shared_ptr<Release>>& releases);

// The selected releases' modes and the components' requests as they stand.
RunChanges runChangesOf(const std::vector<std::shared_ptr<Release>>& releases, const ComponentManager& components);

// One of protocol::runKind: a product not installed makes an installation, a new
// release of an installed one (major or minor) an upgrade. With the installed releases
// kept, removals alone make a removal, added or removed components an add/remove run,
// and the rest an update.
const char* runKindOf(const RunChanges& changes);
