/*
 * Checks the engine that fills in page templates: it sends template text through send_html_chunk()
 * into a HandlerArg's buffer and compares the bytes that come out. Syntax rules are rows of one
 * table, which a parameterised test runs through render() and checks for both output and log. The
 * separate tests cover what a row cannot express: variables added to the caller's map, the current
 * language, a nearly full buffer and output that is already there. The language is state shared
 * through Messages, so the test that changes it sets it back to en_US.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/Templates.h"
#include "support/LogCapture.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

struct Rendered {
    std::string output;
    std::string log;
    // The map as the engine left it, including names it added.
    TemplateVariables variables;
};

// Takes the variables by value, so what the engine adds lands in this copy and reaches the test
// through the result.
Rendered render(const std::string& templ, TemplateVariables variables = {}) {
    testsupport::quietLog(3);
    testsupport::LogFile log;
    HandlerArg arg;
    const std::size_t n = send_html_chunk(arg, templ.data(), templ.size(), variables);
    // The two counts agree only because the buffer starts out empty; the return value covers this
    // call alone.
    EXPECT_EQ(n, arg.written);
    EXPECT_EQ(0u, arg.flags) << "the page sets the end of output, not the engine";
    return {arg.output(), log.text(), variables};
}

struct TemplateCase {
    const char* name;
    std::string templ;
    TemplateVariables variables;
    std::string expected;
    const char* logged;  // a line the log must hold; nullptr: no warning or notice at all
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TemplateCase; failures then show the row's name.
void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }

class TemplateRules : public ::testing::TestWithParam<TemplateCase> {};

// Defined ahead of the table, whose initialisers read both strings. They sit on either side of the
// longest name taken as a tag.
const std::string name128(128, 'n');
const std::string name129(129, 'n');

// A block is hidden for an empty value, 0, false or no, compared with case, so False shows it. In
// the wrong-close row a is 0 and {/b} does not match, so a stays open: x and y are both hidden,
// and only z, after {/a}, appears.
const TemplateCase templateCases[] = {
    {"plain text", "<p>a</p>", {}, "<p>a</p>", nullptr},
    {"variable", "[{@v}]", {{"v", "x<y"}}, "[x<y]", nullptr},
    {"block shown for yes", "{#c}in{/c}", {{"c", "yes"}}, "in", nullptr},
    {"block hidden for 0", "{#c}in{/c}out", {{"c", "0"}}, "out", nullptr},
    {"block hidden for false", "{#c}in{/c}", {{"c", "false"}}, "", nullptr},
    {"block hidden for no", "{#c}in{/c}", {{"c", "no"}}, "", nullptr},
    {"block hidden for empty", "{#c}in{/c}", {{"c", ""}}, "", nullptr},
    {"False counts as true", "{#c}in{/c}", {{"c", "False"}}, "in", nullptr},
    {"inverted block", "{^c}in{/c}", {{"c", "0"}}, "in", nullptr},
    {"inverted block hidden for yes", "{^c}in{/c}", {{"c", "yes"}}, "", nullptr},
    {"nested: both hold", "{#a}A{#b}B{/b}{/a}", {{"a", "1"}, {"b", "1"}}, "AB", nullptr},
    {"nested: inner fails", "{#a}A{#b}B{/b}{/a}", {{"a", "1"}, {"b", "0"}}, "A", nullptr},
    {"nested: outer fails hides all", "{#a}A{^b}B{/b}{/a}", {{"a", "0"}, {"b", "0"}}, "", nullptr},
    {"wrong close closes nothing", "{#a}x{/b}y{/a}z", {{"a", "0"}}, "z",
     "encountered invalid bracket sequence: expecting 'a', got 'b'"},
    {"missing variable renders empty", "[{@gone}]", {}, "[]", "encountered unresolved tag reference: '@gone'"},
    {"blank after brace is literal", "{ x}", {}, "{ x}", nullptr},
    {"blank after brace and at is literal", "{@ x}", {}, "{@ x}", nullptr},
    {"blank inside name is literal with warning", "{@a b}", {{"a", "A"}}, "{@a b}",
     "does not conform to constraints: '{@a '"},
    {"empty name is literal", "{}{@}", {}, "{}{@}", nullptr},
    {"128-character name is a tag", "{@" + name128 + "}", {{name128, "V"}}, "V", nullptr},
    {"129-character name is text", "{@" + name129 + "}", {{name129, "V"}}, "{@" + name129 + "}",
     "does not conform to constraints"},
    {"variable right after comment", "{!c!}{@v}", {{"v", "V"}}, "V", nullptr},
    {"variable right after block tag", "{#c}{@v}{/c}", {{"c", "1"}, {"v", "V"}}, "V", nullptr},
    {"empty comment", "a{!!}b", {}, "ab", nullptr},
    {"comment to the end drops the rest", "a{! never closed", {}, "a", nullptr},
    {"unclosed block keeps output", "{#c}kept", {{"c", "1"}}, "kept",
     "has conditions stack in invalid state upon completion"},
    {"template ends inside a tag", "a{@v", {{"v", "V"}}, "a{@v", "does not conform to constraints"},
    {"catalogue text", "{web_caption}", {}, "Tavix Installer", nullptr},
};

TEST_P(TemplateRules, RendersAsSpecified) {
    const TemplateCase& c = GetParam();
    const Rendered r = render(c.templ, c.variables);
    EXPECT_EQ(c.expected, r.output);
    if (c.logged) {
        EXPECT_NE(std::string::npos, r.log.find(c.logged)) << r.log;
    } else {
        // Looks for the engine's function name rather than an empty log, so lines from elsewhere
        // do not fail the row.
        EXPECT_EQ(std::string::npos, r.log.find("send_html_chunk()")) << r.log;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TemplateRules, ::testing::ValuesIn(templateCases),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // names must be unique: "nested: both hold" becomes
                             // nested__both_hold, so two rows must not differ in punctuation
                             // alone.
                             std::string name;
                             // The cast matters because std::isalnum is undefined for negative
                             // char values.
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(Templates, MissingVariableIsAddedEmpty) {
    const Rendered r = render("{#flag}x{/flag}{@v}");
    // Stops the test here if the name is absent, since at() below would throw.
    ASSERT_EQ(1u, r.variables.count("flag"));
    EXPECT_EQ("", r.variables.at("flag"));
    EXPECT_EQ(1u, r.variables.count("v"));
}

TEST(Templates, CatalogueTextFollowsTheLanguage) {
    testsupport::quietLog();
    Messages::setLocale("de_DE");
    // Kept as a copy, to compare after the language has changed back.
    const std::string germanText = Messages::getMessage(msg::web_login);
    HandlerArg arg;
    TemplateVariables none;
    const std::string templ = "{web_login}";
    send_html_chunk(arg, templ.data(), templ.size(), none);
    // Must precede the checks: the last one needs the English text to show that the output differs
    // from it.
    Messages::setLocale("en_US");
    EXPECT_EQ(germanText, arg.output());
    EXPECT_NE(Messages::getMessage(msg::web_login), arg.output());
}

TEST(Templates, StopsWhereTheOutputIsFull) {
    testsupport::quietLog();
    HandlerArg arg;
    // Leaves room for three bytes, so the ten-character value is cut to 012 and the tail is
    // dropped.
    arg.written = arg.out.size() - 3;
    TemplateVariables variables{{"v", "0123456789"}};
    const std::string templ = "{@v}tail";
    EXPECT_EQ(3u, send_html_chunk(arg, templ.data(), templ.size(), variables));
    EXPECT_EQ(arg.out.size(), arg.written);
    // Reads the end of the buffer directly, as the bytes before it were skipped and not rendered.
    EXPECT_EQ("012", std::string(arg.out.data() + arg.out.size() - 3, 3));
}

TEST(Templates, AppendsAfterWhatIsWritten) {
    testsupport::quietLog();
    HandlerArg arg;
    kit::sendf(arg, "HEAD\r\n");
    TemplateVariables variables;
    const std::string templ = "body";
    // Returns 4 for the body alone, although the buffer then holds 10 bytes with the 6 of the
    // header.
    EXPECT_EQ(4u, send_html_chunk(arg, templ.data(), templ.size(), variables));
    EXPECT_EQ("HEAD\r\nbody", arg.output());
}

}  // namespace
