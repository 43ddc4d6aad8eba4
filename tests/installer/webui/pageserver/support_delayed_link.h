#pragma once

// A client a round trip away, as an operator reaches the wizard through an SSH tunnel
// or over a slow network, made in user space (the test's kernel may have no queueing
// disciplines to delay a device with).

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "common/foundation/UniqueFd.h"
#include "support_page_server.h"

namespace pagetest {

// A relay listening on a loopback address of the test's choosing. For each connection
// it accepts it connects at once, before any byte has come, to the server's port from
// the address given (as a tunnel's far end does: the server sees that address, and a
// connection that stays silent for a one-way delay before its first bytes), and carries
// the bytes both ways, each chunk handed on `oneWay` after it was read, in the order it
// came. An end (a half-close) follows the bytes before it by the same delay, and so does
// a reset or a failure, handed on as an end. One thread carries every connection, woken
// by the sockets and by the next chunk's time, never by a pace of its own; the
// destructor stops it and closes what is still open.
class DelayedLink {
public:
    // Carries to 127.0.0.1:serverPort, or to [::1]:serverPort when upstreamFrom is an
    // IPv6 address (see connectFrom); listens on listenAddress, on a port the system
    // picks. Throws when it cannot listen.
    DelayedLink(const std::string& listenAddress, int serverPort, const std::string& upstreamFrom,
                std::chrono::milliseconds oneWay);
    ~DelayedLink();
    DelayedLink(const DelayedLink&) = delete;
    DelayedLink& operator=(const DelayedLink&) = delete;

    const std::string& address() const { return listenAddress; }
    int port() const { return listeningPort; }
    // A connection into the link (owned by the caller).
    int connect() const { return connectTo(listeningPort, listenAddress); }
    // rawRequest over the link.
    HttpResponse request(const std::string& request) const { return rawRequest(listeningPort, request, listenAddress); }
    // Connections carried so far (accepted, whether or not the server took them).
    int carried() const { return accepted.load(); }

private:
    void carry();

    const std::string listenAddress;
    const int serverPort;
    const std::string upstreamFrom;
    const std::chrono::milliseconds oneWay;
    UniqueFd listening;
    int listeningPort = 0;
    UniqueFd wakeRead;
    UniqueFd wakeWrite;
    std::atomic<int> accepted{0};
    std::thread thread;
};

}  // namespace pagetest
