#include "installer/webui/kit/KitSeats.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "installer/webui/kit/ClientKey.h"

namespace pageserver::kit {

namespace {

// How long an address the logged-in session was used from keeps its room: as long as
// the session lives without a request.
const auto seatOperatorTime = std::chrono::hours(1);
// Such clients remembered at most (the operator's browser, perhaps moved once or twice).
const std::size_t seatOperatorClients = 16;

// What closing a seat for another costs, from nothing to something: one lingering after
// its answer loses nothing; one silent (a TLS greeting unanswered past its grace is as
// silent) loses a connection that has said nothing yet; one with part of its request
// in loses that part. A complete request, an answer being written, a greeting in its
// grace (its next flight is a round trip away) and a connection vouched for by its head
// are never closed.
enum class SeatLoss { nothing, silence, part, never };

SeatLoss seatLoss(const KitSeatView& seat, KitTime now) {
    if (seat.vouched) return SeatLoss::never;
    switch (seat.stage) {
        case KitStage::lingering:
            return SeatLoss::nothing;
        case KitStage::silent:
        case KitStage::shaken:
            return SeatLoss::silence;
        case KitStage::hello:
        case KitStage::greeting:
            return now - seat.heard >= greetingGrace ? SeatLoss::silence : SeatLoss::never;
        case KitStage::awaiting:
        case KitStage::spoke:
            return SeatLoss::part;
        case KitStage::complete:
        case KitStage::closing:
            break;
    }
    return SeatLoss::never;
}

// Of two seats of one loss, the one to close first: the one heard from longer ago (a
// browser sends its request, or its TLS greeting, at once; a crowd's connection waits),
// then the older.
bool seatClosesBefore(const KitSeatView& a, const KitSeatView& b) {
    if (a.heard != b.heard) return a.heard < b.heard;
    return a.id < b.id;
}

// A seat heard from, counted against its address's and its client's caps: past its TLS
// greeting (if any) and its body's wait, not lingering after its answer, not vouched
// (those count apart).
bool seatCountsAtCaps(const KitSeatView& seat) { return !seat.vouched && stageCountsAtCaps(seat.stage); }

struct SeatCounts {
    int ofAddress = 0;  // seats heard from that count at the caps
    int ofClient = 0;
};

SeatCounts seatCounts(const std::vector<KitSeatView>& seats, std::string_view address, std::string_view client,
                      std::uint64_t besides) {
    SeatCounts counts;
    for (const KitSeatView& seat : seats) {
        if (seat.id == besides || !seatCountsAtCaps(seat)) continue;
        counts.ofClient += seat.client == client ? 1 : 0;
        counts.ofAddress += seat.address == address ? 1 : 0;
    }
    return counts;
}

// The seat to close among those that pass and lose no more than `most`: of the client
// holding the most seats, the one losing least, then heard from longest ago.
template <class Passes>
const KitSeatView* seatOfTheClientHoldingMost(const std::vector<KitSeatView>& seats, KitTime now, SeatLoss most,
                                              Passes passes) {
    std::map<std::string_view, int> held;
    for (const KitSeatView& seat : seats) ++held[seat.client];
    const KitSeatView* chosen = nullptr;
    SeatLoss chosenLoss = SeatLoss::never;
    for (const KitSeatView& seat : seats) {
        const SeatLoss loss = seatLoss(seat, now);
        if (loss > most || !passes(seat)) continue;
        bool before = !chosen;
        if (chosen) {
            const int count = held[seat.client];
            const int chosenCount = held[chosen->client];
            before = count != chosenCount ? count > chosenCount
                                          : (loss != chosenLoss ? loss < chosenLoss : seatClosesBefore(seat, *chosen));
        }
        if (before) {
            chosen = &seat;
            chosenLoss = loss;
        }
    }
    return chosen;
}

// The seat that loses least, heard from longest ago, of those that pass and lose no
// more than `most`.
template <class Passes>
const KitSeatView* seatLosingLeast(const std::vector<KitSeatView>& seats, KitTime now, SeatLoss most, Passes passes) {
    const KitSeatView* chosen = nullptr;
    SeatLoss chosenLoss = SeatLoss::never;
    for (const KitSeatView& seat : seats) {
        const SeatLoss loss = seatLoss(seat, now);
        if (loss > most || !passes(seat)) continue;
        if (!chosen || loss < chosenLoss || (loss == chosenLoss && seatClosesBefore(seat, *chosen))) {
            chosen = &seat;
            chosenLoss = loss;
        }
    }
    return chosen;
}

}  // namespace

KitChoice chooseAdmission(const std::vector<KitSeatView>& seats, std::string_view, std::string_view, bool kept,
                          KitTime now, const KitCaps& caps) {
    const int open = static_cast<int>(seats.size());
    const int others = static_cast<int>(
        std::count_if(seats.begin(), seats.end(), [](const KitSeatView& seat) { return !seat.kept; }));
    const int othersRoom = caps.connections - caps.keptForOperator;
    const bool othersFull = !kept && others >= othersRoom;
    if (open < caps.connections && !othersFull) return KitChoice{true, 0};
    // A client that is not kept takes the place of one of its kind, unless the kept
    // clients hold more than their part: then of whoever holds the most.
    const auto pool = [othersFull](const KitSeatView& seat) { return !othersFull || !seat.kept; };
    const KitSeatView* given = seatOfTheClientHoldingMost(seats, now, SeatLoss::part, pool);
    return given ? KitChoice{true, given->id} : KitChoice{};
}

KitPromotion choosePromotion(const std::vector<KitSeatView>& seats, std::uint64_t seat, KitTime now,
                             const KitCaps& caps) {
    const auto self = std::find_if(seats.begin(), seats.end(), [seat](const KitSeatView& s) { return s.id == seat; });
    if (self == seats.end() || self->vouched) return KitPromotion{true, 0};
    const std::string_view address = self->address;
    const std::string_view client = self->client;
    const SeatCounts counts = seatCounts(seats, address, client, seat);
    if (counts.ofAddress < caps.perAddress && counts.ofClient < caps.perClient) return KitPromotion{true, 0};
    // A greeting beyond its share goes, after the silent ones, for a connection that made
    // its round trip (a handshake done, a head); never for another greeting. A greeting
    // takes a handshake done only once it was silent a greeting's grace: the head of a
    // browser's handshake done may be a round trip behind it.
    const bool takesGreetings = self->stage != KitStage::greeting;
    const bool silentFor = !takesGreetings;
    const auto greetingAtCaps = [takesGreetings, now](const KitSeatView& s) {
        return takesGreetings && s.stage == KitStage::greeting && seatLoss(s, now) == SeatLoss::never;
    };
    const bool byAddress = counts.ofAddress >= caps.perAddress;
    const auto pool = [byAddress, address, client, seat](const KitSeatView& s) {
        return seatCountsAtCaps(s) && s.id != seat && (byAddress ? s.address == address : s.client == client);
    };
    const KitSeatView* given = seatLosingLeast(seats, now, SeatLoss::silence, [&](const KitSeatView& s) {
        return pool(s) && (!silentFor || now - s.heard >= greetingGrace);
    });
    if (!given) given = seatLosingLeast(seats, now, SeatLoss::never, [&](const KitSeatView& s) {
        return pool(s) && greetingAtCaps(s);
    });
    // Then part of a request: not a silent one the greeting may not take yet.
    if (!given) given = seatLosingLeast(seats, now, SeatLoss::part, [&](const KitSeatView& s) {
        return pool(s) && seatLoss(s, now) == SeatLoss::part;
    });
    // Its address gives the place; its client may still be at its own cap.
    if (given && byAddress && counts.ofClient - (given->client == client ? 1 : 0) >= caps.perClient) given = nullptr;
    return given ? KitPromotion{true, given->id} : KitPromotion{};
}

namespace {

// A share at no cap (greetings in their grace, heads awaiting their body): whether the
// seat waits in it, and whose place it takes there (see chooseAwaitingShare).
// Whether a greeting (a head, `heads`) of the pool waits from before the seat's
// (KitSeatView::waits).
bool waitsBefore(const KitSeatView& other, const KitSeatView& self, bool heads) {
    if (!other.waits || other.id == self.id || (other.stage == KitStage::awaiting) != heads) return false;
    if (!self.waits) return true;
    return other.waitingSince != self.waitingSince ? other.waitingSince < self.waitingSince : other.id < self.id;
}

template <class InShare>
KitPromotion chooseShare(const std::vector<KitSeatView>& seats, std::uint64_t seat, KitTime now, int ofAddressMost,
                         int ofClientMost, bool heads, InShare inShare) {
    const auto self = std::find_if(seats.begin(), seats.end(), [seat](const KitSeatView& s) { return s.id == seat; });
    if (self == seats.end() || self->vouched) return KitPromotion{true, 0};
    int ofAddress = 0;
    int ofClient = 0;
    for (const KitSeatView& other : seats) {
        if (other.id == seat || other.vouched || !inShare(other)) continue;
        ofAddress += other.address == self->address ? 1 : 0;
        ofClient += other.client == self->client ? 1 : 0;
    }
    const bool byAddress = ofAddress >= ofAddressMost;
    // Behind the greetings (the heads) of its pool waiting from before it.
    for (const KitSeatView& other : seats)
        if ((byAddress ? other.address == self->address : other.client == self->client) &&
            waitsBefore(other, *self, heads))
            return KitPromotion{};
    if (ofAddress < ofAddressMost && ofClient < ofClientMost) return KitPromotion{true, 0};
    const KitSeatView* longest = nullptr;
    for (const KitSeatView& other : seats) {
        if (other.id == seat || other.vouched || !inShare(other)) continue;
        if (byAddress ? other.address != self->address : other.client != self->client) continue;
        if (!longest || seatClosesBefore(other, *longest)) longest = &other;
    }
    if (!longest || now - longest->heard < shareTurn) return KitPromotion{};
    // Its address gives the place; its client may still hold its whole share.
    if (byAddress && ofClient - (longest->client == self->client ? 1 : 0) >= ofClientMost) return KitPromotion{};
    return KitPromotion{true, longest->id};
}

}  // namespace

KitPromotion chooseAwaitingShare(const std::vector<KitSeatView>& seats, std::uint64_t seat, KitTime now,
                                 const KitCaps& caps) {
    return chooseShare(seats, seat, now, awaitingShareOfAddress(caps), awaitingShareOfClient(caps), true,
                       [](const KitSeatView& s) { return s.stage == KitStage::awaiting && !s.waits; });
}

KitPromotion chooseHeadWaiting(const std::vector<KitSeatView>& seats, std::uint64_t seat) {
    const auto self = std::find_if(seats.begin(), seats.end(), [seat](const KitSeatView& s) { return s.id == seat; });
    if (self == seats.end()) return KitPromotion{};
    std::size_t held = self->held;
    const KitSeatView* heaviest = nullptr;
    for (const KitSeatView& other : seats) {
        if (other.id == seat || !other.waits || other.stage != KitStage::awaiting) continue;
        held += other.held;
        const bool before =
            !heaviest || other.held != heaviest->held ? !heaviest || other.held > heaviest->held
            : other.waitingSince != heaviest->waitingSince ? other.waitingSince < heaviest->waitingSince
                                                           : other.id < heaviest->id;
        if (before) heaviest = &other;
    }
    if (held <= headBytesWaitingMost) return KitPromotion{true, 0};
    if (heaviest && heaviest->held > self->held) return KitPromotion{true, heaviest->id};
    return KitPromotion{};
}

KitPromotion chooseGreetingShare(const std::vector<KitSeatView>& seats, std::uint64_t seat, KitTime now,
                                 const KitCaps& caps) {
    return chooseShare(seats, seat, now, greetingShareOfAddress(caps), greetingShareOfClient(caps), false,
                       [now](const KitSeatView& s) { return s.stage == KitStage::hello && now - s.heard < greetingGrace; });
}

namespace {

// The next moment after `now` a place may come to a greeting waiting with time alone: the
// greeting in its grace held longest in either of its pools holds its stage shareTurn or
// comes to the end of its grace, or the one counted at the caps there does, or the silent
// one there heard from longest ago (a handshake done) was silent a greeting's grace (each
// given as the time it was heard from, the end of time for none). 0: none ahead, it is
// woken.
std::chrono::milliseconds waitTill(const KitTime (&hellos)[2], const KitTime (&greeted)[2], const KitTime (&silent)[2],
                                   KitTime now) {
    KitTime next = KitTime::max();
    const auto consider = [&](KitTime from, std::chrono::milliseconds after) {
        if (from != KitTime::max() && from + after > now) next = std::min(next, from + after);
    };
    for (int pool = 0; pool < 2; ++pool) {
        consider(hellos[pool], shareTurn);
        consider(hellos[pool], greetingGrace);
        consider(greeted[pool], greetingGrace);
        consider(silent[pool], greetingGrace);
    }
    if (next == KitTime::max()) return std::chrono::milliseconds(0);
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(next - now), std::chrono::milliseconds(1));
}

}  // namespace

