/*
 * Checks how a catalogue answers questions about its releases, using small XML catalogues that the
 * tests write to a directory and load back. Most tests first install packages into an in-test
 * repository, then load the files and run detection, so that installed versions shape the answers.
 * They then filter, crop, select or remove releases and compare the resulting lists, labels, modes
 * and error texts. The order install, load, detect, query matters, since the catalogue learns
 * about installed packages only when detection runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Addon.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "support/CatalogueFiles.h"
#include "support/CatalogueTest.h"
#include "support/ErrorChecks.h"

using cataloguetest::CatalogueDir;
using cataloguetest::hostBuild;
using cataloguetest::productFile;
using cataloguetest::vendorsFile;

namespace {

// The id doubles as the name and as the base of the build's file name, so ids must stay distinct
// where builds must. The lower upgrade bound is fixed at 0.1, so tests that need a higher bound
// write the element by hand. The extra text lands inside the opening tag and must therefore be
// whole attributes.
std::string release(const std::string& id, const std::string& version, const std::string& extra = "",
                    bool fitsHost = true) {
    return "<release id=\"" + id + "\" name=\"" + id + "\" version=\"" + version + "\" upgrade_allowed_from=\"0.1\" " +
           extra + ">" + hostBuild(id + ".inf3", fitsHost) + "</release>\n";
}

class CatalogueQueries : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        setUpStore("om_queries_", 1, 1);
        // Labels and notes are compared as English text below, so the locale has to be fixed
        // before a catalogue produces any.
        Messages::setLocale("en_US");
    }

    // products: id -> (vendors attributes and children, releases)
    void load(const std::vector<std::pair<std::string, std::pair<std::string, std::string>>>& products) {
        std::string entries;
        for (const auto& p : products) {
            // The product element is left open here and the caller's first string has to finish
            // it: "/>" for a plain product, or attributes, children and a closing tag, as the
            // conflict test passes for product a.
            entries += "<product id=\"" + p.first + "\" name=\"" + p.first + " product\" reference=\"" + p.first +
                       ".inf3\" " + p.second.first;
            dir.write(p.first + ".inf3", productFile(p.first, p.second.second));
        }
        // Files keep the same names from call to call, so a table row overwrites the catalogue of
        // the row before it.
        dir.write("products.inf3", vendorsFile(entries));
        catalogue = dir.load();
        // Detection reads the repository as it stands now. A package installed after this call
        // goes unnoticed until the next load or detection, so tests install first.
        catalogue->detectInstalledReleases(repository());
    }

    // By default this gives the main list alone; with true the releases that cropping set aside
    // are included too. Order is kept, and the expected lists rely on it.
    std::vector<std::string> ids(bool all = false) const {
        std::vector<std::string> out;
        for (const auto& r : catalogue->getReleases(all)) out.push_back(r->getId());
        return out;
    }

    CatalogueDir dir;
    // A fresh repository per table row; repositories are neither copied nor moved.
    std::unique_ptr<Repository> repo = std::make_unique<Repository>();
    // Fetch this anew after a row replaces repo, because a reference kept from before would point
    // to a destroyed repository.
    Repository& repository() { return *repo; }
    std::unique_ptr<BuildManager> catalogue;
};

// Release 2.0 is judged against different installed versions. With nokeyupdate_from at 1.5, an
// installed 1.9 is within the bound and gives mode "update", while 1.2 is below it and gives
// "upgrade"; both report the operation "upgrade". An equal version gives "up2date" and replaces
// the tier label, and a newer one, 2.1, makes the release not actual.
TEST_F(CatalogueQueries, StatesAndModesFollowTheInstalledVersion) {
    struct Row {
        std::string installed;
        std::string attributes;  // of the release 2.0
        bool fitsHost;
        bool actual;
        const char* modeName;   // when actual
        const char* operation;  // when actual
        const char* label;      // when actual
    } rows[] = {
        {"", "nokeyupdate_from=\"1.5\"", true, true, "install", "install", "stable"},
        {"2.0", "nokeyupdate_from=\"1.5\"", true, true, "up2date", "up2date", "currently installed"},
        {"1.9", "nokeyupdate_from=\"1.5\"", true, true, "update", "upgrade", "stable"},
        {"1.2", "nokeyupdate_from=\"1.5\"", true, true, "upgrade", "upgrade", "stable"},
        {"0.1.0", "", true, true, "upgrade", "upgrade", "stable"},  // below the default 0.1.2
        {"2.1", "", true, false, "", "", ""},                       // too old
        {"", "", false, false, "", "", ""},                         // no build for this OS
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.installed + " " + row.attributes);
        repo = std::make_unique<Repository>();
        // Detection ties the package p-core to product p. An empty version stands for a clean
        // machine, so nothing is installed.
        if (!row.installed.empty()) cataloguetest::install(repository(), "p-core", row.installed);
        load({{"p", {"/>", release("p-2", "2.0", row.attributes + " tags=\"stable\"", row.fitsHost)}}});
        const Release& r = *catalogue->getReleases()[0];
        ASSERT_EQ(r.isActual(), row.actual);
        EXPECT_EQ(r.getInstalledVersion(), row.installed);
        // A release that is not actual has no update mode, and asking for one raises an error, as
        // the next test shows; the row's last three fields are then left empty.
        if (!row.actual) continue;
        EXPECT_EQ(r.getUpdateModeName(), row.modeName);
        EXPECT_EQ(r.getOperationName(), row.operation);
        EXPECT_EQ(r.getStatusLabel(), row.label);
    }
}

// The installed 17.0 lies below the release's lower bound of 17.5, so 18.0 cannot be applied to it
// although it is newer.
TEST_F(CatalogueQueries, TooNewInstallationIsNotActualAndHasNoMode) {
    cataloguetest::install(repository(), "p-core", "17.0");
    load({{"p",
           {"/>", "<release id=\"p-18\" name=\"P 18\" version=\"18.0\" upgrade_allowed_from=\"17.5\">" +
                      hostBuild("b.inf3") + "</release>"}}});
    const Release& r = *catalogue->getReleases()[0];
    EXPECT_FALSE(r.isActual());
    // Callers have to test isActual() first: asking for the mode here is an internal error, not an
    // empty name.
    EXPECT_RAISES(r.getUpdateModeName(), errkind::internal, testsupport::internalErrorAt("installer/Release"));
}

// With tiers stable and rc, p1 takes stable, so p2 is dropped from both lists; p15 stays because
// it is installed. p4 carries rc only as a promoted tag, so it goes to the cropped list, and p5
// finds that tier taken. Product q is counted separately, and its untagged q1 passes as stable. No
// tags at all means no cropping, and ids in keep stay in the main list.
TEST_F(CatalogueQueries, CroppingKeepsTheFirstReleaseOfEachTierPerProduct) {
    cataloguetest::install(repository(), "p-core", "1.5");
    load({{"p",
           {"/>", release("p1", "1.0", "tags=\"stable\"") + release("p15", "1.5", "tags=\"stable\"") +
                      release("p2", "2.0", "tags=\"stable\"") + release("p3", "3.0", "tags=\"beta\"") +
                      release("p4", "4.0", "tags=\"x\" promoted_tags=\"rc\"") +
                      release("p5", "5.0", "tags=\"x\" promoted_tags=\"rc\"")}},
          {"q", {"/>", release("q1", "1.0") + release("q2", "2.0", "tags=\"rc\"")}}});
    struct Row {
        std::vector<std::string> tags;
        std::vector<std::string> keep;
        std::vector<std::string> main;
        std::vector<std::string> cropped;
    } rows[] = {
        {{}, {}, {"p1", "p15", "p2", "p3", "p4", "p5", "q1", "q2"}, {}},
        // p1 is too old for the installed 1.5 and left out by detection only in a flow; here it takes the tier.
        {{"stable", "rc"}, {}, {"p1", "p15", "q1", "q2"}, {"p4"}},
        {{"stable", "rc"}, {"p3"}, {"p1", "p15", "p3", "q1", "q2"}, {"p4"}},
        {{"beta"}, {}, {"p15", "p3"}, {}},
    };
    for (const auto& row : rows) {
        // Cropping changes the lists for good, so each row starts from a freshly read catalogue.
        // Detection has to come before cropping, or p15 would not be known as installed and kept.
        catalogue = dir.load();
        catalogue->detectInstalledReleases(repository());
        catalogue->cropReleasesByTags(row.tags, row.keep);
        EXPECT_EQ(ids(), row.main) << row.tags.size();
        std::vector<std::string> cropped;
        // The full list mixes main and cropped releases; taking out the expected main ones leaves
        // the cropped ones. Releases dropped entirely, such as p2, appear in neither.
        for (const auto& r : catalogue->getReleases(true))
            if (std::find(row.main.begin(), row.main.end(), r->getId()) == row.main.end())
                cropped.push_back(r->getId());
        EXPECT_EQ(cropped, row.cropped) << row.tags.size();
    }
    // These two checks use the catalogue left by the last row, the beta one, which still holds
    // both p3 and p15. A new last row has to keep them as well.
    EXPECT_EQ(catalogue->getRelease("p3")->getStatusLabel(), "beta");
    EXPECT_EQ(catalogue->getRelease("p15")->getStatusLabel(), "currently installed");
}

// Hiding takes two matching words: one naming an interface and one naming a condition. Plain "web"
// has no condition and hides nothing, while "web inanycase" hides the release on the web.
// "filtered" applies when tiers were asked for and "nonfiltered" when they were not;
// "autoassigned" applies when the release has no tags of its own. "interactive" covers the command
// line and the web but not the query interface.
TEST_F(CatalogueQueries, HiddenReleasesDependOnInterfaceTierFilterAndTags) {
    struct Row {
        std::string hide;
        // When false, the tags attribute is left out altogether, which is the case "autoassigned"
        // looks for.
        bool explicitTags;
        // The run's: release tiers asked for, every release listed.
        bool tiersAsked;
        bool listsEveryRelease;
        bool cli, web, query;
    } rows[] = {
        {"web", true, false, false, true, true, true},
        {"web inanycase", true, false, false, true, false, true},
        {"all,filtered", true, true, false, false, false, false},
        {"all,filtered", true, false, false, true, true, true},
        {"all,filtered", true, true, true, true, true, true},
        {"query,autoassigned", false, false, false, true, true, false},
        {"query,autoassigned", true, false, false, true, true, true},
        // The listing of every release names every tier.
        {"query,autoassigned", false, false, true, true, true, true},
        {"query", true, true, true, true, true, true},
        {"interactive,nonfiltered", true, false, false, false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hide);
        CatalogueSettings run;
        run.tiersAsked = row.tiersAsked;
        run.listsEveryRelease = row.listsEveryRelease;
        load({{"p",
               {"/>", release("p1", "1.0",
                              "hide_tags=\"" + row.hide + "\"" + (row.explicitTags ? " tags=\"stable\"" : ""))}}});
        const Release& r = *catalogue->getReleases()[0];
        EXPECT_EQ(r.isVisible(Release::UI_CLI, run), row.cli);
        EXPECT_EQ(r.isVisible(Release::UI_WEB, run), row.web);
        EXPECT_EQ(r.isVisible(Release::UI_QUERY, run), row.query);
    }
    // The installed release is shown whatever its hide tags say.
    cataloguetest::install(repository(), "p-core", "1.0");
    // The catalogue is loaded again so that detection sees the package just installed.
    load({{"p", {"/>", release("p1", "1.0", "hide_tags=\"all,inanycase\"")}}});
    EXPECT_TRUE(catalogue->getReleases()[0]->isVisible(Release::UI_WEB, CatalogueSettings()));
}

// Each known word sets one bit and the bits are combined: cli is 1 and web is 2, so "cli,,web"
// gives 3. Commas and spaces both separate, empty pieces are skipped, and unknown words add
// nothing and raise no error.
TEST_F(CatalogueQueries, HideTagWordsAndSeparators) {
    EXPECT_EQ(Release::parseHideTags("cli,,web"), 3);
    EXPECT_EQ(Release::parseHideTags(" cli"), 1);
    EXPECT_EQ(Release::parseHideTags("query autoassigned"), 4 | 1024);
    EXPECT_EQ(Release::parseHideTags("bogus"), 0);
    EXPECT_EQ(Release::parseHideTags(""), 0);
}

// An add-on with no compatibility data raises an internal error instead of answering no. Once
// ranges exist, both ends count: 2.0 to 2.0 accepts p2 and refuses 1.0 and 3.0. The range 4 to 6
// is checked only against q, where 5.0 fits.
TEST_F(CatalogueQueries, AddonRangesAreInclusiveAndPerProduct) {
    load({{"p", {"/>", release("p1", "1.0") + release("p2", "2.0") + release("p3", "3.0")}},
          {"q", {"/>", release("q5", "5.0")}}});
    Addon addon("a", "A", "1", false);
    EXPECT_RAISES(addon.applicableTo(*catalogue->getRelease("p1")), errkind::internal,
                  testsupport::internalErrorAt("installer/Addon"));
    addon.addCompatible("p", "2.0", "2.0");
    addon.addCompatible("q", "4", "6");
    EXPECT_FALSE(addon.applicableTo(*catalogue->getRelease("p1")));
    EXPECT_TRUE(addon.applicableTo(*catalogue->getRelease("p2")));
    EXPECT_FALSE(addon.applicableTo(*catalogue->getRelease("p3")));
    EXPECT_TRUE(addon.applicableTo(*catalogue->getRelease("q5")));
    // An empty bound is refused, not read as open. The message joins the add-on's context with the
    // version parser's own error, and the double space after "from" is where the empty bound would
    // stand.
    EXPECT_RAISES(addon.addCompatible("p", "", "2"), errkind::brokenPackageData,
                  "Wrong addon's compat info: p  from  to 2\nVersion is not specified. Error in Version.\n");
}

// t2a and t2b share version 2.0, so the earlier one in the catalogue wins. The product is called
// tavix because that is the default product id, which getDefaultReleaseId() depends on. An unknown
// product gives an empty id, not an error.
TEST_F(CatalogueQueries, LatestReleaseIsTheFirstOfTheHighestVersion) {
    load({{"tavix", {"/>", release("t1", "1.0") + release("t2a", "2.0") + release("t2b", "2.0")}}});
    EXPECT_EQ(catalogue->getLatestReleaseId("tavix"), "t2a");
    EXPECT_EQ(catalogue->getLatestReleaseId("none"), "");
    EXPECT_EQ(catalogue->getDefaultReleaseId(), "t2a");
    EXPECT_EQ(catalogue->findRelease("tavix", "1.0")->getId(), "t1");
}

// The per-product questions are answered from the lists as they stand after each
// change, also when the same question was asked before the change.
TEST_F(CatalogueQueries, QueriesFollowEveryChangeOfTheLists) {
    // p2 only promotes the tier that p1 carries: cropping moves it to the cropped list.
    load({{"p",
           {"/>",
            release("p2", "2.0", "tags=\"x\" promoted_tags=\"stable\"") + release("p1", "1.0", "tags=\"stable\"")}},
          {"q", {"/>", release("q1", "1.0")}}});
    EXPECT_EQ(catalogue->getLatestReleaseId("p"), "p2");
    catalogue->cropReleasesByTags({"stable"}, {});
    // With 2.0 moved to the cropped list, the latest release falls back to 1.0, so this question
    // looks at the main list only.
    EXPECT_EQ(catalogue->getLatestReleaseId("p"), "p1");
    catalogue->selectRelease("p", "p2");  // a cropped release is still selectable
    EXPECT_EQ(catalogue->getSelectedReleaseId("p"), "p2");
    EXPECT_TRUE(catalogue->isProductSelected("p"));
    EXPECT_EQ(catalogue->getSelectedVersion("p"), "");  // the main list only
    catalogue->removeRelease(catalogue->getRelease("p1"));
    // The main list has no release of p left. The cropped p2 does not fill the gap even though it
    // is selected.
    EXPECT_EQ(catalogue->getLatestReleaseId("p"), "");
    EXPECT_EQ(catalogue->getProduct("p")->getName(), "p product");
    EXPECT_EQ(catalogue->getLatestReleaseId("q"), "q1");
    catalogue->unselectAll();
    EXPECT_FALSE(catalogue->isProductSelected("p"));
}

// Both products own a release with the id "shared", which shows how selection acts with and
// without a product id.
TEST_F(CatalogueQueries, SelectionErrorsCarryTheirAdvice) {
    load({{"p", {"/>", release("shared", "1.0") + release("p2", "2.0")}}, {"q", {"/>", release("shared", "3.0")}}});
    const std::string advice = Messages::getMessage(msg::err_no_prod_rel_id_advice);
    // Product and release are both unknown here, and the product is the one reported, so it is
    // looked up first.
    EXPECT_RAISES(catalogue->selectRelease("nope", "x"), errkind::badOption,
                  "There is no product with ID 'nope' at the installation source.\n" + advice + "\n");
    EXPECT_RAISES(catalogue->selectRelease("p", "x"), errkind::badOption,
                  "There is no release with ID 'x' of product 'p' at the installation source.\n" + advice + "\n");
    // With an empty product id the message names the default product in its place, even though
    // this catalogue has no product tavix.
    EXPECT_RAISES(
        catalogue->selectRelease("", "x"), errkind::badOption,
        "There is no release with ID 'x' of product '<default=tavix>' at the installation source.\n" + advice + "\n");
    // An empty product id selects the matching release in every product that has it, hence the
    // same id twice in the result.
    catalogue->selectRelease("", "shared");
    EXPECT_EQ(catalogue->getSelectedReleaseIds(), (std::vector<std::string>{"shared", "shared"}));
    EXPECT_TRUE(catalogue->isProductSelected("q"));
    EXPECT_EQ(catalogue->getSelectedVersion("q"), "3.0");
    catalogue->unselectProduct("q");
    EXPECT_EQ(catalogue->getSelectedReleaseId("q"), "");
    EXPECT_EQ(catalogue->getSelectedReleaseId("p"), "shared");
}

// From the installed 10.0, release 18.0 is out of reach because it needs 12.0, while 12.5 accepts
// 9 and up. The note therefore names 12.5 as the limit and adds the article address from the
// product file.
TEST_F(CatalogueQueries, UpgradeSupportNamesTheHighestReachableVersion) {
    cataloguetest::install(repository(), "p-core", "10.0");
    const std::string product =
        "<keypackages><keypackage>p-core</keypackage></keypackages>"
        "<kb_article_upgrade_from_not_supported_versions src=\"https://kb.example/1\"/>";
    const std::string r18 = "<release id=\"p18\" name=\"P 18\" version=\"18.0\" upgrade_allowed_from=\"12.0\">" +
                            hostBuild("18.inf3") + "</release>";
    const std::string r125 = "<release id=\"p125\" name=\"P 12.5\" version=\"12.5\" upgrade_allowed_from=\"9\">" +
                             hostBuild("125.inf3") + "</release>";
    // The files are written directly because the article element sits at product level and the
    // version bounds differ from those of release(). The name "Pe" given here is the one the note
    // shows.
    dir.write("products.inf3", vendorsFile("<product id=\"p\" name=\"Pe\" reference=\"p.inf3\"/>"));
    dir.write("p.inf3", "<product id=\"p\">" + product + r18 + r125 + "</product>");
    catalogue = dir.load();
    catalogue->detectInstalledReleases(repository());
    catalogue->checkUpgradeSupport({"stable"});
    ASSERT_EQ(catalogue->getUpgradeNotes().size(), 1u);
    EXPECT_EQ(catalogue->getUpgradeNotes()[0].text(),
              std::string{"You can upgrade Pe 10.0 only to Pe 12.5 or earlier. If you want to upgrade "
                          "to the latest version, refer to the following article: https://kb.example/1"});
    // The releases carry no tags and count as stable, so nothing matches beta. The empty result
    // also shows that each call replaces the earlier notes instead of adding to them.
    catalogue->checkUpgradeSupport({"beta"});
    EXPECT_TRUE(catalogue->getUpgradeNotes().empty());

    // Without 12.5 no release can be reached from 10.0, so there is no version to name and no note
    // is made.
    dir.write("p.inf3", "<product id=\"p\">" + product + r18 + "</product>");
    catalogue = dir.load();
    catalogue->detectInstalledReleases(repository());
    catalogue->checkUpgradeSupport({"stable"});
    EXPECT_TRUE(catalogue->getUpgradeNotes().empty());
}

// Two products that cannot share a server: releases of the other product go while
// one is installed, and with both installed (a server set up before the rule) each
// keeps its installed release.
TEST_F(CatalogueQueries, ConflictingProductsLoseTheirReleasesButNeverTheInstalledOne) {
    struct Row {
        std::vector<std::string> installed;
        std::vector<std::string> remaining;
    } rows[] = {
        {{"a"}, {"a1", "a2"}},
        {{"b"}, {"b1", "b2"}},
        {{"a", "b"}, {"a1", "b1"}},
        {{}, {"a1", "a2", "b1", "b2"}},
    };
    for (const auto& row : rows) {
        repo = std::make_unique<Repository>();
        for (const auto& p : row.installed) cataloguetest::install(repository(), p + "-core", "1.0");
        // Only a declares the conflict, yet the row with b installed loses a's releases too, so
        // the rule works in both directions. With both installed, a2 and b2 go and the installed
        // 1.0 releases stay.
        load({{"a", {"><incompatible_with prod_id=\"b\"/></product>", release("a1", "1.0") + release("a2", "2.0")}},
              {"b", {"/>", release("b1", "1.0") + release("b2", "2.0")}}});
        catalogue->removeNotActualReleases();
        EXPECT_EQ(ids(), row.remaining) << row.installed.size();
    }
}

// px has no build for this host and goes in the first step. Products h and g are both hidden from
// new installation, but h is installed, so its releases survive the second step, including the
// upgrade h2, while g1 is removed.
TEST_F(CatalogueQueries, NotActualAndHiddenCleanInstallationsAreRemoved) {
    cataloguetest::install(repository(), "h-core", "1.0");
    load({{"p", {"/>", release("p1", "1.0") + release("px", "2.0", "", false)}},
          {"h", {"hidden_to_install=\"true\"/>", release("h1", "1.0") + release("h2", "2.0")}},
          {"g", {"hidden_to_install=\"true\"/>", release("g1", "1.0")}}});
    catalogue->removeNotActualReleases();
    EXPECT_EQ(ids(), (std::vector<std::string>{"p1", "h1", "h2", "g1"}));
    catalogue->removeHiddenReleases();
    EXPECT_EQ(ids(), (std::vector<std::string>{"p1", "h1", "h2"}));
    EXPECT_EQ(catalogue->getCurrentProductIds(), std::vector<std::string>{"h"});
    EXPECT_EQ(catalogue->getCurrentVersion("h"), "1.0");
    EXPECT_EQ(catalogue->getInstalledVersion("h"), "1.0");
    EXPECT_EQ(catalogue->getProduct("h")->getName(), "h product");
    // The only owner of the release dies with the inner block, so the weak pointer has expired
    // when it is passed on. Removal must then throw and leave the lists alone, as the ids checked
    // at the end confirm.
    std::weak_ptr<Release> gone;
    {
        auto r = std::make_shared<Release>(nullptr, "x", "x", "", "1", "1", "1");
        gone = r;
    }
    EXPECT_THROW(catalogue->removeRelease(gone), std::bad_weak_ptr);
    // Explicit removal does not spare the installed release: h1 goes although the filtering steps
    // above kept it.
    catalogue->removeRelease(catalogue->getRelease("h1"));
    EXPECT_EQ(ids(), (std::vector<std::string>{"p1", "h2"}));
}

}  // namespace
