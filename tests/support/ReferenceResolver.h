#pragma once

// The package resolver as it once worked, to hold the present one to the same
// decisions and to measure what the present one saves: trial branches on whole
// copies of the repository and of the necessary list, and every waiting dependency
// asked again at every level, whether or not anything it depends on changed.

#include <memory>
#include <utility>

#include "common/packages/NecessaryList.h"
#include "common/packages/PkgManager.h"
#include "common/packages/RepositoryOverlay.h"

namespace testsupport {

class ReferenceTrials : public PkgManager::TrialPolicy {
public:
    ReferenceTrials(bool wholeCopies, bool everyRetry) : wholeCopies(wholeCopies), everyRetry(everyRetry) {}

    RepositoryOverlay branchView(const RepositoryOverlay& parent) const override {
        return wholeCopies ? parent.wholeCopy() : parent.branch();
    }
    std::unique_ptr<NecessaryList> branchList(const NecessaryList* base, PkgManager::cpkgs_t tail) const override {
        if (!wholeCopies || !base) return TrialPolicy::branchList(base, std::move(tail));
        PkgManager::cpkgs_t whole;
        for (std::size_t i = 0; i < base->size(); ++i) whole.push_back(base->at(i));
        whole.insert(whole.end(), tail.begin(), tail.end());
        return TrialPolicy::branchList(nullptr, std::move(whole));
    }
    bool skipsSettledRetries() const override { return !everyRetry; }

private:
    bool wholeCopies;
    bool everyRetry;
};

// Runs the resolver under a policy for as long as the scope lives.
class TrialPolicyScope {
public:
    explicit TrialPolicyScope(const PkgManager::TrialPolicy* policy) { PkgManager::setTrialPolicyForTesting(policy); }
    ~TrialPolicyScope() { PkgManager::setTrialPolicyForTesting(nullptr); }
    TrialPolicyScope(const TrialPolicyScope&) = delete;
    TrialPolicyScope& operator=(const TrialPolicyScope&) = delete;
};

}  // namespace testsupport
