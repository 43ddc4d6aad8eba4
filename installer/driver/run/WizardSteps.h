#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/messagestore/Said.h"
#include "installer/catalogue/BuildManager.h"

// The steps that the two wizards (console and web) share and the command line does
// not: the catalogue loaded for an operator who has yet to choose, the cautions of
// the chosen releases, and a failure kept for the requests that come after it.
namespace driver {

class RunContext;
struct ReleaseRequest;

// Builds the run's catalogue stage afresh (a run already past it is taken back
// first) and narrows the catalogue to what the operator may choose: the upgrade
// notices of the tiers collected, releases neither actual nor shown dropped, the
// releases outside the request's tiers cropped (keeping those it names by id).
// Failures to download or read the catalogue, and SelfUpgrade::NeedSelfUpgrade,
// pass to the caller.
void load_catalogue(RunContext& run, const ReleaseRequest& request);

// Walks the catalogue and hands on the caution text of every selected release that
// has one; the console shows each on a page, the web wizard lists them.
class CautionCollector : public BuildManager::Visitor {
public:
    void visitRelease(std::shared_ptr<Release> release) override;
    void visitAddon(Addon&) override {}
    void visitBuild(Build&) override {}

protected:
    virtual void caution(const Said& text) = 0;
};

// The web wizard's collector: the cautions as a list, for its answer to carry.
class CautionList : public CautionCollector {
public:
    std::vector<Said> texts;

protected:
    void caution(const Said& text) override { texts.push_back(text); }
};

// A failure that a wizard keeps for the requests that follow it (the pages the
// operator had reached, the failure as it was raised: its lines are said texts, kept
// as they are, not as a string that would need saying again).
struct SavedFailure {
    std::vector<std::string> pages;
    std::optional<error> failure;
};
// Raises the kept failure's lines as an internal error; nothing when there is none.
void raise_saved_failure(const SavedFailure& failure);

}  // namespace driver
