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
    // A client's newcomers beyond its caps, let in on trial until their first bytes.
    int onTrial = 4;
};

// How long a newcomer on trial keeps its place against the next newcomers of its
// client, and a TLS handshake under way its connection against any newcomer: a round
// trip and a handshake over a slow link, with room to spare.
inline constexpr std::chrono::milliseconds kitTrialGrace{1500};

// How far a connection has come.
enum class KitStage {
    silent,    // nothing arrived since the accept
    greeting,  // the client began a TLS handshake: its next flight is a round trip away
    spoke,     // bytes arrived, the request is not complete: part of a head, or a head
               // and part of its body
    complete,  // the whole request is in: it is being answered
    closing,   // it is answered (or refused): the answer is being written
    lingering, // the answer is written; the socket is still open for a moment, waiting
               // for the client's end of it
};

// A connection as the choice sees it. Ids grow in the order the connections came.
struct KitSeatView {
    std::uint64_t id;
    std::string_view address;  // addressKey
    std::string_view client;   // clientKey
    bool kept;                 // loopback, or a client of the logged-in session
    bool trial;                // let in beyond its caps, not yet heard from
    KitStage stage;
    KitTime heard;  // the accept, or the last time the connection was seen to make progress
};

struct KitChoice {
    bool admit = false;
    // The seat to close for the newcomer; 0: none.
    std::uint64_t close = 0;
    // Let in on trial: it takes a place among its client's own once it is heard from.
    bool trial = false;
};

// Whether a newcomer of this address and client is let in, and whom it replaces. Every
// seat counts, a closing one too (its descriptor is still open). At its address's cap,
// or its client's, the newcomer is let in on trial, beside the others, and closes
// nobody yet: a crowd that reconnects each connection closed (a local user on
// 127.0.0.1, neighbours in a /64) cannot close a browser whose first bytes are a round
// trip away, since only bytes make a newcomer take a place (chooseKitPromotion). A
// client has few places on trial: when they are full, the newcomer takes the place of
// the one of them heard from longest ago that is silent past its grace, or is refused.
// Otherwise, below the room it may use (all of it for a kept client, all but the part
// kept for the operator for the others) it is let in beside the others; at the room's
// end it takes the place of a connection of a client that is not kept, of the client
// holding the most: one that lingers after its answer first (it loses nothing), then
// the one without a complete request heard from longest ago. With no such connection
// it is refused.
KitChoice chooseKitAdmission(const std::vector<KitSeatView>& seats, std::string_view address, std::string_view client,
                             bool kept, KitTime now, const KitCaps& caps);

// A newcomer on trial was heard from: the seat it closes to take its place among its
// address's (or client's) own, the one without a complete request heard from longest
// ago. `takes` is false when its address or client is at its cap and every one of its
// own is being answered: the newcomer is refused, as it would have been at its cap
// without a trial, so that an address never has more than its cap answered at once.
struct KitPromotion {
    bool takes = false;
    std::uint64_t close = 0;  // 0: none
};
KitPromotion chooseKitPromotion(const std::vector<KitSeatView>& seats, std::uint64_t seat, KitTime now,
                                const KitCaps& caps);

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
    // which only goes forward, and the time it was heard from. A connection on trial
    // first heard from takes its place, closing another (`close`, as for admit), or is
    // refused (`seat` 0; it is closing from then on, its seat given back as any other).
    Admission advance(std::uint64_t seat, KitStage stage);
    // Gives the seat back (before its descriptor is closed); one closed already is gone.
    void release(std::uint64_t seat);
    // A request of the address belonged to the logged-in session: the address is kept,
    // its /64 too, and the address counts as a client of its own, apart from the
    // neighbours in its /64.
    void operatorSeen(const std::string& address);
    // The address is one the logged-in session was used from of late.
    bool isOperator(const std::string& address);
    int open() const { return static_cast<int>(seats.size()); }

private:
    struct Seat {
        std::string address;
        std::string client;   // what it counts against: its /64, or its address apart
        std::string network;  // its /64 (an IPv4 address whole), which keeps it or not
        int fd;
        bool loopback;
        bool trial;
        KitStage stage;
        Time heard;
    };
    Time now() const;
    static bool remembered(const std::map<std::string, Time>& operators, const std::string& key, Time now);
    void fillView(Time now);
    // Whom the choice would close, unless bytes of it wait unread: then it is heard from
    // now and the choice is made again (once for each seat looked at). The id chosen in
    // the end, 0 for none.
    template <class Choose>
    std::uint64_t closeUnheard(Choose choose);

    const KitCaps caps;
    const Clock clock;
    const Heard heard;
    std::uint64_t lastSeat = 0;
    std::map<std::uint64_t, Seat> seats;
    // The clients (/64s) and the addresses the logged-in session was used from, and when.
    std::map<std::string, Time> operatorClients;
    std::map<std::string, Time> operatorAddresses;
    std::vector<KitSeatView> view;
};

}  // namespace pageserver
