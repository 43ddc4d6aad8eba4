#pragma once

// The page server's seats written again from the rules they keep, in their plainest
// form: every seat in one table, every choice a walk over all of it, each rule a few
// lines that say it (the numbers and the rules as the kit's limits and ARCHITECTURE.md
// state them), and nothing of the seats' own code: not their counts, not their order of
// stages, not their test of which stage counts at the caps. The kit's seats (KitSeats)
// keep counts as seats change; on any schedule they must let in, close, refuse, move
// and time each seat as this does (test_kit_seats.cpp), so that a wrong step of theirs
// shows as a difference from the rule, and the benchmark of admission at the room's
// size measures both (bench_admission.cpp).

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "installer/webui/kit/ClientKey.h"
#include "installer/webui/kit/HttpLimits.h"
#include "installer/webui/kit/KitSeats.h"

namespace admission {

using pageserver::kit::addressKey;
using pageserver::kit::clientKey;
using pageserver::kit::KitCaps;
using pageserver::kit::KitSeats;
using pageserver::kit::KitSeatView;
using pageserver::kit::KitStage;

class RebuiltSeats {
public:
    using Time = KitSeats::Time;

    RebuiltSeats(KitCaps caps, std::function<Time()> clock, std::function<bool(int)> heard)
        : caps(caps), clock(std::move(clock)), heard(std::move(heard)) {}

    // A connection accepted: let in below the room it may use, else in the place of the
    // client holding the most, else refused.
    KitSeats::Admission admit(const std::string& address, int fd, bool loopback) {
        const Time at = clock();
        Seat newcomer;
        newcomer.address = addressKey(address);
        newcomer.network = clientKey(address);
        newcomer.client = remembered(operatorAddresses, newcomer.address, at) ? newcomer.address : newcomer.network;
        newcomer.fd = fd;
        newcomer.loopback = loopback;
        newcomer.heard = at;
        const bool kept = loopback || remembered(operatorClients, newcomer.network, at);
        Place place;
        const std::uint64_t closed = closeUnheard([&] { return (place = roomFor(kept, at)).close; });
        KitSeats::Admission result;
        if (!place.takes) {
            result.held = count([&](const Seat& s) { return s.address == newcomer.address; });
            result.open = static_cast<int>(seats.size());
            return result;
        }
        result.close = close(closed);
        result.seat = ++last;
        seats[result.seat] = newcomer;
        return result;
    }

    // A connection made progress, or asks again for its place.
    KitSeats::Admission advance(std::uint64_t id, KitStage asked) {
        KitSeats::Admission result;
        result.seat = id;
        if (seats.count(id) == 0) return result;
        Seat& self = seats.at(id);
        result.stage = self.stage;
        // An answered connection is heard from no more; only its close moves it on.
        if (answered(self.stage) && rank(asked) <= rank(self.stage)) return result;
        const Time at = clock();
        KitStage comes = asked;
        // A greeting first asks for its share of greetings; beyond it, it is judged at its caps.
        if (asked == KitStage::hello && rank(self.stage) < rank(KitStage::hello) && !self.vouched)
            comes = intoShare(id, greetingShare(at), false, at, result.close) ? KitStage::hello : KitStage::greeting;
        // A head whose body is to come asks for its share of such heads (again, while it
        // waits for a place there); beyond it, with no place there, it waits for one.
        const bool headWaited = self.waits && self.stage == KitStage::awaiting;
        const bool headAsks =
            asked == KitStage::awaiting && !self.vouched && (rank(self.stage) < rank(KitStage::awaiting) || headWaited);
        if (headAsks) comes = intoShare(id, headShare(), true, at, result.close) ? KitStage::awaiting : KitStage::spoke;
        if (headAsks && comes == KitStage::spoke) {
            const Place waiting = headWaited ? Place{true, 0} : waitingPlaceFor(self);
            if (waiting.takes) {
                result.close = close(waiting.close);
                self.stage = KitStage::awaiting;
                if (!headWaited) self.heard = self.waitingSince = at;
                self.waits = true;
                result.stage = self.stage;
                result.waits = true;
                return result;
            }
        }
        // Its stage goes forward, and it is heard from now.
        const KitStage before = self.stage;
        const bool waited = self.waits;
        const Time heardBefore = self.heard;
        const bool nowCounted = !stageCounts(before) && stageCounts(furthest(before, comes));
        self.stage = furthest(before, comes);
        self.heard = at;
        self.waits = false;
        result.stage = self.stage;
        if (!nowCounted || answered(self.stage)) return result;
        // Come to its caps: it goes on, takes the place of one of its own, or has none. A
        // head judged as its body's grace ended, none of the body here, takes no seat whose
        // bytes are in.
        const bool bringsBytes = before != KitStage::awaiting || (heard && heard(self.fd));
        bool declined = false;
        Place place;
        const std::uint64_t closed =
            closeUnheard([&] { return (place = capsFor(id, at)).close; }, bringsBytes ? nullptr : &declined);
        if (declined) place = Place{};
        if (!place.takes && asked == KitStage::hello) {
            // A greeting with no place waits for one, silent as it was; asking again is
            // no progress.
            self.stage = before;
            self.waits = true;
            if (!waited) self.waitingSince = at;
            if (waited) self.heard = heardBefore;
            result.stage = self.stage;
            result.waits = true;
            result.wait = greetingWait(id, at);
            return result;
        }
        if (!place.takes) {
            // Refused: it lingers until its socket is closed, counted against the room.
            result.seat = 0;
            result.held = count([&](const Seat& s) { return &s != &self && s.address == self.address; });
            result.open = static_cast<int>(seats.size()) - 1;
            self.stage = KitStage::lingering;
            result.stage = self.stage;
            return result;
        }
        result.close = close(closed);
        return result;
    }

