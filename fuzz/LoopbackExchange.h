#pragma once

// One connection to a server on 127.0.0.1, as the targets that serve on a socket make
// it: the bytes sent, the client's half-close, and the answer read until the server
// closes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "common/foundation/UniqueFd.h"

namespace fuzz {

// The server's own deadlines end every connection; the bound here only turns a hang
// into a finding.
inline std::string loopback_exchange(int port, std::string_view bytes) {
    UniqueFd client(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    FUZZ_CHECK(client);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    FUZZ_CHECK(::connect(client.get(), reinterpret_cast<sockaddr*>(&where), sizeof where) == 0);
    std::string answer;
    char chunk[4096];
    std::size_t sent = 0;
    bool halfClosed = false;
    for (;;) {
        if (sent == bytes.size() && !halfClosed) {
            ::shutdown(client.get(), SHUT_WR);
            halfClosed = true;
        }
        pollfd ready{client.get(), static_cast<short>(POLLIN | (halfClosed ? 0 : POLLOUT)), 0};
        const int n = ::poll(&ready, 1, 60000);
        FUZZ_CHECK(n == 1);  // the server left the connection hanging
        if (ready.revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t got = ::recv(client.get(), chunk, sizeof chunk, 0);
            if (got <= 0) return answer;  // closed, or reset after its answer
            answer.append(chunk, static_cast<std::size_t>(got));
        } else if (ready.revents & POLLOUT) {
            const ssize_t put = ::send(client.get(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (put < 0) {
                sent = bytes.size();  // the server closed its side: nothing more goes
            } else {
                sent += static_cast<std::size_t>(put);
            }
        }
    }
}

}  // namespace fuzz
