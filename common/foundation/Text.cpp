/*
 * Turns text into forms that other code can compare, parse or print: blanks cut off, words read as
 * truth values or numbers, special characters escaped for one kind of reader. No function keeps a
 * result between calls; the char* ones and to_lower change the caller's text in place. The
 * escaping ones walk the text once from front to back, and only escape_control_characters looks at
 * whole UTF-8 letters, through utf8SequenceAt. Text is to be escaped once: a second pass escapes
 * the first one's escapes.
 */
#include "common/foundation/Text.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netdb.h>
#include <pwd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <boost/thread/thread.hpp>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/OutputCharset.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

namespace {
// The characters isspace accepts in the C locale. trim and rtrim use this fixed set, while
// trim_in_place asks isspace and so follows the current locale.
const char* const whiteSpace = " \f\n\r\t\v";
}  // namespace

// Text that is empty or all blanks gives an empty string, caught before the length is computed
// from two npos positions.
std::string trim(const std::string& text) {
    auto b = text.find_first_not_of(whiteSpace);
    if (b == std::string::npos) return std::string();
    auto e = text.find_last_not_of(whiteSpace);
    return text.substr(b, e - b + 1);
}

std::string rtrim(const std::string& text) {
    auto e = text.find_last_not_of(whiteSpace);
    return e == std::string::npos ? std::string() : text.substr(0, e + 1);
}

// The end is cut first, so an all-blank text already has length 0 when the front is scanned. The
// cast keeps bytes above 0x7f from reaching isspace as negative values.
void trim_in_place(char* text) {
    if (!text) return;
    std::size_t len = std::strlen(text);
    while (len > 0 && std::isspace(static_cast<unsigned char>(text[len - 1]))) text[--len] = '\0';
    std::size_t start = 0;
    while (start < len && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    // The ranges overlap, hence memmove; the extra byte carries the terminating null along.
    if (start > 0) std::memmove(text, text + start, len - start + 1);
}

// Takes off one newline at most: "a\n\n" keeps its first.
void chomp(char* text) {
    if (!text) return;
    std::size_t len = std::strlen(text);
    if (len > 0 && text[len - 1] == '\n') text[len - 1] = '\0';
}

// Only ASCII letters change, whatever the locale, so the bytes of UTF-8 letters stay intact.
std::string& to_lower(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool ends_with(const std::string& text, const std::string& suffix) {
    // The size test must come first, or the unsigned subtraction would wrap for a suffix longer
    // than the text.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Without a dot, find gives npos and substr returns the whole text.
std::string cut_at_first_dot(const std::string& text) { return text.substr(0, text.find('.')); }

// The comparison is exact, case included: "Yes" is not known, so it is logged and becomes false.
// Empty text is false without a log line.
bool to_bool(const std::string& text) {
    if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
    if (text == "false" || text == "0" || text == "no" || text == "off" || text.empty()) return false;
    DebugLog() << "Converting to boolean: '" << text << "' has been converted to 'false'";
    return false;
}

bool to_bool(const char* text) { return text ? to_bool(std::string(text)) : false; }

long long to_long(const std::string& text) {
    // Blanks are refused too: " 12" throws, though strtoll alone would skip the space. Empty text
    // passes and gives 0.
    if (text.find_first_not_of("0123456789+-") != std::string::npos) {
        throw keyed_error(errkind::unclassified, msg::err_non_digit);
    }
    return std::strtoll(text.c_str(), nullptr, 10);
}

namespace {

// The length of the well-formed UTF-8 sequence at `at` (2 to 4 bytes), 0 when the byte
// there begins none: no overlong form, no surrogate, nothing past U+10FFFF.
std::size_t utf8SequenceAt(const std::string& text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf;  // the second byte's range
    // 0xc0 and 0xc1 could only begin overlong forms, so two-byte leads start at 0xc2.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // The narrowed second byte shuts out the rest: e0 80 would be overlong, ed a0 would begin
        // the surrogates at U+D800, and f4 90 would be U+110000.
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed; no byte beyond the end is
    // read.
    if (text.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[at + i]);
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xbf)) return 0;
    }
    return length;
}

// Always two hex digits: 0x1b becomes \x1b, 0x07 becomes \x07.
void appendEscaped(std::string& out, unsigned char c) {
    static const char hex[] = "0123456789abcdef";
    out += "\\x";
    out += hex[c >> 4];
    out += hex[c & 0xf];
}

}  // namespace

// The result is pure printable ASCII: each byte of a UTF-8 letter is escaped on its own, so c3 a9
// becomes \xc3\xa9.
std::string quote_c_string(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else if (c >= 0x20 && c <= 0x7E)
            out += ch;
        else
            appendEscaped(out, c);
    }
    out += '"';
    return out;
}

// Newlines and tabs are escaped as well, so the result stays on one line. A backslash is doubled
// to tell a literal "\x1b" in the text from an escaped control byte.
std::string escape_control_characters(const std::string& text) {
    const bool utf8 = output_reads_utf8();
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            if (c == '\\')
                out += "\\\\";
            else if (c < 0x20 || c == 0x7f)
                appendEscaped(out, c);
            else
                out += static_cast<char>(c);
            ++at;
            continue;
        }
        // A terminal that does not read UTF-8 takes every byte alone, and the later
        // bytes of a letter may be C1 controls there ("\xc3\x9b", U+00DB, ends in CSI).
        if (!utf8) {
            appendEscaped(out, c);
            ++at;
            continue;
        }
        const std::size_t length = utf8SequenceAt(text, at);
        if (length == 0) {
            // Not UTF-8: a terminal that reads bytes takes 0x80-0x9f as the C1 controls
            // (0x9b opens a control sequence as ESC [ does); other bytes are letters there.
            if (c <= 0x9f)
                appendEscaped(out, c);
            else
                out += static_cast<char>(c);
            // Only one byte is passed over, so the next is tried as the start of a letter of its
            // own.
            ++at;
            continue;
        }
        // U+0080-U+009F are the C1 controls, which a UTF-8 terminal obeys as the 7-bit ones.
        if (c == 0xc2 && static_cast<unsigned char>(text[at + 1]) <= 0x9f) {
            appendEscaped(out, c);
            appendEscaped(out, static_cast<unsigned char>(text[at + 1]));
        } else {
            out.append(text, at, length);
        }
        at += length;
    }
    return out;
}

// Builds a quoted JSON string whose content, once parsed, is HTML: markup characters become
// entities and a newline becomes a tag plus an escaped newline. For example, a<b becomes "a&lt;b".
// Bytes from 0x80 up pass unchanged.
std::string quote_json_html(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "<br>\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '/':
                out += "\\/";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "&quot;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                if (c < 0x20) break;  // the remaining control characters are dropped
                out += ch;
        }
    }
    out += '"';
    return out;
}

std::string nl_to_br(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Carriage returns vanish wherever they stand, so "a\r\nb" and "a\nb" give the same
        // result.
        if (c == '\n')
            out += "<br />\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

// Makes the text match itself as part of a pattern: "a.b" becomes "a\.b". The hyphen is left
// alone, as it is special only inside brackets.
std::string quote_regex(const std::string& text) {
    static const std::string special = ".^$|()[]{}*+?\\";
    std::string out;
    for (char c : text) {
        if (special.find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}
