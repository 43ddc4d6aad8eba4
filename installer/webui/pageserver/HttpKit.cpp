#include "installer/webui/pageserver/HttpKit.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/HttpConnection.h"
#include "installer/webui/pageserver/RequestHead.h"
#include "installer/webui/pageserver/Responses.h"

namespace pageserver {
namespace {

// Connections accepted but not yet taken by a worker; beyond this they are closed.
constexpr std::size_t queueLimit = 1024;

void say(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

const char* reasonOf(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 408: return "Request Timeout";
        case 413: return "Request Entity Too Large";
        case 417: return "Expectation Failed";
        case 431: return "Request Header Fields Too Large";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        case 505: return "HTTP Version Not Supported";
        default: return "Error";
    }
}

// The kit's own answers, for requests no page sees.
std::string statusAnswer(int status) {
    const std::string body = "Error " + std::to_string(status) + ": " + reasonOf(status) + "\n";
    return "HTTP/1.1 " + std::to_string(status) + " " + reasonOf(status) +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

void answerStatus(HttpConnection& connection, int status, Deadline deadline) {
    const std::string answer = statusAnswer(status);
    connection.writeAll(answer.data(), answer.size(), deadline);
}

Deadline after(std::chrono::milliseconds span) { return std::chrono::steady_clock::now() + span; }

// The address to listen on: the seam's literal, or the IPv6 any-address that also takes
// IPv4, or the IPv4 any-address where the system has no IPv6.
struct ListenAddress {
    sockaddr_storage address{};
    socklen_t length = 0;
    bool dualStack = false;
};

bool parseLiteral(std::string text, int port, ListenAddress& out) {
    if (text.size() > 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    auto* in4 = reinterpret_cast<sockaddr_in*>(&out.address);
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&out.address);
    if (::inet_pton(AF_INET, text.c_str(), &in4->sin_addr) == 1) {
        in4->sin_family = AF_INET;
        in4->sin_port = htons(static_cast<std::uint16_t>(port));
        out.length = sizeof(sockaddr_in);
        return true;
    }
    if (::inet_pton(AF_INET6, text.c_str(), &in6->sin6_addr) == 1) {
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(static_cast<std::uint16_t>(port));
        out.length = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

}  // namespace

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
      slots(limits.connectionsPerClient) {}

HttpKit::~HttpKit() { finish(); }

bool HttpKit::openListener(const PortEntry& entry) {
    ListenAddress where;
    int family = AF_INET6;
    UniqueFd socket;
    if (!listenAddress.empty()) {
        if (!parseLiteral(listenAddress, entry.port, where)) {
            say("open_listening_port(" + std::to_string(entry.port) + "): bad address " + listenAddress);
            say("cannot open port " + std::to_string(entry.port));
            failedPort = {entry.port, false};
            return false;
        }
        family = where.address.ss_family;
        socket.reset(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    } else {
        socket.reset(::socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (socket) {
            auto* in6 = reinterpret_cast<sockaddr_in6*>(&where.address);
            in6->sin6_family = AF_INET6;
            in6->sin6_addr = in6addr_any;
            in6->sin6_port = htons(static_cast<std::uint16_t>(entry.port));
            where.length = sizeof(sockaddr_in6);
            const int off = 0;
            if (::setsockopt(socket.get(), IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off) != 0)
                say(std::string("Unable to set socket option IPV6_V6ONLY to the listener, ") + std::strerror(errno));
        } else {
            // A host without IPv6 (disabled in its kernel): IPv4 alone.
            family = AF_INET;
            auto* in4 = reinterpret_cast<sockaddr_in*>(&where.address);
            in4->sin_family = AF_INET;
            in4->sin_addr.s_addr = htonl(INADDR_ANY);
            in4->sin_port = htons(static_cast<std::uint16_t>(entry.port));
            where.length = sizeof(sockaddr_in);
            socket.reset(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        }
    }
    const int on = 1;
    if (!socket || ::setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&where.address), where.length) != 0 ||
        ::listen(socket.get(), 128) != 0) {
        const int reason = errno;
        say("open_listening_port(" + std::to_string(entry.port) + "): " + std::strerror(reason));
        say("cannot open port " + std::to_string(entry.port));
        failedPort = {entry.port, reason == EADDRINUSE};
        return false;
    }
    listeners.push_back({std::move(socket), entry.tls});
    return true;
}

bool HttpKit::start() {
    // A client gone in the middle of its answer must not end the page server.
    ::signal(SIGPIPE, SIG_IGN);
    const std::vector<PortEntry> ports = parsePorts(options.ports);
    bool anyTls = false;
    for (const PortEntry& entry : ports) {
        if (entry.tls && options.tls.certificatePath.empty()) {
            say("cannot add SSL socket, please specify certificate file");
            return false;
        }
        anyTls = anyTls || entry.tls;
    }
    if (anyTls) {
        sslContext = SSL_CTX_new(TLS_server_method());
        if (sslContext == nullptr) {
            say("SSL_CTX_new error");
            return false;
        }
        if (!configureTlsContext(sslContext, options.tls)) return false;
    }
    for (const PortEntry& entry : ports)
        if (!openListener(entry)) return false;

    UniqueFd stopPipe[2];
    if (process_detail::make_pipe(stopPipe) != 0) {
        say("cannot allocate shttpd context");
        return false;
    }
    stopRead = std::move(stopPipe[0]);
    stopWrite = std::move(stopPipe[1]);
    acceptor = std::thread([this] { acceptLoop(); });
    for (std::size_t i = 0; i < limits.workers; ++i) workers.emplace_back([this] { workLoop(); });
    return true;
}

void HttpKit::registerUri(const std::string& uri, Handler handler) {
    std::unique_lock<std::shared_mutex> guard(tableLock);
    handlers[uri] = std::move(handler);
}

int HttpKit::listeningPort() const {
    if (listeners.empty()) return 0;
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(listeners.front().socket.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6&>(address).sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in&>(address).sin_port);
}

void HttpKit::finish() {
    if (stopWrite) {
        {
            std::lock_guard<std::mutex> guard(queueLock);
            stopping = true;
        }
        queueReady.notify_all();
        stopWrite.reset();  // the read end turns readable: every wait ends
    }
    if (acceptor.joinable()) acceptor.join();
    for (std::thread& worker : workers)
        if (worker.joinable()) worker.join();
    workers.clear();
    queue.clear();
    listeners.clear();
    stopRead.reset();
    if (sslContext != nullptr) SSL_CTX_free(sslContext);
    sslContext = nullptr;
}

void HttpKit::acceptLoop() {
    std::vector<pollfd> fds;
    for (const Listener& listener : listeners) fds.push_back({listener.socket.get(), POLLIN, 0});
    fds.push_back({stopRead.get(), POLLIN, 0});
    for (;;) {
        const int ready = ::poll(fds.data(), fds.size(), -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || fds.back().revents != 0) return;
        for (std::size_t i = 0; i < listeners.size(); ++i)
            if (fds[i].revents & POLLIN) admit(listeners[i]);
    }
}

// Takes every waiting connection of the listener; a client over its limit is told so
// (on plain HTTP) and closed before it can hold a worker.
void HttpKit::admit(const Listener& listener) {
    for (;;) {
        Pending pending;
        socklen_t length = sizeof pending.address;
        pending.socket.reset(::accept4(listener.socket.get(), reinterpret_cast<sockaddr*>(&pending.address), &length,
                                       SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!pending.socket) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                Log(Log::debug) << "page server: accept: " << std::strerror(errno);
            return;
        }
        pending.tls = listener.tls;
        pending.clientKey = ClientSlots::clientKey(pending.address);
        const ClientSlots::Answer answer = slots.take(pending.clientKey);
        if (answer != ClientSlots::Answer::taken) {
            if (answer == ClientSlots::Answer::refusedFirst)
                Log(Log::warning) << "WARNING: page server: refusing further connections from "
                                  << clientAddressText(pending.address) << ": " << limits.connectionsPerClient
                                  << " are open already";
            if (!pending.tls) {
                const std::string refusal = statusAnswer(503);
                const ssize_t n = ::send(pending.socket.get(), refusal.data(), refusal.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
                (void)n;  // best effort: the client is refused either way
            }
            continue;
        }
        std::unique_lock<std::mutex> guard(queueLock);
        if (queue.size() >= queueLimit) {
            guard.unlock();
            slots.give(pending.clientKey);
            continue;
        }
        queue.push_back(std::move(pending));
        guard.unlock();
        queueReady.notify_one();
    }
}

void HttpKit::workLoop() {
    for (;;) {
        Pending pending;
        {
            std::unique_lock<std::mutex> guard(queueLock);
            queueReady.wait(guard, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            pending = std::move(queue.front());
            queue.pop_front();
        }
        try {
            serve(pending);
        } catch (const std::exception& e) {
            Log(Log::error) << "ERROR: page server: " << e.what();
        }
        slots.give(pending.clientKey);
    }
}

void HttpKit::serve(Pending& pending) {
    // One request record per worker, kept from request to request: the response's
    // megabyte of room is allocated once, not per request.
    thread_local std::unique_ptr<HandlerArg> reused;
    if (!reused) reused = std::make_unique<HandlerArg>();
    HandlerArg& arg = *reused;
    arg.remoteAddress = clientAddressText(pending.address);

    HttpConnection connection(std::move(pending.socket), pending.tls ? sslContext : nullptr, stopRead.get());
    const Deadline headDeadline = after(limits.headDeadline);
    if (!connection.handshake(headDeadline)) {
        connection.close(false);
        return;
    }
    bool inputLeft = false;
    if (readRequest(connection, headDeadline, arg, inputLeft)) {
        dispatch(arg);
        if (arg.written > 0) connection.writeAll(arg.out.data(), arg.written, after(limits.bodyDeadline));
    }
    connection.close(inputLeft);
}

// Reads head and body into arg; false when the kit has answered (or the client is gone).
bool HttpKit::readRequest(HttpConnection& connection, Deadline headDeadline, HandlerArg& arg, bool& inputLeft) {
    std::string& received = arg.body;  // the head arrives here first; the body takes its place
    received.clear();
    char chunk[16384];
    std::size_t headEnd = std::string::npos;
    while ((headEnd = findHeadEnd(received.data(), received.size())) == std::string::npos) {
        if (received.size() >= maxHeadLength) {
            answerStatus(connection, 431, after(limits.bodyDeadline));
            inputLeft = true;
            return false;
        }
        const long n = connection.readSome(chunk, sizeof chunk, headDeadline);
        if (n <= 0) {
            if (connection.timedOut() && !received.empty()) answerStatus(connection, 408, after(limits.bodyDeadline));
            return false;
        }
        received.append(chunk, static_cast<std::size_t>(n));
    }
    if (headEnd > maxHeadLength) {
        answerStatus(connection, 431, after(limits.bodyDeadline));
        inputLeft = true;
        return false;
    }
    RequestHead head;
    if (const int status = parseRequestHead(received.data(), headEnd, head)) {
        answerStatus(connection, status, after(limits.bodyDeadline));
        inputLeft = true;
        return false;
    }
    if (head.contentLength > maxBodyLength) {
        answerStatus(connection, 413, after(limits.bodyDeadline));
        inputLeft = true;
        return false;
    }
    received.erase(0, headEnd);
    if (received.size() > head.contentLength) {
        received.resize(head.contentLength);
        inputLeft = true;  // more than the body: nothing the page server serves
    }
    const Deadline bodyDeadline = after(limits.bodyDeadline);
    if (head.expectsContinue && received.size() < head.contentLength) {
        const char goOn[] = "HTTP/1.1 100 Continue\r\n\r\n";
        if (!connection.writeAll(goOn, sizeof goOn - 1, bodyDeadline)) return false;
    }
    while (received.size() < head.contentLength) {
        const long n = connection.readSome(chunk, std::min(sizeof chunk, head.contentLength - received.size()),
                                           bodyDeadline);
        if (n <= 0) {
            if (connection.timedOut()) answerStatus(connection, 408, after(limits.bodyDeadline));
            return false;
        }
        received.append(chunk, static_cast<std::size_t>(n));
    }

    arg.method = std::move(head.method);
    arg.path = std::move(head.path);
    arg.hasQuery = head.hasQuery;
    arg.query = std::move(head.query);
    arg.https = connection.isTls();
    arg.headers.clear();
    for (auto& header : head.headers) arg.headers.emplace(std::move(header.first), std::move(header.second));
    arg.written = 0;
    arg.flags = 0;
    return true;
}

void HttpKit::dispatch(HandlerArg& arg) {
    Handler handler;
    {
        std::shared_lock<std::shared_mutex> guard(tableLock);
        const auto found = handlers.find(arg.path);
        if (found != handlers.end()) handler = found->second;
    }
    if (!handler) {
        const std::string answer = statusAnswer(404);
        writeRawBytes(arg, answer.data(), answer.size());
        return;
    }
    try {
        handler(arg);
    } catch (const error& e) {
        Log(Log::error) << "ERROR: page " << arg.path << ": " << e.getMessage();
        arg.written = 0;
        writeInternalErrorPage(arg, escapeHtmlLines(e.getMessage()));
    } catch (const std::exception& e) {
        Log(Log::error) << "ERROR: page " << arg.path << ": " << e.what();
        arg.written = 0;
        writeInternalErrorPage(arg, escapeHtmlLines(e.what()));
    } catch (...) {
        Log(Log::error) << "ERROR: page " << arg.path << ": unknown exception";
        arg.written = 0;
        writeInternalErrorPage(arg, "Unknown exception.");
    }
}

}  // namespace pageserver