std::chrono::milliseconds greetingWait(const std::vector<KitSeatView>& seats, std::uint64_t seat, KitTime now,
                                       const KitCaps& caps) {
    const auto self = std::find_if(seats.begin(), seats.end(), [seat](const KitSeatView& s) { return s.id == seat; });
    const auto inShare = [seat, now](const KitSeatView& s) {
        return s.id != seat && !s.vouched && s.stage == KitStage::hello && now - s.heard < greetingGrace;
    };
    const auto greeted = [seat, now](const KitSeatView& s) {
        return s.id != seat && seatCountsAtCaps(s) && s.stage == KitStage::greeting && now - s.heard < greetingGrace;
    };
    const auto silent = [seat, now](const KitSeatView& s) {
        return s.id != seat && seatCountsAtCaps(s) &&
               (s.stage == KitStage::shaken || (s.stage == KitStage::greeting && now - s.heard >= greetingGrace));
    };
    int ofAddress = 0;
    for (const KitSeatView& other : seats) ofAddress += inShare(other) && other.address == self->address ? 1 : 0;
    const bool byAddress = ofAddress >= greetingShareOfAddress(caps);
    const auto ofPool = [&](const KitSeatView& other) {
        return byAddress ? other.address == self->address : other.client == self->client;
    };
    const bool behind = std::any_of(seats.begin(), seats.end(),
                                    [&](const KitSeatView& other) { return ofPool(other) && waitsBefore(other, *self, false); });
    if (behind) return std::chrono::milliseconds(0);
    KitTime hellos[2] = {KitTime::max(), KitTime::max()};
    KitTime greetedFirst[2] = {KitTime::max(), KitTime::max()};
    KitTime silentFirst[2] = {KitTime::max(), KitTime::max()};
    for (const KitSeatView& other : seats)
        for (int pool = 0; pool < 2; ++pool) {
            if (pool == 0 ? other.address != self->address : other.client != self->client) continue;
            if (inShare(other)) hellos[pool] = std::min(hellos[pool], other.heard);
            if (greeted(other)) greetedFirst[pool] = std::min(greetedFirst[pool], other.heard);
            if (silent(other)) silentFirst[pool] = std::min(silentFirst[pool], other.heard);
        }
    return waitTill(hellos, greetedFirst, silentFirst, now);
}

