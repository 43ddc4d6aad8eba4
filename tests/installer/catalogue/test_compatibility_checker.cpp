#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/Messages.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/catalogue/ReleasesCompatibilityChecker.h"
#include "support/CatalogueFiles.h"
#include "support/CatalogueTest.h"

using cataloguetest::hostBuild;

namespace {

std::string release(const std::string& id, const std::string& version, const std::string& bestWith = "") {
    return "<release id=\"" + id + "\" name=\"" + id + "\" version=\"" + version + "\" upgrade_allowed_from=\"0.1\">" +
           hostBuild(id + ".inf3") +
           (bestWith.empty() ? "" : "<compatibility_info>" + bestWith + "</compatibility_info>") + "</release>\n";
}

class CompatibilityChecker : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        setUpStore("om_compat_", 1, 3);
        Messages::setLocale("en_US");
    }

    // a and b, each declaring the other incompatible when asked; a's release a2 may carry a best-with table.
    void load(bool incompatible, const std::string& bestWith) {
        const std::string a = incompatible ? "<incompatible_with prod_id=\"b\"/>" : "";
        const std::string b = incompatible ? "<incompatible_with prod_id=\"a\"/>" : "";
        dir.write("products.inf3",
                  cataloguetest::vendorsFile("<product id=\"a\" name=\"Ay\" reference=\"a.inf3\">" + a +
                                             "</product><product id=\"b\" name=\"Bee\" reference=\"b.inf3\">" + b +
                                             "</product>"));
        dir.write("a.inf3", cataloguetest::productFile("a", release("a1", "1.0") + release("a2", "2.0", bestWith)));
        dir.write("b.inf3", cataloguetest::productFile("b", release("b1", "1.0") + release("b3", "3.0")));
        catalogue = dir.load();
        catalogue->detectInstalledReleases(repository);
    }

    ReleasesCompatibilityChecker check() {
        ReleasesCompatibilityChecker checker(*catalogue);
        catalogue->accept(checker);
        return checker;
    }

    cataloguetest::CatalogueDir dir;
    Repository repository;
    std::unique_ptr<BuildManager> catalogue;
};

TEST_F(CompatibilityChecker, IncompatiblePairIsReportedFromBothSides) {
    load(true, "");
    catalogue->selectRelease("a", "a2");
    catalogue->selectRelease("b", "b1");
    const auto checker = check();
    EXPECT_TRUE(checker.isError());
    EXPECT_EQ(checker.getErrors(),
              "The products 'Ay' and 'Bee' cannot be installed on the same server.\n"
              "The products 'Bee' and 'Ay' cannot be installed on the same server.");
    EXPECT_FALSE(checker.isWarning());
}

TEST_F(CompatibilityChecker, BestWithWarnsWithTheHighestRecommendation) {
    load(false, "<best_with product_id=\"b\"><version>2.0</version><version>3.5</version></best_with>");
    catalogue->selectRelease("a", "a2");
    catalogue->selectRelease("b", "b1");
    const auto checker = check();
    EXPECT_FALSE(checker.isError());
    EXPECT_EQ(checker.getWarnings(), "\na2 works better with Bee 3.5, but b1 was selected");
    ASSERT_EQ(checker.getBestWithInfo().size(), 1u);
    const auto& info = checker.getBestWithInfo()[0];
    EXPECT_EQ(info.id + "|" + info.description + "|" + info.version, "a|Ay|2.0");
    ASSERT_EQ(info.bestwith.size(), 1u);
    const auto& b = info.bestwith[0];
    EXPECT_EQ(b.id + "|" + b.description + "|" + b.version + "|" + b.instead_of, "b|Bee|3.5|1.0");
}

TEST_F(CompatibilityChecker, ExactMatchWinsOverHigherRecommendations) {
    load(false, "<best_with product_id=\"b\"><version>1.0</version><version>9.0</version></best_with>");
    catalogue->selectRelease("a", "a2");
    catalogue->selectRelease("b", "b1");
    const auto checker = check();
    EXPECT_FALSE(checker.isWarning());
    EXPECT_FALSE(checker.isError());
    EXPECT_TRUE(checker.getBestWithInfo().empty());
}

TEST_F(CompatibilityChecker, InstalledAndUnselectedReleasesAreNotCompared) {
    cataloguetest::install(repository, "b-core", "1.0");
    load(true, "<best_with product_id=\"b\"><version>3.0</version></best_with>");
    catalogue->selectRelease("a", "a2");
    catalogue->selectRelease("b", "b1");  // b1 is the installed release
    const auto checker = check();
    EXPECT_FALSE(checker.isError());
    EXPECT_FALSE(checker.isWarning());
    EXPECT_NE(Log::record.str().find("  secondary b1 is current, skip"), std::string::npos);

    catalogue->unselectProduct("b");
    const auto unselected = check();
    EXPECT_FALSE(unselected.isError());
    EXPECT_NE(Log::record.str().find("  secondary b3 is not checked for install, skip"), std::string::npos);
}

}  // namespace
