// The pages after the choice of components name what runs: their heading, the header's
// picture and the cancel link follow the kind of run the back end reports.

#include <gtest/gtest.h>

#include <string>

#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/ComponentPages.h"
#include "installer/webui/pageserver/ComponentSettingsPage.h"
#include "installer/webui/pageserver/ExaminationPage.h"
#include "installer/webui/pageserver/PageSteps.h"
#include "installer/webui/pageserver/ProductPages.h"
#include "installer/webui/pageserver/ProgressPage.h"
#include "installer/webui/pageserver/RunWords.h"
#include "messages/Addresses.h"
#include "support/LogCapture.h"
#include "support_page_handlers.h"

using namespace pageserver;
using namespace pageserver::kit;
using namespace pagetest;

namespace {

struct KindRow {
    const char* kind;  // as the answer's run_kind; "" for an answer without one
    MessageKey headingKey;
    const char* headerClass;
    MessageKey examineHeadingKey;
    MessageKey cancelKey;
    MessageKey cancelConfirmKey;
};

// Every kind of run has its own heading and cancel words; the kinds that change only
// components share the header's picture with their pages before the choice.
const KindRow kinds[] = {
    {"install", msg::web_install_heading, "install_upgrade_product", msg::web_examine_before_installing,
     msg::web_cancel_installation, msg::web_install_cancel_confirm},
    {"upgrade", msg::web_upgrade_heading, "install_upgrade_product", msg::web_examine_before_upgrading,
     msg::web_cancel_product_upgrade, msg::web_upgrade_cancel_confirm},
    {"update", msg::web_update_components_intro, "update_components", msg::examine_presetup, msg::web_cancel_updating,
     msg::web_uc_cancel_confirm},
    {"add_remove", msg::web_add_components_intro, "add_remove_components", msg::web_examine_before_changing,
     msg::web_cancel_modifying, msg::web_ac_cancel_confirm},
    {"removal", msg::web_remove_components_heading, "add_remove_components", msg::web_examine_before_removing,
     msg::web_cancel_removal, msg::web_removal_cancel_confirm},
    // An error answer, or one that names a kind this page server does not know.
    {"", msg::web_short_or_intro, "install_upgrade_product", msg::examine_presetup, msg::web_cancel_installation,
     msg::web_install_cancel_confirm},
    {"reinstall", msg::web_short_or_intro, "install_upgrade_product", msg::examine_presetup,
     msg::web_cancel_installation, msg::web_install_cancel_confirm},
};

std::string answerOf(const KindRow& row, const std::string& body) {
    std::string root = "<omnisetup status=\"ok\"";
    if (*row.kind) root += std::string(" run_kind=\"") + row.kind + "\"";
    return root + ">" + body + "</omnisetup>";
}

std::string text(MessageKey key) { return Messages::getMessage(key); }

// The one link that cancels carries the row's text, and no other kind's cancel text
// is a link on the page.
void expectCancelLink(const std::string& page, const KindRow& row) {
    EXPECT_NE(std::string::npos, page.find(">" + text(row.cancelKey) + "</a>")) << page;
    for (const KindRow& other : kinds) {
        if (text(other.cancelKey) != text(row.cancelKey)) {
            EXPECT_EQ(std::string::npos, page.find(">" + text(other.cancelKey) + "</a>")) << other.cancelKey.name();
        }
    }
}

void expectHeader(const std::string& page, const KindRow& row, MessageKey headingKey) {
    EXPECT_NE(std::string::npos, page.find("<h1>" + text(headingKey) + "</h1>")) << page;
    EXPECT_NE(std::string::npos, page.find(std::string("<div class=\"page-header ") + row.headerClass + "\">"));
}

class RunWordsOfThePages : public ::testing::Test {
protected:
    void SetUp() override { testsupport::quietLog(); }
    ScriptedPages pages;
};

TEST_F(RunWordsOfThePages, TheExaminationPageNamesTheRunInItsHeadingAndCancelLink) {
    pages.currentPage = "examine";
    for (const KindRow& row : kinds) {
        SCOPED_TRACE(std::string("kind '") + row.kind + "'");
        pages.answer = [&row](const std::string&) { return answerOf(row, "<examine><warnings/></examine>"); };
        const std::string page = bodyOf(pages.get(handleExamine));
        expectHeader(page, row, row.examineHeadingKey);
        expectCancelLink(page, row);
    }
}

TEST_F(RunWordsOfThePages, TheSettingsPageNamesTheRunInItsHeadingCancelLinkAndQuestion) {
    pages.currentPage = "params";
    for (const KindRow& row : kinds) {
        SCOPED_TRACE(std::string("kind '") + row.kind + "'");
        pages.answer = [&row](const std::string&) {
            return answerOf(row, "<products><product id=\"tavix\" name=\"Tavix\"/></products>");
        };
        const std::string page = bodyOf(pages.get(handleComponentSettings));
        expectHeader(page, row, row.headingKey);
        expectCancelLink(page, row);
        EXPECT_NE(std::string::npos, page.find("confirm('" + dialogText(row.cancelConfirmKey) + "')")) << page;
    }
}

// Each kind's words are its own: no two of the five kinds share a heading, a cancel
// link or its question, in any language.
TEST_F(RunWordsOfThePages, NoTwoKindsShareTheirHeadingOrCancelWords) {
    const std::size_t named = 5;  // the rows before those of an unknown run
    for (const auto& language : Messages::getLanguageList()) {
        Messages::setLocale(language.first);
        for (std::size_t i = 0; i < named; ++i)
            for (std::size_t j = i + 1; j < named; ++j) {
                const KindRow& one = kinds[i];
                const KindRow& other = kinds[j];
                SCOPED_TRACE(language.first + ": " + one.kind + " and " + other.kind);
                EXPECT_NE(text(one.headingKey), text(other.headingKey));
                EXPECT_NE(text(one.cancelKey), text(other.cancelKey));
                EXPECT_NE(dialogText(one.cancelConfirmKey), dialogText(other.cancelConfirmKey));
                EXPECT_NE(text(one.examineHeadingKey), text(other.examineHeadingKey));
            }
    }
    Messages::setLocale("en_US");
}

// The catalogues write a question's apostrophes as "\'" and its line breaks as "\n": the
// dialog shows an apostrophe and a line break, never a backslash.
TEST_F(RunWordsOfThePages, TheCancelQuestionsShowNoBackslash) {
    for (const char* locale : {"fr_FR", "ca_ES", "it_IT", "el_GR"}) {
        Messages::setLocale(locale);
        for (const KindRow& row : kinds) {
            SCOPED_TRACE(std::string(locale) + " " + row.cancelConfirmKey.name());
            const std::string question = dialogText(row.cancelConfirmKey);
            EXPECT_EQ(std::string::npos, question.find("\\u005C")) << question;
            EXPECT_NE(std::string::npos, question.find("\\u000A")) << question;
        }
    }
    Messages::setLocale("fr_FR");
    EXPECT_NE(std::string::npos, dialogText(msg::web_upgrade_cancel_confirm).find("n\\u0027est"));
    Messages::setLocale("en_US");
}

// The components page of the products chosen serves an installation and an upgrade:
// the back end's kind names which.
TEST_F(RunWordsOfThePages, TheComponentsPageOfTheChosenProductsNamesTheRun) {
    pages.currentPage = "components";
    for (const KindRow& row : kinds) {
        SCOPED_TRACE(std::string("kind '") + row.kind + "'");
        pages.answer = [&row](const std::string&) { return answerOf(row, "<products/>"); };
        const std::string page = bodyOf(pages.get(
            [](PageServerState& s, HandlerArg& a) { componentsPage(s, a, ComponentPageKind::select); }));
        expectHeader(page, row, row.headingKey);
        expectCancelLink(page, row);
        EXPECT_NE(std::string::npos, page.find("confirm('" + dialogText(row.cancelConfirmKey) + "')")) << page;
    }
}

// Asked again about a choice (a release's caution), the product page names the run the
// chosen releases make; before a choice, and for the kinds only components make, it
// keeps the words of the choice between an installation and an upgrade.
TEST_F(RunWordsOfThePages, TheProductPageAskedAgainNamesTheChosenRun) {
    pages.currentPage = "releases";
    for (const KindRow& row : kinds) {
        SCOPED_TRACE(std::string("kind '") + row.kind + "'");
        const std::string kind = row.kind;
        const KindRow& words = kind == "install" || kind == "upgrade" ? row : kinds[5];
        pages.answer = [&row](const std::string&) { return answerOf(row, "<products/>"); };
        const std::string page = bodyOf(pages.get(handleProductSelection));
        expectHeader(page, words, words.headingKey);
        expectCancelLink(page, words);
        const MessageKey question = &words == &row ? row.cancelConfirmKey : msg::web_iup_cancel_confirm;
        EXPECT_NE(std::string::npos, page.find("confirm('" + dialogText(question) + "')")) << page;
    }
}

// Before the choice the product page names the run its rows offer: only upgrades of
// installed products, only installations, or both (the words of the choice between
// them); asked again about a chosen upgrade, its caption asks for upgrades too. The
// installation types, which only products not installed have, name an installation.
TEST_F(RunWordsOfThePages, TheProductPageBeforeTheChoiceNamesWhatItsRowsOffer) {
    const std::string upgradeRow =
        "<product id=\"tavix\" name=\"Tavix\" current_version=\"18.0\"><releases>"
        "<release id=\"tavix-18.0\" version=\"18.0\" codename=\"a\"/><release id=\"tavix-19.0\" version=\"19.0\" "
        "codename=\"b\"/></releases></product>";
    const std::string installRow =
        "<product id=\"mail\" name=\"Mail\"><releases><release id=\"mail-1\" version=\"1.0\" codename=\"c\"/>"
        "</releases></product>";
    const struct {
        const char* what;
        const char* kind;  // the answer's run_kind, "" for none
        std::string rows;
        bool typesPage;
        std::size_t words;  // the row of kinds whose heading and cancel link show
        MessageKey captionKey;
    } rows[] = {
        {"an installed product with a newer release", "", upgradeRow, false, 1, msg::web_select_products_upgrade},
        {"a product not installed", "", installRow, false, 0, msg::web_select_products_install},
        {"both", "", upgradeRow + installRow, false, 5, msg::web_select_products},
        {"a chosen upgrade asked again", "upgrade", upgradeRow, false, 1, msg::web_select_products_upgrade},
        {"the installation types", "", installRow, true, 0, msg::web_select_installation_types},
    };
    pages.currentPage = "releases";
    for (const char* locale : {"en_US", "ja_JP"}) {
        // As the operator switches it: the page server shows a logged-in browser the
        // installer's language, whatever the message store was left in.
        ASSERT_TRUE(pages.state.backend.switchLocale(locale));
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(locale) + ": " + row.what);
            const KindRow& words = kinds[row.words];
            pages.answer = [&row](const std::string&) {
                const std::string kind = *row.kind ? std::string(" run_kind=\"") + row.kind + "\"" : "";
                return "<omnisetup status=\"ok\"" + kind + "><products>" + row.rows + "</products></omnisetup>";
            };
            const std::string page =
                bodyOf(pages.get(row.typesPage ? handleInstallationTypeSelection : handleProductSelection));
            // In the language switched to, or the texts below would be compared in another.
            EXPECT_NE(std::string::npos, page.find("<html lang=\"" + std::string(locale, 2) + "\"")) << page;
            expectHeader(page, words, words.headingKey);
            expectCancelLink(page, words);
            EXPECT_NE(std::string::npos, page.find("<caption>" + text(row.captionKey) + "</caption>")) << page;
        }
    }
    Messages::setLocale("en_US");
}

