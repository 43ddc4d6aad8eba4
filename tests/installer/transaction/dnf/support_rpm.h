#pragma once

// What the dnf configurator and installer tests share: the sample catalogue's RPM
// builds read as the build loader reads them, their product sources, and a
// configurator over them.

#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Opsys.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/download/FileFetcher.h"
#include "installer/pkgmanager/SourceManager.h"
#include "installer/pkgmanager/SystemSpecificConfigurator.h"
#include "support/CatalogueTest.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"

namespace rpmtest {

class RpmTest : public testsupport::CatalogueTest {
protected:
    // The sample catalogue is built before any sandbox, so that every one sees it.
    static void SetUpTestSuite();
    // A store of defaults whose source is the sample catalogue, with signature
    // checks off unless a test turns them on (the sample's packages are unsigned);
    // every log level into a file of the test.
    void SetUp() override;
    void TearDown() override;

    // Every log level into a new file. A sandbox calls it first: a file opened
    // before is written past the sandbox's view of it once a child process there
    // opens it too (the overlay then shows a copy).
    void freshLog();
    // The Rocky build of a sample release, its description read.
    std::shared_ptr<Build> sampleBuild(const std::string& releaseId);
    // The product sources of the build, appended to `sources`.
    void addSources(const std::shared_ptr<Build>& build);

    static const Opsys rockyHost;
    std::string root;  // the sample catalogue, ending in "/"
    testsupport::ScratchDir target{"omnisetup-rpm-target"};
    // The catalogue lives while its builds are used: it unlinks them from their releases when it goes.
    std::unique_ptr<FileFetcher> fetcher;
    std::unique_ptr<BuildManager> catalogue;
    Repository repository;
    // Signatures unchecked: the sample sections are not signed for every test.
    SourceManager sources{&repository, std::string(), {true}};
    // Unsigned, with one retry: the sample catalogue's packages carry no signatures.
    PackageManagerSettings packageManager{true, false};
    DownloadPolicy downloads{1, {}};
    std::unique_ptr<testsupport::LogFile> log;
};

}  // namespace rpmtest
