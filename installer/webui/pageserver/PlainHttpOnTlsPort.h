#pragma once

#include <string>

namespace pageserver {

// A browser that speaks plain HTTP to the HTTPS port is answered with a redirect to the
// same host over HTTPS, instead of a connection closed without a word. The HTTP kit
// looks at the first byte the client sends before it starts the TLS handshake: a TLS
// client opens with a handshake record, an HTTP client with the capital letter of a
// method.
bool startsPlainHttp(unsigned char firstByte);

// The whole answer to a plain HTTP request on the TLS port. hostHeader: the request's
// Host header as sent (empty when it has none); it is used when it is a plain host and
// port, otherwise local (the address and port the connection came in on, as the host
// part of a URL) stands for it.
std::string plainHttpRedirect(const std::string& hostHeader, const std::string& local);

}  // namespace pageserver
