// The packages page: its counts agree with the listing behind S, a count of
// nothing has no line, and one package is said of one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Wrap.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "installer/components/RunTexts.h"
#include "installer/dialogs/TextDlgPackages.h"
#include "support/Isolated.h"
#include "support/MessagesForTesting.h"
#include "support_components.h"
#include "support_dialogs.h"

using dialogtest::ScriptedTerminal;

namespace {

const std::string installLine =
    "There are %d packages required for the product to function properly which\nwere not found in your system.\n";
// An installation gives installed packages newer versions as an update; only an
// upgrade of the product calls them upgraded.
const std::string upgradeLine = "There are %d packages that will be updated.\n";
const std::string installOne =
    "There is 1 package required for the product to function properly which\nwas not found in your system.\n\n";
const std::string upgradeOne = "There is 1 package that will be updated.\n\n";
const std::string removeOne = "There is 1 package that is installed, but will be removed.\n\n";

// The text with its count, and the empty line the page writes after it.
std::string filled(const std::string& text, int count) {
    return text.substr(0, text.find("%d")) + std::to_string(count) + text.substr(text.find("%d") + 2) + "\n";
}

class PackagesPage : public ::testing::Test {
protected:
    const Package* offer(char type, const std::string& name, const std::string& version,
                         const std::vector<std::string>& obsoletes = {}) {
        auto* p = new Package(name, version);
        p->setType(type);
        p->setArch("x86_64");
        for (const auto& o : obsoletes) p->addObsolete(o);
        w.repository.addPackage(p, nullptr);
        return p;
    }
    void installed(const std::string& name, const std::string& version) {
        Package* p = w.installed(name, version);
        p->addProvide(p->getSelfProvide());
    }

