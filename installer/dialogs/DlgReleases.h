#pragma once

#include "installer/dialogs/Dialog.h"

class BuildManager;
class DlgMaker;
class Repository;

// The releases page works on the catalogue's release selection: every choice is
// made there at once, and the flow reads it back after Forward.
class DlgReleases : public Dialog {
public:
    // The page asks and tells through pages of the maker that made it.
    DlgReleases(BuildManager& builds, Repository* repository, DlgMaker& maker)
        : builds(builds), repository(repository), maker(maker) {}

    // The check before going forward: something selected, every upgrade confirmed,
    // the selected releases compatible with each other (the operator may accept
    // warnings).
    bool canContinue();

    // The advanced settings page that S opens; set by the flow, not owned.
    Dialog* settingsDialog = nullptr;

protected:
    BuildManager& builds;
    // Needed by the compatibility check; none is an internal error there.
    Repository* repository;
    DlgMaker& maker;
};