    void weigh(std::uint64_t id, std::size_t held) {
        if (seats.count(id) != 0) seats.at(id).held = held;
    }
    void vouch(std::uint64_t id) {
        if (seats.count(id) != 0) seats.at(id).vouched = true;
    }
    void release(std::uint64_t id) { seats.erase(id); }
    // The session was used from the address: its /64 kept for an hour, the address a
    // client of its own; the sixteen seen last remembered.
    void operatorSeen(const std::string& address) {
        const Time at = clock();
        for (auto* seen : {&operatorClients, &operatorAddresses}) {
            (*seen)[seen == &operatorClients ? clientKey(address) : addressKey(address)] = at;
            if (seen->size() <= operatorsRemembered) continue;
            auto oldest = seen->begin();
            for (auto it = seen->begin(); it != seen->end(); ++it)
                if (it->second < oldest->second) oldest = it;
            seen->erase(oldest);
        }
    }
    std::vector<KitSeatView> table(Time at) const {
        std::vector<KitSeatView> view;
        for (const auto& [id, seat] : seats)
            view.push_back(KitSeatView{id, seat.address, seat.client,
                                       seat.loopback || remembered(operatorClients, seat.network, at), seat.vouched,
                                       seat.stage, seat.heard, seat.waits, seat.waitingSince, seat.held});
        return view;
    }

private:
    // The rules' numbers: a browser's round trip a second away with room to spare (a
    // greeting's grace), a near browser's round trip (a share's turn), the operator's
    // hour, the shares twice the caps, what heads waiting for a place may hold.
    static constexpr std::chrono::milliseconds grace{1500};
    static constexpr std::chrono::milliseconds turn{250};
    static constexpr std::chrono::hours operatorTime{1};
    static constexpr std::size_t operatorsRemembered = 16;
    static constexpr std::size_t waitingBytesMost = std::size_t(32) << 20;

    struct Seat {
        std::string address, client, network;
        int fd = -1;
        bool loopback = false;
        bool vouched = false;
        KitStage stage = KitStage::silent;
        Time heard{};
        bool waits = false;
        Time waitingSince{};
        std::size_t held = 0;
    };
    struct Place {
        bool takes = false;
        std::uint64_t close = 0;
    };
    // Who asks for a share, and how many of its address and its client the share holds.
    struct Share {
        std::function<bool(const Seat&)> holds;
        int ofAddress;
        int ofClient;
    };

