#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/foundation/UniqueFd.h"
#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/kit/HttpLimits.h"
#include "installer/webui/kit/TlsSettings.h"

namespace pageserver::kit {

// The page server's HTTP kit: a thin layer of ours over the HTTP and TLS library that
// gives the pages exactly what they rely on. Handlers are found by the exact path. The
// whole body is read before a handler runs and the response leaves in one write after
// it: a handler never waits on a client. Handlers run side by side on a small pool of
// workers, each with a request record of its own (reused from one request to the
// next); a handler that touches shared state takes that state's own lock (the pages
// do). The static assets need no lock and no wait: they run on the I/O thread that
// read their request.
//
// Connections are served by a few I/O threads without blocking: a client that holds its
// connection open, idle or sending a byte now and then, costs a socket and a bounded
// buffer, never a worker. Each connection is counted (KitSeats) from the moment it is
// accepted until its socket is closed, the moment after its answer included. Before
// its request head is in, a connection cannot be told from a crowd's: it counts against
// the room alone (HttpLimits::connections, sized from the descriptors the process may
// open, whose soft limit the kit raises toward the hard one), and when the room is full
// the client holding the most gives its connection that lingers after its answer (or
// refusal), else its one silent longest (a TLS greeting unanswered past its grace is as
// silent), else its one with part of a body, so that a crowd reconnecting whatever is closed reaches a browser's
// connection only after every older one of its client. Once the head is in, what it says
// decides: a request the pages find the operator's (HttpKit::setStanding: the logged-in
// session, the one-time link) is never closed or refused for others; any other counts
// against its address (HttpLimits::perAddress) and its client (HttpLimits::perClient, an
// IPv6 client by its /64; an address the logged-in session was used from counts apart
// from its /64) while its request is read or answered, and at either cap takes the place
// of that address's (or client's) own connection with part of a body in heard from
// longest ago, or is refused (plain HTTP and TLS alike get a 503). Part of the room is
// kept for loopback and the clients the logged-in session was used from (a handler that
// accepted the session says so in its record). The request head has one deadline for
// the whole of it, counted from the accept; one request is served per connection, so no
// connection idles between requests. A client on IPv4 reaching the dual-stack listener
// is seen by its IPv4 address, the same as on an IPv4 listener. Handlers are registered
// before start().
class HttpKit {
public:
    using Handler = std::function<void(HandlerArg&)>;

    // Options from the argument vector ("-ports", "-ssl_cert", "-ssl_protocols",
    // "-ssl_ciphers", "-ssl_cipher_server_preference"); the first entry is the program.
    struct Options {
        std::string ports = "80";
        TlsSettings tls;
    };
    static Options parseArguments(const std::vector<std::string>& arguments);

    // One entry of the ports option: a leading decimal number, TLS with a trailing "s".
    struct PortEntry {
        int port;
        bool tls;
    };
    static std::vector<PortEntry> parsePorts(const std::string& ports);

    // listenAddress: an internal seam for tests (127.0.0.1); empty listens on all
    // addresses. limits: an internal seam for tests.
    HttpKit(const std::vector<std::string>& arguments, std::string listenAddress = std::string(),
            HttpLimits limits = HttpLimits());
    ~HttpKit();
    HttpKit(const HttpKit&) = delete;
    HttpKit& operator=(const HttpKit&) = delete;

    // Opens the listeners; prints the fatal text and returns false when it cannot.
    bool start();
    // Where a handler runs: on a worker, or, for one that only copies bytes it
    // already has and never waits (the embedded assets), at once on the connection's
    // own I/O thread, which saves the hand-over to a worker and back.
    enum class HandlerPlace { worker, connection };
    // Before start() only (std::logic_error after it): the table is fixed while serving.
    void registerUri(const std::string& uri, Handler handler, HandlerPlace place = HandlerPlace::worker);
    // The body of the page for a refusal the kit writes itself (400, 404, 405, 411, 413,
    // 503), given its status and the request's Cookie header (empty when none was read):
    // the pages above the kit know their style and the browser's language, the kit does
    // not. It runs on the I/O threads, holding no lock of the pages. Unset: the
    // refusals have no body. Before start() only (std::logic_error after it).
    using RefusalPage = std::function<std::string(int status, const std::string& cookies)>;
    void setRefusalPage(RefusalPage page);
    // The answer to a request whose handler threw: the handler's record, its output
    // emptied, and the failure's text as it is (not HTML). The pages above the kit write
    // it as their error page; the kit knows no page. It runs on the worker that ran the
    // handler. Unset: a bare 500. Before start() only (std::logic_error after it).
    using ErrorPage = std::function<void(HandlerArg& arg, const std::string& message)>;
    void setErrorPage(ErrorPage page);
    // Whether a request is the operator's own, by its head: the text after "?" of its
    // target (empty without one) and its Cookie header (empty without one). The pages
    // above the kit know the session and the one-time link; the kit does not. Such a
    // request is never closed or refused to make room for others: a crowd can fill its
    // address's caps, not the operator's. It runs on the I/O threads for every request
    // head, holding none of the pages' locks, and must answer without waiting on them.
    // Unset: no request is. Before start() only (std::logic_error after it).
    using Standing = std::function<bool(const std::string& query, const std::string& cookies)>;
    void setStanding(Standing standing);
    // The limits the kit serves with, its room sized (withRoom).
    const HttpLimits& limitsInUse() const { return limits; }
    // A listening socket of the port made before the kit (the page server's before it,
    // taken over by the installer that starts this one): served as it is, its queue
    // of connections with it, instead of a socket opened for the port, so that the port
    // is never free between the two. Before start() only (std::logic_error after it).
    void useListener(int port, UniqueFd listener);
    // The port the first listener has (the one asked for, or the one given for 0).
    int listeningPort() const;
    // Closes the listeners and connections.
    void finish();

private:
    struct Engine;

    Options options;
    std::string listenAddress;
    HttpLimits limits;
    std::vector<std::pair<int, UniqueFd>> handedListeners;
    bool started = false;
    std::unique_ptr<Engine> engine;
};

}  // namespace pageserver::kit
