#include "installer/webui/kit/KitCore.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdlib>

namespace pageserver::kit {

// A refusal of the kit's (a whole answer) with the page the pages above the kit give it
// in place of its body, in their style and the browser's language; as it is when they
// give none.
std::string refusalWithPage(const std::string& bare, const KitRefusalPage& page, const std::string& cookies) {
    const std::size_t headEnd = bare.find("\r\n\r\n");
    if (!page || headEnd == std::string::npos || bare.size() < 12) return bare;
    const std::string body = page(std::atoi(bare.c_str() + 9), cookies);
    if (body.empty()) return bare;
    std::string answer;
    // The status line and the kit's own lines (Retry-After, Allow, Connection); the
    // body's type and length are the page's.
    for (std::size_t at = 0; at < headEnd + 2;) {
        const std::size_t end = bare.find("\r\n", at) + 2;
        const std::string line = bare.substr(at, end - at);
        if (line.compare(0, 13, "Content-Type:") != 0 && line.compare(0, 15, "Content-Length:") != 0) answer += line;
        at = end;
    }
    return answer + "Content-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// An address as the limits and the log see it: an IPv4 client of the dual-stack
// listener arrives as ::ffff:a.b.c.d and is given as a.b.c.d.
std::string addressText(const sockaddr_storage& address, int* port) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        if (port) *port = ntohs(v4->sin_port);
        return ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text) ? text : "";
    }
    if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        if (port) *port = ntohs(v6->sin6_port);
        if (IN6_IS_ADDR_V4MAPPED(&v6->sin6_addr))
            return ::inet_ntop(AF_INET, &v6->sin6_addr.s6_addr[12], text, sizeof text) ? text : "";
        return ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text) ? text : "";
    }
    return std::string();
}

// The address a connection came in on (IPv4 as such, not mapped) and its port.
std::string localAddress(int fd, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return std::string();
    return addressText(address, &port);
}

// A browser on this machine opening "localhost".
bool isLoopback(const std::string& address) { return address == "127.0.0.1" || address == "::1"; }

// The client has gone, or took too long: nobody is left to read an answer.
bool clientGone(const beast::error_code& ec) {
    return ec == beast::error::timeout || ec == http::error::end_of_stream || ec == asio::error::eof ||
           ec == asio::error::connection_reset || ec == asio::ssl::error::stream_truncated;
}

// The parser refused what the client sent (rather than the socket failing under it).
bool parserRefused(const beast::error_code& ec) {
    return ec.category() == http::make_error_code(http::error::bad_method).category() &&
           ec != http::error::partial_message;
}

}  // namespace pageserver::kit
