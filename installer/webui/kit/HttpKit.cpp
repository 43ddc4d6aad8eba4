#include "installer/webui/kit/HttpKit.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/UniqueFd.h"
#include "installer/webui/kit/ClientKey.h"
#include "installer/webui/kit/KitRequest.h"
#include "installer/webui/kit/KitSeats.h"
#include "installer/webui/kit/PlainHttpOnTlsPort.h"
#include "installer/webui/kit/PortHolder.h"
#include "installer/webui/kit/RedirectTarget.h"
#include "installer/webui/kit/ServerLog.h"
#include "installer/webui/kit/WebLibraries.h"

namespace pageserver {
namespace {

namespace kitAsio = boost::asio;
namespace kitBeast = boost::beast;
namespace kitHttp = boost::beast::http;
using KitPlainStream = kitBeast::tcp_stream;
using KitTlsStream = kitBeast::ssl_stream<kitBeast::tcp_stream>;
// A handler and where it runs: a quick one (bytes the program carries, copied out)
// on the connection's own I/O thread, any other on a worker.
struct KitHandler {
    std::function<void(HandlerArg&)> run;
    bool quick = false;
};

void printKitMessage(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

// How long a response may take to leave.
const auto kitWriteTime = std::chrono::seconds(30);
// Connections accepted in one go before the other listeners and connections get a turn.
const int kitAcceptBatch = 64;
// Threads that serve the connections (each connection on one of them at a time).
const int kitIoThreads = 4;
// Request records kept for the next requests. The assets are answered on the I/O
// threads, each connection holding a record until its answer is out, so a burst of
// clients holds as many records as it has connections: a record made afresh maps
// its megabyte of buffer, faults in each page the answer touches and unmaps it when
// dropped (a pause of every thread of the process). Only touched pages take memory.
const std::size_t kitSpareRecords = 64;
// The most a connection's read buffer holds: a whole head and body and a read more. A
// request whose framing would take more (none the kit accepts does) fails the read.
const std::size_t kitReadLimit = kitHeadLimit + kitBodyLimit + 65536;
// One log line per client for its refused connections in this time, however many come.
const auto kitRefusalNoteTime = std::chrono::seconds(60);
// The first read of a plain HTTP connection: enough for most request heads.
const std::size_t kitFirstRead = 4096;

const char kitBusy[] = "HTTP/1.1 503 Service Unavailable\r\nRetry-After: 5\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
const char kitNotFound[] =
    "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 14\r\nConnection: close\r\n\r\n"
    "404 Not Found\n";
const char kitContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";

// A refusal of the kit's (a whole answer) with the page the pages above the kit give it
// in place of its body, in their style and the browser's language; as it is when they
// give none.
std::string kitRefusalWithPage(const std::string& bare, const HttpKit::RefusalPage& page, const std::string& cookies) {
    const std::size_t headEnd = bare.find("\r\n\r\n");
    if (!page || headEnd == std::string::npos || bare.size() < 12) return bare;
    const std::string body = page(std::atoi(bare.c_str() + 9), cookies);
    if (body.empty()) return bare;
    std::string answer;
    // The status line and the kit's own lines (Retry-After, Allow, Connection); the
    // body's type and length are the page's.
    for (std::size_t at = 0; at < headEnd + 2;) {
        const std::size_t end = bare.find("\r\n", at) + 2;
        const std::string line = bare.substr(at, end - at);
        if (line.compare(0, 13, "Content-Type:") != 0 && line.compare(0, 15, "Content-Length:") != 0) answer += line;
        at = end;
    }
    return answer + "Content-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// An address as the limits and the log see it: an IPv4 client of the dual-stack
// listener arrives as ::ffff:a.b.c.d and is given as a.b.c.d.
std::string kitAddressText(const sockaddr_storage& address, int* port = nullptr) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        if (port) *port = ntohs(v4->sin_port);
        return ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text) ? text : "";
    }
    if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        if (port) *port = ntohs(v6->sin6_port);
        if (IN6_IS_ADDR_V4MAPPED(&v6->sin6_addr))
            return ::inet_ntop(AF_INET, &v6->sin6_addr.s6_addr[12], text, sizeof text) ? text : "";
        return ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text) ? text : "";
    }
    return std::string();
}

// The address a connection came in on (IPv4 as such, not mapped) and its port.
std::string kitLocalAddress(int fd, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return std::string();
    return kitAddressText(address, &port);
}

