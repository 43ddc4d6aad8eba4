#pragma once

#include <string>

namespace pageserver {

// The key a client's shares are counted under (open connections, password checks): an
// IPv4 address as it is, an IPv6 address by its /64 ("2001:db8:1:2::/64"). Any host on
// an IPv6 network holds a whole /64, so counted per address one host could take every
// share with addresses of its own. A text that is no address is its own key.
std::string clientKey(const std::string& address);

// The key of one address (open connections per address): an IPv4 address as it is, an
// IPv6 address whole in its one spelling; a mapped IPv4 address as the IPv4 address. A
// text that is no address is its own key.
std::string addressKey(const std::string& address);

}  // namespace pageserver
