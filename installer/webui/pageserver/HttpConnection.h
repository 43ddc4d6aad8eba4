#pragma once

#include <chrono>
#include <cstddef>

#include "common/foundation/UniqueFd.h"

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

namespace pageserver {

using Deadline = std::chrono::steady_clock::time_point;

// One accepted connection, plain or TLS, read and written only up to a deadline: a
// client that sends or reads slowly costs the worker serving it no more than the
// deadline allows. Every wait also ends when the kit stops (stopFd readable).
class HttpConnection {
public:
    // tls: the kit's context for a TLS port, nullptr for plain HTTP.
    HttpConnection(UniqueFd socket, SSL_CTX* tls, int stopFd);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    // The TLS handshake; true at once for plain HTTP.
    bool handshake(Deadline deadline);
    // Some bytes (more than 0), 0 at the end of the client's input, -1 on a failure
    // or when the deadline passed (timedOut() then tells).
    long readSome(char* buffer, std::size_t size, Deadline deadline);
    bool writeAll(const char* bytes, std::size_t size, Deadline deadline);
    bool timedOut() const { return deadlinePassed; }
    bool isTls() const { return ssl != nullptr; }

    // Ends the connection. With input left unread, the client is given a moment to
    // take the answer before the socket closes: closing over unread input resets the
    // connection, and the client may lose the answer with it.
    void close(bool inputLeft);

private:
    // Waits until the socket is ready for events; false at the deadline or a stop.
    bool waitFor(short events, Deadline deadline);
    // Waits for what OpenSSL asked for after a call that gave result; false when the
    // call failed for good or the wait ended.
    bool waitForTls(int result, Deadline deadline);

    UniqueFd socket;
    SSL* ssl = nullptr;
    int stopFd;
    bool deadlinePassed = false;
};

}  // namespace pageserver
