/*
 * Feeds handleExamine scripted back-end answers and checks both sides of it: the XML request it
 * sends and the HTTP response it writes. A test puts its answer into pages.answer, runs the
 * handler through pages.get or pages.post, then reads pages.requests and the returned HandlerArg.
 * The answer has to be in place before the call, because the page is built from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/ExaminationPage.h"
#include "support/LogCapture.h"
#include "support_page_handlers.h"

using namespace pageserver;
using namespace pageserver::kit;
using namespace pagetest;

namespace {

// Parsing the XML decodes the entities, so the handler gets real angle brackets and has to escape
// them again for the page. The second warning has no name and an empty description.
const char* const issues =
    "<omnisetup status=\"warning\"><examine><warnings>"
    "<warning name=\"Low &lt;disk&gt;\"><output>not shown</output><error>Free space: see "
    "https://kb.tavix.example/disk?a=1\nor javascript:alert(1) &lt;script&gt;</error></warning>"
    "<warning><error></error></warning>"
    "</warnings></examine></omnisetup>";

class WebExaminationPage : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::quietLog();
        pages.currentPage = "examine";
    }
    ScriptedPages pages;
};

TEST_F(WebExaminationPage, IssuesAsTextWithLineBreaksAndOnlyWebLinks) {
    pages.answer = [](const std::string&) { return std::string(issues); };
    const HandlerArg arg = pages.get(handleExamine);
    EXPECT_NE(std::string::npos, pages.requests[0].find("<command value=\"get_pre_examine\" />"));
    const std::string page = bodyOf(arg);
    // The link ends at the line break, which itself becomes a br. The nameless warning still gets
    // its name div, left empty, but no description div.
    EXPECT_NE(std::string::npos,
              page.find("<div class=\"msg-warning\">\n<div class=\"warning-name\">Low &lt;disk&gt;</div>\n"
                        "<div>Free space: see <a href=\"https://kb.tavix.example/disk?a=1\" "
                        "target=\"_blank\">https://kb.tavix.example/disk?a=1</a><br/>\n"
                        "or javascript:alert(1) &lt;script&gt;</div>\n"
                        "<div class=\"warning-name\"></div>\n</div>\n"))
        << page;
    EXPECT_EQ(std::string::npos, page.find("not shown"));
    EXPECT_EQ(std::string::npos, page.find("href=\"javascript"));
    EXPECT_NE(std::string::npos, page.find("<div class=\"label form-error\" id=\"confirmation\">"));
    EXPECT_NE(std::string::npos, page.find(Messages::getMessage(msg::web_select_checkbox_to_continue)));
}

// A description that comes in pieces (around an element or a comment) is shown whole,
// not turned into an internal error of the page.
TEST_F(WebExaminationPage, ADescriptionInPiecesIsShownWhole) {
    // TinyXML keeps this description as separate nodes: one, the b element, two, the comment,
    // three. The direct text nodes are joined to onetwothree; the x inside the nested element is
    // left out.
    pages.answer = [](const std::string&) {
        return std::string(
            "<omnisetup status=\"warning\"><examine><warnings><warning name=\"Disk\"><error>one<b>x</b>two"
            "<!-- c -->three</error></warning></warnings></examine></omnisetup>");
    };
    const HandlerArg arg = pages.get(handleExamine);
    EXPECT_EQ(0u, std::string(arg.out.data(), arg.written).rfind("HTTP/1.1 200", 0));
    EXPECT_NE(std::string::npos, bodyOf(arg).find("<div>onetwothree</div>")) << bodyOf(arg);
}

TEST_F(WebExaminationPage, NoIssuesAndNoWarningsElement) {
    pages.answer = [](const std::string&) { return std::string("<omnisetup status=\"ok\"><examine/></omnisetup>"); };
    const std::string page = bodyOf(pages.get(handleExamine));
    // With no warnings element the message block is still written, only empty, and the
    // confirmation label below loses its form-error class.
    EXPECT_NE(std::string::npos, page.find("<div class=\"label\"><div class=\"msg-warning\">\n</div>\n"));
    EXPECT_NE(std::string::npos, page.find("<div class=\"label\" id=\"confirmation\">"));
    EXPECT_EQ(std::string::npos, page.find(Messages::getMessage(msg::web_select_checkbox_to_continue)));
}

TEST_F(WebExaminationPage, OnlyExactlyTrueConfirms) {
    struct Row {
        const char* fields;
        const char* ignore;
    } rows[] = {{"strong_yes=true", "true"}, {"strong_yes=TRUE", "false"}, {"strong_yes=yes", "false"}, {"", "false"}};
    for (const Row& row : rows) {
        // Requests pile up across calls, so without this the second row would fail the count of
        // one and compare the first row's request.
        pages.requests.clear();
        const HandlerArg arg = pages.post(handleExamine, row.fields);
        ASSERT_EQ(1u, pages.requests.size());
        EXPECT_EQ(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><request><command "
            "value=\"set_pre_examine\" /><examine ignore=\"" +
                std::string(row.ignore) + "\" /></request>\n",
            pages.requests[0]);
        EXPECT_EQ("HTTP/1.1 303 See Other\r\nLocation: /examine.html\r\n\r\n", arg.output()) << "the redirect alone";
    }
}

TEST_F(WebExaminationPage, BackEndErrorStillShowsTheForm) {
    // This answer has no examine element at all, so the page has to manage without it: error text,
    // empty warning block and checkbox all appear.
    pages.answer = [](const std::string&) { return std::string("<omnisetup status=\"error\" error_message=\"no\"/>"); };
    const std::string page = bodyOf(pages.get(handleExamine));
    EXPECT_NE(std::string::npos, page.find("<div class=\"msg-error\">no"));
    EXPECT_NE(std::string::npos, page.find("<div class=\"msg-warning\">\n</div>\n"));
    EXPECT_NE(std::string::npos, page.find("name=\"strong_yes\""));
}

}  // namespace
