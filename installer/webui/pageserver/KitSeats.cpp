#include "installer/webui/pageserver/KitSeats.h"

#include <algorithm>
#include <utility>

#include "installer/webui/pageserver/ClientKey.h"

namespace pageserver {

namespace {

// How long an address the logged-in session was used from keeps its room: as long as
// the session lives without a request.
const auto seatOperatorTime = std::chrono::hours(1);
// Such clients remembered at most (the operator's browser, perhaps moved once or twice).
const std::size_t seatOperatorClients = 16;

// A connection without a complete request: closing it loses nobody an answer it was
// about to get. One whose answer is on its way is not cut short.
bool seatClosable(KitStage stage) { return stage == KitStage::silent || stage == KitStage::spoke; }

// Silent, and within its grace for its first bytes: a browser a round trip away.
bool seatAwaited(const KitSeatView& seat, const KitNewcomer& newcomer, const KitCaps& caps) {
    return seat.stage == KitStage::silent && newcomer.now - seat.arrived < caps.firstBytes;
}

// Of two connections that may be closed, the one to close first: one past its grace
// before one whose first bytes are still awaited, then the one heard from longer ago (a
// browser sends its request, or its TLS greeting, at once; a crowd's connection waits),
// then the older.
bool seatClosesBefore(const KitSeatView& a, const KitSeatView& b, const KitNewcomer& newcomer, const KitCaps& caps) {
    const bool aAwaited = seatAwaited(a, newcomer, caps);
    if (aAwaited != seatAwaited(b, newcomer, caps)) return !aAwaited;
    if (a.heard != b.heard) return a.heard < b.heard;
    return a.id < b.id;
}

KitChoice seatClosing(const KitSeatView* seat) { return seat ? KitChoice{true, seat->id} : KitChoice{}; }

// The connection of the group (an address, or a client) at its cap that a newcomer of
// it replaces, or none (refused).
template <class InGroup>
KitChoice seatOfGroup(const std::vector<KitSeatView>& seats, InGroup inGroup, const KitNewcomer& newcomer,
                      const KitCaps& caps) {
    const KitSeatView* chosen = nullptr;
    for (const KitSeatView& seat : seats)
        if (seatClosable(seat.stage) && inGroup(seat) && (!chosen || seatClosesBefore(seat, *chosen, newcomer, caps)))
            chosen = &seat;
    return seatClosing(chosen);
}

// What a connection gives at the room's end: one whose answer is out loses nothing,
// one without a complete request loses a request perhaps to come.
int seatAtRoomEnd(KitStage stage) {
    if (stage == KitStage::answered) return 2;
    return seatClosable(stage) ? 1 : 0;
}

}  // namespace

KitChoice chooseKitAdmission(const std::vector<KitSeatView>& seats, const KitNewcomer& newcomer, const KitCaps& caps) {
    int ofAddress = 0;
    int ofClient = 0;
    for (const KitSeatView& seat : seats) {
        ofClient += seat.client == newcomer.client && !seat.apart ? 1 : 0;
        ofAddress += seat.address == newcomer.address ? 1 : 0;
    }
    // Room is made before the caps refuse anyone: a client at its cap closes its own.
    if (ofAddress >= caps.perAddress)
        return seatOfGroup(
            seats, [&newcomer](const KitSeatView& seat) { return seat.address == newcomer.address; },
            newcomer, caps);
    if (!newcomer.apart && ofClient >= caps.perClient)
        return seatOfGroup(
            seats, [&newcomer](const KitSeatView& seat) { return seat.client == newcomer.client && !seat.apart; },
            newcomer, caps);
    const int room = newcomer.kept ? caps.connections : caps.connections - caps.keptForOperator;
    if (static_cast<int>(seats.size()) < room) return KitChoice{true, 0};
    std::map<std::string_view, int> held;
    for (const KitSeatView& seat : seats) ++held[seat.client];
    const KitSeatView* chosen = nullptr;
    int most = 0;
    for (const KitSeatView& seat : seats) {
        const int gives = seatAtRoomEnd(seat.stage);
        if (seat.kept || gives == 0) continue;
        const int count = held[seat.client];
        const int chosenGives = chosen ? seatAtRoomEnd(chosen->stage) : 0;
        if (!chosen || count > most ||
            (count == most && (gives > chosenGives || (gives == chosenGives && seatClosesBefore(seat, *chosen, newcomer, caps))))) {
            chosen = &seat;
            most = count;
        }
    }
    return seatClosing(chosen);
}

KitSeats::KitSeats(KitCaps caps, Clock clock, Heard heard)
    : caps(caps), clock(std::move(clock)), heard(std::move(heard)) {}

KitSeats::Admission KitSeats::admit(const std::string& address, int fd, bool loopback) {
    const Time arrived = now();
    const std::string ofAddress = addressKey(address);
    const std::string ofClient = clientKey(address);
    KitNewcomer newcomer{ofAddress,
                         ofClient,
                         loopback || recent(operators, ofClient, arrived),
                         recent(operatorAddresses, ofAddress, arrived),
                         arrived};
    view.clear();
    view.reserve(seats.size());
    for (const auto& [id, seat] : seats)
        view.push_back(KitSeatView{id, seat.address, seat.client,
                                   seat.loopback || recent(operators, seat.client, arrived),
                                   recent(operatorAddresses, seat.address, arrived), seat.stage, seat.arrived,
                                   seat.heard});
    Admission result;
    std::vector<std::uint64_t> looked;
    for (;;) {
        const KitChoice choice = chooseKitAdmission(view, newcomer, caps);
        if (!choice.admit) {
            result.held = static_cast<int>(std::count_if(
                view.begin(), view.end(), [&ofAddress](const KitSeatView& seat) { return seat.address == ofAddress; }));
            result.open = static_cast<int>(view.size());
            return result;
        }
        if (choice.close != 0) {
            const auto victim = seats.find(choice.close);
            // Bytes of the client wait unread: it is heard from now, and the choice is made
            // again with that known (once for each connection looked at).
            if (victim->second.stage != KitStage::answered &&
                std::find(looked.begin(), looked.end(), choice.close) == looked.end() && heard &&
                heard(victim->second.fd)) {
                looked.push_back(choice.close);
                victim->second.heard = now();
                victim->second.stage = std::max(victim->second.stage, KitStage::spoke);
                const auto entry =
                    std::lower_bound(view.begin(), view.end(), choice.close,
                                     [](const KitSeatView& seat, std::uint64_t id) { return seat.id < id; });
                entry->heard = victim->second.heard;
                entry->stage = victim->second.stage;
                continue;
            }
            result.close = victim->second.fd;
            seats.erase(victim);
        }
        result.seat = ++lastSeat;
        seats.emplace(result.seat, Seat{ofAddress, ofClient, fd, loopback, KitStage::silent, arrived, arrived});
        return result;
    }
}

void KitSeats::advance(std::uint64_t seat, KitStage stage) {
    const auto found = seats.find(seat);
    if (found == seats.end()) return;
    // A closing connection makes no progress but the end of its answer's write.
    if (found->second.stage >= KitStage::closing && stage <= found->second.stage) return;
    found->second.stage = std::max(found->second.stage, stage);
    found->second.heard = now();
}

void KitSeats::release(std::uint64_t seat) { seats.erase(seat); }

void KitSeats::operatorSeen(const std::string& address) {
    const Time seen = now();
    remember(operators, clientKey(address), seen);
    remember(operatorAddresses, addressKey(address), seen);
}

bool KitSeats::isOperator(const std::string& address) { return recent(operators, clientKey(address), now()); }

KitSeats::Time KitSeats::now() const { return clock ? clock() : std::chrono::steady_clock::now(); }

bool KitSeats::recent(const std::map<std::string, Time>& seen, const std::string& key, Time now) {
    const auto found = seen.find(key);
    return found != seen.end() && now - found->second < seatOperatorTime;
}

void KitSeats::remember(std::map<std::string, Time>& seen, const std::string& key, Time now) {
    seen[key] = now;
    if (seen.size() <= seatOperatorClients) return;
    seen.erase(std::min_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.second < b.second; }));
}

}  // namespace pageserver