// A product's row on the product page heads its releases with the run it makes: an
// installed product is upgraded to one of them, another installed. In English and
// German, by the kinds' table, and no row borrows the other's words.
TEST_F(RunWordsOfThePages, TheProductRowsHeadTheirReleasesWithTheirRun) {
    const std::string rows =
        "<product id=\"tavix\" name=\"Tavix\" current_version=\"18.0\"><releases>"
        "<release id=\"tavix-19.0\" version=\"19.0\" codename=\"b\"/></releases></product>"
        "<product id=\"mail\" name=\"Mail\"><releases><release id=\"mail-1\" version=\"1.0\" codename=\"c\"/>"
        "</releases></product>";
    const struct {
        const char* locale;
        const char* upgradeTo;
        const char* installVersion;
    } languages[] = {
        {"en_US", "Upgrade to:", "Install version:"},
        {"de_DE", "Upgrade auf:", "Zu installierende Version:"},
    };
    pages.currentPage = "releases";
    for (const auto& language : languages) {
        SCOPED_TRACE(language.locale);
        ASSERT_TRUE(pages.state.backend.switchLocale(language.locale));
        EXPECT_EQ(text(runWordsOf("upgrade").releaseKey.value()), language.upgradeTo);
        EXPECT_EQ(text(runWordsOf("install").releaseKey.value()), language.installVersion);
        pages.answer = [&rows](const std::string&) {
            return "<omnisetup status=\"ok\"><products>" + rows + "</products></omnisetup>";
        };
        const std::string page = bodyOf(pages.get(handleProductSelection));
        EXPECT_NE(std::string::npos, page.find("id=\"relhead_tavix\">" + std::string(language.upgradeTo) + "</th>"))
            << page;
        EXPECT_NE(std::string::npos, page.find("id=\"relhead_mail\">" + std::string(language.installVersion) + "</th>"))
            << page;
    }
    for (const auto& language : Messages::getLanguageList()) {
        SCOPED_TRACE(language.first);
        Messages::setLocale(language.first);
        EXPECT_NE(text(runWordsOf("upgrade").releaseKey.value()), text(runWordsOf("install").releaseKey.value()));
    }
    Messages::setLocale("en_US");
}

