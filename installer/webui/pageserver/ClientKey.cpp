/*
 * Turns a client's address text into a counting key, either per network or per single address, by
 * parsing it and printing it again so that different spellings of one address meet in one key.
 */
#include "installer/webui/pageserver/ClientKey.h"

#include <arpa/inet.h>

#include <cstring>

namespace pageserver {

std::string clientKey(const std::string& address) {
    in6_addr v6{};
    if (address.find(':') == std::string::npos || ::inet_pton(AF_INET6, address.c_str(), &v6) != 1) return address;
    // A mapped IPv4 address is one IPv4 client, whichever listener took it.
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        char text[INET_ADDRSTRLEN] = "";
        return ::inet_ntop(AF_INET, &v6.s6_addr[12], text, sizeof text) ? text : address;
    }
    // Clearing the last 8 of the 16 bytes leaves the 64-bit network part, the same for all its
    // hosts.
    std::memset(&v6.s6_addr[8], 0, 8);
    char text[INET6_ADDRSTRLEN] = "";
    if (!::inet_ntop(AF_INET6, &v6, text, sizeof text)) return address;
    return std::string(text) + "/64";
}

std::string addressKey(const std::string& address) {
    in6_addr v6{};
    if (address.find(':') == std::string::npos || ::inet_pton(AF_INET6, address.c_str(), &v6) != 1) return address;
    char text[INET6_ADDRSTRLEN] = "";
    if (IN6_IS_ADDR_V4MAPPED(&v6))
        return ::inet_ntop(AF_INET, &v6.s6_addr[12], text, sizeof text) ? text : address;
    // Printing the parsed bytes drops differences such as upper-case digits or written-out zeros.
    return ::inet_ntop(AF_INET6, &v6, text, sizeof text) ? text : address;
}

}  // namespace pageserver
