// The link the listener tests put between a client and the page server, a round trip
// away: it connects at once from the address given, carries the bytes both ways intact
// and in order, none sooner than its delay, hands each end on after the bytes before
// it, and closes what it carries when it goes. Each test runs in a network of its own.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "common/foundation/UniqueFd.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support_crowd.h"
#include "support_delayed_link.h"
#include "support_page_server.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

const std::chrono::milliseconds oneWay{100};

// A listening socket on the address given, on a port the system picks.
UniqueFd listenOn(const std::string& address, int& port) {
    sockaddr_storage where{};
    socklen_t length = pagetest::socketAddress(address, 0, where);
    UniqueFd fd(::socket(where.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd || ::bind(fd.get(), reinterpret_cast<sockaddr*>(&where), length) != 0 || ::listen(fd.get(), 16) != 0 ||
        ::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&where), &length) != 0)
        return UniqueFd();
    port = ntohs(where.ss_family == AF_INET ? reinterpret_cast<sockaddr_in*>(&where)->sin_port
                                            : reinterpret_cast<sockaddr_in6*>(&where)->sin6_port);
    return fd;
}

// The next connection on the listening socket (a bounded wait, never a pace); its
// peer's address text in `peer`.
UniqueFd acceptFrom(int listening, std::string& peer) {
    pollfd ready{listening, POLLIN, 0};
    if (::poll(&ready, 1, 10000) != 1) return UniqueFd();
    sockaddr_storage where{};
    socklen_t length = sizeof where;
    UniqueFd fd(::accept4(listening, reinterpret_cast<sockaddr*>(&where), &length, SOCK_CLOEXEC));
    char text[INET6_ADDRSTRLEN] = "";
    if (where.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&where)->sin_addr, text, sizeof text);
    else
        ::inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&where)->sin6_addr, text, sizeof text);
    peer = text;
    if (fd) pagetest::boundWaits(fd.get(), 10);
    return fd;
}