KitSeats::KitSeats(KitCaps caps, Clock clock, Heard heard)
    : caps(caps), clock(std::move(clock)), heard(std::move(heard)) {}

void KitSeats::fillView(Time at) {
    view.clear();
    view.reserve(seats.size());
    for (const auto& [id, seat] : seats)
        view.push_back(KitSeatView{id, seat.address, seat.client,
                                   seat.loopback || remembered(operatorClients, seat.network, at), seat.vouched,
                                   seat.stage, seat.heard, seat.waits, seat.waitingSince, seat.held});
}

void KitSeats::count(std::uint64_t id, Seat& seat, int sign) {
    const SeatKey key{seat.heard, id};
    const auto file = [sign, &key](std::set<SeatKey>& into) {
        if (sign > 0) {
            into.insert(key);
        } else {
            into.erase(key);
        }
    };
    const std::pair<std::string, bool> groupKey{seat.client, seat.loopback};
    auto found = groups.find(groupKey);
    if (found == groups.end()) {
        found = groups.emplace(groupKey, Group{}).first;
        Group& made = found->second;
        made.client = seat.client;
        made.network = seat.network;
        made.loopback = seat.loopback;
        made.kept = seat.loopback || keptNetworks.count(seat.network) != 0;
        groupsOfNetwork[seat.network].insert(groupKey);
    }
    Group& group = found->second;
    group.size += sign;
    if (group.kept) keptSeats += sign;
    const KitSeatView as{id, {}, {}, false, seat.vouched, seat.stage, seat.heard};
    const bool greeted = seat.stage == KitStage::hello || seat.stage == KitStage::greeting;
    const bool greetingInGrace = greeted && !seat.stale && !seat.vouched;
    if (greetingInGrace) file(greetings);
    if (!seat.vouched) {
        if (seat.stage == KitStage::lingering) file(group.lingering);
        if (seat.stage == KitStage::silent || seat.stage == KitStage::shaken || (greeted && seat.stale))
            file(group.silent);
        if (seat.stage == KitStage::spoke || seat.stage == KitStage::awaiting) file(group.spoke);
    }
    const bool capped = seatCountsAtCaps(as);
    if (seat.waits && seat.stage == KitStage::awaiting) {
        const HeldKey held{seat.held, seat.waitingSince, id};
        if (sign > 0) {
            bytesWaitingAll += seat.held;
            heldWaiting.insert(held);
        } else {
            bytesWaitingAll -= seat.held;
            heldWaiting.erase(held);
        }
    }
    for (const bool ofAddress : {true, false}) {
        CapCount* const counted = ofAddress ? &addresses[seat.address] : &clients[seat.client];
        // A seat of a pool where greetings wait goes or changes: the first of them may
        // have a place now.
        if (sign < 0 && (!counted->waiting.empty() || !counted->headsWaiting.empty()))
            changedPools.emplace_back(ofAddress, ofAddress ? seat.address : seat.client);
        counted->total += sign;
        if (capped) counted->capped += sign;
        if (!seat.vouched && seat.stage == KitStage::awaiting && !seat.waits) file(counted->awaiting);
        if (seat.stage == KitStage::hello && greetingInGrace) file(counted->hellos);
        if (capped && seat.stage == KitStage::greeting && greetingInGrace) file(counted->greeted);
        if (seat.waits) {
            const SeatKey since{seat.waitingSince, id};
            std::set<SeatKey>& queue = seat.stage == KitStage::awaiting ? counted->headsWaiting : counted->waiting;
            if (sign > 0) {
                queue.insert(since);
            } else {
                queue.erase(since);
            }
        }
        if (capped && seat.stage == KitStage::spoke) file(counted->mayGive);
        if (capped && (seat.stage == KitStage::shaken || (seat.stage == KitStage::greeting && seat.stale)))
            file(counted->silent);
    }
    if (sign < 0) {
        if (addresses[seat.address].total == 0) addresses.erase(seat.address);
        if (clients[seat.client].total == 0) clients.erase(seat.client);
    }
    relistClient(seat.client);
    if (group.size == 0) {
        auto& ofNetwork = groupsOfNetwork[seat.network];
        ofNetwork.erase(groupKey);
        if (ofNetwork.empty()) groupsOfNetwork.erase(seat.network);
        groups.erase(found);
    }
}

