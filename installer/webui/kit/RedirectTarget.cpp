/*
 * Builds an https URL from a request's Host value, or from the listener's address when that value
 * does not pass. redirectTarget asks validatedHost first, which trims the value, splits host from
 * port and hands each piece to a small checker. An empty string stands for refusal throughout, and
 * the functions share no state.
 */
#include "installer/webui/kit/RedirectTarget.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cctype>

namespace pageserver::kit {
namespace {

// The length is capped before the conversion: at most five digits reach std::stol, so 99999 is the
// largest number it sees and it cannot overflow. Leading zeros and 0 itself pass.
bool isPort(const std::string& text) {
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return std::stol(text) <= 65535;
}

// The address parsers read C strings: a NUL would end the text early, and what follows
// it would pass unread.
bool isIpv6(const std::string& text) {
    if (text.find('\0') != std::string::npos) return false;
    in6_addr address{};
    return ::inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

bool isIpv4(const std::string& text) {
    if (text.find('\0') != std::string::npos) return false;
    in_addr address{};
    return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

// Labels of letters, digits and "-", not beginning or ending with "-", separated by
// single dots (a final dot allowed, as DNS writes a full name).
bool isHostName(const std::string& text) {
    if (text.empty() || text.size() > 253) return false;
    // Counts the characters since the last dot, so 0 at a dot means an empty label: "a..b" fails
    // at the second dot, as does a text that starts with one.
    std::size_t label = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (label == 0 || text[i - 1] == '-') return false;
            label = 0;
            continue;
        }
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
        if (c == '-' && label == 0) return false;
        if (++label > 63) return false;
    }
    return text.back() != '-';
}

}  // namespace

std::string validatedHost(const std::string& hostHeader) {
    std::size_t begin = 0, end = hostHeader.size();
    while (begin < end && (hostHeader[begin] == ' ' || hostHeader[begin] == '\t')) ++begin;
    while (end > begin && (hostHeader[end - 1] == ' ' || hostHeader[end - 1] == '\t')) --end;
    const std::string value = hostHeader.substr(begin, end - begin);
    if (value.empty()) return std::string();
    std::string host, port;
    // Keeps "host" apart from "host:": both leave port empty, but only the second is refused.
    bool hasPort = false;
    if (value[0] == '[') {
        const std::size_t close = value.find(']');
        if (close == std::string::npos || !isIpv6(value.substr(1, close - 1))) return std::string();
        host = value.substr(0, close + 1);
        if (close + 1 < value.size()) {
            if (value[close + 1] != ':') return std::string();
            hasPort = true;
            // A value ending in "]:" makes close + 2 equal to its size, for which substr gives an
            // empty port instead of throwing.
            port = value.substr(close + 2);
        }
    } else {
        // The first colon splits, so "a:1:2" gives the port "1:2", which isPort refuses.
        const std::size_t colon = value.find(':');
        host = value.substr(0, colon);
        if (colon != std::string::npos) {
            hasPort = true;
            port = value.substr(colon + 1);
        }
        if (!isHostName(host)) return std::string();
    }
    if (hasPort && !isPort(port)) return std::string();
    return host;
}

std::string redirectTarget(const std::string& hostHeader, const std::string& listenerAddress, int listenerPort) {
    if (listenerPort <= 0 || listenerPort > 65535) return std::string();
    std::string host = validatedHost(hostHeader);
    if (host.empty()) {
        if (isIpv4(listenerAddress))
            host = listenerAddress;
        else if (isIpv6(listenerAddress))
            host = "[" + listenerAddress + "]";
        else
            return std::string();
    }
    return "https://" + host + ":" + std::to_string(listenerPort) + "/";
}

}  // namespace pageserver::kit
