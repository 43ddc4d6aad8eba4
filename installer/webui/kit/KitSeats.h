#pragma once

// The HTTP kit's count of its connections: whose each one is, how far it has come, what
// its request head said of it, and whom a new connection is let in beside and whom it
// is let in instead of. The seats choose on counts they keep as each seat changes, so
// that a choice costs a few steps of a tree whatever the crowd. One class, its jobs in
// files of their own: the counts (KitSeats.cpp), the admission at the accept and the
// room's end (KitSeatsAdmission.cpp), the choice as a connection comes to a stage
// counted at its caps or asks for its share (KitSeatsChoice.cpp), and the greetings and
// heads waiting for a place (KitSeatsWaiting.cpp). The rules are written again, plainly
// over a table of every seat and from what they say rather than from this code, in the
// tests' model (tests/models/RebuiltSeats.h), and the tests hold the two to each other.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "installer/webui/kit/HttpLimits.h"

namespace pageserver::kit {

using KitTime = std::chrono::steady_clock::time_point;

// How long a TLS greeting keeps its connection against others: the handshake's round
// trip for a browser a second away, with room to spare (its greeting is heard from
// long before any crowd's connection that came after it, so past its grace it would be
// the first of its client to go). Past it, a greeting not answered goes as a silent
// connection does: a crowd that greets and waits holds its places for no longer.
inline constexpr std::chrono::milliseconds greetingGrace{1500};
// How long a request head whose body is to come waits for the body's first bytes before
// it is judged at its caps: a browser sends its body with its head or a round trip after
// it (a second away, as for the greeting); a crowd's head that promises a body and holds
// it is judged once it had that time, and at its cap goes before the browser's.
inline constexpr std::chrono::milliseconds bodyGrace{1500};
// How long a greeting in its share, or a head awaiting its body in its share, keeps its
// place against a newcomer once the share is full: a browser's round trip 100 ms away
// and more (its next flight comes within it). Past it, the one that has held its stage
// longest is the one a newcomer replaces: a crowd holding its greetings or its heads
// loses its place to a browser that makes its round trip, however many it opens, and a
// crowd reopening whatever is closed at the accept's own rate replaces only its own
// before a browser's round trip is over.
inline constexpr std::chrono::milliseconds shareTurn{250};

// How far a connection has come.
enum class KitStage {
    silent,    // nothing arrived since the accept
    hello,     // the client began a TLS handshake, within its address's and client's share
               // of greetings (greetingShare): its next flight is a round trip away; counted
               // at no cap until its handshake is done, and in its grace taken only by a
               // newcomer's greeting, its share full, once it held its stage shareTurn
    greeting,  // the client began a TLS handshake beyond its share of greetings: counted at
               // its caps from then on
    shaken,    // its TLS handshake is done and its request head not here: a browser sends
               // its head with the handshake's last flight, so it is as silent
    awaiting,  // its request head is in and its body is to come, none of it here yet:
               // judged at its caps once the body's first bytes come or its bodyGrace
               // ends, whichever is first; counted at no cap until then, within its
               // address's and client's share of such heads (awaitingShare), or beyond
               // it waiting for a place there (KitSeatView::waits)
    spoke,     // bytes arrived, the request is not complete: part of a head, or a head
               // and part of its body
    complete,  // the whole request is in: it is being answered
    closing,   // it is answered: the answer is being written
    lingering, // it is refused, or its answer is written; the socket is still open for a
               // moment, waiting for the client's end of it
};

// Whether a connection at this stage counts at its address's and client's caps (unless
// its head vouched for it): from its TLS greeting beyond its share of greetings, or its
// handshake done (a handshake costs the page server its memory and work, so that a crowd
// greeting as fast as it can holds no more of them than its caps and its share), or its
// request head on, but while the body of its head is awaited (it may take a round trip);
// until its answer is out. A connection is judged at its caps as it
// comes to a stage that counts from one that does not.
inline bool stageCountsAtCaps(KitStage stage) {
    return stage >= KitStage::greeting && stage != KitStage::awaiting && stage != KitStage::lingering;
}

// A connection as the choice sees it. Ids grow in the order the connections came.
struct KitSeatView {
    std::uint64_t id;
    std::string_view address;  // addressKey
    std::string_view client;   // clientKey
    bool kept;                 // loopback, or a client of the logged-in session
    bool vouched;              // its head was the operator's own: never closed for others
    KitStage stage;
    KitTime heard;  // the accept, or the last time the connection was seen to make progress
    // Its TLS greeting (its stage before KitStage::hello), or its head beyond its share
    // (KitStage::awaiting), waits for a place (KitSeats::Admission::waits), since
    // `waitingSince`: the one of its kind waiting longest takes the first place that comes.
    bool waits = false;
    KitTime waitingSince{};
    // What its request head holds while its body is awaited (KitSeats::weigh).
    std::size_t held = 0;
};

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
        // The stage the seat came to: a head beyond its share of those awaiting their body
        // comes to KitStage::spoke where KitStage::awaiting was asked, a greeting beyond
        // its share to KitStage::greeting where KitStage::hello was asked.
        KitStage stage = KitStage::silent;
        // Open of the newcomer's address, and in all, as the choice found them.
        int held = 0;
        int open = 0;
        // A TLS greeting with no place to take now, at its share nor at its caps: left
        // unanswered, silent as before it spoke, until the seats wake it (woken) or, unless
        // it is 0, for `wait` (waitChoice); then asked about again. A head beyond its
        // share with no place at its caps but another's (KitStage::awaiting, `wait` 0):
        // its body left unread, counted at no cap, until the seats wake it to ask for its
        // share again, or until its body's first bytes come or its bodyGrace ends, when it
        // is judged at its caps (advance to KitStage::spoke) as any head whose body was
        // awaited: a crowd's heads holding their bodies never take the place of a head whose
        // body follows it a round trip later, and it waits at the cost of a seat.
        bool waits = false;
        std::chrono::milliseconds wait{0};
    };
    // Counts the connection on fd; a seat closed for it is no longer counted (the caller
    // shuts its descriptor down before it lets go of the lock the seats are under: the
    // descriptor is still its connection's, whose release comes under that lock too).
    Admission admit(const std::string& address, int fd, bool loopback);
    // The connection made progress (bytes read, a handshake or a head done): its stage,
    // which only goes forward, and the time it was heard from. A connection come to a
    // stage counted at its caps takes its place among its address's and client's, going
    // on beside them or closing another (`close`, as for admit), or is refused (`seat` 0;
    // it lingers from then on, its seat given back as any other; a greeting is not
    // refused but left waiting, silent: `waits`; a head beyond its share waits rather
    // than take another's place or be refused, within headBytesWaitingMost, taking the place
    // of a heavier head waiting so: `close`, headWaitingChoice). A greeting or a head
    // asking to wait in its share at no cap may take the place of the one there that held
    // its stage longest (`close`, shareChoice); with none to take it is judged at its caps
    // at once instead.
    Admission advance(std::uint64_t seat, KitStage stage);
    // Its request head vouches for the connection (the logged-in session's, the one-time
    // link): it is never closed for others and counts against no cap but the room. Said
    // before the head's advance, so that its caps are never looked at.
    void vouch(std::uint64_t seat);
    // What the seat's request head holds while its body is awaited (headHeld): said before
    // the head's advance, so that its wait for a place is weighed by it.
    void weigh(std::uint64_t seat, std::size_t held);
    // Gives the seat back (before its descriptor is closed); one closed already is gone.
    void release(std::uint64_t seat);
    // A request of the address belonged to the logged-in session: the address is kept,
    // its /64 too, and the address counts as a client of its own, apart from the
    // neighbours in its /64.
    void operatorSeen(const std::string& address);
    // The address is one the logged-in session was used from of late.
    bool isOperator(const std::string& address);
    int open() const { return static_cast<int>(seats.size()); }
    // The seats whose greetings or heads wait and that are to ask again now, each once:
    // the one of each kind and pool waiting longest, after a change there that may have
    // made it a place (a seat of the pool gone, or gone on, or past its grace), and a
    // waiting greeting closed for another (its connection, reading nothing while it
    // waits, learns it so). The kit wakes them after each call; nobody else waiting asks
    // (but a head whose body comes or whose grace ends), so that a crowd waiting costs
    // nothing while it waits.
    std::vector<std::uint64_t> woken();
    // The seats as the choice sees them now (for a model's oracle); valid until the next call.
    const std::vector<KitSeatView>& table();

