/*
 * Keeps the operator's choice of releases, at most one per product, and decides whether the wizard
 * may go forward with it. The choice is a plain list changed by choose and unchoose, while the
 * catalogue is only read for its order. canContinue runs its checks from the cheapest to the one
 * with effects: something chosen, upgrades confirmed, and only then the flow's select callback,
 * which answers with the compatibility result.
 */
#include "installer/dialogs/DlgReleases.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/packages/Repository.h"
#include "headers/checked_pointer"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/catalogue/ReleasesCompatibilityChecker.h"
#include "installer/dialogs/DlgMaker.h"

namespace {

// The update mode of a release that replaces an installed one of another codename.
constexpr int upgradeMode = 3;

}  // namespace

void DlgReleases::choose(const std::shared_ptr<Release>& release) {
    // Dropping the product's earlier release first keeps one per product, and choosing the same
    // release twice leaves a single entry, now last.
    unchoose(release->prod()->getId());
    chosen.push_back(release);
}

void DlgReleases::unchoose(const std::string& productId) {
    chosen.erase(std::remove_if(chosen.begin(), chosen.end(),
                                [&productId](const auto& r) { return r->prod()->getId() == productId; }),
                 chosen.end());
}

bool DlgReleases::isChosen(const Release& release) const {
    // Compares addresses, not ids: another object with the same id does not count as chosen.
    return std::any_of(chosen.begin(), chosen.end(), [&release](const auto& r) { return r.get() == &release; });
}

std::vector<std::string> DlgReleases::chosenIds() const {
    std::vector<std::string> ids;
    // Walking the catalogue instead of the choice gives its order: with B chosen before A and A
    // listed first, the result is A, B.
    for (const auto& release : builds.getReleases(true))
        if (isChosen(*release)) ids.push_back(release->getId());
    return ids;
}

bool DlgReleases::canContinue() {
    // Keyed by product id, the map both reveals a second release of one product and fixes the
    // order of the upgrade questions below.
    std::map<std::string, std::shared_ptr<Release>> selected;
    for (const auto& release : chosen) {
        // The page never chooses two releases of one product: that is a fault of ours.
        if (!selected.emplace(release->prod()->getId(), release).second)
            throw OM_INTERNAL_ERROR_AT("installer/DlgReleases", 32);
    }
    if (selected.empty()) {
        maker.createMessage(said(msg::releases_no_selected))->show();
        return false;
    }
    for (const auto& entry : selected) {
        if (entry.second->getUpdateMode() != upgradeMode) continue;
        const Said question = said_joined(said_joined(said(msg::releases_upgrade_request1),
                                                      said_names(builds.shownCurrentRelease(*entry.second->prod()))),
                                          said(msg::releases_upgrade_request2));
        // The first refusal ends the check before select is called, so the flow's selection stays
        // as it was.
        if (maker.createYesNo(question)->show() != Dialog::Yes) return false;
    }
    DebugLog() << "DlgReleases::canContinue: ReleasesCompatibilityChecker";
    const checked_pointer<Repository> installed(repository);
    // Called only for its null check: a missing repository raises here, before anything is
    // selected.
    installed.get();
    if (!select) throw OM_INTERNAL_ERROR();
    const ReleasesCompatibilityChecker& checker = select(chosen);
    // Errors are looked at first and cannot be accepted; warnings are asked about only when there
    // are none.
    if (checker.isError()) {
        DebugLog() << "DlgReleases::canContinue: bwc.isError()";
        maker.createMessage(said_lines(*checker.saidErrors(), said_nothing()))->show();
        return false;
    }
    if (checker.isWarning()) {
        DebugLog() << "DlgReleases::canContinue: bwc.isWarning()";
        const Said question =
            said_lines(said_lines(said_apart(*checker.saidWarnings()), said_nothing()), said(msg::question_continue));
        if (maker.createYesNo(question)->show() != Dialog::Yes) return false;
    }
    return true;
}
