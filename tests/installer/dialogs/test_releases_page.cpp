// The releases page over small catalogues: numbering as products open and close,
// the single-product and single-update forms, the check before going forward, and
// the way to the advanced settings page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Opsys.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/catalogue/ReleasesCompatibilityChecker.h"
#include "installer/dialogs/DlgMaker.h"
#include "installer/dialogs/TextDlgReleases.h"
#include "support/CatalogueFiles.h"
#include "support/ErrorChecks.h"
#include "support/Sandbox.h"
#include "support_dialogs.h"

using cataloguetest::hostBuild;
using dialogtest::ScriptedTerminal;

namespace {

std::string release(const std::string& id, const std::string& codename, const std::string& version,
                    bool fitsHost = true, const std::string& extra = std::string()) {
    return "<release id=\"" + id + "\" name=\"" + id + " name\" codename=\"" + codename + "\" version=\"" + version +
           "\" upgrade_allowed_from=\"0.1\"" + extra + ">" + hostBuild(id + ".inf3", fitsHost) + "</release>\n";
}

const std::string releasesLegend =
    "Available actions:\n(F) Go forward\n(B) Go back\n(Q) Cancel installation\n(S) Show advanced settings\n"
    "\nSelect an action or a number";
const std::string pageHeader = dialogtest::header("Select the products to install and their versions");
const std::string releasesBody = "The following product versions are available:\n";

class ReleasesPage : public ::testing::Test {
protected:
    // Products "a" (Alpha) and "b" (Beta) with two releases each, as the catalogue lists them.
    void twoProducts() {
        products({{"a", "Alpha"}, {"b", "Beta"}});
        dir.write("a.inf3",
                  cataloguetest::productFile("a", release("a-1", "one", "1.0") + release("a-2", "two", "2.0")));
        dir.write("b.inf3",
                  cataloguetest::productFile("b", release("b-1", "uno", "3.0") + release("b-2", "dos", "4.0")));
    }
    // Product "a" with its release 1.0 installed and 2.0 to upgrade to.
    void installedAlphaAndItsUpgrade() {
        products({{"a", "Alpha"}});
        dir.write("a.inf3", cataloguetest::productFile("a", release("a-1", "one", "1.0") +
                                                                 release("a-2", "two", "2.0", true,
                                                                         " nokeyupdate_from=\"1.5\"")));
        cataloguetest::install(repository, "a-core", "1.0");
    }
    void products(const std::vector<std::pair<std::string, std::string>>& list) {
        std::string entries;
        for (const auto& p : list)
            entries += "<product id=\"" + p.first + "\" name=\"" + p.second + "\" reference=\"" + p.first + ".inf3\"/>";
        dir.write("products.inf3", cataloguetest::vendorsFile(entries));
    }
    TextDlgReleases& page(bool allVersions = false) {
        catalogue = dir.load();
        catalogue->detectInstalledReleases(repository);
        made = maker->createReleases(*catalogue, &repository, allVersions);
        // In the run's place: the chosen releases selected, then checked.
        made->select =
            [this](const std::vector<std::shared_ptr<Release>>& chosen) -> const ReleasesCompatibilityChecker& {
            catalogue->unselectAll();
            for (const auto& r : chosen) catalogue->selectRelease(r->prod()->getId(), r->getId());
            checker.emplace(*catalogue);
            catalogue->accept(*checker);
            return *checker;
        };
        auto* text = dynamic_cast<TextDlgReleases*>(made.get());
        EXPECT_NE(text, nullptr);
        return *text;
    }
    std::vector<std::string> selected() const { return made->chosenIds(); }