void KitSeats::relist(Group& group) {
    if (group.listed) {
        everyone.erase(group.entry);
        others.erase(group.entry);
        group.listed = false;
    }
    const auto found = clients.find(group.client);
    const int held = found == clients.end() ? 0 : found->second.total;
    const std::set<SeatKey>* first = !group.lingering.empty() ? &group.lingering
                                     : !group.silent.empty()  ? &group.silent
                                     : !group.spoke.empty()   ? &group.spoke
                                                              : nullptr;
    if (!first) return;
    const int loss = first == &group.lingering ? 0 : first == &group.silent ? 1 : 2;
    const SeatKey& oldest = *first->begin();
    group.entry = std::make_tuple(-held, loss, oldest.heard, oldest.id, &group);
    group.listed = true;
    everyone.insert(group.entry);
    if (!group.kept) others.insert(group.entry);
}

void KitSeats::relistClient(const std::string& client) {
    for (const bool loopback : {false, true}) {
        const auto found = groups.find({client, loopback});
        if (found != groups.end()) relist(found->second);
    }
}

void KitSeats::catchUp(Time at) {
    while (!greetings.empty() && at - greetings.begin()->heard >= greetingGrace) {
        const std::uint64_t id = greetings.begin()->id;
        Seat& seat = seats.at(id);
        forget(id, seat);
        seat.stale = true;
        remember(id, seat);
    }
    std::size_t stillKept = 0;
    bool same = true;
    for (const auto& [network, seen] : operatorClients) {
        const bool isKept = at - seen < seatOperatorTime;
        stillKept += isKept ? 1 : 0;
        same = same && isKept == (keptNetworks.count(network) != 0);
    }
    if (same && stillKept == keptNetworks.size()) return;
    std::set<std::string> kept;
    for (const auto& [network, seen] : operatorClients)
        if (at - seen < seatOperatorTime) kept.insert(network);
    std::vector<std::string> changed;
    std::set_symmetric_difference(kept.begin(), kept.end(), keptNetworks.begin(), keptNetworks.end(),
                                  std::back_inserter(changed));
    keptNetworks = std::move(kept);
    for (const std::string& network : changed) {
        const auto ofNetwork = groupsOfNetwork.find(network);
        if (ofNetwork == groupsOfNetwork.end()) continue;
        for (const auto& key : ofNetwork->second) {
            Group& group = groups.at(key);
            const bool nowKept = group.loopback || keptNetworks.count(network) != 0;
            if (nowKept == group.kept) continue;
            keptSeats += nowKept ? group.size : -group.size;
            group.kept = nowKept;
            relist(group);
        }
    }
}

