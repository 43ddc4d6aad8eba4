// The steps the two wizards share: the catalogue loaded and narrowed for an operator
// who has yet to choose, the cautions of the chosen releases, a kept failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/packages/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/driver/run/Run.h"
#include "installer/driver/run/WizardSteps.h"
#include "installer/transaction/apt/support_apt_host.h"
#include "support/ErrorChecks.h"
#include "support/LogForTesting.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"

using driver::RunContext;
using driver::Stage;

namespace {

// Sorted, so that comparisons do not depend on the catalogue's order; expected lists must be
// written in sorted order too.
std::vector<std::string> releaseIds(const BuildManager& builds) {
    std::vector<std::string> ids;
    for (const auto& r : builds.getReleases()) ids.push_back(r->getId());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Sets only the tiers and the ids to keep; the rest of the request stays at its defaults.
driver::ReleaseRequest tiers(std::vector<std::string> names, std::vector<std::string> keep = {}) {
    driver::ReleaseRequest request;
    request.tiers = std::move(names);
    request.keepIds = std::move(keep);
    return request;
}

TEST(WizardSteps, LoadCatalogueNarrowsToTheTiersAndLoadsAfresh) {
    apttest::sampleCatalogue();
    testsupport::Sandbox::expect([] {
        apttest::prepareHost("12.12");
        apttest::Session session;
        testsupport::ScratchDir target("wizard-steps-target");
        driver::RunSettings settings;
        settings.sourceUrl = apttest::sampleCatalogue() + "/products.inf3";
        settings.target = target.path;
        // One run serves all the cases, so each load has to replace what the one before it left.
        RunContext run(settings);

        // The third case asks for stable but keeps tavix-19.0 by id: that beta release stays,
        // while lumen-3.0, which is not named, is still dropped.
        const struct {
            driver::ReleaseRequest request;
            std::vector<std::string> releases;
        } cases[] = {
            {tiers({"stable"}), {"lumen-2.0", "tavix-18.0"}},
            {tiers({"beta"}), {"lumen-3.0", "tavix-19.0"}},
            {tiers({"stable"}, {"tavix-19.0"}), {"lumen-2.0", "tavix-18.0", "tavix-19.0"}},
        };
        for (const auto& c : cases) {
            driver::load_catalogue(run, c.request);
            EXPECT_EQ(run.stage(), Stage::catalogue);
            // The count is the same after each load. Were the objects of an earlier load kept
            // alive, it would grow from case to case.
            EXPECT_EQ(RunContext::alive(Stage::catalogue), 3);
            EXPECT_EQ(releaseIds(run.builds()), c.releases);
        }
        // Takes the run past the catalogue stage with a release chosen, so that the next load has
        // something to undo.
        run.buildSelection([] {
            driver::ReleaseRequest chosen;
            chosen.crop = false;
            chosen.releases.emplace_back("tavix", "tavix-18.0");
            return chosen;
        }());
        // Loading again must bring the run back to the catalogue stage and forget the selection,
        // not carry tavix-18.0 over.
        driver::load_catalogue(run, tiers({"stable"}));
        EXPECT_EQ(run.stage(), Stage::catalogue);
        EXPECT_TRUE(run.builds().getSelectedReleaseIds().empty());
    });
}

// Releases built here differ only in id, caution and selection; an empty caution stands for a
// release that has nothing to warn about.
std::shared_ptr<Release> release(const std::string& id, const std::string& caution, bool selected) {
    auto product = std::make_shared<Product>("p", "P");
    auto r = std::make_shared<Release>(product, id, id, "", "1.0", "0.1", "0.1");
    r->setCaution(SaidForTesting::vendor(caution));
    r->setSelected(selected);
    return r;
}

TEST(WizardSteps, CautionsOfSelectedReleasesOnly) {
    Repository repository;
    driver::CautionList cautions;
    // A thrown error is turned into a test failure that shows its message.
    try {
        for (const auto& r : {release("a", "Back up first.", true), release("b", "Not chosen.", false),
                              release("c", "", true), release("d", "Read the notes.", true)}) {
            // The state is detected against an empty repository before the visit, so none of these
            // releases counts as installed.
            r->detectState(repository);
            cautions.visitRelease(r);
        }
    } catch (const error& e) {
        FAIL() << e.getMessage();
    }
    std::vector<std::string> shown;
    for (const Said& text : cautions.texts) shown.push_back(text.text());
    // Of the four, "b" drops out because it is not selected and "c" because its caution is empty;
    // "a" and "d" remain in the order visited.
    EXPECT_EQ(shown, (std::vector<std::string>{"Back up first.", "Read the notes."}));
}

TEST(WizardSteps, KeptFailureIsRaisedAsInternal) {
    // Without a kept error the call does nothing, even though names are listed beside it.
    EXPECT_NO_THROW(driver::raise_saved_failure(driver::SavedFailure{{"summary", "releases"}, std::nullopt}));
    // Whatever the failure's kind and flags, the refusal is internal and carries its lines.
    error failure = text_error(errkind::brokenPackageData, SaidForTesting::text("The catalogue could not be read."));
    // The line added last is expected first in the raised text, above the original cause.
    failure.addLine(errkind::brokenPackageData) << SaidForTesting::text("The releases cannot be listed.");
    // Set on the kept failure so that the last check can show that the raised error does not
    // inherit it.
    failure.setFlag(error::noErrorReport);
    error raised;
    EXPECT_RAISES_INTO(raised, driver::raise_saved_failure(driver::SavedFailure{{"summary"}, failure}),
                       errkind::internal, "The releases cannot be listed.\nThe catalogue could not be read.\n");
    EXPECT_FALSE(raised.hasFlag(error::noErrorReport));
}

}  // namespace
