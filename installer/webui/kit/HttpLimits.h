#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace pageserver::kit {

// How many connections clients may hold: the kit's seats (KitSeats) are counted by
// these, and the kit's limits (HttpLimits) carry them as they are.
struct KitCaps {
    // Connections heard from (a TLS greeting or handshake, part of a request, a request
    // being answered) of one address: an IPv4 address, or an IPv6 address whole (its
    // /128). The kit looks at the caps with a connection's TLS handshake done (with its
    // greeting, beyond its address's and client's share of greetings in their grace:
    // KitStage::hello, greetingShareOfAddress) or, on a plain
    // port, once its request head is in (with a body to come, once the body began or had
    // a round trip to, within its address's and client's share of such heads or waiting
    // for a place there: KitStage::awaiting, awaitingShareOfAddress): one the operator's
    // (HttpKit::setStanding)
    // counts at no cap; any other at the cap takes the place of that address's own
    // greeting past its grace or handshake without a head, else of its own without a
    // complete request, heard from longest ago, or is refused. Connections not heard from
    // yet, and those lingering after their answer, count against the room alone: before
    // its first bytes a browser's connection cannot be told from a crowd's, so none of
    // them is refused at a cap that a crowd can fill.
    int perAddress = 16;
    // The same for one client: an IPv4 address, or an IPv6 /64, which any host of an
    // IPv6 network holds whole.
    int perClient = 64;
    // Open connections of all clients together, whatever their stage: the room. 0:
    // sized when the kit is made from the descriptors the process may open
    // (withRoom); the seats are always given a room sized.
    int connections = 0;
    // Of those, the ones only the operator's clients may take: loopback and the
    // addresses a logged-in session was used from (0 with the room: an eighth of it).
    int keptForOperator = 0;
};

// How many heads whose body is to come an address (a client) may have waiting for it at
// no cap: as many as its cap of those counted, once more. Without a share, a crowd's heads
// that promise a body and hold it would each hold their head's memory and a place in the
// room for their grace, as many as the room takes; with it, an address holds at most its
// cap of counted connections and its share of heads waiting, and a browser's head finds
// its place beside a crowd holding less than both. A head beyond its share waits for a
// place in it (headBytesWaitingMost); it takes nobody's share from it before that one held it
// shareTurn, so that a crowd reconnecting whatever is closed cannot push a browser's
// waiting head out of its grace faster than the grace runs.
inline int awaitingShareOfAddress(const KitCaps& caps) { return 2 * caps.perAddress; }
inline int awaitingShareOfClient(const KitCaps& caps) { return 2 * caps.perClient; }
// The same for TLS greetings in their grace (KitStage::hello), for the same reasons: at
// its cap a greeting in its grace is never taken (its next flight is a round trip away),
// so that greetings counted there would shut its address's browser out for as long as a
// crowd greets again within the grace. Within its share a greeting counts at no cap and is
// judged at its caps when its handshake is done; beyond it, as it comes.
inline int greetingShareOfAddress(const KitCaps& caps) { return 2 * caps.perAddress; }
inline int greetingShareOfClient(const KitCaps& caps) { return 2 * caps.perClient; }
// What the heads beyond their share waiting for a place in it may hold in all, whatever
// their address (KitSeats::Admission::waits): each counts what its parsed head holds
// (headHeld in KitRequest.h; its read buffer is let go while it waits), so that the bytes
// they hold are bounded whatever the crowd. A bound on their number would let a crowd
// keeping more heads than it at one address shut a browser's head there out: beyond it
// the browser's head is judged at its caps as it comes, where the crowd's next heads take
// its place before its body comes a round trip later. Here the heads of the room's worth
// of browsers' logins fit (a login's head holds a kilobyte or two), so only heavier heads
// fill it; a head that finds it full takes the place of the heaviest waiting when that one
// is heavier than itself (KitSeats::advance): a browser's head takes the place of a
// crowd's heavier one, and a crowd's heads as heavy as each other or heavier than the
// browser's never take one of theirs nor the browser's. With none heavier the head is
// judged at its caps as it comes.
inline constexpr std::size_t headBytesWaitingMost = std::size_t(32) << 20;

// How much the HTTP kit gives clients (see HttpKit): the caps of its seats and the rest.
// The caps are a base, not a member, so that the kit hands them to its seats whole and
// a caller sets limits.perAddress as any other limit.
struct HttpLimits : KitCaps {
    // Threads that run the page handlers; connections wait on none of them.
    int workers = 4;
    // From accepting a connection to the end of its request head, the TLS handshake
    // included. A body has what is left of it, unless its client is one the logged-in
    // session was used from: that body gets as long again.
    int requestDeadlineMs = 5000;
    // How long a connection whose answer has left waits for the client's end of it (the
    // TLS close, or the rest of a refused request read and dropped) before it is closed.
    int closingMs = 1000;
    // Internal seam for tests: the time refusals are logged against and the operator's
    // clients are remembered by, asked as each connection is counted; empty: the steady
    // clock.
    std::function<std::chrono::steady_clock::time_point()> clock;
};

// The limits with the room sized, when they leave it to the descriptors: the process's
// soft limit of open descriptors is raised toward its hard one (to descriptorsWanted
// at most), and the room is what it leaves beside the descriptors the page server needs
// for itself (descriptorsOwn), at most roomMost, an eighth of it kept for the
// operator. Before its first bytes a browser's connection is one of a crowd's, and only
// age tells them apart: the room is the shield, the number of connections a crowd
// reconnecting whatever is closed must make before it reaches the browser's.
// Descriptors are cheap (a silent connection holds a socket and a few KiB); a room of
// thousands takes a crowd of thousands of reconnections within a browser's round trip.
inline constexpr long descriptorsWanted = 65536;
inline constexpr int descriptorsOwn = 256;
inline constexpr int roomMost = 16384;
HttpLimits withRoom(HttpLimits limits);

}  // namespace pageserver::kit
