/*
 * Runs two local servers for tests, each on a thread of its own and on a free port. One wraps
 * httplib, records request targets under a mutex and can cut an answer short or stall it. The
 * other is a poll loop over raw sockets that reads and counts but never answers, and publishes its
 * counts through atomics. The first is ended by a flag and the library's stop, the second by a
 * byte on a pipe. silenceWords builds the time-out text for a URL.
 */
#include "support/HttpServer.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <stdexcept>

#include "common/messagestore/MessageFormat.h"

namespace testsupport {

TestHttpServer::TestHttpServer() {
    // As a production server would: without it, an answer on a reused connection
    // waits for the client's delayed acknowledgement of its headers (about 40 ms),
    // which tests and benchmarks would then measure instead of the client.
    server.set_tcp_nodelay(true);
    // Recorded before the answer goes out, so the client never sees an answer
    // whose request is not counted yet.
    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        std::lock_guard<std::mutex> lock(mutex);
        targets.push_back(req.target);
        return httplib::Server::HandlerResponse::Unhandled;
    });
}

TestHttpServer::~TestHttpServer() { stop(); }

void TestHttpServer::start() {
    // Bound before the thread starts, so port is set by the time start returns; the wait below
    // holds the caller until the server runs.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void TestHttpServer::stop() {
    // Set before the join: a provider made by stallAfter polls this flag, and the join could
    // otherwise wait out its ten seconds. After a first stop the thread is no longer joinable, so
    // the destructor's call does nothing more.
    stopping = true;
    if (thread.joinable()) {
        server.stop();
        thread.join();
    }
}

std::string TestHttpServer::base(const std::string& dir) const {
    return "http://127.0.0.1:" + std::to_string(port) + "/" + dir;
}

std::vector<std::string> TestHttpServer::requests() {
    std::lock_guard<std::mutex> lock(mutex);
    return targets;
}

size_t TestHttpServer::requestCount() { return requests().size(); }

void TestHttpServer::breakOffAfter(httplib::Response& res, const std::string& body, size_t sent,
                                   const char* contentType) {
    // The provider runs after the handler has returned, so body is copied into it. With 10 bytes
    // announced and sent at 4, the call at offset 0 writes 4 and the next, at offset 4, returns
    // false, which breaks off the answer. sent must not exceed the body's size.
    res.set_content_provider(body.size(), contentType, [body, sent](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset >= sent) return false;
        sink.write(body.data(), sent);
        return true;
    });
}

void TestHttpServer::stallAfter(httplib::Response& res, size_t length, const std::string& first,
                                const char* contentType) {
    res.set_content_provider(length, contentType, [this, first](size_t offset, size_t, httplib::DataSink& sink) {
        // first must hold at least one byte, as the offset moves on only by what is written.
        if (offset == 0) {
            sink.write(first.data(), first.size());
            return true;
        }
        for (int i = 0; i < 100 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return false;
    });
}

SilentListener::SilentListener() {
    listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed port asks the kernel for a free one; getsockname below reads back which it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listening < 0 || ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening, 16) != 0 || ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(wake, O_CLOEXEC) != 0)
        throw std::runtime_error("the silent listener cannot listen");
    port = ntohs(address.sin_port);
    thread = std::thread([this] { serve(); });
}

SilentListener::~SilentListener() {
    if (thread.joinable()) {
        const char stop = 's';
        // The join comes before the descriptors are closed, as serve() uses them until it ends.
        if (::write(wake[1], &stop, 1) == 1) thread.join();
        else thread.detach();
    }
    for (int fd : {listening, wake[0], wake[1]})
        if (fd >= 0) ::close(fd);
}

std::string SilentListener::base(const std::string& dir) const {
    return "http://127.0.0.1:" + std::to_string(port) + "/" + dir;
}

std::string SilentListener::secureBase(const std::string& dir) const {
    return "https://127.0.0.1:" + std::to_string(port) + "/" + dir;
}

std::function<std::chrono::steady_clock::time_point()> SilentListener::clockMovingBy(std::chrono::seconds silence) const {
    const auto start = std::chrono::steady_clock::now();
    // Time moves only with the count: with a silence of 30 s and two connections taken, the clock
    // reads start plus 60 s. It reads this object, which must outlive it.
    return [this, start, silence] { return start + silence * static_cast<int>(connectionCount()); };
}

void SilentListener::serve() {
    // Each connection with what it has sent of a request not yet ended.
    std::map<int, std::string> connections;
    for (;;) {
        // Rebuilt on each pass: slot 0 is the wake pipe, slot 1 the listener, the rest the
        // connections. One accepted below is watched from the next pass.
        std::vector<pollfd> watched = {{wake[0], POLLIN, 0}, {listening, POLLIN, 0}};
        for (const auto& c : connections) watched.push_back({c.first, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0) continue;
        if (watched[0].revents) break;
        if (watched[1].revents) {
            const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                connections[fd];
                ++accepted;
            }
        }
        for (std::size_t i = 2; i < watched.size(); ++i) {
            if (!watched[i].revents) continue;
            const int fd = watched[i].fd;
            char chunk[4096];
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got <= 0) {
                ::close(fd);
                connections.erase(fd);
                continue;
            }
            received += static_cast<std::size_t>(got);
            // Kept across reads, so an end of headers split between two of them is still found.
            std::string& pending = connections[fd];
            pending.append(chunk, static_cast<std::size_t>(got));
            // A request without a body ends with its headers.
            for (std::size_t end = pending.find("\r\n\r\n"); end != std::string::npos;
                 end = pending.find("\r\n\r\n")) {
                pending.erase(0, end + 4);
                ++requests;
            }
        }
    }
    for (const auto& c : connections) ::close(c.first);
}

std::string silenceWords(const std::string& url, long seconds) {
    const std::size_t begin = url.find("://") + 3;
    const std::string authority = url.substr(begin, url.find('/', begin) - begin);
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string::npos)
        return format_message(msg::err_transfer_timed_out, authority.substr(0, colon), authority.substr(colon + 1),
                              seconds);
    return format_message(msg::err_transfer_timed_out, authority, url.compare(0, 6, "https:") == 0 ? "443" : "80",
                          seconds);
}

}  // namespace testsupport
