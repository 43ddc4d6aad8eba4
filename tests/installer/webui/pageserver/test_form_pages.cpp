// The requests the preferences and product selection forms send: every value whole and
// as posted, nothing posted able to change the request's shape, the boxes' ticks as
// the "use" attributes.

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/PreferencesPage.h"
#include "installer/webui/pageserver/ProductPages.h"

using namespace pageserver;

namespace {

// Checks the element itself before its children and finishes one child's subtree before the next
// sibling, so with several products in a request the first in document order is found.
const TiXmlElement* firstNamed(const TiXmlElement* e, const char* name) {
    if (e->ValueStr() == name) return e;
    for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
        if (const TiXmlElement* found = firstNamed(c, name)) return found;
    return nullptr;
}

// The attribute of the first element of that name, depth first; "<absent>" without.
std::string attributeOf(const std::string& request, const char* element, const char* name) {
    // The document owns the element and the attribute text found below. The value is copied into
    // the returned string before the document is destroyed.
    TiXmlDocument document;
    document.Parse(request.c_str());
    if (!document.RootElement()) return "<no document>";
    const TiXmlElement* found = firstNamed(document.RootElement(), element);
    // A missing element and a missing attribute both end as "<absent>", while an attribute that is
    // present but empty gives an empty string. The cases for credentials that were not posted rely
    // on that difference.
    const char* value = found ? found->Attribute(name) : nullptr;
    return value ? value : "<absent>";
}

TEST(PreferencesForm, PostedValuesAndUntickedBoxes) {
    // 5005 characters with the leading "/srv/"; the request has to carry them in full.
    const std::string longPath = "/srv/" + std::string(5000, 'p');
    const struct {
        // Each row posts a body and names one attribute of the resulting request. In the body a
        // plus is a space: +h+ arrives as " h " and the host is trimmed to "h", whereas the port
        // +8080 keeps its space and is sent as " 8080". An unticked box changes only the "use"
        // attribute; the values beside it are still sent.
        const char* name;
        std::string body;
        const char* element;
        const char* attribute;
        std::string sent;
    } cases[] = {
        {"proxy unticked: not in use", "srctype=official&proxy_host=h&proxy_port=8080", "proxy", "use", "false"},
        {"proxy unticked: the host as posted",
         "srctype=official&proxy_host=+h+&proxy_port=8080&proxy_auth=true"
         "&proxy_user=u&proxy_pwd=p",
         "proxy", "host", "h"},
        {"proxy unticked: the port as posted", "proxy_host=h&proxy_port=+8080", "proxy", "port", " 8080"},
        {"proxy unticked: the credentials as posted", "proxy_host=h&proxy_port=1&proxy_auth=true&proxy_user=u", "auth",
         "user", "u"},
        {"proxy unticked: authentication ticked", "proxy_auth=true&proxy_user=u", "auth", "use", "true"},
        {"authentication unticked: not in use", "use_proxy=true&proxy_host=h&proxy_port=1&proxy_user=u&proxy_pwd=p",
         "auth", "use", "false"},
        {"authentication unticked: the password as posted",
         "use_proxy=true&proxy_host=h&proxy_port=1&proxy_user=u&proxy_pwd=p", "auth", "password", "p"},
        {"credentials not posted: empty", "use_proxy=true&proxy_host=h", "auth", "user", ""},
        {"proxy in use", "use_proxy=true&proxy_host=+h+&proxy_port=+8080", "proxy", "port", " 8080"},
        {"host trimmed", "use_proxy=true&proxy_host=+h+&proxy_port=1", "proxy", "host", "h"},
        {"credentials in use", "use_proxy=true&proxy_auth=true&proxy_user=u%26%22&proxy_pwd=p", "auth", "user", "u&\""},
        {"a long path whole, not cut at a buffer", "target_path=" + longPath, "target", "path", longPath},
        {"markup stays a value", "srctype=mirror&mirror_url=http://m/%22%3E%3Cx%3E", "mirror", "src",
         "http://m/\"><x>"},
        {"an unknown source type", "srctype=ftp", "source", "type", "tavix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes the whole way from posted body to form to XML, and attributeOf parses the result
        // again. A value such as u%26%22 must therefore come back as u&" after being escaped in
        // the request, and markup in a value must not become an element.
        const std::string request = setPreferencesRequest(preferencesFromPost(c.body));
        EXPECT_EQ(c.sent, attributeOf(request, c.element, c.attribute)) << request;
    }
}

TEST(PreferencesForm, FieldErrorsAreTextOnThePage) {
    TiXmlDocument document;
    // One field, the mirror, carries an error element; the target and the proxy have none.
    document.Parse("<preferences><source type='mirror' locked='true'><mirror src='x'><error>bad &lt;script&gt;"
                   "</error></mirror><target path='/t'/></source><proxy use='true' host='h' port='1'>"
                   "<auth user='u' password='p'/></proxy></preferences>");
    PreferencesForm form;
    parsePreferencesAnswer(*document.RootElement(), form);
    EXPECT_EQ(1, form.sourceType);
    EXPECT_TRUE(form.locked);
    // A single field error is enough to make the whole form invalid, while mirrorUrlValid tells
    // which field it was.
    EXPECT_FALSE(form.allValid);
    EXPECT_FALSE(form.mirrorUrlValid);
    // The parser has already decoded the entities, so the error text is escaped anew when it is
    // wrapped in its div.
    EXPECT_EQ("<div class=\"form-error-description\">bad &lt;script&gt;</div>\n", form.mirrorUrlError);
    EXPECT_TRUE(form.useProxy);
    // The auth element has no "use" attribute here; the credentials alone switch authentication
    // on.
    EXPECT_TRUE(form.proxyAuthentication) << "credentials are sent only while in use";
    EXPECT_EQ("u", form.proxyUser);
}

TEST(ProductSelectionRequest, ChoicesReadWhole) {
    const std::string longType(300, 't');
    const struct {
        const char* name;
        std::string body;
        const char* command;
        // The release is posted as rel_ and the type as itypes_, each followed by the product id.
        // A type of "<absent>" means the request must not have the attribute at all, not that it
        // is empty.
        std::string release, type;
    } cases[] = {
        {"one product", "selected_products=tavix&rel_tavix=tavix-18.0", "product_selection", "tavix-18.0", "<absent>"},
        {"a type makes it a type selection", "selected_products=tavix&rel_tavix=r&itypes_tavix=Typical",
         "installation_type_selection", "r", "Typical"},
        {"a long type name whole", "selected_products=tavix&rel_tavix=r&itypes_tavix=" + longType,
         "installation_type_selection", "r", longType},
        {"a product without release is left out", "selected_products=a+tavix&rel_tavix=r", "product_selection", "r",
         "<absent>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the last row the list a+tavix names two products, but there is no rel_a, so "a" is
        // dropped and the first product element found is tavix with release r.
        const std::string request = productSelectionRequest(c.body);
        EXPECT_EQ(c.command, attributeOf(request, "command", "value"));
        EXPECT_EQ(c.release, attributeOf(request, "product", "release_id")) << request;
        EXPECT_EQ(c.type, attributeOf(request, "product", "installation_type"));
    }
}

TEST(ProductChoice, CatalogueTextsInMarkupAndScript) {
    Messages::setLocale("en_US");
    TiXmlDocument document;
    // After parsing, the name is a real img tag and the description real b tags, so what is
    // checked below is the escaping done by appendProductChoice and not entities passed through.
    document.Parse(
        "<product id='tavix' name='&lt;img src=x onerror=alert(1)&gt;'><releases>"
        "<release id='r1' version='1' codename='c' name=\"It's\" details_url='javascript:alert(2)'>"
        "<installation_types><type name=\"O'Typ\" description=\"Don't &lt;b&gt;stop&lt;/b&gt;\"/>"
        "</installation_types></release></releases></product>");
    TemplateVariables v;
    // One call fills several template variables: the product row, the script that offers the
    // types, the script that sets their descriptions, and the calls that restore the selection.
    appendProductChoice(*document.RootElement(), v);
    const std::string& row = v["products_list"];
    EXPECT_EQ(std::string::npos, row.find("<img src=x")) << row;
    EXPECT_NE(std::string::npos, row.find("&lt;img src=x onerror=alert(1)&gt;")) << row;
    EXPECT_NE(std::string::npos, row.find("<label>It&apos;s</label>")) << row;
    EXPECT_EQ(std::string::npos, row.find("javascript:")) << row;
    EXPECT_NE(std::string::npos, v["install_type_choose"].find("new Option('O\\u0027Typ', 'O\\u0027Typ')"));
    // The description becomes markup in the page: text first, then a script string.
    EXPECT_NE(std::string::npos,
              v["install_type_desc_set"].find("innerHTML = 'Don\\u0026apos;t \\u0026lt;b\\u0026gt;stop"))
        << v["install_type_desc_set"];
    EXPECT_NE(std::string::npos, v["recheck_calls"].find("prodSelect('tavix');\n\tsetInstallationTypes('tavix');"));
}

}  // namespace
