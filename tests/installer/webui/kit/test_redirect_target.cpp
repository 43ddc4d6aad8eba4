#include <gtest/gtest.h>

#include <string>

#include "installer/webui/kit/RedirectTarget.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

// A plain-HTTP request on the TLS port is sent to the same server over HTTPS: the host
// the browser asked for when it is a host at all, the listener's port always; whatever
// else a client puts into Host never reaches the answer.
TEST(RedirectTarget, TheHostAskedForWhenValidOtherwiseTheListenersAddress) {
    const struct {
        std::string host;
        std::string listener;
        const char* target;
    } cases[] = {
        {"installer.example", "192.0.2.10", "https://installer.example:8447/"},
        {" installer.example:8447\t", "192.0.2.10", "https://installer.example:8447/"},
        {"installer.example:80", "192.0.2.10", "https://installer.example:8447/"},  // never the client's port
        {"192.0.2.10:8447", "192.0.2.10", "https://192.0.2.10:8447/"},
        {"[2001:db8::1]:8447", "192.0.2.10", "https://[2001:db8::1]:8447/"},
        {"[::1]", "::1", "https://[::1]:8447/"},
        {"", "192.0.2.10", "https://192.0.2.10:8447/"},
        {"", "2001:db8::5", "https://[2001:db8::5]:8447/"},
        // Not a host: the listener's address instead, nothing of the header.
        {"evil.example/phish?x=", "192.0.2.10", "https://192.0.2.10:8447/"},
        {"user@evil.example", "192.0.2.10", "https://192.0.2.10:8447/"},
        {"evil.example:8447:1", "192.0.2.10", "https://192.0.2.10:8447/"},
        {"evil.example:99999", "192.0.2.10", "https://192.0.2.10:8447/"},
        {"evil.example:", "192.0.2.10", "https://192.0.2.10:8447/"},
        {"evil%2eexample", "192.0.2.10", "https://192.0.2.10:8447/"},
        {"a\r\nSet-Cookie: x=1", "192.0.2.10", "https://192.0.2.10:8447/"},
        {std::string("a\0b", 3), "192.0.2.10", "https://192.0.2.10:8447/"},
        {"[2001:db8::1", "192.0.2.10", "https://192.0.2.10:8447/"},
        {std::string("[2001:db8::1\0junk]:8447", 23), "192.0.2.10", "https://192.0.2.10:8447/"},
        {"[not-an-address]", "192.0.2.10", "https://192.0.2.10:8447/"},
        {"[::1]x", "192.0.2.10", "https://192.0.2.10:8447/"},
        {"-leading.example", "192.0.2.10", "https://192.0.2.10:8447/"},
        {"trailing-.example", "192.0.2.10", "https://192.0.2.10:8447/"},
        {"double..dot", "192.0.2.10", "https://192.0.2.10:8447/"},
        {std::string(64, 'a') + ".example", "192.0.2.10", "https://192.0.2.10:8447/"},
        {std::string(254, 'a'), "192.0.2.10", "https://192.0.2.10:8447/"},
        // Neither gives a host: no redirect.
        {"bad host", "", ""},
        {"bad host", "not an address", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.target, redirectTarget(c.host, c.listener, 8447)) << c.host;
    EXPECT_EQ("https://installer.example:443/", redirectTarget("installer.example:8447", "", 443));
    EXPECT_EQ("", redirectTarget("installer.example", "192.0.2.10", 0));
}

}  // namespace
