#include "installer/webui/pageserver/FormVariables.h"

#include <strings.h>

#include <cstring>
#include <vector>

namespace pageserver {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A field name as a browser writes it into an application/x-www-form-urlencoded body.
std::string formEncodedName(const std::string& name) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
            c == '.' || c == '_') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

}  // namespace

int shttpd_get_var(const char* name, const char* buf, std::size_t bufLength, char* value, std::size_t valueSize) {
    if (valueSize == 0 || name == nullptr || buf == nullptr) return -1;
    const std::size_t nameLength = std::strlen(name);
    for (std::size_t start = 0; start < bufLength;) {
        const bool matches = bufLength - start > nameLength && buf[start + nameLength] == '=' &&
                             ::strncasecmp(buf + start, name, nameLength) == 0 &&
                             std::memchr(buf + start, '\0', nameLength) == nullptr;
        if (matches) {
            std::size_t in = start + nameLength + 1, stored = 0;
            while (in < bufLength && buf[in] != '&' && stored + 1 < valueSize) {
                char c = buf[in];
                int high, low;
                if (c == '%' && in + 2 < bufLength && (high = hexValue(buf[in + 1])) >= 0 &&
                    (low = hexValue(buf[in + 2])) >= 0) {
                    c = static_cast<char>(high * 16 + low);
                    in += 3;
                } else {
                    if (c == '+') c = ' ';
                    ++in;
                }
                value[stored++] = c;
            }
            value[stored] = '\0';
            return static_cast<int>(stored);
        }
        const void* amp = std::memchr(buf + start, '&', bufLength - start);
        if (amp == nullptr) break;
        start = static_cast<std::size_t>(static_cast<const char*>(amp) - buf) + 1;
    }
    return -1;
}

std::string formVariable(const std::string& data, const char* name, std::size_t limit) {
    std::vector<char> value(limit == 0 ? 1 : limit, '\0');
    const int n = shttpd_get_var(name, data.data(), data.size(), value.data(), value.size());
    return n < 0 ? std::string() : std::string(value.data(), static_cast<std::size_t>(n));
}

std::string wholeFormValue(const std::string& data, const char* name) {
    return formVariable(data, name, data.size() + 1);
}

bool hasFormVariable(const std::string& data, const char* name) {
    char ignored[1];
    return shttpd_get_var(name, data.data(), data.size(), ignored, sizeof ignored) >= 0;
}

std::string postedField(const std::string& body, const std::string& name) {
    return wholeFormValue(body, formEncodedName(name).c_str());
}

}  // namespace pageserver
