// The components page: its numbering (products first when there are several,
// radio alternatives one number each, hidden components none), subgroups, select
// and deselect all, and when it lets the operator go forward.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmGroup.h"
#include "installer/dialogs/DlgMaker.h"
#include "installer/dialogs/TextDlgComponents.h"
#include "support/CatalogueFiles.h"
#include "support/ErrorChecks.h"
#include "support_components.h"
#include "support_dialogs.h"

using dialogtest::header;
using dialogtest::ScriptedTerminal;

namespace {

using M = OmComponent::install_mode_t;
using R = OmComponent::request_mode_t;
using C = std::shared_ptr<OmComponent>;

const std::string legendTop =
    "Available actions:\n(F) Go forward\n(B) Go back\n(Q) Cancel installation\n(A) Select all\n(D) Deselect all\n"
    "\nSelect an action or a number";
const std::string legendGroup =
    "Available actions:\n(B) Go back\n(Q) Cancel installation\n(A) Select all\n(D) Deselect all\n"
    "\nSelect an action or a number";
const std::string toggleComponents = "Enter a number to toggle the respective component.\n\n";
const std::string toggleGroups =
    "Enter a number to toggle the respective component or view the group (marked with <+>).\n\n";

std::string productEntry(const std::string& id, const std::string& name) {
    return "<product id=\"" + id + "\" name=\"" + name + "\" reference=\"" + id + ".inf3\"/>";
}

class ComponentsPage : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("products.inf3",
                  cataloguetest::vendorsFile(productEntry("prod", "Prod") + productEntry("mail", "Mail")));
        for (const std::string id : {"prod", "mail"})
            dir.write(id + ".inf3",
                      cataloguetest::productFile(id, "<release id=\"" + id +
                                                         "-1\" name=\"R\" codename=\"Onyx\" version=\"1.0\" "
                                                         "upgrade_allowed_from=\"0.1\">" +
                                                         cataloguetest::hostBuild(id + "-1.inf3") + "</release>"));
        try {
            catalogue = dir.load();
            catalogue->detectInstalledReleases(w.repository);
        } catch (const error& e) {
            FAIL() << e.getMessage();
        }
        // An installed base: the page selects nothing by itself.
        add(M::UP2DATE, "base");
    }
    C add(M mode, const std::string& name, const std::string& product = "prod") {
        auto c = w.componentIn(mode, name, product);
        manager.roots.push_back(c);
        return c;
    }
    TextDlgComponents& page(const std::vector<std::string>& products) {
        for (const auto& id : products) catalogue->selectRelease(id, id + "-1");
        made = maker->createComponents(manager, *catalogue);
        made->offeredProducts.insert(products.begin(), products.end());
        auto* text = dynamic_cast<TextDlgComponents*>(made.get());
        EXPECT_NE(text, nullptr);
        return *text;
    }

    World w;
    ComponentManager manager;
    cataloguetest::CatalogueDir dir;
    std::unique_ptr<BuildManager> catalogue;
    // The pages ask their own questions through it: it outlives them.
    std::unique_ptr<DlgMaker> maker = DlgMaker::create();
    std::unique_ptr<DlgComponents> made;
};

// One product: no product lines; a hidden component takes no number unless it is
// installed and shown once installed; a radio group's heading takes none.
TEST_F(ComponentsPage, OneProductNumbersItsComponentsFromOne) {
    const C mail = add(M::INSTALL, "mail");
    add(M::INSTALL, "secret")->hidden = true;
    const C shown = add(M::UP2DATE, "agent");
    shown->hidden = true;
    shown->show_installed_hidden = true;
    const C mysql = w.componentIn(M::INSTALL, "mysql");
    const C pgsql = w.componentIn(M::INSTALL, "pgsql");
    auto db = std::make_shared<OmRadioGroup>("db", "Database", w.releaseOf("prod").build);
    db->addComponent(mysql);
    db->addComponent(pgsql);
    manager.roots.push_back(db);

    ScriptedTerminal t("2\n9\nf\n");
    TextDlgComponents& shownPage = page({"prod"});
    EXPECT_EQ(shownPage.show(), Dialog::Forward);
    auto drawn = [](const std::string& selected, char mailMark) {
        return header("Main components list for Prod") + " " + selected + " components selected\n" +
               "\nPlease select the components of Prod you want to install:\n\n"
               " 1. [=] base description\n"
               " 2. [" +
               std::string(1, mailMark) +
               "] mail description\n"
               " 3. [=] agent description\n"
               "\n  Database\n"
               " 4. ( ) mysql description\n"
               " 5. ( ) pgsql description\n"
               "\n\n" +
               toggleComponents + legendTop + " [F/b/q/a/d/1-5]: ";
    };
    EXPECT_EQ(t.printed(),
              drawn("2 of 4", ' ') + drawn("3 of 4", '*') + dialogtest::numberRetry + " [F/b/q/a/d/1-5]: ");
    EXPECT_EQ(mail->getRequestMode(), R::REQ_INSTALL);
}

