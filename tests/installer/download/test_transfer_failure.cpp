// A failed transfer is said in the catalogue's words, whatever libcurl said: each code a
// download can meet names what the operator can check; any other code names its number.

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/download/CurlLibrary.h"
#include "installer/download/DownloadTiming.h"
#include "installer/download/SilentHosts.h"
#include "installer/download/TransferFailure.h"
#include "messages/Languages.h"

namespace {

struct FailureCase {
    CURLcode code;
    bool answered;
    std::string expected;
};

// Keeps the environment's proxy variables out of a test and puts them back after it.
class ProxyVariables {
public:
    ProxyVariables() {
        for (const char* name : names)
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        for (const char* name : names) ::unsetenv(name);
    }
    ~ProxyVariables() {
        for (const char* name : names) ::unsetenv(name);
        for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
    }

private:
    static constexpr const char* names[] = {"https_proxy", "HTTPS_PROXY", "http_proxy",
                                            "HTTP_PROXY",  "all_proxy",   "ALL_PROXY"};
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST(TransferFailure, EachCodeIsSaidByItsCatalogueTextWithWhatTheOperatorChecks) {
    const ProxyVariables noProxy;
    const auto& timing = downloader_internal::timing();
    const std::string url = "https://mirror.example.test:8443/cat/products.inf3";
    const TransferPlace place{url, "proxy.example.test:3128", 0, 503, false};
    const FailureCase rows[] = {
        {CURLE_UNSUPPORTED_PROTOCOL, false, format_message(msg::err_transfer_protocol, url)},
        {CURLE_COULDNT_RESOLVE_HOST, false, format_message(msg::err_transfer_resolve_host, "mirror.example.test")},
        {CURLE_COULDNT_RESOLVE_PROXY, false,
         format_message(msg::err_transfer_resolve_proxy, "proxy.example.test:3128")},
        {CURLE_COULDNT_CONNECT, false, format_message(msg::err_transfer_connect, "mirror.example.test", 8443)},
        {CURLE_OPERATION_TIMEDOUT, false,
         format_message(msg::err_transfer_timed_out, "mirror.example.test", 8443, timing.connectTimeoutSeconds)},
        {CURLE_OPERATION_TIMEDOUT, true,
         format_message(msg::err_transfer_too_slow, "mirror.example.test", timing.lowSpeedTimeSeconds)},
        {CURLE_SSL_CONNECT_ERROR, false, format_message(msg::err_transfer_tls, "mirror.example.test", 8443)},
        {CURLE_PEER_FAILED_VERIFICATION, false, format_message(msg::err_transfer_certificate, "mirror.example.test")},
        {CURLE_SSL_CACERT_BADFILE, false, format_message(msg::err_transfer_certificate, "mirror.example.test")},
        {CURLE_HTTP_RETURNED_ERROR, true, format_message(msg::err_transfer_http_status, "mirror.example.test", 503)},
        {CURLE_WRITE_ERROR, true, format_message(msg::err_transfer_write)},
        {CURLE_PARTIAL_FILE, true, format_message(msg::err_transfer_broken, "mirror.example.test")},
        {CURLE_SEND_ERROR, false, format_message(msg::err_transfer_broken, "mirror.example.test")},
        {CURLE_RECV_ERROR, true, format_message(msg::err_transfer_broken, "mirror.example.test")},
        {CURLE_GOT_NOTHING, false, format_message(msg::err_transfer_broken, "mirror.example.test")},
        {CURLE_TOO_MANY_REDIRECTS, true, format_message(msg::err_transfer_redirects, "mirror.example.test")},
        {CURLE_ABORTED_BY_CALLBACK, false, format_message(msg::err_transfer_aborted, "mirror.example.test")},
        {CURLE_BAD_CONTENT_ENCODING, true, format_message(msg::err_transfer_other, "mirror.example.test", 61)},
        {CURLE_FILESIZE_EXCEEDED, true, format_message(msg::err_transfer_other, "mirror.example.test", 63)},
    };
    for (const FailureCase& row : rows) {
        TransferPlace at = place;
        at.answered = row.answered;
        EXPECT_EQ(transferFailureText(row.code, at).text(), row.expected) << "code " << row.code;
    }
    // A connection that could not be made because the host refused it is said as that.
    TransferPlace refusedAt = place;
    refusedAt.refused = true;
    EXPECT_EQ(transferFailureText(CURLE_COULDNT_CONNECT, refusedAt).text(),
              format_message(msg::err_transfer_refused, "mirror.example.test", 8443));
}

// Whatever the code, the text is none of libcurl's sentences, and it names the host
// (or, for the one text without a place, the data).
TEST(TransferFailure, NoCodeIsSaidInLibcurlsWords) {
    const TransferPlace place{"http://mirror.example.test/cat/file", "", 0, 0, false};
    for (int code = 1; code < CURL_LAST; ++code) {
        const auto result = static_cast<CURLcode>(code);
        const std::string text = transferFailureText(result, place).text();
        EXPECT_NE(text, curl_library().easy_strerror(result)) << code;
        if (result != CURLE_WRITE_ERROR && result != CURLE_COULDNT_RESOLVE_PROXY) {
            EXPECT_NE(text.find("mirror.example.test"), std::string::npos) << code << ": " << text;
        }
    }
}

// The proxy a failure names when the run has none of its own: the environment's, its
// host and port only, never the credentials it may carry; without one, the word for an
// unknown address.
TEST(TransferFailure, AnUnresolvedProxyOfTheEnvironmentIsNamedWithoutItsCredentials) {
    const TransferPlace place{"http://mirror.example.test/file", "", 0, 0, false};
    const struct {
        const char* value;
        std::string named;
    } rows[] = {
        {"http://user:secret@proxy.example.test:3128/", "proxy.example.test:3128"},
        {"user:secret@proxy.example.test:8080", "proxy.example.test:8080"},
        {"proxy.example.test:8080", "proxy.example.test:8080"},
        {nullptr, format_message(msg::download_unknown_address)},
    };
    for (const auto& row : rows) {
        const ProxyVariables clean;
        if (row.value) ::setenv("https_proxy", row.value, 1);
        const std::string text = transferFailureText(CURLE_COULDNT_RESOLVE_PROXY, place).text();
        EXPECT_EQ(text, format_message(msg::err_transfer_resolve_proxy, row.named)) << (row.value ? row.value : "none");
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    }
}

}  // namespace

namespace {
// Two full stops where one sentence ends and the retry's begins ("resolved.. Will
// retry", "。。"); an ellipsis ("...") is none.
bool doublesAStop(const std::string& line) {
    static const std::regex doubled(R"((^|[^.])\.\.([^.]|$)|。\s*[.。]|\.\s*。)");
    return std::regex_search(line, doubled);
}
}  // namespace

// The line a failed try shows while the next waits goes on from the failure's sentence:
// in every language, after every failure a try can end with, and at every count of
// seconds, it holds each full stop once.
TEST(TransferFailure, TheRetryLineStopsOnceAfterEveryFailureInEveryLanguage) {
    const ProxyVariables noProxy;
    // The check finds the fault: the failure's own stop before the retry's.
    EXPECT_TRUE(doublesAStop("The host name mirror.example.test could not be resolved.. Will retry in 3 seconds..."));
    EXPECT_TRUE(doublesAStop("ホスト名を解決できませんでした。。3 秒後に再試行します..."));
    EXPECT_FALSE(doublesAStop("The host could not be resolved. Will retry in 3 seconds..."));
    EXPECT_TRUE(doublesAStop(format_message(
        counted_key(msg::download_retry, 3),
        transferFailureText(CURLE_COULDNT_RESOLVE_HOST, {"http://mirror.example.test/f", "", 0, 0, false}), 3)));
    for (const Language& language : languages()) {
        SCOPED_TRACE(language.code);
        Messages::setLocale(std::string(language.code) + ".UTF-8");
        std::vector<Said> failures = {transferSilenceText("http://mirror.example.test/f", 30),
                                      transferShorterText("http://mirror.example.test/f"),
                                      SilentHosts::notAskedAgain("http://mirror.example.test/f"),
                                      said(msg::err_deb_inst_exec)};
        for (int code = 1; code < CURL_LAST; ++code)
            for (const bool answered : {false, true})
                failures.push_back(transferFailureText(
                    static_cast<CURLcode>(code),
                    {"https://mirror.example.test:8443/f", "proxy.example.test:3128", 0, 503, answered}));
        for (const Said& failure : failures)
            for (const long seconds : {0L, 1L, 2L, 3L, 5L, 7L, 11L, 15L, 21L, 60L}) {
                const std::string line = transferRetryText(failure, seconds).text();
                EXPECT_FALSE(doublesAStop(line)) << line;
            }
    }
    Messages::setLocale("en_US");
}
