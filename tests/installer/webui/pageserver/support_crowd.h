#pragma once

// Clients that hold the page server's connections as an attacker or a careless
// neighbour does, and the TLS client they (and the tests) talk over.

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/UniqueFd.h"

namespace pagetest {

// A generous bound on every wait for the server (never a pace): a server that stops
// answering fails the test instead of hanging it.
void boundWaits(int fd, int seconds = 30);

// A TLS client connection that takes any certificate (the page server's own is
// self-signed), over a socket the caller opened; empty (ssl null) when the handshake
// fails.
struct TlsClient {
    explicit TlsClient(int fd);
    ~TlsClient();
    TlsClient(const TlsClient&) = delete;
    TlsClient& operator=(const TlsClient&) = delete;
    bool writeAll(const char* data, std::size_t size);
    // Reads to the end; false when the wait for the server's next byte ran out first.
    bool readToEnd(std::string& into);
    SSL_CTX* context;
    SSL* ssl = nullptr;
};

// Clients that each hold as many connections as the server lets them, idle or after
// sending the opening given (over TLS when asked), and open another as soon as one is
// closed or refused, until they are stopped or have opened maxOpens in all (a bound on
// the test's traffic, never reached in a run that passes).
// The first flight of a TLS client (its ClientHello), as a browser sends it.
std::string tlsClientHello();

class Crowd {
public:
    struct Manner {
        std::string opening;  // sent once connected; empty: nothing
        bool tls = false;
        int maxOpens = 1000000;
        // Reads what the server answers to its end (the server's close) before opening
        // another, as a client that sends bad requests as fast as they are answered;
        // otherwise the server's first byte ends the connection (a refusal, or the close
        // of an idle one).
        bool readsAnswers = false;
        // With readsAnswers, over plain HTTP: opens another as soon as the answer is
        // read, and leaves the answered connection open, never taking its end of it (the
        // latest this many of each member; the older ones are closed).
        int leftOpen = 0;
        // Over plain TCP: reads nothing, and closes each connection this long after it
        // was opened (then opens another), whatever the server sent; 0: not so.
        int holdMs = 0;
    };
    Crowd(std::vector<std::string> addresses, int each, int port);
    Crowd(std::vector<std::string> addresses, int each, int port, Manner manner);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    // Waits until the server has closed or refused this many of the crowd's connections
    // (a generous bound, never a pace): it has taken in the crowd and is turning it away.
    bool waitUntilTurnedAway(int count);
    int opened();

private:
    struct Member {
        std::string address;
        UniqueFd fd;
        std::chrono::steady_clock::time_point opened;
        std::unique_ptr<TlsClient> tls;
        std::deque<UniqueFd> left;  // answered, left open (leftOpen)
    };
    void open(Member& member);
    void close(Member& member);
    bool closedByServer(Member& member);
    void holdOn();

    const int port;
    const Manner manner;
    std::vector<std::unique_ptr<Member>> members;
    std::atomic<bool> stopped{false};
    std::mutex lock;
    std::condition_variable reopenedMore;
    int reopens = 0;
    std::thread thread;
};

}  // namespace pagetest
