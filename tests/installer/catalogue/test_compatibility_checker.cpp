/*
 * Builds small product catalogues in a scratch directory, runs ReleasesCompatibilityChecker over
 * them and compares its errors, warnings and best-with records word for word. A test goes through
 * three steps in order: load() writes and reads the catalogue and detects installed releases,
 * selectRelease() picks one release per product, and check() sends a new checker through the
 * catalogue. The findings depend on the selections and on the installed state, so both must be
 * settled before check(). Two tests also read Log state, because the checker explains in debug
 * lines why it passes over a release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/catalogue/ReleasesCompatibilityChecker.h"
#include "support/CatalogueFiles.h"
#include "support/CatalogueTest.h"

using cataloguetest::hostBuild;

namespace {

// Name and id are the same text, so a message that prints "a2" does not tell which of the two the
// checker used. The lower upgrade limit 0.1 lies below every version in these tests, so it rules
// none of them out.
std::string releaseWithCompatibility(const std::string& id, const std::string& version,
                                     const std::string& bestWith = "") {
    // An empty bestWith leaves out the whole compatibility_info element rather than writing an
    // empty one, so plain releases exercise the case without recommendations.
    return "<release id=\"" + id + "\" name=\"" + id + "\" version=\"" + version + "\" upgrade_allowed_from=\"0.1\">" +
           hostBuild(id + ".inf3") +
           (bestWith.empty() ? "" : "<compatibility_info>" + bestWith + "</compatibility_info>") + "</release>\n";
}

class CompatibilityChecker : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        // Debug lines have to reach Log::record here: one test searches it for "skip" lines and
        // another asserts that the debug level is reached.
        setUpStore("om_compat_", 1, 3);
        // The expected messages are English text, so the locale is fixed before anything is
        // formatted.
        Messages::setLocale("en_US");
    }

    // a and b, each declaring the other incompatible when asked; a's release a2 may carry a best-with table.
    void load(bool incompatible, const std::string& bestWith) {
        // The two declarations are written separately, one in each product, and the checker
        // reports each from its own side. That is why a single bad pair gives two errors.
        const std::string a = incompatible ? "<incompatible_with prod_id=\"b\"/>" : "";
        const std::string b = incompatible ? "<incompatible_with prod_id=\"a\"/>" : "";
        dir.write("products.inf3",
                  cataloguetest::vendorsFile("<product id=\"a\" name=\"Ay\" reference=\"a.inf3\">" + a +
                                             "</product><product id=\"b\" name=\"Bee\" reference=\"b.inf3\">" + b +
                                             "</product>"));
        dir.write("a.inf3", cataloguetest::productFile("a", releaseWithCompatibility("a1", "1.0") +
                                                                releaseWithCompatibility("a2", "2.0", bestWith)));
        dir.write("b.inf3", cataloguetest::productFile(
                                "b", releaseWithCompatibility("b1", "1.0") + releaseWithCompatibility("b3", "3.0")));
        // All three files must be on disk before this call, since products.inf3 refers to a.inf3
        // and b.inf3.
        catalogue = dir.load();
        // Detection reads the repository as it stands now, so a test that wants an installed
        // release must add its package before calling load().
        catalogue->detectInstalledReleases(repository);
    }

    // Each call starts with a new checker, so a test can change the selection and check again
    // without findings left from the previous run.
    ReleasesCompatibilityChecker check() {
        ReleasesCompatibilityChecker checker(*catalogue);
        catalogue->accept(checker);
        return checker;
    }

    cataloguetest::CatalogueDir dir;
    // Starts empty, which means nothing is installed unless the test adds a package.
    Repository repository;
    // Null until load() or the test itself fills it, so selections and check() come after that.
    std::unique_ptr<BuildManager> catalogue;
};

TEST_F(CompatibilityChecker, IncompatiblePairIsReportedFromBothSides) {
    load(true, "");
    catalogue->selectRelease("a", "a2");
    catalogue->selectRelease("b", "b1");
    const auto checker = check();
    EXPECT_TRUE(checker.isError());
    // The errors come in catalogue order, a before b, joined by a line break with none at the end.
    EXPECT_EQ(checker.getErrors(),
              "The products 'Ay' and 'Bee' cannot be installed on the same server.\n"
              "The products 'Bee' and 'Ay' cannot be installed on the same server.");
    EXPECT_FALSE(checker.isWarning());
}

TEST_F(CompatibilityChecker, BestWithWarnsWithTheHighestRecommendation) {
    // The selected b1 has version 1.0, which is neither 2.0 nor 3.5. With no exact match, the
    // higher recommendation 3.5 is the one reported.
    load(false, "<best_with product_id=\"b\"><version>2.0</version><version>3.5</version></best_with>");
    catalogue->selectRelease("a", "a2");
    catalogue->selectRelease("b", "b1");
    const auto checker = check();
    EXPECT_FALSE(checker.isError());
    // Unlike the errors, warnings begin with a line break. The recommended side is shown by
    // product name, the selected side by release.
    EXPECT_EQ(checker.getWarnings(), "\na2 works better with Bee 3.5, but b1 was selected.");
    ASSERT_EQ(checker.getBestWithInfo().size(), 1u);
    const auto& info = checker.getBestWithInfo()[0];
    EXPECT_EQ(info.id + "|" + info.description + "|" + info.version, "a|Ay|2.0");
    ASSERT_EQ(info.bestwith.size(), 1u);
    const auto& b = info.bestwith[0];
    // The version field holds the recommended 3.5 and instead_of holds 1.0, the version of the
    // selected b1.
    EXPECT_EQ(b.id + "|" + b.description + "|" + b.version + "|" + b.instead_of, "b|Bee|3.5|1.0");
}

TEST_F(CompatibilityChecker, ExactMatchWinsOverHigherRecommendations) {
    // Version 1.0 equals the selected b1, so 9.0 does not matter: one listed version that matches
    // is enough to silence the product.
    load(false, "<best_with product_id=\"b\"><version>1.0</version><version>9.0</version></best_with>");
    catalogue->selectRelease("a", "a2");
    catalogue->selectRelease("b", "b1");
    const auto checker = check();
    EXPECT_FALSE(checker.isWarning());
    EXPECT_FALSE(checker.isError());
    EXPECT_TRUE(checker.getBestWithInfo().empty());
}

TEST_F(CompatibilityChecker, InstalledAndUnselectedReleasesAreNotCompared) {
    // Version 1.0 of this package makes b1 the installed release once load() runs detection.
    cataloguetest::install(repository, "b-core", "1.0");
    // Both kinds of conflict are declared, so an empty result can come only from b1 being skipped
    // as current.
    load(true, "<best_with product_id=\"b\"><version>3.0</version></best_with>");
    catalogue->selectRelease("a", "a2");
    catalogue->selectRelease("b", "b1");  // b1 is the installed release
    const auto checker = check();
    EXPECT_FALSE(checker.isError());
    EXPECT_FALSE(checker.isWarning());
    EXPECT_NE(Log::record.str().find("  secondary b1 is current, skip"), std::string::npos);

    // Now b has no selected release at all, and the log gives a different reason for the skip than
    // it gave for the installed b1.
    catalogue->unselectProduct("b");
    const auto unselected = check();
    EXPECT_FALSE(unselected.isError());
    EXPECT_NE(Log::record.str().find("  secondary b3 is not checked for install, skip"), std::string::npos);
}

// Three products, each selected: a and b declare each other incompatible, a2 works
// better with newer releases of b and c. The findings must not depend on whether
// debug lines are kept, which decides how the checker walks the catalogue.
TEST_F(CompatibilityChecker, FindingsAreTheSameWhetherOrNotDebugLinesAreKept) {
    dir.write("products.inf3",
              cataloguetest::vendorsFile(
                  "<product id=\"a\" name=\"Ay\" reference=\"a.inf3\"><incompatible_with prod_id=\"b\"/></product>"
                  "<product id=\"b\" name=\"Bee\" reference=\"b.inf3\"><incompatible_with prod_id=\"a\"/></product>"
                  "<product id=\"c\" name=\"Cee\" reference=\"c.inf3\"/>"));
    // With b1 and c1 selected, both at 1.0, neither list has an exact match. The expected
    // recommendations are therefore 3.0 for b and the higher of 2.0 and 4.0 for c.
    const std::string bestWith = "<best_with product_id=\"b\"><version>3.0</version></best_with>"
                                 "<best_with product_id=\"c\"><version>2.0</version><version>4.0</version></best_with>";
    dir.write("a.inf3", cataloguetest::productFile("a", releaseWithCompatibility("a1", "1.0") +
                                                            releaseWithCompatibility("a2", "2.0", bestWith)));
    dir.write("b.inf3", cataloguetest::productFile(
                            "b", releaseWithCompatibility("b1", "1.0") + releaseWithCompatibility("b3", "3.0")));
    // This recommendation points back at a, whose selected version is 2.0, so findings must be
    // collected from c's side as well as from a's.
    dir.write("c.inf3", cataloguetest::productFile(
                            "c", releaseWithCompatibility(
                                     "c1", "1.0", "<best_with product_id=\"a\"><version>9.0</version></best_with>") +
                                     releaseWithCompatibility("c2", "2.0")));
    catalogue = dir.load();
    catalogue->detectInstalledReleases(repository);
    catalogue->selectRelease("a", "a2");
    catalogue->selectRelease("b", "b1");
    catalogue->selectRelease("c", "c1");
    // Flattens everything the checker reports into one string, so two runs can be compared at
    // once. A record reads "a>b 3.0/1.0": a recommends b 3.0 instead of the selected 1.0.
    auto findings = [](const ReleasesCompatibilityChecker& checker) {
        std::string out = checker.getErrors() + "|" + checker.getWarnings();
        for (const auto& info : checker.getBestWithInfo())
            for (const auto& b : info.bestwith) out += "|" + info.id + ">" + b.id + " " + b.version + "/" + b.instead_of;
        return out;
    };
    // If debug lines were already dropped, both runs would walk the catalogue the same way and the
    // comparison would prove nothing.
    ASSERT_TRUE(Log::reaches(Log::debug));
    const std::string kept = findings(check());
    EXPECT_EQ(kept,
              "The products 'Ay' and 'Bee' cannot be installed on the same server.\n"
              "The products 'Bee' and 'Ay' cannot be installed on the same server.|"
              "\na2 works better with Bee 3.0, but b1 was selected."
              "\na2 works better with Cee 4.0, but c1 was selected."
              "\nc1 works better with Ay 9.0, but a2 was selected."
              "|a>b 3.0/1.0|a>c 4.0/1.0|c>a 9.0/2.0");
    // The levels are shared by the whole process, so they are saved here and put back after the
    // second run to keep later tests unaffected.
    const int saved[] = {Log::consoleLevel, Log::recordLevel, Log::fileLevel};
    // All three levels are set to info together, since a debug line is still kept while one of
    // them reaches debug.
    Log::consoleLevel = Log::recordLevel = Log::fileLevel = Log::info;
    const std::string dropped = findings(check());
    Log::consoleLevel = saved[0];
    Log::recordLevel = saved[1];
    Log::fileLevel = saved[2];
    EXPECT_EQ(dropped, kept);
}

}  // namespace
