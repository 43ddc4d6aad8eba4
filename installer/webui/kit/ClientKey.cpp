/*
 * Reduces a client's address to text keys, so that different spellings of one address, or
 * addresses in one network, compare equal. The public functions differ in the prefix they keep.
 */
#include "installer/webui/kit/ClientKey.h"

#include <arpa/inet.h>

#include <cstring>
#include <string>
#include <vector>

namespace pageserver::kit {

namespace {

// The key of address with the bits after prefixBits cleared (128: the address itself).
std::string keyOf(const std::string& address, unsigned prefixBits) {
    in6_addr v6{};
    // Text that is no valid IPv6 address, plain IPv4 included, is its own key.
    if (address.find(':') == std::string::npos || ::inet_pton(AF_INET6, address.c_str(), &v6) != 1) return address;
    // A mapped IPv4 address is one IPv4 client, whichever listener took it.
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        char text[INET_ADDRSTRLEN] = "";
        return ::inet_ntop(AF_INET, &v6.s6_addr[12], text, sizeof text) ? text : address;
    }
    // Clears whole bytes, so prefixBits must be a multiple of 8: 56 keeps bytes 0 to 6, and 128
    // clears nothing.
    std::memset(&v6.s6_addr[prefixBits / 8], 0, 16 - prefixBits / 8);
    char text[INET6_ADDRSTRLEN] = "";
    if (!::inet_ntop(AF_INET6, &v6, text, sizeof text)) return address;
    return prefixBits == 128 ? std::string(text) : std::string(text) + "/" + std::to_string(prefixBits);
}

}  // namespace

std::string clientKey(const std::string& address) { return keyOf(address, 64); }

std::string addressKey(const std::string& address) { return keyOf(address, 128); }

std::vector<std::string> networkKeys(const std::string& address) {
    const std::string own = addressKey(address);
    in_addr v4{};
    // Tests own, not address, because a mapped IPv4 address has already become plain IPv4 there.
    // The /24 key fills three places, so both families give four keys, widest first.
    if (own.find(':') == std::string::npos && ::inet_pton(AF_INET, own.c_str(), &v4) == 1) {
        reinterpret_cast<unsigned char*>(&v4)[3] = 0;
        char text[INET_ADDRSTRLEN] = "";
        const std::string network = ::inet_ntop(AF_INET, &v4, text, sizeof text) ? std::string(text) + "/24" : own;
        return {network, network, network, own};
    }
    return {keyOf(address, 48), keyOf(address, 56), keyOf(address, 64), own};
}

}  // namespace pageserver::kit
