// What the pages look like beyond their data: every class the templates and the
// component tree script write has a rule in the style sheet, every page carries its
// footer in every language, and the preferences mark their required fields.

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/EmbeddedFiles.h"
#include "installer/webui/pageserver/PageRender.h"
#include "messages/Addresses.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

std::string embedded(const char* name) {
    const EmbeddedFile& f = embeddedFile(name);
    return std::string(reinterpret_cast<const char*>(f.bytes), f.size);
}

// The templates, and which of them carry the terms line in their footer (the login
// page and the component settings page carry the copyright line alone).
const struct {
    const char* name;
    bool terms;
} templates[] = {
    {"login.html", false},
    {"summary.html", true},
    {"preferences.html", true},
    {"iup.html", true},
    {"install_progress.html", true},
    {"install-select-components.html", true},
    {"install-components-parameters.html", false},
    {"examine.html", true},
};

void addMatches(const std::string& text, const std::regex& re, std::set<std::string>& out) {
    for (std::sregex_iterator i(text.begin(), text.end(), re), end; i != end; ++i) out.insert((*i)[1]);
}

// Every quoted literal of a piece of script.
std::vector<std::string> literals(const std::string& code) {
    static const std::regex quoted("'([^']*)'");
    std::vector<std::string> out;
    for (std::sregex_iterator i(code.begin(), code.end(), quoted), end; i != end; ++i) out.push_back((*i)[1]);
    return out;
}

// The class names of class attributes (values from page variables left out) and the
// class names the tree script gives: in element attributes, to textElement, to the
// class methods of the script library, in className assignments, as the drop-down
// states and as the status icons.
std::set<std::string> classesUsed(const std::string& markup, const std::string& script) {
    std::set<std::string> attributes, out;
    addMatches(markup, std::regex("class=\"([^\"]*)\""), attributes);
    addMatches(script, std::regex("'class':\\s*'([^']*)'"), attributes);
    std::set<std::string> calls;
    addMatches(script, std::regex("textElement\\('\\w+',([^;]*)"), calls);
    addMatches(script, std::regex("(?:add|remove|toggle)ClassName\\(([^)]*)\\)"), calls);
    addMatches(script, std::regex("className \\+?= ([^;]*);"), calls);
    addMatches(script, std::regex("showActions\\(('[^']*')"), calls);
    addMatches(script, std::regex("classes = \\{([^}]*)\\}"), calls);
    for (const std::string& call : calls)
        for (const std::string& literal : literals(call)) attributes.insert(literal);
    static const std::regex word("[^\\s]+");
    for (const std::string& value : attributes)
        for (std::sregex_iterator i(value.begin(), value.end(), word), end; i != end; ++i)
            if (i->str().find_first_of("{}@") == std::string::npos) out.insert(i->str());
    // The status icon table maps actions to classes: its keys are no classes.
    for (const char* action : {"install", "upgrade", "update", "up2date", "error"}) out.erase(action);
    return out;
}

// The class names the style sheet's selectors name (comments and the font import left out).
std::set<std::string> classesStyled(const std::string& sheet) {
    std::string text = std::regex_replace(sheet, std::regex("/\\*[^*]*\\*+([^/*][^*]*\\*+)*/"), "");
    text = std::regex_replace(text, std::regex("@import[^;]*;"), "");
    std::set<std::string> out;
    std::size_t from = 0;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', from)) {
        const std::string selector = text.substr(from, open - from);
        addMatches(selector, std::regex("\\.([A-Za-z_][A-Za-z0-9_-]*)"), out);
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        from = close + 1;
    }
    return out;
}

std::vector<std::string> unstyled(const std::string& sheet, const std::string& markup, const std::string& script) {
    const std::set<std::string> styled = classesStyled(sheet);
    std::vector<std::string> out;
    for (const std::string& c : classesUsed(markup, script))
        if (!styled.count(c)) out.push_back(c);
    return out;
}