bool sendAll(int fd, const std::string& bytes) {
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

// Reads until `count` bytes are in, or the end (or the bounded wait) comes first; when
// the first of them came in `firstAt`.
std::string receive(int fd, std::size_t count, SteadyClock::time_point& firstAt) {
    std::string got;
    char buffer[65536];
    while (got.size() < count) {
        const ssize_t n = ::recv(fd, buffer, std::min(sizeof buffer, count - got.size()), 0);
        if (n <= 0) break;
        if (got.empty()) firstAt = SteadyClock::now();
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

// Whether the next read finds the end of the connection (or a reset), and when.
bool endsAt(int fd, SteadyClock::time_point& at) {
    char byte = 0;
    const ssize_t n = ::recv(fd, &byte, 1, 0);
    at = SteadyClock::now();
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

long msBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
}

// Bytes no two chunks of which are alike: a chunk lost, doubled or swapped shows.
std::string numbered(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; bytes.size() < size; ++i) bytes += std::to_string(i) + ",";
    bytes.resize(size);
    return bytes;
}

void inOwnNetwork(const std::function<void()>& body) {
    testsupport::expectIsolated(testsupport::Isolation{}, [&body] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        ::signal(SIGPIPE, SIG_IGN);
        body();
    });
}

// The server's end is connected from the address given before the client has sent a
// byte; a word each way, then half a megabyte each way, each arrive whole, in order,
// and no sooner than the delay after they were sent; over IPv4 and IPv6.
TEST(DelayedLink, CarriesBytesBothWaysIntactInOrderAndNoSoonerThanItsDelay) {
    inOwnNetwork([] {
        ASSERT_EQ("", pagetest::addLoopbackAddresses({"fd00:9::1"}));
        const struct {
            std::string upstreamFrom;
            std::string server;  // the address connectFrom reaches from there
        } cases[] = {{"127.0.0.3", "127.0.0.1"}, {"fd00:9::1", "::1"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.upstreamFrom);
            int serverPort = 0;
            const UniqueFd listening = listenOn(c.server, serverPort);
            ASSERT_TRUE(listening);
            const pagetest::DelayedLink link("127.0.0.2", serverPort, c.upstreamFrom, oneWay);
            UniqueFd client(link.connect());
            ASSERT_TRUE(client);
            pagetest::boundWaits(client.get(), 10);
            std::string peer;
            const UniqueFd server = acceptFrom(listening.get(), peer);
            ASSERT_TRUE(server) << "connected before the client's first byte";
            EXPECT_EQ(c.upstreamFrom, peer);
            EXPECT_EQ(1, link.carried());
            const struct {
                const char* way;
                int from;
                int to;
            } ways[] = {{"to the server", client.get(), server.get()}, {"to the client", server.get(), client.get()}};
            for (const auto& w : ways) {
                for (const std::string& bytes : {std::string("hello"), numbered(512 * 1024)}) {
                    const auto sent = SteadyClock::now();
                    ASSERT_TRUE(sendAll(w.from, bytes)) << w.way;
                    SteadyClock::time_point firstAt{};
                    const std::string got = receive(w.to, bytes.size(), firstAt);
                    EXPECT_TRUE(got == bytes) << w.way << ": " << got.size() << " of " << bytes.size() << " bytes, "
                                              << (got == bytes.substr(0, got.size()) ? "in order" : "not as sent");
                    EXPECT_GE(msBetween(sent, firstAt), oneWay.count()) << w.way << ", " << bytes.size() << " bytes";
                }
            }
        }
    });
}

// Either end that ends its side (a half-close) after its last words: the other reads
// the words and then the end, no sooner than the delay after it, and can still answer;
// its answer and its own close reach the first. A link that goes closes what it carries
// still: both ends see their connection end.
TEST(DelayedLink, EndsFollowTheirBytesAndTheLinkClosesWhatItCarriesWhenItGoes) {
    inOwnNetwork([] {
        int serverPort = 0;
        const UniqueFd listening = listenOn("127.0.0.1", serverPort);
        ASSERT_TRUE(listening);
        auto link = std::make_unique<pagetest::DelayedLink>("127.0.0.2", serverPort, "127.0.0.1", oneWay);
        for (const bool clientEnds : {true, false}) {
            const char* const name = clientEnds ? "the client ends first" : "the server ends first";
            UniqueFd client(link->connect());
            ASSERT_TRUE(client) << name;
            pagetest::boundWaits(client.get(), 10);
            std::string peer;
            UniqueFd server = acceptFrom(listening.get(), peer);
            ASSERT_TRUE(server) << name;
            UniqueFd& ender = clientEnds ? client : server;
            UniqueFd& other = clientEnds ? server : client;
            const auto ended = SteadyClock::now();
            ASSERT_TRUE(sendAll(ender.get(), "last words")) << name;
            ASSERT_EQ(0, ::shutdown(ender.get(), SHUT_WR)) << name;
            SteadyClock::time_point at{};
            EXPECT_EQ("last words", receive(other.get(), 10, at)) << name;
            EXPECT_TRUE(endsAt(other.get(), at)) << name;
            EXPECT_GE(msBetween(ended, at), oneWay.count()) << name << ": the end came no sooner than its delay";
            ASSERT_TRUE(sendAll(other.get(), "an answer")) << name << ": its side is still open";
            other.reset();
            EXPECT_EQ("an answer", receive(ender.get(), 9, at)) << name;
            EXPECT_TRUE(endsAt(ender.get(), at)) << name;
        }
        UniqueFd client(link->connect());
        ASSERT_TRUE(client);
        pagetest::boundWaits(client.get(), 10);
        std::string peer;
        const UniqueFd server = acceptFrom(listening.get(), peer);
        ASSERT_TRUE(server);
        EXPECT_EQ(3, link->carried());
        link.reset();
        SteadyClock::time_point at{};
        EXPECT_TRUE(endsAt(client.get(), at)) << "the client's connection ends with the link";
        EXPECT_TRUE(endsAt(server.get(), at)) << "the server's connection ends with the link";
    });
}

}  // namespace
