/*
 * Turns a page's variables into HTML output and supplies small pieces that pages share: the
 * locale's language and direction, icon addresses, product blocks and XML element helpers.
 * finishPage runs the closing sequence and hands over to renderTemplate, which adds the language
 * variables and sends the embedded template through them. Nothing is kept between calls; the
 * locale is read from the message store at each rendering.
 */
#include "installer/webui/pageserver/PageRender.h"

#include <tinyxml.h>

#include <cctype>
#include <cstdio>

#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/EmbeddedFiles.h"
#include "installer/webui/pageserver/Responses.h"
#include "installer/webui/pageserver/Templates.h"

namespace pageserver {

PageLanguage pageLanguageOf(const std::string& localeName) {
    std::string language = localeName.substr(0, localeName.find_first_of("_."));
    // The text ends up in an HTML attribute, so whatever is not a letter becomes x: "e1" gives
    // "ex".
    for (char& c : language)
        if (!std::isalpha(static_cast<unsigned char>(c))) c = 'x';
    if (language.empty()) language = "en";
    // Arabic and Hebrew read from right to left: the page's direction follows, and with
    // it the layout, the alignment and the arrows (the style sheet mirrors them).
    const char* direction = language == "ar" || language == "he" ? "rtl" : "ltr";
    return {language, direction};
}

void renderTemplate(kit::HandlerArg& arg, const char* name, TemplateVariables& variables) {
    const PageLanguage page = pageLanguageOf(Messages::getLocale());
    variables["html_lang"] = page.language;
    variables["html_dir"] = page.direction;
    const EmbeddedFile& file = embeddedFile(name);
    send_html_chunk(arg, reinterpret_cast<const char*>(file.bytes), file.size, variables);
}

void finishPage(kit::HandlerArg& arg, const char* templateName, TemplateVariables& variables,
                const std::vector<PageMessage>& warnings, const std::string& errorText) {
    addMessageBlocks(variables, warnings, errorText);
    // The header comes before the template, which is appended to the output; the message blocks
    // are variables and must be set before rendering.
    writeHtmlHeader(arg);
    renderTemplate(arg, templateName, variables);
    arg.flags |= kit::HandlerArg::endOfOutput;
}

TiXmlElement* siblingNamed(TiXmlElement* first, const char* name) {
    for (TiXmlElement* e = first; e; e = e->NextSiblingElement())
        if (e->ValueStr() == name) return e;
    return nullptr;
}

std::string productIconUrl(const std::string& productId, bool enabled) {
    std::string url = enabled ? "/get_enabled_product_icon?prod_id=" : "/get_disabled_product_icon?prod_id=";
    for (const char c : productId) {
        // Unsigned, so that a byte above 0x7F is not sign-extended to more than two hex digits
        // below.
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_' ||
            u == '.') {
            url += c;
        } else {
            // Room for three characters and the NUL: a quote becomes %27.
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned>(u));
            url += escape;
        }
    }
    return url;
}

std::string productBlockOpening(const std::string& productId, bool enabled, const char* extraClass) {
    // extraClass follows "product" directly, so a separate class needs its own leading space.
    return std::string("<div class=\"product") + extraClass + "\" style=\"background-image: url('" +
           productIconUrl(productId, enabled) + "');\">";
}

TiXmlElement* appendChild(TiXmlElement& parent, const char* name) {
    auto* element = new TiXmlElement(name);
    // The parent owns the element from here and deletes it; callers must not.
    parent.LinkEndChild(element);
    return element;
}

}  // namespace pageserver