    cataloguetest::CatalogueDir dir;
    Repository repository;
    std::unique_ptr<BuildManager> catalogue;
    // The pages ask their own questions through it: it outlives them.
    std::unique_ptr<DlgMaker> maker = DlgMaker::create();
    std::unique_ptr<DlgReleases> made;
    std::optional<ReleasesCompatibilityChecker> checker;
};

// Each product line after an empty line; releases indented under open products
// only, each with its version; a product typed twice closes again and loses its
// selection.
TEST_F(ReleasesPage, NumbersFollowOpenAndClosedProducts) {
    twoProducts();
    ScriptedTerminal t("1\n3\n4\n1\nq\n");
    EXPECT_EQ(page().show(), Dialog::Quit);
    EXPECT_EQ(selected(), std::vector<std::string>{"b-1"});
    // The choice is the page's own: the catalogue selects nothing until the run does.
    EXPECT_THAT(catalogue->getSelectedReleaseIds(), ::testing::IsEmpty());
    const std::string collapsed = "\n1. [ ] Alpha\n\n2. [ ] Beta\n\n";
    EXPECT_EQ(
        t.printed(),
        pageHeader + releasesBody + collapsed + releasesLegend + " [F/b/q/s/1-2]: " +  // 1 opens Alpha
            pageHeader + releasesBody +
            "\n1. [*] Alpha\n  2. (*) Alpha one 1.0 (stable)\n  3. ( ) Alpha two 2.0 (stable)\n\n4. [ ] Beta\n\n" +
            releasesLegend + " [F/b/q/s/1-4]: " +  // 3 selects Alpha two
            pageHeader + releasesBody +
            "\n1. [*] Alpha\n  2. ( ) Alpha one 1.0 (stable)\n  3. (*) Alpha two 2.0 (stable)\n\n4. [ ] Beta\n\n" +
            releasesLegend + " [F/b/q/s/1-4]: " +  // 4 opens Beta
            pageHeader + releasesBody +
            "\n1. [*] Alpha\n  2. ( ) Alpha one 1.0 (stable)\n  3. (*) Alpha two 2.0 (stable)\n\n4. [*] Beta\n"
            "  5. (*) Beta uno 3.0 (stable)\n  6. ( ) Beta dos 4.0 (stable)\n\n" +
            releasesLegend + " [F/b/q/s/1-6]: " +  // 1 closes Alpha
            pageHeader + releasesBody +
            "\n1. [ ] Alpha\n\n2. [*] Beta\n  3. (*) Beta uno 3.0 (stable)\n  4. ( ) Beta dos 4.0 (stable)\n\n" +
            releasesLegend + " [F/b/q/s/1-4]: ");
}

TEST_F(ReleasesPage, NumbersNamingNoLineAreRefused) {
    twoProducts();
    ScriptedTerminal t("0\n3\n?\nx\nb\n");
    TextDlgReleases& shown = page();
    EXPECT_EQ(shown.show(), Dialog::Back);
    EXPECT_EQ(shown.rows(), 2);
    const std::string retry = dialogtest::numberRetry + " [F/b/q/s/1-2]: ";
    EXPECT_EQ(t.printed(), pageHeader + releasesBody + "\n1. [ ] Alpha\n\n2. [ ] Beta\n\n" + releasesLegend +
                               " [F/b/q/s/1-2]: " + retry + retry + retry + retry);
}

// A release without a codename names the product and the version, one blank between.
TEST_F(ReleasesPage, AReleaseWithoutCodenameShowsItsVersion) {
    products({{"a", "Alpha"}});
    dir.write("a.inf3", cataloguetest::productFile("a", release("a-1", "", "1.0") + release("a-2", "", "2.0")));
    ScriptedTerminal t("q\n");
    EXPECT_EQ(page().show(), Dialog::Quit);
    EXPECT_EQ(t.printed(), pageHeader + releasesBody + "1. ( ) Alpha 1.0 (stable)\n2. ( ) Alpha 2.0 (stable)\n\n" +
                               releasesLegend + " [F/b/q/s/1-2]: ");
}

// One product: no product line, its releases numbered from 1 without indent.
TEST_F(ReleasesPage, SingleProductNumbersItsReleasesFromOne) {
    products({{"a", "Alpha"}});
    dir.write("a.inf3", cataloguetest::productFile("a", release("a-1", "one", "1.0") + release("a-2", "two", "2.0")));
    ScriptedTerminal t("2\n0\n3\nb\n");
    EXPECT_EQ(page().show(), Dialog::Back);
    EXPECT_EQ(selected(), std::vector<std::string>{"a-2"});
    const std::string retry = dialogtest::numberRetry + " [F/b/q/s/1-2]: ";
    EXPECT_EQ(t.printed(), pageHeader + releasesBody +
                               "1. ( ) Alpha one 1.0 (stable)\n2. ( ) Alpha two 2.0 (stable)\n\n" + releasesLegend +
                               " [F/b/q/s/1-2]: " + pageHeader + releasesBody +
                               "1. ( ) Alpha one 1.0 (stable)\n2. (*) Alpha two 2.0 (stable)\n\n" + releasesLegend +
                               " [F/b/q/s/1-2]: " + retry + retry);
}

// The installed release and a newer one of the same codename: the update or a
// change of components, without releasesBody text; the installed release starts selected.
TEST_F(ReleasesPage, SingleUpdateOffersTheUpdateOrComponents) {
    products({{"a", "Alpha"}});
    dir.write("a.inf3", cataloguetest::productFile("a", release("a-2", "one", "1.1") + release("a-1", "one", "1.0")));
    cataloguetest::install(repository, "a-core", "1.0");
    ScriptedTerminal t("1\nq\n");
    TextDlgReleases& shown = page();
    EXPECT_TRUE(shown.isSingleUpdate());
    EXPECT_EQ(selected(), std::vector<std::string>{"a-1"});
    EXPECT_EQ(shown.show(), Dialog::Quit);
    EXPECT_EQ(selected(), std::vector<std::string>{"a-2"});
    EXPECT_EQ(t.printed(), pageHeader + "1. ( ) Install the latest available update\n2. (*) Add/Remove components\n\n" +
                               releasesLegend + " [F/b/q/s/1-2]: " + pageHeader +
                               "1. (*) Install the latest available update\n2. ( ) Add/Remove components\n\n" +
                               releasesLegend + " [F/b/q/s/1-2]: ");
}

// With the tier filter off the releases go by name, and no shortcut applies.
TEST_F(ReleasesPage, AllVersionsListsReleasesByName) {
    products({{"a", "Alpha"}});
    dir.write("a.inf3", cataloguetest::productFile("a", release("a-2", "one", "1.1") + release("a-1", "one", "1.0")));
    cataloguetest::install(repository, "a-core", "1.0");
    ScriptedTerminal t("q\n");
    TextDlgReleases& shown = page(true);
    EXPECT_FALSE(shown.isSingleUpdate());
    EXPECT_FALSE(shown.isSingleProduct());
    EXPECT_EQ(shown.show(), Dialog::Quit);
    EXPECT_EQ(t.printed(), pageHeader + releasesBody +
                               "\n1. [*] Alpha\n  2. ( ) a-2 name (stable)\n"
                               "  3. (*) a-1 name (currently installed)\n\n" +
                               releasesLegend + " [F/b/q/s/1-3]: ");
}

// Forward with nothing selected: the message, then the page again.
TEST_F(ReleasesPage, ForwardNeedsASelection) {
    twoProducts();
    ScriptedTerminal t("f\n\nq\n");
    EXPECT_EQ(page().show(), Dialog::Quit);
    const std::string first =
        pageHeader + releasesBody + "\n1. [ ] Alpha\n\n2. [ ] Beta\n\n" + releasesLegend + " [F/b/q/s/1-2]: ";
    EXPECT_EQ(t.printed(), first + "\n\nNo product version was selected.\n(press Enter to continue) " + first);
}

// No release for this system: the unsupported-system text; F still checks.
TEST_F(ReleasesPage, NoReleaseForThisSystem) {
    products({{"a", "Alpha"}});
    dir.write("a.inf3", cataloguetest::productFile("a", release("a-1", "one", "1.0", false)));
    ScriptedTerminal t("\n\nb\n");
    EXPECT_EQ(page().show(), Dialog::Back);
    std::ostringstream system;
    Opsys().print(system);
    const std::string first = pageHeader + "Installation will not continue because your operating system\n\"" +
                              system.str() +
                              "\" is not supported.\n\nRefer to Tavix release notes for the complete list\n"
                              "of supported operating systems.\n\n\n\n" +
                              releasesLegend + " [b/q]: ";
    EXPECT_EQ(t.printed(), first + "\n\nNo product version was selected.\n(press Enter to continue) " + first);
}

// Two releases of one product chosen by a faulty step: a fault of ours.
TEST_F(ReleasesPage, TwoSelectedReleasesOfOneProductAreAnInternalError) {
    twoProducts();
    ScriptedTerminal t("f\n");
    TextDlgReleases& shown = page();
    for (const auto& r : catalogue->getReleases())
        if (r->prod()->getId() == "a") shown.chosen.push_back(r);
    EXPECT_RAISES(shown.show(), errkind::internal, ::testing::HasSubstr("installer/DlgReleases, line 32."));
}

// An upgrade of the installed product is confirmed first; no keeps the operator on the page.
TEST_F(ReleasesPage, UpgradeIsConfirmedBeforeGoingOn) {
    installedAlphaAndItsUpgrade();
    ScriptedTerminal t("2\nf\nn\nq\n");
    EXPECT_EQ(page().show(), Dialog::Quit);
    EXPECT_EQ(selected(), std::vector<std::string>{"a-2"});
    const std::string chosen = pageHeader + releasesBody +
                               "1. ( ) Alpha one 1.0 (currently installed)\n2. (*) Alpha two 2.0 (stable)\n\n" +
                               releasesLegend + " [F/b/q/s/1-2]: ";
    EXPECT_EQ(t.printed(),
              pageHeader + releasesBody +
                  "1. (*) Alpha one 1.0 (currently installed)\n2. ( ) Alpha two 2.0 (stable)\n\n" + releasesLegend +
                  " [F/b/q/s/1-2]: " + chosen +
                  "\nYou have the product version Alpha 1.0 installed.\nDo you want to upgrade it? [Y/n]: " + chosen);
}

// In German at 40 columns: the installed release is named in German, and its line
// goes on under its text rather than at the row's start.
TEST_F(ReleasesPage, TheInstalledReleaseIsNamedInTheOperatorsWords) {
    installedAlphaAndItsUpgrade();
    ScriptedTerminal t("q\n", {}, {40, 0});
    Messages::setLocale("de_DE");
    EXPECT_EQ(page().show(), Dialog::Quit);
    Messages::setLocale("en_US");
    EXPECT_NE(t.printed().find("\n1. (*) Alpha one 1.0 (derzeit\n   installiert)\n2. ( ) Alpha two 2.0 (stable)\n"),
              std::string::npos)
        << t.printed();
}

// The check asks through the maker that made the page: the upgrade of the
// installed product, then the caution that the release works better with another
// version of the other product. No to either keeps the operator on the page; yes to
// both goes on, to the feedback question.
TEST_F(ReleasesPage, TheReleaseCheckAsksThroughThePagesMaker) {
    products({{"a", "Alpha"}, {"b", "Beta"}});
    dir.write("a.inf3", cataloguetest::productFile(
                            "a", release("a-1", "one", "1.0") +
                                     "<release id=\"a-2\" name=\"a-2 name\" codename=\"two\" version=\"2.0\" "
                                     "upgrade_allowed_from=\"0.1\" nokeyupdate_from=\"1.5\">" +
                                     hostBuild("a-2.inf3") +
                                     "<compatibility_info><best_with product_id=\"b\"><version>4.0</version>"
                                     "</best_with></compatibility_info></release>"));
    dir.write("b.inf3", cataloguetest::productFile("b", release("b-1", "uno", "3.0")));
    cataloguetest::install(repository, "a-core", "1.0");
    testsupport::Sandbox::expect([&] {
        ::mkdir("/var/helvarine", 0755);
        ::unlink("/var/helvarine/feedback-enabled");
        ::unlink("/var/helvarine/feedback-disabled");
        auto scripted =
            std::make_unique<dialogtest::ScriptedMaker>(std::vector<bool>{false, true, false, true, true, false});
        dialogtest::ScriptedMaker& asks = *scripted;
        maker = std::move(scripted);
        ScriptedTerminal t("3\n4\nf\nf\nf\n");
        EXPECT_EQ(page().show(), Dialog::Forward);
        EXPECT_EQ(selected(), (std::vector<std::string>{"a-2", "b-1"}));
        using Asked = dialogtest::ScriptedMaker::Asked;
        const Asked upgrade{Asked::yesNo,
                            "You have the product version Alpha 1.0 installed.\nDo you want to upgrade it?"};
        const Asked caution{
            Asked::yesNo,
            "\na-2 name works better with Beta 4.0, but b-1 name was selected.\n\nDo you want to continue?"};
        const Asked feedback{Asked::yesNo,
                             "Would you like to help Tavix make better products by sending information \n"
                             "about issues occurred, including installation and upgrade issues?"};
        EXPECT_EQ(asks.asked, (std::vector<Asked>{upgrade, upgrade, caution, upgrade, caution, feedback}));
        EXPECT_EQ(::access("/var/helvarine/feedback-disabled", F_OK), 0);
    });
}

// Releases that cannot share a server: the checker's text on a page of its own,
// then the releases page again.
TEST_F(ReleasesPage, IncompatibleReleasesAreRefused) {
    dir.write("products.inf3", cataloguetest::vendorsFile("<product id=\"a\" name=\"Alpha\" reference=\"a.inf3\"/>"
                                                          "<product id=\"b\" name=\"Beta\" reference=\"b.inf3\">"
                                                          "<incompatible_with prod_id=\"a\"/></product>"));
    dir.write("a.inf3", cataloguetest::productFile("a", release("a-1", "one", "1.0")));
    dir.write("b.inf3", cataloguetest::productFile("b", release("b-1", "uno", "3.0")));
    ScriptedTerminal t("1\n3\nf\n\nq\n");
    EXPECT_EQ(page().show(), Dialog::Quit);
    const std::string both =
        pageHeader + releasesBody +
        "\n1. [*] Alpha\n  2. (*) Alpha one 1.0 (stable)\n\n3. [*] Beta\n  4. (*) Beta uno 3.0 (stable)\n\n" +
        releasesLegend + " [F/b/q/s/1-4]: ";
    const std::string printed = t.printed();
    const std::size_t refused = printed.find(both);
    ASSERT_NE(refused, std::string::npos) << printed;
    EXPECT_EQ(printed.substr(refused + both.size()),
              "\n\nThe products 'Beta' and 'Alpha' cannot be installed on the same server.\n\n"
              "(press Enter to continue) " +
                  both);
}

// A page that counts its shows and answers as told.
class FakeSettings : public Dialog {
public:
    explicit FakeSettings(Result answer) : answer(answer) {}
    Result show() override {
        ++shows;
        return answer;
    }
    Result answer;
    int shows = 0;
};

TEST_F(ReleasesPage, SOpensTheSettingsPage) {
    twoProducts();
    const struct {
        bool withPage;
        Dialog::Result settingsAnswer;
        const char* typed;
        Dialog::Result result;
        int drawings;
    } cases[] = {
        {false, Dialog::Back, "s\nq\n", Dialog::Quit, 2},
        {true, Dialog::Back, "s\nb\n", Dialog::Back, 2},
        {true, Dialog::Quit, "s\n", Dialog::Quit, 1},
    };
    for (const auto& c : cases) {
        ScriptedTerminal t(c.typed);
        FakeSettings settings(c.settingsAnswer);
        TextDlgReleases& shown = page();
        if (c.withPage) shown.settingsDialog = &settings;
        EXPECT_EQ(shown.show(), c.result) << c.typed;
        EXPECT_EQ(settings.shows, c.withPage ? 1 : 0) << c.typed;
        std::string drawn;
        for (int i = 0; i < c.drawings; ++i)
            drawn +=
                pageHeader + releasesBody + "\n1. [ ] Alpha\n\n2. [ ] Beta\n\n" + releasesLegend + " [F/b/q/s/1-2]: ";
        EXPECT_EQ(t.printed(), drawn) << c.typed;
    }
}

// One product with one release that is already selected: nothing is drawn; the
// check passes and the feedback question is asked once, its answer recorded.
TEST_F(ReleasesPage, SkipsAPageWithNothingToChoose) {
    products({{"a", "Alpha"}});
    dir.write("a.inf3", cataloguetest::productFile("a", release("a-1", "one", "1.0")));
    cataloguetest::install(repository, "a-core", "1.0");
    testsupport::Sandbox::expect([&] {
        ::mkdir("/var/helvarine", 0755);
        ::unlink("/var/helvarine/feedback-enabled");
        ::unlink("/var/helvarine/feedback-disabled");
        {
            ScriptedTerminal t("n\n");
            EXPECT_EQ(page().show(), Dialog::Forward);
            EXPECT_EQ(t.printed(),
                      "\n\nWould you like to help Tavix make better products by sending information \n"
                      "about issues occurred, including installation and upgrade issues? [Y/n]: ");
        }
        EXPECT_EQ(::access("/var/helvarine/feedback-disabled", F_OK), 0);
        ScriptedTerminal again("");
        EXPECT_EQ(page().show(), Dialog::Forward);
        EXPECT_EQ(again.printed(), "");
    });
}

}  // namespace
