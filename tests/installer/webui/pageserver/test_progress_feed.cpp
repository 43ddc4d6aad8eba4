/*
 * Checks how the back end's XML about running products turns into what the browser receives. The
 * feed and the table rows are built straight from elements of a parsed TinyXML document, while the
 * whole page goes through handleInstallProgress with a scripted back end supplying the XML. Ids,
 * names and console output are data from outside on each of these paths, so the expectations pin
 * the escaping as well as the layout.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/ProgressPage.h"
#include "support_page_handlers.h"

using namespace pageserver;

namespace {

// Passes on the first child of the answer's root, so progressFeed has to walk the siblings itself.
// With no children that pointer is null, and the feed must then be "[]". The elements belong to
// the local document, so nothing of the result may point into it.
std::string feedOf(const std::string& children) {
    TiXmlDocument document;
    document.Parse(("<omnisetup status=\"ok\">" + children + "</omnisetup>").c_str());
    return progressFeed(document.RootElement()->FirstChildElement());
}

TEST(ProgressFeed, Table) {
    const struct {
        const char* name;
        // Children of the root only, since feedOf adds the root. One level of XML escaping is
        // removed by parsing: "line&lt;br&gt;\n" with its quotes arrives as a JSON string holding
        // a real <br>.
        const char* answer;
        // The complete feed, compared character by character, blanks included: a percentage of 45
        // gives "in_progress" followed by blank, comma, blank, whereas an entry without a
        // percentage closes with " }" directly after the status.
        const char* feed;
    } cases[] = {
        {"a product at 45 per cent with new output",
         "<products><product id='tavix'><progress status='in_progress' percentage='45'/></product></products>"
         "<console>\"line&lt;br&gt;\\n\"</console>",
         "[[{ \"prodId\": \"tavix\", \"status\": \"in_progress\" , \"percentage\": \"45\"}], "
         "[{ \"output\": \"line<br>\\n\"}]]"},
        {"no console", "<products><product id='t'><progress status='waiting'/></product></products>",
         "[[{ \"prodId\": \"t\", \"status\": \"waiting\" }]]"},
        {"console without text", "<products/><console/>", "[[], []]"},
        // The last product had no entry: its separator used to stay behind, "}, ]".
        {"the last product without status",
         "<products><product id='a'><progress status='completed'/></product><product id='b'/></products>",
         "[[{ \"prodId\": \"a\", \"status\": \"completed\" }]]"},
        {"the first product without id",
         "<products><product><progress status='waiting'/></product><product id='b'><progress "
         "status='failed'/></product></products>",
         "[[{ \"prodId\": \"b\", \"status\": \"failed\" }]]"},
        {"two entries", "<products><product id='a'><progress status='completed'/></product>"
                        "<product id='b'><progress status='started'/></product></products>",
         "[[{ \"prodId\": \"a\", \"status\": \"completed\" }, { \"prodId\": \"b\", \"status\": \"started\" }]]"},
        {"the last progress child wins",
         "<products><product id='a'><progress status='waiting' percentage='1'/><progress status='completed'/>"
         "</product></products>",
         "[[{ \"prodId\": \"a\", \"status\": \"completed\" }]]"},
        {"an id that would end the string", "<products><product id='a\"}]'><progress status='waiting'/></product>"
                                            "</products>",
         "[[{ \"prodId\": \"a\\u0022}]\", \"status\": \"waiting\" }]]"},
        // Console text that is not one JSON string of escaped output is sent as the
        // text it shows, never as structure or markup.
        {"console text that would end the feed", "<products/><console>\"a\"}], alert(1), [{\"b\"</console>",
         "[[], [{ \"output\": \"\\u0026quot;a\\u0026quot;}], alert(1), [{\\u0026quot;b\\u0026quot;\"}]]"},
        {"console text with markup", "<products/><console>\"a&lt;img src=x onerror=alert(1)&gt;\"</console>",
         "[[], [{ \"output\": \"\\u0026quot;a\\u0026lt;img src=x onerror=alert(1)\\u0026gt;\\u0026quot;\"}]]"},
        {"console text with a bad escape", "<products/><console>\"a\\x41\"</console>",
         "[[], [{ \"output\": \"\\u0026quot;a\\u005Cx41\\u0026quot;\"}]]"},
        // The page reads [products, console]: the first of each, in that order.
        {"two product lists and the console first",
         "<console>\"x\"</console><products><product id='a'><progress status='completed'/></product></products>"
         "<products><product id='b'><progress status='waiting'/></product></products><console>\"y\"</console>",
         "[[{ \"prodId\": \"a\", \"status\": \"completed\" }], [{ \"output\": \"x\"}]]"},
        {"a console alone", "<console>\"x\"</console>", "[[], [{ \"output\": \"x\"}]]"},
        // Third, the sign that a step still works, as text: the page shows it in place.
        {"a step that still works", "<products/><console>\"x\"</console><working>still working, 5 s</working>",
         "[[], [{ \"output\": \"x\"}], [{ \"working\": \"still working, 5 s\"}]]"},
        {"a sign with markup", "<products/><console/><working>a&lt;b</working>",
         "[[], [], [{ \"working\": \"a\\u0026lt;b\"}]]"},
        {"nothing", "", "[]"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.feed, feedOf(c.answer)) << c.name;
}

// The progress page shows the back end's console output as it writes it, escaped
// text with line breaks; text with markup of another kind is shown as text.
TEST(ProgressPage, ConsoleTextIsShownWithItsLineBreaksAndNoOtherMarkup) {
    const struct {
        const char* console;  // as the answer's XML writes it
        const char* shown;
    } rows[] = {
        {"unpacking &amp;lt;x&amp;gt;&lt;br/&gt;done", "unpacking &lt;x&gt;<br/>done"},
        {"&lt;img src=x onerror=alert(1)&gt;&lt;br/&gt;", "&lt;img src=x onerror=alert(1)&gt;&lt;br/&gt;"},
    };
    // Parsing the XML removes one level of escaping. The first row becomes &lt;x&gt;<br/>, already
    // escaped text with a break, and goes out as it is. The second becomes a real <img> tag and a
    // break; because of that tag the whole text is escaped, its break too.
    for (const auto& row : rows) {
        pagetest::ScriptedPages pages;
        pages.currentPage = "installation";
        const std::string console = row.console;
        // Holds console by reference, so the string has to live until the request below has been
        // answered.
        pages.answer = [&console](const std::string&) {
            return "<omnisetup status=\"ok\"><products/><console>" + console + "</console></omnisetup>";
        };
        const std::string page = pagetest::bodyOf(pages.get(handleInstallProgress));
        EXPECT_NE(page.find(row.shown), std::string::npos) << page;
        // Needed beside the search above, which would still succeed if a raw copy of the tag stood
        // elsewhere on the page.
        EXPECT_EQ(page.find("<img src=x"), std::string::npos);
    }
}

TEST(ProgressRows, StatesAndEscapedTexts) {
    Messages::setLocale("en_US");
    TiXmlDocument document;
    // After parsing, the first name is <b>A's</b>, so the row has to escape it anew, apostrophe
    // included. The second product differs in having no codename.
    document.Parse(
        "<products><product id='a' name='&lt;b&gt;A&apos;s&lt;/b&gt;' action='install' version='1' codename='c'>"
        "<progress status='in_progress' percentage='5'/></product>"
        "<product id='b' name='B' action='install' version='1'><progress status='waiting'/></product></products>");
    TemplateVariables v;
    // Both calls write into the same variables, so products_status gathers the rows of all
    // products.
    for (const TiXmlElement* p = document.RootElement()->FirstChildElement(); p; p = p->NextSiblingElement())
        appendProgressRow(*p, v);
    const std::string& rows = v["products_status"];
    EXPECT_NE(std::string::npos, rows.find("&lt;b&gt;A&apos;s&lt;/b&gt; c")) << rows;
    EXPECT_EQ(std::string::npos, rows.find("<b>")) << rows;
    // The tbody follows the id with no style between them, which means visible. The waiting part
    // of the same row is present too, but hidden by its style.
    EXPECT_NE(std::string::npos, rows.find("id=\"a_progress\"><tbody>")) << "the gauge shows in progress";
    EXPECT_NE(std::string::npos, rows.find("id=\"a_waiting\" style=\"display: none\"")) << rows;
    EXPECT_EQ(std::string::npos, rows.find("b_waiting")) << "no codename: no row";
    // Nothing but appendProgressRow fills v, so this variable is set by the row calls as well.
    EXPECT_EQ("style=\"display:none\"", v["successor_visibility"]);
}

}  // namespace
