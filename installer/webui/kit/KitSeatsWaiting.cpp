#include "installer/webui/kit/KitSeats.h"

#include <algorithm>

// The greetings and heads waiting for a place: whose waiting place a head takes, how
// long a greeting waits before it asks again, and whom the seats wake as a place may
// have come.

namespace pageserver::kit {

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

// The seat not waiting yet.
KitSeats::Place KitSeats::headWaitingChoice(const Seat& self) const {
    if (bytesWaitingAll + self.held <= headBytesWaitingMost) return Place{true, 0};
    if (!heldWaiting.empty() && heldWaiting.rbegin()->held > self.held) return Place{true, heldWaiting.rbegin()->id};
    return Place{};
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

}  // namespace pageserver::kit
