#include "installer/webui/kit/PlainHttpOnTlsPort.h"

namespace pageserver::kit {

bool startsPlainHttp(unsigned char firstByte) { return firstByte >= 'A' && firstByte <= 'Z'; }

std::string plainHttpRedirect(const std::string& url) {
    const std::string body = url + "\n";
    // Found, not moved for good: the same port may serve plain HTTP on another start.
    return "HTTP/1.1 302 Found\r\nLocation: " + url + "\r\nContent-Type: text/plain\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace pageserver::kit