// A browser on this machine opening "localhost".
bool kitLoopback(const std::string& address) { return address == "127.0.0.1" || address == "::1"; }

// The client has gone, or took too long: nobody is left to read an answer.
bool kitClientGone(const kitBeast::error_code& ec) {
    return ec == kitBeast::error::timeout || ec == kitHttp::error::end_of_stream || ec == kitAsio::error::eof ||
           ec == kitAsio::error::connection_reset || ec == kitAsio::ssl::error::stream_truncated;
}

// The parser refused what the client sent (rather than the socket failing under it).
bool kitParserRefused(const kitBeast::error_code& ec) {
    return ec.category() == kitHttp::make_error_code(kitHttp::error::bad_method).category() &&
           ec != kitHttp::error::partial_message;
}

// The connections whose handler answers later (HandlerArg::answerLater), each until the
// rest of its work comes. Shared with the Finish functions handed out, which may be
// called after the kit has stopped: they then drop the rest.
class KitWaitingRoom {
public:
    using Resume = std::function<void(HandlerArg::Rest)>;

    // A place for a handler still running.
    std::uint64_t reserve() {
        std::lock_guard<std::mutex> guard(lock);
        const std::uint64_t key = ++last;
        if (!stopped) waiting[key];
        return key;
    }
    // The handler has returned: resume takes the rest once it comes, at once when it came
    // while the handler was still running.
    void park(std::uint64_t key, Resume resume) { meet(key, std::move(resume), HandlerArg::Rest()); }
    void finish(std::uint64_t key, HandlerArg::Rest rest) { meet(key, Resume(), std::move(rest)); }
    // The handler failed after all: its error page leaves now, a rest that comes is dropped.
    void cancel(std::uint64_t key) {
        std::lock_guard<std::mutex> guard(lock);
        waiting.erase(key);
    }
    // No rest is taken any more; the connections that wait close now, while the kit they
    // belong to is still there.
    void stop() {
        std::map<std::uint64_t, Place> gone;  // closed after the lock is let go
        std::lock_guard<std::mutex> guard(lock);
        stopped = true;
        gone.swap(waiting);
    }

private:
    struct Place {
        Resume resume;
        HandlerArg::Rest rest;
    };
    // The handler's return and the rest of its work meet here, in either order: the
    // second to come sends the rest on.
    void meet(std::uint64_t key, Resume resume, HandlerArg::Rest rest) {
        std::lock_guard<std::mutex> guard(lock);
        const auto found = waiting.find(key);
        if (found == waiting.end()) return;
        Place& place = found->second;
        if (resume) place.resume = std::move(resume);
        if (rest) place.rest = std::move(rest);
        if (!place.resume || !place.rest) return;
        place.resume(std::move(place.rest));
        waiting.erase(found);
    }
    std::mutex lock;
    bool stopped = false;
    std::uint64_t last = 0;
    std::map<std::uint64_t, Place> waiting;
};

// What the kit shares between its I/O threads, its workers and the connections. The
// I/O context is the last member: it goes first, and the connections it still holds
// give their counts back to the members that are still there.
class KitCore {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit KitCore(HttpLimits limits)
        : limits(std::move(limits)),
          seats(KitCaps{this->limits.perAddress, this->limits.perClient, this->limits.connections,
                        this->limits.keptForOperator, this->limits.onTrial},
                this->limits.clock, kitBytesWaiting) {}

    const HttpLimits limits;
    // Set before the kit starts, read only afterwards: no lock.
    HttpKit::RefusalPage refusalPage;
    HttpKit::ErrorPage errorPage;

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
        const KitSeats::Admission admission = seats.admit(address, fd, kitLoopback(address));
        if (admission.close >= 0) ::shutdown(admission.close, SHUT_RDWR);
        if (admission.seat == 0) noteRefusal(address, admission.held, admission.open);
        return admission.seat;
    }
    // A connection let in on trial that takes its place closes another here, as admit
    // does; false when it has no place to take and is to be refused.
    bool advance(std::uint64_t seat, KitStage stage, const std::string& address) {
        std::lock_guard<std::mutex> guard(countLock);
        const KitSeats::Admission progress = seats.advance(seat, stage);
        if (progress.close >= 0) ::shutdown(progress.close, SHUT_RDWR);
        if (progress.seat == 0) noteRefusal(address, progress.held, progress.open);
        return progress.seat != 0;
    }
    // Gives the seat back, before the descriptor closes (unless it was closed to make
    // room already).
    void release(std::uint64_t seat) {
        std::lock_guard<std::mutex> guard(countLock);
        seats.release(seat);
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
        if (record && spare.size() < kitSpareRecords) spare.push_back(std::move(record));
    }

    std::unique_ptr<kitAsio::ssl::context> tls;
    std::unique_ptr<kitAsio::thread_pool> workers;
    const std::shared_ptr<KitWaitingRoom> waitingRoom = std::make_shared<KitWaitingRoom>();

