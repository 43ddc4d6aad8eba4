#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace pageserver {

// One request as a page handler sees it, and the one buffer its whole response goes
// into. The HTTP kit fills the request side, calls the handler once the whole body is
// in, and sends the output in one write afterwards: a handler never touches a socket,
// so it can neither block on a slow client nor be seen half-written. The kit keeps one
// per worker and fills it anew for every request.
struct HandlerArg {
    enum Flags : unsigned { endOfOutput = 1, morePostData = 4 };
    // Every response must fit here: the largest asset with its header lines does.
    static constexpr std::size_t outputCapacity = 1048576;

    std::string method;      // "GET", "POST", ...
    std::string path;        // decoded path, without the query
    bool hasQuery = false;   // a "?" was present
    std::string query;       // the text after "?"
    bool https = false;
    std::map<std::string, std::string> headers;  // names as the client sent them, matched case-insensitively
    std::string body;        // the whole request body

    std::string remoteAddress;  // the client's address, for limits and the log

    // The response's room, allocated once and not cleared: a page fills a few kilobytes
    // of it, and pages never touched cost no memory.
    class Output {
    public:
        Output() : bytes(new char[outputCapacity]) {}
        char* data() { return bytes.get(); }
        const char* data() const { return bytes.get(); }
        std::size_t size() const { return outputCapacity; }

    private:
        std::unique_ptr<char[]> bytes;
    };
    Output out;
    std::size_t written = 0;
    unsigned flags = 0;

    // The header's value, or nullptr when the request has none of that name.
    const char* header(const char* name) const;
    // "REQUEST_METHOD", "QUERY_STRING" (nullptr without "?") and "HTTPS" (nullptr on plain HTTP).
    const char* environment(const char* name) const;

    std::size_t spaceLeft() const { return out.size() - written; }
    std::string output() const { return std::string(out.data(), written); }
};

// Formatted print into the output: text beyond the capacity is cut off. Returns the
// bytes written.
int kitPrintf(HandlerArg& arg, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace pageserver
