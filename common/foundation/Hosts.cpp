/*
 * Finds out what this host is called and which IPv4 addresses it has, and turns socket addresses
 * into text. The host name comes from the resolver, and when that gives nothing usable, the
 * primary address stands in for it. That address is reached in stages: the kernel's interface list
 * is read into full records, cut down to compact ones, then sorted and rid of duplicates, and the
 * first entry wins. Resolver trouble is logged and gives an empty name, while a failed interface
 * query raises an error that passes up through the callers.
 */
#include "common/foundation/Hosts.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netdb.h>
#include <pwd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <boost/thread/thread.hpp>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

namespace {
// Cuts the text to size - 1 bytes and zeroes the rest, so the field is always terminated and
// carries no stale bytes. With a 16-byte field, a 20-character text keeps its first 15. The size
// must be at least 1, because size - 1 would wrap around at 0.
void copy_text(char* dest, std::size_t size, const std::string& text) {
    std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(dest, text.data(), n);
    std::memset(dest + n, 0, size - n);
}
}  // namespace

// Gives an empty string on every failure, after a debug line, so callers test for empty instead of
// catching. The buffer is one byte longer than the length passed to gethostname, which keeps a
// final zero even if the name fills all 64.
std::string get_fqdn() {
    char host[65] = {0};
    if (::gethostname(host, 64) != 0) {
        DebugLog() << format_text("Unable to get hostname: %s", std::strerror(errno));
        return std::string();
    }
    struct addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // Without this flag the resolver leaves ai_canonname null; with it, the first result carries
    // the name.
    hints.ai_flags = AI_CANONNAME;
    struct addrinfo* res = nullptr;
    int rc = ::getaddrinfo(host, nullptr, &hints, &res);
    if (rc != 0) {
        DebugLog() << format_text("Unable to resolve fqdn: %s", ::gai_strerror(rc));
        return std::string();
    }
    std::string name;
    if (!res || !res->ai_canonname) {
        DebugLog() << "Unable to resolve fqdn";
    } else if (!std::strchr(res->ai_canonname, '.')) {
        DebugLog() << "Canonname is not correct fqdn";
    } else {
        name = res->ai_canonname;
    }
    // The canonical name belongs to this list, so it is freed only after name holds its own copy.
    if (res) ::freeaddrinfo(res);
    return name;
}

std::string get_host_name() {
    std::string name = get_fqdn();
    if (name.empty() || name == "localhost" || name == "localhost.localdomain") {
        const char* ip = get_primary_ip();
        // A host without an outside IPv4 address keeps the loopback name.
        return ip ? std::string(ip) : std::string("localhost");
    }
    return name;
}

std::vector<ifaceinfo> list_interfaces(std::size_t* count) {
    int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) {
        throw keyed_error(errkind::systemFault, msg::err_iface_socket, std::strerror(errno));
    }
    const UniqueFd closer(sock);

    std::vector<struct ifreq> reqs(2);
    struct ifconf conf;
    // The kernel does not say when the buffer was too small, so a completely filled one counts as
    // possibly cut off and is doubled. With three addresses, the first round fills both slots, the
    // second offers four, gets three back and stops.
    for (;;) {
        // Set again each round, since the call overwrites it with the length it used.
        conf.ifc_len = static_cast<int>(reqs.size() * sizeof(struct ifreq));
        conf.ifc_req = reqs.data();
        if (::ioctl(sock, SIOCGIFCONF, &conf) != 0) {
            throw keyed_error(errkind::systemFault, msg::err_iface_query, std::strerror(errno));
        }
        if (static_cast<std::size_t>(conf.ifc_len) < reqs.size() * sizeof(struct ifreq)) break;
        reqs.resize(reqs.size() * 2);
    }
    const std::size_t answered = static_cast<std::size_t>(conf.ifc_len) / sizeof(struct ifreq);
    std::vector<ifaceinfo> out;
    try {
        // One more than answered, leaving room for the end entry.
        out.reserve(answered + 1);
    } catch (const std::bad_alloc&) {
        throw keyed_error(errkind::systemFault, msg::err_iface_alloc, answered + 1);
    }
    for (std::size_t i = 0; i < answered; ++i) {
        const struct ifreq& r = reqs[i];
        struct sockaddr_in sin;
        std::memcpy(&sin, &r.ifr_addr, sizeof sin);
        if ((ntohl(sin.sin_addr.s_addr) >> 24) == 127) continue;
        ifaceinfo info;
        std::memset(&info, 0, sizeof info);
        std::string name(r.ifr_name, strnlen(r.ifr_name, IFNAMSIZ));
        copy_text(info.name, sizeof info.name, name);
        info.address = sin.sin_addr;
        char text[INET_ADDRSTRLEN] = {0};
        ::inet_ntop(AF_INET, &sin.sin_addr, text, sizeof text);
        copy_text(info.addressText, sizeof info.addressText, text);
        // An alias such as "eth0:1" skips the hardware query and keeps the empty macText from the
        // memset.
        if (name.find(':') == std::string::npos) {
            copy_text(info.macText, sizeof info.macText, "00:00:00:00:00:00");
            struct ifreq hw;
            std::memset(&hw, 0, sizeof hw);
            std::memcpy(hw.ifr_name, r.ifr_name, IFNAMSIZ);
            if (::ioctl(sock, SIOCGIFHWADDR, &hw) != 0) {
                throw keyed_error(errkind::systemFault, msg::err_iface_mac);
            }
            const unsigned char* m = reinterpret_cast<const unsigned char*>(hw.ifr_hwaddr.sa_data);
            std::snprintf(info.macText, sizeof info.macText, "%02x:%02x:%02x:%02x:%02x:%02x", m[0], m[1], m[2], m[3],
                          m[4], m[5]);
        }
        // A fresh request for each query, because the answers share one union inside ifreq and
        // would overwrite the address.
        struct ifreq mask;
        std::memset(&mask, 0, sizeof mask);
        std::memcpy(mask.ifr_name, r.ifr_name, IFNAMSIZ);
        if (::ioctl(sock, SIOCGIFNETMASK, &mask) == 0) {
            struct sockaddr_in msin;
            std::memcpy(&msin, &mask.ifr_netmask, sizeof msin);
            char mtext[INET_ADDRSTRLEN] = {0};
            ::inet_ntop(AF_INET, &msin.sin_addr, mtext, sizeof mtext);
            copy_text(info.netmaskText, sizeof info.netmaskText, mtext);
        } else {
            // A missing netmask is tolerated, unlike a failed hardware query, which abandons the
            // whole list: the address then counts as a network of its own.
            copy_text(info.netmaskText, sizeof info.netmaskText, "255.255.255.255");
        }
        out.push_back(info);
    }
    if (count) *count = out.size();
    ifaceinfo end;
    std::memset(&end, 0, sizeof end);
    out.push_back(end);
    return out;
}