// Each kind of row by its mark: a required component stands without a box, since the
// operator cannot change it; an alternative and a component show their node's own mark,
// whatever it is (installed and up to date, to be removed).
TEST_F(ComponentsPage, EachRowShowsItsNodesMark) {
    add(M::INSTALL, "core")->markRequired();
    add(M::UP2DATE, "old")->markForRemove();
    const C mysql = w.componentIn(M::UP2DATE, "mysql");
    auto db = std::make_shared<OmRadioGroup>("db", "Database", w.releaseOf("prod").build);
    db->addComponent(mysql);
    manager.roots.push_back(db);

    ScriptedTerminal t("q\n");
    EXPECT_EQ(page({"prod"}).show(), Dialog::Quit);
    const std::string printed = t.printed();
    EXPECT_NE(printed.find("\n 1. [=] base description\n"
                           " 2.  *  core description\n"
                           " 3. [X] old description\n"
                           "\n  Database\n"
                           " 4. (=) mysql description\n\n\n"),
              std::string::npos)
        << printed;
}

// Every component installed and no build that removes any: the page says there is
// nothing to do and ends the wizard without a list.
TEST_F(ComponentsPage, NothingLeftToInstallEndsTheWizard) {
    ScriptedTerminal t("");
    EXPECT_EQ(page({"prod"}).show(), Dialog::Quit);
    EXPECT_EQ(t.printed(), "\n" + Messages::getMessage(msg::components_allready_installed) + "\n");
}

// Two products: the products are lines 1 and 2, in the catalogue's order, and the
// components follow; the page starts on the first offered id, and a product's
// number makes it current. Line 10 has no leading blank.
TEST_F(ComponentsPage, SeveralProductsAreNumberedFirst) {
    for (const std::string name : {"a", "b", "c", "d", "e", "f", "g"}) add(M::INSTALL, name);
    add(M::INSTALL, "imap", "mail");
    ScriptedTerminal t("1\nq\n");
    TextDlgComponents& shown = page({"prod", "mail"});
    EXPECT_EQ(shown.show(), Dialog::Quit);
    auto products = [](char prodMark, char mailMark) {
        return header("Primary components list") + "Show components for the product:\n\n" + "1. (" + prodMark +
               ") Prod  ........ 1 of 8 components selected\n" + "2. (" + mailMark +
               ") Mail  ........ 0 of 1 component selected\n";
    };
    const std::string end = "\n" + toggleComponents + legendTop;
    EXPECT_EQ(t.printed(), products(' ', '*') +
                               "\nPlease select the components of Mail you want to install:\n\n"
                               " 3. [ ] imap description\n" +
                               end + " [F/b/q/a/d/1-3]: " + products('*', ' ') +
                               "\nPlease select the components of Prod you want to install:\n\n"
                               " 3. [=] base description\n"
                               " 4. [ ] a description\n 5. [ ] b description\n 6. [ ] c description\n"
                               " 7. [ ] d description\n 8. [ ] e description\n 9. [ ] f description\n"
                               "10. [ ] g description\n" +
                               end + " [F/b/q/a/d/1-10]: ");
    EXPECT_EQ(shown.current(), "prod");
}

// A subgroup opens by its number, numbers its members from 1, has no forward line
// and B as default; F is refused there; B closes it and B again leaves the page.
TEST_F(ComponentsPage, SubgroupsOpenAndCloseWithBack) {
    auto extras = std::make_shared<OmSubGroup>("extras", "Extras", w.releaseOf("prod").build);
    const C spam = w.componentIn(M::INSTALL, "spam");
    extras->children.push_back(spam);
    manager.roots.push_back(extras);
    ScriptedTerminal t("2\nf\n1\n\nb\n");
    TextDlgComponents& shown = page({"prod"});
    EXPECT_EQ(shown.show(), Dialog::Back);
    const std::string out = t.printed();
    EXPECT_NE(out.find(" 2. [ ] <+> Extras // 0 of 1 component selected\n\n" + toggleGroups + legendTop),
              std::string::npos);
    const std::string inside = header("Primary components list / extras") +
                               "Select the components you want to install:\n"
                               " 1. [ ] spam description\n\n" +
                               toggleComponents + legendGroup + " [B/q/a/d/1]: ";
    EXPECT_NE(out.find(inside + dialogtest::numberRetry + " [B/q/a/d/1]: "), std::string::npos);
    // After the toggle the group is drawn again with the member selected; Enter closes it.
    EXPECT_NE(out.find(" 1. [*] spam description\n"), std::string::npos);
    EXPECT_NE(out.find(" 2. [*] <+> Extras // 1 of 1 component selected\n"), std::string::npos);
    EXPECT_EQ(spam->getRequestMode(), R::REQ_INSTALL);
}