    World w;
    dialogtest::ScriptedMaker maker;
};

TEST_F(PackagesPage, CountsWhatTheListingShows) {
    installed("horde", "1.0");
    installed("b", "1.0");
    installed("legacy", "0.9");
    const struct {
        const char* what;
        std::vector<const Package*> plan;
        int install, upgrade, remove;
        std::string lines;
    } rows[] = {
        {"one removal reached through two placeholders",
         {w.repository.addRemoverFor("horde", ""), w.repository.addRemoverFor("horde", "x86_64")},
         0,
         0,
         1,
         removeOne},
        {"a placeholder for what is not installed",
         {w.repository.addRemoverFor("absent", "")},
         0,
         0,
         0,
         "No additional packages are required for installation of the selected components.\n\n"},
        {"an install that obsoletes an installed package, and an upgrade",
         {offer('b', "new", "1.0", {"legacy"}), offer('b', "b", "2.0")},
         1,
         1,
         1,
         installOne + upgradeOne + removeOne},
        {"installs only", {offer('b', "c", "1.0"), offer('u', "d", "1.0")}, 2, 0, 0, filled(installLine, 2)},
        {"upgrades only", {offer('b', "b", "2.0"), offer('u', "horde", "2.0")}, 0, 2, 0, filled(upgradeLine, 2)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedTerminal t("q\n");
        const auto page = maker.createPackages(row.plan, w.repository);
        EXPECT_EQ(page->installCount, row.install);
        EXPECT_EQ(page->upgradeCount, row.upgrade);
        EXPECT_EQ(page->removeCount, row.remove);
        EXPECT_EQ(page->show(), Dialog::Quit);
        EXPECT_EQ(t.printed(), dialogtest::header("Preparing Your System for Product Installation") + row.lines +
                                   dialogtest::legendHeader + dialogtest::forwardLine + dialogtest::backLine +
                                   dialogtest::quitLine +
                                   "(S) Show the list of packages\n\nSelect an action [F/b/q/s]: ");
    }
}

// The page names the run the plan carries out, in its title, in the legend's line for Q
// and in the paragraph of the packages it gives newer versions (one sentence, which
// the terminal breaks where it must), in every kind of run and in the operator's
// language; no kind borrows another's words. The upgrade-only plan is one package.
TEST_F(PackagesPage, TheTitleTheCancelLineAndTheNewerVersionsNameTheRun) {
    const char* const updated = "There is 1 package that will be updated.";
    const char* const aktualisiert = "Es gibt 1 Paket, das aktualisiert wird.";
    const struct {
        RunKind kind;
        const char* title;
        const char* cancel;
        const char* newer;
        const char* germanTitle;
        const char* germanCancel;
        const char* germanNewer;
    } rows[] = {
        {RunKind::install, "Preparing Your System for Product Installation", "(Q) Cancel installation", updated,
         "Vorbereitung Ihres Systems auf die Produktinstallation", "(Q) Installation abbrechen", aktualisiert},
        {RunKind::upgrade, "Preparing Your System for Product Upgrade", "(Q) Cancel upgrade",
         "There is 1 package that will be upgraded.", "Vorbereitung Ihres Systems auf das Produkt-Upgrade",
         "(Q) Upgrade abbrechen", "Es gibt 1 Paket, für das ein Upgrade durchgeführt wird."},
        {RunKind::update, "Preparing Your System for Component Updates", "(Q) Cancel updating", updated,
         "Vorbereitung Ihres Systems auf die Komponentenaktualisierung", "(Q) Aktualisierung abbrechen", aktualisiert},
        {RunKind::addRemove, "Preparing Your System for Adding and Removing Components", "(Q) Cancel modifying",
         updated, "Vorbereitung Ihres Systems auf das Hinzufügen und Entfernen von Komponenten",
         "(Q) Änderung abbrechen", aktualisiert},
        {RunKind::removal, "Preparing Your System for Component Removal", "(Q) Cancel removal", updated,
         "Vorbereitung Ihres Systems auf das Entfernen von Komponenten", "(Q) Entfernen abbrechen", aktualisiert},
    };
    installed("b", "1.0");
    const std::vector<const Package*> plan = {offer('b', "b", "2.0")};
    for (const bool german : {false, true}) {
        for (const auto& row : rows) {
            const std::string title = german ? row.germanTitle : row.title;
            const std::string cancel = german ? row.germanCancel : row.cancel;
            const std::string newer = german ? row.germanNewer : row.newer;
            SCOPED_TRACE(title);
            ScriptedTerminal t("q\n");
            Messages::setLocale(german ? "de_DE" : "en_US");
            const auto page = maker.createPackages(plan, w.repository);
            page->runKind = row.kind;
            EXPECT_EQ(page->show(), Dialog::Quit);
            const std::string printed = t.printed();
            EXPECT_EQ(printed.rfind(dialogtest::header(title), 0), 0u) << printed;
            EXPECT_NE(printed.find("\n" + cancel + "\n"), std::string::npos) << printed;
            EXPECT_NE(printed.find("\n" + newer + "\n\n"), std::string::npos) << printed;
            for (const auto& other : rows) {
                if (&other == &row) continue;
                EXPECT_EQ(printed.find(german ? other.germanCancel : other.cancel), std::string::npos) << printed;
                if (std::string(german ? other.germanNewer : other.newer) != newer) {
                    EXPECT_EQ(printed.find(german ? other.germanNewer : other.newer), std::string::npos) << printed;
                }
            }
        }
    }
    Messages::setLocale("en_US");
}

// An upgrade and an update are told apart in every language: wherever the words of a
// run differ between the two kinds by key, they differ by text, the newer versions on
// the packages page and in the result among them.
TEST_F(PackagesPage, AnUpgradeAndAnUpdateAreToldApartInEveryLanguage) {
    const RunTexts& upgrade = runTextsOf(RunKind::upgrade);
    const RunTexts& update = runTextsOf(RunKind::update);
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {upgrade.startedKey.name(), update.startedKey.name()},
        {upgrade.packagesKey.name(), update.packagesKey.name()},
        {upgrade.timeKey.name(), update.timeKey.name()},
        {upgrade.packagesPageKey.name(), update.packagesPageKey.name()},
        {upgrade.quitLegendKey.name(), update.quitLegendKey.name()},
        {upgrade.newerPackagesKey.name(), update.newerPackagesKey.name()},
        {"packages_page_body_upgrade_one", "packages_page_body_update_one"},
        {upgrade.newerComponentKey.name(), update.newerComponentKey.name()},
        {upgrade.cancelledKey.name(), update.cancelledKey.name()},
    };
    for (const auto& language : Messages::getLanguageList()) {
        Messages::setLocale(language.first);
        for (const auto& [one, other] : pairs) {
            SCOPED_TRACE(language.first + ": " + one + " and " + other);
            EXPECT_STRNE(one, other);
            EXPECT_NE(MessagesForTesting::text(one), MessagesForTesting::text(other));
        }
    }
    Messages::setLocale("en_US");
}

// Quitting says which run was quit, in the words the run's pages named it by: each
// kind's last line is its own in every language, never the installation's for all.
TEST_F(PackagesPage, EachKindOfRunIsQuitInItsOwnWordsInEveryLanguage) {
    const RunKind kinds[] = {RunKind::install, RunKind::upgrade, RunKind::update, RunKind::addRemove, RunKind::removal};
    for (const auto& language : Messages::getLanguageList()) {
        Messages::setLocale(language.first);
        for (const RunKind one : kinds)
            for (const RunKind other : kinds) {
                if (one == other) continue;
                SCOPED_TRACE(language.first + ": " + runTextsOf(one).cancelledKey.name() + " and " +
                             runTextsOf(other).cancelledKey.name());
                EXPECT_NE(Messages::getMessage(runTextsOf(one).cancelledKey),
                          Messages::getMessage(runTextsOf(other).cancelledKey));
            }
    }
    Messages::setLocale("en_US");
    EXPECT_EQ(Messages::getMessage(runTextsOf(RunKind::addRemove).cancelledKey),
              "The modification was cancelled. Nothing was changed.");
}

// Where neither pager is found, the listing is written on the page itself as the report
// lists it, the operator's Enter awaited after it, and the page drawn again.
TEST_F(PackagesPage, WithoutAPagerTheListingIsWrittenOnThePage) {
    installed("b", "1.0");
    const std::vector<const Package*> plan = {offer('b', "b", "2.0"), offer('u', "c", "1.0")};
    testsupport::expectIsolated(testsupport::privateMountsNoTmpfs, [&] {
        // Both pagers live in this folder, hidden in this child alone.
        testsupport::mountTmpfs("/usr/bin");
        setenv("PATH", "/usr/bin", 1);
        ScriptedTerminal t("s\nq\n");
        const auto page = maker.createPackages(plan, w.repository);
        EXPECT_EQ(page->show(), Dialog::Quit);
        const std::string shownPage = dialogtest::header("Preparing Your System for Product Installation") +
                                      installOne + upgradeOne + dialogtest::legendHeader + dialogtest::forwardLine +
                                      dialogtest::backLine + dialogtest::quitLine +
                                      "(S) Show the list of packages\n\nSelect an action [F/b/q/s]: ";
        EXPECT_EQ(t.printed(), shownPage + "  1. [I] c-1.0.x86_64\n  2. [U] b-2.0.x86_64\n\n" + shownPage);
        using Asked = dialogtest::ScriptedMaker::Asked;
        EXPECT_EQ(maker.asked, (std::vector<Asked>{{Asked::message, ""}}));
    });
}

}  // namespace

