/*
 * Names clients from their socket addresses and counts the connections each has open under a
 * mutex. A connection calls take with its key and, only if the answer was taken, calls give with
 * the same key when it ends.
 */
#include "installer/webui/pageserver/ClientSlots.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

namespace pageserver {
namespace {

bool isMappedIpv4(const sockaddr_in6& address) { return IN6_IS_ADDR_V4MAPPED(&address.sin6_addr); }

std::string ipv4Text(const void* bytes) {
    char text[INET_ADDRSTRLEN] = "";
    ::inet_ntop(AF_INET, bytes, text, sizeof text);
    return text;
}

}  // namespace

std::string clientAddressText(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ipv4Text(&reinterpret_cast<const sockaddr_in&>(address).sin_addr);
    if (address.ss_family != AF_INET6) return "unknown";
    const auto& in6 = reinterpret_cast<const sockaddr_in6&>(address);
    if (isMappedIpv4(in6)) return ipv4Text(in6.sin6_addr.s6_addr + 12);
    char text[INET6_ADDRSTRLEN] = "";
    ::inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
    return text;
}

std::string ClientSlots::clientKey(const sockaddr_storage& address) {
    if (address.ss_family != AF_INET6) return clientAddressText(address);
    const auto& in6 = reinterpret_cast<const sockaddr_in6&>(address);
    if (isMappedIpv4(in6)) return clientAddressText(address);
    in6_addr network{};
    // Only the first 8 bytes are copied; the rest stay zero, so hosts of one /64 share a key.
    std::memcpy(network.s6_addr, in6.sin6_addr.s6_addr, 8);
    char text[INET6_ADDRSTRLEN] = "";
    ::inet_ntop(AF_INET6, &network, text, sizeof text);
    return std::string(text) + "/64";
}

ClientSlots::Answer ClientSlots::take(const std::string& key) {
    std::lock_guard<std::mutex> guard(lock);
    Client& client = clients[key];
    if (client.open < perClient) {
        ++client.open;
        return Answer::taken;
    }
    // With a limit of 2, the third take answers refusedFirst and the fourth refused. One give
    // clears the mark, so after the next successful take a further refusal is refusedFirst again.
    const bool first = !client.refusing;
    client.refusing = true;
    return first ? Answer::refusedFirst : Answer::refused;
}

// Must not be called for a refused connection: it would free a slot that another connection of the
// client still holds. Erasing at zero keeps the map from growing with past clients.
void ClientSlots::give(const std::string& key) {
    std::lock_guard<std::mutex> guard(lock);
    const auto found = clients.find(key);
    if (found == clients.end()) return;
    if (found->second.open > 0) --found->second.open;
    if (found->second.open == 0)
        clients.erase(found);
    else
        found->second.refusing = false;
}

std::size_t ClientSlots::openOf(const std::string& key) {
    std::lock_guard<std::mutex> guard(lock);
    const auto found = clients.find(key);
    return found == clients.end() ? 0 : found->second.open;
}

}  // namespace pageserver