void KitSeats::erase(std::map<std::uint64_t, Seat>::iterator seat) {
    forget(seat->first, seat->second);
    seats.erase(seat);
}

// chooseAdmission, on the counts.
KitChoice KitSeats::admissionChoice(bool kept) const {
    const int open = static_cast<int>(seats.size());
    const int othersRoom = caps.connections - caps.keptForOperator;
    const bool othersFull = !kept && open - keptSeats >= othersRoom;
    if (open < caps.connections && !othersFull) return KitChoice{true, 0};
    const auto& pool = othersFull ? others : everyone;
    return pool.empty() ? KitChoice{} : KitChoice{true, std::get<3>(*pool.begin())};
}

// choosePromotion, on the counts.
KitPromotion KitSeats::promotionChoice(std::uint64_t id, const Seat& self) const {
    if (self.vouched) return KitPromotion{true, 0};
    const CapCount& ofAddress = addresses.at(self.address);
    const CapCount& ofClient = clients.at(self.client);
    const bool selfCounts = seatCountsAtCaps(KitSeatView{id, {}, {}, false, self.vouched, self.stage, self.heard});
    const int addressCount = ofAddress.capped - (selfCounts ? 1 : 0);
    const int clientCount = ofClient.capped - (selfCounts ? 1 : 0);
    if (addressCount < caps.perAddress && clientCount < caps.perClient) return KitPromotion{true, 0};
    // Of those it may take: a silent one (a greeting past its grace, a handshake without
    // its head), then, for no greeting, a greeting, then part of a request.
    const CapCount& pool = addressCount >= caps.perAddress ? ofAddress : ofClient;
    const auto oldest = [id](const std::set<SeatKey>& of) {
        auto first = of.begin();
        if (first != of.end() && first->id == id) ++first;
        return first == of.end() ? nullptr : &*first;
    };
    const SeatKey* given = oldest(pool.silent);
    // A greeting takes a handshake done only once it was silent a greeting's grace (the
    // seat was heard from now).
    if (given && self.stage == KitStage::greeting && self.heard - given->heard < greetingGrace) given = nullptr;
    if (!given && self.stage != KitStage::greeting) given = oldest(pool.greeted);
    if (!given) given = oldest(pool.mayGive);
    if (!given) return KitPromotion{};
    // Its address gives the place; its client may still be at its own cap.
    if (addressCount >= caps.perAddress &&
        clientCount - (seats.at(given->id).client == self.client ? 1 : 0) >= caps.perClient)
        return KitPromotion{};
    return KitPromotion{true, given->id};
}