private:
    Time clockNow() const { return limits.clock ? limits.clock() : std::chrono::steady_clock::now(); }

    // Bytes from the client wait unread: the connection the choice would close is heard
    // from now.
    static bool kitBytesWaiting(int fd) {
        int unread = 0;
        return ::ioctl(fd, FIONREAD, &unread) == 0 && unread > 0;
    }

    // Once per client in a while: a flood of connections does not flood the log.
    void noteRefusal(const std::string& address, int held, int open) {
        const Time now = clockNow();
        const std::string key = clientKey(address);
        const auto found = refusalsNoted.find(key);
        if (found != refusalsNoted.end() && now - found->second < kitRefusalNoteTime) return;
        if (refusalsNoted.size() >= static_cast<std::size_t>(limits.connections)) {
            for (auto it = refusalsNoted.begin(); it != refusalsNoted.end();)
                it = now - it->second < kitRefusalNoteTime ? std::next(it) : refusalsNoted.erase(it);
            if (refusalsNoted.size() >= static_cast<std::size_t>(limits.connections)) refusalsNoted.clear();
        }
        refusalsNoted[key] = now;
        Log(Log::info) << serverLogText("web_log_connections_full", addressKey(address), held, open);
    }

    std::map<std::string, KitHandler> handlers;
    std::mutex countLock;
    KitSeats seats;
    std::map<std::string, Time> refusalsNoted;
    std::mutex recordLock;
    std::vector<std::unique_ptr<HandlerArg>> spare;

public:
    kitAsio::io_context io{kitIoThreads};
};

// A connection's seat in its client's count: how far it has come, given back once,
// before its socket closes (the socket's owner declares it after the socket, so that it
// goes first).
class KitAdmission {
public:
    KitAdmission(KitCore& core, std::uint64_t seat, std::string address)
        : core(&core), seat(seat), address(std::move(address)) {}
    KitAdmission(KitAdmission&& other) noexcept
        : core(other.core), seat(other.seat), address(std::move(other.address)) {
        other.core = nullptr;
    }
    KitAdmission& operator=(KitAdmission&&) = delete;
    ~KitAdmission() { release(); }
    // False: the connection, let in on trial, is refused now that it is heard from.
    bool advance(KitStage stage) { return !core || core->advance(seat, stage, address); }
    void release() {
        if (core) core->release(seat);
        core = nullptr;
    }
    const std::string& text() const { return address; }

private:
    KitCore* core;
    std::uint64_t seat;
    std::string address;
};

// One connection from its first byte to its close: the TLS handshake (on a TLS port),
// the request head and body, the handler on a worker, the response, the close.
template <class Stream>
class KitConnection : public std::enable_shared_from_this<KitConnection<Stream>> {
public:
    static constexpr bool secure = std::is_same<Stream, KitTlsStream>::value;

    KitConnection(KitCore& core, Stream stream, KitAdmission admission, kitBeast::flat_buffer buffer)
        : core(core), stream(std::move(stream)), admission(std::move(admission)), buffer(std::move(buffer)) {}

    ~KitConnection() { core.giveBack(std::move(record)); }

    void start() {
        if constexpr (secure) {
            // The bytes already read to tell TLS from plain HTTP begin the handshake.
            stream.async_handshake(kitAsio::ssl::stream_base::server, buffer.data(),
                                   [self = this->shared_from_this()](const kitBeast::error_code& ec, std::size_t) {
                                       if (ec) return self->logDropped("TLS handshake", ec);
                                       self->admission.advance(KitStage::spoke);
                                       self->buffer.consume(self->buffer.size());
                                       self->readHead();
                                   });
        } else {
            // The first bytes are read on their own: the connection is heard from then,
            // and goes after its client's crowd when room is made.
            stream.async_read_some(buffer.prepare(kitFirstRead),
                                   [self = this->shared_from_this()](const kitBeast::error_code& ec, std::size_t n) {
                                       if (ec) return self->logDropped("request head", ec);
                                       self->buffer.commit(n);
                                       if (!self->admission.advance(KitStage::spoke)) return self->refuse(kitBusy);
                                       self->readHead();
                                   });
        }
    }

private:
    void logDropped(const char* stage, const kitBeast::error_code& ec) {
        Log(Log::debug) << "page server: " << admission.text() << ": " << stage << ": " << ec.message();
    }

