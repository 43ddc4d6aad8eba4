/*
 * Checks how the summary page turns the back end's XML into HTML, along with two helpers: the
 * ordering of release versions and the decoding of base64. The row tests parse a product list and
 * pass its root element straight to the row builder, then look for fragments that must or must not
 * appear in the HTML. The page tests go through the whole handler with a scripted back-end answer,
 * so they also see the warnings, the notices and the status line. The helpers are run from tables
 * of inputs and exact results.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/ProductIcons.h"
#include "installer/webui/pageserver/ReleaseVersions.h"
#include "installer/webui/pageserver/SummaryPage.h"
#include "support/LogCapture.h"
#include "support_page_handlers.h"

using namespace pageserver;

namespace {

struct Rows {
    std::string rows;
    // Starts at 0 because the builder receives it by reference; a product that offers nothing must
    // leave it at 0.
    unsigned operations = 0;
};

// The XML must be well formed with a root element, since the root pointer is dereferenced
// unchecked. That element belongs to the local document, so the rows are built before the document
// goes out of scope; the result holds only its own copies.
Rows rowsOf(const std::string& xml) {
    TiXmlDocument document;
    document.Parse(xml.c_str());
    Rows r;
    appendSummaryRows(*document.RootElement(), r.rows, r.operations);
    return r;
}

TEST(SummaryRows, OperationsAndOffersFromTheReleases) {
    // The expected fragments are English, so the locale is set before any row is built.
    Messages::setLocale("en_US");
    const struct {
        const char* name;
        const char* products;
        // Compared as a whole set of flags, so a surplus operation fails just as a missing one
        // does. With 18.0 installed, an update release of 18.0 lacking 3 components gives both
        // update and add; an up-to-date release of 17.0 lacking 3 gives 0.
        unsigned operations;
        const char* shown;     // in the rows
        const char* notShown;  // never in the rows
    } cases[] = {
        {"not installed: install tile, greyed icon",
         "<product name='T' id='t'><releases><release id='a' action='install' version='18.0' codename='c'/>"
         "</releases></product>",
         installOrUpgrade, "get_disabled_product_icon?prod_id=t", "get_enabled"},
        {"the newest of two upgrades",
         "<product name='T' id='t' current_version='17.0'><releases>"
         "<release id='a' action='upgrade' version='18.0' codename='x'/>"
         "<release id='b' action='upgrade' version='12.0' codename='y'/></releases></product>",
         installOrUpgrade, "T x 18.0", "12.0"},
        {"an update of the installed version is a note, not an offer",
         "<product name='T' id='t' current_version='18.0'><releases>"
         "<release id='a' action='update' version='18.0' codename='c' num_of_not_installed_components='3'/>"
         "</releases></product>",
         updateComponents | addComponents, "Component updates are available", "Latest version"},
        {"removal support switches the add tile",
         "<product name='T' id='t' current_version='18.0'><releases>"
         "<release id='a' action='up2date' version='18.0' codename='c' num_of_not_installed_components='0' "
         "uninstall_support='true'/></releases></product>",
         removeComponents, "Version 18.0", "Not installed"},
        {"not-installed components of another version count for nothing",
         "<product name='T' id='t' current_version='18.0'><releases>"
         "<release id='a' action='up2date' version='17.0' codename='c' num_of_not_installed_components='3'/>"
         "</releases></product>",
         0, "Version 18.0", "Latest"},
        {"a release without codename hides the product",
         "<product name='T' id='t'><releases><release id='a' action='install' version='1'/></releases></product>", 0,
         "", "<tr>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The builder takes the element around the products, so each case is wrapped in one.
        const Rows r = rowsOf(std::string("<products>") + c.products + "</products>");
        EXPECT_EQ(c.operations, r.operations);
        EXPECT_NE(std::string::npos, r.rows.find(c.shown)) << r.rows;
        EXPECT_EQ(std::string::npos, r.rows.find(c.notShown)) << r.rows;
    }
}

// Catalogue texts are text on the page, links only http(s), the icon's id an address part.
TEST(SummaryRows, HostileCatalogueTextsAreEscaped) {
    Messages::setLocale("en_US");
    // The XML parser resolves the entities first: the name reaches the builder as a real script
    // tag, and the escaped form expected below can only come from the builder escaping it again.
    const Rows r = rowsOf(
        "<products><product name=\"&lt;script&gt;alert(1)&lt;/script&gt;\" id=\"x');background:url(javascript:1)\">"
        "<product_site src=\"javascript:alert(2)\"/><releases>"
        "<release id='a' action='upgrade' version='18.0\"&gt;' codename=\"O'Brien &amp; co\" "
        "details_url='javascript:alert(3)'/></releases></product>"
        "<product name='Safe' id='s'><product_site src='https://tavix.invalid/?a=1&amp;b=\"2\"'/><releases>"
        "<release id='b' action='install' version='1' codename='c'/></releases></product></products>");
    EXPECT_EQ(std::string::npos, r.rows.find("<script")) << r.rows;
    EXPECT_NE(std::string::npos, r.rows.find("&lt;script&gt;alert(1)&lt;/script&gt;")) << r.rows;
    EXPECT_NE(std::string::npos, r.rows.find("O&apos;Brien &amp; co")) << r.rows;
    EXPECT_NE(std::string::npos, r.rows.find("18.0&quot;&gt;")) << r.rows;
    // Covers the product site and the details link alike. The icon id holds the same word, but its
    // colon is percent-encoded there and so does not match.
    EXPECT_EQ(std::string::npos, r.rows.find("javascript:")) << r.rows;
    // The quote, brackets, semicolon and colon of the id become %27, %29, %3B, %3A and %28, so the
    // closing quote and bracket at the end are the page's own.
    EXPECT_NE(std::string::npos, r.rows.find("prod_id=x%27%29%3Bbackground%3Aurl%28javascript%3A1%29')")) << r.rows;
    // An https link is kept, with its ampersand and quotes escaped for the attribute.
    EXPECT_NE(std::string::npos, r.rows.find("href=\"https://tavix.invalid/?a=1&amp;b=&quot;2&quot;\"")) << r.rows;
}

// The back end's warnings (an upgrade note naming a product, a caution) are text; the
// page's own notices (no products for this system, a self-upgrade) are its markup.
TEST(SummaryPage, BackEndWarningsAreTextItsOwnNoticesMarkup) {
    testsupport::quietLog();
    Messages::setLocale("en_US");
    pagetest::ScriptedPages pages;
    // Each answer is set before the request that is to receive it.
    pages.answer = [](const std::string&) {
        return std::string(
            "<omnisetup status=\"warning\"><warning>Upgrade &lt;img src=x onerror=alert(1)&gt; "
            "only to 18.0</warning><products/></omnisetup>");
    };
    std::string page = pagetest::bodyOf(pages.get(handleSummary));
    EXPECT_EQ(std::string::npos, page.find("<img src=x")) << page;
    EXPECT_NE(std::string::npos, page.find("Upgrade &lt;img src=x onerror=alert(1)&gt; only to 18.0")) << page;
    // The empty product list in the same answer brings up this notice, so one page shows escaped
    // warning text beside live markup.
    EXPECT_NE(std::string::npos, page.find("<a href=\"preferences.html\">")) << "the no-products notice: " << page;

    pages.answer = [](const std::string&) { return std::string("<omnisetup status=\"prepare_self_upgrade\"/>"); };
    page = pagetest::bodyOf(pages.get(handleSummary));
    EXPECT_NE(std::string::npos, page.find("<h2 style=\"margin-top: 10%;")) << page;

    // A warning that is no text is an answer the page cannot show. The back end that
    // wrote it is the installer's own, so the page shows the internal error, whose text
    // support knows, instead of the XML reader's English.
    pages.answer = [](const std::string&) {
        return std::string("<omnisetup status=\"warning\"><warning><b/></warning><products/></omnisetup>");
    };
    // Kept whole, because both the status line and the body are checked.
    const pageserver::kit::HandlerArg broken = pages.get(handleSummary);
    page = pagetest::bodyOf(broken);
    // Searching backwards from position 0 can match only at the very start, so this holds just
    // when the output begins with a 200 status.
    EXPECT_EQ(0u, std::string(broken.out.data(), broken.written).rfind("HTTP/1.1 200", 0));
    EXPECT_NE(std::string::npos, page.find("An internal error occured in Tavix Installer")) << page;
    EXPECT_EQ(std::string::npos, page.find("Text node not found in element")) << page;
}

TEST(ReleaseVersions, Order) {
    const struct {
        const char* a;
        const char* b;
        // Exactly -1, 0 or 1, not merely a sign. Parts compare as numbers, so 9.0 comes before
        // 18.0 and 18.00 equals 18.0; a further part or a trailing letter makes a version newer,
        // yet 18.a comes before 18.1.
        int expected;
    } cases[] = {
        {"18.0", "18.0", 0},  {"18.0", "12.0", 1},  {"9.0", "18.0", -1},  {"18.0.1", "18.0", 1},
        {"18.00", "18.0", 0}, {"18.0a", "18.0", 1}, {"18.a", "18.1", -1}, {"", "1", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, compareReleaseVersions(c.a, c.b)) << c.a << " vs " << c.b;
        // Swapping the arguments must flip the sign, so each row tests both directions.
        EXPECT_EQ(-c.expected, compareReleaseVersions(c.b, c.a)) << c.b << " vs " << c.a;
    }
}

// Padding is optional: TWE carries 18 bits with or without its equals sign, which gives two bytes
// and drops two bits. Line breaks are skipped, and an equals sign ends the input, so what follows
// it is ignored.
TEST(DecodeBase64, Table) {
    const struct {
        const char* text;
        // A string with a length, not a C string, because one case begins with a zero byte that
        // would end it at once.
        std::string bytes;
    } cases[] = {
        {"TWFu", "Man"},
        {"TWE=", "Ma"},
        {"TQ==", "M"},
        {"TWE", "Ma"},
        {"TQ", "M"},
        {"T", ""},
        {"TW\r\nFu", "Man"},
        {"TWFu=TWFu", "Man"},
        {"", ""},
        {"AAEC/w==", std::string("\x00\x01\x02\xff", 4)},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so no bytes of an earlier case can enter the comparison.
        std::string bytes;
        decodeBase64(c.text, bytes);
        EXPECT_EQ(c.bytes, bytes) << c.text;
    }
}

}  // namespace
