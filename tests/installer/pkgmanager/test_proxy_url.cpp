#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "installer/pkgmanager/ProxyUrl.h"

namespace {

struct Row {
    const char* host;
    int port;
    const char* user;
    const char* password;
    const char* url;
};

const Row rows[] = {
    {"proxy.example", 3128, "", "", "http://proxy.example:3128"},
    {"proxy.example", 8080, "alice", "secret", "http://alice:secret@proxy.example:8080"},
    // Without encoding the host would be "ss@evil.example".
    {"proxy.example", 3128, "alice", "p@ss@evil.example", "http://alice:p%40ss%40evil.example@proxy.example:3128"},
    {"proxy.example", 3128, "dom\\alice", "a:b/c%d#e?f", "http://dom%5Calice:a%3Ab%2Fc%25d%23e%3Ff@proxy.example:3128"},
    {"proxy.example", 3128, "a@b", "", "http://a%40b:@proxy.example:3128"},
    {"proxy.example", 3128, "alice", "p\xc3\xa4ss w", "http://alice:p%C3%A4ss%20w@proxy.example:3128"},
    {"proxy.example", 3128, "A-z_0.9~", "", "http://A-z_0.9~:@proxy.example:3128"},
    {"10.0.0.1", 1, "", "", "http://10.0.0.1:1"},
    {"2001:db8::1", 3128, "", "", "http://[2001:db8::1]:3128"},
    {"[2001:db8::1]", 3128, "", "", "http://[2001:db8::1]:3128"},
};

TEST(ProxyUrl, CredentialsAreEncodedAndThePortEndsTheUrl) {
    for (const auto& row : rows)
        EXPECT_EQ(proxy_url(row.host, row.port, row.user, row.password), row.url) << row.user << " " << row.password;
}

TEST(ProxyUrl, EveryByteButTheUnreservedIsEncoded) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        const bool keep = std::isalnum(b) || one == "-" || one == "." || one == "_" || one == "~";
        char encoded[4];
        std::snprintf(encoded, sizeof encoded, "%%%02X", b);
        EXPECT_EQ(percent_encode(one), keep ? one : std::string(encoded)) << b;
    }
}

}  // namespace