// A toggle the catalogue refuses -- an installed component of a build without
// removal -- is told on a page of the maker and the components page stays; another
// choice then goes forward.
TEST_F(ComponentsPage, ARefusedToggleIsToldAndThePageStays) {
    const C panel = add(M::UP2DATE, "panel");
    const C mail = add(M::INSTALL, "mail");
    auto scripted = std::make_unique<dialogtest::ScriptedMaker>();
    dialogtest::ScriptedMaker& told = *scripted;
    maker = std::move(scripted);
    ScriptedTerminal t("2\n3\nf\n");
    EXPECT_EQ(page({"prod"}).show(), Dialog::Forward);
    using Asked = dialogtest::ScriptedMaker::Asked;
    EXPECT_EQ(told.asked,
              (std::vector<Asked>{{Asked::message, "The component panel description is already installed."}}));
    EXPECT_EQ(panel->getRequestMode(), R::REQ_LEAVE);
    EXPECT_EQ(mail->getRequestMode(), R::REQ_INSTALL);
    // Drawn first, after the refusal, after the toggle of mail.
    const std::string printed = t.printed();
    std::size_t drawings = 0;
    for (std::size_t at = printed.find("Main components list"); at != std::string::npos;
         at = printed.find("Main components list", at + 1))
        ++drawings;
    EXPECT_EQ(drawings, 3u) << printed;
}

// A number whose toggle implies another install is confirmed on a page of the
// maker, not read from the page's own input: no keeps both marks, yes sets both,
// and the components page goes on reading its own letters and numbers.
TEST_F(ComponentsPage, AnImpliedChangeIsConfirmedThroughThePagesMaker) {
    const C web = add(M::INSTALL, "web");
    const C lib = add(M::INSTALL, "lib");
    web->requires_ = {"lib"};
    auto scripted = std::make_unique<dialogtest::ScriptedMaker>(std::vector<bool>{false, true});
    dialogtest::ScriptedMaker& asks = *scripted;
    maker = std::move(scripted);
    ScriptedTerminal t("2\n2\nf\n");
    TextDlgComponents& shown = page({"prod"});
    EXPECT_EQ(shown.show(), Dialog::Forward);
    using Asked = dialogtest::ScriptedMaker::Asked;
    const Asked implied{Asked::yesNo,
                        "To toggle this component state you also need to\n"
                        "install or upgrade the following components: lib description\n\nDo you want to do this?"};
    EXPECT_EQ(asks.asked, (std::vector<Asked>{implied, implied}));
    EXPECT_EQ(web->getRequestMode(), R::REQ_INSTALL);
    EXPECT_EQ(lib->getRequestMode(), R::REQ_INSTALL);
    const std::string printed = t.printed();
    EXPECT_EQ(printed.find("Do you want to do this?"), std::string::npos) << printed;
    // Drawn first, after the refused toggle, after the accepted one.
    std::size_t drawings = 0;
    for (std::size_t at = printed.find("Main components list"); at != std::string::npos;
         at = printed.find("Main components list", at + 1))
        ++drawings;
    EXPECT_EQ(drawings, 3u) << printed;
    EXPECT_NE(printed.find(" 2. [*] web description\n 3. [*] lib description\n"), std::string::npos) << printed;
}

// The end of the operator's input in a question the toggle asks is no refusal:
// it leaves the page.
TEST_F(ComponentsPage, EndOfInputInAToggleQuestionLeavesThePage) {
    const C web = add(M::INSTALL, "web");
    const C lib = add(M::INSTALL, "lib");
    web->requires_ = {"lib"};
    ScriptedTerminal t("2\n");
    InputEnded ended;
    EXPECT_RAISES_INTO(ended, page({"prod"}).show(), errkind::user,
                       "You have just finished your session by pressing Ctrl + D.\n");
    EXPECT_EQ(web->getRequestMode(), R::REQ_LEAVE);
}

