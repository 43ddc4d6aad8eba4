/*
 * One thread runs the whole proxy around a single poll, in serve. A client starts in heads, where
 * its request gathers until the blank line, and then either gets a refusal or moves to peers
 * together with its connection to the upstream port. From there, bytes read from one end are
 * written to the other. The test's thread shares the list of requested targets with it under the
 * mutex, and ends it through the wake pipe.
 */
#include "support/ConnectProxy.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <stdexcept>

namespace testsupport {

namespace {

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

// A send may take only part of the data, so it is repeated from where the last one stopped.
// MSG_NOSIGNAL turns a closed peer into a false result instead of a SIGPIPE that would end the
// test process.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

}  // namespace

ConnectProxy::ConnectProxy(int upstreamPort) : upstream(upstreamPort) {
    listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel pick a free port; getsockname then writes the chosen one back into
    // address.
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (listening < 0 || ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening, 16) != 0 || ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(wake, O_CLOEXEC) != 0)
        throw std::runtime_error("the proxy cannot listen");
    port = ntohs(address.sin_port);
    // Started last, because serve uses the listening socket and the wake pipe at once.
    thread = std::thread([this] { serve(); });
}

ConnectProxy::~ConnectProxy() {
    if (thread.joinable()) {
        const char stop = 's';
        // The byte makes serve leave its loop. The join comes before the descriptors are closed
        // below, since serve polls them until it ends.
        if (::write(wake[1], &stop, 1) == 1)
            thread.join();
        else
            thread.detach();
    }
    for (int fd : {listening, wake[0], wake[1]})
        if (fd >= 0) ::close(fd);
}

std::vector<std::string> ConnectProxy::tunnels() {
    std::lock_guard<std::mutex> lock(mutex);
    return asked;
}

void ConnectProxy::serve() {
    // Each client with what it has sent of its request while no tunnel is open.
    std::map<int, std::string> heads;
    // Each end of an open tunnel with the other end.
    std::map<int, int> peers;
    const auto closeTunnel = [&peers](int fd) {
        // Read before the erasures: afterwards peers[fd] would create an entry with 0, and
        // descriptor 0 would be closed.
        const int other = peers[fd];
        peers.erase(fd);
        peers.erase(other);
        ::close(fd);
        ::close(other);
    };
    for (;;) {
        // Built anew each round because clients and tunnels come and go. The wake pipe and the
        // listener keep places 0 and 1, so connections start at 2.
        std::vector<pollfd> watched = {{wake[0], POLLIN, 0}, {listening, POLLIN, 0}};
        for (const auto& h : heads) watched.push_back({h.first, POLLIN, 0});
        for (const auto& p : peers) watched.push_back({p.first, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0) continue;
        if (watched[0].revents) break;
        if (watched[1].revents) {
            const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
            // Naming the key creates an empty head, which is enough for the next round to watch
            // this client.
            if (fd >= 0) heads[fd];
        }
        for (std::size_t i = 2; i < watched.size(); ++i) {
            if (!watched[i].revents) continue;
            const int fd = watched[i].fd;
            char chunk[4096];
            // Not waiting: a descriptor closed above with its tunnel may have been
            // given out again since the poll.
            const ssize_t got = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
            if (peers.count(fd)) {
                // A read of 0 bytes means this end has closed. Either end closing, or a failed
                // write, takes down both.
                if (got <= 0 || !writeAll(peers[fd], chunk, static_cast<std::size_t>(got))) closeTunnel(fd);
                continue;
            }
            // A descriptor closed earlier in this round is in neither map and is passed over.
            if (!heads.count(fd)) continue;
            if (got <= 0) {
                ::close(fd);
                heads.erase(fd);
                continue;
            }
            std::string& head = heads[fd];
            head.append(chunk, static_cast<std::size_t>(got));
            const std::size_t end = head.find("\r\n\r\n");
            // A request may arrive in pieces; what has come so far stays in heads for the next
            // read.
            if (end == std::string::npos) continue;
            // Bytes after the blank line already belong to the tunnel and are passed on once it
            // opens. They are copied here because head refers into the map entry erased below.
            const std::string rest = head.substr(end + 4);
            const std::size_t target = head.find(' ');
            const bool isConnect = head.compare(0, 8, "CONNECT ") == 0;
            // In "CONNECT a.test:80 HTTP/1.1" the spaces are at 7 and 17, so 9 characters from 8
            // on are taken: "a.test:80".
            const std::string where = head.substr(target + 1, head.find(' ', target + 1) - target - 1);
            heads.erase(fd);
            // Recorded before the proxy reaches the host: a host that takes the
            // connection and keeps silent may have the client give up (and the test
            // look at the tunnels) before the proxy's thread comes back from connect.
            if (isConnect) {
                std::lock_guard<std::mutex> lock(mutex);
                asked.push_back(where);
            }
            // Any other method leaves server at -1, so it is refused with the same 502 as a failed
            // connect, but is not recorded.
            int server = isConnect ? ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
            const sockaddr_in address = loopback(upstream);
            if (server >= 0 && ::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                ::close(server);
                server = -1;
            }
            static const char refused[] = "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n";
            static const char opened[] = "HTTP/1.1 200 Connection established\r\n\r\n";
            if (server < 0) {
                writeAll(fd, refused, sizeof refused - 1);
                ::close(fd);
                continue;
            }
            // Entered under both ends, so that either finds the other; this precedes the writes
            // because closeTunnel needs both entries if one fails.
            peers[fd] = server;
            peers[server] = fd;
            if (!writeAll(fd, opened, sizeof opened - 1) || !writeAll(server, rest.data(), rest.size()))
                closeTunnel(fd);
        }
    }
    for (const auto& h : heads) ::close(h.first);
    // Both ends of a tunnel are keys, so closing the keys alone closes each descriptor once.
    for (const auto& p : peers) ::close(p.first);
}

}  // namespace testsupport
