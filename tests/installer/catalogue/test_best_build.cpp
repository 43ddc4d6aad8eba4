// Which build of a release the installer takes for a system: the first compatible
// one, unless a later one names the system's exact version and environment; and
// whether the release counts as supported when its best build is deprecated.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "support/LogCapture.h"

namespace {

// A build of the release as the catalogue lists one: vendor, version and
// environment vary, the config names the build in the expectations.
struct BuildSpec {
    const char* vendor;
    const char* version;
    const char* environment;
    const char* config;
    bool deprecated = false;
};

struct Case {
    const char* what;
    std::vector<BuildSpec> builds;
    const char* chosen;  // the config of the best build; "" when none fits
    bool supported;
};

// The system the cases are about: a point release of Debian 12 in a container.
const Opsys system{"Linux", "Debian", "12.12", "x86_64", "docker"};

std::shared_ptr<Release> releaseWith(const std::vector<BuildSpec>& specs) {
    auto product = std::make_shared<Product>("prod", "Product");
    auto release = std::make_shared<Release>(product, "prod-1", "Product 1", "", "1.0", "0.1", "0.1");
    for (const auto& s : specs)
        release->addBuild(std::make_shared<Build>(release, "Linux", s.vendor, s.version, "x86_64", "", s.environment,
                                                  s.config, s.deprecated ? "true" : "false"));
    return release;
}

TEST(BestBuild, ExactVersionAndEnvironmentOutrankTheFirstCompatible) {
    testsupport::quietLog(3);
    const Case cases[] = {
        {"only the second is exact: it is chosen",
         {{"Debian", "12", "", "major"}, {"Debian", "12.12", "docker", "exact"}},
         "exact",
         true},
        {"the first is exact: it stays chosen",
         {{"Debian", "12.12", "docker", "exact"}, {"Debian", "12", "", "major"}},
         "exact",
         true},
        {"of several exact builds the last is chosen",
         {{"Debian", "12.12", "docker", "exact-1"},
          {"Debian", "12", "docker", "major"},
          {"Debian", "12.12", "docker", "exact-2"}},
         "exact-2",
         true},
        {"the exact version under another environment is no exact build",
         {{"Debian", "12", "", "major"}, {"Debian", "12.12", "", "plain"}},
         "major",
         true},
        {"the environment alone makes no exact build either",
         {{"Debian", "12", "", "major"}, {"Debian", "12", "docker", "major-docker"}},
         "major",
         true},
        {"an incompatible first build is passed over",
         {{"Debian", "11", "docker", "old"}, {"Rocky", "12.12", "docker", "other-vendor"}, {"Debian", "12", "", "major"}},
         "major",
         true},
        {"nothing compatible: no build and no support",
         {{"Debian", "11", "docker", "old"}, {"Ubuntu", "12.12", "docker", "other-vendor"}},
         "",
         false},
        {"a release without builds",
         {},
         "",
         false},
        // The deprecated flag takes no part in the choice, so a deprecated best
        // build leaves the release unsupported even with a usable one behind it.
        {"the deprecated best build makes the release unsupported",
         {{"Debian", "12", "", "deprecated", true}, {"Debian", "12", "", "usable"}},
         "deprecated",
         false},
        {"a deprecated build passed over for an exact one does not count",
         {{"Debian", "12", "", "deprecated", true}, {"Debian", "12.12", "docker", "exact"}},
         "exact",
         true},
        {"a deprecated exact build wins the choice and loses the support",
         {{"Debian", "12", "", "major"}, {"Debian", "12.12", "docker", "exact", true}},
         "exact",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto release = releaseWith(c.builds);
        const auto fromList = release->getBuildList().getBestBuild(system);
        const auto fromRelease = release->getBestBuild(system);
        EXPECT_EQ(fromList, fromRelease);
        EXPECT_EQ(fromList ? fromList->getConfig() : std::string(), c.chosen);
        EXPECT_EQ(release->hasSupportedBuild(system), c.supported);
    }
}

// The log says which build was taken, and why the others were not.
TEST(BestBuild, TheChoiceIsLogged) {
    testsupport::quietLog(3);
    const auto release = releaseWith({{"Debian", "11", "", "old"}, {"Debian", "12.12", "docker", "exact"}});
    release->getBestBuild(system);
    const std::string log = Log::record.str();
    EXPECT_NE(log.find("Select best build of prod-1 for current OS\n"), std::string::npos) << log;
    EXPECT_NE(log.find("DEBUG: BuildList::getBestBuild for 'Debian' 'Linux' '12.12' 'x86_64' under docker\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("DEBUG: build for Linux Debian 11 x86_64 (old) is not compatible\n"), std::string::npos) << log;
    EXPECT_NE(log.find("The getBestBuild function has selected the build exact for installation.\n"), std::string::npos)
        << log;

    Log::record.str("");
    releaseWith({{"Debian", "11", "", "old"}})->getBestBuild(system);
    EXPECT_EQ(Log::record.str().find("has selected the build"), std::string::npos);
}

}  // namespace
