/*
 * Turns texts and values into pieces of HTML and script that the pages are put together from. The
 * escapers differ by where the text will stand: between tags, in a quoted attribute, inside a
 * script string or inside a script name, and one must not be used in place of another.
 * addMessageBlocks relies on escapedWithLinks, which in turn splits a text at its addresses and
 * gives each piece to escapeHtmlLines or escapeHtmlAttribute. Escape a text once only, since a
 * second pass would escape the references of the first. The functions keep no state between calls;
 * the language ones read the current locale from Messages.
 */
#include "installer/webui/pageserver/Fragments.h"

#include <tinyxml.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "common/foundation/BoostRegex.h"
#include "common/foundation/BuildInfo.h"
#include "common/foundation/Text.h"
#include "common/messagestore/Messages.h"

namespace pageserver {
namespace {

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Length of a well-formed "&#x" + 1..6 hexadecimal digits + ";" at pos, or 0. Only such
// a reference is passed on: anything else after "&#x" up to a ";" could hide markup.
std::size_t hexReferenceLength(const std::string& text, std::size_t pos) {
    if (text.compare(pos, 3, "&#x") != 0) return 0;
    // For "&#x1F;" at pos 0 the scan stops at index 5, so there are 2 digits and the length is 6.
    // With seven digits it stops after the sixth, finds no ";" there and the result is 0.
    std::size_t i = pos + 3;
    while (i < text.size() && i - pos - 3 < 6 && isHexDigit(text[i])) ++i;
    const std::size_t digits = i - pos - 3;
    if (digits == 0 || i >= text.size() || text[i] != ';') return 0;
    return i + 1 - pos;
}

// The search goes on behind the inserted text, so a replacement that contains from is not replaced
// again. from must not be empty: an empty text is found at every position.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
        text.replace(pos, from.size(), to);
}

}  // namespace

std::string escapeHtmlLines(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '&') {
            const std::size_t ref = hexReferenceLength(text, i);
            if (ref > 0) {
                out.append(text, i, ref);
                // The loop's own ++i steps over the last byte of the reference.
                i += ref - 1;
            } else {
                out += "&amp;";
            }
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"') {
            out += "&quot;";
        } else if (c == '\'') {
            out += "&apos;";
        } else if (static_cast<unsigned char>(c) < 32) {
            char ref[8];
            std::snprintf(ref, sizeof ref, "&#x%02X;", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += ref;
        } else {
            out += c;
        }
    }
    // The pair goes first, or a line feed with a carriage return after it would give two breaks.
    // This runs on the escaped text, so a "&#x0A;" that the input already held as a reference
    // becomes a break too, while a lower-case "&#x0a;" stays a reference.
    replaceAll(out, "&#x0A;&#x0D;", "<br/>\n");
    replaceAll(out, "&#x0A;", "<br/>\n");
    replaceAll(out, "&#x0D;", "<br/>\n");
    return out;
}

std::string escapeScriptString(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // U+2028 and U+2029 (E2 80 A8/A9) end a line inside a script string.
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            // The three bytes are replaced as one character. A sequence cut short by the end of
            // the text fails the length test above and passes through byte by byte, as other bytes
            // from 0x80 up do.
            out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
        } else if (c < 32 || c == 127 || c == '\\' || c == '\'' || c == '"' || c == '<' || c == '>' || c == '&') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string httpLinkOnly(const std::string& url) {
    const auto startsWith = [&url](const char* scheme) {
        const std::size_t n = std::strlen(scheme);
        if (url.size() <= n) return false;
        for (std::size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://") ? url : std::string();
}

std::string escapeHtmlAttribute(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Unlike escapeHtmlLines, this spares no existing reference, or the browser would decode
        // it into another value: "&#x41;" becomes "&#x26;#x41;" and is read back as "&#x41;".
        if (c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' || u < 32 || u == 127) {
            char ref[8];
            std::snprintf(ref, sizeof ref, "&#x%02X;", static_cast<unsigned>(u));
            out += ref;
        } else {
            out += c;
        }
    }
    return out;
}

// "a-b" gives "a_2Db" and "a_b" gives "a_5Fb". A leading digit stays as it is, so the caller has
// to put the start of the name before it.
std::string scriptIdentifier(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            out += c;
        } else {
            // Exactly enough for "_", two digits and the NUL. The cast to unsigned char below
            // keeps bytes from 0x80 up at two digits.
            char escape[4];
            std::snprintf(escape, sizeof escape, "_%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escape;
        }
    }
    return out;
}

