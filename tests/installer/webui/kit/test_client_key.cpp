#include <gtest/gtest.h>

#include <string>

#include "installer/webui/kit/ClientKey.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

// Addresses of one IPv6 /64 share a key, whatever their spelling; IPv4 addresses and a
// mapped IPv4 address each stay one client.
TEST(ClientKey, AnIpv6AddressCountsByItsSlash64AndAnIpv4AddressAlone) {
    const struct {
        const char* address;
        const char* key;
    } cases[] = {
        {"192.0.2.10", "192.0.2.10"},
        {"127.0.0.1", "127.0.0.1"},
        {"::ffff:192.0.2.10", "192.0.2.10"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:0db8:0001:0002:0000:0000:0000:00aa", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"fd00::5", "fd00::/64"},
        {"::1", "::/64"},
        {"", ""},
        {"not an address", "not an address"},
        {"2001:db8::zz", "2001:db8::zz"},
    };
    for (const auto& c : cases) EXPECT_EQ(clientKey(c.address), c.key) << c.address;
}

// An address counts whole, in its one spelling: an IPv6 host's addresses each by itself,
// a mapped IPv4 address as the IPv4 address.
TEST(ClientKey, AnAddressKeyIsTheWholeAddressInOneSpelling) {
    const struct {
        const char* address;
        const char* key;
    } cases[] = {
        {"192.0.2.10", "192.0.2.10"},
        {"::ffff:192.0.2.10", "192.0.2.10"},
        {"2001:db8:1:2::1", "2001:db8:1:2::1"},
        {"2001:0db8:0001:0002:0000:0000:0000:0001", "2001:db8:1:2::1"},
        {"2001:db8:1:2::2", "2001:db8:1:2::2"},
        {"::1", "::1"},
        {"", ""},
        {"not an address", "not an address"},
        {"2001:db8::zz", "2001:db8::zz"},
    };
    for (const auto& c : cases) EXPECT_EQ(addressKey(c.address), c.key) << c.address;
}

}  // namespace
