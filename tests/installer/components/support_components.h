#pragma once

// A small catalogue, repository and package manager in memory for the component
// tests: one product with one release and one build for the running system,
// installed packages, offered packages and components made to order.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/OmComponent.h"
#include "installer/pkgmanager/SourceConfig.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"
#include "support/Fakes.h"
#include "support/Scratch.h"

using testsupport::InstalledSource;

// A package manager, configured, that offers the packages it was given.
struct OfferingConfigurator : testsupport::FakeConfigurator {
    OfferingConfigurator() : FakeConfigurator(configured) {}
};

// A product's release with one build that fits the running system.
struct ReleaseFixture {
    // current: the product's marker package is installed at the release's version.
    ReleaseFixture(Repository& repository, const std::string& productId, bool current = false);

    std::shared_ptr<Product> product;
    std::shared_ptr<Release> release;
    std::shared_ptr<Build> build;
};

class World {
public:
    World();

    // An installed package (type 's').
    Package* installed(const std::string& name, const std::string& version, std::uint64_t buildTime = 0);
    // A package of the product's repository (type 'b').
    Package* offered(const std::string& name, const std::string& version, std::uint64_t buildTime = 0);
    // A build package: in the repository like the loader's, and not installed.
    Package* buildPackage(const std::string& name, const std::string& version, std::uint64_t buildTime = 0);

    std::shared_ptr<OmComponent> component(const std::string& name, const std::string& productId = "prod");
    // A checked component in that install mode, with its own build package.
    std::shared_ptr<OmComponent> componentIn(OmComponent::install_mode_t mode, const std::string& name,
                                             const std::string& productId = "prod");
    const ReleaseFixture& releaseOf(const std::string& productId);
    // Gives the product's build a description read from a small file, whose records
    // the test then sets as it needs.
    BuildInfFile& describe(const std::string& productId = "prod");

    Repository repository;
    InstalledSource system{&repository};
    SourceConfig config{&repository};
    std::map<std::string, std::unique_ptr<ReleaseFixture>> releases;

private:
    std::unique_ptr<testsupport::ScratchDir> scratch;
};

// The log lines recorded since the last call of this function (levels up to 3).
std::string takeLog();

// The change set as it prints itself.
std::string printed(const ComponentsChangeset& changeset);

// The request of each component, in order.
std::vector<OmComponent::request_mode_t> requests(const std::vector<std::shared_ptr<OmComponent>>& components);
