#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "common/packages/Version.h"
#include "installer/catalogue/Build.h"

class Release;

// A package set offered on top of products: builds of its own but no release; the
// build loader attaches it to the first loaded release its compatibility ranges fit.
class Addon {
public:
    // An inclusive range of release versions of one product.
    struct Range {
        Range(std::string productId, const std::string& from, const std::string& to)
            : productId(std::move(productId)), from(from), to(to) {}
        std::string productId;
        Version from;
        Version to;
    };

    Addon(std::string id, std::string name, std::string version, bool lazy);

    const std::string& getId() const { return id; }
    const std::string& getName() const { return name; }
    const std::string& getVersion() const { return version; }
    // Listed as a lazy add-on: its packages come through a source of its own.
    bool isLazy() const { return lazy; }
    BuildList& getBuilds() { return builds; }
    const BuildList& getBuilds() const { return builds; }
    const std::vector<std::shared_ptr<Range>>& getRanges() const { return ranges; }

    // A version text that is no version raises the version's error with a line naming the range.
    void addCompatible(const std::string& productId, const std::string& from, const std::string& to);
    bool hasCompatible() const { return !ranges.empty(); }
    // Whether a range of the release's product holds its version (both ends inclusive).
    bool applicableTo(const Release& release) const;

private:
    std::string id;
    std::string name;
    std::string version;
    bool lazy;
    BuildList builds;
    // Ranges hold Versions, which cannot be assigned: kept by pointer.
    std::vector<std::shared_ptr<Range>> ranges;
};

// The add-on's id, its text in log lines.
std::ostream& operator<<(std::ostream& out, const Addon& addon);
