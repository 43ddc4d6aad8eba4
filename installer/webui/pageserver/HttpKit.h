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

// The page server's HTTP kit: a thin layer of ours over the HTTP library that gives the
// pages exactly what they rely on. Handlers are found by the exact path (the library
// also matches sub-paths; we do not). The whole body is read before a handler runs,
// outside the lock; each handler runs under one lock, so the page server's state is
// touched by one request at a time while slow or idle clients wait on threads of their
// own; the response leaves in one write after the lock is released.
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

    // listenAddress: an internal seam for tests (127.0.0.1); empty listens on all addresses.
    HttpKit(const std::vector<std::string>& arguments, std::string listenAddress = std::string());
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
    static int dispatch(mg_connection* connection, void* self);
    int serve(mg_connection* connection);

    Options options;
    std::string listenAddress;
    mg_context* context = nullptr;
    std::mutex handlerLock;  // one handler at a time
    std::mutex tableLock;
    std::map<std::string, Handler> handlers;
};

}  // namespace pageserver
