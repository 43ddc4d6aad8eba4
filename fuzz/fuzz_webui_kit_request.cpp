// Raw bytes of a connection as the page server's HTTP kit reads them, through its
// parser into the record a handler gets, in memory. Whatever arrives: a request is
// taken whole or answered 400/413, never in part; a body is never above the kit's
// limit; no header value carries a line break into a response that echoes it; the
// record says what the request line said; and the same bytes read in two pieces
// give the same record, or none when they give none whole.
//
// Input: one byte (bit 0: TLS; the rest: where the second piece starts, as a share
// of the input), then the bytes of the connection.

#include <strings.h>

#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "installer/webui/kit/KitRequest.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

// The bytes in two pieces, the way two reads of the socket bring them: the parser
// takes what it can of the first; what it left waits in the buffer for the second.
// Built from the kit's own steps, as its connection strings them together.
KitRead readInTwo(std::string_view bytes, std::size_t cut, bool secure, HandlerArg& arg) {
    namespace http = boost::beast::http;
    KitRequestParser parser;
    limitParser(parser);
    std::size_t arrived = cut;
    std::size_t taken = 0;
    bool headChecked = false;
    while (!parser.is_done()) {
        if (parser.is_header_done() && !headChecked) {
            if (!headAcceptable(parser)) return KitRead::tooLarge;
            headChecked = true;
        }
        boost::beast::error_code ec;
        const std::size_t used = taken < arrived ? parser.put(boost::asio::buffer(bytes.data() + taken, arrived - taken), ec) : 0;
        if (ec == http::error::need_more) ec = {};
        if (ec == http::error::body_limit) return KitRead::tooLarge;
        if (ec) return KitRead::bad;
        taken += used;
        if (used == 0) {
            if (arrived == bytes.size()) return KitRead::incomplete;
            arrived = bytes.size();
        }
    }
    if (!headChecked && !headAcceptable(parser)) return KitRead::tooLarge;
    fillRecord(parser.get(), secure, "192.0.2.7", arg);
    return KitRead::complete;
}

bool sameRecord(const HandlerArg& a, const HandlerArg& b) {
    return a.method == b.method && a.path == b.path && a.hasQuery == b.hasQuery && a.query == b.query &&
           a.https == b.https && a.remoteAddress == b.remoteAddress && a.headers == b.headers && a.body == b.body;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool secure = (data[0] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t cut = bytes.size() * (data[0] >> 1) / 128;

    static HandlerArg arg;
    static HandlerArg again;
    const KitRead read = readRequest(bytes, secure, "192.0.2.7", arg);
    if (read != KitRead::complete) {
        // Taken whole in no way of arriving. (How a broken head is answered may depend
        // on where it was cut: the library's parser may wait for the rest of a line that
        // it refuses when it sees it whole. Either way the connection ends unserved.)
        FUZZ_CHECK(readInTwo(bytes, cut, secure, again) != KitRead::complete);
        return 0;
    }

    FUZZ_CHECK(arg.body.size() <= bodyLimit);
    FUZZ_CHECK(!arg.method.empty());
    FUZZ_CHECK(arg.https == secure);
    FUZZ_CHECK(arg.remoteAddress == "192.0.2.7");
    FUZZ_CHECK(arg.path.size() <= bytes.size());
    // The request line as sent: "METHOD target HTTP/1.x".
    const std::string_view line = bytes.substr(0, bytes.find('\n'));
    FUZZ_CHECK(line.compare(0, arg.method.size(), arg.method) == 0);
    const std::size_t targetStart = arg.method.size() + 1;
    const std::string_view target = line.substr(targetStart, line.find(' ', targetStart) - targetStart);
    FUZZ_CHECK(arg.hasQuery == (target.find('?') != std::string_view::npos));
    if (arg.hasQuery) FUZZ_CHECK(target.substr(target.find('?') + 1) == arg.query);
    FUZZ_CHECK(arg.path == requestPath(target));
    for (const auto& header : arg.headers) {
        FUZZ_CHECK(!header.first.empty());
        FUZZ_CHECK(header.first.find_first_of(std::string(":\r\n\0 ", 5)) == std::string::npos);
        FUZZ_CHECK(header.second.find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
        // Found by its name whatever its case, as the pages look headers up.
        std::string upper = header.first;
        for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        FUZZ_CHECK(arg.header(upper.c_str()) != nullptr);
    }
    // The query's and the method's environment as the pages read them.
    const char* query = arg.environment("QUERY_STRING");
    FUZZ_CHECK((query != nullptr) == arg.hasQuery);
    FUZZ_CHECK((arg.environment("HTTPS") != nullptr) == secure);

    FUZZ_CHECK(readInTwo(bytes, cut, secure, again) == KitRead::complete);
    FUZZ_CHECK(sameRecord(arg, again));
    return 0;
}
