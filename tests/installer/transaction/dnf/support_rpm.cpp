/*
 * Gives each dnf test a store and log of its own with the sample catalogue as source, and on
 * request finds the Rocky build of a release, parses its description and appends its repositories
 * to the shared source list. The catalogue is opened by the first request for a build and kept
 * until tear-down, so a test that asks for none does not load it.
 */
#include "support_rpm.h"

#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/download/FileFetcher.h"
#include "installer/options/Options.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"
#include "support/RpmHost.h"

namespace rpmtest {

const Opsys RpmTest::rockyHost("Linux", "Rocky", "9", "x86_64", "");

void RpmTest::SetUpTestSuite() {
    testsupport::sampleCatalogue();
    // The sandbox dresses the host as Rocky Linux, but the test program may have
    // looked at the system before it entered one.
    Opsys::overrideVendor = "Rocky";
    Opsys::overrideVersion = "9.3";
}

void RpmTest::SetUp() {
    setUpStore("om_rpm_", 1, 3);
    Messages::setLocale("en_US");
    root = testsupport::sampleCatalogue() + "/";
    Options::instance().source = SourceUrl(root);
    freshLog();
}

void RpmTest::freshLog() {
    log.reset();
    log = std::make_unique<testsupport::LogFile>();
    Log::consoleLevel = -1;
}

void RpmTest::TearDown() {
    SystemSpecificConfigurator::setRootForTesting(std::string());
    // Goes before the fetcher it was constructed over.
    catalogue.reset();
    fetcher.reset();
    log.reset();
    CatalogueTest::TearDown();
}

std::shared_ptr<Build> RpmTest::sampleBuild(const std::string& releaseId) {
    if (!catalogue) {
        fetcher = std::make_unique<FileFetcher>(root + "products.inf3", target.path, downloads);
        catalogue = std::make_unique<BuildManager>(*fetcher, "");
    }
    for (const auto& b : catalogue->getRelease(releaseId)->getBuilds()) {
        if (b->getOsVendor() != "Rocky") continue;
        // A second call for the same release parses the file again, so what a test changed in the
        // earlier description is not carried over.
        b->setDescription(std::make_shared<BuildInfFile>(fetcher->getFile(b->getConfig()), b->getConfig()));
        return b;
    }
    // This records a failure without ending the test, so callers have to check for null.
    ADD_FAILURE() << "no Rocky build of " << releaseId;
    return nullptr;
}

void RpmTest::addSources(const std::shared_ptr<Build>& build) {
    sources.createProductSources(FileFetcher(root, target.path, downloads), build, rockyHost);
}

}  // namespace rpmtest
