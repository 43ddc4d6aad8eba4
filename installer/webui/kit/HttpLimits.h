#pragma once

#include <chrono>
#include <functional>

namespace pageserver {

// How much the HTTP kit gives clients (see HttpKit).
struct HttpLimits {
    // Threads that run the page handlers; connections wait on none of them.
    int workers = 4;
    // From accepting a connection to the end of its request head, the TLS handshake
    // included. A body has what is left of it, unless its client is one the logged-in
    // session was used from: that body gets as long again.
    int requestDeadlineMs = 5000;
    // Open connections of one address (an IPv6 address whole), and of one client (an
    // IPv6 client by its /64). At either cap a newcomer is let in on trial, and once it
    // is heard from takes the place of that address's (or client's) own connection
    // without a complete request heard from longest ago.
    int perAddress = 16;
    int perClient = 64;
    // A client's newcomers on trial at once, beyond its caps.
    int onTrial = 4;
    // Open connections of all clients together.
    int connections = 512;
    // Of those, the ones only the operator's clients may take: loopback and the
    // addresses a logged-in session was used from.
    int keptForOperator = 64;
    // How long a connection whose answer has left waits for the client's end of it (the
    // TLS close, or the rest of a refused request read and dropped) before it is closed.
    int closingMs = 1000;
    // Internal seam for tests: the time refusals are logged against and the operator's
    // clients are remembered by, asked as each connection is counted; empty: the steady
    // clock.
    std::function<std::chrono::steady_clock::time_point()> clock;
};

}  // namespace pageserver