    void readHead() {
        parser.emplace();
        limitKitParser(*parser);
        // The deadline set at the accept runs on: the head has one for the whole of it.
        kitHttp::async_read_header(stream, buffer, *parser,
                                   [self = this->shared_from_this()](const kitBeast::error_code& ec, std::size_t) {
                                       self->onHead(ec);
                                   });
    }

    void onHead(const kitBeast::error_code& ec) {
        if (ec == kitHttp::error::body_limit) return refuse(kitRefusal(KitRead::tooLarge));
        if (kitClientGone(ec)) return logDropped("request head", ec);
        if (ec) return refuse(kitRefusal(KitRead::bad));
        admission.advance(KitStage::spoke);
        const KitRead verdict = kitHeadVerdict(*parser);
        if (verdict != KitRead::complete) return refuse(kitRefusal(verdict));
        const kitBeast::string_view target = parser->get().target();
        path = kitRequestPath(std::string_view(target.data(), target.size()));
        handler = core.find(path);
        if (handler == nullptr) return refuse(kitNotFound);
        if (parser->is_done()) return dispatch();
        // The logged-in session's clients get the body a deadline of its own; any other
        // body has what is left of the one counted from the accept, not a fresh one for
        // every head a crowd sends and then holds.
        if (core.isOperator(admission.text()))
            kitBeast::get_lowest_layer(stream).expires_after(std::chrono::milliseconds(core.limits.requestDeadlineMs));
        const auto expect = parser->get().find(kitHttp::field::expect);
        if (expect != parser->get().end() && kitBeast::iequals(expect->value(), "100-continue")) {
            kitAsio::async_write(stream, kitAsio::buffer(kitContinue, sizeof kitContinue - 1),
                                 [self = this->shared_from_this()](const kitBeast::error_code& ec, std::size_t) {
                                     if (ec) return self->logDropped("continue", ec);
                                     self->readBody();
                                 });
            return;
        }
        readBody();
    }

    void readBody() {
        kitHttp::async_read(stream, buffer, *parser,
                            [self = this->shared_from_this()](const kitBeast::error_code& ec, std::size_t) {
                                if (ec == kitHttp::error::body_limit || ec == kitHttp::error::buffer_overflow)
                                    return self->refuse(kitRefusal(KitRead::tooLarge));
                                if (kitParserRefused(ec)) return self->refuse(kitRefusal(KitRead::bad));
                                if (ec) return self->logDropped("request body", ec);
                                self->dispatch();
                            });
    }

    void dispatch() {
        kitBeast::get_lowest_layer(stream).expires_never();
        admission.advance(KitStage::complete);
        record = core.takeRecord();
        fillKitRecord(parser->get(), secure, admission.text(), *record);
        parser.reset();
        if (handler->quick) {
            // Already on the connection's strand: answered without a hand-over to a
            // worker and back, two thread wake-ups that a loaded machine may delay.
            runHandler(handler->run);
            return respond();
        }
        kitAsio::post(*core.workers, [self = this->shared_from_this()]() mutable {
            const KitHandler& run = *self->handler;
            work(std::move(self), run.run, true);
        });
    }

    // On a worker: the handler, or the rest of its work, then the response, unless the
    // handler answers later (HandlerArg::answerLater): then the connection waits, holding
    // no worker, until the rest comes.
    static void work(std::shared_ptr<KitConnection> self, const HandlerArg::Rest& part, bool mayWait) {
        KitCore& core = self->core;
        std::uint64_t waiting = 0;
        if (mayWait)
            self->record->answerLater = [&core, &waiting] {
                waiting = core.waitingRoom->reserve();
                return HandlerArg::Finish([room = core.waitingRoom, key = waiting](HandlerArg::Rest rest) {
                    room->finish(key, std::move(rest));
                });
            };
        const bool ran = self->runHandler(part);
        self->record->answerLater = nullptr;
        if (waiting != 0 && ran) {
            core.waitingRoom->park(waiting, [self](HandlerArg::Rest rest) mutable {
                KitCore& kit = self->core;
                kitAsio::post(*kit.workers, [self = std::move(self), rest = std::move(rest)]() mutable {
                    work(std::move(self), rest, false);
                });
            });
            return;
        }
        if (waiting != 0) core.waitingRoom->cancel(waiting);
        // Back on the connection's own strand for the response.
        const auto executor = self->stream.get_executor();
        kitAsio::post(executor, [self = std::move(self)] { self->respond(); });
    }

