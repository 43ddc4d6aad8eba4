#pragma once

// What the HTTP kit's engine (HttpKit.cpp) and its connections (KitConnection.cpp)
// share: the kit's core, its constants and its small helpers. Internal to the kit: the
// pages see HttpKit.h.

#include <sys/ioctl.h>
#include <sys/socket.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "installer/webui/kit/ClientKey.h"
#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/kit/HttpLimits.h"
#include "installer/webui/kit/KitSeats.h"
#include "installer/webui/kit/KitWaitingRoom.h"
#include "installer/webui/kit/ServerLog.h"

namespace pageserver::kit {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using KitPlainStream = beast::tcp_stream;
using KitTlsStream = beast::ssl_stream<beast::tcp_stream>;
// A handler and where it runs: a quick one (bytes the program carries, copied out)
// on the connection's own I/O thread, any other on a worker.
struct KitHandler {
    std::function<void(HandlerArg&)> run;
    bool quick = false;
};

// The pages' answers to the kit's own refusals and to a handler that threw (the types
// of HttpKit::RefusalPage and HttpKit::ErrorPage, which HttpKit.cpp pins to these).
using KitRefusalPage = std::function<std::string(int status, const std::string& cookies)>;
using KitErrorPage = std::function<void(HandlerArg& arg, const std::string& message)>;
// Whether a request head (its query, its Cookie header) is the operator's own (the type
// of HttpKit::Standing).
using KitStanding = std::function<bool(const std::string& query, const std::string& cookies)>;

// Threads that serve the connections (each connection on one of them at a time).
const int ioThreadCount = 4;
// Request records kept for the next requests. The assets are answered on the I/O
// threads, each connection holding a record until its answer is out, so a burst of
// clients holds as many records as it has connections: a record made afresh maps
// its megabyte of buffer, faults in each page the answer touches and unmaps it when
// dropped (a pause of every thread of the process). Only touched pages take memory.
const std::size_t spareRecords = 64;
// One log line per client for its refused connections in this time, however many come.
const auto refusalNoteTime = std::chrono::seconds(60);

const char busyAnswer[] =
    "HTTP/1.1 503 Service Unavailable\r\nRetry-After: 5\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// A refusal of the kit's (a whole answer) with the page the pages above the kit give it
// in place of its body, in their style and the browser's language; as it is when they
// give none.
std::string refusalWithPage(const std::string& bare, const KitRefusalPage& page, const std::string& cookies);

// An address as the limits and the log see it: an IPv4 client of the dual-stack
// listener arrives as ::ffff:a.b.c.d and is given as a.b.c.d.
std::string addressText(const sockaddr_storage& address, int* port = nullptr);

// The address a connection came in on (IPv4 as such, not mapped) and its port.
std::string localAddress(int fd, int& port);

// A browser on this machine opening "localhost".
bool isLoopback(const std::string& address);

// The client has gone, or took too long: nobody is left to read an answer.
bool clientGone(const beast::error_code& ec);

// The parser refused what the client sent (rather than the socket failing under it).
bool parserRefused(const beast::error_code& ec);

// What the kit shares between its I/O threads, its workers and the connections. The
// I/O context is the last member: it goes first, and the connections it still holds
// give their counts back to the members that are still there.
class KitCore {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit KitCore(HttpLimits limits)
        : limits(std::move(limits)),
          seats(this->limits, this->limits.clock, [this](int fd) { return inHand.count(fd) != 0 || bytesWaiting(fd); }) {}

    const HttpLimits limits;
    // Set before the kit starts, read only afterwards: no lock.
    KitRefusalPage refusalPage;
    KitErrorPage errorPage;
    KitStanding standing;

    // Filled before the kit starts, read only afterwards: no lock.
    void add(const std::string& uri, KitHandler handler) { handlers[uri] = std::move(handler); }
    const KitHandler* find(const std::string& path) const {
        const auto found = handlers.find(path);
        return found == handlers.end() ? nullptr : &found->second;
    }

