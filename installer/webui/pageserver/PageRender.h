#pragma once

// What every page of the wizard does alike once it has its answer: find the answer's
// elements, render its template, and the addresses of the product icons.

#include <string>
#include <vector>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/Fragments.h"

class TiXmlElement;

namespace pageserver {

// The language and the direction of a page's <html> element for a store's locale name
// ("ar", "he_IL.UTF-8"): the language is what comes before "_" and ".", "en" when
// nothing does; Arabic and Hebrew read from right to left ("rtl"), the others "ltr".
struct PageLanguage {
    std::string language;
    const char* direction;
};
PageLanguage pageLanguageOf(const std::string& localeName);

// Renders an embedded template after what the output already holds.
// Renders a page template; the variables html_lang and html_dir are set to the current
// language and its direction (pageLanguageOf).
void renderTemplate(kit::HandlerArg& arg, const char* name, TemplateVariables& variables);

// The end of a page: the message blocks, the 200 header, the template, the end of output.
void finishPage(kit::HandlerArg& arg, const char* templateName, TemplateVariables& variables,
                const std::vector<PageMessage>& warnings, const std::string& errorText);

// The first element named name among first and its following siblings, or nullptr.
TiXmlElement* siblingNamed(TiXmlElement* first, const char* name);

// The icon address of a product, the id percent-encoded: it stands inside a CSS url('')
// inside a style attribute, where an escaped quote would be decoded back first.
std::string productIconUrl(const std::string& productId, bool enabled);

// The product's icon as the summary, selection and progress rows show it: the opening
// of the product block with the icon as its background, and the extra class given.
std::string productBlockOpening(const std::string& productId, bool enabled, const char* extraClass = "");

// A new child element of parent, named name.
TiXmlElement* appendChild(TiXmlElement& parent, const char* name);

}  // namespace pageserver
