#pragma once

// One connection to a server on 127.0.0.1, as the targets that serve on a socket make
// it: the bytes sent, the client's half-close, and the answer read until the server
// closes.
//
// libFuzzer sets its signal handlers (its timer for slow inputs among them) without
// SA_RESTART, so a signal that comes while the client waits makes the call return
// EINTR. That interruption is the harness's own, not the server's doing: every call here
// takes up its work where it was. Taken for a failure, it would stop the run on a
// connect or a wait, cut the input short or end the answer early, more often the longer
// the client waits, that is the more loaded the machine.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "common/foundation/UniqueFd.h"

namespace fuzz {

using LoopbackClock = std::chrono::steady_clock;

// The server's own deadlines end every connection well within this; a connection still
// open after it is a hang of the server's, and a finding.
constexpr std::chrono::seconds loopbackHangBound{60};

// What one exchange brought back.
struct LoopbackAnswer {
    std::string bytes;
    // From just before the connect to the server's close. A deadline of the server's,
    // counted from its accept of the connection, can only have run out when this is at
    // least as long.
    LoopbackClock::duration took{};
};

// Waits for the events asked in ready until the time given; false when that time came
// first.
inline bool loopback_wait(pollfd& ready, LoopbackClock::time_point until) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - LoopbackClock::now());
        const int n = ::poll(&ready, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (n == 1) return true;
        if (n == 0) return false;
        FUZZ_CHECK_CALL(errno == EINTR);
    }
}

// Connects fd to the port on 127.0.0.1. An interrupted connect goes on in the kernel:
// its outcome is read once the socket is writable.
inline void loopback_connect(int fd, int port, LoopbackClock::time_point until) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0) return;
    // Any other failure is the server's: its listener is gone or stuck. A load cannot
    // cause one, as a full backlog makes the kernel send the SYN again, never refuse it.
    FUZZ_CHECK_CALL(errno == EINTR);
    pollfd ready{fd, POLLOUT, 0};
    FUZZ_CHECK(loopback_wait(ready, until));  // the connect hung
    int failure = 0;
    socklen_t length = sizeof failure;
    FUZZ_CHECK_CALL(::getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &length) == 0);
    errno = failure;
    FUZZ_CHECK_CALL(failure == 0);
}

inline LoopbackAnswer loopback_exchange_timed(int port, std::string_view bytes) {
    LoopbackAnswer answer;
    const LoopbackClock::time_point start = LoopbackClock::now();
    const LoopbackClock::time_point until = start + loopbackHangBound;
    UniqueFd client(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    FUZZ_CHECK_CALL(client);
    loopback_connect(client.get(), port, until);
    char chunk[4096];
    std::size_t sent = 0;
    bool halfClosed = false;
    for (;;) {
        if (sent == bytes.size() && !halfClosed) {
            ::shutdown(client.get(), SHUT_WR);
            halfClosed = true;
        }
        pollfd ready{client.get(), static_cast<short>(POLLIN | (halfClosed ? 0 : POLLOUT)), 0};
        FUZZ_CHECK(loopback_wait(ready, until));  // the server left the connection hanging
        if (ready.revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t got = ::recv(client.get(), chunk, sizeof chunk, 0);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (got <= 0) break;  // closed, or reset after its answer
            answer.bytes.append(chunk, static_cast<std::size_t>(got));
        } else if (ready.revents & POLLOUT) {
            const ssize_t put = ::send(client.get(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (put < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (put < 0) {
                sent = bytes.size();  // the server closed its side: nothing more goes
            } else {
                sent += static_cast<std::size_t>(put);
            }
        }
    }
    answer.took = LoopbackClock::now() - start;
    return answer;
}

// Exchanges of one input in all while each ends as below.
constexpr int loopbackTries = 3;

// The one outcome of an exchange that depends on the machine's speed: no answer at all,
// once the server's own deadline (deadline, counted from its accept) may have run out.
// On a loaded machine the server may not have read the request in time, and then closes
// without a word, as it must; the exchange cannot tell that from a server that leaves
// the request unanswered until its deadline. So the bytes go again, up to loopbackTries
// exchanges in all: a delay of the machine passes, a fault of the server's repeats on
// every try, and the last answer is the one judged. Every other answer is judged as it
// came.
inline LoopbackAnswer loopback_exchange_patient(int port, std::string_view bytes, std::chrono::milliseconds deadline) {
    LoopbackAnswer answer = loopback_exchange_timed(port, bytes);
    for (int tries = 1; answer.bytes.empty() && answer.took >= deadline; ++tries) {
        if (tries == loopbackTries) {
            std::fprintf(stderr, "no answer on any of %d exchanges, each past the server's deadline\n", tries);
            break;
        }
        answer = loopback_exchange_timed(port, bytes);
    }
    return answer;
}

}  // namespace fuzz
