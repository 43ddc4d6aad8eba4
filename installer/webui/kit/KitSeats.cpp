/*
 * Files every seat in ordered sets and running totals by address, client and group, so that a seat
 * to close is read from the front of a set instead of searched for. The keys are worked out from
 * the seat's own fields, so a field that count reads may change only between forget and remember.
 * What changes by time alone, a greeting's grace and the operator's remembered clients, is brought
 * up to date by catchUp. No method here takes a lock: KitCore calls them under its countLock.
 */
#include "installer/webui/kit/KitSeats.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "installer/webui/kit/ClientKey.h"

// The seats' counts: every change of a seat taken out of them and put back, the
// candidates at the room's end kept in order, the clock and the operator's clients.

namespace pageserver::kit {

namespace {

// How long an address the logged-in session was used from keeps its room: as long as
// the session lives without a request.
const auto seatOperatorTime = std::chrono::hours(1);
// Such clients remembered at most (the operator's browser, perhaps moved once or twice).
const std::size_t seatOperatorClients = 16;

}  // namespace

// An empty clock means the steady clock (now), and an empty `heard` makes closeUnheard take the
// first seat chosen. KitCore has `heard` called with countLock held, so it must not take that lock
// again.
KitSeats::KitSeats(KitCaps caps, Clock clock, Heard heard)
    : caps(caps), clock(std::move(clock)), heard(std::move(heard)) {}

// One time serves for all seats, so that two of the same network cannot differ in whether they are
// the operator's.
void KitSeats::fillView(Time at) {
    view.clear();
    view.reserve(seats.size());
    for (const auto& [id, seat] : seats)
        view.push_back(KitSeatView{id, seat.address, seat.client,
                                   seat.loopback || remembered(operatorClients, seat.network, at), seat.vouched,
                                   seat.stage, seat.heard, seat.waits, seat.waitingSince, seat.held});
}

// Files the seat (sign 1) or takes it out (sign -1). Both calls must see the same fields, as the
// keys are not stored with the seat: filed with heard 10 and taken out after heard became 20, it
// would leave the entry for 10 behind.
void KitSeats::count(std::uint64_t id, Seat& seat, int sign) {
    const SeatKey key{seat.heard, id};
    const auto file = [sign, &key](std::set<SeatKey>& into) {
        if (sign > 0) {
            into.insert(key);
        } else {
            into.erase(key);
        }
    };
    // A client's loopback seats form a group apart from its others, since a group is kept or not
    // as a whole.
    const std::pair<std::string, bool> groupKey{seat.client, seat.loopback};
    auto found = groups.find(groupKey);
    if (found == groups.end()) {
        found = groups.emplace(groupKey, Group{}).first;
        Group& made = found->second;
        made.client = seat.client;
        made.network = seat.network;
        made.loopback = seat.loopback;
        // Settled when the group is made; later changes of keptNetworks reach it through catchUp,
        // which finds it by groupsOfNetwork.
        made.kept = seat.loopback || keptNetworks.count(seat.network) != 0;
        groupsOfNetwork[seat.network].insert(groupKey);
    }
    Group& group = found->second;
    group.size += sign;
    if (group.kept) keptSeats += sign;
    // A greeting in its grace is filed under greetings, where catchUp finds it when the time is
    // up; a stale one counts as silent instead and can be offered for closing.
    const bool greeted = seat.stage == KitStage::hello || seat.stage == KitStage::greeting;
    const bool greetingInGrace = greeted && !seat.stale && !seat.vouched;
    if (greetingInGrace) file(greetings);
    if (!seat.vouched) {
        if (seat.stage == KitStage::lingering) file(group.lingering);
        if (seat.stage == KitStage::silent || seat.stage == KitStage::shaken || (greeted && seat.stale))
            file(group.silent);
        if (seat.stage == KitStage::spoke || seat.stage == KitStage::awaiting) file(group.spoke);
    }
    const bool capped = !seat.vouched && stageCountsAtCaps(seat.stage);
    // The held bytes are part of the key, which is why weigh takes such a seat out before it
    // changes them.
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
    // Looking up by [] makes an entry that is not there yet; the totals checked further down
    // remove it again with its last seat.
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
            // Heads and greetings wait in separate queues, each ordered by the time its wait
            // began.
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
    // Comes before an empty group is erased: its entry in everyone and others holds a pointer to
    // it, and relist takes that entry out first.
    relistClient(seat.client);
    if (group.size == 0) {
        auto& ofNetwork = groupsOfNetwork[seat.network];
        ofNetwork.erase(groupKey);
        if (ofNetwork.empty()) groupsOfNetwork.erase(seat.network);
        groups.erase(found);
    }
}

// The old entry is removed by the value stored in the group, so entry must not be altered while
// listed is true.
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
    // A group with nothing in the three sets, say only vouched seats or greetings in their grace,
    // offers no seat and stays off the lists.
    if (!first) return;
    const int loss = first == &group.lingering ? 0 : first == &group.silent ? 1 : 2;
    const SeatKey& oldest = *first->begin();
    // The count is negated so that the client holding most sorts first: (-5, 1, ...) comes before
    // (-3, 0, ...), and loss and age decide only between equal counts.
    group.entry = std::make_tuple(-held, loss, oldest.heard, oldest.id, &group);
    group.listed = true;
    everyone.insert(group.entry);
    // A kept group is in everyone but not in others, so a choice made from others passes it by.
    if (!group.kept) others.insert(group.entry);
}

