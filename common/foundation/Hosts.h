#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstddef>
#include <string>
#include <vector>

struct addrinfo;

// This host's names and local IPv4 interfaces, and socket addresses as text.
std::string get_fqdn();
std::string get_host_name();
// The first local IPv4 address outside 127.0.0.0/8, in a buffer that the next
// call overwrites; nullptr when there is none.
const char* get_primary_ip();

// One local IPv4 interface address.
struct ifaceinfo {
    char name[32];
    in_addr address;
    char addressText[40];
    char netmaskText[40];
    char macText[32];  // empty for an alias interface (name with ':')
};

struct ifaceinfo_compact {
    char name[16];
    in_addr address;
    in_addr netmask;
    char macText[32];
};

// The interface addresses followed by an end entry with an empty name; count
// (when given) receives the number of entries before the end entry.
std::vector<ifaceinfo> list_interfaces(std::size_t* count = nullptr);
// Fills at most 16,384 entries and returns their number.
std::size_t get_interfaces(ifaceinfo_compact* entries);
// Orders by name, then address, then netmask (numerically).
bool compareInterfaceAddress(const ifaceinfo_compact& a, const ifaceinfo_compact& b);

std::string sockaddr_to_string(const struct sockaddr* address);
std::string addrinfo_to_string(const struct addrinfo* info);
