#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "installer/dialogs/Dialog.h"

class BuildManager;
class DlgMaker;
class Release;
class ReleasesCompatibilityChecker;
class Repository;

// The releases page keeps the operator's choice of its own: it reads the catalogue
// and never selects on it. The run selects the chosen releases, and checks them,
// when the page asks it to before going forward.
class DlgReleases : public Dialog {
public:
    // The page asks and tells through pages of the maker that made it.
    DlgReleases(BuildManager& builds, Repository* repository, DlgMaker& maker)
        : builds(builds), repository(repository), maker(maker) {}

    // The check before going forward: something chosen, every upgrade confirmed,
    // the chosen releases compatible with each other (the operator may accept
    // warnings).
    bool canContinue();

    // Chooses the release in place of its product's other one.
    virtual void choose(const std::shared_ptr<Release>& release);
    void unchoose(const std::string& productId);
    bool isChosen(const Release& release) const;
    // The ids of the chosen releases in the catalogue's order.
    std::vector<std::string> chosenIds() const;

    // The advanced settings page that S opens; set by the flow, not owned.
    Dialog* settingsDialog = nullptr;
    // Has the chosen releases selected, and answers their compatibility check; set
    // by the flow, which owns the selection.
    using Selector = std::function<const ReleasesCompatibilityChecker&(const std::vector<std::shared_ptr<Release>>&)>;
    Selector select;
    // At most one release per product as the page's own steps keep it: two of one
    // product are a fault of ours, refused when going forward.
    std::vector<std::shared_ptr<Release>> chosen;

protected:
    BuildManager& builds;
    // Needed by the compatibility check; none is an internal error there.
    Repository* repository;
    DlgMaker& maker;
};
