#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/UniqueFd.h"
#include "installer/webui/pageserver/ClientSlots.h"
#include "installer/webui/pageserver/HandlerArg.h"
#include "installer/webui/pageserver/TlsSettings.h"

typedef struct ssl_ctx_st SSL_CTX;

namespace pageserver {

class HttpConnection;

// What one client may cost. A browser opens six connections to a host at most.
struct HttpLimits {
    std::size_t workers = 32;
    std::size_t connectionsPerClient = 8;
    // From the moment a worker takes the connection to the end of the request head,
    // the TLS handshake included.
    std::chrono::milliseconds headDeadline{4000};
    // For the body, and again for sending the answer.
    std::chrono::milliseconds bodyDeadline{30000};
};
// The page server's HTTP kit: a small HTTP/1.1 server of its own that gives the pages
// exactly what they rely on, one request per connection. Handlers are found by the
// exact path. A few workers serve the connections; each reads a whole request (its head
// within a short deadline, its body), calls the handler and sends its output in one
// write. Handlers run side by side: whatever state they share, they guard themselves.
class HttpKit {
public:
    using Handler = std::function<void(HandlerArg&)>;
    // Bodies above this are refused with 413 before any handler sees them.
    static constexpr std::size_t maxBodyLength = HandlerArg::outputCapacity;
    // A request line and headers longer than this are refused with 431.
    static constexpr std::size_t maxHeadLength = 16384;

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

    // listenAddress: an internal seam for tests (an IPv4 or IPv6 address such as
    // 127.0.0.1 or ::1); empty listens on every address, IPv6 and IPv4 on one socket.
    explicit HttpKit(const std::vector<std::string>& arguments, std::string listenAddress = std::string(),
                     HttpLimits limits = HttpLimits());
    ~HttpKit();
    HttpKit(const HttpKit&) = delete;
    HttpKit& operator=(const HttpKit&) = delete;

    // Opens the listeners and starts serving; prints the fatal text and returns false
    // when it cannot.
    bool start();
    // Why start() failed over a port: the port, and whether another program holds it.
    struct PortFailure {
        int port = 0;
        bool inUse = false;
    };
    const PortFailure& portFailure() const { return failedPort; }

    void registerUri(const std::string& uri, Handler handler);
    // The port the first listener has (the one asked for, or the one given for 0).
    int listeningPort() const;
    // Stops serving: closes the listeners and ends every connection.
    void finish();

private:
    struct Pending {
        UniqueFd socket;
        bool tls;
        sockaddr_storage address;
        std::string clientKey;
    };
    struct Listener {
        UniqueFd socket;
        bool tls;
    };

    bool openListener(const PortEntry& entry);
    void acceptLoop();
    void admit(const Listener& listener);
    void workLoop();
    void serve(Pending& pending);
    bool readRequest(HttpConnection& connection, std::chrono::steady_clock::time_point headDeadline, HandlerArg& arg,
                     bool& inputLeft);
    void dispatch(HandlerArg& arg);

    Options options;
    std::string listenAddress;
    HttpLimits limits;
    PortFailure failedPort;
    std::vector<Listener> listeners;
    SSL_CTX* sslContext = nullptr;
    UniqueFd stopRead, stopWrite;  // readable once the kit stops

    ClientSlots slots;
    std::mutex queueLock;
    std::condition_variable queueReady;
    std::deque<Pending> queue;
    bool stopping = false;
    std::thread acceptor;
    std::vector<std::thread> workers;

    std::shared_mutex tableLock;
    std::map<std::string, Handler> handlers;
};

}  // namespace pageserver
