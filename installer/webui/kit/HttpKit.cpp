/*
 * Runs the page server's network side: turns the argument vector into ports and TLS settings,
 * opens one listener per port, accepts connections and hands each to startConnection. HttpKit is
 * the outer face and Engine holds what runs behind it: the KitCore shared by all connections, the
 * listeners and the I/O threads. Handlers, pages and handed sockets must be given before start(),
 * because the threads it launches read them without a lock. From there an accepted descriptor
 * passes through admit(), which grants a seat or refuses, and then onto a strand of the I/O
 * context. finish() takes it all down in a fixed order, after which the kit cannot be started
 * again.
 */
#include "installer/webui/kit/HttpKit.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>

#include "common/foundation/Log.h"
#include "common/foundation/UniqueFd.h"
#include "installer/webui/kit/KitConnection.h"
#include "installer/webui/kit/KitCore.h"
#include "installer/webui/kit/PortHolder.h"
#include "installer/webui/kit/ServerLog.h"
#include "installer/webui/kit/WebLibraries.h"

namespace pageserver::kit {

// The core spells the pages' answer types again, so that it needs no HttpKit.h (which
// needs nothing of the core): one type each all the same.
static_assert(std::is_same<HttpKit::RefusalPage, KitRefusalPage>::value, "the refusal page's type is the core's");
static_assert(std::is_same<HttpKit::ErrorPage, KitErrorPage>::value, "the error page's type is the core's");
static_assert(std::is_same<HttpKit::Standing, KitStanding>::value, "the standing's type is the core's");

namespace {

// Connections accepted in one go before the other listeners and connections get a turn.
const int acceptBatch = 64;

// The callbacks armed in acceptNext hold a reference to this object, so it must keep its address
// and outlive them. That is why Engine keeps each one behind a unique_ptr and clears them after
// the I/O threads have ended.
struct KitListener {
    KitListener(asio::io_context& io, bool tls) : acceptor(io), retry(io), tls(tls) {}
    asio::ip::tcp::acceptor acceptor;
    asio::steady_timer retry;
    bool tls;
    // An accept that fails for want of descriptors or memory is tried again every
    // 100 ms for as long as the want lasts: its first failure is written, then one line
    // a minute at most. Touched only by the listener's own wait, one at a time: no lock.
    static constexpr auto failureNoteTime = std::chrono::seconds(60);
    // Empty until the first failure, so that one is written whatever the clock says.
    std::optional<std::chrono::steady_clock::time_point> failureNoted;
    unsigned long failuresUnwritten = 0;
};

}  // namespace

struct HttpKit::Engine {
    explicit Engine(HttpLimits limits) : core(std::make_unique<KitCore>(limits)) {}

