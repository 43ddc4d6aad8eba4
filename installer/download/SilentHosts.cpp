#include "installer/download/SilentHosts.h"

#include <cctype>

#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const char* defaultPort(const std::string& scheme) {
    if (scheme == "https") return "443";
    if (scheme == "ftp") return "21";
    if (scheme == "ftps") return "990";
    return "80";
}

}  // namespace

std::string SilentHosts::hostOf(const std::string& url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0) return std::string();
    const std::string scheme = lowerCase(url.substr(0, schemeEnd));
    const std::size_t begin = schemeEnd + 3;
    std::size_t end = url.find_first_of("/?#", begin);
    if (end == std::string::npos) end = url.size();
    std::string authority = url.substr(begin, end - begin);
    // Credentials in the address are no part of the host.
    const std::size_t at = authority.rfind('@');
    if (at != std::string::npos) authority.erase(0, at + 1);
    if (authority.empty()) return std::string();
    // An IPv6 address is in brackets, and its colons are no port.
    const std::size_t closing = authority[0] == '[' ? authority.find(']') : std::string::npos;
    const std::size_t colon = authority.find(':', closing == std::string::npos ? 0 : closing);
    std::string host = authority.substr(0, colon);
    std::string port = colon == std::string::npos ? std::string() : authority.substr(colon + 1);
    if (host.empty()) return std::string();
    if (port.empty()) port = defaultPort(scheme);
    return lowerCase(host) + ":" + port;
}

void SilentHosts::remember(const std::string& url, const Failure& failure) {
    if (failure.cause != DownloadCause::hostSilent && failure.cause != DownloadCause::hostDidNotAnswer) return;
    const std::string host = hostOf(url);
    if (host.empty()) return;
    const std::lock_guard<std::mutex> guard(lock);
    hosts.emplace(host, failure);
}

std::optional<SilentHosts::Failure> SilentHosts::find(const std::string& url) const {
    const std::string host = hostOf(url);
    if (host.empty()) return std::nullopt;
    const std::lock_guard<std::mutex> guard(lock);
    const auto found = hosts.find(host);
    if (found == hosts.end()) return std::nullopt;
    return found->second;
}

Said SilentHosts::notAskedAgain(const std::string& url) {
    DebugLog() << "Not asking " << hostOf(url) << " again: it did not answer earlier in this run";
    return said(msg::err_host_not_asked_again, hostOf(url));
}
