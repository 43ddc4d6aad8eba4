/*
 * Checks the helpers that turn plain text into pieces of a page: escaping for HTML text,
 * attributes, script strings and identifiers, link building, message blocks, the language selector
 * and the reading of XML attributes. Each place in a page has its own escaping, and the tables pin
 * down where the functions differ, for instance in how they treat an existing character reference
 * or a CR LF pair. The escaping tests run input and expected output pairs through one function;
 * the block and selector tests look at the string that was filled in.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/Fragments.h"
#include "support/LogCapture.h"

using namespace pageserver;

namespace {

// Shared by the table tests: the text given to the function and the exact result expected.
struct EscapeCase {
    std::string in;
    std::string out;
};

TEST(EscapeHtmlLines, Table) {
    // LF and CR each become a break of their own, so CR LF gives two. A numeric reference is left
    // alone only if it is complete: hex digits and a closing semicolon, with six digits accepted
    // and seven not. Otherwise its ampersand is escaped, as it is for named entities such as
    // &amp;.
    const EscapeCase cases[] = {
        {"a<b>c", "a&lt;b&gt;c"},
        {"\"q\" 'a'", "&quot;q&quot; &apos;a&apos;"},
        {"one\ntwo", "one<br/>\ntwo"},
        {"lf then cr\n\r.", "lf then cr<br/>\n."},
        {"crlf\r\n.", "crlf<br/>\n<br/>\n."},
        {"tab\t", "tab&#x09;"},
        {"a & b", "a &amp; b"},
        {"&amp;", "&amp;amp;"},
        {"&#x41;", "&#x41;"},
        {"&#x10FFFF;", "&#x10FFFF;"},
        // Anything between "&#x" and ";" used to pass unescaped: markup in a login name.
        {"&#x\"><script>alert(1)</script>;", "&amp;#x&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;;"},
        {"&#x1234567;", "&amp;#x1234567;"},
        {"&#x;", "&amp;#x;"},
        {"&#xZZ;", "&amp;#xZZ;"},
        {"&#x41", "&amp;#x41"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const EscapeCase& c : cases) EXPECT_EQ(c.out, escapeHtmlLines(c.in)) << c.in;
}

// What may stand between the quotes of a script string: nothing that ends the string,
// the script block or the attribute around it survives as itself.
TEST(EscapeScriptString, Table) {
    // The ampersand is escaped as well, because a browser decodes entities in an attribute before
    // the script in it runs; &quot; would turn into a quote there. U+2028 and U+2029 are replaced,
    // while other non-ASCII text such as the dash keeps its bytes.
    const EscapeCase cases[] = {
        {"plain id-1.2_x", "plain id-1.2_x"},
        {"it's", "it\\u0027s"},
        {"say \"hi\"", "say \\u0022hi\\u0022"},
        {"back\\slash", "back\\u005Cslash"},
        {"</script><script>alert(1)</script>",
         "\\u003C/script\\u003E\\u003Cscript\\u003Ealert(1)\\u003C/script\\u003E"},
        {"a&quot;b", "a\\u0026quot;b"},
        {"line\nbreak\r", "line\\u000Abreak\\u000D"},
        {"sep\xe2\x80\xa8para\xe2\x80\xa9", "sep\\u2028para\\u2029"},
        {"caf\xc3\xa9 \xe2\x80\x94", "caf\xc3\xa9 \xe2\x80\x94"},
        {"", ""},
    };
    for (const EscapeCase& c : cases) EXPECT_EQ(c.out, escapeScriptString(c.in)) << c.in;
}

TEST(HttpLinkOnly, Table) {
    const EscapeCase cases[] = {
        {"https://tavix.example/a", "https://tavix.example/a"},
        {"HTTP://tavix.example/", "HTTP://tavix.example/"},
        {"javascript:alert(1)", ""},
        {" javascript:alert(1)", ""},
        {"JaVaScRiPt:alert(1)", ""},
        {"data:text/html,<script>", ""},
        {"//tavix.example/", ""},
        {"http://", ""},
        {"", ""},
    };
    for (const EscapeCase& c : cases) EXPECT_EQ(c.out, httpLinkOnly(c.in)) << c.in;
}

TEST(EscapeHtmlAttribute, Table) {
    const EscapeCase cases[] = {
        {"say \"hi\"", "say &#x22;hi&#x22;"},
        {"it's", "it&#x27;s"},
        {"<b>&amp;</b>", "&#x3C;b&#x3E;&#x26;amp;&#x3C;/b&#x3E;"},
        // A reference is escaped too: the browser must give the text back as it was.
        {"&#x41;", "&#x26;#x41;"},
        {"two\nlines\r\t", "two&#x0A;lines&#x0D;&#x09;"},
        {"caf\xc3\xa9 plain", "caf\xc3\xa9 plain"},
    };
    for (const EscapeCase& c : cases) EXPECT_EQ(c.out, escapeHtmlAttribute(c.in)) << c.in;
}

TEST(ScriptIdentifier, OnlyLettersAndDigitsAndDistinctForDistinctValues) {
    EXPECT_EQ("abc123", scriptIdentifier("abc123"));
    // Other characters become an underscore and two hex digits. The underscore is itself replaced,
    // by _5F; if it were kept, "a_5Fb" and "a_b" would both end as a_5Fb.
    EXPECT_EQ("a_5Fb", scriptIdentifier("a_b"));
    EXPECT_EQ("x_28_29_3Balert_281_29", scriptIdentifier("x();alert(1)"));
    EXPECT_NE(scriptIdentifier("a_5Fb"), scriptIdentifier("a_b"));
    EXPECT_NE(scriptIdentifier("a-b"), scriptIdentifier("a.b"));
}

TEST(EscapedWithLinks, Table) {
    const EscapeCase cases[] = {
        {"see https://kb.tavix.example/a/b.html now",
         "see <a href=\"https://kb.tavix.example/a/b.html\" target=\"_blank\">https://kb.tavix.example/a/b.html</a> "
         "now"},
        // The address is found as written: its "&" is escaped for the link, never taken for an entity.
        {"http://h:8447/x?a=1&b=2",
         "<a href=\"http://h:8447/x?a=1&#x26;b=2\" target=\"_blank\">http://h:8447/x?a=1&amp;b=2</a>"},
        {"two http://a and https://b.",
         "two <a href=\"http://a\" target=\"_blank\">http://a</a> and <a href=\"https://b.\" "
         "target=\"_blank\">https://b.</a>"},
        {"ftp://not.a.link", "ftp://not.a.link"},
        {"no link", "no link"},
        // Markup around and next to an address stays text; the address ends at the quote.
        {"<b>x</b> http://a/\"onmouseover=alert(1)",
         "&lt;b&gt;x&lt;/b&gt; <a href=\"http://a/\" target=\"_blank\">http://a/</a>&quot;onmouseover=alert(1)"},
        {"a\r\nb\nc", "a<br/>\nb<br/>\nc"},
    };
    for (const EscapeCase& c : cases) EXPECT_EQ(c.out, escapedWithLinks(c.in)) << c.in;
}

TEST(AddMessageBlocks, ErrorHidesWarningsAndIsEscaped) {
    TemplateVariables v;
    addMessageBlocks(v, {PageMessage::text("w1"), PageMessage::markup("<b>w2</b>")}, "bad <thing>\nhttp://x");
    EXPECT_EQ("\t<div class=\"msg-error\">bad &lt;thing&gt;<br/>\nhttp://x\t</div>\n", v["error_message"]);
}

// A warning's text is escaped whatever it begins with: a catalogue's product name or
// caution is no markup. Only the installer's own markup, said to be markup, stays.
TEST(AddMessageBlocks, TextIsEscapedWithLineBreaksAndLinksMarkupStays) {
    TemplateVariables v;
    // The empty text adds no block, so four messages give three divs, in the order they were
    // passed. Leading spaces are kept.
    addMessageBlocks(v,
                     {PageMessage::text("  <img src=x onerror=alert(1)> 'Ta\"vix'"), PageMessage::text(""),
                      PageMessage::text("line1\nline2 https://a.example/x"), PageMessage::markup("<b>own</b>")},
                     "");
    EXPECT_EQ(
        "\t<div class=\"msg-warning\">  &lt;img src=x onerror=alert(1)&gt; &apos;Ta&quot;vix&apos;\t</div>\n"
        "\t<div class=\"msg-warning\">line1<br/>\nline2 <a href=\"https://a.example/x\" "
        "target=\"_blank\">https://a.example/x</a>\t</div>\n"
        "\t<div class=\"msg-warning\"><b>own</b>\t</div>\n",
        v["error_message"]);
}

TEST(LanguageSelector, MarksTheCurrentLanguageOnly) {
    testsupport::quietLog();
    Messages::setLocale("de_DE");
    // Starting from a filled string shows that the selector replaces the content; appended output
    // would not be found at position 0.
    std::string out = "old";
    buildLanguageSelector(out, true);
    // The locale outlasts this test, so it is put back for the ones that follow. The selector has
    // already been built with de_DE.
    Messages::setLocale("en_US");
    EXPECT_EQ(0u, out.find("<select name=\"login_locale\" onChange=\"submit()\">\n"));
    EXPECT_NE(std::string::npos, out.find("<option value=\"de_DE\" selected>"));
    std::size_t selected = 0;
    // Moving on by one after each hit keeps the search from finding the same place for ever.
    for (std::size_t p = 0; (p = out.find(" selected", p)) != std::string::npos; ++p) ++selected;
    EXPECT_EQ(1u, selected);
    std::size_t options = 0;
    for (std::size_t p = 0; (p = out.find("<option ", p)) != std::string::npos; ++p) ++options;
    EXPECT_EQ(32u, options);
    // 13 is the length of the closing tag with its four spaces, so nothing may follow it.
    EXPECT_EQ("    </select>", out.substr(out.size() - 13));

    buildLanguageSelector(out, false);
    EXPECT_EQ(0u, out.find("<select name=\"login_locale\">\n"));
}

TEST(Attributes, TextAndTruth) {
    TiXmlElement e("x");
    e.SetAttribute("a", "true");
    // Only the exact lower-case word counts as true; "True" and a missing attribute are both
    // false.
    e.SetAttribute("b", "True");
    EXPECT_TRUE(attributeIsTrue(e, "a"));
    EXPECT_FALSE(attributeIsTrue(e, "b"));
    EXPECT_FALSE(attributeIsTrue(e, "missing"));
    EXPECT_EQ("", attributeText(e, "missing"));
    EXPECT_EQ("True", attributeText(e, "b"));
}

}  // namespace