    // Keeps one wait pending per listener: the callback drains the queue and then arms either the
    // next wait or the retry timer, not both. Two chains on one listener would race on its failure
    // fields.
    void acceptNext(KitListener& listener) {
        listener.acceptor.async_wait(asio::socket_base::wait_read, [this, &listener](const beast::error_code& ec) {
            if (ec) return;  // closed
            for (int i = 0; i < acceptBatch; ++i) {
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
                        DebugLog() << "ERROR: page server: accepting a connection: " << e.what();
                    }
                    continue;
                }
                // These errors concern the call or the one connection, not the listener, so the
                // loop goes on; each still uses up one of the batch's turns, which keeps the loop
                // bounded.
                if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
                // The queue is empty: leave the loop and wait for the socket to become readable
                // again.
                if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                // Out of descriptors or memory: the waiting connections stay queued
                // in the kernel until some close.
                noteAcceptFailure(listener, errno);
                // The listening socket stays readable while connections are queued, so arming the
                // wait at once would fail again at once and spin. The timer spaces the attempts
                // out.
                listener.retry.expires_after(std::chrono::milliseconds(100));
                listener.retry.async_wait([this, &listener](const beast::error_code& waited) {
                    if (!waited) acceptNext(listener);
                });
                // Returns past the acceptNext below: the timer's callback carries the chain on.
                return;
            }
            acceptNext(listener);
        });
    }

    void noteAcceptFailure(KitListener& listener, int problem) {
        const auto now = core->clockNow();
        // A clock that stepped back counts as a new period, so a failure is written rather than
        // held back for an unknown time. With retries exactly 100 ms apart, the failure at 0 s is
        // written, those from 0.1 s to 59.9 s are counted (599), and the one at 60 s is written
        // with that count.
        if (listener.failureNoted && now >= *listener.failureNoted &&
            now - *listener.failureNoted < KitListener::failureNoteTime) {
            ++listener.failuresUnwritten;
            return;
        }
        Log::say(Log::warning, Log::Mark::warning, serverLogText(msg::web_log_accept_failed, std::strerror(problem)));
        // How many went unwritten is for the developer: the operator's line says what failed.
        if (listener.failuresUnwritten > 0)
            DebugLog() << "page server: " << listener.failuresUnwritten
                            << " more failed accepts since the line before";
        listener.failureNoted = now;
        listener.failuresUnwritten = 0;
    }

    // Owns the descriptor until the socket has taken it over, so each early return, or an
    // exception before then, closes it through UniqueFd.
    void accepted(KitListener& listener, UniqueFd fd, const sockaddr_storage& peer) {
        KitCore& kit = *core;
        const std::string address = addressText(peer);
        const std::uint64_t seat = kit.admit(address, fd.get());
        if (seat == 0) {
            // Refused before a byte of it is read; a TLS client would not read the text.
            if (!listener.tls) {
                // No request was read, hence the empty cookies. The send is tried once without
                // waiting, since this runs on an I/O thread, and MSG_NOSIGNAL keeps a client
                // already gone from raising SIGPIPE.
                const std::string busy = refusalWithPage(busyAnswer, kit.refusalPage, std::string());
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
        asio::ip::tcp::socket socket(asio::make_strand(kit.io));
        beast::error_code ec;
        socket.assign(peer.ss_family == AF_INET6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), fd.get(), ec);
        if (ec) return;
        // Released only after assign succeeded: earlier, a failed assign would leak the
        // descriptor; without it, two owners would close the same number.
        fd.release();
        KitPlainStream stream(std::move(socket));
        // Set before any TLS handshake, so the time for the handshake comes out of the same
        // deadline as the request head.
        stream.expires_after(std::chrono::milliseconds(kit.limits.requestDeadlineMs));
        startConnection(kit, std::move(stream), std::move(admission), listener.tls);
    }

    // The order matters: the I/O threads are joined first so that no callback still uses a
    // listener, then the workers, whose handlers may still use the core. The listeners go before
    // the core because their acceptors and timers belong to its I/O context. A second call finds
    // no core and returns. It must not be called from an I/O thread or a worker, which would be
    // joining itself.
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

// Reads name and value in pairs from index 1. An unknown name is skipped with its value, a last
// name without a value is ignored, and a repeated name takes its last value.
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

// "80, 443s" gives {80, plain} and {443, TLS}: atoi stops at the "s", and the last character
// decides TLS. An entry without leading digits becomes port 0, and an empty text gives no entries.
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

// The engine is built from this->limits, the member with its room sized; the parameter of the same
// name has been moved from by then. This relies on limits being declared before engine in the
// class.
HttpKit::HttpKit(const std::vector<std::string>& arguments, std::string listenAddress, HttpLimits limits)
    : options(parseArguments(arguments)),
      listenAddress(std::move(listenAddress)),
      limits(withRoom(std::move(limits))),
      engine(std::make_unique<Engine>(this->limits)) {
    load_web_libraries();
}

HttpKit::~HttpKit() { finish(); }

bool HttpKit::start() {
    if (!engine->core) return false;
    // Set before anything can fail, so a failed start closes registration too.
    started = true;
    KitCore& core = *engine->core;
    const std::vector<PortEntry> ports = parsePorts(options.ports);
    bool anyTls = false;
    for (const PortEntry& entry : ports) {
        // All entries are checked before the first socket is opened, so a missing certificate
        // leaves no port touched.
        if (entry.tls && options.tls.certificatePath.empty()) {
            printKitMessage("cannot add SSL socket, please specify certificate file");
            return false;
        }
        anyTls = anyTls || entry.tls;
    }
    if (anyTls) {
        try {
            core.tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
        } catch (const std::exception& e) {
            DebugLog() << "page server: TLS context: " << e.what();
            printKitMessage("SSL_CTX_new error");
            return false;
        }
        if (!configureTlsContext(core.tls->native_handle(), options.tls)) return false;
    }
    for (const PortEntry& entry : ports) {
        ListeningSocket socket;
        // A handed socket is matched by the port number it was given with, not by the port it is
        // bound to; the first match is used.
        const auto handed = std::find_if(handedListeners.begin(), handedListeners.end(),
                                         [&entry](const auto& listener) { return listener.first == entry.port; });
        if (handed != handedListeners.end())
            socket.fd = std::move(handed->second);
        else
            socket = openListeningSocket(listenAddress, entry.port);
        if (!socket.notice.empty()) printKitMessage(socket.notice);
        if (!socket.fd) {
            printKitMessage("open_listening_port(" + std::to_string(entry.port) + "): " + std::strerror(socket.problem));
            printKitMessage("cannot open port " + std::to_string(entry.port));
            engine->listeners.clear();
            return false;
        }
        // The family is asked of the socket itself, as a handed one may be of either, and the
        // acceptor must be told the right one.
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        ::getsockname(socket.fd.get(), reinterpret_cast<sockaddr*>(&local), &length);
        auto listener = std::make_unique<KitListener>(core.io, entry.tls);
        beast::error_code ec;
        listener->acceptor.assign(local.ss_family == AF_INET6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(),
                                  socket.fd.get(), ec);
        if (ec) {
            printKitMessage("open_listening_port(" + std::to_string(entry.port) + "): " + ec.message());
            printKitMessage("cannot open port " + std::to_string(entry.port));
            // Closes the ports already opened: the kit listens on all its entries or on none.
            engine->listeners.clear();
            return false;
        }
        socket.fd.release();
        engine->listeners.push_back(std::move(listener));
    }
    core.workers = std::make_unique<asio::thread_pool>(static_cast<std::size_t>(std::max(1, limits.workers)));
    // Armed before the threads start, because io.run() returns as soon as the context has no work.
    // The workers exist by now too, ready for the first request.
    for (const auto& listener : engine->listeners) engine->acceptNext(*listener);
    for (int i = 0; i < ioThreadCount; ++i)
        engine->ioThreads.emplace_back([&core] {
            for (;;) {
                // After an exception left run(), it may be called again without a restart of the
                // context. A normal return, as after stop(), ends the thread.
                try {
                    core.io.run();
                    return;
                } catch (const std::exception& e) {
                    // A connection's failure ends that connection, never the server.
                    DebugLog() << "ERROR: page server: " << e.what();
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

void HttpKit::setStanding(Standing standing) {
    if (started) throw std::logic_error("standing set after the HTTP kit started");
    if (engine->core) engine->core->standing = std::move(standing);
}

// A socket whose port is not among the ports option is not served, but stays open until the kit is
// destroyed.
void HttpKit::useListener(int port, UniqueFd listener) {
    if (started) throw std::logic_error("listener handed to the HTTP kit after it started");
    handedListeners.emplace_back(port, std::move(listener));
}

// Asks the kernel, so a port given as 0 yields the one really bound. Returns 0 before a successful
// start and after finish(), when there are no listeners.
int HttpKit::listeningPort() const {
    if (engine->listeners.empty()) return 0;
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (::getsockname(engine->listeners.front()->acceptor.native_handle(), reinterpret_cast<sockaddr*>(&local),
                      &length) != 0)
        return 0;
    int port = 0;
    addressText(local, &port);
    return port;
}

void HttpKit::finish() {
    if (engine) engine->stop();
}

}  // namespace pageserver::kit
