#include "installer/driver/run/WizardSteps.h"

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"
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
    const VendorText text = release->getCaution();
    if (!text.empty()) caution(said_by_vendor(text));
}

void raise_saved_failure(const SavedFailure& saved) {
    if (!saved.failure) return;
    // A request the wizard cannot serve while the failure stands: whatever its kind
    // was, the refusal is the wizard's, with the failure's text and none of its flags.
    error refusal = *saved.failure;
    refusal.setKind(errkind::internal);
    refusal.flags.clear();
    throw refusal;
}

}  // namespace driver