    // How far a connection has come, in the order it comes there.
    static int rank(KitStage stage) {
        static const KitStage order[] = {KitStage::silent,   KitStage::hello,    KitStage::greeting,
                                         KitStage::shaken,   KitStage::awaiting, KitStage::spoke,
                                         KitStage::complete, KitStage::closing,  KitStage::lingering};
        return static_cast<int>(std::find(std::begin(order), std::end(order), stage) - std::begin(order));
    }
    static KitStage furthest(KitStage a, KitStage b) { return rank(a) >= rank(b) ? a : b; }
    static bool answered(KitStage stage) { return stage == KitStage::closing || stage == KitStage::lingering; }
    // The stages counted at the caps: a greeting beyond its share, a handshake done, part
    // of a request or the whole of it, an answer being written; not a greeting in its
    // share, a head awaiting its body, nor one lingering after its answer.
    static bool stageCounts(KitStage stage) {
        return stage == KitStage::greeting || stage == KitStage::shaken || stage == KitStage::spoke ||
               stage == KitStage::complete || stage == KitStage::closing;
    }
    static bool counted(const Seat& s) { return !s.vouched && stageCounts(s.stage); }
    static bool inGrace(const Seat& s, Time at) { return at - s.heard < grace; }
    static bool headWaiting(const Seat& s) { return s.waits && s.stage == KitStage::awaiting; }
    static bool greetingWaiting(const Seat& s) { return s.waits && s.stage != KitStage::awaiting; }
    // Of two seats the one that goes first: heard from longer ago, then the older.
    static bool goesBefore(std::uint64_t a, const Seat& x, std::uint64_t b, const Seat& y) {
        return x.heard != y.heard ? x.heard < y.heard : a < b;
    }
    // Of two seats waiting, the one waiting from before the other.
    static bool waitsBefore(std::uint64_t a, const Seat& x, std::uint64_t b, const Seat& y) {
        return x.waitingSince != y.waitingSince ? x.waitingSince < y.waitingSince : a < b;
    }
    static bool remembered(const std::map<std::string, Time>& seen, const std::string& key, Time at) {
        const auto found = seen.find(key);
        return found != seen.end() && at - found->second < operatorTime;
    }
    bool keptAt(const Seat& s, Time at) const { return s.loopback || remembered(operatorClients, s.network, at); }

    template <class Holds>
    int count(Holds holds) const {
        int n = 0;
        for (const auto& [id, seat] : seats) n += holds(seat) ? 1 : 0;
        return n;
    }
    // The seat that goes first of those that pass; 0: none.
    template <class Passes>
    std::uint64_t first(Passes passes) const {
        std::uint64_t chosen = 0;
        for (const auto& [id, seat] : seats)
            if (passes(id, seat) && (chosen == 0 || goesBefore(id, seat, chosen, seats.at(chosen)))) chosen = id;
        return chosen;
    }
    // The seat closed for another: its descriptor (-1: none).
    int close(std::uint64_t id) {
        if (id == 0) return -1;
        const int fd = seats.at(id).fd;
        seats.erase(id);
        return fd;
    }

    // Bytes of the seat a choice would close wait unread: it is heard from now and the
    // choice is made again; a seat chosen again once looked at goes (or, `declined`
    // given, the choice is declined). A whole request and an answer are not looked at.
    std::uint64_t closeUnheard(const std::function<std::uint64_t()>& choose, bool* declined = nullptr) {
        std::set<std::uint64_t> looked;
        for (;;) {
            const std::uint64_t chosen = choose();
            if (chosen == 0 || !heard) return chosen;
            Seat& seat = seats.at(chosen);
            const KitStage stage = seat.stage;
            if (stage == KitStage::complete || answered(stage)) return chosen;
            if (looked.count(chosen) != 0) {
                if (!declined) return chosen;
                *declined = true;
                return 0;
            }
            if (!heard(seat.fd)) return chosen;
            looked.insert(chosen);
            seat.heard = clock();
        }
    }

    // What closing a seat at the room's end loses: 0 nothing (it lingers after its
    // answer), 1 a silence (nothing said, a greeting past its grace, a handshake done
    // without its head), 2 part of a request; -1: it is never closed (vouched, a whole
    // request, an answer being written, a greeting in its grace).
    static int loss(const Seat& s, Time at) {
        if (s.vouched) return -1;
        switch (s.stage) {
            case KitStage::lingering:
                return 0;
            case KitStage::silent:
            case KitStage::shaken:
                return 1;
            case KitStage::hello:
            case KitStage::greeting:
                return inGrace(s, at) ? -1 : 1;
            case KitStage::awaiting:
            case KitStage::spoke:
                return 2;
            default:
                return -1;
        }
    }
    // A newcomer of a client kept or not: the room it may use, else the seat it takes of
    // the client holding the most (of the others, when the others' room is full), losing
    // least, heard from longest ago.
    Place roomFor(bool kept, Time at) const {
        const int others = count([&](const Seat& s) { return !keptAt(s, at); });
        const bool othersFull = !kept && others >= caps.connections - caps.keptForOperator;
        if (static_cast<int>(seats.size()) < caps.connections && !othersFull) return Place{true, 0};
        std::map<std::string, int> holding;
        for (const auto& [id, seat] : seats) ++holding[seat.client];
        std::uint64_t chosen = 0;
        for (const auto& [id, seat] : seats) {
            if (loss(seat, at) < 0 || (othersFull && keptAt(seat, at))) continue;
            if (chosen == 0) {
                chosen = id;
                continue;
            }
            const Seat& other = seats.at(chosen);
            const int a = holding[seat.client], b = holding[other.client];
            const int la = loss(seat, at), lb = loss(other, at);
            if (a != b ? a > b : la != lb ? la < lb : goesBefore(id, seat, chosen, other)) chosen = id;
        }
        return chosen == 0 ? Place{} : Place{true, chosen};
    }