// F goes on wherever the page's count says a component is chosen, and wherever the run
// changes something: an installed component kept as it is (a modification that
// changes nothing, whose plan then says nothing more is to be done), one to install,
// the installed one to be removed. Only a page that counts none chosen and changes
// nothing asks for one, waits for Enter and is drawn again.
TEST_F(ComponentsPage, ForwardGoesOnWhereTheCountSaysOneIsChosen) {
    const struct {
        const char* what;
        std::function<void(C base, C mail)> set;
        const char* counted;
        bool forward;
    } rows[] = {
        {"the installed component kept", [](C, C) {}, "1 of 2 components", true},
        {"a component to install", [](C, C mail) { mail->markForInstall(); }, "2 of 2 components", true},
        {"the installed component to be removed", [](C base, C) { base->markForRemove(); }, "0 of 2 components", true},
        {"none chosen", [](C base, C) { base->hidden = true; }, "0 of 1 component", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        manager.roots.clear();
        const C base = add(M::UP2DATE, "base");
        row.set(base, add(M::INSTALL, "mail"));
        ScriptedTerminal t("f\n\nq\n");
        EXPECT_EQ(page({"prod"}).show(), row.forward ? Dialog::Forward : Dialog::Quit);
        EXPECT_NE(t.printed().find(std::string(" ") + row.counted + " selected\n"), std::string::npos)
            << t.printed();
        const std::string refusal = "]: \n\nTo continue, you must select at least one component.\n"
                                    "(press Enter to continue) " +
                                    header("Main components list for Prod");
        EXPECT_EQ(t.printed().find(refusal) != std::string::npos, !row.forward) << t.printed();
    }
}

// An installed product's page names in its line for Q the run its requests make: with
// nothing asked yet that is a change of components, not an update; once the page has
// marked a newer build, an update. In English and German.
TEST_F(ComponentsPage, TheCancelLineOfAnInstalledProductNamesTheRunAskedFor) {
    w.installed("prod-core", "1.0");
    catalogue->detectInstalledReleases(w.repository);
    add(M::INSTALL, "mail");
    const struct {
        const char* locale;
        const char* nothingAsked;
        const char* updating;
    } languages[] = {
        {"en_US", "(Q) Cancel modifying", "(Q) Cancel updating"},
        {"de_DE", "(Q) \u00c4nderung abbrechen", "(Q) Aktualisierung abbrechen"},
    };
    C newer;
    for (const bool withNewerBuild : {false, true}) {
        if (withNewerBuild) newer = add(M::UPGRADE, "web");
        for (const auto& language : languages) {
            SCOPED_TRACE(std::string(language.locale) + (withNewerBuild ? ", a newer build" : ", nothing asked"));
            ScriptedTerminal t("q\n");
            // After the terminal, which sets its own quiet log in English.
            Messages::setLocale(language.locale);
            EXPECT_EQ(page({"prod"}).show(), Dialog::Quit);
            const std::string cancel = withNewerBuild ? language.updating : language.nothingAsked;
            const std::string other = withNewerBuild ? language.nothingAsked : language.updating;
            EXPECT_NE(t.printed().find("\n" + cancel + "\n"), std::string::npos) << t.printed();
            EXPECT_EQ(t.printed().find(other), std::string::npos) << t.printed();
        }
    }
    EXPECT_EQ(newer->getRequestMode(), R::REQ_INSTALL) << "the page marked the newer build";
    Messages::setLocale("en_US");
}

TEST_F(ComponentsPage, NothingToDoQuitsAtOnce) {
    add(M::UP2DATE, "mail");
    ScriptedTerminal t("");
    TextDlgComponents& shown = page({"prod"});
    EXPECT_EQ(shown.show(), Dialog::Quit);
    EXPECT_EQ(t.printed(),
              "\nYou already have the latest version of product(s) and all the selected components installed. "
              "Installation will not continue.\n");
}

// A selects every visible component and one alternative of a radio group; D
// deselects them again and leaves installed components installed.
TEST_F(ComponentsPage, SelectAndDeselectAll) {
    const C mail = add(M::INSTALL, "mail");
    const C secret = add(M::INSTALL, "secret");
    secret->hidden = true;
    const C mysql = w.componentIn(M::INSTALL, "mysql");
    const C pgsql = w.componentIn(M::INSTALL, "pgsql");
    auto db = std::make_shared<OmRadioGroup>("db", "Database", w.releaseOf("prod").build);
    db->addComponent(mysql);
    db->addComponent(pgsql);
    db->default_name = "pgsql";
    manager.roots.push_back(db);
    const C base = std::dynamic_pointer_cast<OmComponent>(manager.roots.front());
    {
        ScriptedTerminal t("a\nq\n");
        EXPECT_EQ(page({"prod"}).show(), Dialog::Quit);
        EXPECT_EQ(mail->getRequestMode(), R::REQ_INSTALL);
        EXPECT_EQ(pgsql->getRequestMode(), R::REQ_INSTALL);
        EXPECT_NE(mysql->getRequestMode(), R::REQ_INSTALL);
        EXPECT_EQ(secret->getRequestMode(), R::REQ_LEAVE);
    }
    {
        ScriptedTerminal t("d\nq\n");
        EXPECT_EQ(made->show(), Dialog::Quit);
        EXPECT_EQ(mail->getRequestMode(), R::REQ_LEAVE);
        EXPECT_EQ(pgsql->getRequestMode(), R::REQ_LEAVE);
        EXPECT_EQ(base->getStatusMark(), '=');
    }
}

}  // namespace