// chooseHeadWaiting, on the counts (the seat not waiting yet).
KitPromotion KitSeats::headWaitingChoice(const Seat& self) const {
    if (bytesWaitingAll + self.held <= headBytesWaitingMost) return KitPromotion{true, 0};
    if (!heldWaiting.empty() && heldWaiting.rbegin()->held > self.held)
        return KitPromotion{true, heldWaiting.rbegin()->id};
    return KitPromotion{};
}

// chooseGreetingShare and chooseAwaitingShare, on the counts.
KitPromotion KitSeats::shareChoice(std::uint64_t id, const Seat& self, std::set<SeatKey> CapCount::*share,
                                   int ofAddressMost, int ofClientMost, Time at) const {
    const int ofAddress = static_cast<int>((addresses.at(self.address).*share).size());
    const int ofClient = static_cast<int>((clients.at(self.client).*share).size());
    const bool byAddress = ofAddress >= ofAddressMost;
    // A greeting (a head) waits behind those of its pool waiting from before it.
    {
        const CapCount& ofPool = byAddress ? addresses.at(self.address) : clients.at(self.client);
        const std::set<SeatKey>& waiting = share == &CapCount::hellos ? ofPool.waiting : ofPool.headsWaiting;
        if (!waiting.empty() && waiting.begin()->id != id) {
            const SeatKey& first = *waiting.begin();
            const bool before = !self.waits || (first.heard != self.waitingSince ? first.heard < self.waitingSince
                                                                                 : first.id < id);
            if (before) return KitPromotion{};
        }
    }
    if (ofAddress < ofAddressMost && ofClient < ofClientMost) return KitPromotion{true, 0};
    const std::set<SeatKey>& pool = (byAddress ? addresses.at(self.address) : clients.at(self.client)).*share;
    if (pool.empty() || at - pool.begin()->heard < shareTurn) return KitPromotion{};
    const std::uint64_t longest = pool.begin()->id;
    // Its address gives the place; its client may still hold its whole share.
    if (byAddress && ofClient - (seats.at(longest).client == self.client ? 1 : 0) >= ofClientMost)
        return KitPromotion{};
    return KitPromotion{true, longest};
}

KitStage KitSeats::enterShare(std::uint64_t id, Seat& self, KitStage stage, KitStage beyond, std::set<SeatKey> CapCount::*share,
                              int ofAddressMost, int ofClientMost, Time at, int& close) {
    KitPromotion choice;
    const std::uint64_t closed = closeUnheard([&] {
        choice = shareChoice(id, self, share, ofAddressMost, ofClientMost, at);
        return choice.close;
    });
    if (!choice.takes) return beyond;
    if (closed != 0) close = closeFor(closed);
    return stage;
}

std::chrono::milliseconds KitSeats::waitChoice(std::uint64_t id, const Seat& self, Time at) const {
    const CapCount& ofAddress = addresses.at(self.address);
    const CapCount& ofClient = clients.at(self.client);
    const bool byAddress = static_cast<int>(ofAddress.hellos.size()) >= greetingShareOfAddress(caps);
    const std::set<SeatKey>& waiting = (byAddress ? ofAddress : ofClient).waiting;
    if (!waiting.empty() && waiting.begin()->id != id) return std::chrono::milliseconds(0);
    const auto first = [](const std::set<SeatKey>& of) { return of.empty() ? Time::max() : of.begin()->heard; };
    const Time hellos[2] = {first(ofAddress.hellos), first(ofClient.hellos)};
    const Time greeted[2] = {first(ofAddress.greeted), first(ofClient.greeted)};
    const Time silent[2] = {first(ofAddress.silent), first(ofClient.silent)};
    return waitTill(hellos, greeted, silent, at);
}

int KitSeats::closeFor(std::uint64_t id) {
    const auto victim = seats.find(id);
    const int fd = victim->second.fd;
    // A greeting waiting reads nothing: it learns so that it was closed.
    if (victim->second.waits) toWake.push_back(id);
    erase(victim);
    return fd;
}

void KitSeats::wakeFirst(std::uint64_t besides) {
    for (const auto& [ofAddress, key] : changedPools) {
        const auto& pools = ofAddress ? addresses : clients;
        const auto found = pools.find(key);
        if (found == pools.end()) continue;
        for (const std::set<SeatKey>* queue : {&found->second.waiting, &found->second.headsWaiting}) {
            if (queue->empty()) continue;
            const std::uint64_t first = queue->begin()->id;
            Seat& seat = seats.at(first);
            if (first == besides || seat.toBeWoken) continue;
            seat.toBeWoken = true;
            toWake.push_back(first);
        }
    }
    changedPools.clear();
}

std::vector<std::uint64_t> KitSeats::woken() {
    std::vector<std::uint64_t> taken;
    taken.swap(toWake);
    for (const std::uint64_t id : taken) {
        Seat* const seat = find(id);
        if (seat) seat->toBeWoken = false;
    }
    return taken;
}