    // Counts the connection on fd of the address: its seat, or 0 when it is refused.
    // A connection closed to make room for it is shut down here, under the lock its
    // seat's release takes too: its descriptor is still its own.
    std::uint64_t admit(const std::string& address, int fd) {
        std::lock_guard<std::mutex> guard(countLock);
        return settle(seats.admit(address, fd, isLoopback(address)), address);
    }
    // A connection first heard from that takes the place of another closes it here, as
    // admit does; false when it has no place to take and is to be refused.
    bool advance(std::uint64_t seat, KitStage stage, const std::string& address) {
        std::lock_guard<std::mutex> guard(countLock);
        return settle(seats.advance(seat, stage), address) != 0;
    }
    // What became of a TLS greeting: it goes on, it is refused, or it waits for a place
    // until it is woken or, unless `again` is 0, for that long, then asks again.
    struct Greeting {
        bool refused = false;
        bool waits = false;
        std::chrono::milliseconds again{0};
    };
    // A function that has the waiting connection ask again, on its own strand; called
    // under the count's lock, so it only posts.
    using Wake = std::function<void()>;
    // The seat's TLS greeting (or a plain request on the TLS port) came. Left waiting, it
    // is woken when the seats find it may have a place (KitSeats::woken), or closed for
    // another.
    Greeting greet(std::uint64_t seat, const std::string& address, Wake wake) {
        std::lock_guard<std::mutex> guard(countLock);
        const KitSeats::Admission decided = seats.advance(seat, KitStage::hello);
        const Head kept = headDecided(seat, decided, address, std::move(wake));
        Greeting greeting;
        greeting.refused = kept.refused;
        greeting.waits = kept.waits;
        greeting.again = decided.wait;
        return greeting;
    }
    // What became of a request head: it goes on, it is refused, or, its body to come and
    // beyond its share, it waits for a place there until it is woken, or until its body
    // comes or its grace ends (when the connection has it judged, advance).
    struct Head {
        bool refused = false;
        bool waits = false;
    };
    // The request head of the seat was read: it has spoken. What the head says comes
    // first: one the pages' standing finds the operator's is vouched for (never closed
    // for others, counted at no cap) before its caps are looked at, so that no crowd's
    // connection finds it between its bytes and its judgement. Any other takes its place
    // among its address's and client's heard from, closing one of theirs, or is refused
    // when at a cap it has none of theirs to take; one whose body is to come waits for it
    // first (KitStage::awaiting), in its share or for a place there, and is judged when
    // the connection says so. A head with no body is the whole request, complete from its
    // judgement on: taken for part of a request until its dispatch, a browser's page was
    // closed in that moment for a crowd's greeting judged at its caps (one try in ten
    // beside 200 of them). `held`: what the head holds while its body is awaited
    // (headHeld), by which its wait for a place is weighed.
    Head spoke(std::uint64_t seat, const std::string& address, const std::string& query, const std::string& cookies,
               bool bodyToCome, std::size_t held, Wake wake) {
        const bool vouched = standing && standing(query, cookies);
        const KitStage stage = !bodyToCome ? KitStage::complete : vouched ? KitStage::spoke : KitStage::awaiting;
        std::lock_guard<std::mutex> guard(countLock);
        if (vouched) seats.vouch(seat);
        if (stage == KitStage::awaiting) seats.weigh(seat, held);
        return headDecided(seat, seats.advance(seat, stage), address, std::move(wake));
    }
    // The connection on fd has its body's bytes in hand, read from the socket, and its
    // handler that takes them waits for an I/O thread (a read completes as it starts and
    // its handler is posted): as bytes waiting unread, they have it heard from when a
    // choice would close it. Judged at its caps as its body came, a browser's connection
    // was otherwise the oldest there a moment later beside a crowd's heads judged without
    // their bodies, and closed with its request read.
    void bytesInHand(int fd, bool inHandNow) {
        std::lock_guard<std::mutex> guard(countLock);
        if (inHandNow) {
            inHand.insert(fd);
        } else {
            inHand.erase(fd);
        }
    }
    // A head waiting for a place in its share, woken, asks for it again.
    Head askAgain(std::uint64_t seat, const std::string& address, Wake wake) {
        std::lock_guard<std::mutex> guard(countLock);
        return headDecided(seat, seats.advance(seat, KitStage::awaiting), address, std::move(wake));
    }
    // Gives the seat back, before the descriptor closes (unless it was closed to make
    // room already).
    void release(std::uint64_t seat) {
        std::lock_guard<std::mutex> guard(countLock);
        waking.erase(seat);
        seats.release(seat);
        wakeWaiting();
    }
    // A request of the address belonged to the logged-in session.
    void operatorSeen(const std::string& address) {
        std::lock_guard<std::mutex> guard(countLock);
        seats.operatorSeen(address);
    }
    bool isOperator(const std::string& address) {
        std::lock_guard<std::mutex> guard(countLock);
        return seats.isOperator(address);
    }

