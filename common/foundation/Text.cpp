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
#include "common/foundation/MessageFormat.h"
#include "common/foundation/Messages.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/UniqueFd.h"

namespace {
const char* const whiteSpace = " \f\n\r\t\v";
}  // namespace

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

void trim_in_place(char* text) {
    if (!text) return;
    std::size_t len = std::strlen(text);
    while (len > 0 && std::isspace(static_cast<unsigned char>(text[len - 1]))) text[--len] = '\0';
    std::size_t start = 0;
    while (start < len && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    if (start > 0) std::memmove(text, text + start, len - start + 1);
}

void chomp(char* text) {
    if (!text) return;
    std::size_t len = std::strlen(text);
    if (len > 0 && text[len - 1] == '\n') text[len - 1] = '\0';
}

std::string& to_lower(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool ends_with(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string cut_at_first_dot(const std::string& text) { return text.substr(0, text.find('.')); }

bool to_bool(const std::string& text) {
    if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
    if (text == "false" || text == "0" || text == "no" || text == "off" || text.empty()) return false;
    Log(2) << "Converting to boolean: '" << text << "' has been converted to 'false'";
    return false;
}

bool to_bool(const char* text) { return text ? to_bool(std::string(text)) : false; }

long long to_long(const std::string& text) {
    if (text.find_first_not_of("0123456789+-") != std::string::npos) {
        throw keyed_error(errkind::unclassified, "err_non_digit");
    }
    return std::strtoll(text.c_str(), nullptr, 10);
}

std::string quote_c_string(const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else if (c >= 0x20 && c <= 0x7E)
            out += ch;
        else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    out += '"';
    return out;
}

std::string escape_control_characters(const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += ch;
        }
    }
    return out;
}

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
        if (c == '\n')
            out += "<br />\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

std::string fold_carriage_returns(const std::string& text) {
    if (text.find('\r') == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        const std::size_t feed = text.find('\n', lineStart);
        const std::size_t lineEnd = feed == std::string::npos ? text.size() : feed;
        // The last part between carriage returns that holds anything.
        std::size_t partEnd = lineEnd;
        std::size_t partStart = lineStart;
        for (;;) {
            const std::size_t cr = partEnd == lineStart ? std::string::npos : text.rfind('\r', partEnd - 1);
            partStart = cr == std::string::npos || cr < lineStart ? lineStart : cr + 1;
            if (partStart < partEnd || partStart == lineStart) break;
            partEnd = partStart - 1;
        }
        out.append(text, partStart, partEnd - partStart);
        if (feed == std::string::npos) break;
        out += '\n';
        lineStart = feed + 1;
    }
    return out;
}

std::string quote_regex(const std::string& text) {
    static const std::string special = ".^$|()[]{}*+?\\";
    std::string out;
    for (char c : text) {
        if (special.find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}
