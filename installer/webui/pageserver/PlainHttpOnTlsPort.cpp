#include "installer/webui/pageserver/PlainHttpOnTlsPort.h"

#include <cctype>

namespace pageserver {
namespace {

bool isHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
}

// The Host header when it is a plain host and port; empty otherwise.
std::string plainHost(const std::string& header) {
    std::size_t begin = 0, end = header.size();
    while (begin < end && (header[begin] == ' ' || header[begin] == '\t')) ++begin;
    while (end > begin && (header[end - 1] == ' ' || header[end - 1] == '\t')) --end;
    const std::string host = header.substr(begin, end - begin);
    if (host.empty() || host.size() > 255) return std::string();
    for (char c : host)
        if (!isHostCharacter(c)) return std::string();
    return host;
}

}  // namespace

bool startsPlainHttp(unsigned char firstByte) { return firstByte >= 'A' && firstByte <= 'Z'; }

std::string plainHttpRedirect(const std::string& hostHeader, const std::string& local) {
    std::string host = plainHost(hostHeader);
    if (host.empty()) host = local;
    const std::string url = "https://" + host + "/";
    const std::string body = url + "\n";
    // Found, not moved for good: the same port may serve plain HTTP on another start.
    return "HTTP/1.1 302 Found\r\nLocation: " + url + "\r\nContent-Type: text/plain\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace pageserver
