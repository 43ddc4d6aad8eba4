#include "support_delayed_link.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <list>
#include <stdexcept>
#include <vector>

namespace pagetest {

namespace {

using LinkClock = std::chrono::steady_clock;

// What is read ahead of the other end at most, for each direction: a reader that
// outruns its writer stops being read (its sender's window fills) rather than filling
// the test's memory.
const std::size_t linkReadAhead = 1u << 20;

// Bytes read from one end, due at the other end at `due`; with `end` set, the end of
// that direction (the reader got the end, a reset or a failure).
struct LinkChunk {
    LinkClock::time_point due;
    std::string bytes;
    bool end = false;
};

// One direction of a carried connection: what was read from one socket and waits for
// its time to be written to the other.
struct LinkDirection {
    std::deque<LinkChunk> queue;
    std::size_t written = 0;  // of the front chunk
    std::size_t queued = 0;   // bytes in the queue
    bool readDone = false;    // its end was read: the socket is not read again
    bool writeDone = false;   // its end was handed on, or the other socket failed
    bool blocked = false;     // the front chunk is due and the other socket's buffer is full

    bool wantsRead() const { return !readDone && queued < linkReadAhead; }

    // Reads what waits on `from`, due `oneWay` from now.
    void read(int from, std::chrono::milliseconds oneWay) {
        char buffer[65536];
        const ssize_t n = ::recv(from, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        const LinkClock::time_point due = LinkClock::now() + oneWay;
        if (n <= 0) {
            readDone = true;
            queue.push_back(LinkChunk{due, std::string(), true});
            return;
        }
        // Once the other socket has failed, what still comes has nowhere to go.
        if (writeDone) return;
        queue.push_back(LinkChunk{due, std::string(buffer, static_cast<std::size_t>(n)), false});
        queued += static_cast<std::size_t>(n);
    }

    // Writes to `to` what is due by now, in order, as far as its buffer takes it.
    void deliver(int to, LinkClock::time_point now) {
        blocked = false;
        while (!writeDone && !queue.empty() && queue.front().due <= now) {
            LinkChunk& front = queue.front();
            if (front.end) {
                ::shutdown(to, SHUT_WR);
                return finish();
            }
            const ssize_t n =
                ::send(to, front.bytes.data() + written, front.bytes.size() - written, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                blocked = true;
                return;
            }
            if (n <= 0) return finish();
            written += static_cast<std::size_t>(n);
            if (written < front.bytes.size()) continue;
            queued -= front.bytes.size();
            written = 0;
            queue.pop_front();
        }
    }

    // Nothing more goes this way.
    void finish() {
        writeDone = true;
        queue.clear();
        queued = 0;
        written = 0;
    }

    // When the next chunk waiting for its time is due; max() when none waits for a time.
    LinkClock::time_point nextDue() const {
        return writeDone || queue.empty() || blocked ? LinkClock::time_point::max() : queue.front().due;
    }
};

// A connection the link carries: the client's end and the server's.
struct LinkCarried {
    UniqueFd client;
    UniqueFd server;
    LinkDirection toServer;
    LinkDirection toClient;
    bool done() const { return toServer.writeDone && toClient.writeDone; }
};

void linkNoDelay(int fd) {
    // Each chunk leaves when it is due, not held back for a segment to fill.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void linkNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

}  // namespace

DelayedLink::DelayedLink(const std::string& listenAddress, int serverPort, const std::string& upstreamFrom,
                         std::chrono::milliseconds oneWay)
    : listenAddress(listenAddress), serverPort(serverPort), upstreamFrom(upstreamFrom), oneWay(oneWay) {
    sockaddr_storage where{};
    socklen_t length = socketAddress(listenAddress, 0, where);
    if (length == 0) throw std::runtime_error("not an address: " + listenAddress);
    listening.reset(::socket(where.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    int wake[2] = {-1, -1};
    if (!listening || ::bind(listening.get(), reinterpret_cast<sockaddr*>(&where), length) != 0 ||
        ::listen(listening.get(), 1024) != 0 ||
        ::getsockname(listening.get(), reinterpret_cast<sockaddr*>(&where), &length) != 0 ||
        ::pipe2(wake, O_CLOEXEC) != 0)
        throw std::runtime_error("the delayed link cannot listen on " + listenAddress + ": " + std::strerror(errno));
    wakeRead.reset(wake[0]);
    wakeWrite.reset(wake[1]);
    listeningPort = ntohs(where.ss_family == AF_INET ? reinterpret_cast<sockaddr_in*>(&where)->sin_port
                                                     : reinterpret_cast<sockaddr_in6*>(&where)->sin6_port);
    thread = std::thread([this] { carry(); });
}

DelayedLink::~DelayedLink() {
    const char stop = 's';
    if (::write(wakeWrite.get(), &stop, 1) == 1)
        thread.join();
    else
        thread.detach();  // cannot be woken: left to end with the process
}

void DelayedLink::carry() {
    std::list<LinkCarried> carried;
    std::vector<pollfd> watched;
    for (;;) {
        const LinkClock::time_point now = LinkClock::now();
        LinkClock::time_point next = LinkClock::time_point::max();
        for (auto it = carried.begin(); it != carried.end();) {
            it->toServer.deliver(it->server.get(), now);
            it->toClient.deliver(it->client.get(), now);
            if (it->done()) {
                it = carried.erase(it);  // both sockets closed with it
                continue;
            }
            next = std::min({next, it->toServer.nextDue(), it->toClient.nextDue()});
            ++it;
        }
        watched.assign({pollfd{wakeRead.get(), POLLIN, 0}, pollfd{listening.get(), POLLIN, 0}});
        // A socket is watched only while it is to be read or written: one whose end was
        // read would otherwise wake the loop at once, again and again.
        for (const LinkCarried& c : carried) {
            const auto events = [](const LinkDirection& from, const LinkDirection& to) {
                return static_cast<short>((from.wantsRead() ? POLLIN : 0) | (to.blocked ? POLLOUT : 0));
            };
            const short client = events(c.toServer, c.toClient);
            const short server = events(c.toClient, c.toServer);
            watched.push_back(pollfd{client != 0 ? c.client.get() : -1, client, 0});
            watched.push_back(pollfd{server != 0 ? c.server.get() : -1, server, 0});
        }
        int timeout = -1;
        if (next != LinkClock::time_point::max())
            timeout = static_cast<int>(
                std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(next - LinkClock::now()).count()));
        if (::poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR) return;
        if (watched[0].revents != 0) return;
        std::size_t i = 2;
        for (LinkCarried& c : carried) {
            if ((watched[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && c.toServer.wantsRead())
                c.toServer.read(c.client.get(), oneWay);
            if ((watched[i + 1].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && c.toClient.wantsRead())
                c.toClient.read(c.server.get(), oneWay);
            i += 2;
        }
        if (watched[1].revents == 0) continue;
        for (;;) {
            UniqueFd client(::accept4(listening.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
            if (!client) break;
            ++accepted;
            // The far end connects at once, as a tunnel's does; a server that refuses
            // it closes the client's connection (the client sees its end).
            UniqueFd server(connectFrom(upstreamFrom, serverPort));
            if (!server) continue;
            linkNonBlocking(server.get());
            linkNoDelay(server.get());
            linkNoDelay(client.get());
            carried.push_back(LinkCarried{std::move(client), std::move(server), {}, {}});
        }
    }
}

}  // namespace pagetest
