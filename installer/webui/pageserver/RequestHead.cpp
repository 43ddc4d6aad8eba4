/*
 * Finds the end of a request head in raw bytes and takes it apart into method, path, query and
 * headers. findHeadEnd looks for the blank line; parseRequestHead splits the lines and hands the
 * version, the target and the header lines to helpers. The helpers that judge these share one
 * convention: 0 means go on, and a nonzero value is the HTTP status to refuse with, returned at
 * once. A refused head may therefore be left partly filled.
 */
#include "installer/webui/pageserver/RequestHead.h"

#include <strings.h>

#include <cstring>

namespace pageserver {
namespace {

constexpr int badRequest = 400;

bool isTokenChar(unsigned char c) {
    if (c >= '0' && c <= '9') return true;
    // Setting bit 0x20 folds an ASCII capital onto its small letter ('A' 0x41 becomes 'a' 0x61),
    // without the locale that isalpha would consult.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    // strchr also finds the terminating NUL of its string, so a NUL byte has to be excluded by
    // hand.
    return std::strchr("!#$%&'*+-.^_`|~", c) != nullptr && c != '\0';
}

bool isToken(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text)
        if (!isTokenChar(c)) return false;
    return true;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path with its "%XX" escapes decoded; false for a broken escape or a NUL, which
// no page's path holds.
bool decodePath(const std::string& raw, std::string& path) {
    path.clear();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '%') {
            // Both digits must exist: "%4" at the end is refused, while "%41" becomes 'A'.
            if (i + 2 >= raw.size()) return false;
            const int high = hexValue(raw[i + 1]);
            const int low = hexValue(raw[i + 2]);
            if (high < 0 || low < 0) return false;
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        // Tested after decoding, so it catches "%00" as well as a raw NUL.
        if (c == '\0') return false;
        path += c;
    }
    return true;
}

// The request target: origin form ("/path?query") or absolute form, whose scheme and
// host are dropped.
int takeTarget(const std::string& target, RequestHead& head) {
    for (unsigned char c : target)
        if (c <= 0x20 || c == 0x7f) return badRequest;
    std::string rest = target;
    for (const char* scheme : {"http://", "https://"}) {
        if (::strncasecmp(rest.c_str(), scheme, std::strlen(scheme)) == 0) {
            const std::size_t slash = rest.find('/', std::strlen(scheme));
            rest = slash == std::string::npos ? "/" : rest.substr(slash);
            break;
        }
    }
    if (rest.empty() || rest[0] != '/') return badRequest;
    // The query is split off before the path is decoded, so an escaped "%3F" stays part of the
    // path rather than starting a query.
    const std::size_t question = rest.find('?');
    head.hasQuery = question != std::string::npos;
    head.query = head.hasQuery ? rest.substr(question + 1) : std::string();
    return decodePath(rest.substr(0, question), head.path) ? 0 : badRequest;
}

int takeVersion(const std::string& version) {
    if (version == "HTTP/1.1" || version == "HTTP/1.0") return 0;
    const bool looksLikeHttp = version.size() == 8 && version.compare(0, 5, "HTTP/") == 0 &&
                               version[5] >= '0' && version[5] <= '9' && version[6] == '.' && version[7] >= '0' &&
                               version[7] <= '9';
    // A version of the right shape, such as "HTTP/2.0", gets 505; "HTTP/2" is too short for that
    // shape and gets 400.
    return looksLikeHttp ? 505 : badRequest;
}

int takeHeader(const std::string& line, RequestHead& head, bool& haveLength) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) return badRequest;
    const std::string name = line.substr(0, colon);
    if (!isToken(name)) return badRequest;  // also white space before the colon
    std::size_t start = colon + 1;
    std::size_t end = line.size();
    while (start < end && (line[start] == ' ' || line[start] == '\t')) ++start;
    while (end > start && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
    const std::string value = line.substr(start, end - start);
    for (unsigned char c : value)
        if ((c < 0x20 && c != '\t') || c == 0x7f) return badRequest;

    if (::strcasecmp(name.c_str(), "Content-Length") == 0) {
        // Eighteen digits fit a 64-bit number with room to spare, so stoull below cannot throw.
        if (value.empty() || value.size() > 18 || value.find_first_not_of("0123456789") != std::string::npos)
            return badRequest;
        const std::size_t length = std::stoull(value);
        // Two lengths that differ leave no way to tell where the body ends.
        if (haveLength && length != head.contentLength) return badRequest;
        // A repeated length that agrees is accepted; the comparison is by number, so "5" and "05"
        // agree.
        head.contentLength = length;
        haveLength = true;
    } else if (::strcasecmp(name.c_str(), "Transfer-Encoding") == 0) {
        return 501;  // the wizard's forms always say their length
    } else if (::strcasecmp(name.c_str(), "Expect") == 0) {
        if (::strcasecmp(value.c_str(), "100-continue") != 0) return 417;
        head.expectsContinue = true;
    }
    head.headers.emplace_back(name, value);
    return 0;
}

}  // namespace