// Both groups are ranked by the client's whole total, so a seat added to one moves the other as
// well.
void KitSeats::relistClient(const std::string& client) {
    for (const bool loopback : {false, true}) {
        const auto found = groups.find({client, loopback});
        if (found != groups.end()) relist(found->second);
    }
}

// The loop ends because a stale seat is not filed under greetings again. It may stop at the first
// greeting still in its grace, as those behind it were heard later.
void KitSeats::catchUp(Time at) {
    while (!greetings.empty() && at - greetings.begin()->heard >= greetingGrace) {
        // The id is copied out because forget removes the entry it is read from.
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
    // The usual case, left without building a set. The sizes are compared too: with a and b kept
    // but only a still in operatorClients, each one looked at agrees, yet 1 is not 2.
    if (same && stillKept == keptNetworks.size()) return;
    std::set<std::string> kept;
    for (const auto& [network, seen] : operatorClients)
        if (at - seen < seatOperatorTime) kept.insert(network);
    std::vector<std::string> changed;
    // Gives the networks that came in or dropped out; the groups of all others are left alone.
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
            // keptSeats counts seats, not groups: a group of 3 becoming kept adds 3. The relist
            // then moves it into or out of others.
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

// The id must be that of a seat still here. The descriptor is only handed back; KitCore's settle
// shuts it down. The connection's own release finds no seat later and takes nothing out twice.
int KitSeats::closeFor(std::uint64_t id) {
    const auto victim = seats.find(id);
    const int fd = victim->second.fd;
    // A greeting waiting reads nothing: it learns so that it was closed.
    if (victim->second.waits) toWake.push_back(id);
    erase(victim);
    return fd;
}

// A seat with bytes unread is refiled as just heard from and the choice made again, so `choose`
// must read the sets afresh each time. With A and B, A having bytes, B is closed; if both have, A
// comes up a second time and is closed after all, or spared when the caller passed `declined`.
// That flag is only ever set to true here: the caller clears it.
std::uint64_t KitSeats::closeUnheard(const std::function<std::uint64_t()>& choose, bool* declined) {
    // The seats this call looked at bear its number: each is known again in a step, where
    // a list of them searched at each look made a crowd of K seats with bytes unread cost
    // K * K / 2 steps under the kit's lock.
    const std::uint64_t look = ++looks;
    for (;;) {
        const std::uint64_t chosen = choose();
        if (chosen == 0) return 0;
        const auto victim = seats.find(chosen);
        // Relies on the order of KitStage: a seat in a stage after spoke is taken as chosen, its
        // unread bytes not asked about.
        if (victim == seats.end() || !heard || victim->second.stage > KitStage::spoke) return chosen;
        if (victim->second.looked == look) {
            if (!declined) return chosen;
            *declined = true;
            return 0;
        }
        if (!heard(victim->second.fd)) return chosen;
        victim->second.looked = look;
        // Its stage moves on when the kit reads the bytes: that is when its caps are
        // looked at. Until then it is the youngest of its kind.
        forget(chosen, victim->second);
        victim->second.heard = now();
        // A greeting gets its grace anew, counted from the time just set.
        victim->second.stale = false;
        remember(chosen, victim->second);
    }
}

// KitCore weighs a head before advance can leave it waiting, so the value is mostly just stored
// for count to use later.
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

// Once refiled, the seat is out of the caps and of the sets seats are closed from, which may leave
// a place for one that waits.
void KitSeats::vouch(std::uint64_t seat) {
    Seat* const vouched = find(seat);
    if (!vouched) return;
    forget(seat, *vouched);
    vouched->vouched = true;
    remember(seat, *vouched);
    wakeFirst(0);
}

// Null for a seat already closed for another, whose connection may still call with its id. The
// pointer holds until the seat is erased.
KitSeats::Seat* KitSeats::find(std::uint64_t seat) {
    const auto found = seats.find(seat);
    return found == seats.end() ? nullptr : &found->second;
}

void KitSeats::release(std::uint64_t seat) {
    const auto found = seats.find(seat);
    if (found != seats.end()) erase(found);
    wakeFirst(0);
}

// The reference is to the one view that each call fills again, so it shows the seats as they were
// at the latest call.
const std::vector<KitSeatView>& KitSeats::table() {
    fillView(now());
    return view;
}

// The same time goes into two maps, one by client and one by address. Each holds 16 at most: a
// 17th drops the one seen longest ago. keptNetworks is not touched, so the groups follow at the
// next catchUp.
void KitSeats::operatorSeen(const std::string& address) {
    const Time at = now();
    for (auto* operators : {&operatorClients, &operatorAddresses}) {
        (*operators)[operators == &operatorClients ? clientKey(address) : addressKey(address)] = at;
        if (operators->size() <= seatOperatorClients) continue;
        operators->erase(std::min_element(operators->begin(), operators->end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; }));
    }
}

// Goes by the client's key, not the exact address, and checks the age itself, so it needs no
// catchUp first.
bool KitSeats::isOperator(const std::string& address) { return remembered(operatorClients, clientKey(address), now()); }

KitSeats::Time KitSeats::now() const { return clock ? clock() : std::chrono::steady_clock::now(); }

// At exactly one hour an entry no longer counts. catchUp tests the age the same way; the two must
// agree, or the view and the kept groups would differ.
bool KitSeats::remembered(const std::map<std::string, Time>& operators, const std::string& key, Time at) {
    const auto found = operators.find(key);
    return found != operators.end() && at - found->second < seatOperatorTime;
}

}  // namespace pageserver::kit
