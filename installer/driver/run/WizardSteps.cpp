#include "installer/driver/run/WizardSteps.h"

#include "common/foundation/Error.h"
#include "installer/catalogue/Release.h"
#include "installer/driver/run/Run.h"

namespace driver {

void load_catalogue(RunContext& run, const ReleaseRequest& request) {
    if (run.stage() != Stage::none) run.resetFrom(Stage::catalogue);
    run.buildCatalogue();
    BuildManager& builds = run.builds();
    builds.checkUpgradeSupport(request.tiers);
    builds.removeNotActualReleases();
    builds.removeHiddenReleases();
    builds.cropReleasesByTags(request.tiers, request.keepIds);
}

void CautionCollector::visitRelease(std::shared_ptr<Release> release) {
    if (!release->isSelected()) return;
    const std::string text = release->getCaution();
    if (!text.empty()) caution(text);
}

void raise_saved_failure(const SavedFailure& failure) {
    if (!failure.text.empty()) throw text_error(errkind::internal, failure.text);
}

}  // namespace driver