    // A seat come to its caps: below its address's and client's caps of the others
    // counted it goes on; at a cap it takes, of that address's (else that client's)
    // seats counted, a silent one (a greeting taking only one silent a greeting's grace),
    // else, being no greeting itself, a greeting in its grace, else part of a request;
    // its address gives the place only while its client is below its own cap without it.
    Place capsFor(std::uint64_t id, Time at) const {
        const Seat& self = seats.at(id);
        if (self.vouched) return Place{true, 0};
        const auto other = [&](std::uint64_t o, const Seat& s) { return o != id && counted(s); };
        const int ofAddress =
            count([&](const Seat& s) { return &s != &self && counted(s) && s.address == self.address; });
        const int ofClient = count([&](const Seat& s) { return &s != &self && counted(s) && s.client == self.client; });
        if (ofAddress < caps.perAddress && ofClient < caps.perClient) return Place{true, 0};
        const bool byAddress = ofAddress >= caps.perAddress;
        const auto pool = [&](std::uint64_t o, const Seat& s) {
            return other(o, s) && (byAddress ? s.address == self.address : s.client == self.client);
        };
        const bool greeting = self.stage == KitStage::greeting;
        std::uint64_t given = first([&](std::uint64_t o, const Seat& s) {
            const bool silent = s.stage == KitStage::shaken || (s.stage == KitStage::greeting && !inGrace(s, at));
            return pool(o, s) && silent && (!greeting || at - s.heard >= grace);
        });
        if (given == 0 && !greeting)
            given = first([&](std::uint64_t o, const Seat& s) {
                return pool(o, s) && s.stage == KitStage::greeting && inGrace(s, at);
            });
        if (given == 0)
            given = first([&](std::uint64_t o, const Seat& s) { return pool(o, s) && s.stage == KitStage::spoke; });
        if (given == 0) return Place{};
        if (byAddress && ofClient - (seats.at(given).client == self.client ? 1 : 0) >= caps.perClient) return Place{};
        return Place{true, given};
    }

    // The shares at no cap: greetings in their grace, heads awaiting their body (not
    // waiting for a place), twice the caps of an address and of a client.
    Share greetingShare(Time at) const {
        return Share{[at](const Seat& s) { return !s.vouched && s.stage == KitStage::hello && inGrace(s, at); },
                     2 * caps.perAddress, 2 * caps.perClient};
    }
    Share headShare() const {
        return Share{[](const Seat& s) { return !s.vouched && s.stage == KitStage::awaiting && !s.waits; },
                     2 * caps.perAddress, 2 * caps.perClient};
    }
    // A seat asking for its share: behind those of its kind waiting for a place in its
    // pool (its address's with the address's share full, else its client's) from before
    // it, it has none; below both shares it takes a place there; at one it takes the place
    // of the one there heard from longest ago once that one held it a share's turn, while
    // its client keeps no full share without it.
    Place shareFor(std::uint64_t id, const Share& share, bool heads, Time at) const {
        const Seat& self = seats.at(id);
        const int ofAddress =
            count([&](const Seat& s) { return &s != &self && share.holds(s) && s.address == self.address; });
        const int ofClient =
            count([&](const Seat& s) { return &s != &self && share.holds(s) && s.client == self.client; });
        const bool byAddress = ofAddress >= share.ofAddress;
        const auto ofPool = [&](const Seat& s) {
            return byAddress ? s.address == self.address : s.client == self.client;
        };
        for (const auto& [o, s] : seats) {
            const bool sameKind = heads ? headWaiting(s) : greetingWaiting(s);
            if (o != id && ofPool(s) && sameKind && (!self.waits || waitsBefore(o, s, id, self))) return Place{};
        }
        if (ofAddress < share.ofAddress && ofClient < share.ofClient) return Place{true, 0};
        const std::uint64_t longest =
            first([&](std::uint64_t o, const Seat& s) { return o != id && share.holds(s) && ofPool(s); });
        if (longest == 0 || at - seats.at(longest).heard < turn) return Place{};
        if (byAddress && ofClient - (seats.at(longest).client == self.client ? 1 : 0) >= share.ofClient) return Place{};
        return Place{true, longest};
    }