    // On a worker: the record is this connection's alone until the response is out.
    // False when the handler failed (its response is the error page).
    bool runHandler(const HandlerArg::Rest& part) {
        HandlerArg& arg = *record;
        bool ran = false;
        try {
            part(arg);
            ran = true;
        } catch (const error& e) {
            Log(Log::error) << "ERROR: page " << path << ": " << e.getMessage();
            answerFailure(arg, e.getMessage());
        } catch (const std::exception& e) {
            Log(Log::error) << "ERROR: page " << path << ": " << e.what();
            answerFailure(arg, e.what());
        } catch (...) {
            Log(Log::error) << "ERROR: page " << path << ": unknown exception";
            answerFailure(arg, "Unknown exception.");
        }
        // The gate found the operator's session: room is kept for this client.
        if (arg.clientLoggedIn) core.operatorSeen(admission.text());
        return ran;
    }

    void answerFailure(HandlerArg& arg, const std::string& message) {
        arg.written = 0;
        if (core.errorPage) {
            core.errorPage(arg, message);
            return;
        }
        kitPrintf(arg, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        arg.flags |= HandlerArg::endOfOutput;
    }

    void respond() { send(record->out.data(), record->written); }

    // An answer before the request is all in: what the client still sends is read and
    // dropped for a moment after it, so that the close does not reset the connection
    // before the client has read the answer. The connection is closing from here on, not
    // from the end of the write: the client may have the answer before the write's
    // completion runs, and a newcomer of its address must not take the place of a
    // connection that has been answered.
    void answerAndClose(std::string answer) {
        lingering = true;
        admission.advance(KitStage::closing);
        refusal = std::move(answer);
        send(refusal.data(), refusal.size());
    }

    // A refusal of the kit's, with the page of the pages above it in the language of the
    // cookies of the head read so far.
    void refuse(const char* bare) {
        std::string cookies;
        if (parser) {
            const auto cookie = parser->get().find(kitHttp::field::cookie);
            if (cookie != parser->get().end()) cookies = std::string(cookie->value());
        }
        answerAndClose(kitRefusalWithPage(bare, core.refusalPage, cookies));
    }

    void send(const char* data, std::size_t size) {
        if (size == 0) return close();
        kitBeast::get_lowest_layer(stream).expires_after(kitWriteTime);
        kitAsio::async_write(stream, kitAsio::buffer(data, size),
                             [self = this->shared_from_this()](const kitBeast::error_code& ec, std::size_t) {
                                 if (ec) self->logDropped("response", ec);
                                 self->close();
                             });
    }

    // The connection counts against its client until its socket is closed: a client
    // that never takes its end of a closing connection holds a place of its own for
    // that time, not one of somebody else's.
    void close() {
        admission.advance(KitStage::lingering);
        const auto closingTime = std::chrono::milliseconds(core.limits.closingMs);
        if constexpr (secure) {
            kitBeast::get_lowest_layer(stream).expires_after(closingTime);
            stream.async_shutdown(
                [self = this->shared_from_this()](const kitBeast::error_code&) { self->closeSocket(); });
        } else {
            kitBeast::error_code ignored;
            stream.socket().shutdown(kitAsio::ip::tcp::socket::shutdown_send, ignored);
            if (lingering) {
                stream.expires_after(closingTime);
                return drain();
            }
            closeSocket();
        }
    }

    void drain() {
        buffer.consume(buffer.size());
        stream.async_read_some(buffer.prepare(16384),
                               [self = this->shared_from_this()](const kitBeast::error_code& ec, std::size_t) {
                                   if (!ec) return self->drain();
                                   self->closeSocket();
                               });
    }

    // The seat goes first: while it is counted, its descriptor is this socket's.
    void closeSocket() {
        admission.release();
        kitBeast::error_code ignored;
        kitBeast::get_lowest_layer(stream).socket().close(ignored);
    }

    KitCore& core;
    Stream stream;
    KitAdmission admission;
    kitBeast::flat_buffer buffer;
    std::optional<kitHttp::request_parser<kitHttp::string_body>> parser;
    std::string path;
    const KitHandler* handler = nullptr;
    std::unique_ptr<HandlerArg> record;
    bool lingering = false;
    std::string refusal;  // the answer of a refused request, until it is written
};

// The first bytes on a TLS port: a TLS client goes on to the handshake, a browser that
// speaks plain HTTP gets the redirect to HTTPS once its request head is in.
class KitTlsOpening : public std::enable_shared_from_this<KitTlsOpening> {
public:
    KitTlsOpening(KitCore& core, KitPlainStream stream, KitAdmission admission)
        : core(core), stream(std::move(stream)), admission(std::move(admission)) {}

