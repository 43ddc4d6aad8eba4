// Building the repository's provides index over a full system's worth of file
// provides. The index hashes pooled name addresses, so how well the hash keeps
// their bits decides how the entries spread over the buckets; with a hash that
// loses bits the build time swings with where the run's memory lies. Run the
// binary several times (each run gets another address layout) and compare:
//
//   build-rel/bench/omnisetup_bench --benchmark_filter=ProvidesIndex
//
// The size is OMNISETUP_BENCH_FILE_PROVIDES (default 2,000,000).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/packages/Dependency.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"

namespace {

constexpr int kProvidesPerPackage = 100;

std::size_t fileProvideCount() {
    const char* env = std::getenv("OMNISETUP_BENCH_FILE_PROVIDES");
    const long n = env ? std::atol(env) : 2000000;
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

// Packages with the file lists of a system: each package owns a few directories of
// its own, and file names repeat across packages (every package has its README,
// its __init__.py, its libfoo.so.1).
const std::vector<Package*>& packagesWithFiles(std::size_t provides) {
    static std::vector<Package*> packages;
    if (!packages.empty()) return packages;
    const std::size_t count = (provides + kProvidesPerPackage - 1) / kProvidesPerPackage;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = "pkg" + std::to_string(i);
        auto* p = new Package(name, "1.0-1");  // packages live until the process ends
        for (int k = 0; k < kProvidesPerPackage && i * kProvidesPerPackage + k < provides; ++k) {
            const std::string path = "/usr/share/" + name + "/part" + std::to_string(k % 7) + "/file" +
                                     std::to_string(k) + (k % 3 ? ".py" : ".so.1");
            p->addFileProvide(path, 0100644, "");
        }
        packages.push_back(p);
    }
    return packages;
}

void BM_ProvidesIndexBuild(benchmark::State& state) {
    Log::consoleLevel = -1;
    Log::recordLevel = -1;
    Log::fileLevel = -1;
    const std::size_t provides = fileProvideCount();
    if (provides == 0) {
        state.SkipWithError("OMNISETUP_BENCH_FILE_PROVIDES is 0");
        return;
    }
    const std::vector<Package*>& packages = packagesWithFiles(provides);
    const std::shared_ptr<Dependency> probe = packages.back()->getProvides().back();

    // How many buckets the entries could spread over at best.
    std::vector<std::uint64_t> hashes;
    hashes.reserve(provides);
    for (const Package* p : packages)
        for (const auto& d : p->getProvides()) hashes.push_back(d->hash());
    std::sort(hashes.begin(), hashes.end());
    const auto distinct = std::unique(hashes.begin(), hashes.end()) - hashes.begin();
    hashes = std::vector<std::uint64_t>();

    for (auto _ : state) {
        state.PauseTiming();
        auto repo = std::make_unique<Repository>();
        for (Package* p : packages) repo->addPackage(p, nullptr);
        state.ResumeTiming();
        // The first lookup builds the index.
        if (repo->findProviders(probe).empty()) state.SkipWithError("the index lacks a provide");
        state.PauseTiming();
        repo.reset();
        state.ResumeTiming();
    }
    state.counters["provides"] = static_cast<double>(provides);
    state.counters["distinct_hashes"] = static_cast<double>(distinct);
}

}  // namespace

BENCHMARK(BM_ProvidesIndexBuild)->Unit(benchmark::kMillisecond)->Iterations(3);
