// The first bytes a client sends on the wizard's TLS port, through a real socket into
// the page server's HTTP kit (its accept, its look at the first byte, then the TLS
// handshake or the plain request head), followed by the client's half-close. The kit
// runs in a network of its own with only loopback, with a certificate made for the
// run. Whatever arrives, the connection ends. A client whose first byte is a capital
// letter speaks plain HTTP: when its request head is whole (as the library's parser
// takes the same bytes in memory) it gets exactly the redirect to the HTTPS address
// made of its Host header, and otherwise no answer at all. Any other client is taken
// for TLS: never an HTTP answer, only TLS records (an alert, or the server's greeting).
//
// Only one outcome depends on the machine's speed: the kit's deadline for the head runs
// from its accept, so on a loaded machine it may run out before a whole plain head is
// read, and the kit closes without an answer, as it must. Such an exchange is made
// again (fuzz::loopback_exchange_patient): a fault of the kit's repeats on every try
// and is judged. A TLS client's answer is judged the same either way: no records, or
// records cut short, are still TLS.
//
// Input: the bytes of the connection.

#include <stdlib.h>

#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "LoopbackExchange.h"
#include "installer/webui/kit/HttpKit.h"
#include "installer/webui/kit/KitRequest.h"
#include "installer/webui/kit/PlainHttpOnTlsPort.h"
#include "installer/webui/kit/RedirectTarget.h"
#include "installer/webui/kit/SelfSignedCertificate.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

// Made once and kept to the end of the process, serving every input.
HttpKit* served = nullptr;
int port = 0;
std::string certificateDir;

void removeCertificate() { std::filesystem::remove_all(certificateDir); }

// The answer a plain HTTP client is owed: the redirect when its head is whole, made of
// its Host header; nothing when the head is broken or cut short.
std::string expectedRedirect(std::string_view bytes) {
    namespace http = boost::beast::http;
    http::request_parser<http::empty_body> parser;
    parser.header_limit(headLimit);
    boost::beast::error_code ec;
    while (!parser.is_header_done()) {
        const std::size_t used = parser.put(boost::asio::buffer(bytes.data(), bytes.size()), ec);
        if (ec == http::error::need_more && used > 0) ec = {};
        if (ec) return std::string();
        bytes.remove_prefix(used);
    }
    const auto host = parser.get().find(http::field::host);
    const std::string url =
        redirectTarget(host == parser.get().end() ? std::string() : std::string(host->value()), "127.0.0.1", port);
    return url.empty() ? std::string() : plainHttpRedirect(url);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    fuzz::enter_own_network();
    char dir[] = "/tmp/fuzz-tls-opening-XXXXXX";
    FUZZ_CHECK(::mkdtemp(dir) != nullptr);
    certificateDir = dir;
    std::atexit(removeCertificate);
    const std::string certificate = certificateDir + "/omnisetup.pem";
    SelfSignedCertificate(certificate).ensure();
    served = new HttpKit({"fuzz", "-ports", "0s", "-ssl_cert", certificate}, "127.0.0.1");
    FUZZ_CHECK(served->start());
    port = served->listeningPort();
    FUZZ_CHECK(port > 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string answer =
        fuzz::loopback_exchange_patient(port, bytes, std::chrono::milliseconds(HttpLimits().requestDeadlineMs)).bytes;
    if (bytes.empty()) {
        FUZZ_CHECK(answer.empty());
        return 0;
    }
    if (startsPlainHttp(static_cast<unsigned char>(bytes[0]))) {
        FUZZ_CHECK(answer == expectedRedirect(bytes));
        return 0;
    }
    // A TLS record: an alert (21) or a handshake message (22).
    FUZZ_CHECK(answer.empty() || answer[0] == '\x15' || answer[0] == '\x16');
    return 0;
}
