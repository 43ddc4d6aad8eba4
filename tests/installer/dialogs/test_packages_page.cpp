// The packages page: its counts agree with the listing behind S, a count of
// nothing has no line, and one package is said of one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Messages.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "installer/dialogs/TextDlgPackages.h"
#include "support_components.h"
#include "support_dialogs.h"

using dialogtest::ScriptedTerminal;

namespace {

const std::string installLine =
    "There are %d packages required for the product to function properly which\nwere not found in your system.\n";
const std::string upgradeLine = "There are %d packages that need to be upgraded\nin order to install the product.\n";
const std::string installOne =
    "There is 1 package required for the product to function properly which\nwas not found in your system.\n\n";
const std::string upgradeOne = "There is 1 package that needs to be upgraded\nin order to install the product.\n\n";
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

// The page names the run the plan carries out, in its title and in the legend's line
// for Q, in every kind of run and in the operator's language; no kind borrows another's.
TEST_F(PackagesPage, TheTitleAndTheCancelLineNameTheRun) {
    const struct {
        RunKind kind;
        const char* title;
        const char* cancel;
        const char* germanTitle;
        const char* germanCancel;
    } rows[] = {
        {RunKind::install, "Preparing Your System for Product Installation", "(Q) Cancel installation",
         "Vorbereitung Ihres Systems auf die Produktinstallation", "(Q) Installation abbrechen"},
        {RunKind::upgrade, "Preparing Your System for Product Upgrade", "(Q) Cancel upgrade",
         "Vorbereitung Ihres Systems auf das Produkt-Upgrade", "(Q) Upgrade abbrechen"},
        {RunKind::update, "Preparing Your System for Component Updates", "(Q) Cancel updating",
         "Vorbereitung Ihres Systems auf die Komponentenaktualisierung", "(Q) Aktualisierung abbrechen"},
        {RunKind::addRemove, "Preparing Your System for Adding and Removing Components", "(Q) Cancel modifying",
         "Vorbereitung Ihres Systems auf das Hinzufügen und Entfernen von Komponenten", "(Q) Änderung abbrechen"},
        {RunKind::removal, "Preparing Your System for Component Removal", "(Q) Cancel removal",
         "Vorbereitung Ihres Systems auf das Entfernen von Komponenten", "(Q) Entfernen abbrechen"},
    };
    const std::vector<const Package*> plan = {offer('b', "c", "1.0")};
    for (const bool german : {false, true}) {
        for (const auto& row : rows) {
            const std::string title = german ? row.germanTitle : row.title;
            const std::string cancel = german ? row.germanCancel : row.cancel;
            SCOPED_TRACE(title);
            ScriptedTerminal t("q\n");
            Messages::setLocale(german ? "de_DE" : "en_US");
            const auto page = maker.createPackages(plan, w.repository);
            page->runKind = row.kind;
            EXPECT_EQ(page->show(), Dialog::Quit);
            const std::string printed = t.printed();
            EXPECT_EQ(printed.rfind(dialogtest::header(title), 0), 0u) << printed;
            EXPECT_NE(printed.find("\n" + cancel + "\n"), std::string::npos) << printed;
            for (const auto& other : rows) {
                if (&other == &row) continue;
                EXPECT_EQ(printed.find(german ? other.germanCancel : other.cancel), std::string::npos) << printed;
            }
        }
    }
    Messages::setLocale("en_US");
}

}  // namespace
