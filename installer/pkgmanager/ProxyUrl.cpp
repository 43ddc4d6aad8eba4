/*
 * Joins proxy settings into one http URL, encoding user and password byte by byte so that the
 * separators added here are the only ones.
 */
#include "installer/pkgmanager/ProxyUrl.h"

namespace {
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}
}  // namespace

std::string percent_encode(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned, so bytes above 0x7f index the table correctly: 0xC3 gives "%C3".
    for (unsigned char c : text) {
        if (unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0f];
        }
    }
    return out;
}

std::string proxy_url(const std::string& host, int port, const std::string& user, const std::string& password) {
    std::string url = "http://";
    if (!user.empty()) url += percent_encode(user) + ":" + percent_encode(password) + "@";
    // A host already in brackets is kept: "::1" becomes "[::1]", "[::1]" stays.
    if (host.find(':') != std::string::npos && host.front() != '[')
        url += "[" + host + "]";
    else
        url += host;
    return url + ":" + std::to_string(port);
}
