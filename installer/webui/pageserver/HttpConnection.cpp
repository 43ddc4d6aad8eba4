/*
 * Moves bytes over one accepted socket, plain or through OpenSSL, without waiting past a deadline
 * or a stop. Each operation tries first and, when the socket is not ready, waits in waitFor and
 * tries again; TLS calls get there through waitForTls, which knows the direction OpenSSL needs. On
 * a TLS connection handshake() comes before reading and writing, and close() last. The TLS calls
 * have no flag against blocking, so their deadlines hold only on a non-blocking socket.
 */
#include "installer/webui/pageserver/HttpConnection.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace pageserver {
namespace {

// How long a closing connection waits for the client to take its answer, and how much
// of its leftover input is read meanwhile.
constexpr std::chrono::milliseconds lingerTime{2000};
constexpr std::size_t lingerBytes = 4 * 1048576;

int millisecondsUntil(Deadline deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The count is cut to whole milliseconds, so 0.4 ms left counts as 0 and waits 1 ms instead of
    // ending early. The upper bound keeps the value within an int.
    return static_cast<int>(std::max<long long>(0, std::min<long long>(left.count() + 1, 1 << 30)));
}

}  // namespace

HttpConnection::HttpConnection(UniqueFd socket, SSL_CTX* tls, int stopFd) : socket(std::move(socket)), stopFd(stopFd) {
    if (tls == nullptr) return;
    ssl = SSL_new(tls);
    // The parameter of the same name has been moved from by now, so the member is named through
    // this.
    if (ssl != nullptr && SSL_set_fd(ssl, this->socket.get()) != 1) {
        SSL_free(ssl);
        ssl = nullptr;
    }
}

HttpConnection::~HttpConnection() {
    // SSL_free does not close the descriptor set by SSL_set_fd; the socket member does that after
    // this body.
    if (ssl != nullptr) SSL_free(ssl);
}

// Recomputes the remaining time on each round, so interrupted polls do not stretch the deadline.
// Only the deadline sets deadlinePassed; a stop or a failed poll returns false without it.
bool HttpConnection::waitFor(short events, Deadline deadline) {
    for (;;) {
        const int wait = millisecondsUntil(deadline);
        if (wait == 0) {
            deadlinePassed = true;
            return false;
        }
        pollfd fds[2] = {{socket.get(), events, 0}, {stopFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, wait);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || (fds[1].revents & POLLIN)) return false;
        // An error or hang-up on the socket counts as ready too: the caller's next read or write
        // then reports it.
        if (ready > 0) return true;
    }
}

bool HttpConnection::waitForTls(int result, Deadline deadline) {
    // SSL_get_error also looks at the thread's error queue, so the callers clear that queue before
    // each TLS call; a stale entry would turn a mere wait into a failure.
    const int reason = SSL_get_error(ssl, result);
    if (reason == SSL_ERROR_WANT_READ) return waitFor(POLLIN, deadline);
    if (reason == SSL_ERROR_WANT_WRITE) return waitFor(POLLOUT, deadline);
    ERR_clear_error();  // a client that speaks no TLS, none we allow, or is gone
    return false;
}

bool HttpConnection::handshake(Deadline deadline) {
    if (!socket) return false;
    if (ssl == nullptr) return true;
    for (;;) {
        ERR_clear_error();
        const int rc = SSL_accept(ssl);
        if (rc == 1) return true;
        if (!waitForTls(rc, deadline)) return false;
    }
}

long HttpConnection::readSome(char* buffer, std::size_t size, Deadline deadline) {
    for (;;) {
        if (ssl != nullptr) {
            ERR_clear_error();
            const int n = SSL_read(ssl, buffer, static_cast<int>(std::min<std::size_t>(size, 1 << 30)));
            if (n > 0) return n;
            if (SSL_get_error(ssl, n) == SSL_ERROR_ZERO_RETURN) return 0;
            if (!waitForTls(n, deadline)) return -1;
            continue;
        }
        const ssize_t n = ::recv(socket.get(), buffer, size, MSG_DONTWAIT);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        if (!waitFor(POLLIN, deadline)) return -1;
    }
}

bool HttpConnection::writeAll(const char* bytes, std::size_t size, Deadline deadline) {
    std::size_t done = 0;
    while (done < size) {
        if (ssl != nullptr) {
            ERR_clear_error();
            const int n = SSL_write(ssl, bytes + done, static_cast<int>(std::min<std::size_t>(size - done, 1 << 30)));
            // On a failed try done stays as it was, so the retry passes the same bytes again, as
            // OpenSSL expects of a repeated SSL_write.
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else if (!waitForTls(n, deadline))
                return false;
            continue;
        }
        const ssize_t n = ::send(socket.get(), bytes + done, size - done, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

void HttpConnection::close(bool inputLeft) {
    if (!socket) return;
    if (ssl != nullptr) {
        ERR_clear_error();
        SSL_shutdown(ssl);  // one try: a client that does not answer the alert is not waited for
        ERR_clear_error();
    }
    if (inputLeft) {
        ::shutdown(socket.get(), SHUT_WR);
        // The linger has a deadline of its own, apart from the caller's. If it runs out,
        // timedOut() is true afterwards.
        const Deadline until = std::chrono::steady_clock::now() + lingerTime;
        std::size_t drained = 0;
        char scrap[16384];
        while (drained < lingerBytes && waitFor(POLLIN, until)) {
            const ssize_t n = ::recv(socket.get(), scrap, sizeof scrap, MSG_DONTWAIT);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) break;
            drained += static_cast<std::size_t>(n);
        }
    }
    if (ssl != nullptr) {
        SSL_free(ssl);
        // Keeps the destructor from freeing it a second time.
        ssl = nullptr;
    }
    socket.reset();
}

}  // namespace pageserver
