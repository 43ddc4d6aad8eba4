#pragma once

// How the HTTP kit reads one request and turns it into the record a handler gets,
// apart from its sockets: the parser's limits, the check of a head before its body is
// read, the handler's path and the record itself. The kit's connections read through
// exactly these; readRequest strings them together over bytes in memory, the way a
// connection does over its socket.

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <string>
#include <string_view>

#include "installer/webui/kit/HandlerArg.h"

namespace pageserver::kit {

using KitRequestParser = boost::beast::http::request_parser<boost::beast::http::string_body>;

// The longest request head taken: a long cookie fits, a flood of headers does not.
constexpr std::size_t headLimit = 16384;
// The longest body taken; one above it is refused with 413 before any handler sees it.
constexpr std::size_t bodyLimit = HandlerArg::outputCapacity;

// Sets the kit's limits on a new parser: the head's length and the body's.
void limitParser(KitRequestParser& parser);

// What a parsed head holds in memory while its body is awaited: its bytes (the target
// and each field's name and value) and, for each field and the request line, the
// parser's own record of it, so that a head of many short fields weighs what it costs
// rather than its length. `headBytes`: the bytes the parser read for the head.
constexpr std::size_t heldPerField = 64;
std::size_t headHeld(const KitRequestParser& parser, std::size_t headBytes);

// The path the handlers are registered under: the target up to its "?", percent
// escapes decoded; one that is not two hexadecimal digits stays as it is.
std::string requestPath(std::string_view target);

// The handler's record of a parsed request (arg cleared first; the body is moved).
void fillRecord(KitRequestParser::value_type& request, bool secure, const std::string& address, HandlerArg& arg);

// How reading one request ended.
enum class KitRead {
    complete,          // arg holds the request
    incomplete,        // the bytes end before the request does
    bad,               // answered 400
    tooLarge,          // answered 413
    lengthRequired,    // answered 411
    methodNotAllowed,  // answered 405
};

// What becomes of a request whose head is in: complete when it may go on, else the
// refusal it gets before a byte of its body is read. Refused: a length announced above
// the kit's limit; a chunked body, whose chunk lines and trailers would take memory
// beside the body's limit (browsers send a form with its length); any other transfer
// coding (bad: its body has no end the kit could find); TRACE, which no page answers.
KitRead headVerdict(const KitRequestParser& parser);
inline bool headAcceptable(const KitRequestParser& parser) { return headVerdict(parser) == KitRead::complete; }

// The whole answer to a request refused as bad, tooLarge, lengthRequired or
// methodNotAllowed; the connection closes after it.
const char* refusalAnswer(KitRead verdict);

// The value of the Cookie field in the raw bytes of a head (up to its blank line), for a
// head the parser refused before it read a field (an unreadable request line): its
// refusal is still in the browser's language. Empty when there is none.
std::string rawCookieHeader(std::string_view head);

// One request read from bytes as a connection reads it from its socket.
KitRead readRequest(std::string_view bytes, bool secure, const std::string& address, HandlerArg& arg);

}  // namespace pageserver::kit