// The array must have room for 16,384 entries, as its real size is not passed in. Entries beyond
// the returned count are left untouched.
std::size_t get_interfaces(ifaceinfo_compact* entries) {
    std::size_t count = 0;
    std::vector<ifaceinfo> all = list_interfaces(&count);
    count = std::min<std::size_t>(count, 16384);
    for (std::size_t i = 0; i < count; ++i) {
        ifaceinfo_compact& c = entries[i];
        std::memset(&c, 0, sizeof c);
        copy_text(c.name, sizeof c.name, all[i].name);
        c.address = all[i].address;
        if (::inet_pton(AF_INET, all[i].netmaskText, &c.netmask) != 1) c.netmask.s_addr = 0xffffffffu;
        copy_text(c.macText, sizeof c.macText, all[i].macText);
    }
    return count;
}

bool compareInterfaceAddress(const ifaceinfo_compact& a, const ifaceinfo_compact& b) {
    int byName = std::strncmp(a.name, b.name, sizeof a.name);
    if (byName != 0) return byName < 0;
    if (a.address.s_addr != b.address.s_addr) return ntohl(a.address.s_addr) < ntohl(b.address.s_addr);
    return ntohl(a.netmask.s_addr) < ntohl(b.netmask.s_addr);
}

// Sorting makes the choice independent of the kernel's order: the lowest name wins, then its
// lowest address. Names compare byte by byte, so "eth10" comes before "eth2".
const char* get_primary_ip() {
    static char buffer[4098];
    std::vector<ifaceinfo_compact> table(16384);
    std::size_t n = get_interfaces(table.data());
    table.resize(n);
    std::sort(table.begin(), table.end(), compareInterfaceAddress);
    auto same = [](const ifaceinfo_compact& a, const ifaceinfo_compact& b) {
        return !compareInterfaceAddress(a, b) && !compareInterfaceAddress(b, a);
    };
    // std::unique drops only neighbouring duplicates, so it relies on the sort above.
    table.erase(std::unique(table.begin(), table.end(), same), table.end());
    for (const auto& e : table) {
        if ((ntohl(e.address.s_addr) >> 24) == 127) continue;
        ::inet_ntop(AF_INET, &e.address, buffer, sizeof buffer);
        return buffer;
    }
    return nullptr;
}

// Gives the bare address, without port or IPv6 scope. The family decides which structure is read,
// since the address lies at a different offset in each.
std::string sockaddr_to_string(const struct sockaddr* address) {
    if (!address) throw keyed_error(errkind::unclassified, msg::err_sockaddr_null);
    char text[INET6_ADDRSTRLEN] = {0};
    const void* src = nullptr;
    if (address->sa_family == AF_INET)
        src = &reinterpret_cast<const struct sockaddr_in*>(address)->sin_addr;
    else if (address->sa_family == AF_INET6)
        src = &reinterpret_cast<const struct sockaddr_in6*>(address)->sin6_addr;
    else {
        throw keyed_error(errkind::unclassified, msg::err_sockaddr_family, static_cast<int>(address->sa_family));
    }
    // The family is one of the two checked above and the buffer holds the longest
    // address of either: a failure here is ours.
    if (!::inet_ntop(address->sa_family, src, text, sizeof text)) {
        DebugLog() << "inet_ntop failed: " << std::strerror(errno);
        throw OM_INTERNAL_ERROR();
    }
    return text;
}

// Checks the family recorded in the addrinfo itself; sockaddr_to_string then goes by the one
// inside the socket address.
std::string addrinfo_to_string(const struct addrinfo* info) {
    if (!info || !info->ai_addr) throw keyed_error(errkind::unclassified, msg::err_sockaddr_null);
    if (info->ai_family != AF_INET && info->ai_family != AF_INET6)
        throw keyed_error(errkind::unclassified, msg::err_addrinfo_family, info->ai_family);
    return sockaddr_to_string(info->ai_addr);
}
