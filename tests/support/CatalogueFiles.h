#pragma once

// Catalogues written into a scratch directory and loaded from it, with builds for
// the running system so that releases can become actual.

#include <memory>
#include <string>

#include "installer/catalogue/BuildManager.h"
#include "support/Scratch.h"

class Repository;

namespace cataloguetest {

// A `build` element for the running system (or for another system version when
// fitsHost is false), with the config and further attributes given.
std::string hostBuild(const std::string& config, bool fitsHost = true, const std::string& extra = std::string());

// A product file: keypackage <id>-core, the releases given as the XML between.
std::string productFile(const std::string& id, const std::string& releases);

// A vendors file listing these `product`/`addon` elements.
std::string vendorsFile(const std::string& entries);

class CatalogueDir {
public:
    // Writes the file (creating its directories) under the catalogue directory.
    void write(const std::string& name, const std::string& text);
    // Loads the catalogue through a fetcher over the directory.
    std::unique_ptr<BuildManager> load(const std::string& fileName = std::string());
    std::string path(const std::string& name) const { return dir.path + "/" + name; }

    testsupport::ScratchDir dir{"omnisetup-catalogue"};
    testsupport::ScratchDir target{"omnisetup-catalogue-target"};
};

// Lists an installed package of that name and version in the repository.
void install(Repository& repository, const std::string& name, const std::string& version);

}  // namespace cataloguetest
