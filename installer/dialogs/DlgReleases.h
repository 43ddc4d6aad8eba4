#pragma once

#include "installer/dialogs/Dialog.h"

class BuildManager;
class Repository;

// The releases page works on the catalogue's release selection: every choice is
// made there at once, and the flow reads it back after Forward.
class DlgReleases : public Dialog {
public:
    DlgReleases(BuildManager& builds, Repository* repository) : builds(builds), repository(repository) {}

    // The check before going forward: something selected, every upgrade confirmed,
    // the selected releases compatible with each other (the operator may accept
    // warnings). Asks and tells through pages of its own.
    bool canContinue();

    // The advanced settings page that S opens; set by the flow, not owned.
    Dialog* settingsDialog = nullptr;

protected:
    BuildManager& builds;
    // Needed by the compatibility check; none is an internal error there.
    Repository* repository;
};

// Asks once per server whether the operator agrees to send feedback, and records the answer.
void askCustomerFeedback();