// The page laid out in 40 columns, in German, whose paragraph was broken by hand for
// 80: no row holds one word alone where the next row's first word would have fitted
// after it (the hand's break kept would leave "Produkts" alone on its row).
TEST_F(PackagesPage, AtFortyColumnsNoRowHoldsOneWordWhereTheNextWouldHaveFitted) {
    const int columns = 40;
    const std::vector<const Package*> plan = {offer('b', "neu", "1.0"), offer('b', "auch-neu", "1.0")};
    ScriptedTerminal t("q\n", {}, {columns, 0});
    Messages::setLocale("de_DE");
    const auto page = maker.createPackages(plan, w.repository);
    page->runKind = RunKind::install;
    EXPECT_EQ(page->show(), Dialog::Quit);
    Messages::setLocale("en_US");
    const std::string printed = t.printed();
    ASSERT_NE(printed.find("Funktionieren"), std::string::npos) << printed;
    std::vector<std::string> rows;
    for (std::size_t at = 0; at <= printed.size();) {
        const std::size_t end = std::min(printed.find('\n', at), printed.size());
        rows.push_back(printed.substr(at, end - at));
        at = end + 1;
    }
    auto words = [](const std::string& row) {
        std::vector<std::string> found;
        std::size_t at = row.find_first_not_of(' ');
        while (at != std::string::npos) {
            const std::size_t end = std::min(row.find(' ', at), row.size());
            found.push_back(row.substr(at, end - at));
            at = row.find_first_not_of(' ', end);
        }
        return found;
    };
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const auto here = words(rows[i]);
        const auto next = words(rows[i + 1]);
        if (here.size() != 1 || next.empty()) continue;
        EXPECT_GT(displayWidth(rows[i]) + 1 + displayWidth(next.front()), static_cast<std::size_t>(columns))
            << "row " << i << " '" << rows[i] << "' could have taken '" << next.front() << "'\n"
            << printed;
    }
}
