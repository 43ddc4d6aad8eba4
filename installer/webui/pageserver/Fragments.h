#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

class TiXmlElement;

namespace pageserver {

using TemplateVariables = std::map<std::string, std::string>;

// Text for an HTML page: every character that means something in HTML is escaped
// (an "&" too, unless it opens a well-formed "&#x" reference of one to six hexadecimal
// digits and its ";"), control bytes become "&#xHH;" references, and each line feed or
// carriage return becomes "<br/>\n". Text from the operator, the back end or the
// request goes through here before it reaches a page.
std::string escapeHtmlLines(const std::string& text);

// Text for an attribute value in double or single quotes: "&" (always), "<", ">", both
// quotes and every control byte become references, so the browser gives back exactly
// this text (a value with a double quote is posted whole, not cut at the quote).
std::string escapeHtmlAttribute(const std::string& text);

// A part of a script name made from a value: letters and digits stay, every other byte
// (the "_" included) becomes "_" and two hexadecimal digits, so distinct values give
// distinct names and no value can end the name.
std::string scriptIdentifier(const std::string& text);

// Text for the inside of a quoted string in a page's script, single or double quoted,
// in a script block or in an event attribute alike: backslash, both quotes, "<", ">",
// "&", control bytes and the two line separators script treats as line ends become
// \uXXXX escapes, so the value can neither end its string nor its script block nor an
// attribute, and an attribute's entity decoding finds nothing to decode.
std::string escapeScriptString(const std::string& text);

// The address when it is an http or https one (scheme in any case), else empty: a
// catalogue's or back end's "javascript:" or "data:" address never becomes a link.
std::string httpLinkOnly(const std::string& url);

// Text for a message block: escaped as escapeHtmlLines does (a carriage return before
// a line feed makes no second break), and every http:// or https:// address in it a
// link that opens a new window. The address is found in the text as written, then
// escaped for the link's attribute and for its text: an "&" in it is no entity.
std::string escapedWithLinks(const std::string& text);

// One message block of a page. A warning is text: the back end's warnings carry
// catalogue texts (product names in an incompatibility, a release's caution, an
// upgrade note), which a mirror may fill with markup, so they are escaped whatever they
// begin with. Only markup the installer writes itself (a catalogue text of its own,
// its fields escaped) is inserted as it stands, and it says so by its kind.
struct PageMessage {
    enum class Kind { text, markup };
    Kind kind;
    std::string content;

    static PageMessage text(std::string content) { return {Kind::text, std::move(content)}; }
    static PageMessage markup(std::string content) { return {Kind::markup, std::move(content)}; }
};

// Fills the variable "error_message": the error text escaped, or, without one, a
// warning block per message that is not empty: text escaped with its line breaks
// kept and its addresses made links (escapedWithLinks), markup as it stands.
void addMessageBlocks(TemplateVariables& variables, const std::vector<PageMessage>& warnings,
                      const std::string& errorText);

// "om_version": the installer's version, which the pages put after the style sheet's
// address so that a browser never keeps a sheet of an older installer.
void setVersionVariable(TemplateVariables& variables);

// The select element of the 32 languages, the current one selected; with automatic
// submit the form goes as soon as another language is chosen.
void buildLanguageSelector(std::string& out, bool automaticSubmit);

void appendSelfUpgradeNotice(std::string& out);

// The attribute's text, or empty when the element lacks it; "true" exactly is true.
std::string attributeText(const TiXmlElement& element, const char* name);
bool attributeIsTrue(const TiXmlElement& element, const char* name);

}  // namespace pageserver
