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
    // A connection's grace for its first bytes and its handshake: a browser a round
    // trip away (a tunnel, a slow link) is silent that long after its connect.
    std::chrono::milliseconds firstBytes{1000};
};

// How far a connection has come.
enum class KitStage {
    silent,    // nothing arrived since the accept
    spoke,     // bytes arrived, the request is not complete: part of a head, or a head
               // and part of its body
    complete,  // the whole request is in: it is being answered
    closing,   // it was answered (or refused): its answer is on its way
    answered,  // its answer is out; its socket is still open for a moment, waiting for
               // the client's end of it
};

// A connection as the choice sees it. Ids grow in the order the connections came.
struct KitSeatView {
    std::uint64_t id;
    std::string_view address;  // addressKey
    std::string_view client;   // clientKey
    bool kept;                 // loopback, or a client of the logged-in session
    bool apart;                // the logged-in session's own address: not counted in its client
    KitStage stage;
    KitTime arrived;  // the accept
    KitTime heard;    // the accept, or the last time the connection was seen to make progress
};

// The connection to be let in, as the choice sees it.
struct KitNewcomer {
    std::string_view address;  // addressKey
    std::string_view client;   // clientKey
    bool kept;
    bool apart;
    KitTime now;
};

struct KitChoice {
    bool admit = false;
    // The seat to close for the newcomer; 0: none.
    std::uint64_t close = 0;
};

// Whether a newcomer is let in, and whom it replaces. Every seat counts, a closing one
// too (its descriptor is still open); the logged-in session's own address counts apart
// from its client (an IPv6 /64 that neighbours share), against its own cap alone.
//
// At its address's cap, or its client's, the newcomer takes the place of that
// address's (or client's) own connection without a complete request: first one past
// its grace for first bytes, heard from longest ago (a browser that sends its request
// at once gets in; a crowd's idle connections go), and only when there is none of
// those, one still silent in its grace. So a crowd whose connections have spoken (a TLS
// handshake, part of a head) and that opens another for each one closed closes its
// own, not a browser a round trip away whose bytes have not come yet.
//
// Otherwise, below the room it may use (all of it for a kept client, all but the part
// kept for the operator for the others) it is let in beside the others; at the room's
// end it takes the place of a connection of a client that is not kept, of the client
// holding the most: one whose answer is out and that waits only for the client's end
// of it, else the one without a complete request heard from longest ago. With no such
// connection it is refused.
KitChoice chooseKitAdmission(const std::vector<KitSeatView>& seats, const KitNewcomer& newcomer, const KitCaps& caps);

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
    // The address's client (an IPv6 /64 whole) is one the logged-in session was used
    // from of late.
    bool isOperator(const std::string& address);
    int open() const { return static_cast<int>(seats.size()); }

private:
    struct Seat {
        std::string address;
        std::string client;
        int fd;
        bool loopback;
        KitStage stage;
        Time arrived;
        Time heard;
    };
    Time now() const;
    // Whether the client (or the address) was one the logged-in session was used from.
    static bool recent(const std::map<std::string, Time>& seen, const std::string& key, Time now);
    static void remember(std::map<std::string, Time>& seen, const std::string& key, Time now);

    const KitCaps caps;
    const Clock clock;
    const Heard heard;
    std::uint64_t lastSeat = 0;
    std::map<std::uint64_t, Seat> seats;
    std::map<std::string, Time> operators;          // by clientKey
    std::map<std::string, Time> operatorAddresses;  // by addressKey
    std::vector<KitSeatView> view;
};

}  // namespace pageserver
