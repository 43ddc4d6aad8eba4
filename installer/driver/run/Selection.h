#pragma once

#include <memory>
#include <string>
#include <vector>

#include "installer/catalogue/ReleasesCompatibilityChecker.h"
#include "installer/options/Options.h"

class BuildManager;
class Release;

namespace driver {

// The releases a run works on, made by the run from what its front end asked
// (RunContext::buildSelection) and owned by it at the selection stage. While it
// lives the catalogue's releases carry it (Release::isSelected, which the build
// loader, the compatibility check and the listings read); when it goes every
// release is unselected again, so a run taken back behind its selection has none.
// The releases are checked against each other once, here, and every front end
// reads that result.
class Selection {
public:
    // Selects the releases named, in order (a later one of a product replaces an
    // earlier one); raises the catalogue's errors for unknown products or releases,
    // leaving nothing selected.
    Selection(BuildManager& catalogue, const std::vector<ReleaseSelection>& named);
    ~Selection();
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    // The selected releases in the catalogue's order (the cropped ones first).
    const std::vector<std::shared_ptr<Release>>& releases() const { return selected; }
    std::vector<std::string> releaseIds() const;
    // Whether exactly these releases are selected, in whatever order.
    bool holds(std::vector<std::string> ids) const;
    const ReleasesCompatibilityChecker& compatibility() const { return checker; }

private:
    BuildManager& catalogue;
    std::vector<std::shared_ptr<Release>> selected;
    ReleasesCompatibilityChecker checker;
};

}  // namespace driver