TEST_F(RunWordsOfThePages, TheProgressPageNamesTheRunInItsHeading) {
    pages.currentPage = "installation";
    for (const KindRow& row : kinds) {
        SCOPED_TRACE(std::string("kind '") + row.kind + "'");
        pages.answer = [&row](const std::string&) { return answerOf(row, "<products/>"); };
        const std::string page = bodyOf(pages.get(handleInstallProgress));
        expectHeader(page, row, row.headingKey);
        // Over an update or a change of components, no heading of an installation.
        if (std::string(row.headingKey.name()) != msg::web_short_or_intro.name()) {
            EXPECT_EQ(std::string::npos, page.find(text(msg::web_short_or_intro)));
        }
    }
}

}  // namespace

namespace {

// A failed installation points to the support site: its address a link in every
// language, the words around it text, and a full stop after it no part of the link.
TEST_F(RunWordsOfThePages, AFailedInstallationLinksTheSupportSiteInEveryLanguage) {
    const std::string link = "<a href=\"" OM_SUPPORT_URL "\" target=\"_blank\">" OM_SUPPORT_URL "</a>";
    for (const auto& language : Messages::getLanguageList()) {
        SCOPED_TRACE(language.first);
        Messages::setLocale(language.first);
        const std::string advice = supportAdvice();
        EXPECT_NE(std::string::npos, advice.find(link)) << advice;
        EXPECT_EQ(std::string::npos, advice.find(OM_SUPPORT_URL ".")) << advice;
        EXPECT_EQ(std::string::npos, advice.find('<', advice.find("</a>") + 1)) << "nothing after it is markup";
    }
    Messages::setLocale("cs_CZ");
    EXPECT_EQ(supportAdvice().substr(supportAdvice().size() - 5), "</a>.");
    Messages::setLocale("en_US");
    pages.currentPage = "installation";
    pages.answer = [](const std::string&) { return std::string("<omnisetup status=\"ok\"><products/></omnisetup>"); };
    const std::string page = bodyOf(pages.get(handleInstallProgress));
    const std::size_t note = page.find("id=\"error_note\"");
    ASSERT_NE(std::string::npos, note) << page;
    EXPECT_LT(page.find(link, note), page.find("</div>", note)) << "the link stands in the failure's note";
}

}  // namespace
