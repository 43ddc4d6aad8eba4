#include "installer/webui/pageserver/FormVariables.h"

#include <strings.h>

#include <cstring>
#include <vector>

#include "common/foundation/Text.h"

namespace pageserver {
namespace {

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

// URL-decodes the value that begins at in, up to the next "&" or the end, handing at
// most limit bytes to put; returns how many it handed.
template <typename Put>
std::size_t decodeValue(const char* buf, std::size_t bufLength, std::size_t in, std::size_t limit, Put put) {
    std::size_t stored = 0;
    while (in < bufLength && buf[in] != '&' && stored < limit) {
        char c = buf[in];
        int high, low;
        if (c == '%' && in + 2 < bufLength && (high = hex_digit_value(buf[in + 1])) >= 0 &&
            (low = hex_digit_value(buf[in + 2])) >= 0) {
            c = static_cast<char>(high * 16 + low);
            in += 3;
        } else {
            if (c == '+') c = ' ';
            ++in;
        }
        put(c);
        ++stored;
    }
    return stored;
}

std::string decodedValue(const std::string& body, std::size_t start) {
    std::string value;
    decodeValue(body.data(), body.size(), start, body.size(), [&value](char c) { value += c; });
    return value;
}

constexpr std::size_t absent = static_cast<std::size_t>(-1);

// Where the value of the first `name=` at the start of buf or right after a "&" begins
// (name compared case-insensitively), or absent.
std::size_t valueStart(const char* name, const char* buf, std::size_t bufLength) {
    const std::size_t nameLength = std::strlen(name);
    for (std::size_t start = 0; start < bufLength;) {
        const bool matches = bufLength - start > nameLength && buf[start + nameLength] == '=' &&
                             ::strncasecmp(buf + start, name, nameLength) == 0 &&
                             std::memchr(buf + start, '\0', nameLength) == nullptr;
        if (matches) return start + nameLength + 1;
        const void* amp = std::memchr(buf + start, '&', bufLength - start);
        if (amp == nullptr) break;
        start = static_cast<std::size_t>(static_cast<const char*>(amp) - buf) + 1;
    }
    return absent;
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

int shttpd_get_var(const char* name, const char* buf, std::size_t bufLength, char* value, std::size_t valueSize) {
    if (valueSize == 0 || name == nullptr || buf == nullptr) return -1;
    const std::size_t start = valueStart(name, buf, bufLength);
    if (start == absent) return -1;
    char* out = value;
    const std::size_t stored = decodeValue(buf, bufLength, start, valueSize - 1, [&out](char c) { *out++ = c; });
    value[stored] = '\0';
    return static_cast<int>(stored);
}

std::string formVariable(const std::string& data, const char* name, std::size_t limit) {
    std::vector<char> value(limit == 0 ? 1 : limit, '\0');
    const int n = shttpd_get_var(name, data.data(), data.size(), value.data(), value.size());
    return n < 0 ? std::string() : std::string(value.data(), static_cast<std::size_t>(n));
}

std::string wholeFormValue(const std::string& data, const char* name) {
    // Decoded into a text of its own size: a buffer as long as the body for every field
    // would cost a form of many fields the square of its length.
    const std::size_t start = valueStart(name, data.data(), data.size());
    return start == absent ? std::string() : decodedValue(data, start);
}

bool hasFormVariable(const std::string& data, const char* name) {
    return valueStart(name, data.data(), data.size()) != absent;
}

std::string postedField(const std::string& body, const std::string& name) {
    return wholeFormValue(body, formEncodedName(name).c_str());
}

PostedForm::PostedForm(const std::string& body) : body(body) {
    for (std::size_t start = 0; start < body.size();) {
        const std::size_t amp = body.find('&', start);
        const std::size_t end = amp == std::string::npos ? body.size() : amp;
        const std::size_t equals = body.find('=', start);
        if (equals < end) {
            std::string name = body.substr(start, equals - start);
            for (char& c : name) c = lowerAscii(c);
            valueStarts.emplace(std::move(name), equals + 1);  // the first of a name counts
        }
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
}

std::string PostedForm::rawField(const std::string& name) const {
    // A name that holds what ends a field or its name, or a NUL (which ends the name
    // the walk compares), is found by the walk itself.
    if (name.find_first_of(std::string("&=\0", 3)) != std::string::npos) return wholeFormValue(body, name.c_str());
    std::string key = name;
    for (char& c : key) c = lowerAscii(c);
    const auto found = valueStarts.find(key);
    return found == valueStarts.end() ? std::string() : decodedValue(body, found->second);
}

std::string PostedForm::field(const std::string& name) const { return rawField(formEncodedName(name)); }

}  // namespace pageserver
