/*
 * Drives the component selection page, its posted form and the log download against a scripted
 * back end, checking the requests sent and the pages, redirects or attachments given back. A page
 * test may first set the text the back end answers, then sends a get or post through the fixture
 * and reads the recorded requests and the handler's output. One shared answer carries the hostile
 * names. The products literal made from it is also run in Node, so the names are compared as a
 * script engine reads them, however they were escaped; those checks need the node command to be
 * found.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "common/foundation/ShellQuote.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/ComponentPages.h"
#include "installer/webui/pageserver/ComponentsLiteral.h"
#include "support/Commands.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"
#include "support/Scratch.h"
#include "support_page_handlers.h"

using namespace pageserver;
using namespace pageserver::kit;
using namespace pagetest;

namespace {

// Texts a hostile catalogue puts where names belong: each must reach the browser as
// the very same text and never as markup or script.
const char* const hostileTexts[] = {
    "</script><script>alert(1)</script>",
    "O'Brien \"quoted\" <b>bold</b> & more",
    "back\\slash\nnew line",
    "javascript:alert(document.cookie)",
};

// Gives the text as TinyXML writes it for an attribute value, surrounding quotes included, so a
// caller puts the result straight after name= and adds no quotes.
std::string xmlAttribute(const std::string& text) {
    TiXmlElement e("x");
    e.SetAttribute("v", text);
    TiXmlPrinter printer;
    e.Accept(&printer);
    // The writer picks the quotes: single ones around a value with a double quote.
    const std::string printed = printer.Str();
    // The slice starts at the opening quote, two past the first v=, and stops before the closing
    // mark of the element. For the text ab it is four characters: ab and its two quotes.
    const std::size_t open = printed.find("v=") + 2;
    return printed.substr(open, printed.rfind(" />") - open);
}

// Builds one answer holding the shapes the literal must walk: a group, alternatives nested in it,
// an element of an unknown kind, an id with a double quote and a second products element. The
// hostile texts become, in order, the names of the product, of core, of the group and of the
// component inside it. The extra text goes in last, just inside the root, so it must be
// well-formed XML.
std::string componentsAnswer(const std::string& status, const std::string& extra = "") {
    std::string h0 = xmlAttribute(hostileTexts[0]), h1 = xmlAttribute(hostileTexts[1]);
    std::string h2 = xmlAttribute(hostileTexts[2]), h3 = xmlAttribute(hostileTexts[3]);
    return "<omnisetup status=\"" + status +
           "\"><products>"
           "<product id=\"tavix\" name=" +
           h0 +
           " action=\"install\" uninstall_support=\"true\"><components>"
           "<component id=\"core\" action=\"up2date\" installed=\"true\" required=\"true\" uninstall_support=\"false\" "
           "markedForInstall=\"false\" markedForRemove=\"false\" description=" +
           h1 +
           "/>"
           "<group name=\"web\" description=" +
           h2 +
           ">"
           "<component id=\"x&quot;y\" action=\"install\" installed=\"True\" markedForInstall=\"true\" description=" +
           h3 +
           "/>"
           "<alternative_components name=\"db\" description=\"Databases\" selected=\"true\">"
           "<component id=\"maria\" action=\"install\" description=\"MariaDB\"/></alternative_components>"
           "<unknown id=\"skipped\"/>"
           "</group></components></product></products>"
           "<products><product id=\"second\" name=\"Second\" uninstall_support=\"false\"/></products>" +
           extra + "</omnisetup>";
}

// Fixes the page kind, since get and post call a handler with the state and the argument alone.
// The tests use it for shown pages and for posted selections.
void componentsGet(PageServerState& state, HandlerArg& arg) { componentsPage(state, arg, ComponentPageKind::select); }

// The literal as the browser's script engine reads it, each name printed on a line.
std::string namesSeenByScript(const std::string& literal) {
    testsupport::ScratchDir scratch("webcomponents");
    const std::string script = scratch.path + "/literal.js";
    // An item's id and name are pushed before its components are walked, so a group comes ahead of
    // its members, in document order. JavaScript visits the product keys in the order written only
    // while they aren't whole numbers, so product ids in these tests must not be plain digits.
    testsupport::writeFile(
        script, "var products = " + literal +
                    ";\n"
                    "var out = [];\n"
                    "function walk(items) { items.forEach(function(i) { out.push(i.id, i.name);"
                    " if (i.components) walk(i.components); }); }\n"
                    "for (var id in products) { out.push(id, products[id].name); walk(products[id].components); }\n"
                    "process.stdout.write(JSON.stringify(out));\n");
    // Starts at -1 so that a status never filled in fails the check below. A literal that doesn't
    // parse as script makes node exit with a non-zero status, and the literal is then printed.
    int status = -1;
    const std::string printed = testsupport::commandOutput("node " + shell_quote(script), &status);
    EXPECT_EQ(0, status) << literal;
    return printed;
}

// Gives the text as JSON.stringify writes it, the same call that prints the names in
// namesSeenByScript, so both sides of a comparison use the same escapes. The text goes through a
// file and never through the shell's command line; with node -e, argv[1] is the first argument
// after the script.
std::string jsonString(const std::string& text) {
    testsupport::ScratchDir scratch("webcomponents");
    testsupport::writeFile(scratch.path + "/t", text);
    return testsupport::commandOutput("node -e 'process.stdout.write(JSON.stringify(require(\"fs\").readFileSync(" +
                                      std::string("process.argv[1], \"utf8\")))' ") + shell_quote(scratch.path + "/t"));
}

// Holds the scripted back end for one test. GoogleTest builds a new fixture for each test, so
// answers, recorded requests and the current page don't carry over.
class WebComponentsPage : public ::testing::Test {
protected:
    void SetUp() override { testsupport::quietLog(); }
    ScriptedPages pages;
};

// Runs the same answer through the three kinds; what differs is the command asked, the texts and
// the script's two flags. modeAndDefault spans two neighbouring lines of the page, so their order
// and indentation count too.
TEST_F(WebComponentsPage, EachKindAsksItsCommandAndShowsItsTexts) {
    struct Row {
        ComponentPageKind kind;
        const char* command;
        const char* headerClass;
        const char* introKey;
        const char* captionKey;
        bool backShown;
        bool updatesLegend;
        const char* modeAndDefault;
    } rows[] = {
        {ComponentPageKind::select, "get_components_list", "install_upgrade_product", "web_short_or_intro",
         "web_components_intro", true, true,
         "updateComponentsByDefault = true;\n    var updateComponentsMode = false;"},
        {ComponentPageKind::update, "get_components_for_update", "update_components", "web_update_components_intro",
         "web_components_update", false, false,
         "updateComponentsByDefault = true;\n    var updateComponentsMode = true;"},
        {ComponentPageKind::addRemove, "get_components_for_update", "add_remove_components", "web_add_components_intro",
         "web_components_add", false, false,
         "updateComponentsByDefault = false;\n    var updateComponentsMode = false;"},
    };
    pages.answer = [](const std::string&) { return componentsAnswer("ok"); };
    for (const Row& row : rows) {
        // One fixture serves all rows, so the requests of the row before must go or the count of
        // one below fails from the second row on.
        pages.requests.clear();
        // A lambda takes the place of componentsGet here because the kind changes with the row.
        const HandlerArg arg = pages.get([&row](PageServerState& s, HandlerArg& a) { componentsPage(s, a, row.kind); });
        ASSERT_EQ(1u, pages.requests.size());
        EXPECT_NE(std::string::npos, pages.requests[0].find("<command value=\"" + std::string(row.command) + "\" />"));
        const std::string page = bodyOf(arg);
        // Position 0 means the output starts with the status line; a page without it gives npos
        // and fails as well.
        EXPECT_EQ(0u, arg.output().find("HTTP/1.1 200 OK\r\n"));
        EXPECT_NE(std::string::npos, page.find("page-header " + std::string(row.headerClass)));
        EXPECT_NE(std::string::npos, page.find(MessagesForTesting::text(row.introKey)));
        EXPECT_NE(std::string::npos, page.find("<p>" + MessagesForTesting::text(row.captionKey) + "</p>"));
        EXPECT_NE(std::string::npos, page.find(row.backShown ? "display: inline;" : "display: none;"));
        // Compares two truths, so the legend must be there for select and must be missing for the
        // other two kinds.
        EXPECT_EQ(row.updatesLegend, page.find("component-state updates_available") != std::string::npos);
        EXPECT_NE(std::string::npos, page.find(row.modeAndDefault)) << row.command;
        EXPECT_EQ(std::string::npos, page.find("continue_button\" disabled"));
        EXPECT_NE(std::string::npos, page.find("if (confirm('"));
        EXPECT_NE(std::string::npos, page.find("<form id=\"cancel_form\" method=\"post\" action=\"clear.html\""));
        // A backslash escaped on its way into the script would be followed by a plain n, and the
        // dialog would show both characters in place of a new line.
        EXPECT_EQ(std::string::npos, page.find("\\u005Cn")) << "the dialog's line breaks are line breaks";
        EXPECT_NE(0u, arg.flags & HandlerArg::endOfOutput);
    }
}

// Checks the page in two steps: first that no hostile text stands in it as markup, then that the
// page holds exactly the literal which Node reads back as the original names.
TEST_F(WebComponentsPage, HostileNamesReachTheScriptAsTheSameTextAndNeverAsMarkup) {
    pages.answer = [](const std::string&) { return componentsAnswer("ok"); };
    const std::string page = bodyOf(pages.get(componentsGet));
    // Only the template's own script elements open or close.
    std::size_t closes = 0;
    // Stepping one past each match keeps find from giving the same one again. The first hostile
    // text holds two closing script tags, so one raw copy of it would make the count six.
    for (std::size_t p = 0; (p = page.find("</script>", p)) != std::string::npos; ++p) ++closes;
    EXPECT_EQ(4u, closes);
    EXPECT_EQ(std::string::npos, page.find("<script>alert"));
    EXPECT_EQ(std::string::npos, page.find("<b>bold"));

    // The literal is built again from the same answer and must stand in the page unchanged; that
    // ties the Node check below to what the browser gets.
    TiXmlDocument document;
    document.Parse(componentsAnswer("ok").c_str());
    const std::string literal = productsLiteral(document.RootElement()->FirstChildElement());
    EXPECT_NE(std::string::npos, page.find("var products = " + literal + ";"));
    // Ids and names alternate in document order. The unknown element is missing from the list, and
    // the product of the second products element is in it although only the first element is
    // handed to productsLiteral.
    const std::string expected = "[\"tavix\"," + jsonString(hostileTexts[0]) + ",\"core\"," +
                                 jsonString(hostileTexts[1]) + ",\"web\"," + jsonString(hostileTexts[2]) +
                                 ",\"x\\\"y\"," + jsonString(hostileTexts[3]) +
                                 ",\"db\",\"Databases\",\"maria\",\"MariaDB\",\"second\",\"Second\"]";
    EXPECT_EQ(expected, namesSeenByScript(literal));
}

// Pins the literal's exact text, with its spacing and the comma between products.
TEST(WebComponentsLiteral, EntriesFlagsAndEmptyProducts) {
    TiXmlDocument document;
    document.Parse(
        "<omnisetup><products><product id=\"p\" name=\"P\" uninstall_support=\"true\"><components>"
        "<component id=\"c\" description=\"C\" action=\"upgrade\" installed=\"TRUE\" required=\"true\" "
        "uninstall_support=\"true\" markedForInstall=\"true\" markedForRemove=\"false\"/>"
        "</components></product><product id=\"e\" name=\"E\"/></products></omnisetup>");
    // Flags are compared with lower case true only: installed is TRUE in the answer and comes out
    // false, while required is true and stays true. The second product has neither
    // uninstall_support nor components, which gives false and an empty array.
    EXPECT_EQ(
        "{\n"
        "\"p\": {\n name: \"P\",\n uninstall: true,\n components: [\n"
        "    { type: 'component', id: \"c\", name: \"C\", action: \"upgrade\", installed: false, required: true, "
        "uninstallSupport: true, markedForInstall: true, markedForRemove: false}\n ]\n}\n,\n"
        "\"e\": {\n name: \"E\",\n uninstall: false,\n components: [\n ]\n}\n}",
        productsLiteral(document.RootElement()->FirstChildElement()));
    // With no products element the result is still a complete, empty object, so the script that
    // assigns it stays valid.
    EXPECT_EQ("{\n}", productsLiteral(nullptr));
}

TEST_F(WebComponentsPage, PostedSelectionReachesTheBackEndWholeAndOkRedirects) {
    // Past the old 2,046-byte field: ids at the end of a long list were cut away.
    std::string ids, states;
    // The ids take 1,090 digits, 4,000 characters of prefix and 399 separators, 5,489 bytes in
    // all. A plus is a space in a form, so the field reads as a list parted by spaces. Even
    // numbers are removed and odd ones installed.
    for (int i = 0; i < 400; ++i) {
        const std::string id = "component-" + std::to_string(i);
        ids += (i ? "+" : "") + id;
        states += "&tavix_" + id + (i % 2 ? "=install" : "=remove");
    }
    // component-5 is odd and was posted as install above; the second, empty field of that name
    // must not replace it. The product named empty lists no components at all.
    const HandlerArg arg = pages.post(componentsGet, "product_list=tavix+empty&tavix_components=" + ids + states +
                                                         "&tavix_component-5=&empty_components=");
    ASSERT_EQ(1u, pages.requests.size());
    const std::string& request = pages.requests[0];
    EXPECT_EQ(0u, request.find("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><request>"
                               "<command value=\"component_selection\" /><products><product id=\"tavix\"><components>"
                               "<component id=\"component-0\" state=\"remove\" />"));
    EXPECT_NE(std::string::npos, request.find("<component id=\"component-399\" state=\"install\" />"));
    EXPECT_NE(std::string::npos, request.find("<component id=\"component-5\" state=\"install\" />"))
        << "the first of two fields of one name counts";
    // A product without components is still sent, with an empty element, and the request ends in a
    // newline.
    EXPECT_NE(std::string::npos, request.find("<product id=\"empty\"><components /></product></products></request>\n"));
    // The whole output is compared: an accepted post answers with the redirect alone, and a 303
    // makes the browser fetch the next page with a GET.
    EXPECT_EQ("HTTP/1.1 303 See Other\r\nLocation: /select_components.html\r\n\r\n", arg.output());

    pages.requests.clear();
    // An empty product list still sends the command, with an empty products element.
    pages.post(componentsGet, "product_list=");
    ASSERT_EQ(1u, pages.requests.size());
    EXPECT_NE(std::string::npos, pages.requests[0].find("<products /></request>\n"));
}

// The entries are sorted into lists by their type. Two of type install share one list, parted by a
// comma and in document order; the type other belongs to none.
TEST_F(WebComponentsPage, WarningShowsTheDependencyListsEscaped) {
    const std::string info =
        "<dependencies_info><component id=\"a\" type=\"install\" description=\"&lt;img src=x onerror=alert(1)&gt;\"/>"
        "<component id=\"b\" type=\"install\" description=\"Second\"/>"
        "<component id=\"c\" type=\"remove\" description=\"Gone\"/>"
        "<component id=\"f\" type=\"deselect\" description=\"Only marked\"/>"
        "<component id=\"d\" type=\"conflict\" description=\"\"/>"
        "<component id=\"e\" type=\"other\" description=\"Ignored\"/></dependencies_info>";
    pages.answer = [&info](const std::string&) { return componentsAnswer("warning", info); };
    const std::string page = bodyOf(pages.post(componentsGet, "product_list=tavix&tavix_components=core"));
    // The XML parser turns the entities into real angle brackets, so finding them escaped here
    // shows that the page escaped the text again for HTML.
    EXPECT_NE(std::string::npos, page.find("<b>&lt;img src=x onerror=alert(1)&gt;, Second</b>"));
    EXPECT_NE(std::string::npos, page.find("<b>Gone</b>"));
    // Were the deselection missing, its position would be npos and this would still pass; the loop
    // over the parts below is what proves it is there.
    EXPECT_LT(page.find("<b>Gone</b>"), page.find("<b>Only marked</b>")) << "removals come before deselections";
    // Each list in its parts: the introduction, the list, the closing, one paragraph each.
    const struct {
        const char* intro;
        const char* list;
        const char* closing;
    } parts[] = {
        {"web_components_deps_intro1", "&lt;img src=x onerror=alert(1)&gt;, Second", "web_components_deps_outtro"},
        {"web_components_deps_remove_intro1", "Gone", "web_components_deps_remove_outtro"},
        {"web_components_deps_deselect_intro", "Only marked", "web_components_deps_deselect_outro"},
    };
    for (const auto& p : parts) {
        SCOPED_TRACE(p.intro);
        const std::string paragraphs = "<p>" + MessagesForTesting::text(p.intro) +
                                       "</p>\n          <p class=\"dependency-list\"><b>" + p.list +
                                       "</b></p>\n          <p>" + MessagesForTesting::text(p.closing) + "</p>";
        EXPECT_NE(std::string::npos, page.find(paragraphs)) << page;
    }
    EXPECT_EQ(std::string::npos, page.find("Ignored"));
    // The only conflict has an empty description, and no introduction for conflicts is shown.
    EXPECT_EQ(std::string::npos, page.find(Messages::getMessage(msg::web_components_deps_conflict_intro)));

    // The same list with the status ok: it is the status that brings up the warning, not the
    // presence of dependencies.
    pages.answer = [&info](const std::string&) { return componentsAnswer("ok", info); };
    EXPECT_EQ(std::string::npos, bodyOf(pages.get(componentsGet)).find("dependencies-warning"))
        << "an ok answer's list is no warning";
}

// An error answer still gives a page: the message, a disabled continue button and an empty
// products object, without the usual caption.
TEST_F(WebComponentsPage, BackEndErrorShowsItAndDisablesContinue) {
    pages.answer = [](const std::string&) {
        return std::string("<omnisetup status=\"error\" error_message=\"No &lt;tree&gt; here\"/>");
    };
    const std::string page = bodyOf(pages.get(componentsGet));
    EXPECT_NE(std::string::npos, page.find("<div class=\"msg-error\">No &lt;tree&gt; here"));
    EXPECT_NE(std::string::npos, page.find("id=\"continue_button\" disabled"));
    EXPECT_NE(std::string::npos, page.find("var products = {\n};"));
    EXPECT_EQ(std::string::npos, page.find(Messages::getMessage(msg::web_components_intro)));
}

TEST_F(WebComponentsPage, BadPageRedirectsWithoutAPage) {
    pages.answer = [](const std::string&) { return std::string("<omnisetup status=\"bad_page\"/>"); };
    // With params as the current page the redirect goes to /cp.html; the posted selection above,
    // which leaves the page as the fixture has it, goes to /select_components.html.
    pages.currentPage = "params";
    EXPECT_EQ("HTTP/1.1 303 See Other\r\nLocation: /cp.html\r\n\r\n", pages.get(componentsGet).output());
}

// Three answers, three outputs: a log becomes an attachment, an answer without a log gives no
// bytes, and an error gives its text as a plain page.
TEST_F(WebComponentsPage, LogDownloadAsAttachmentEmptyOrErrorText) {
    // As much as the page asks for, 1,000,000 bytes with the escaped end: it still fits the
    // one response with its header lines.
    const std::string log(1000000 - 5, 'l');
    // The end marker takes 11 characters in the XML and 5 once parsed, so 999,995 and 5 make
    // exactly the 1,000,000 bytes asked for.
    pages.answer = [&log](const std::string&) {
        return "<omnisetup status=\"ok\"><log>" + log + "&lt;end&gt;</log></omnisetup>";
    };
    HandlerArg arg = pages.get(handleLog);
    EXPECT_NE(std::string::npos, pages.requests[0].find("<command value=\"get_log\" size=\"1000000\" /></request>"));
    EXPECT_EQ(
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
        "Content-Disposition: attachment; filename=tavix-installation-log.txt\r\n\r\n" +
            log + "<end>",
        arg.output());

    pages.answer = [](const std::string&) { return std::string("<omnisetup status=\"ok\"><other/></omnisetup>"); };
    arg = pages.get(handleLog);
    EXPECT_EQ("", arg.output());
    // Even with nothing written the output must be marked as ended.
    EXPECT_NE(0u, arg.flags & HandlerArg::endOfOutput);

    pages.answer = [](const std::string&) {
        return std::string("<omnisetup status=\"error\" error_message=\"gone\"/>");
    };
    // The error text comes without the attachment header and with a newline added, so the browser
    // isn't told to save it as the log file.
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\ngone\n", pages.get(handleLog).output());
}

}  // namespace
