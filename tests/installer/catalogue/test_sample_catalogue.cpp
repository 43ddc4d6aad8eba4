/*
 * Runs the script that generates the sample catalogue, loads the result with BuildManager and
 * cross-checks the files against each other. The first half compares the loaded releases, tags,
 * hide bits, recommendations and the add-on with fixed values. The second half follows every build
 * from the catalogue to its description, from there to each package file, and compares checksums
 * and repository indexes. Signatures and the key are checked only for being there, not verified.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/foundation/Md5.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Package.h"
#include "installer/catalogue/Addon.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildInfFile.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/download/FileFetcher.h"
#include "support/CatalogueTest.h"
#include "support/Scratch.h"

namespace {

class SampleCatalogue : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        setUpStore("om_sample_", 1, 1);
        Messages::setLocale("en_US");
    }
};

// The generator builds the whole sample from the sources in the tree, and the
// catalogue manager reads every file of it.
TEST_F(SampleCatalogue, GeneratedCatalogueLoadsWhole) {
    testsupport::ScratchDir out("omnisetup-sample");
    // The script is found relative to the fixtures directory compiled into the test, so the
    // working directory does not matter.
    const std::string script = std::string(OMNISETUP_FIXTURES_DIR) + "/../../scripts/make-sample-catalogue";
    // Both paths are quoted because they pass through a shell. All later steps read the script's
    // output, so a non-zero status ends the test here.
    ASSERT_EQ(std::system((shell_quote(script) + " " + shell_quote(out.path + "/cat")).c_str()), 0);
    const std::string root = out.path + "/cat/";

    testsupport::ScratchDir target("omnisetup-sample-target");
    // The source is a local path rather than a web address, so the whole load works without a
    // server.
    FileFetcher fetcher(root + "products.inf3", target.path, downloads);
    BuildManager catalogue(fetcher, "");

    std::vector<std::string> ids;
    for (const auto& r : catalogue.getReleases()) ids.push_back(r->getId());
    // The order is part of the expectation: it is neither alphabetical nor by version, as the 12.x
    // releases follow 19.1.
    EXPECT_EQ(ids, (std::vector<std::string>{"tavix-18.0", "tavix-18.5", "tavix-19.0", "tavix-19.1", "TAVIX_12_0_18",
                                             "TAVIX_12_5_30", "lumen-2.0", "lumen-3.0"}));
    // What the help's examples name: the release 12.5.30 in the tier "testing".
    EXPECT_EQ(catalogue.getRelease("TAVIX_12_5_30")->getVersion().getVersion(), "12.5.30");
    EXPECT_TRUE(catalogue.getRelease("TAVIX_12_5_30")->getTags().contains("testing"));
    EXPECT_EQ(catalogue.getProduct("lumen")->getIncompatibleProducts(), std::vector<std::string>{"tavix"});
    // Compared for equality, so a further hide bit would fail as well as a missing one.
    EXPECT_EQ(catalogue.getRelease("tavix-18.5")->getHideBits(), Release::HIDE_WEB | Release::HIDE_IF_FILTERED);
    EXPECT_TRUE(catalogue.getRelease("tavix-19.0")->getPromotedTags().contains("stable"));
    // One product can be recommended in several versions, so the count for "tavix" is 2 and not
    // just present or absent.
    EXPECT_EQ(catalogue.getRelease("lumen-3.0")->getBestWith().count("tavix"), 2u);
    ASSERT_EQ(catalogue.getAddons().size(), 1u);
    EXPECT_EQ(catalogue.getAddons()[0]->getId(), "nightjar-1.0");
    EXPECT_TRUE(catalogue.getAddons()[0]->applicableTo(*catalogue.getRelease("tavix-19.1")));

    // Every build the catalogue lists has its description, and every package a
    // description names lies in the repository of its kind.
    std::vector<std::shared_ptr<Build>> builds;
    // Release builds and add-on builds go into one list, so the checks below treat both alike. The
    // total of 13 makes a build dropped by the generator show up.
    for (const auto& r : catalogue.getReleases())
        builds.insert(builds.end(), r->getBuilds().begin(), r->getBuilds().end());
    for (const auto& b : catalogue.getAddons()[0]->getBuilds()) builds.push_back(b);
    EXPECT_EQ(builds.size(), 13u);
    const std::string packagesIndex = testsupport::readFile(root + "repo/debian-12/Packages");
    const std::string rpmIndex = testsupport::readFile(root + "repo/rpm-9/repodata/repomd.xml");
    ASSERT_FALSE(rpmIndex.empty());
    // Each build fits a real host of its kind, as uname and the release files describe it.
    const Opsys debian("Linux", "Debian", "12.11", "x86_64", "");
    const Opsys rocky("Linux", "Rocky", "9.4", "x86_64", "");
    for (const auto& b : builds) {
        SCOPED_TRACE(b->getConfig());
        EXPECT_TRUE(b->isCompatible(b->getOsVendor() == "Debian" ? debian : rocky));
        // The opposite host must be refused too; otherwise a build that fits everything would
        // pass.
        EXPECT_FALSE(b->isCompatible(b->getOsVendor() == "Debian" ? rocky : debian));
        // The description is fetched by the path the catalogue gives, so a wrong reference fails
        // here. Its system version must then agree with the catalogue's own entry.
        const BuildInfFile description(fetcher.getFile(b->getConfig()), b->getConfig());
        EXPECT_EQ(description.os_version, b->getOsVersion());
        ASSERT_FALSE(description.components.empty());
        // Every build offers the installation type "Recommended" that the help names.
        ASSERT_EQ(description.insttypes.size(), 1u);
        // The name may be a list separated by commas. Adding a comma at both ends finds
        // "Recommended" as a whole entry in any position, but not as part of a longer word.
        EXPECT_NE(("," + description.insttypes[0].name + ",").find(",Recommended,"), std::string::npos);
        for (const auto& c : description.components)
            for (const Package* p : c->packages) {
                const std::string repo = b->getOsVendor() == "Debian" ? "repo/debian-12/" : "repo/rpm-9/";
                // The checksum written in the description must equal that of the file in the
                // repository, which ties the two outputs of the generator together.
                EXPECT_EQ(get_file_md5(root + repo + p->getFile()), p->getMd5().toText()) << p->getFile();
                if (b->getOsVendor() == "Debian")
                    EXPECT_NE(packagesIndex.find("Filename: ./" + p->getFile() + "\n"), std::string::npos)
                        << p->getFile();
                else
                    EXPECT_NE(rpmIndex.find("primary"), std::string::npos);
            }
    }
    // rfind with position 0 can match only at the very start, so this tests that the file begins
    // with the signature header.
    EXPECT_EQ(testsupport::readFile(root + "repo/debian-12/InRelease").rfind("-----BEGIN PGP SIGNED MESSAGE-----", 0),
              0u);
    EXPECT_FALSE(testsupport::readFile(root + "repo/debian-12/Release.gpg").empty());
    EXPECT_FALSE(testsupport::readFile(root + "keys/sample-catalogue.asc").empty());
}

}  // namespace