    // Whether the seat takes a place in the share, closing the one whose place it takes
    // (its descriptor into `closed`).
    bool intoShare(std::uint64_t id, const Share& share, bool heads, Time at, int& closed) {
        Place place;
        const std::uint64_t taken = closeUnheard([&] { return (place = shareFor(id, share, heads, at)).close; });
        if (place.takes && taken != 0) closed = close(taken);
        return place.takes;
    }

    // A head beyond its share with no place there: it waits while the heads waiting hold,
    // with its own, no more than their bound; else in the place of the heaviest waiting
    // (of equals, the one waiting longest) when that one holds more than itself.
    Place waitingPlaceFor(const Seat& self) const {
        std::size_t all = self.held;
        std::uint64_t heaviest = 0;
        for (const auto& [o, s] : seats) {
            if (&s == &self || !headWaiting(s)) continue;
            all += s.held;
            const Seat* h = heaviest == 0 ? nullptr : &seats.at(heaviest);
            if (!h || s.held > h->held || (s.held == h->held && waitsBefore(o, s, heaviest, *h))) heaviest = o;
        }
        if (all <= waitingBytesMost) return Place{true, 0};
        if (heaviest != 0 && seats.at(heaviest).held > self.held) return Place{true, heaviest};
        return Place{};
    }

    // How long a greeting left waiting waits before it asks again: none when another of
    // its pool waits from before it (it is woken); else until the first moment time alone
    // may give it a place in either of its pools (a greeting in its share holds it a turn
    // or ends its grace; one counted at the caps ends its grace; a silent one counted
    // there was silent a grace), at least a millisecond; none when no such moment comes.
    std::chrono::milliseconds greetingWait(std::uint64_t id, Time at) const {
        const Seat& self = seats.at(id);
        const Share share = greetingShare(at);
        const int ofAddress =
            count([&](const Seat& s) { return &s != &self && share.holds(s) && s.address == self.address; });
        const bool byAddress = ofAddress >= share.ofAddress;
        for (const auto& [o, s] : seats) {
            const bool ofPool = byAddress ? s.address == self.address : s.client == self.client;
            if (o != id && ofPool && greetingWaiting(s) && waitsBefore(o, s, id, self))
                return std::chrono::milliseconds(0);
        }
        Time next = Time::max();
        const auto consider = [&](std::uint64_t o, std::chrono::milliseconds after) {
            if (o != 0 && seats.at(o).heard + after > at) next = std::min(next, seats.at(o).heard + after);
        };
        for (const bool address : {true, false}) {
            const auto ofPool = [&](std::uint64_t o, const Seat& s) {
                return o != id && (address ? s.address == self.address : s.client == self.client);
            };
            const std::uint64_t greeting =
                first([&](std::uint64_t o, const Seat& s) { return ofPool(o, s) && share.holds(s); });
            consider(greeting, turn);
            consider(greeting, grace);
            consider(first([&](std::uint64_t o, const Seat& s) {
                         return ofPool(o, s) && counted(s) && s.stage == KitStage::greeting && inGrace(s, at);
                     }),
                     grace);
            consider(first([&](std::uint64_t o, const Seat& s) {
                         return ofPool(o, s) && counted(s) &&
                                (s.stage == KitStage::shaken || (s.stage == KitStage::greeting && !inGrace(s, at)));
                     }),
                     grace);
        }
        if (next == Time::max()) return std::chrono::milliseconds(0);
        return std::max(std::chrono::ceil<std::chrono::milliseconds>(next - at), std::chrono::milliseconds(1));
    }

    const KitCaps caps;
    const std::function<Time()> clock;
    const std::function<bool(int)> heard;
    std::uint64_t last = 0;
    std::map<std::uint64_t, Seat> seats;
    std::map<std::string, Time> operatorClients, operatorAddresses;
};

}  // namespace admission