std::size_t findHeadEnd(const char* bytes, std::size_t length) {
    // Empty lines before the request line are skipped, as RFC 9112 allows.
    std::size_t lineStart = 0;
    while (lineStart < length && (bytes[lineStart] == '\r' || bytes[lineStart] == '\n')) ++lineStart;
    // A newline followed by LF or CRLF ends the head: in "GET / HTTP/1.1\r\n\r\n" the newline at
    // offset 15 gives 18. When the bytes after the last newline have not arrived yet, neither test
    // holds and the result is npos.
    for (std::size_t i = lineStart; i < length; ++i) {
        if (bytes[i] != '\n') continue;
        if (i + 1 < length && bytes[i + 1] == '\n') return i + 2;
        if (i + 2 < length && bytes[i + 1] == '\r' && bytes[i + 2] == '\n') return i + 3;
    }
    return std::string::npos;
}

int parseRequestHead(const char* bytes, std::size_t length, RequestHead& head) {
    head = RequestHead();
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < length && (bytes[pos] == '\r' || bytes[pos] == '\n')) ++pos;
    while (pos < length) {
        const char* newline = static_cast<const char*>(std::memchr(bytes + pos, '\n', length - pos));
        const std::size_t end = newline ? static_cast<std::size_t>(newline - bytes) : length;
        std::size_t lineEnd = end;
        // Only one CR belongs to the line end; any other CR stays in the line and is refused
        // below.
        if (lineEnd > pos && bytes[lineEnd - 1] == '\r') --lineEnd;
        if (lineEnd == pos) break;  // the blank line
        lines.emplace_back(bytes + pos, lineEnd - pos);
        pos = end + 1;
    }
    if (lines.empty()) return badRequest;
    for (const std::string& line : lines)
        if (line.find('\0') != std::string::npos || line.find('\r') != std::string::npos) return badRequest;

    const std::string& requestLine = lines[0];
    const std::size_t firstBlank = requestLine.find(' ');
    const std::size_t secondBlank = firstBlank == std::string::npos ? firstBlank : requestLine.find(' ', firstBlank + 1);
    // Exactly two blanks are allowed, so a target holding a raw space is refused.
    if (secondBlank == std::string::npos || requestLine.find(' ', secondBlank + 1) != std::string::npos)
        return badRequest;
    head.method = requestLine.substr(0, firstBlank);
    if (!isToken(head.method)) return badRequest;
    // The version is judged before the target, so a request with both wrong gets the version's
    // status.
    if (const int status = takeVersion(requestLine.substr(secondBlank + 1))) return status;
    if (const int status = takeTarget(requestLine.substr(firstBlank + 1, secondBlank - firstBlank - 1), head))
        return status;

    bool haveLength = false;
    // No line is empty here, since the split stops at the first blank one, so each has a first
    // character to read.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A folded line continues the one before; long obsolete, and a way to smuggle.
        if (lines[i][0] == ' ' || lines[i][0] == '\t') return badRequest;
        if (const int status = takeHeader(lines[i], head, haveLength)) return status;
    }
    return 0;
}

}  // namespace pageserver
