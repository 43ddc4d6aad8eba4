#include "installer/webui/pageserver/PlainHttpOnTlsPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <cctype>
#include <string>

namespace pageserver {
namespace {

// How long the rest of the request may take to arrive after its first bytes: it
// holds one worker of the page server, so it is short.
const int restOfRequestMillis = 500;

bool isHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
}

// The Host header of what the socket still holds of the request (OpenSSL took only
// its first bytes), when it is a plain host and port; empty otherwise.
std::string hostOfRequest(int fd) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, restOfRequestMillis) <= 0) return std::string();
    char buffer[4096];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n <= 0) return std::string();
    const std::string request(buffer, static_cast<std::size_t>(n));
    std::string lower = request;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t header = lower.find("\r\nhost:");
    if (header == std::string::npos) return std::string();
    std::size_t at = header + 7;
    while (at < request.size() && (request[at] == ' ' || request[at] == '\t')) ++at;
    std::string host;
    while (at < request.size() && request[at] != '\r' && request[at] != '\n') host += request[at++];
    while (!host.empty() && (host.back() == ' ' || host.back() == '\t')) host.pop_back();
    if (host.empty() || host.size() > 255) return std::string();
    for (char c : host)
        if (!isHostCharacter(c)) return std::string();
    return host;
}

// The address the connection came in on, as a host and port of a URL.
std::string localAddress(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return std::string();
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        if (!::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text)) return std::string();
        return std::string(text) + ":" + std::to_string(ntohs(v4->sin_port));
    }
    if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        if (!::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text)) return std::string();
        return "[" + std::string(text) + "]:" + std::to_string(ntohs(v6->sin6_port));
    }
    return std::string();
}

void answerPlainHttp(int fd) {
    std::string host = hostOfRequest(fd);
    if (host.empty()) host = localAddress(fd);
    if (host.empty()) return;
    const std::string url = "https://" + host + "/";
    const std::string body = url + "\n";
    // Found, not moved for good: the same port may serve plain HTTP on another start.
    const std::string answer = "HTTP/1.1 302 Found\r\nLocation: " + url +
                               "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\n\r\n" + body;
    ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
}

void onHandshakeEvent(const SSL* ssl, int where, int result) {
    if (!(where & SSL_ST_ACCEPT) || !(where & SSL_CB_EXIT) || result > 0) return;
    if (ERR_GET_REASON(ERR_peek_last_error()) != SSL_R_HTTP_REQUEST) return;
    const int fd = SSL_get_fd(ssl);
    if (fd >= 0) answerPlainHttp(fd);
}

}  // namespace

void redirectPlainHttp(void* sslContext) {
    SSL_CTX_set_info_callback(static_cast<SSL_CTX*>(sslContext), &onHandshakeEvent);
}

}  // namespace pageserver