    // Request records, each with its 1 MiB output buffer, kept for the next request.
    std::unique_ptr<HandlerArg> takeRecord() {
        std::lock_guard<std::mutex> guard(recordLock);
        if (spare.empty()) return std::make_unique<HandlerArg>();
        std::unique_ptr<HandlerArg> record = std::move(spare.back());
        spare.pop_back();
        return record;
    }
    void giveBack(std::unique_ptr<HandlerArg> record) {
        std::lock_guard<std::mutex> guard(recordLock);
        if (record && spare.size() < spareRecords) spare.push_back(std::move(record));
    }

    std::unique_ptr<asio::ssl::context> tls;
    std::unique_ptr<asio::thread_pool> workers;
    const std::shared_ptr<KitWaitingRoom> waitingRoom = std::make_shared<KitWaitingRoom>();

    // The time the kit's notes are written against: the limits' seam, else the steady clock.
    Time clockNow() const { return limits.clock ? limits.clock() : std::chrono::steady_clock::now(); }

private:
    // Bytes from the client wait unread: the connection the choice would close is heard
    // from now.
    static bool bytesWaiting(int fd) {
        int unread = 0;
        return ::ioctl(fd, FIONREAD, &unread) == 0 && unread > 0;
    }

    // What the seats decided, carried out under the count's lock: the connection closed
    // for the newcomer is shut down, a refusal noted. The newcomer's seat, 0 if refused.
    std::uint64_t settle(const KitSeats::Admission& decided, const std::string& address) {
        if (decided.close >= 0) ::shutdown(decided.close, SHUT_RDWR);
        if (decided.seat == 0) noteRefusal(address, decided.held, decided.open);
        wakeWaiting();
        return decided.seat;
    }

    // A seat as decided, a greeting's or a head's, its wake kept while it waits.
    Head headDecided(std::uint64_t seat, const KitSeats::Admission& decided, const std::string& address, Wake wake) {
        Head head;
        head.refused = settle(decided, address) == 0;
        head.waits = !head.refused && decided.waits;
        if (head.waits) {
            waking[seat] = std::move(wake);
        } else {
            waking.erase(seat);
        }
        wakeWaiting();
        return head;
    }

    // The greetings and heads the seats woke ask again, each on its own strand.
    void wakeWaiting() {
        for (const std::uint64_t seat : seats.woken()) {
            const auto found = waking.find(seat);
            if (found == waking.end()) continue;
            const Wake wake = std::move(found->second);
            waking.erase(found);
            wake();
        }
    }

    // Once per client in a while: a flood of connections does not flood the log.
    void noteRefusal(const std::string& address, int held, int open) {
        const Time now = clockNow();
        const std::string key = clientKey(address);
        const auto found = refusalsNoted.find(key);
        if (found != refusalsNoted.end() && now - found->second < refusalNoteTime) return;
        if (refusalsNoted.size() >= static_cast<std::size_t>(limits.connections)) {
            for (auto it = refusalsNoted.begin(); it != refusalsNoted.end();)
                it = now - it->second < refusalNoteTime ? std::next(it) : refusalsNoted.erase(it);
            if (refusalsNoted.size() >= static_cast<std::size_t>(limits.connections)) refusalsNoted.clear();
        }
        refusalsNoted[key] = now;
        Log::say(Log::info, serverLogCountedText(msg::web_log_connections_full, held, addressKey(address), held, open));
    }

    std::map<std::string, KitHandler> handlers;
    std::mutex countLock;
    // Descriptors whose bytes are in hand (bytesInHand), under the count's lock.
    std::set<int> inHand;
    KitSeats seats;
    // The greetings and heads waiting for a place, by seat: how each is woken.
    std::map<std::uint64_t, Wake> waking;
    std::map<std::string, Time> refusalsNoted;
    std::mutex recordLock;
    std::vector<std::unique_ptr<HandlerArg>> spare;

public:
    asio::io_context io{ioThreadCount};
};

}  // namespace pageserver::kit
