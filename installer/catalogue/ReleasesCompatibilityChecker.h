#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/messagestore/Said.h"
#include "installer/catalogue/BuildManager.h"

// Walked over the catalogue, compares each selected release with the selected
// releases of the other products: products that declare each other incompatible
// are errors (the selection is refused), a release that works better with another
// version of a selected product is a warning (the operator may go on).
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

    void visitRelease(std::shared_ptr<Release> release) override;
    void visitAddon(Addon&) override {}
    void visitBuild(Build&) override {}

    bool isError() const { return refused.has_value(); }
    bool isWarning() const { return warned.has_value(); }
    // Errors separated by line breaks.
    std::string getErrors() const { return refused ? refused->text() : std::string(); }
    // The same lines as an error's text says them.
    const std::optional<Said>& saidErrors() const { return refused; }
    // Each warning after a line break, the first one included.
    std::string getWarnings() const { return warned ? "\n" + warned->text() : std::string(); }
    // The same lines as the log says them.
    const std::optional<Said>& saidWarnings() const { return warned; }
    const std::vector<BestWithInfo>& getBestWithInfo() const { return bestWithInfo; }

    // Whether some release of a's product names b's product in its best-with table.
    bool isBestWith(const Release& a, const Release& b) const;
    void reportBest(const Release& a, const Release& b);
    void reportIncompatible(const Release& a, const Release& b);

private:
    std::optional<Said> warned;
    std::vector<BestWithInfo> bestWithInfo;
    std::optional<Said> refused;
    BuildManager& catalogue;
    // Made on first use, once per walk: for each product, the products that the
    // best-with tables of its releases name.
    mutable std::optional<std::unordered_map<std::string, std::unordered_set<std::string>>> bestWithLinks;
    // The selected releases that are not installed, in catalogue order.
    std::optional<std::vector<const Release*>> candidates;
};
