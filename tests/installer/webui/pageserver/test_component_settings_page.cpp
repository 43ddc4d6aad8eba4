/*
 * Checks the form for component settings in both directions: from the back end's XML to fields,
 * hidden lists and script, and from a posted body back to the request. The form tests call the
 * renderer directly and look at single template variables, while the page tests go through the
 * handler with a scripted back end. The two directions meet in the hidden lists: product_list
 * names the products, each product's parameters field names its settings, and a value is posted
 * under product id, underscore, setting id.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/ComponentSettingsPage.h"
#include "support/LogCapture.h"
#include "support_page_handlers.h"

using namespace pageserver;
using namespace pageserver::kit;
using namespace pagetest;

namespace {

// Renders a bare products element and returns the variables filled in. The check is an EXPECT
// because GoogleTest's ASSERT macros can't be used in a function that returns a value; a refused
// form is therefore reported and the test goes on.
TemplateVariables rendered(const std::string& products) {
    TiXmlDocument document;
    document.Parse(products.c_str());
    TemplateVariables variables;
    EXPECT_TRUE(renderSettingsForm(document.RootElement(), variables)) << products;
    return variables;
}

// Wraps settings in one product, tavix, with one component, mail, whose description Mail becomes
// the legend. The settings must be well-formed XML.
std::string settingsAnswer(const std::string& status, const std::string& settings) {
    return "<omnisetup status=\"" + status +
           "\"><products><product id=\"tavix\" name=\"Tavix\"><components>"
           "<component id=\"mail\" description=\"Mail\"><settings>" +
           settings + "</settings></component></components></product></products></omnisetup>";
}

// Starts each test on the params page, the one whose accepted post and bad values are checked
// below.
class WebSettingsPage : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::quietLog();
        pages.currentPage = "params";
    }
    ScriptedPages pages;
};

// One setting at a time is rendered in the product p, so its field is named p_ and the setting's
// id. The markup may start in the middle of an element and pins only the part that matters for the
// type.
TEST(WebSettingsForm, FieldsByType) {
    struct Row {
        const char* setting;
        const char* markup;  // expected in the form; empty: nothing shown
    } rows[] = {
        {"<setting id=\"n\" type=\"integer\" value=\"5\"><name>Count</name></setting>",
         "<div class=\"label\"><span class=\"field-name\" id=\"label_p_n\">Count</span><span class=\"field-value\">"
         "<input class=\"input-text\" type=\"text\" name=\"p_n\" id=\"p_n\" aria-labelledby=\"label_p_n\" "
         "value=\"5\"></span></div>\n"},
        {"<setting id=\"pw\" type=\"password\" value=\"s\"/>",
         "type=\"password\" name=\"p_pw\" id=\"p_pw\" aria-labelledby=\"label_p_pw\" value=\"s\">"},
        {"<setting id=\"st\" type=\"static-text\" value=\"See &lt;this&gt;\"><name>Note</name></setting>",
         "<span class=\"field-name\">Note</span><span class=\"field-value\"><span class=\"param\">See "
         "&lt;this&gt;</span></span>"},
        {"<setting id=\"h\" type=\"hidden\" value=\"v\"/>",
         "<input type=\"hidden\" name=\"p_h\" id=\"p_h\" value=\"v\">\n"},
        {"<setting id=\"b\" type=\"boolean\" value=\"True\"/>",
         "<input class=\"chbox\" type=\"checkbox\" name=\"p_b\" id=\"p_b\" aria-labelledby=\"label_p_b\" "
         "value=\"true\">"},
        {"<setting id=\"b\" type=\"boolean\" value=\"true\"/>", "value=\"true\" checked>"},
        {"<setting id=\"e\" type=\"enum\" value=\"two\"><choice id=\"one\"><name>One</name></choice>"
         "<choice id=\"two\"><name>Two</name></choice></setting>",
         "<option value=\"one\">One</option><option value=\"two\" selected>Two</option></select>"},
        {"<setting id=\"x\" type=\"__type_hidden__tei9Rae9__\" value=\"v\"/>", ""},
        {"<setting id=\"noType\" value=\"v\"/>", ""},
    };
    for (const Row& row : rows) {
        const TemplateVariables v = rendered("<products><product id=\"p\" name=\"P\"><settings>" +
                                             std::string(row.setting) + "</settings></product></products>");
        const std::string form = v.at("components_settings");
        // An empty markup asks for the whole form to be just the heading and an empty fieldset.
        // Searching for an empty string would succeed on any form, hence the separate comparison.
        if (*row.markup)
            EXPECT_NE(std::string::npos, form.find(row.markup)) << form;
        else
            EXPECT_EQ("<h3>P</h3>\n<fieldset class=\"no-legend\">\n</fieldset>\n", form);
    }
}

// Covers what gets listed and what is left out, with two products that both have a setting s.
TEST(WebSettingsForm, ParameterListsLegendsAndErrorMarkers) {
    const TemplateVariables v = rendered(
        "<products><product id=\"a\" name=\"A\"><settings><setting id=\"s\" type=\"string\" value=\"\"/></settings>"
        "<components><component id=\"c\" description=\"\"><settings><group><setting id=\"i\" type=\"integer\" "
        "value=\"abc\"><name>Port</name><error>Not a number</error></setting></group>"
        "<setting id=\"t\" type=\"static-text\" value=\"x\"/><setting id=\"u\" type=\"unknown\"/></settings>"
        "</component><component description=\"no id\"><settings/></component></components></product>"
        "<product id=\"b\" name=\"B\"><settings><setting id=\"s\" type=\"string\" value=\"\"/></settings></product>"
        "<product name=\"no id\"/></products>");
    // Each id is followed by a space, the last one too. The product without an id is missing from
    // the list, and the form is still rendered.
    EXPECT_EQ("a b ", v.at("product_list"));
    // The product's own settings come first, then those of its components, groups included: s,
    // then i and u. The static text t has no value to post and isn't listed, while u, of an
    // unknown type, is.
    EXPECT_EQ(
        "<input type=\"hidden\" name=\"a_parameters\" value=\"s i u \">\n"
        "<input type=\"hidden\" name=\"b_parameters\" value=\"s \">\n",
        v.at("parameter_lists"));
    const std::string form = v.at("components_settings");
    EXPECT_NE(std::string::npos, form.find("<fieldset><legend>c</legend>")) << "the id stands for an empty description";
    // The field is a_i: the prefix is the product's id, and the component's id c has no part in
    // it. Setting ids must therefore differ within a product, across its components as well.
    EXPECT_NE(std::string::npos,
              form.find("<div class=\"label form-error\"><span class=\"field-name\" id=\"label_a_i\">Port</span>"));
    // The refused value stays in the field for the user to correct, and the error's text follows
    // directly after the field's own block.
    EXPECT_NE(std::string::npos, form.find("value=\"abc\"></span></div>\n<div class=\"form-error-description\">Not a "
                                           "number</div>\n"));
    EXPECT_NE(std::string::npos, form.find("name=\"b_s\" id=\"b_s\"")) << "two products keep their own fields";
    // Neither the component nor the product without an id leaves its name in the form.
    EXPECT_EQ(std::string::npos, form.find("no id"));
}

// A refused value whose setting has no error text of its own still says what is
// wrong: the general text with the setting's label and the value, both as text.
TEST(WebSettingsForm, AnErrorWithoutTextGetsTheGeneralTextOfTheSettingAndValue) {
    struct Row {
        const char* setting;
        const char* description;  // expected text of the error's description
    } rows[] = {
        {"<setting id=\"port\" type=\"integer\" value=\"abc\"><name>Port</name><error/></setting>",
         "Unable to apply the setting &apos;Port&apos; because of incorrect value (&apos;abc&apos;)"},
        {"<setting id=\"port\" type=\"integer\" value=\"\"><error> \n</error></setting>",
         "Unable to apply the setting &apos;port&apos; because of incorrect value (&apos;&apos;)"},
        {"<setting id=\"m\" type=\"string\" value=\"&lt;b&gt;%s\"><name>M&apos;s</name><error></error></setting>",
         "Unable to apply the setting &apos;M&apos;s&apos; because of incorrect value (&apos;&lt;b&gt;%s&apos;)"},
        {"<setting id=\"on\" type=\"boolean\" value=\"x\"><name>On</name><error/></setting>",
         "Unable to apply the setting &apos;On&apos; because of incorrect value (&apos;x&apos;)"},
        {"<setting id=\"port\" type=\"integer\" value=\"abc\"><name>Port</name><error>Own text</error></setting>",
         "Own text"},
    };
    for (const Row& row : rows) {
        const std::string form = rendered("<products><product id=\"p\" name=\"P\"><settings>" +
                                          std::string(row.setting) + "</settings></product></products>")
                                     .at("components_settings");
        EXPECT_NE(std::string::npos, form.find("<div class=\"label form-error\">")) << form;
        // The closing tag is part of the search, so the description has to match to its end and
        // can't be followed by more text.
        EXPECT_NE(std::string::npos,
                  form.find("<div class=\"form-error-description\">" + std::string(row.description) + "</div>\n"))
            << form;
    }
}

// A boolean with dependents switches them on and off; an enum whose choices have settings shows
// the block of the chosen one. Here the enum is itself a dependent of the boolean, so both kinds
// of function are generated.
TEST(WebSettingsForm, DependentSettingsGetTheirScript) {
    const TemplateVariables v = rendered(
        "<products><product id=\"p\" name=\"P\"><settings>"
        "<setting id=\"use\" type=\"boolean\" value=\"true\"><settings><group><setting id=\"host\" type=\"string\"/>"
        "</group><setting id=\"mode\" type=\"enum\" value=\"a\"><choice id=\"a\"><name>A</name><settings>"
        "<setting id=\"deep\" type=\"string\"/></settings></choice><choice id=\"b\"><name>B</name></choice>"
        "</setting></settings></setting></settings></product></products>");
    // In a function's name the underscore of p_use is written as _5F, its code in hex. The boolean
    // disables host, though it sits in a group, and mode, but not deep, which belongs to a choice
    // of mode. Only choice a has settings, so only its block is hidden before the chosen one is
    // shown.
    EXPECT_EQ(
        "function handleClick_p_5Fuse(ctl) {\n\tvar dstatus = ctl.checked ? false : true;\n"
        "\tsetDisabled('p_host', dstatus);\n\tsetDisabled('p_mode', dstatus);\n}\n"
        "function handleClick_p_5Fmode() {\n\tvar ctlval = document.getElementById('p_mode').value;\n"
        "\tsetDisplay('p_mode_a', 'none');\n\tsetDisplay('p_mode_' + ctlval, 'block');\n}\n",
        v.at("checking_code"));
    // One call for each function, the outer setting first. They bring the fields in line with the
    // values the form starts with.
    EXPECT_EQ("\thandleClick_p_5Fuse(document.getElementById('p_use'));\n\thandleClick_p_5Fmode();\n",
              v.at("initial_recheck_code"));
    const std::string form = v.at("components_settings");
    EXPECT_NE(std::string::npos, form.find("onclick=\"handleClick_p_5Fuse(this)\""));
    // The block of a choice is written hidden; with the value a, the handler called at the start
    // is what shows it.
    EXPECT_NE(std::string::npos, form.find("<div style=\"display: none\" id=\"p_mode_a\">\n"));
    EXPECT_NE(std::string::npos, form.find("name=\"p_deep\""));
}

// Ids, names, values and errors with quotes, markup and script: every one is text or
// an attribute value in the form, and a script string in the generated code.
TEST(WebSettingsForm, HostileSettingsStayTextAndAttributes) {
    // The product's id tries to end a script string, the setting's id to end an attribute, and the
    // names and the error to bring in elements of their own. The dependent setting is there so
    // that handlers are generated with these ids in them.
    const TemplateVariables v = rendered(
        "<products><product id=\"p&apos;);alert(1);//\" name=\"&lt;script&gt;alert(2)&lt;/script&gt;\"><settings>"
        "<setting id=\"a&quot; onfocus=&quot;alert(3)\" type=\"boolean\" "
        "value=\"true\"><name>&lt;b&gt;n&lt;/b&gt;</name>"
        "<error>&lt;i&gt;bad&lt;/i&gt;</error><settings><setting id=\"x&apos;)+alert(4)+(&apos;\" type=\"string\" "
        "value=\"say &quot;hi&quot; &amp; go\"/></settings></setting></settings></product></products>");
    // The variables are joined so that one search covers each place where an id or text is
    // written.
    const std::string all = v.at("components_settings") + v.at("checking_code") + v.at("initial_recheck_code") +
                            v.at("parameter_lists") + v.at("product_list");
    // These are pieces that only work with their quotes or brackets unescaped. The harmless words,
    // such as alert, may stay in the output as text.
    for (const char* raw : {"<script>", "<b>", "<i>", "onfocus=\"", "');alert(1)", "')+alert(4)"})
        EXPECT_EQ(std::string::npos, all.find(raw)) << raw << "\n" << all;
    EXPECT_NE(std::string::npos, v.at("components_settings").find("value=\"say &#x22;hi&#x22; &#x26; go\""))
        << "a value with a double quote goes whole into its field";
    // Characters that can't stand in a function's name become an underscore and their hex code:
    // the quote gives _27, the closing bracket _29, the semicolon _3B, the slash _2F and the
    // joining underscore _5F.
    EXPECT_NE(std::string::npos,
              v.at("checking_code").find("function handleClick_p_27_29_3Balert_281_29_3B_2F_2F_5Fa"));
    EXPECT_NE(std::string::npos,
              v.at("checking_code")
                  .find("setDisabled('p\\u0027);alert(1);//_x\\u0027)+alert(4)+(\\u0027', dstatus);"));
}

// The product q has an id but no name, and that refuses the whole form although p before it is
// complete. A product without an id is only left out.
TEST(WebSettingsForm, AProductWithoutNameIsRefused) {
    TiXmlDocument document;
    document.Parse("<products><product id=\"p\" name=\"P\"/><product id=\"q\"/></products>");
    TemplateVariables variables;
    EXPECT_FALSE(renderSettingsForm(document.RootElement(), variables));
}

// The request's writer would end an id at a NUL: a posted id holding one (or another
// control byte) is refused whole, never sent cut short as the id of another setting.
TEST(WebSettingsForm, AnIdWithAControlByteIsRefused) {
    // The byte stands in a setting's id, in a product's id, and last as an escape character in
    // place of a NUL, so that more than the NUL is covered.
    const std::string bodies[] = {
        "product_list=p&p_parameters=port%00junk&p_port=1",
        "product_list=p%00x&p_parameters=port&p_port=1",
        "product_list=p&p_parameters=port%1b&p_port=1",
    };
    for (const std::string& body : bodies) {
        try {
            const std::string request = componentParamsRequest(body);
            // Reached only when nothing was thrown; the request is printed to show what would have
            // gone out.
            ADD_FAILURE() << body << " was sent: " << request;
        } catch (const error& e) {
            EXPECT_NE(std::string::npos, e.getMessage().find("control character")) << body;
        }
    }
    // The counterpart: the same body without the control byte does give a request, so the refusals
    // above are due to that byte.
    EXPECT_NE(std::string::npos, componentParamsRequest("product_list=p&p_parameters=port&p_port=1").find("id=\"port\""));
}

// unticked is listed but has no field of its own, which is how a browser posts a checkbox that
// isn't ticked. It must still be sent, with an empty value, or the back end wouldn't learn that it
// was switched off.
TEST_F(WebSettingsPage, PostSendsEveryListedValueWhole) {
    const std::string longValue = std::string(5000, 'v') + "\"end";
    const HandlerArg arg = pages.post(handleComponentSettings,
                                      "product_list=tavix+other&tavix_parameters=quoted+unticked+long&"
                                      "tavix_quoted=a%22b%22c&tavix_long=" +
                                          longValue + "&other_parameters=");
    ASSERT_EQ(1u, pages.requests.size());
    const std::string& request = pages.requests[0];
    EXPECT_EQ(0u, request.find("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><request><command "
                               "value=\"set_component_params\" /><products><product id=\"tavix\"><settings>"));
    EXPECT_EQ('\n', request.back());
    // What the back end reads: every listed setting, with its value whole.
    TiXmlDocument document;
    // The request is parsed and not compared as text, because TinyXML chooses the quotes around a
    // value by its content. The 5,004 bytes of the long value and the quotes in a"b"c are checked
    // as a reader gets them.
    document.Parse(request.c_str());
    std::vector<std::string> read;
    // The pointers are followed unchecked: the loops rely on each product having a settings
    // element and on each setting having both attributes. The product other has an empty one and
    // adds nothing to the list.
    for (const TiXmlElement* p = document.RootElement()->FirstChildElement("products")->FirstChildElement(); p;
         p = p->NextSiblingElement())
        for (const TiXmlElement* s = p->FirstChildElement("settings")->FirstChildElement(); s;
             s = s->NextSiblingElement())
            read.push_back(std::string(p->Attribute("id")) + "/" + s->Attribute("id") + "=" + s->Attribute("value"));
    EXPECT_EQ((std::vector<std::string>{"tavix/quoted=a\"b\"c", "tavix/unticked=", "tavix/long=" + longValue}), read);
    EXPECT_NE(std::string::npos, request.find("<product id=\"other\"><settings /></product>"));
    // Once the values are accepted the handler writes only the redirect and no form.
    EXPECT_EQ("HTTP/1.1 303 See Other\r\nLocation: /cp.html\r\n\r\n", arg.output());
}

// The status bad_values answers the post with the form itself in place of a redirect. The page
// must then hold the field's marker, the error's text and the general warning together.
TEST_F(WebSettingsPage, RefusedValueShowsItsMarkerAndTheWarning) {
    pages.answer = [](const std::string&) {
        return settingsAnswer("bad_values",
                              "<setting id=\"port\" type=\"integer\" value=\"abc\"><name>Port</name>"
                              "<error>Must be a number</error></setting>");
    };
    const std::string page = bodyOf(pages.post(handleComponentSettings,
                                               "product_list=tavix&tavix_parameters=port&"
                                               "tavix_port=abc"));
    EXPECT_NE(std::string::npos, page.find("<div class=\"label form-error\">"));
    EXPECT_NE(std::string::npos, page.find("Must be a number"));
    EXPECT_NE(std::string::npos, page.find(Messages::getMessage(msg::web_bad_fields_values)));
    EXPECT_NE(std::string::npos, page.find("<legend>Mail</legend>"));
    // The hidden list is written again, so the corrected form can be posted with the same
    // products.
    EXPECT_NE(std::string::npos, page.find("<input type=\"hidden\" name=\"product_list\" value=\"tavix \">"));
    EXPECT_NE(std::string::npos, page.find(Messages::getMessage(msg::web_params_note)));
}

// Two failures: the back end reports an error, or it answers ok with products that can't be
// rendered.
TEST_F(WebSettingsPage, ErrorsOfTheBackEnd) {
    pages.answer = [](const std::string&) {
        return std::string("<omnisetup status=\"error\" error_message=\"down\"/>");
    };
    std::string page = bodyOf(pages.get(handleComponentSettings));
    EXPECT_NE(std::string::npos, page.find("<div class=\"msg-error\">down"));
    EXPECT_NE(std::string::npos, page.find("id=\"continue_button\" disabled"));

    // The product has no name, so the form is refused as in AProductWithoutNameIsRefused, and the
    // page gives the message for it without any form.
    pages.answer = [](const std::string&) {
        return std::string("<omnisetup status=\"ok\"><products><product id=\"p\"/></products></omnisetup>");
    };
    page = pages.get(handleComponentSettings).output();
    EXPECT_NE(std::string::npos, page.find(Messages::getMessage(msg::web_err_pl_responce_no_prodname)));
    EXPECT_EQ(std::string::npos, page.find("<form"));
}

}  // namespace
