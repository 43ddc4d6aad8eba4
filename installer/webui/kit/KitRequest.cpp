/*
 * Turns the bytes of one HTTP request into the record a handler gets, or into a verdict saying why
 * it is refused. A new parser is given its limits first; once the head is in, headVerdict decides
 * before the body is parsed, and fillRecord moves the finished request into the caller's
 * HandlerArg. Nothing is kept between calls: the state lives in the parser and the record passed
 * in. Each refusal has a fixed answer, and a Cookie field can also be found in raw bytes without
 * the parser.
 */
#include "installer/webui/kit/KitRequest.h"

#include <cctype>
#include <iterator>

#include <boost/beast/http/error.hpp>

#include "common/foundation/Text.h"

namespace pageserver::kit {

// Has to come before the first bytes are put, since the parser checks its limits as it reads. In
// readRequest a head over its limit ends as bad, a body over its own as tooLarge.
void limitParser(KitRequestParser& parser) {
    parser.header_limit(headLimit);
    parser.body_limit(bodyLimit);
}

// The parser must be done with the head: chunked() and content_length() mean nothing before that.
KitRead headVerdict(const KitRequestParser& parser) {
    if (parser.get().method() == boost::beast::http::verb::trace) return KitRead::methodNotAllowed;
    // Asked before the Transfer-Encoding field below, which a chunked request carries too: the
    // other way round it would be answered 400 instead of 411.
    if (parser.chunked()) return KitRead::lengthRequired;
    // Any other coding leaves the body's end unknown (the library would read none, and
    // take what follows for the next request): refused, with or without a length.
    if (parser.get().find(boost::beast::http::field::transfer_encoding) != parser.get().end()) return KitRead::bad;
    // A request without a length passes; a length of exactly bodyLimit still passes, one byte more
    // is tooLarge.
    const auto length = parser.content_length();
    return !length || *length <= bodyLimit ? KitRead::complete : KitRead::tooLarge;
}

// The answers are literals, so the caller frees nothing. refusalWithPage can take them as they
// are: it reads the status number at offset 9 and puts the page's length in place of the
// Content-Length line.
const char* refusalAnswer(KitRead verdict) {
    switch (verdict) {
        case KitRead::tooLarge:
            return "HTTP/1.1 413 Request Entity Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        case KitRead::lengthRequired:
            return "HTTP/1.1 411 Length Required\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        case KitRead::methodNotAllowed:
            return "HTTP/1.1 405 Method Not Allowed\r\nAllow: GET, POST\r\nContent-Length: 0\r\nConnection: "
                   "close\r\n\r\n";
        default:
            return "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }
}

std::size_t headHeld(const KitRequestParser& parser, std::size_t headBytes) {
    const auto& fields = parser.get();
    // The 1 stands for the request line: a head of 300 bytes with 4 fields weighs 300 + 64 * 5 =
    // 620.
    return headBytes + heldPerField * (1 + static_cast<std::size_t>(std::distance(fields.begin(), fields.end())));
}

// The query is cut off before decoding, so an escaped question mark (%3F) becomes part of the
// path. Decoding is a single pass: %252F gives %2F, not a slash.
std::string requestPath(std::string_view target) {
    const std::string_view path = target.substr(0, target.find('?'));
    std::string decoded;
    decoded.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Both digits must lie inside the path: a "%4" at its end is copied as it stands.
        if (path[i] == '%' && i + 2 < path.size() && hex_digit_value(path[i + 1]) >= 0 && hex_digit_value(path[i + 2]) >= 0) {
            decoded += static_cast<char>(hex_digit_value(path[i + 1]) * 16 + hex_digit_value(path[i + 2]));
            i += 2;
        } else {
            decoded += path[i];
        }
    }
    return decoded;
}

void fillRecord(KitRequestParser::value_type& request, bool secure, const std::string& address, HandlerArg& arg) {
    arg.clear();
    // A view into the request's own target; it stays good here because only the body is moved out,
    // and that last.
    const std::string_view target(request.target().data(), request.target().size());
    const std::size_t question = target.find('?');
    arg.method = std::string(request.method_string());
    arg.path = requestPath(target);
    // Tells "/a?" (a query, but an empty one) from "/a" (none).
    arg.hasQuery = question != std::string_view::npos;
    if (arg.hasQuery) arg.query = std::string(target.substr(question + 1));
    arg.https = secure;
    arg.remoteAddress = address;
    for (const auto& field : request)
        arg.headers.emplace(std::string(field.name_string()), std::string(field.value()));
    arg.body = std::move(request.body());
}

KitRead readRequest(std::string_view bytes, bool secure, const std::string& address, HandlerArg& arg) {
    namespace http = boost::beast::http;
    KitRequestParser parser;
    limitParser(parser);
    boost::beast::error_code ec;
    bool headChecked = false;
    while (!parser.is_done()) {
        // The parser is not eager by default and returns after the head, so this check comes
        // before any of the body is put.
        if (parser.is_header_done() && !headChecked) {
            const KitRead verdict = headVerdict(parser);
            if (verdict != KitRead::complete) return verdict;
            headChecked = true;
        }
        if (bytes.empty()) return KitRead::incomplete;
        const std::size_t used = parser.put(boost::asio::buffer(bytes.data(), bytes.size()), ec);
        if (ec == http::error::need_more) {
            // The parser takes no partial line: with nothing more to come, it is not all here.
            if (used == 0) return KitRead::incomplete;
            ec = {};
        }
        // The parser may itself find the length over its limit; this gives the same 413 as
        // headVerdict.
        if (ec == http::error::body_limit) return KitRead::tooLarge;
        if (ec) return KitRead::bad;
        bytes.remove_prefix(used);
    }
    // A request with no body is done as its head ends, so the loop stops before its own check and
    // the head is judged here.
    if (!headChecked) {
        const KitRead verdict = headVerdict(parser);
        if (verdict != KitRead::complete) return verdict;
    }
    fillRecord(parser.get(), secure, address, arg);
    return KitRead::complete;
}

std::string rawCookieHeader(std::string_view head) {
    head = head.substr(0, headLimit);
    // The first line is the request line, whatever it holds; the head ends at a blank line.
    std::size_t at = head.find('\n');
    // Here `at` is the newline that ends the line before; each round moves it to the end of its
    // own line first, so a continue goes on to the next one.
    while (at != std::string_view::npos) {
        const std::size_t start = at + 1;
        at = head.find('\n', start);
        std::string_view line = head.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) break;
        static const char name[] = "cookie:";
        // A shorter line cannot match, and this keeps line[i] below within the line.
        if (line.size() < sizeof name - 1) continue;
        bool same = true;
        for (std::size_t i = 0; i + 1 < sizeof name && same; ++i)
            same = static_cast<char>(std::tolower(static_cast<unsigned char>(line[i]))) == name[i];
        if (!same) continue;
        std::string_view value = line.substr(sizeof name - 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        // The first Cookie field is the answer; later ones are not looked at.
        return std::string(value);
    }
    return std::string();
}

}  // namespace pageserver::kit