    void start() {
        stream.async_read_some(buffer.prepare(1024),
                               [self = shared_from_this()](const kitBeast::error_code& ec, std::size_t n) {
                                   if (ec) return;
                                   self->buffer.commit(n);
                                   // Refused: closed without a word, as at the accept.
                                   if (!self->admission.advance(KitStage::spoke)) return;
                                   self->decide();
                               });
    }

private:
    void decide() {
        const auto* first = static_cast<const unsigned char*>(buffer.data().data());
        if (!startsPlainHttp(first[0])) {
            std::make_shared<KitConnection<KitTlsStream>>(core, KitTlsStream(std::move(stream), *core.tls),
                                                          std::move(admission), std::move(buffer))
                ->start();
            return;
        }
        parser.header_limit(kitHeadLimit);
        kitHttp::async_read_header(stream, buffer, parser,
                                   [self = shared_from_this()](const kitBeast::error_code& ec, std::size_t) {
                                       if (!ec) self->redirect();
                                   });
    }

    void redirect() {
        const auto host = parser.get().find(kitHttp::field::host);
        int port = 0;
        const std::string local = kitLocalAddress(stream.socket().native_handle(), port);
        const std::string url =
            redirectTarget(host == parser.get().end() ? std::string() : std::string(host->value()), local, port);
        if (url.empty()) return;
        answer = plainHttpRedirect(url);
        // Answered: no newcomer takes its place while the redirect is on its way.
        admission.advance(KitStage::closing);
        kitAsio::async_write(stream, kitAsio::buffer(answer),
                             [self = shared_from_this()](const kitBeast::error_code&, std::size_t) {
                                 self->admission.release();
                                 kitBeast::error_code ignored;
                                 self->stream.socket().shutdown(kitAsio::ip::tcp::socket::shutdown_send, ignored);
                                 self->stream.socket().close(ignored);
                             });
    }

    KitCore& core;
    KitPlainStream stream;
    KitAdmission admission;
    kitBeast::flat_buffer buffer{kitReadLimit};
    kitHttp::request_parser<kitHttp::empty_body> parser;
    std::string answer;
};

struct KitListener {
    KitListener(kitAsio::io_context& io, bool tls) : acceptor(io), retry(io), tls(tls) {}
    kitAsio::ip::tcp::acceptor acceptor;
    kitAsio::steady_timer retry;
    bool tls;
    // An accept that fails for want of descriptors or memory is tried again every
    // 100 ms for as long as the want lasts: its first failure is written, then one line
    // a minute at most. Touched only by the listener's own wait, one at a time: no lock.
    static constexpr auto failureNoteTime = std::chrono::seconds(60);
    std::optional<std::chrono::steady_clock::time_point> failureNoted;
    unsigned long failuresUnwritten = 0;
};

}  // namespace

struct HttpKit::Engine {
    explicit Engine(HttpLimits limits) : core(std::make_unique<KitCore>(limits)) {}

    void acceptNext(KitListener& listener) {
        listener.acceptor.async_wait(kitAsio::socket_base::wait_read, [this, &listener](const kitBeast::error_code& ec) {
            if (ec) return;  // closed
            for (int i = 0; i < kitAcceptBatch; ++i) {
                sockaddr_storage peer{};
                socklen_t length = sizeof peer;
                UniqueFd fd(::accept4(listener.acceptor.native_handle(), reinterpret_cast<sockaddr*>(&peer), &length,
                                      SOCK_NONBLOCK | SOCK_CLOEXEC));
                if (fd) {
                    try {
                        accepted(listener, std::move(fd), peer);
                    } catch (const std::exception& e) {
                        // That connection is lost (its descriptor closed with it); the
                        // listener goes on, armed again below.
                        Log(Log::error) << "ERROR: page server: accepting a connection: " << e.what();
                    }
                    continue;
                }
                if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                // Out of descriptors or memory: the waiting connections stay queued
                // in the kernel until some close.
                noteAcceptFailure(listener, errno);
                listener.retry.expires_after(std::chrono::milliseconds(100));
                listener.retry.async_wait([this, &listener](const kitBeast::error_code& waited) {
                    if (!waited) acceptNext(listener);
                });
                return;
            }
            acceptNext(listener);
        });
    }

