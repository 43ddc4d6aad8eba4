#include "installer/download/HostWatch.h"

#include <sys/socket.h>

#include "common/foundation/Error.h"
#include "common/foundation/Hosts.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/download/DownloadTiming.h"
#include "installer/download/TransferFailure.h"

namespace {

std::chrono::steady_clock::time_point silenceClockNow() {
    const auto& t = downloader_internal::timing();
    return t.now ? t.now() : std::chrono::steady_clock::now();
}

}  // namespace

void HostWatch::attach(CURL* handle) {
    transfer = handle;
    set_curl_option(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set_curl_option(handle, CURLOPT_OPENSOCKETFUNCTION, &HostWatch::onOpenSocket);
    set_curl_option(handle, CURLOPT_OPENSOCKETDATA, static_cast<void*>(this));
    set_curl_option(handle, CURLOPT_PREREQFUNCTION, &HostWatch::onRequestReady);
    set_curl_option(handle, CURLOPT_PREREQDATA, static_cast<void*>(this));
}

void HostWatch::reset() {
    peer.clear();
    awaited.clear();
    awaitedAt.clear();
    refused.clear();
    started = false;
    hasAnswered = false;
    expired = false;
}

void HostWatch::requestBegins() {
    // An answered request before this one, of the same try: a redirect followed, or
    // credentials sent after a refusal. This request waits for an answer of its own.
    if (hasAnswered) {
        hasAnswered = false;
        started = false;
    }
    if (started) return;
    startedAt = silenceClockNow();
    started = true;
    const std::string url = effectiveUrl();
    if (!url.empty()) {
        awaited = SilentHosts::hostOf(url);
        awaitedAt = url;
    }
}

std::string HostWatch::effectiveUrl() const {
    char* url = nullptr;
    if (transfer && curl_library().easy_getinfo(transfer, CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url) return url;
    return std::string();
}

void HostWatch::rememberSilence(SilentHosts& hosts, const std::string& url, const SilentHosts::Failure& failure) const {
    hosts.remember(awaitedUrl(url), failure);
}

long HostWatch::silentSeconds() const {
    if (!started || hasAnswered) return 0;
    return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(silenceClockNow() - startedAt).count());
}

bool HostWatch::ranOut() {
    if (!expired && started && !hasAnswered) expired = silentSeconds() >= downloader_internal::timing().silenceSeconds;
    return expired;
}

bool HostWatch::silent(CURLcode result) const {
    return expired || (result == CURLE_OPERATION_TIMEDOUT && !hasAnswered);
}

std::optional<Said> HostWatch::silenceReason(const std::string& asked) const {
    if (!expired) return std::nullopt;
    const auto waited = std::chrono::duration_cast<std::chrono::seconds>(silenceClockNow() - startedAt).count();
    DebugLog() << "No answer from " << awaitedUrl(asked) << " after " << waited << " s of silence";
    return transferSilenceText(awaitedUrl(asked), static_cast<long>(waited));
}

std::string HostWatch::peerAddress() const {
    return peer.empty() ? format_message(msg::download_unknown_address) : peer;
}

size_t HostWatch::onHeader(char*, size_t size, size_t count, void* watch) {
    static_cast<HostWatch*>(watch)->answered();
    return size * count;
}

int HostWatch::onTransferInfo(void* watch, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    try {
        return static_cast<HostWatch*>(watch)->ranOut() ? 1 : 0;
    } catch (...) {
        return 1;
    }
}

curl_socket_t HostWatch::onOpenSocket(void* watch, curlsocktype, struct curl_sockaddr* address) {
    auto* w = static_cast<HostWatch*>(watch);
    try {
        w->requestBegins();
        // A redirect to a host that kept silent earlier in the run: not asked again.
        if (w->known && !w->awaitedAt.empty() && w->known->find(w->awaitedAt)) {
            w->refused = w->awaitedAt;
            return CURL_SOCKET_BAD;
        }
    } catch (...) {
    }
    try {
        w->peer = sockaddr_to_string(&address->addr);
    } catch (const error& e) {
        try {
            std::string text = e.getMessage();
            while (!text.empty() && text.back() == '\n') text.pop_back();
            DebugLog() << "Cannot format IP for cURL socket address: " << text;
        } catch (...) {
        }
    } catch (...) {
    }
    return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

// A connection taken from a pool opens no socket, so the address that error texts
// name comes from here as well: the server this request actually goes to. On such a
// connection the silence is counted from here: the request goes out next.
int HostWatch::onRequestReady(void* watch, char* peer, char*, int, int) {
    auto* w = static_cast<HostWatch*>(watch);
    try {
        if (peer && *peer) w->peer = peer;
        w->requestBegins();
    } catch (...) {
    }
    return CURL_PREREQFUNC_OK;
}
