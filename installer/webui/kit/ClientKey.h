#pragma once

#include <string>
#include <vector>

namespace pageserver::kit {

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

// The keys of the networks an address lies in, widest first, then its addressKey: four
// keys always, an IPv4 address's /24 three times over, an IPv6 address's /48, /56 and
// /64. One owner commonly holds a whole IPv4 /24 or IPv6 /48 (a site, a cloud tenant),
// and shares counted by network before address let its many addresses weigh as one
// client. A text that is no address is its own key at every level.
std::vector<std::string> networkKeys(const std::string& address);

}  // namespace pageserver::kit
