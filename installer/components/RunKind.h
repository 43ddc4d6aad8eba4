#pragma once

#include <memory>
#include <vector>

class BuildManager;
class ComponentManager;
class Release;

// What a run does to the system, as far as its words go: every front end names the
// run by it on its pages, in its legends and in the lines of the installation log.
enum class RunKind { install, upgrade, update, addRemove, removal };

// What a run changes.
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

// A product not installed makes an installation, a new release of an installed one
// (major or minor) an upgrade. With the installed releases kept, removals alone make
// a removal, updates alone an update, and anything else (nothing requested yet among
// it) an add/remove run.
RunKind runKindFrom(const RunChanges& changes);

// The run that the catalogue's selected releases and the components' requests make
// as they stand (an installation while no release is selected): a page that changes
// the requests names the run anew at each redraw.
RunKind currentRunKind(const BuildManager& builds, const ComponentManager& components);
