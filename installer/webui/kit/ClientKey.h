#pragma once

#include <string>

namespace pageserver {

// The key a client's shares are counted under (open connections, password checks): an
// IPv4 address as it is, an IPv6 address by its /64 ("2001:db8:1:2::/64"). Any host on
// an IPv6 network holds a whole /64, so counted per address one host could take every
// share with addresses of its own. A text that is no address is its own key.
std::string clientKey(const std::string& address);

// The key of one address (an IPv6 /128): an IPv4 address as it is, a mapped IPv4
// address as its IPv4 address, an IPv6 address in its one canonical spelling. What one
// host did is counted here, so that its neighbours in the same /64 (every host of an
// IPv6 LAN) are not held to it. A text that is no address is its own key.
std::string addressKey(const std::string& address);

}  // namespace pageserver
