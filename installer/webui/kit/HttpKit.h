#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/kit/HttpLimits.h"
#include "installer/webui/kit/TlsSettings.h"

namespace pageserver {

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
// accepted until its socket is closed, the moment after its answer included, against
// its address and its client (an IPv6 client by its /64, which any host on an IPv6
// network holds whole; an address the logged-in session was used from counts apart from
// its /64). At its address's cap (HttpLimits::perAddress) or its client's
// (HttpLimits::perClient) a new connection is let in on trial, closing nobody, and
// once its first bytes come it takes the place of that address's (or client's) own
// connection without a complete request heard from longest ago (the accept, or its
// last progress): a browser on an address a crowd shares (127.0.0.1, a LAN's /64) gets
// in, however far away its bytes are, and a crowd reconnecting what is closed never
// closes it. When its client's few places on trial are taken (HttpLimits::onTrial) it
// is refused at once (plain HTTP gets a 503) without a byte of it read. Many clients
// together cannot shut the operator out: part of HttpLimits::connections is kept for
// loopback and for the clients the logged-in session was used from (a handler that
// accepted the session says so in its record), and when the rest is taken, a
// connection without a complete request (no head yet, or a head and a body still to
// come), or one whose answer is written and waits for the client's end of it, of the
// client holding the most is closed to make room, rather than the newest refused; of
// such connections one that lingers after its answer goes first, then the one heard
// from longest ago. The request
// head has one deadline for the whole of it, counted from the accept; one request is
// served per connection, so no connection idles between requests. A client on IPv4
// reaching the dual-stack listener is seen by its IPv4 address, the same as on an IPv4
// listener. Handlers are registered before start().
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
    // The limits the kit serves with, its room sized (withKitRoom).
    const HttpLimits& limitsInUse() const { return limits; }
    // The port the first listener has (the one asked for, or the one given for 0).
    int listeningPort() const;
    // Closes the listeners and connections.
    void finish();

private:
    struct Engine;

    Options options;
    std::string listenAddress;
    HttpLimits limits;
    bool started = false;
    std::unique_ptr<Engine> engine;
};

}  // namespace pageserver