std::string escapedWithLinks(const std::string& text) {
    // Compiled once, at the first call. Only lower-case http and https match, so a matched address
    // can go into href without httpLinkOnly.
    static const boost::regex url("https?://[\\w0-9:#@%/$~_?\\+\\-=\\.&\\\\]*");
    std::string lines;
    lines.reserve(text.size());
    // "a\r\nb" becomes "a\nb"; left in, the pair would give two breaks in escapeHtmlLines. A
    // carriage return without a line feed after it stays and makes a break of its own.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') lines += text[i];
    std::string out;
    auto rest = lines.cbegin();
    for (boost::sregex_iterator it(lines.cbegin(), lines.cend(), url), end; it != end; ++it) {
        const std::string address = it->str();
        out += escapeHtmlLines(std::string(rest, (*it)[0].first));
        out +=
            "<a href=\"" + escapeHtmlAttribute(address) + "\" target=\"_blank\">" + escapeHtmlLines(address) + "</a>";
        // rest is the end of the last match, so the next round escapes only the text between two
        // addresses, and the return below what follows the last one. Both iterators point into
        // lines, which must not change during the loop.
        rest = (*it)[0].second;
    }
    return out + escapeHtmlLines(std::string(rest, lines.cend()));
}

void addMessageBlocks(TemplateVariables& variables, const std::vector<PageMessage>& warnings,
                      const std::string& errorText) {
    // The variable is created here even when there is nothing to report, and blocks are appended
    // to what it already holds.
    std::string& blocks = variables["error_message"];
    if (!errorText.empty()) {
        blocks += "\t<div class=\"msg-error\">" + escapeHtmlLines(errorText) + "\t</div>\n";
        return;
    }
    for (const PageMessage& warning : warnings) {
        if (warning.content.empty()) continue;
        const bool markup = warning.kind == PageMessage::Kind::markup;
        blocks += "\t<div class=\"msg-warning\">" + (markup ? warning.content : escapedWithLinks(warning.content)) +
                  "\t</div>\n";
    }
}

void setVersionVariable(TemplateVariables& variables) { variables["om_version"] = build::version; }

// Replaces out, but leaves it untouched when there are no languages.
void buildLanguageSelector(std::string& out, bool automaticSubmit) {
    const auto languages = Messages::getLanguageList();
    if (languages.empty()) return;
    out = "<select name=\"login_locale\"";
    if (automaticSubmit) out += " onChange=\"submit()\"";
    out += ">\n";
    const std::string current = cut_at_first_dot(Messages::getLocale());
    // The list's pairs are (display name, language code).
    for (const auto& language : languages) {
        out += "        <option value=\"" + language.second + "\"";
        if (language.second == current) out += " selected";
        out += ">" + language.first + "</option>\n";
    }
    out += "    </select>";
}

void appendSelfUpgradeNotice(std::string& out) {
    out += "<p style=\"text-align: center;\">";
    out += Messages::getMessage(msg::web_selfupgrade_autorefresh1);
    out += "<a href=\"/?locale=" + Messages::getLocale() + "\">";
    out += Messages::getMessage(msg::web_selfupgrade_autorefresh2);
    out += "</a>";
    out += Messages::getMessage(msg::web_selfupgrade_autorefresh3);
    out += "</p>\n";
}

std::string attributeText(const TiXmlElement& element, const char* name) {
    // Attribute gives nullptr for a missing attribute, from which no std::string may be made.
    // Callers cannot tell a missing attribute from an empty one.
    const char* value = element.Attribute(name);
    return value ? value : "";
}

bool attributeIsTrue(const TiXmlElement& element, const char* name) { return attributeText(element, name) == "true"; }

}  // namespace pageserver
