#include "installer/dialogs/DlgReleases.h"

#include <map>
#include <memory>
#include <string>

#include "common/foundation/Log.h"
#include "common/foundation/Messages.h"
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

bool DlgReleases::canContinue() {
    std::map<std::string, std::shared_ptr<Release>> selected;
    for (const auto& release : builds.getReleases(true)) {
        if (!release->isSelected()) continue;
        // The catalogue never selects two releases of one product: that is a fault of ours.
        if (!selected.emplace(release->prod()->getId(), release).second)
            throw OM_INTERNAL_ERROR_AT("installer/DlgReleases", 32);
    }
    if (selected.empty()) {
        maker.createMessage(Messages::getMessage("releases_no_selected"))->show();
        return false;
    }
    for (const auto& entry : selected) {
        if (entry.second->getUpdateMode() != upgradeMode) continue;
        const std::string question = Messages::getMessage("releases_upgrade_request1") +
                                     entry.second->prod()->getName() + " " + builds.getCurrentVersion(entry.first) +
                                     Messages::getMessage("releases_upgrade_request2");
        if (maker.createYesNo(question)->show() != Dialog::Yes) return false;
    }
    Log(Log::debug) << "DlgReleases::canContinue: ReleasesCompatibilityChecker";
    const checked_pointer<Repository> installed(repository);
    installed.get();
    ReleasesCompatibilityChecker checker(builds);
    builds.accept(checker);
    if (checker.isError()) {
        Log(Log::debug) << "DlgReleases::canContinue: bwc.isError()";
        maker.createMessage(checker.getErrors() + "\n")->show();
        return false;
    }
    if (checker.isWarning()) {
        Log(Log::debug) << "DlgReleases::canContinue: bwc.isWarning()";
        const std::string question = checker.getWarnings() + "\n\n" + Messages::getMessage("question_continue");
        if (maker.createYesNo(question)->show() != Dialog::Yes) return false;
    }
    return true;
}
