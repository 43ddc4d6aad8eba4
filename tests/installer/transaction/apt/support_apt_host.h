#pragma once

// The host the APT tests run real apt-get and dpkg on: inside a sandbox
// (tests/support/Sandbox.h), with local repositories in place of the machine's own
// sources, and the objects of a flow over the sample catalogue.

#include <memory>
#include <string>

#include "common/packages/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/components/ComponentManager.h"
#include "installer/download/FileFetcher.h"
#include "installer/pkgmanager/SourceManager.h"
#include "support/Scratch.h"

namespace apttest {

// Made once per test program, outside any sandbox, so that every sandbox sees them:
// the sample catalogue (scripts/make-sample-catalogue; the folder of products.inf3)
// and the repositories of tests/fixtures/apt/make-test-repos.
const std::string& sampleCatalogue();
const std::string& testRepos();
// The sample catalogue's vendors file, the source a run is given.
std::string sampleSource();

// What a shell command prints on its standard output and error; its exit code
// through status.
std::string run(const std::string& command, int* status = nullptr);

// Inside a sandbox: /etc/debian_version says debianVersion, and the machine's APT
// sources are replaced by the stand-in of the system's own release named by
// systemRelease ("12.12" or "11.11", with the sections main and contrib) and the
// fixture repository. Nothing else is configured, the lists are not refreshed yet,
// and no foreign architecture is registered. Call before anything asks for the
// running system. Raises std::runtime_error when a step fails.
void prepareHost(const std::string& systemRelease, const std::string& debianVersion = "12.11");

// The English log recorded into a file, off the console, and an option store whose
// catalogue source is the sample catalogue.
class Session {
public:
    Session();
    ~Session();
    std::string log() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

// What a flow holds when it configures APT for one release of the sample catalogue:
// the repository, the catalogue, the release's build for this host with its
// description, and its product sources.
struct SampleFlow {
    explicit SampleFlow(const std::string& releaseId);

    testsupport::ScratchDir target{"apt-flow-target"};
    Repository repository;
    FileFetcher fetcher;
    std::unique_ptr<BuildManager> catalogue;
    std::shared_ptr<Build> build;
    SourceManager sources{&repository, sampleSource()};
    ComponentManager components;

    // The sample build's packages by name (tavix-core, tavix-web).
    const Package* buildPackage(const std::string& name) const;
};

}  // namespace apttest
