// The page server's admission at the room's size: 16,000 silent connections of a crowd
// hold the room's part that is not kept for the operator, and the crowd reconnects as fast as it
// can, each accept closing one of the crowd's for it, from one address or from 1,000.
// Every 64th accept the logged-in operator's page comes: its connection let in, its head
// vouched for and heard, answered and closed. Measured on the seats the kit counts under
// its lock (KitSeats), beside the same choices made on a table rebuilt for each of them
// (RebuiltSeats, the rules written again plainly): the accepts a second and the time the
// operator's connection spends in the seats' choices, which every page waits behind.
// Beside them, the crowd's connections go on past the accept as a TLS greeting and its
// handshake, or as a request head whose body it promised and never sends: each judged
// at its address's caps, where it takes the place of one of its own, or left waiting
// for its body beyond its share (its body never comes while it is measured).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "installer/webui/kit/HttpLimits.h"
#include "installer/webui/kit/KitSeats.h"
#include "models/RebuiltSeats.h"

namespace {

using pageserver::kit::KitCaps;
using pageserver::kit::KitSeats;
using pageserver::kit::KitStage;
using Clock = std::chrono::steady_clock;

constexpr int silentSeats = 16000;
constexpr int operatorEvery = 64;
// What a short head of the crowd's holds while its body is awaited (headHeld): the room's
// worth of them fits what heads waiting for a place may hold.
constexpr std::size_t headHeld = 400;

// The kit's caps, its room sized so that the crowd's 16,000 fill what is not kept.
KitCaps roomCaps() { return KitCaps{16, 64, silentSeats + silentSeats / 7, silentSeats / 7}; }

std::vector<std::string> crowdAddresses(int count) {
    std::vector<std::string> addresses;
    for (int i = 0; i < count; ++i)
        addresses.push_back("10." + std::to_string(i / 65536) + "." + std::to_string(i / 256 % 256) + "." +
                            std::to_string(i % 256));
    return addresses;
}

// The kit wakes the greetings the seats name after each call (the rebuilt table names none).
void wakeNamed(KitSeats& seats) { seats.woken(); }
void wakeNamed(admission::RebuiltSeats&) {}

// What each of the crowd's connections does once let in.
enum class Past { nothing, greetingAndHandshake, headWithoutItsBody, headWaiting };

// kind 0: the seats' counts; kind 1: a table rebuilt for each choice.
template <class Seats>
void crowdAgainstTheRoom(benchmark::State& state, Seats& seats, Past past = Past::nothing) {
    const std::vector<std::string> crowd = crowdAddresses(static_cast<int>(state.range(0)));
    const std::string operatorAddress = "192.0.2.200";
    seats.operatorSeen(operatorAddress);
    int fd = 0;
    for (int i = 0; i < silentSeats; ++i) seats.admit(crowd[i % crowd.size()], ++fd, false);
    std::vector<double> operatorMicros;
    long accepts = 0;
    long refused = 0;
    for (auto _ : state) {
        const KitSeats::Admission admission = seats.admit(crowd[accepts % crowd.size()], ++fd, false);
        refused += admission.seat == 0 ? 1 : 0;
        if (admission.seat != 0 && past == Past::greetingAndHandshake) {
            if (seats.advance(admission.seat, KitStage::hello).seat != 0)
                seats.advance(admission.seat, KitStage::shaken);
        } else if (admission.seat != 0 && past == Past::headWithoutItsBody) {
            // Its body's grace over, as the kit's timer finds it.
            seats.weigh(admission.seat, headHeld);
            seats.advance(admission.seat, KitStage::awaiting);
            seats.advance(admission.seat, KitStage::spoke);
        } else if (admission.seat != 0 && past == Past::headWaiting) {
            seats.weigh(admission.seat, headHeld);
            seats.advance(admission.seat, KitStage::awaiting);
        }
        wakeNamed(seats);
        if (++accepts % operatorEvery != 0) continue;
        const auto start = Clock::now();
        const KitSeats::Admission page = seats.admit(operatorAddress, ++fd, false);
        seats.vouch(page.seat);
        seats.advance(page.seat, KitStage::spoke);
        seats.advance(page.seat, KitStage::complete);
        seats.advance(page.seat, KitStage::closing);
        seats.advance(page.seat, KitStage::lingering);
        seats.release(page.seat);
        operatorMicros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (page.seat == 0) state.SkipWithError("the operator's connection was refused");
    }
    if (refused != 0) state.SkipWithError("a crowd's connection was refused with silent seats to close");
    state.SetItemsProcessed(accepts);
    std::sort(operatorMicros.begin(), operatorMicros.end());
    if (!operatorMicros.empty()) {
        state.counters["operator_p50_us"] = operatorMicros[operatorMicros.size() / 2];
        state.counters["operator_p99_us"] = operatorMicros[operatorMicros.size() * 99 / 100];
    }
    state.counters["addresses"] = static_cast<double>(crowd.size());
    state.counters["accepts_per_s"] =
        benchmark::Counter(static_cast<double>(accepts), benchmark::Counter::kIsRate);
}

void BM_AdmissionAtTheRoomsSize(benchmark::State& state) {
    if (state.range(1) == 0) {
        KitSeats seats(roomCaps(), nullptr, nullptr);
        crowdAgainstTheRoom(state, seats);
    } else {
        admission::RebuiltSeats seats(roomCaps(), [] { return Clock::now(); }, [](int) { return false; });
        crowdAgainstTheRoom(state, seats);
    }
}
BENCHMARK(BM_AdmissionAtTheRoomsSize)
    ->ArgNames({"addresses", "rebuilt"})
    ->Args({1, 0})
    ->Args({1000, 0})
    ->MinTime(1.0)
    ->UseRealTime();
// The crowd's connections past the accept, on the seats' counts: 1, a TLS greeting and
// its handshake; 2, a request head whose body never comes; 3, the same within its
// body's grace, beyond its share.
void BM_AdmissionThroughItsStages(benchmark::State& state) {
    KitSeats seats(roomCaps(), nullptr, nullptr);
    crowdAgainstTheRoom(state, seats, static_cast<Past>(state.range(1)));
}
BENCHMARK(BM_AdmissionThroughItsStages)
    ->ArgNames({"addresses", "past"})
    ->Args({1, 1})
    ->Args({1000, 1})
    ->Args({1, 2})
    ->Args({1000, 2})
    ->Args({1, 3})
    ->Args({1000, 3})
    ->MinTime(1.0)
    ->UseRealTime();
// Each choice on the rebuilt table walks the room (filling it alone takes its square):
// a fixed count of accepts, four of the operator's pages among them.
BENCHMARK(BM_AdmissionAtTheRoomsSize)
    ->ArgNames({"addresses", "rebuilt"})
    ->Args({1, 1})
    ->Args({1000, 1})
    ->Iterations(4 * operatorEvery)
    ->UseRealTime();

// A crowd from one address holding the others' room, every connection of it with bytes
// unread (they came faster than the kit reads them): each accept at the room's end looks
// at each seat of the crowd the choice would close, heard from now in turn, until it comes
// back to the first it looked at, and closes that one. Rooms up to the largest the kit
// sizes (roomMost); the time of one accept under the kit's lock, and the seats it looks at.
void BM_ClosingBesideUnreadBytes(benchmark::State& state) {
    const int room = static_cast<int>(state.range(0));
    const KitCaps caps{16, 64, room, room / 8};
    KitSeats seats(caps, nullptr, [](int) { return true; });
    const std::vector<std::string> crowd = crowdAddresses(1);
    const int held = caps.connections - caps.keptForOperator;
    int fd = 0;
    for (int i = 0; i < held; ++i) seats.admit(crowd[i % crowd.size()], ++fd, false);
    long accepts = 0;
    for (auto _ : state) {
        const KitSeats::Admission admission = seats.admit(crowd[accepts++ % crowd.size()], ++fd, false);
        if (admission.close == -1) state.SkipWithError("an accept at the room's end closed nobody");
    }
    state.counters["looked_per_accept"] = held;
    state.counters["looked_per_s"] =
        benchmark::Counter(static_cast<double>(held) * static_cast<double>(accepts), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClosingBesideUnreadBytes)
    ->ArgName("room")
    ->Arg(1024)
    ->Arg(4096)
    ->Arg(pageserver::kit::roomMost)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

}  // namespace
