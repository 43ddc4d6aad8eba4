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
// about to get. One that is closing goes by itself.
bool seatClosable(KitStage stage) { return stage == KitStage::silent || stage == KitStage::spoke; }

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
        if (seatClosable(seat.stage) && passes(seat) && (!chosen || seatClosesBefore(seat, *chosen))) chosen = &seat;
    return chosen;
}

KitChoice seatClosing(const KitSeatView* seat) { return seat ? KitChoice{true, seat->id} : KitChoice{}; }

}  // namespace

KitChoice chooseKitAdmission(const std::vector<KitSeatView>& seats, std::string_view address, std::string_view client,
                             bool kept, const KitCaps& caps) {
    int ofAddress = 0;
    int ofClient = 0;
    for (const KitSeatView& seat : seats) {
        ofClient += seat.client == client ? 1 : 0;
        ofAddress += seat.address == address ? 1 : 0;
    }
    // Room is made before the caps refuse anyone: a client at its cap closes its own.
    if (ofAddress >= caps.perAddress)
        return seatClosing(
            seatFirstToClose(seats, [address](const KitSeatView& seat) { return seat.address == address; }));
    if (ofClient >= caps.perClient)
        return seatClosing(
            seatFirstToClose(seats, [client](const KitSeatView& seat) { return seat.client == client; }));
    const int room = kept ? caps.connections : caps.connections - caps.keptForOperator;
    if (static_cast<int>(seats.size()) < room) return KitChoice{true, 0};
    std::map<std::string_view, int> held;
    for (const KitSeatView& seat : seats) ++held[seat.client];
    const KitSeatView* chosen = nullptr;
    int most = 0;
    for (const KitSeatView& seat : seats) {
        if (seat.kept || !seatClosable(seat.stage)) continue;
        const int count = held[seat.client];
        if (!chosen || count > most || (count == most && seatClosesBefore(seat, *chosen))) {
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
    const bool kept = loopback || isOperatorClient(ofClient, arrived);
    view.clear();
    view.reserve(seats.size());
    for (const auto& [id, seat] : seats)
        view.push_back(KitSeatView{id, seat.address, seat.client,
                                   seat.loopback || isOperatorClient(seat.client, arrived), seat.stage, seat.heard});
    Admission result;
    std::vector<std::uint64_t> looked;
    for (;;) {
        const KitChoice choice = chooseKitAdmission(view, ofAddress, ofClient, kept, caps);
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
            if (std::find(looked.begin(), looked.end(), choice.close) == looked.end() && heard &&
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
        seats.emplace(result.seat, Seat{ofAddress, ofClient, fd, loopback, KitStage::silent, arrived});
        return result;
    }
}

void KitSeats::advance(std::uint64_t seat, KitStage stage) {
    const auto found = seats.find(seat);
    if (found == seats.end() || found->second.stage == KitStage::closing) return;
    found->second.stage = std::max(found->second.stage, stage);
    found->second.heard = now();
}

void KitSeats::release(std::uint64_t seat) { seats.erase(seat); }

void KitSeats::operatorSeen(const std::string& address) {
    operators[clientKey(address)] = now();
    if (operators.size() <= seatOperatorClients) return;
    operators.erase(std::min_element(operators.begin(), operators.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; }));
}

bool KitSeats::isOperator(const std::string& address) { return isOperatorClient(clientKey(address), now()); }

KitSeats::Time KitSeats::now() const { return clock ? clock() : std::chrono::steady_clock::now(); }

bool KitSeats::isOperatorClient(const std::string& client, Time now) const {
    const auto found = operators.find(client);
    return found != operators.end() && now - found->second < seatOperatorTime;
}

}  // namespace pageserver
