#include "installer/driver/run/Selection.h"

#include <algorithm>

#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/driver/run/FlowSteps.h"

namespace driver {

namespace {

// Selects before the checker is made, as it reads the selection it walks.
BuildManager& selecting(BuildManager& catalogue, const std::vector<ReleaseSelection>& named) {
    catalogue.unselectAll();
    try {
        select_releases(catalogue, named);
    } catch (...) {
        // No destructor runs for a selection never made: nothing may stay selected.
        catalogue.unselectAll();
        throw;
    }
    return catalogue;
}

}  // namespace

Selection::Selection(BuildManager& c, const std::vector<ReleaseSelection>& named)
    : catalogue(selecting(c, named)), checker(catalogue) {
    for (const auto& r : catalogue.getReleases(true))
        if (r->isSelected()) selected.push_back(r);
    catalogue.accept(checker);
}

Selection::~Selection() { catalogue.unselectAll(); }

std::vector<std::string> Selection::releaseIds() const {
    std::vector<std::string> ids;
    for (const auto& r : selected) ids.push_back(r->getId());
    return ids;
}

bool Selection::holds(std::vector<std::string> ids) const {
    std::vector<std::string> mine = releaseIds();
    std::sort(mine.begin(), mine.end());
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return mine == ids;
}

}  // namespace driver