TEST(WebLook, EveryClassOfTheTemplatesAndTheTreeScriptHasAStyleRule) {
    std::string markup;
    for (const auto& t : templates) markup += embedded(t.name);
    const std::string script = embedded("/js/components.js");
    const std::string sheet = embedded("/css/style.css");
    const std::set<std::string> used = classesUsed(markup, script);
    // The reading itself: classes from each place it reads them.
    for (const char* c :
         {"page-footer", "tools-item", "copyright", "component-row", "to-be-deleted", "dropdown-box-expanded",
          "partly-installed", "updates_available", "disabled", "hide-list", "inactive", "collapsed"})
        EXPECT_TRUE(used.count(c)) << c << " not read";
    EXPECT_FALSE(used.count("up2date")) << "an action, not a class";
    EXPECT_EQ(std::vector<std::string>(), unstyled(sheet, markup, script));
    // And a class without a rule is found, in a template or in the script.
    EXPECT_EQ(std::vector<std::string>{"planted"}, unstyled(sheet, markup + "<p class=\"note planted\">", script));
    EXPECT_EQ(std::vector<std::string>{"planted"},
              unstyled(sheet, markup, script + "element.addClassName(on ? 'planted' : 'hide');"));
    // Names in pictures' addresses and comments are no rules.
    EXPECT_EQ((std::set<std::string>{"x", "y", "z"}),
              classesStyled("@import url(\"https://fonts.example/css\");\n"
                            ".x { background: url(\"/images/planted.png\"); } /* .planted */ .y, a.z:hover {}"));
}

// The footer as the catalogue's texts are placed: the copyright sign from the page,
// then the copyright line, a blank and its notice, all in the link to the maker; the
// terms line where it belongs. In every language.
TEST(WebLook, EveryPageHasItsFooterInEveryLanguage) {
    testsupport::quietLog();
    const std::string maker = "<a href=\"https://www.tavix.example/\" target=\"_blank\">";
    const std::string terms = std::string("<a href=\"") + OM_LEGAL_TERMS_URL + "\" target=\"_blank\">";
    const auto languages = Messages::getLanguageList();
    ASSERT_EQ(32u, languages.size());
    for (const auto& language : languages) {
        SCOPED_TRACE(language.second);
        Messages::setLocale(language.second);
        const std::string copyright = Messages::getMessage(msg::web_copyright);
        EXPECT_EQ(std::string::npos, copyright.find("\xC2\xA9")) << "the sign is the page's";
        EXPECT_EQ(std::string::npos, copyright.find("&copy;")) << "the sign is the page's";
        const std::string copyrightLine =
            maker + "&copy; " + copyright + " " + Messages::getMessage(msg::web_copyright_notice) + "</a>";
        const std::string termsLine = Messages::getMessage(msg::web_omnisetup_using) + " " + terms +
                                      Messages::getMessage(msg::web_terms_conditions) + "</a>";
        for (const auto& t : templates) {
            SCOPED_TRACE(t.name);
            HandlerArg arg;
            TemplateVariables none;
            renderTemplate(arg, t.name, none);
            const std::string page = arg.output();
            const std::size_t footer = page.find("class=\"page-footer\"");
            ASSERT_NE(std::string::npos, footer);
            EXPECT_NE(std::string::npos, page.find(copyrightLine, footer));
            EXPECT_EQ(t.terms, page.find(termsLine, footer) != std::string::npos);
            EXPECT_EQ(t.terms, page.find(Messages::getMessage(msg::web_omnisetup_using)) != std::string::npos);
        }
    }
    Messages::setLocale("en_US");
}

