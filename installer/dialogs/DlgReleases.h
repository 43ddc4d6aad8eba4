#pragma once

#include <memory>
#include <string>
#include <vector>

#include "installer/dialogs/Dialog.h"

class BuildManager;
class Release;
class Repository;

// The releases page keeps the operator's choice of its own: it reads the catalogue
// and never selects on it. After Forward the flow asks the run for a selection of
// the releases chosen here.
class DlgReleases : public Dialog {
public:
    DlgReleases(BuildManager& builds, Repository* repository) : builds(builds), repository(repository) {}

    // The check before going forward: something chosen, every upgrade confirmed,
    // the chosen releases compatible with each other (the operator may accept
    // warnings). Asks and tells through pages of its own.
    bool canContinue();

    // Chooses the release in place of its product's other one.
    virtual void choose(const std::shared_ptr<Release>& release);
    void unchoose(const std::string& productId);
    bool isChosen(const Release& release) const;
    // The ids of the chosen releases in the catalogue's order.
    std::vector<std::string> chosenIds() const;

    // The advanced settings page that S opens; set by the flow, not owned.
    Dialog* settingsDialog = nullptr;
    // The releases chosen, at most one per product as the page's own steps keep it:
    // two of one product are a fault of ours, refused when going forward.
    std::vector<std::shared_ptr<Release>> chosen;

protected:
    BuildManager& builds;
    // Needed by the compatibility check; none is an internal error there.
    Repository* repository;
};

// Asks once per server whether the operator agrees to send feedback, and records the answer.
void askCustomerFeedback();
