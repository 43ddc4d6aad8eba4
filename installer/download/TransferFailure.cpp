#include "installer/download/TransferFailure.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/download/DownloadTiming.h"
#include "installer/download/SilentHosts.h"

namespace {

// What of the try a row's text names, in the order of its fields.
enum class Fields { none, url, host, hostAndPort, hostPortAndSeconds, hostAndSeconds, proxy, hostAndStatus, hostAndCode };

struct FailureRow {
    CURLcode code;
    MessageKey key;
    Fields fields;
};

// The codes a download can meet; any other is said by the last row, with its number.
constexpr FailureRow failureRows[] = {
    {CURLE_UNSUPPORTED_PROTOCOL, msg::err_transfer_protocol, Fields::url},
    {CURLE_COULDNT_RESOLVE_HOST, msg::err_transfer_resolve_host, Fields::host},
    {CURLE_COULDNT_RESOLVE_PROXY, msg::err_transfer_resolve_proxy, Fields::proxy},
    {CURLE_COULDNT_CONNECT, msg::err_transfer_connect, Fields::hostAndPort},
    {CURLE_OPERATION_TIMEDOUT, msg::err_transfer_timed_out, Fields::hostPortAndSeconds},
    {CURLE_SSL_CONNECT_ERROR, msg::err_transfer_tls, Fields::hostAndPort},
    {CURLE_PEER_FAILED_VERIFICATION, msg::err_transfer_certificate, Fields::host},
    {CURLE_SSL_CACERT_BADFILE, msg::err_transfer_certificate, Fields::host},
    {CURLE_SSL_CERTPROBLEM, msg::err_transfer_certificate, Fields::host},
    {CURLE_SSL_ISSUER_ERROR, msg::err_transfer_certificate, Fields::host},
    {CURLE_SSL_PINNEDPUBKEYNOTMATCH, msg::err_transfer_certificate, Fields::host},
    {CURLE_HTTP_RETURNED_ERROR, msg::err_transfer_http_status, Fields::hostAndStatus},
    {CURLE_WRITE_ERROR, msg::err_transfer_write, Fields::none},
    {CURLE_PARTIAL_FILE, msg::err_transfer_broken, Fields::host},
    {CURLE_SEND_ERROR, msg::err_transfer_broken, Fields::host},
    {CURLE_RECV_ERROR, msg::err_transfer_broken, Fields::host},
    {CURLE_GOT_NOTHING, msg::err_transfer_broken, Fields::host},
    {CURLE_TOO_MANY_REDIRECTS, msg::err_transfer_redirects, Fields::host},
    {CURLE_ABORTED_BY_CALLBACK, msg::err_transfer_aborted, Fields::host},
};
constexpr FailureRow otherFailure{CURLE_OK, msg::err_transfer_other, Fields::hostAndCode};

// A time-out after the host had begun to answer is a transfer too slow, not a host
// that kept silent.
constexpr FailureRow tooSlow{CURLE_OPERATION_TIMEDOUT, msg::err_transfer_too_slow, Fields::hostAndSeconds};

// A connection refused is one that could not be made, but the host's own answer.
constexpr FailureRow refusedConnection{CURLE_COULDNT_CONNECT, msg::err_transfer_refused, Fields::hostAndPort};

const FailureRow& rowOf(CURLcode result, bool answered, bool refused) {
    if (result == CURLE_OPERATION_TIMEDOUT && answered) return tooSlow;
    if (result == CURLE_COULDNT_CONNECT && refused) return refusedConnection;
    const auto found = std::find_if(std::begin(failureRows), std::end(failureRows),
                                    [result](const FailureRow& row) { return row.code == result; });
    return found == std::end(failureRows) ? otherFailure : *found;
}

struct HostAndPort {
    std::string host, port;
};

// The host of a URL and its port (the scheme's when it names none); an IPv6 address
// keeps its brackets.
HostAndPort hostAndPortOf(const std::string& url) {
    const std::string both = SilentHosts::hostOf(url);
    const std::size_t colon = both.rfind(':');
    if (both.empty() || colon == std::string::npos) return {url, std::string()};
    return {both.substr(0, colon), both.substr(colon + 1)};
}

// The proxy libcurl took from the environment, its host and port only (the variable may
// carry credentials); the word for an unknown address when none is set.
std::string environmentProxy() {
    for (const char* variable : {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string named(value);
        if (named.find("://") != std::string::npos) return SilentHosts::hostOf(named);
        return named.substr(named.rfind('@') == std::string::npos ? 0 : named.rfind('@') + 1);
    }
    return format_message(msg::download_unknown_address);
}

}  // namespace

Said transferFailureText(CURLcode result, const TransferPlace& place) {
    const FailureRow& row = rowOf(result, place.answered, place.refused);
    const HostAndPort at = hostAndPortOf(place.url);
    const auto& timing = downloader_internal::timing();
    switch (row.fields) {
    case Fields::none:
        return said(row.key);
    case Fields::url:
        return said(row.key, place.url);
    case Fields::host:
        return said(row.key, at.host);
    case Fields::hostAndPort:
        return said(row.key, at.host, at.port);
    case Fields::hostPortAndSeconds:
        return said(row.key, at.host, at.port,
                              place.seconds > 0 ? place.seconds : timing.connectTimeoutSeconds);
    case Fields::hostAndSeconds:
        return said(row.key, at.host, place.seconds > 0 ? place.seconds : timing.lowSpeedTimeSeconds);
    case Fields::proxy:
        return said(row.key, place.proxy.empty() ? environmentProxy() : place.proxy);
    case Fields::hostAndStatus:
        return said(row.key, at.host, place.status);
    case Fields::hostAndCode:
        return said(row.key, at.host, static_cast<int>(result));
    }
    return said(otherFailure.key, at.host, static_cast<int>(result));
}

Said transferSilenceText(const std::string& url, long seconds) {
    return transferFailureText(CURLE_OPERATION_TIMEDOUT, {url, std::string(), seconds, 0, false});
}

Said transferShorterText(const std::string& url) { return said(msg::err_transfer_shorter, hostAndPortOf(url).host); }

void logTransferDetail(CURLcode result, const char* errorBuffer) {
    DebugLog() << "libcurl: " << (errorBuffer && *errorBuffer ? errorBuffer : curl_library().easy_strerror(result))
               << " (code " << static_cast<int>(result) << ")";
}

Said transferRetryText(const Said& failure, long seconds) {
    return said(counted_key(msg::download_retry, seconds), said_lead_in(failure), seconds);
}
