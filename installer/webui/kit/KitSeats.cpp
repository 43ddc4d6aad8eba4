#include "installer/webui/kit/KitSeats.h"

#include <algorithm>
#include <utility>

#include "installer/webui/kit/ClientKey.h"

namespace pageserver {

namespace {

// How long an address the logged-in session was used from keeps its room: as long as
// the session lives without a request.
const auto seatOperatorTime = std::chrono::hours(1);
// Such clients remembered at most (the operator's browser, perhaps moved once or twice).
const std::size_t seatOperatorClients = 16;

// A connection without a complete request: closing it loses nobody an answer it was
// about to get. One that is answered goes by itself. A TLS handshake under way is left
// its round trip: a crowd of its address that reconnects whatever is closed, each
// reconnection closing the next, would otherwise reach a browser a round trip away
// before its next flight comes, however briefly it waits.
bool seatClosable(const KitSeatView& seat, KitTime now) {
    return seat.stage == KitStage::silent || seat.stage == KitStage::spoke ||
           (seat.stage == KitStage::greeting && now - seat.heard >= kitTrialGrace);
}

// Of two connections that may be closed, the one to close first: the one heard from
// longer ago (a browser sends its request, or its TLS greeting, at once; a crowd's
// connection waits), then the older.
bool seatClosesBefore(const KitSeatView& a, const KitSeatView& b) {
    if (a.heard != b.heard) return a.heard < b.heard;
    return a.id < b.id;
}

// The first to close of those that pass, or nullptr.
template <class Passes>
const KitSeatView* seatFirstToClose(const std::vector<KitSeatView>& seats, Passes passes) {
    const KitSeatView* chosen = nullptr;
    for (const KitSeatView& seat : seats)
        if (passes(seat) && (!chosen || seatClosesBefore(seat, *chosen))) chosen = &seat;
    return chosen;
}

// A seat among its address's or its client's own, one that may be closed to make room
// for one of them.
template <class Same>
const KitSeatView* seatOwnToClose(const std::vector<KitSeatView>& seats, KitTime now, Same same) {
    return seatFirstToClose(
        seats, [&same, now](const KitSeatView& seat) { return !seat.trial && seatClosable(seat, now) && same(seat); });
}

struct SeatCounts {
    int ofAddress = 0;  // seats that are not on trial
    int ofClient = 0;
    int onTrial = 0;  // of the client
};

SeatCounts seatCounts(const std::vector<KitSeatView>& seats, std::string_view address, std::string_view client,
                      std::uint64_t besides = 0) {
    SeatCounts counts;
    for (const KitSeatView& seat : seats) {
        if (seat.id == besides) continue;
        if (seat.trial) {
            counts.onTrial += seat.client == client ? 1 : 0;
            continue;
        }
        counts.ofClient += seat.client == client ? 1 : 0;
        counts.ofAddress += seat.address == address ? 1 : 0;
    }
    return counts;
}

// At the room's end: a seat of the client holding the most that is not kept; of its
// seats, one lingering after its answer first, then the one without a complete request
// heard from longest ago.
const KitSeatView* seatAtTheRoomsEnd(const std::vector<KitSeatView>& seats, KitTime now) {
    std::map<std::string_view, int> held;
    for (const KitSeatView& seat : seats) ++held[seat.client];
    const KitSeatView* chosen = nullptr;
    int most = 0;
    const auto lingers = [](const KitSeatView& seat) { return seat.stage == KitStage::lingering; };
    for (const KitSeatView& seat : seats) {
        if (seat.kept || !(seatClosable(seat, now) || lingers(seat))) continue;
        const int count = held[seat.client];
        const bool before = !chosen || count > most ||
                            (count == most && (lingers(seat) != lingers(*chosen) ? lingers(seat)
                                                                                  : seatClosesBefore(seat, *chosen)));
        if (before) {
            chosen = &seat;
            most = count;
        }
    }
    return chosen;
}

}  // namespace

KitChoice chooseKitAdmission(const std::vector<KitSeatView>& seats, std::string_view address, std::string_view client,
                             bool kept, KitTime now, const KitCaps& caps) {
    const SeatCounts counts = seatCounts(seats, address, client);
    const bool trial = counts.ofAddress >= caps.perAddress || counts.ofClient >= caps.perClient;
    if (trial && counts.onTrial >= caps.onTrial) {
        const KitSeatView* given = seatFirstToClose(seats, [client, now](const KitSeatView& seat) {
            return seat.trial && seat.client == client && seat.stage == KitStage::silent &&
                   now - seat.heard >= kitTrialGrace;
        });
        return given ? KitChoice{true, given->id, true} : KitChoice{};
    }
    const int room = kept ? caps.connections : caps.connections - caps.keptForOperator;
    if (static_cast<int>(seats.size()) < room) return KitChoice{true, 0, trial};
    const KitSeatView* given = seatAtTheRoomsEnd(seats, now);
    return given ? KitChoice{true, given->id, trial} : KitChoice{};
}

KitPromotion chooseKitPromotion(const std::vector<KitSeatView>& seats, std::uint64_t seat, KitTime now,
                                const KitCaps& caps) {
    const auto self = std::find_if(seats.begin(), seats.end(), [seat](const KitSeatView& s) { return s.id == seat; });
    if (self == seats.end() || !self->trial) return KitPromotion{true, 0};
    const std::string_view address = self->address;
    const std::string_view client = self->client;
    const SeatCounts counts = seatCounts(seats, address, client, seat);
    const KitSeatView* given = nullptr;
    if (counts.ofAddress >= caps.perAddress) {
        given = seatOwnToClose(seats, now, [address](const KitSeatView& s) { return s.address == address; });
        // Its address gives the place; its client may still be at its own cap.
        if (given && counts.ofClient - (given->client == client ? 1 : 0) >= caps.perClient) given = nullptr;
    } else if (counts.ofClient >= caps.perClient) {
        given = seatOwnToClose(seats, now, [client](const KitSeatView& s) { return s.client == client; });
    } else {
        return KitPromotion{true, 0};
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
                                   seat.loopback || remembered(operatorClients, seat.network, at), seat.trial,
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
        victim->second.heard = now();
        // One on trial stays silent until the kit reads its bytes: that is when it takes
        // its place.
        if (!victim->second.trial) victim->second.stage = std::max(victim->second.stage, KitStage::spoke);
        const auto entry = std::lower_bound(view.begin(), view.end(), chosen,
                                            [](const KitSeatView& seat, std::uint64_t id) { return seat.id < id; });
        entry->heard = victim->second.heard;
        entry->stage = victim->second.stage;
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
        choice = chooseKitAdmission(view, ofAddress, ofClient, kept, arrived, caps);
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
    seats.emplace(result.seat, Seat{ofAddress, ofClient, network, fd, loopback, choice.trial, KitStage::silent, arrived});
    // Its request came with the connection: it is heard from already.
    if (!choice.trial || result.close >= 0 || !heard || !heard(fd)) return result;
    const Admission taken = advance(result.seat, KitStage::spoke);
    if (taken.seat == 0) {
        seats.erase(result.seat);
        return taken;
    }
    result.close = taken.close;
    return result;
}

KitSeats::Admission KitSeats::advance(std::uint64_t seat, KitStage stage) {
    Admission result;
    result.seat = seat;
    const auto found = seats.find(seat);
    // Closed already to make room: its socket ends of itself.
    if (found == seats.end()) return result;
    Seat& moved = found->second;
    // An answered connection is heard from no more: only its close moves it on.
    if (moved.stage >= KitStage::closing && stage <= moved.stage) return result;
    const bool firstHeard = moved.stage == KitStage::silent && stage != KitStage::silent;
    moved.stage = std::max(moved.stage, stage);
    moved.heard = now();
    if (!moved.trial || !firstHeard) return result;
    fillView(moved.heard);
    KitPromotion promotion;
    const std::uint64_t closed = closeUnheard([&] {
        promotion = chooseKitPromotion(view, seat, moved.heard, caps);
        return promotion.close;
    });
    if (!promotion.takes) {
        // Still one of its client's places on trial until its refusal is out.
        moved.stage = KitStage::closing;
        result.seat = 0;
        // As a newcomer refused at the accept would have found them: without itself.
        result.held = static_cast<int>(std::count_if(view.begin(), view.end(), [&moved, seat](const KitSeatView& other) {
            return other.id != seat && other.address == moved.address;
        }));
        result.open = static_cast<int>(view.size()) - 1;
        return result;
    }
    moved.trial = false;
    if (closed == 0) return result;
    const auto victim = seats.find(closed);
    result.close = victim->second.fd;
    seats.erase(victim);
    return result;
}

void KitSeats::release(std::uint64_t seat) { seats.erase(seat); }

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

}  // namespace pageserver