template <class Choose>
std::uint64_t KitSeats::closeUnheard(Choose choose, bool* declined) {
    std::vector<std::uint64_t> looked;
    for (;;) {
        const std::uint64_t chosen = choose();
        if (chosen == 0) return 0;
        const auto victim = seats.find(chosen);
        if (victim == seats.end() || !heard || victim->second.stage > KitStage::spoke) return chosen;
        if (std::find(looked.begin(), looked.end(), chosen) != looked.end()) {
            if (!declined) return chosen;
            *declined = true;
            return 0;
        }
        if (!heard(victim->second.fd)) return chosen;
        looked.push_back(chosen);
        // Its stage moves on when the kit reads the bytes: that is when its caps are
        // looked at. Until then it is the youngest of its kind.
        forget(chosen, victim->second);
        victim->second.heard = now();
        victim->second.stale = false;
        remember(chosen, victim->second);
    }
}

KitSeats::Admission KitSeats::admit(const std::string& address, int fd, bool loopback) {
    const Admission result = admitSeat(address, fd, loopback);
    wakeFirst(0);
    return result;
}

KitSeats::Admission KitSeats::admitSeat(const std::string& address, int fd, bool loopback) {
    const Time arrived = now();
    const std::string ofAddress = addressKey(address);
    const std::string network = clientKey(address);
    const std::string ofClient = remembered(operatorAddresses, ofAddress, arrived) ? ofAddress : network;
    const bool kept = loopback || remembered(operatorClients, network, arrived);
    catchUp(arrived);
    Admission result;
    KitChoice choice;
    const std::uint64_t closed = closeUnheard([&] {
        choice = admissionChoice(kept);
        return choice.close;
    });
    if (!choice.admit) {
        const auto held = addresses.find(ofAddress);
        result.held = held == addresses.end() ? 0 : held->second.total;
        result.open = static_cast<int>(seats.size());
        return result;
    }
    if (closed != 0) result.close = closeFor(closed);
    result.seat = ++lastSeat;
    Seat& added = seats.emplace(result.seat, Seat{ofAddress, ofClient, network, fd, loopback, false,
                                                  KitStage::silent, arrived})
                      .first->second;
    remember(result.seat, added);
    return result;
}

KitSeats::Admission KitSeats::refuse(std::uint64_t seat, Seat& refused) {
    Admission result;
    // As a newcomer refused at the accept would have found them: without itself.
    result.held = addresses.at(refused.address).total - 1;
    result.open = static_cast<int>(seats.size()) - 1;
    // Still counted against the room until its socket is closed; its refusal is all it
    // would lose if it went first.
    forget(seat, refused);
    refused.stage = KitStage::lingering;
    remember(seat, refused);
    result.stage = refused.stage;
    return result;
}

KitSeats::Admission KitSeats::advance(std::uint64_t seat, KitStage stage) {
    const Seat* const asking = find(seat);
    const bool waited = asking && asking->waits;
    const Admission result = advanceSeat(seat, stage);
    // One that waits on as it waited changed nothing another waits for: waking the first
    // of another kind there would only have it ask, and wake this one, again and again.
    if (waited && result.waits) changedPools.clear();
    wakeFirst(result.waits ? seat : 0);
    return result;
}

