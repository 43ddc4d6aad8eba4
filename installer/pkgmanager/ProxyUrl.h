#pragma once

#include <string>

// The one way proxy settings become the URL that package-manager commands read
// from `http_proxy`.
//
// User and password are percent-encoded: written as they stand, a password
// holding "@" moves the host to the text after it ("http://u:p@ss@evil:1" sends
// the credentials to "ss@evil"), and ":", "/", "#" or "%" give another host or a
// URL no tool parses. A host that is an IPv6 address is put in brackets, else its
// colons run into the port.
std::string proxy_url(const std::string& host, int port, const std::string& user, const std::string& password);

// Every byte except the unreserved characters (letters, digits, "-", ".", "_",
// "~") as "%" and two upper-case hexadecimal digits.
std::string percent_encode(const std::string& text);
