// What a login post costs the turns of the clients refused a place (CheckTurns), under
// the lock every page of the page server takes: with a full set of turns waiting, each
// of its own network (a pool over many networks, or a local user's many browser ids),
// a post of a client holding a turn and back when told, and one of a client without a
// turn. Against the room's size (1,024 / 4,096 turns) the cost stays flat:
//
//   build/bench/omnisetup_bench --benchmark_filter=LoginTurns

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "installer/webui/login/CheckQueue.h"

namespace {

using pageserver::CheckTurns;
using pageserver::Poster;

Poster posterOf(std::size_t n) {
    const std::string address = "10." + std::to_string(n / 250 % 250) + "." + std::to_string(n % 250) + ".7";
    const std::string network = "10." + std::to_string(n / 250 % 250) + "." + std::to_string(n % 250) + ".0/24";
    return Poster(address, address, {network, network, network, address});
}

// held turns, each refused at the start and back when told; half of their networks had a check.
struct Waiting {
    explicit Waiting(std::size_t held) {
        for (std::size_t n = 0; n < held; ++n) posters.push_back(posterOf(n));
        for (std::size_t n = 0; n < held; n += 2) turns.took(posters[n], now);
        for (const Poster& poster : posters) turns.refused(poster, now + std::chrono::seconds(1));
        now += std::chrono::seconds(1);
    }
    std::vector<Poster> posters;
    CheckTurns turns;
    CheckTurns::Time now{};
};

// A client holding a turn posts again when told, and is refused (no place free): what
// every guesser obeying Retry-After costs.
void BM_LoginTurnsPostWithATurn(benchmark::State& state) {
    Waiting waiting(static_cast<std::size_t>(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        const Poster& poster = waiting.posters[next++ % waiting.posters.size()];
        benchmark::DoNotOptimize(waiting.turns.mayTake(poster, 1, waiting.now));
        waiting.turns.refused(poster, waiting.now);  // due now: its next post is in time
    }
    state.counters["turns"] = static_cast<double>(waiting.turns.held());
}
BENCHMARK(BM_LoginTurnsPostWithATurn)->Arg(1024)->Arg(4096);

// A client without a turn posts (a fresh address of a pool): asked, and refused.
void BM_LoginTurnsPostWithoutATurn(benchmark::State& state) {
    Waiting waiting(static_cast<std::size_t>(state.range(0)));
    const Poster fresh = posterOf(1000000);
    for (auto _ : state) benchmark::DoNotOptimize(waiting.turns.mayTake(fresh, 1, waiting.now));
}
BENCHMARK(BM_LoginTurnsPostWithoutATurn)->Arg(1024)->Arg(4096);

// A place freed: the first turn takes it and its check is counted (the turns of its
// network moved), and a new client is refused a turn in its place.
void BM_LoginTurnsCheckTaken(benchmark::State& state) {
    Waiting waiting(static_cast<std::size_t>(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        const Poster& poster = waiting.posters[next++ % waiting.posters.size()];
        waiting.turns.took(poster, waiting.now);
        waiting.turns.refused(poster, waiting.now);
    }
}
BENCHMARK(BM_LoginTurnsCheckTaken)->Arg(1024)->Arg(4096);

}  // namespace
