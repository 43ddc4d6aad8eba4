#include "support_crowd.h"

#include <fcntl.h>
#include <openssl/bio.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "support_page_server.h"

namespace pagetest {

void boundWaits(int fd, int seconds) {
    timeval bound{seconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
}

TlsClient::TlsClient(int fd) : context(SSL_CTX_new(TLS_client_method())) {
    SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
    ssl = SSL_new(context);
    SSL_set_fd(ssl, fd);
    if (SSL_connect(ssl) != 1) {
        SSL_free(ssl);
        ssl = nullptr;
    }
}

TlsClient::~TlsClient() {
    if (ssl) SSL_free(ssl);
    SSL_CTX_free(context);
}

bool TlsClient::writeAll(const char* data, std::size_t size) {
    while (ssl && size > 0) {
        const int n = SSL_write(ssl, data, static_cast<int>(std::min<std::size_t>(size, 1 << 20)));
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return ssl != nullptr;
}

bool TlsClient::readToEnd(std::string& into) {
    char buffer[16384];
    int n = 0;
    while (ssl && (errno = 0, n = SSL_read(ssl, buffer, sizeof buffer)) > 0)
        into.append(buffer, static_cast<std::size_t>(n));
    return !(errno == EAGAIN || errno == EWOULDBLOCK);
}

std::string tlsClientHello() {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL* ssl = SSL_new(context);
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(ssl, in, out);
    SSL_set_connect_state(ssl);
    SSL_do_handshake(ssl);  // wants the server's answer: the greeting is out
    char* data = nullptr;
    const long size = BIO_get_mem_data(out, &data);
    std::string hello(data, static_cast<std::size_t>(size > 0 ? size : 0));
    SSL_free(ssl);
    SSL_CTX_free(context);
    return hello;
}

Crowd::Crowd(std::vector<std::string> addresses, int each, int port)
    : Crowd(std::move(addresses), each, port, Manner()) {}

Crowd::Crowd(std::vector<std::string> addresses, int each, int port, Manner manner)
    : port(port), manner(std::move(manner)) {
    for (const std::string& address : addresses)
        for (int i = 0; i < each; ++i) {
            members.push_back(std::make_unique<Member>());
            members.back()->address = address;
            open(*members.back());
        }
    thread = std::thread([this] { holdOn(); });
}

Crowd::~Crowd() {
    stopped = true;
    thread.join();
}

bool Crowd::waitUntilTurnedAway(int count) {
    std::unique_lock<std::mutex> guard(lock);
    return reopenedMore.wait_for(guard, std::chrono::seconds(60), [&] { return reopens >= count; });
}

int Crowd::opened() {
    std::lock_guard<std::mutex> guard(lock);
    return reopens + static_cast<int>(members.size());
}

// Connects, shakes hands and sends the opening; the member stays closed when any of it
// fails (the server closed or refused it).
void Crowd::open(Member& member) {
    member.tls.reset();
    member.fd.reset(connectFrom(member.address, port));
    member.opened = std::chrono::steady_clock::now();
    if (!member.fd) return;
    boundWaits(member.fd.get());
    const std::string& opening = manner.opening;
    if (manner.tls) {
        member.tls = std::make_unique<TlsClient>(member.fd.get());
        if (!member.tls->writeAll(opening.data(), opening.size())) return close(member);
        // What the server sends from now on (a session ticket) is read without waiting.
        ::fcntl(member.fd.get(), F_SETFL, ::fcntl(member.fd.get(), F_GETFL) | O_NONBLOCK);
    } else if (!opening.empty() && ::send(member.fd.get(), opening.data(), opening.size(), MSG_NOSIGNAL) !=
                                       static_cast<ssize_t>(opening.size())) {
        close(member);
    }
}

void Crowd::close(Member& member) {
    member.tls.reset();
    member.fd.reset();
}

// The server spoke: over TLS perhaps only a session ticket; anything else is the end of
// the connection (an answer before the close, or the close itself), or with
// readsAnswers, part of an answer read on to the close (with leftOpen, the answer read
// is the end of it for the client).
bool Crowd::closedByServer(Member& member) {
    char buffer[4096];
    if (!member.tls) {
        if (!manner.readsAnswers) return true;
        for (;;) {
            const ssize_t n = ::recv(member.fd.get(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) continue;
            return n == 0 || !(errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) || manner.leftOpen > 0;
        }
    }
    if (!member.tls->ssl) return true;
    for (;;) {
        const int n = SSL_read(member.tls->ssl, buffer, sizeof buffer);
        if (n > 0) {
            if (manner.readsAnswers) continue;
            return true;
        }
        return SSL_get_error(member.tls->ssl, n) != SSL_ERROR_WANT_READ;
    }
}

void Crowd::holdOn() {
    std::vector<pollfd> watched(members.size());
    while (!stopped) {
        if (manner.holdMs > 0) {
            // Its own pace: each connection held its time, whatever the server says.
            const auto now = std::chrono::steady_clock::now();
            for (auto& member : members)
                if (member->fd && now - member->opened >= std::chrono::milliseconds(manner.holdMs)) close(*member);
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            Member& member = *members[i];
            if (!member.fd) {
                {
                    std::lock_guard<std::mutex> guard(lock);
                    if (reopens + static_cast<int>(members.size()) >= manner.maxOpens) {
                        watched[i] = pollfd{-1, POLLIN, 0};
                        continue;
                    }
                    ++reopens;
                    reopenedMore.notify_all();
                }
                open(member);
            }
            watched[i] = pollfd{member.fd && manner.holdMs == 0 ? member.fd.get() : -1, POLLIN, 0};
        }
        // Woken by a close or a refusal; now and then to see whether to stop (and, when
        // it holds each connection its time, to see whose time is up).
        if (::poll(watched.data(), watched.size(), manner.holdMs > 0 ? 10 : 100) <= 0) continue;
        for (std::size_t i = 0; i < members.size(); ++i) {
            Member& member = *members[i];
            if (watched[i].revents == 0 || !closedByServer(member)) continue;
            if (manner.leftOpen > 0 && !member.tls) {
                member.left.push_back(std::move(member.fd));
                if (member.left.size() > static_cast<std::size_t>(manner.leftOpen)) member.left.pop_front();
            }
            close(member);
        }
    }
}

}  // namespace pagetest
