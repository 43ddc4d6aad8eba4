// The two ways a location the operator types becomes the one the installer uses:
// the catalogue source, whose normal form must be a fixed point (the stored form is
// read again by the next run from the rc file and the web wizard's preferences, and
// must mean the same place), and the proxy URL, whose parts must come back out of
// it as they went in.
//
// Input: a source text; after a NUL byte, proxy host, user and password separated
// by NUL bytes, and the port from the last piece's first bytes.

#include <cctype>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "installer/options/SourceUrl.h"
#include "installer/pkgmanager/ProxyUrl.h"

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The inverse of percent_encode, which writes only upper-case digits; anything
// percent_encode cannot have written makes the decoding fail.
bool percentDecode(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return false;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// A host as an operator may name one: a DNS name or IPv4 address, or an IPv6
// address with or without its brackets. Other texts are no host at all, and what
// a proxy tool makes of them is not this function's to promise.
bool plausibleHost(const std::string& host) {
    if (host.empty()) return false;
    const bool bracketed = host.front() == '[' && host.back() == ']' && host.size() > 2;
    const std::string inner = bracketed ? host.substr(1, host.size() - 2) : host;
    bool colon = false;
    for (char c : inner) {
        if (c == ':') {
            colon = true;
            continue;
        }
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
    }
    return !bracketed || colon;
}

void checkSource(const std::string& text) {
    const SourceUrl once(text);
    const SourceUrl twice(once.url);
    FUZZ_CHECK(twice.url == once.url);
    // A network location keeps its scheme and ends in "/" unless it names a catalogue file.
    const std::string& u = once.url;
    const std::size_t scheme = u.find("://");
    if (scheme != std::string::npos && u.compare(0, 7, "http://") == 0) {
        const bool catalogueFile =
            u.find('/', scheme + 3) != std::string::npos && u.size() >= 5 && u.compare(u.size() - 5, 5, ".inf3") == 0;
        FUZZ_CHECK(catalogueFile || u.back() == '/');
    }
    FUZZ_CHECK(urlDirName(u).back() == '/');
    FUZZ_CHECK(urlBaseName(u).find('/') == std::string::npos);
}

void checkProxy(const std::string& host, int port, const std::string& user, const std::string& password) {
    const std::string url = proxy_url(host, port, user, password);
    FUZZ_CHECK(url.compare(0, 7, "http://") == 0);
    const std::string portText = ":" + std::to_string(port);
    FUZZ_CHECK(url.size() >= portText.size() && url.compare(url.size() - portText.size(), portText.size(), portText) == 0);
    std::string authority = url.substr(7, url.size() - 7 - portText.size());

    // The credentials are whatever stands before the first "@": encoded, they hold
    // none, nor a ":" of their own.
    const std::size_t at = authority.find('@');
    if (user.empty()) {
        FUZZ_CHECK(at == std::string::npos || !plausibleHost(host));
    } else {
        FUZZ_CHECK(at != std::string::npos);
        const std::string credentials = authority.substr(0, at);
        const std::size_t colon = credentials.find(':');
        FUZZ_CHECK(colon != std::string::npos);
        std::string back;
        FUZZ_CHECK(percentDecode(credentials.substr(0, colon), back) && back == user);
        FUZZ_CHECK(percentDecode(credentials.substr(colon + 1), back) && back == password);
        authority.erase(0, at + 1);
    }
    if (!plausibleHost(host)) return;
    // The host is all that is left, an IPv6 address in brackets so that its
    // colons are not read as the port's.
    if (host.find(':') != std::string::npos) {
        FUZZ_CHECK(authority.front() == '[' && authority.back() == ']');
        FUZZ_CHECK(authority == host || authority == "[" + host + "]");
    } else {
        FUZZ_CHECK(authority == host);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::pieces(fuzz::text_of(data, size), '\0');
    checkSource(parts[0]);
    if (parts.size() < 2) return 0;
    const std::string& host = parts[1];
    const std::string user = parts.size() > 2 ? parts[2] : std::string();
    const std::string password = parts.size() > 3 ? parts[3] : std::string();
    int port = 3128;
    if (parts.size() > 4) {
        // Any int: the rc file's reader takes a leading number, the long option strtol's.
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < parts[4].size() && i < 4; ++i)
            bits = bits * 256 + static_cast<unsigned char>(parts[4][i]);
        port = static_cast<int>(bits);
    }
    checkProxy(host, port, user, password);
    return 0;
}
