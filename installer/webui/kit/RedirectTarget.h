#pragma once

#include <string>

namespace pageserver::kit {

// The host part of a Host header's value when it is one a browser sends for this
// server: a DNS name or IPv4 address (labels of letters, digits and "-", at most 253
// characters), or an IPv6 address in brackets, each with an optional port of digits;
// surrounding blanks and tabs are allowed. Empty for anything else: user information,
// paths, percent escapes, control bytes, more than one port.
std::string validatedHost(const std::string& hostHeader);

// Where a plain-HTTP request on the TLS port is sent: "https://HOST:PORT/" with the
// host of the request's Host header when it is valid, otherwise the address the
// connection came in on (listenerAddress, an IPv4 or IPv6 address without brackets),
// and always the listener's own port, never one from the request. Empty when neither
// gives a host.
std::string redirectTarget(const std::string& hostHeader, const std::string& listenerAddress, int listenerPort);

}  // namespace pageserver::kit
