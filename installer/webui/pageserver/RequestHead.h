#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace pageserver {

// The head of one HTTP request as the page server takes it: request line and header
// lines, up to the blank line. The pages need little of HTTP, so little is accepted:
// anything unusual is refused with a status rather than guessed at.
struct RequestHead {
    std::string method;
    std::string path;  // percent-decoded, without the query
    bool hasQuery = false;
    std::string query;  // the text after "?", as sent
    std::vector<std::pair<std::string, std::string>> headers;  // in the order sent
    std::size_t contentLength = 0;
    bool expectsContinue = false;  // "Expect: 100-continue"
};

// Where the head ends (the offset just after its blank line), or npos while the blank
// line has not arrived. Lines may end in CRLF or a bare LF.
std::size_t findHeadEnd(const char* bytes, std::size_t length);

// Takes a complete head apart. 0 when it can be served; otherwise the status it is
// refused with: 400 (malformed), 417 (an expectation other than 100-continue), 501 (a
// transfer coding), 505 (another HTTP version).
int parseRequestHead(const char* bytes, std::size_t length, RequestHead& head);

}  // namespace pageserver
