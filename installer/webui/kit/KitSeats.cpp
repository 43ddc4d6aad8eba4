#include "installer/webui/kit/KitSeats.h"

#include <algorithm>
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
            return SeatLoss::silence;
        case KitStage::greeting:
            return now - seat.heard >= greetingGrace ? SeatLoss::silence : SeatLoss::never;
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
// greeting (if any), not lingering after its answer, not vouched (those count apart).
bool seatCountsAtCaps(const KitSeatView& seat) {
    return !seat.vouched && seat.stage > KitStage::greeting && seat.stage != KitStage::lingering;
}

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
    const KitSeatView* given = nullptr;
    if (counts.ofAddress >= caps.perAddress) {
        given = seatLosingLeast(seats, now, SeatLoss::part, [address, seat](const KitSeatView& s) {
            return seatCountsAtCaps(s) && s.address == address && s.id != seat;
        });
        // Its address gives the place; its client may still be at its own cap.
        if (given && counts.ofClient - (given->client == client ? 1 : 0) >= caps.perClient) given = nullptr;
    } else {
        given = seatLosingLeast(seats, now, SeatLoss::part, [client, seat](const KitSeatView& s) {
            return seatCountsAtCaps(s) && s.client == client && s.id != seat;
        });
    }
    return given ? KitPromotion{true, given->id} : KitPromotion{};
}

KitSeats::KitSeats(KitCaps caps, Clock clock, Heard heard)
    : caps(caps), clock(std::move(clock)), heard(std::move(heard)) {}

void KitSeats::fillView(Time at) {
    view.clear();
    view.reserve(seats.size());
    for (const auto& [id, seat] : seats)
        view.push_back(KitSeatView{id, seat.address, seat.client,
                                   seat.loopback || remembered(operatorClients, seat.network, at), seat.vouched,
                                   seat.stage, seat.heard});
}

template <class Choose>
std::uint64_t KitSeats::closeUnheard(Choose choose) {
    std::vector<std::uint64_t> looked;
    for (;;) {
        const std::uint64_t chosen = choose();
        if (chosen == 0) return 0;
        const auto victim = seats.find(chosen);
        if (victim == seats.end() || !heard || victim->second.stage > KitStage::spoke ||
            std::find(looked.begin(), looked.end(), chosen) != looked.end() || !heard(victim->second.fd))
            return chosen;
        looked.push_back(chosen);
        // Its stage moves on when the kit reads the bytes: that is when its caps are
        // looked at. Until then it is the youngest of its kind.
        victim->second.heard = now();
        const auto entry = std::lower_bound(view.begin(), view.end(), chosen,
                                            [](const KitSeatView& seat, std::uint64_t id) { return seat.id < id; });
        entry->heard = victim->second.heard;
    }
}

KitSeats::Admission KitSeats::admit(const std::string& address, int fd, bool loopback) {
    const Time arrived = now();
    const std::string ofAddress = addressKey(address);
    const std::string network = clientKey(address);
    const std::string ofClient = remembered(operatorAddresses, ofAddress, arrived) ? ofAddress : network;
    const bool kept = loopback || remembered(operatorClients, network, arrived);
    fillView(arrived);
    Admission result;
    KitChoice choice;
    const std::uint64_t closed = closeUnheard([&] {
        choice = chooseAdmission(view, ofAddress, ofClient, kept, arrived, caps);
        return choice.close;
    });
    if (!choice.admit) {
        result.held = static_cast<int>(std::count_if(
            view.begin(), view.end(), [&ofAddress](const KitSeatView& seat) { return seat.address == ofAddress; }));
        result.open = static_cast<int>(view.size());
        return result;
    }
    if (closed != 0) {
        const auto victim = seats.find(closed);
        result.close = victim->second.fd;
        seats.erase(victim);
    }
    result.seat = ++lastSeat;
    seats.emplace(result.seat,
                  Seat{ofAddress, ofClient, network, fd, loopback, false, KitStage::silent, arrived});
    return result;
}

KitSeats::Admission KitSeats::refuse(std::uint64_t seat, Seat& refused) {
    // Still counted against the room until its socket is closed; its refusal is all it
    // would lose if it went first.
    refused.stage = KitStage::lingering;
    Admission result;
    // As a newcomer refused at the accept would have found them: without itself.
    result.held = static_cast<int>(std::count_if(view.begin(), view.end(), [&refused, seat](const KitSeatView& other) {
        return other.id != seat && other.address == refused.address;
    }));
    result.open = static_cast<int>(view.size()) - 1;
    return result;
}

KitSeats::Admission KitSeats::advance(std::uint64_t seat, KitStage stage) {
    Admission result;
    result.seat = seat;
    Seat* const found = find(seat);
    if (!found) return result;
    Seat& moved = *found;
    // An answered connection is heard from no more: only its close moves it on.
    if (moved.stage >= KitStage::closing && stage <= moved.stage) return result;
    // Its caps are looked at once it has spoken past a TLS greeting: a greeting says
    // nothing of whose it is, and holds its place only for its grace.
    const bool firstHeard = moved.stage <= KitStage::greeting && stage > KitStage::greeting;
    moved.stage = std::max(moved.stage, stage);
    moved.heard = now();
    if (!firstHeard || moved.stage >= KitStage::closing) return result;
    fillView(moved.heard);
    KitPromotion promotion;
    const std::uint64_t closed = closeUnheard([&] {
        promotion = choosePromotion(view, seat, moved.heard, caps);
        return promotion.close;
    });
    if (!promotion.takes) return refuse(seat, moved);
    if (closed == 0) return result;
    const auto victim = seats.find(closed);
    result.close = victim->second.fd;
    seats.erase(victim);
    return result;
}

void KitSeats::vouch(std::uint64_t seat) {
    if (Seat* const vouched = find(seat)) vouched->vouched = true;
}

KitSeats::Seat* KitSeats::find(std::uint64_t seat) {
    const auto found = seats.find(seat);
    return found == seats.end() ? nullptr : &found->second;
}

void KitSeats::release(std::uint64_t seat) { seats.erase(seat); }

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