private:
    // A seat among those of its kind, in the order they go: heard from longest ago first
    // (a browser sends its request, or its TLS greeting, at once; a crowd's connection
    // waits), then the older.
    struct SeatKey {
        Time heard;
        std::uint64_t id;
        bool operator<(const SeatKey& other) const {
            return heard != other.heard ? heard < other.heard : id < other.id;
        }
    };
    struct Seat {
        std::string address;
        std::string client;   // what it counts against: its /64, or its address apart
        std::string network;  // its /64 (an IPv4 address whole), which keeps it or not
        int fd;
        bool loopback;
        bool vouched;
        KitStage stage;
        Time heard;
        // A TLS greeting found past its grace: it goes as a silent one from then on.
        bool stale = false;
        // Its greeting, or its head beyond its share, waits for a place, and since when
        // (KitSeatView::waits).
        bool waits = false;
        Time waitingSince{};
        // Named to be woken already (woken() not asked since).
        bool toBeWoken = false;
        std::size_t held = 0;  // what its head holds (weigh)
        // The last call of closeUnheard that looked at it for bytes unread.
        std::uint64_t looked = 0;
    };
    // A head waiting for a place, by what it holds: the last is the heaviest, among equals
    // the one waiting longest, then the older (headWaitingChoice).
    struct HeldKey {
        std::size_t held;
        Time since;
        std::uint64_t id;
        bool operator<(const HeldKey& other) const {
            if (held != other.held) return held < other.held;
            return since != other.since ? since > other.since : id > other.id;
        }
    };
    // The seats of one client on one side of loopback (a client's seats are kept or not
    // together, but for loopback), ready for the room's end: those that may be closed,
    // by what closing them loses, each in the order they would go.
    struct Group {
        std::string client;
        std::string network;
        bool loopback = false;
        bool kept = false;
        int size = 0;
        std::set<SeatKey> lingering, silent, spoke;
        // The entry it has among the candidates at the room's end, if any.
        bool listed = false;
        std::tuple<int, int, Time, std::uint64_t, Group*> entry;
    };
    // Seats heard from of an address or a client, as its caps count them, and those of
    // them that may give their place (part of a request in, not vouched), oldest first.
    struct CapCount {
        int total = 0;     // every seat, whatever its stage
        int capped = 0;    // those counted at the caps
        std::set<SeatKey> awaiting;  // heads waiting for their body at no cap, not vouched
        std::set<SeatKey> hellos;    // greetings in their grace at no cap, not vouched
        std::set<SeatKey> mayGive;
        std::set<SeatKey> silent;  // greetings past their grace, handshakes without a head: given first
        std::set<SeatKey> greeted;  // greetings in their grace counted at the caps: given next
        std::set<SeatKey> waiting;  // greetings waiting for a place, by when they began to
        std::set<SeatKey> headsWaiting;  // heads beyond their share waiting for a place there, so
    };
    // What a choice finds: whether the seat goes on (the newcomer is let in), and the seat
    // whose place it takes (0: none).
    struct Place {
        bool takes = false;
        std::uint64_t close = 0;
    };

    // The counts (KitSeats.cpp). They are kept as the seats change, so that a choice
    // costs a few steps of a tree whatever the number of seats: every change of a seat
    // takes it out of them (forget), changes it, and puts it back (count).
    Time now() const;
    // The seat counted under that id; null when it was closed already to make room (its
    // socket ends of itself).
    Seat* find(std::uint64_t seat);
    static bool remembered(const std::map<std::string, Time>& operators, const std::string& key, Time now);
    void fillView(Time now);
    void count(std::uint64_t id, Seat& seat, int sign);
    void forget(std::uint64_t id, Seat& seat) { count(id, seat, -1); }
    void remember(std::uint64_t id, Seat& seat) { count(id, seat, 1); }
    void erase(std::map<std::uint64_t, Seat>::iterator seat);
    // The group's place among the candidates at the room's end, after its client's count
    // or its own seats changed.
    void relist(Group& group);
    void relistClient(const std::string& client);
    // Greetings whose grace ended by `at` go as silent ones; the networks of the
    // operator's clients that are kept at `at`.
    void catchUp(Time at);
    // Whom the choice would close, unless bytes of it wait unread: then it is heard from
    // now and the choice is made again (once for each seat looked at). The id chosen in
    // the end, 0 for none. With `declined`, a seat chosen again after it was looked at is
    // not closed: the choice is declined (set), and 0 returned. However many have bytes
    // unread, each is looked at once, a step of a tree each.
    std::uint64_t closeUnheard(const std::function<std::uint64_t()>& choose, bool* declined = nullptr);
    // The seat on fd closed for another, no longer counted: its descriptor.
    int closeFor(std::uint64_t id);

    // The admission at the accept (KitSeatsAdmission.cpp).
    Admission admitSeat(const std::string& address, int fd, bool loopback);
    // Whether a newcomer (silent: nothing of it read) of a client kept or not is let in,
    // and whom it replaces. Every seat counts against the room, a closing and a lingering
    // one too (their descriptors are still open). Below the room the newcomer may use (all
    // of it for a kept client; for the others all but the part kept for the operator,
    // unless the kept clients hold more than that part) it is let in beside the others. At
    // the room's end it takes the place of the client holding the most (of the clients not
    // kept, when the others' room is full): of its seats, one lingering after its answer
    // first, then the one silent longest (a TLS greeting unanswered past its grace, or a
    // handshake done without its head, is as silent), then its connection with part of a
    // request heard from longest ago. Age is the only fair rule before a connection's first
    // bytes: a crowd reconnecting whatever is closed reaches a browser's seat only after
    // every older seat of its client, the room's worth. With none to close the newcomer is
    // refused. A vouched seat, a complete request, an answer being written and a greeting
    // in its grace are never closed.
    Place admissionChoice(bool kept) const;

    // The choice as a connection speaks (KitSeatsChoice.cpp).
    Admission advanceSeat(std::uint64_t seat, KitStage stage);
    // A connection came to a stage counted at its caps (stageCountsAtCaps): its TLS
    // greeting beyond its share or its handshake done, or its request head (with a body to
    // come, once the body began or had its grace, or after a greeting's handshake, not
    // again): whether it may go on, and whom it replaces. One vouched for by its head
    // (vouch, before its caps are looked at) goes on. Below its address's and its client's
    // caps of connections heard from, any other goes on; at a cap it takes the place of
    // that address's (or client's) own silent one (a greeting past its grace, a handshake
    // done without its head; for a greeting, one silent a greeting's grace: a browser's
    // head may come a round trip after its handshake is done on the server's side), else,
    // when it is no greeting itself (it made its round trip, a greeting there has not), a
    // greeting, else its connection with part of a request in (not vouched), each heard
    // from longest ago; its address gives the place only while its client is below its
    // own cap without it. With none it is refused (a greeting in its round trip is not
    // taken), so that an address never has more than its caps of handshakes and requests
    // at once for anybody but the operator.
    Place promotionChoice(std::uint64_t id, const Seat& self) const;
    // Whether the seat's head, its body to come, may wait for it at no cap
    // (KitStage::awaiting), or its TLS greeting in its grace (KitStage::hello), and whose
    // place it takes there: `share` is the one of CapCount's sets it asks for (the seat
    // not in it yet). Behind the heads (greetings) of its pool waiting for a place there
    // from before it (its address's when its address's share is full, else its client's)
    // it finds none; else below its address's share of the others (ofAddressMost:
    // awaitingShareOfAddress, greetingShareOfAddress) and its client's (ofClientMost) it
    // waits beside them (a vouched seat is none of them); with a share full, it takes the
    // place of the one of that address (or client) there heard from longest ago, once that
    // one held it shareTurn, and while its client keeps no full share without it. With
    // none so, a head is judged at its caps as it comes (KitStage::spoke), where it goes on
    // only to a place nobody holds: with another's place to take there, or none, it waits
    // for a place in its share instead (headWaitingChoice); a greeting comes to
    // KitStage::greeting, judged at its caps as it comes.
    Place shareChoice(std::uint64_t id, const Seat& self, std::set<SeatKey> CapCount::*share, int ofAddressMost,
                      int ofClientMost, Time at) const;
    // The seat asked to wait in a share at no cap: it waits there, closing the one whose
    // place it takes (its descriptor into `close`), or it is judged at its caps as `beyond`.
    KitStage enterShare(std::uint64_t id, Seat& self, KitStage stage, KitStage beyond, std::set<SeatKey> CapCount::*share,
                        int ofAddressMost, int ofClientMost, Time at, int& close);
    // A refusal of the seat: lingering from then on, counted as the choice found the others.
    Admission refuse(std::uint64_t seat, Seat& refused);

    // The greetings and heads waiting for a place (KitSeatsWaiting.cpp).
    // Whether the seat's head, beyond its share with no place to take there, may wait for
    // one, and whose waiting place it takes: while the heads waiting so hold, with its own,
    // no more than headBytesWaitingMost, it waits beside them; else it takes the place of
    // the heaviest of them (among equals, the one waiting longest, then the older) when
    // that one holds more than itself. A crowd's heads, however many and however fast they
    // come again, take the place of none as heavy as themselves: the browser's head that
    // took a place keeps it against every head as heavy as it or heavier. With no such
    // place it does not wait.
    Place headWaitingChoice(const Seat& self) const;
    // How long a TLS greeting with no place to take (shareChoice and promotionChoice find
    // none) is left unanswered before it asks again of itself, unless the seats wake it
    // first (woken): the greeting of its pool waiting longest (its address's pool when its
    // address's share is full, else its client's) until the next moment a place may come
    // with time alone (a greeting there holds its stage shareTurn, or one in its grace or
    // counted at its caps comes to the end of its grace, or a handshake done there was
    // silent a greeting's grace), at least a millisecond; 0 when no such moment is ahead,
    // and for a greeting behind others waiting: it is woken. It is not refused: a crowd
    // whose greetings are refused opens others at the accept's own rate and takes every
    // place the moment it comes, before a browser's greeting can; left waiting, the crowd's
    // connection opens no other, and the greetings waiting take the places as they come,
    // the one waiting longest first (a newcomer waits behind them), so that a browser's
    // greeting waits no longer than the crowd's greetings that came before it are held.
    // Waiting asks nothing of the kit until a place may have come, so that as many may
    // wait as the room holds.
    std::chrono::milliseconds waitChoice(std::uint64_t id, const Seat& self, Time at) const;
    // The first waiting of each pool changed since the last call, to be woken, but the
    // seat that has just come to wait (or waits on) itself.
    void wakeFirst(std::uint64_t besides);

    const KitCaps caps;
    const Clock clock;
    const Heard heard;
    std::uint64_t lastSeat = 0;
    // The calls of closeUnheard so far (Seat::looked).
    std::uint64_t looks = 0;
    // Pools (addresses, clients) with a greeting waiting where a seat changed, and the
    // seats to be woken (woken()).
    std::vector<std::pair<bool, std::string>> changedPools;
    std::vector<std::uint64_t> toWake;
    std::map<std::uint64_t, Seat> seats;
    // The clients (/64s) and the addresses the logged-in session was used from, and when.
    std::map<std::string, Time> operatorClients;
    std::map<std::string, Time> operatorAddresses;
    std::vector<KitSeatView> view;

    std::map<std::pair<std::string, bool>, Group> groups;  // by client and loopback
    std::map<std::string, std::set<std::pair<std::string, bool>>> groupsOfNetwork;
    std::map<std::string, CapCount> addresses;
    std::map<std::string, CapCount> clients;
    std::set<std::string> keptNetworks;  // as catchUp last found them
    int keptSeats = 0;
    // The heads waiting for a place, of every address: what they hold, against
    // headBytesWaitingMost, and each by what it holds.
    std::size_t bytesWaitingAll = 0;
    std::set<HeldKey> heldWaiting;
    // Greetings in their grace, by the time they were heard from.
    std::set<SeatKey> greetings;
    // The candidates at the room's end, one a group with a seat that may be closed: the
    // client holding the most first, then what the seat loses, then its age. Of every
    // group, and of the groups not kept.
    std::set<std::tuple<int, int, Time, std::uint64_t, Group*>> everyone, others;
};

}  // namespace pageserver::kit
