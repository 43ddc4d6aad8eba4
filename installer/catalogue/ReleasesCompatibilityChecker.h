#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "installer/catalogue/BuildManager.h"

// Walked over the catalogue, compares each selected release with the selected
// releases of the other products: products that declare each other incompatible
// are errors (the selection is refused), a release that works better with another
// version of a selected product is a warning (the operator may go on). The
// releases compared are the catalogue's selection, or a choice given instead (a
// page's, before anything is selected).
class ReleasesCompatibilityChecker : public BuildManager::Visitor {
public:
    // One recommended version of another product; the names are those of the web report.
    struct BestWith {
        std::string id;
        std::string description;
        std::string version;
        std::string instead_of;
    };
    // The recommendations for one product's release.
    struct BestWithInfo {
        std::string id;
        std::string description;
        std::string version;
        std::vector<BestWith> bestwith;
    };

    explicit ReleasesCompatibilityChecker(BuildManager& catalogue);
    ReleasesCompatibilityChecker(BuildManager& catalogue, const std::vector<std::shared_ptr<Release>>& choice);

    void visitRelease(std::shared_ptr<Release> release) override;
    void visitAddon(Addon&) override {}
    void visitBuild(Build&) override {}

    bool isError() const { return !errors.empty(); }
    bool isWarning() const { return !warnings.empty(); }
    // Errors separated by line breaks.
    const std::string& getErrors() const { return errors; }
    // Each warning after a line break, the first one included.
    const std::string& getWarnings() const { return warnings; }
    const std::vector<BestWithInfo>& getBestWithInfo() const { return bestWithInfo; }

    // Whether some release of a's product names b's product in its best-with table.
    bool isBestWith(const Release& a, const Release& b) const;
    void reportBest(const Release& a, const Release& b);
    void reportIncompatible(const Release& a, const Release& b);

private:
    bool selected(const Release& release) const;

    bool choiceGiven = false;
    std::set<const Release*> choice;
    std::string warnings;
    std::vector<BestWithInfo> bestWithInfo;
    std::string errors;
    BuildManager& catalogue;
};