KitSeats::Admission KitSeats::advanceSeat(std::uint64_t seat, KitStage stage) {
    Admission result;
    result.seat = seat;
    Seat* const found = find(seat);
    if (!found) return result;
    Seat& moved = *found;
    // An answered connection is heard from no more: only its close moves it on.
    result.stage = moved.stage;
    if (moved.stage >= KitStage::closing && stage <= moved.stage) return result;
    // Its caps are looked at once it has spoken past a TLS greeting (a greeting says
    // nothing of whose it is, and holds its place only for its grace) and, with a body to
    // come, once the body began or had its round trip: a head whose body is on its way is
    // not taken for a crowd's that promises one and holds it.
    // A greeting beyond its address's or client's share of those in their grace counts at
    // its caps at once; a head beyond their share of those waiting for their body waits
    // for a place there (or, with the heads waiting so holding their bound and none of
    // them heavier, is judged as one whose body is overdue).
    const Time at = now();
    catchUp(at);
    const KitStage asked = stage;
    if (stage == KitStage::hello && moved.stage < KitStage::hello && !moved.vouched)
        stage = enterShare(seat, moved, stage, KitStage::greeting, &CapCount::hellos, greetingShareOfAddress(caps),
                           greetingShareOfClient(caps), at, result.close);
    // A head waiting for a place in its share asks for it again.
    const bool headAsks = asked == KitStage::awaiting && !moved.vouched &&
                          (moved.stage < KitStage::awaiting || (moved.stage == KitStage::awaiting && moved.waits));
    if (headAsks)
        stage = enterShare(seat, moved, stage, KitStage::spoke, &CapCount::awaiting, awaitingShareOfAddress(caps),
                           awaitingShareOfClient(caps), at, result.close);
    const bool headWaited = moved.waits && moved.stage == KitStage::awaiting;
    const KitPromotion headWaits =
        headAsks && stage == KitStage::spoke && !headWaited ? headWaitingChoice(moved) : KitPromotion{headWaited, 0};
    if (headAsks && stage == KitStage::spoke && headWaits.takes) {
        // Its place among those waiting is a heavier head's: that one goes (its wait is
        // over; it reads nothing, and learns so when its socket is shut down).
        if (headWaits.close != 0) result.close = closeFor(headWaits.close);
        // Beyond its share, a head is judged at its caps only once its body comes or its
        // grace ends: before, it would take the place there of one whose body may be on its
        // way, or hold one that any head judged may take. It waits, counted at no cap, its
        // body unread, until it is woken to ask for its share again; asking again is no
        // progress.
        forget(seat, moved);
        moved.stage = KitStage::awaiting;
        moved.stale = false;
        if (!headWaited) moved.heard = moved.waitingSince = at;
        moved.waits = true;
        remember(seat, moved);
        result.stage = moved.stage;
        result.waits = true;
        return result;
    }
    const bool firstHeard = !stageCountsAtCaps(moved.stage) && stageCountsAtCaps(std::max(moved.stage, stage));
    const KitStage before = moved.stage;
    const bool waited = moved.waits;
    const Time heardBefore = moved.heard;
    forget(seat, moved);
    moved.stage = std::max(moved.stage, stage);
    moved.heard = at;
    moved.stale = false;
    moved.waits = false;
    remember(seat, moved);
    result.stage = moved.stage;
    if (!firstHeard || moved.stage >= KitStage::closing) return result;
    // A head judged as its body's grace ended, none of the body come, closes no seat whose
    // bytes are in: with only such seats to take it is refused. Beside 2,000 heads that
    // never send their bodies, the only seat one of them could take at its address's cap
    // was at times a browser's whose body had come, heard from that moment, and it was
    // closed with its request read. Anyone else bringing bytes of its own still takes the
    // one looked at first, so that connections trickling bytes hold no place for ever.
    const bool bringsBytes = before != KitStage::awaiting || (heard && heard(moved.fd));
    bool declined = false;
    KitPromotion promotion;
    const std::uint64_t closed = closeUnheard(
        [&] {
            promotion = promotionChoice(seat, moved);
            return promotion.close;
        },
        bringsBytes ? nullptr : &declined);
    if (declined) promotion = KitPromotion{};
    if (!promotion.takes && asked == KitStage::hello) {
        // A greeting is left waiting, silent as it was, as many as the room holds: it
        // costs nothing until it is woken.
        forget(seat, moved);
        // Asking again is no progress: among the silent it goes by its greeting's time.
        moved.stage = before;
        moved.waits = true;
        if (!waited) moved.waitingSince = at;
        if (waited) moved.heard = heardBefore;
        remember(seat, moved);
        result.stage = moved.stage;
        result.waits = true;
        result.wait = waitChoice(seat, moved, at);
        return result;
    }
    if (!promotion.takes) return refuse(seat, moved);
    if (closed != 0) result.close = closeFor(closed);
    return result;
}

void KitSeats::weigh(std::uint64_t seat, std::size_t held) {
    Seat* const weighed = find(seat);
    if (!weighed) return;
    // Only a head waiting for a place is counted by what it holds: any other is weighed
    // without a walk through the counts.
    const bool counted = weighed->waits && weighed->stage == KitStage::awaiting;
    if (counted) forget(seat, *weighed);
    weighed->held = held;
    if (counted) remember(seat, *weighed);
}

void KitSeats::vouch(std::uint64_t seat) {
    Seat* const vouched = find(seat);
    if (!vouched) return;
    forget(seat, *vouched);
    vouched->vouched = true;
    remember(seat, *vouched);
    wakeFirst(0);
}

KitSeats::Seat* KitSeats::find(std::uint64_t seat) {
    const auto found = seats.find(seat);
    return found == seats.end() ? nullptr : &found->second;
}

void KitSeats::release(std::uint64_t seat) {
    const auto found = seats.find(seat);
    if (found != seats.end()) erase(found);
    wakeFirst(0);
}

const std::vector<KitSeatView>& KitSeats::table() {
    fillView(now());
    return view;
}

void KitSeats::operatorSeen(const std::string& address) {
    const Time at = now();
    for (auto* operators : {&operatorClients, &operatorAddresses}) {
        (*operators)[operators == &operatorClients ? clientKey(address) : addressKey(address)] = at;
        if (operators->size() <= seatOperatorClients) continue;
        operators->erase(std::min_element(operators->begin(), operators->end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; }));
    }
}

bool KitSeats::isOperator(const std::string& address) {
    return remembered(operatorClients, clientKey(address), now());
}

KitSeats::Time KitSeats::now() const { return clock ? clock() : std::chrono::steady_clock::now(); }

bool KitSeats::remembered(const std::map<std::string, Time>& operators, const std::string& key, Time at) {
    const auto found = operators.find(key);
    return found != operators.end() && at - found->second < seatOperatorTime;
}

}  // namespace pageserver::kit