// The mirror address, the local path and the download folder are required: each label
// ends in a bold star, and the note beside the buttons explains it after the same star.
TEST(WebLook, ThePreferencesMarkTheRequiredFields) {
    testsupport::quietLog();
    HandlerArg arg;
    TemplateVariables none;
    renderTemplate(arg, "preferences.html", none);
    const std::string page = arg.output();
    const std::string star = "<b class=\"required\">*</b>";
    for (const char* key : {"web_mirror_url", "web_local_path", "web_storage_directory"}) {
        SCOPED_TRACE(key);
        const std::string text = MessagesForTesting::text(key);
        const std::size_t label = page.find(text);
        ASSERT_NE(std::string::npos, label);
        const std::size_t mark = page.find(star, label);
        ASSERT_NE(std::string::npos, mark);
        EXPECT_EQ(std::string::npos,
                  page.substr(label + text.size(), mark - label - text.size()).find_first_not_of(' '))
            << "only blanks between the label and its star";
        EXPECT_EQ("</span>", page.substr(mark + star.size(), 7));
    }
    EXPECT_NE(std::string::npos, page.find(star + Messages::getMessage(msg::web_required_preferences)));
    // The star is markup, not a picture the style sheet adds and a reader cannot find.
    EXPECT_EQ(std::string::npos, embedded("/css/style.css").find("content:"));
}

// Every address in a text the browser receives that would make it fetch from outside
// the wizard: the http(s) and scheme-relative addresses that are left once comments are
// taken out and links the operator may follow (an <a href>) are set aside. A style
// sheet's import, a picture, a script or a font from another host all count.
std::string withoutComments(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const bool css = text.compare(i, 2, "/*") == 0;
        if (!css && text.compare(i, 4, "<!--") != 0) {
            out += text[i++];
            continue;
        }
        const std::size_t close = text.find(css ? "*/" : "-->", i + 2);
        out += ' ';
        i = close == std::string::npos ? text.size() : close + (css ? 2 : 3);
    }
    return out;
}

std::vector<std::string> outsideFetches(std::string text) {
    static const std::regex links(R"(<a\s[^>]*?href\s*=\s*"(https?:)?//[^"]*")", std::regex::icase);
    static const std::regex address(R"((https?:)?//[A-Za-z0-9.-]+\.[A-Za-z]{2,}[^\s"')]*)", std::regex::icase);
    text = withoutComments(text);
    text = std::regex_replace(text, links, "<a");
    std::vector<std::string> out;
    for (std::sregex_iterator i(text.begin(), text.end(), address), end; i != end; ++i) out.push_back(i->str());
    return out;
}

TEST(WebLook, TheScanFindsEveryKindOfOutsideFetch) {
    const struct {
        const char* text;
        std::size_t found;
    } cases[] = {
        {R"(@import url("https://fonts.example.net/css?family=X");)", 1},
        {R"(body { background: url(//cdn.example.org/a.png); })", 1},
        {R"(<script src="http://code.example.com/lib.js"></script>)", 1},
        {R"(<link rel="stylesheet" href="https://a.example.com/s.css">)", 1},
        {R"(<img src="/images/ok.png"> <a class="x" href="https://www.example.com/" target="_blank">)", 0},
        {"/* see http://www.example.org/ */ var a = 1;", 0},
        {"<!-- https://www.example.org/ -->", 0},
        {R"(var u = "https://api.example.com/" + x; // comment)", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(outsideFetches(c.text).size(), c.found) << c.text;
}

// No page and no asset asks anything of another host: the installer host often
// cannot reach one, and each request would tell that host who administers what.
TEST(WebLook, NoPageOrAssetFetchesFromOutsideTheWizard) {
    std::size_t scanned = 0;
    for (const auto& t : templates) {
        EXPECT_EQ(outsideFetches(embedded(t.name)), std::vector<std::string>()) << t.name;
        ++scanned;
    }
    for (const EmbeddedFile& f : staticAssets()) {
        const std::string type = f.contentType;
        if (type != "text/css" && type != "text/javascript") continue;
        EXPECT_EQ(outsideFetches(std::string(reinterpret_cast<const char*>(f.bytes), f.size)),
                  std::vector<std::string>())
            << f.path;
        ++scanned;
    }
    EXPECT_GE(scanned, std::size(templates) + 3) << "every template, the style sheet and the scripts";
}

}  // namespace
