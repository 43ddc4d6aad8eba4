// The pages after the choice of components name what runs: their heading, the header's
// picture and the cancel link follow the kind of run the back end reports.

#include <gtest/gtest.h>

#include <string>

#include "common/foundation/Messages.h"
#include "installer/webui/pageserver/ComponentSettingsPage.h"
#include "installer/webui/pageserver/ExaminationPage.h"
#include "installer/webui/pageserver/PageSteps.h"
#include "installer/webui/pageserver/ProgressPage.h"
#include "support/LogCapture.h"
#include "messages/Addresses.h"
#include "support_page_handlers.h"

using namespace pageserver;
using namespace pagetest;

namespace {

struct KindRow {
    const char* kind;  // as the answer's run_kind; "" for an answer without one
    const char* headingKey;
    const char* headerClass;
    const char* examineHeadingKey;
    const char* cancelKey;
    const char* cancelConfirmKey;
};

const KindRow kinds[] = {
    {"install", "web_short_or_intro", "install_upgrade_product", "web_examine_before_installing",
     "web_cancel_installation", "web_install_cancel_confirm"},
    {"upgrade", "web_short_or_intro", "install_upgrade_product", "examine_presetup", "web_cancel_upgrade",
     "web_iup_cancel_confirm"},
    {"update", "web_update_components_intro", "update_components", "examine_presetup", "web_cancel_updating",
     "web_uc_cancel_confirm"},
    {"add_remove", "web_add_components_intro", "add_remove_components", "web_examine_before_changing",
     "web_cancel_modifying", "web_ac_cancel_confirm"},
    {"removal", "web_add_components_intro", "add_remove_components", "web_examine_before_removing",
     "web_cancel_modifying", "web_ac_cancel_confirm"},
    // An error answer, or one that names a kind this page server does not know.
    {"", "web_short_or_intro", "install_upgrade_product", "examine_presetup", "web_cancel_installation",
     "web_install_cancel_confirm"},
    {"reinstall", "web_short_or_intro", "install_upgrade_product", "examine_presetup", "web_cancel_installation",
     "web_install_cancel_confirm"},
};

std::string answerOf(const KindRow& row, const std::string& body) {
    std::string root = "<omnisetup status=\"ok\"";
    if (*row.kind) root += std::string(" run_kind=\"") + row.kind + "\"";
    return root + ">" + body + "</omnisetup>";
}

std::string text(const char* key) { return Messages::getMessage(key); }

// The one link that cancels carries the row's text, and no other kind's cancel text
// is a link on the page.
void expectCancelLink(const std::string& page, const KindRow& row) {
    EXPECT_NE(std::string::npos, page.find(">" + text(row.cancelKey) + "</a>")) << page;
    for (const KindRow& other : kinds) {
        if (text(other.cancelKey) != text(row.cancelKey)) {
            EXPECT_EQ(std::string::npos, page.find(">" + text(other.cancelKey) + "</a>")) << other.cancelKey;
        }
    }
}

void expectHeader(const std::string& page, const KindRow& row, const char* headingKey) {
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

TEST_F(RunWordsOfThePages, TheProgressPageNamesTheRunInItsHeading) {
    pages.currentPage = "installation";
    for (const KindRow& row : kinds) {
        SCOPED_TRACE(std::string("kind '") + row.kind + "'");
        pages.answer = [&row](const std::string&) { return answerOf(row, "<products/>"); };
        const std::string page = bodyOf(pages.get(handleInstallProgress));
        expectHeader(page, row, row.headingKey);
        // Over an update or a change of components, no heading of an installation.
        if (std::string(row.headingKey) != "web_short_or_intro") {
            EXPECT_EQ(std::string::npos, page.find(text("web_short_or_intro")));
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
