#pragma once

// A real HTTP server on 127.0.0.1, on a free port, running on a thread of the test
// process for the life of the object, so the downloader is tested over real
// connections, answers broken off and answers that stall.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();

    httplib::Server server;

    void start();
    void stop();

    std::string base(const std::string& dir = "") const;
    // Request targets (path and query) in the order they arrived, counted before a
    // handler runs: a test that reads what its handler recorded waits for that record.
    std::vector<std::string> requests();
    size_t requestCount();

    // An answer that announces the whole body but sends only its first `sent` bytes
    // before the connection closes.
    static void breakOffAfter(httplib::Response& res, const std::string& body, size_t sent, const char* contentType);
    // An answer of `length` bytes that sends `first` and then stalls until the test
    // is over (at most ten seconds).
    void stallAfter(httplib::Response& res, size_t length, const std::string& first, const char* contentType);

    // Lets a stalling handler end once the test is over.
    std::atomic<bool> stopping{false};
    int port = 0;

private:
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> targets;
};

// A host on 127.0.0.1 that takes every connection and reads every request on it, and
// answers none: a server behind a proxy or a firewall that holds the connection. The
// connections stay open until the object goes.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    std::string base(const std::string& dir = "") const;
    // The same host asked over TLS: it takes the connection and never answers the
    // handshake.
    std::string secureBase(const std::string& dir = "") const;
    // The connections taken so far.
    std::size_t connectionCount() const { return accepted.load(); }
    // The requests read whole so far (their headers ended).
    std::size_t requestCount() const { return requests.load(); }
    // The bytes read so far on all connections: whether a client has sent anything
    // at all, a TLS handshake's first message as well as a request.
    std::size_t bytesReceived() const { return received.load(); }
    // A clock for the downloader's silence time-out that moves on by `silence` with
    // each connection taken: a try waiting for an answer, whether to its connect,
    // its handshake or its request, sees the time-out passed as soon as the host
    // has its connection, without waiting it out.
    std::function<std::chrono::steady_clock::time_point()> clockMovingBy(std::chrono::seconds silence) const;

    int port = 0;

private:
    void serve();

    int listening = -1;
    int wake[2] = {-1, -1};
    std::atomic<std::size_t> accepted{0};
    std::atomic<std::size_t> requests{0};
    std::atomic<std::size_t> received{0};
    std::thread thread;
};

// The catalogue's text for a try of `url` whose host sent nothing back for that many
// seconds (the downloader's silence), as the download's error line carries it.
std::string silenceWords(const std::string& url, long seconds);

}  // namespace testsupport
