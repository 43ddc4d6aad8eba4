#pragma once

// The HTTP kit's count of its connections: whose each one is, how far it has come, and
// whom a new connection is let in beside and whom it is let in instead of. The choice
// itself (chooseKitAdmission) is a function of a small table, apart from the sockets.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pageserver {

using KitTime = std::chrono::steady_clock::time_point;

// How many connections clients may hold (HttpLimits carries them into the kit).
struct KitCaps {
    // One address: an IPv4 address, or an IPv6 address whole (its /128).
    int perAddress = 16;
    // One client: an IPv4 address, or an IPv6 /64, which any host of an IPv6 network
    // holds whole; the unit the room is shared out by.
    int perClient = 64;
    // All clients together.
    int connections = 512;
    // Of those, the ones only loopback and the logged-in session's clients may take.
    int keptForOperator = 64;
};

// How far a connection has come.
enum class KitStage {
    silent,    // nothing arrived since the accept
    spoke,     // bytes arrived, the request is not complete: part of a head, or a head
               // and part of its body
    complete,  // the whole request is in: it is being answered
    closing,   // its answer is out (or it was refused); its socket is still open for a
               // moment, waiting for the client's end of it
};

// A connection as the choice sees it. Ids grow in the order the connections came.
struct KitSeatView {
    std::uint64_t id;
    std::string_view address;  // addressKey
    std::string_view client;   // clientKey
    bool kept;                 // loopback, or a client of the logged-in session
    KitStage stage;
    KitTime heard;  // the accept, or the last time the connection was seen to make progress
};

struct KitChoice {
    bool admit = false;
    // The seat to close for the newcomer; 0: none.
    std::uint64_t close = 0;
};

// Whether a newcomer of this address and client is let in, and whom it replaces. Every
// seat counts, a closing one too (its descriptor is still open). At its address's cap,
// or its client's, the newcomer takes the place of that address's (or client's) own
// connection without a complete request that was heard from longest ago: a browser on
// an address a crowd shares (127.0.0.1, a LAN's /64), which sends its request at once,
// gets in, and the crowd only closes its own. Otherwise, below the room it may use (all
// of it for a kept client, all but the part kept for the operator for the others) it is
// let in beside the others; at the room's end it takes the place of a connection
// without a complete request of a client that is not kept: of the client holding the
// most, the one heard from longest ago. With no such connection it is refused.
KitChoice chooseKitAdmission(const std::vector<KitSeatView>& seats, std::string_view address, std::string_view client,
                             bool kept, const KitCaps& caps);

// The kit's connections, counted from the accept until their socket is closed. Not
// locked: the kit holds its own lock around every call.
class KitSeats {
public:
    using Time = KitTime;
    using Clock = std::function<Time()>;
    // Whether bytes from the client wait unread on a connection's descriptor.
    using Heard = std::function<bool(int fd)>;

    KitSeats(KitCaps caps, Clock clock, Heard heard);

    struct Admission {
        std::uint64_t seat = 0;  // 0: refused
        int close = -1;          // the descriptor to shut down for it; -1: none
        // Open of the newcomer's address, and in all, as the choice found them.
        int held = 0;
        int open = 0;
    };
    // Counts the connection on fd; a seat closed for it is no longer counted (the caller
    // shuts its descriptor down before it lets go of the lock the seats are under: the
    // descriptor is still its connection's, whose release comes under that lock too).
    Admission admit(const std::string& address, int fd, bool loopback);
    // The connection made progress (bytes read, a handshake or a head done): its stage,
    // which only goes forward, and the time it was heard from.
    void advance(std::uint64_t seat, KitStage stage);
    // Gives the seat back (before its descriptor is closed); one closed already is gone.
    void release(std::uint64_t seat);
    // A request of the address belonged to the logged-in session.
    void operatorSeen(const std::string& address);
    // The address is one the logged-in session was used from of late.
    bool isOperator(const std::string& address);
    int open() const { return static_cast<int>(seats.size()); }

private:
    struct Seat {
        std::string address;
        std::string client;
        int fd;
        bool loopback;
        KitStage stage;
        Time heard;
    };
    Time now() const;
    bool isOperatorClient(const std::string& client, Time now) const;

    const KitCaps caps;
    const Clock clock;
    const Heard heard;
    std::uint64_t lastSeat = 0;
    std::map<std::uint64_t, Seat> seats;
    std::map<std::string, Time> operators;
    std::vector<KitSeatView> view;
};

}  // namespace pageserver