    void noteAcceptFailure(KitListener& listener, int problem) {
        const auto now = core->limits.clock ? core->limits.clock() : std::chrono::steady_clock::now();
        if (listener.failureNoted && now >= *listener.failureNoted &&
            now - *listener.failureNoted < KitListener::failureNoteTime) {
            ++listener.failuresUnwritten;
            return;
        }
        Log(Log::warning) << "Warning: " << serverLogText("web_log_accept_failed", std::strerror(problem));
        // How many went unwritten is for the developer: the operator's line says what failed.
        if (listener.failuresUnwritten > 0)
            Log(Log::debug) << "page server: " << listener.failuresUnwritten
                            << " more failed accepts since the line before";
        listener.failureNoted = now;
        listener.failuresUnwritten = 0;
    }

    void accepted(KitListener& listener, UniqueFd fd, const sockaddr_storage& peer) {
        KitCore& kit = *core;
        const std::string address = kitAddressText(peer);
        const std::uint64_t seat = kit.admit(address, fd.get());
        if (seat == 0) {
            // Refused before a byte of it is read; a TLS client would not read the text.
            if (!listener.tls) {
                const std::string busy = kitRefusalWithPage(kitBusy, kit.refusalPage, std::string());
                ::send(fd.get(), busy.data(), busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            ::shutdown(fd.get(), SHUT_WR);
            return;
        }
        KitAdmission admission(kit, seat, address);
        // The response leaves in one write followed by the close: nothing to wait for.
        const int on = 1;
        ::setsockopt(fd.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Each connection's steps run one after the other on its strand, whichever of
        // the I/O threads takes them.
        kitAsio::ip::tcp::socket socket(kitAsio::make_strand(kit.io));
        kitBeast::error_code ec;
        socket.assign(peer.ss_family == AF_INET6 ? kitAsio::ip::tcp::v6() : kitAsio::ip::tcp::v4(), fd.get(), ec);
        if (ec) return;
        fd.release();
        KitPlainStream stream(std::move(socket));
        stream.expires_after(std::chrono::milliseconds(kit.limits.requestDeadlineMs));
        if (listener.tls)
            std::make_shared<KitTlsOpening>(kit, std::move(stream), std::move(admission))->start();
        else
            std::make_shared<KitConnection<KitPlainStream>>(kit, std::move(stream), std::move(admission),
                                                            kitBeast::flat_buffer(kitReadLimit))
                ->start();
    }

    void stop() {
        if (!core) return;
        core->waitingRoom->stop();
        core->io.stop();
        for (std::thread& thread : ioThreads) thread.join();
        ioThreads.clear();
        if (core->workers) core->workers->join();
        listeners.clear();
        // The connections still open close with the I/O context.
        core.reset();
    }

    std::unique_ptr<KitCore> core;
    std::vector<std::unique_ptr<KitListener>> listeners;
    std::vector<std::thread> ioThreads;
};

HttpKit::Options HttpKit::parseArguments(const std::vector<std::string>& arguments) {
    Options result;
    for (std::size_t i = 1; i + 1 < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        const std::string& value = arguments[i + 1];
        if (name == "-ports")
            result.ports = value;
        else if (name == "-ssl_cert")
            result.tls.certificatePath = value;
        else if (name == "-ssl_protocols")
            result.tls.protocols = value;
        else if (name == "-ssl_ciphers")
            result.tls.ciphers = value;
        else if (name == "-ssl_cipher_server_preference")
            result.tls.serverPreference = value;
    }
    return result;
}

std::vector<HttpKit::PortEntry> HttpKit::parsePorts(const std::string& ports) {
    std::vector<PortEntry> entries;
    std::size_t pos = 0;
    while ((pos = ports.find_first_not_of(" ,", pos)) != std::string::npos) {
        const std::size_t end = std::min(ports.find_first_of(" ,", pos), ports.size());
        const std::string entry = ports.substr(pos, end - pos);
        pos = end;
        entries.push_back({std::atoi(entry.c_str()), entry.back() == 's'});
    }
    return entries;
}

HttpKit::HttpKit(const std::vector<std::string>& arguments, std::string listenAddress, HttpLimits limits)
    : options(parseArguments(arguments)),
      listenAddress(std::move(listenAddress)),
      limits(limits),
      engine(std::make_unique<Engine>(limits)) {
    load_web_libraries();
}

HttpKit::~HttpKit() { finish(); }

bool HttpKit::start() {
    if (!engine->core) return false;
    started = true;
    KitCore& core = *engine->core;
    const std::vector<PortEntry> ports = parsePorts(options.ports);
    bool anyTls = false;
    for (const PortEntry& entry : ports) {
        if (entry.tls && options.tls.certificatePath.empty()) {
            printKitMessage("cannot add SSL socket, please specify certificate file");
            return false;
        }
        anyTls = anyTls || entry.tls;
    }
    if (anyTls) {
        try {
            core.tls = std::make_unique<kitAsio::ssl::context>(kitAsio::ssl::context::tls_server);
        } catch (const std::exception& e) {
            Log(Log::debug) << "page server: TLS context: " << e.what();
            printKitMessage("SSL_CTX_new error");
            return false;
        }
        if (!configureTlsContext(core.tls->native_handle(), options.tls)) return false;
    }
    for (const PortEntry& entry : ports) {
        ListeningSocket socket = openListeningSocket(listenAddress, entry.port);
        if (!socket.notice.empty()) printKitMessage(socket.notice);
        if (!socket.fd) {
            printKitMessage("open_listening_port(" + std::to_string(entry.port) + "): " + std::strerror(socket.problem));
            printKitMessage("cannot open port " + std::to_string(entry.port));
            engine->listeners.clear();
            return false;
        }
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        ::getsockname(socket.fd.get(), reinterpret_cast<sockaddr*>(&local), &length);
        auto listener = std::make_unique<KitListener>(core.io, entry.tls);
        kitBeast::error_code ec;
        listener->acceptor.assign(local.ss_family == AF_INET6 ? kitAsio::ip::tcp::v6() : kitAsio::ip::tcp::v4(),
                                  socket.fd.get(), ec);
        if (ec) {
            printKitMessage("open_listening_port(" + std::to_string(entry.port) + "): " + ec.message());
            printKitMessage("cannot open port " + std::to_string(entry.port));
            engine->listeners.clear();
            return false;
        }
        socket.fd.release();
        engine->listeners.push_back(std::move(listener));
    }
    core.workers = std::make_unique<kitAsio::thread_pool>(static_cast<std::size_t>(std::max(1, limits.workers)));
    for (const auto& listener : engine->listeners) engine->acceptNext(*listener);
    for (int i = 0; i < kitIoThreads; ++i)
        engine->ioThreads.emplace_back([&core] {
            for (;;) {
                try {
                    core.io.run();
                    return;
                } catch (const std::exception& e) {
                    // A connection's failure ends that connection, never the server.
                    Log(Log::error) << "ERROR: page server: " << e.what();
                }
            }
        });
    return true;
}

void HttpKit::registerUri(const std::string& uri, Handler handler, HandlerPlace place) {
    // The table is read without a lock once connections are served.
    if (started) throw std::logic_error("page handler " + uri + " registered after the HTTP kit started");
    if (engine->core) engine->core->add(uri, KitHandler{std::move(handler), place == HandlerPlace::connection});
}

void HttpKit::setRefusalPage(RefusalPage page) {
    if (started) throw std::logic_error("refusal page set after the HTTP kit started");
    if (engine->core) engine->core->refusalPage = std::move(page);
}

void HttpKit::setErrorPage(ErrorPage page) {
    if (started) throw std::logic_error("error page set after the HTTP kit started");
    if (engine->core) engine->core->errorPage = std::move(page);
}

int HttpKit::listeningPort() const {
    if (engine->listeners.empty()) return 0;
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (::getsockname(engine->listeners.front()->acceptor.native_handle(), reinterpret_cast<sockaddr*>(&local),
                      &length) != 0)
        return 0;
    int port = 0;
    kitAddressText(local, &port);
    return port;
}

void HttpKit::finish() {
    if (engine) engine->stop();
}

}  // namespace pageserver
