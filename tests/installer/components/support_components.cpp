/*
 * Builds the catalogue objects and packages that the component tests work on. World holds one
 * repository and a map of release fixtures by product id; releaseOf() fills that map on demand,
 * and components asked for under the same id share that fixture's build. componentIn() first puts
 * packages on the offered and installed sides and then lets the component check itself against the
 * repository, so the mode comes out of the packages and is not set directly. takeLog() empties the
 * shared log buffer as it reads it.
 */
#include "support_components.h"

#include <sstream>

#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/messagestore/Messages.h"
#include "support/LogCapture.h"

ReleaseFixture::ReleaseFixture(Repository& repository, const std::string& productId, bool current) {
    const std::string marker = productId + "-release";
    product = std::make_shared<Product>(productId, productId + " name", Product::keypackages_t{{marker}});
    release = std::make_shared<Release>(product, productId + "-1", productId + " 1.0", "", "1.0", "0.1", "0.1");
    const Opsys host;
    build = std::make_shared<Build>(release, host.name(), host.vendor(), host.version(), host.arch(), "",
                                    host.environment(), productId + "/build.inf3", "false");
    release->addBuild(build);
    if (current) {
        auto* p = new Package(marker, "1.0");
        p->setType('s');
        repository.addPackage(p, nullptr);
    }
    // Comes last because the release judges itself by the packages present at this moment: the
    // marker has to be in already if current is set.
    release->detectState(repository);
}

World::World() {
    testsupport::quietLog(3);
    releases["prod"] = std::make_unique<ReleaseFixture>(repository, "prod");
}

Package* World::installed(const std::string& name, const std::string& version, std::uint64_t buildTime) {
    auto* p = new Package(name, version);
    p->setType('s');
    p->setBuildTime(buildTime);
    repository.addPackage(p, &system);
    return p;
}

Package* World::offered(const std::string& name, const std::string& version, std::uint64_t buildTime) {
    auto* p = new Package(name, version);
    p->setType('b');
    p->setBuildTime(buildTime);
    config.addPackage(p);
    return p;
}

Package* World::buildPackage(const std::string& name, const std::string& version, std::uint64_t buildTime) {
    return offered(name, version, buildTime);
}

const ReleaseFixture& World::releaseOf(const std::string& productId) {
    // An unknown id gets a null slot from operator[], filled just below; a second call finds it
    // and returns the same fixture.
    auto& slot = releases[productId];
    if (!slot) slot = std::make_unique<ReleaseFixture>(repository, productId);
    return *slot;
}

std::shared_ptr<OmComponent> World::component(const std::string& name, const std::string& productId) {
    return std::make_shared<OmComponent>(releaseOf(productId).build, name, name + " description", "",
                                         std::vector<Component::keypackages_t>());
}

std::shared_ptr<OmComponent> World::componentIn(OmComponent::install_mode_t mode, const std::string& name,
                                                const std::string& productId) {
    auto c = component(name, productId);
    const std::string package = productId + "-" + name;
    // With the build package at 2.0, an installed 1.0 makes UPGRADE, an installed 2.0 UP2DATE and
    // none INSTALL; ERROR comes from a component without packages.
    if (mode != OmComponent::ERROR) c->packages.push_back(buildPackage(package, "2.0"));
    if (mode == OmComponent::UPGRADE) installed(package, "1.0");
    if (mode == OmComponent::UP2DATE) installed(package, "2.0");
    c->checkInstalled(repository, nullptr);
    return c;
}

BuildInfFile& World::describe(const std::string& productId) {
    if (!scratch) scratch = std::make_unique<testsupport::ScratchDir>("omnisetup-components");
    const std::string path = scratch->path + "/" + productId + ".inf3";
    std::string text = testsupport::readFile(OMNISETUP_FIXTURES_DIR "/catalogue/minimal.xml");
    // The template has to hold both markers: with one missing, find() gives npos and replace()
    // throws. Both markers are six characters long.
    text.replace(text.find("@ROOT@"), 6, "");
    text.replace(text.find("@BODY@"), 6, "");
    testsupport::writeFile(path, text);
    const auto& build = releaseOf(productId).build;
    build->setDescription(std::make_shared<BuildInfFile>(path, productId + "/build.inf3"));
    return *build->getDescription();
}

std::string takeLog() {
    std::string text = Log::record.str();
    // Emptied so that the next call returns just what is logged from here on.
    Log::record.str(std::string());
    return text;
}

std::string printed(const ComponentsChangeset& changeset) {
    std::ostringstream out;
    changeset.print(out);
    return out.str();
}

std::vector<OmComponent::request_mode_t> requests(const std::vector<std::shared_ptr<OmComponent>>& components) {
    std::vector<OmComponent::request_mode_t> out;
    for (const auto& c : components) out.push_back(c->getRequestMode());
    return out;
}
