#pragma once

#include <string>

namespace pageserver::kit {

// A browser that speaks plain HTTP to the HTTPS port is answered with a redirect to the
// same host over HTTPS, instead of a connection closed without a word. The HTTP kit
// looks at the first byte the client sends before it starts the TLS handshake: a TLS
// client opens with a handshake record, an HTTP client with the capital letter of a
// method.
bool startsPlainHttp(unsigned char firstByte);

// The whole answer to a plain HTTP request on the TLS port: a redirect to url (where
// redirectTarget sends it).
std::string plainHttpRedirect(const std::string& url);

}  // namespace pageserver::kit
