#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pageserver::kit {

// Leaves new elements uninitialised: the output buffer's pages are touched only as a
// response is written into them, not cleared for each request.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) {}
    template <typename U>
    void construct(U* place) {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

// One request as a page handler sees it, and the one buffer its whole response goes
// into. The HTTP adapter fills the request side, calls the handler once the whole body
// is in, and sends the output in one write afterwards: a handler never touches a
// socket, so it can neither block on a slow client nor be seen half-written.
struct HandlerArg {
    enum Flags : unsigned { endOfOutput = 1, morePostData = 4 };
    // Every response must fit here: the largest asset with its header lines does.
    static constexpr std::size_t outputCapacity = 1048576;

    std::string method;      // "GET", "POST", ...
    std::string path;        // decoded path, without the query
    bool hasQuery = false;   // a "?" was present
    std::string query;       // the text after "?"
    bool https = false;
    std::string remoteAddress;  // the client's address, as text
    std::map<std::string, std::string> headers;  // names as the client sent them, matched case-insensitively
    std::string body;        // the whole request body
    // Set by the gate when the request belongs to the logged-in session: the kit keeps
    // room for the connections of the client it came from.
    bool clientLoggedIn = false;

    using OutputBuffer = std::vector<char, UninitialisedAllocator<char>>;
    OutputBuffer out = OutputBuffer(outputCapacity);
    std::size_t written = 0;
    unsigned flags = 0;

    // A handler that would wait on something slow (a password check) need not hold its
    // worker: it calls answerLater, hands the Finish it gets to whoever ends the wait,
    // and returns. Finish (callable from any thread, once) takes the rest of the work,
    // which then runs on a worker with this record, like a handler; the response leaves
    // after it. Until then the connection waits without a worker; a kit that stops
    // first drops the rest. Empty in the rest itself and in the quick handlers (the
    // assets), which never wait: a handler that must wait and finds it empty was run
    // where nothing can answer later, a fault of its caller, and throws (the tests run
    // handlers through pagetest::answerAsTheKit, which gives them one).
    using Rest = std::function<void(HandlerArg&)>;
    using Finish = std::function<void(Rest)>;
    std::function<Finish()> answerLater;

    // The header's value, or nullptr when the request has none of that name.
    const char* header(const char* name) const;
    // "REQUEST_METHOD", "QUERY_STRING" (nullptr without "?") and "HTTPS" (nullptr on plain HTTP).
    const char* environment(const char* name) const;

    // Ready for the next request on the same worker: the texts keep their storage, the
    // output buffer is kept as it is.
    void clear();

    std::size_t spaceLeft() const { return out.size() - written; }
    std::string output() const { return std::string(out.data(), written); }
};

// Formatted print into the output: text beyond the capacity is cut off. Returns the
// bytes written.
int sendf(HandlerArg& arg, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace pageserver::kit
