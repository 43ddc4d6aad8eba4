#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "installer/webui/pageserver/HandlerArg.h"
#include "installer/webui/pageserver/TlsSettings.h"

struct mg_context;
struct mg_connection;

namespace pageserver {

// How much the HTTP kit gives clients (see HttpKit).
struct HttpLimits {
    int workers = 64;
    // For the whole request head; the body gets as long again.
    int requestDeadlineMs = 5000;
    int perAddress = 16;
};

// The page server's HTTP kit: a thin layer of ours over the HTTP library that gives the
// pages exactly what they rely on. Handlers are found by the exact path (the library
// also matches sub-paths; we do not). The whole body is read before a handler runs and
// the response leaves in one write after it: a handler never waits on a client.
// Handlers run side by side on the library's workers, each with the request record of
// its worker, reused from one request to the next; a handler that touches shared state
// takes that state's own lock (the pages do, the static assets need none).
//
// Against clients that hold connections open: the request head has one deadline for the
// whole of it (the library's request timeout, counted from the first byte it waits for,
// not per read), the body another, and the workers are many more than a browser opens
// at once. Once its head is in, a request from an address that already has
// HttpLimits::perAddress requests in progress is refused with 503. The library offers no
// hook between accepting a connection and reading its head, so a connection that has
// sent no complete head yet is bound by the deadline alone.
class HttpKit {
public:
    using Handler = std::function<void(HandlerArg&)>;
    // Bodies above this are refused with 413 before any handler sees them.
    static constexpr std::size_t maxBodyLength = HandlerArg::outputCapacity;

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
    void registerUri(const std::string& uri, Handler handler);
    // The port the first listener has (the one asked for, or the one given for 0).
    int listeningPort() const;
    // Closes the listeners and connections.
    void finish();

private:
    static int initTls(void* sslContext, void* self);
    static int dispatch(mg_connection* connection, void* self);
    static int beginRequest(mg_connection* connection);
    static void connectionClosed(const mg_connection* connection);
    int serve(mg_connection* connection);
    // False (and a 503 written) when the request's address has its share already.
    bool admit(mg_connection* connection);
    void release(const std::string& address);

    Options options;
    std::string listenAddress;
    HttpLimits limits;
    mg_context* context = nullptr;
    std::mutex tableLock;
    std::map<std::string, Handler> handlers;
    std::mutex addressLock;
    std::map<std::string, int> inProgress;  // requests being served, by client address
};

}  // namespace pageserver
