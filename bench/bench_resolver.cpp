// The package resolver on a graph where most choices can only be made by trial
// resolutions (level 4) and a few providers turn out broken, so that passes are
// black-listed and restarted, at 300 and at 3,000 packages.
//
//   build/bench/omnisetup_bench --benchmark_filter=Resolver
//
// BM_Resolver is the resolver as it is: trial branches share the repository and
// the necessary list, and a waiting dependency is asked again only when something
// its answer depends on changed. For comparison, BM_ResolverWholeCopies makes its
// trials on whole copies of both, and BM_ResolverFullRetries asks every waiting
// dependency at every level each time, as the resolver once did. Each run is a
// fresh process (runInChild); peak_MB is the growth of its resident set.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "common/foundation/Log.h"
#include "common/packages/PkgManager.h"
#include "common/packages/Repository.h"
#include "support/PackageGraph.h"
#include "support/ReferenceResolver.h"

using testsupport::PackageSpec;

namespace {

// Unit i: the top package needs cap<i>, which p<i> and q<i> provide. Both need a
// library that nothing installed or listed gives, so neither the installed state
// nor the preferred names can choose (levels 2 and 3); a trial of each shows that
// p<i> brings one more package and q<i> two, and p<i> is taken. Every tenth unit
// has a third provider, r<i>, that needs what nobody provides: its trial
// black-lists it and fails. The top package also needs three packages whose newest
// version is broken in the same way: taking one black-lists it and restarts the
// pass, and its older version serves from then on.
std::vector<PackageSpec> graph(int packages) {
    PackageSpec top{"top", "1", 'b'};
    std::vector<PackageSpec> rest;
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k);
        top.needs.push_back("bad" + n);
        rest.push_back({"bad" + n, "1", 'u'});
        rest.push_back({"bad" + n, "2", 'u', {"nothing-gives-this"}});
    }
    for (int i = 0; 1 + static_cast<int>(rest.size()) < packages; ++i) {
        const std::string n = std::to_string(i);
        top.needs.push_back("cap" + n);
        rest.push_back({"p" + n, "1", 'u', {"liba" + n}, {"cap" + n}});
        rest.push_back({"q" + n, "1", 'u', {"libb" + n}, {"cap" + n}});
        rest.push_back({"la" + n, "1", 'u', {}, {"liba" + n}});
        rest.push_back({"lb" + n, "1", 'u', {"extra" + n}, {"libb" + n}});
        rest.push_back({"e" + n, "1", 'u', {}, {"extra" + n}});
        if (i % 10 == 5) rest.push_back({"r" + n, "1", 'u', {"nothing-gives-this"}, {"cap" + n}});
    }
    std::vector<PackageSpec> specs{top};
    specs.insert(specs.end(), rest.begin(), rest.end());
    return specs;
}

void quietLog() {
    Log::consoleLevel = -1;
    Log::recordLevel = -1;
    Log::fileLevel = -1;
}

void resolve(benchmark::State& state, const PkgManager::TrialPolicy* reference) {
    quietLog();
    const int packages = static_cast<int>(state.range(0));
    Repository repo;  // packages stay alive by design: they are never deleted
    const std::vector<Package*> listed = testsupport::addPackages(repo, graph(packages));
    std::size_t resolved = 0;
    double peak = 0;
    for (auto _ : state) {
        const benchsupport::ChildRun run = benchsupport::runInChild([&] {
            const testsupport::TrialPolicyScope scope(reference);
            Repository::cpkgs_t necessary{listed.front()};
            PkgManager resolver(&repo, necessary, PkgManager::Options{});
            resolver.setOsArch("x86_64");
            resolver.findNecessaryPackages(false);
            // top, the three older bad versions, then p and la of every unit.
            const std::size_t units = listed.front()->getRequires().size() - 3;
            if (necessary.size() != 4 + 2 * units || resolver.getBlackList().size() != 3)
                throw std::runtime_error("unexpected resolution");
        });
        if (!run.ok) {
            state.SkipWithError("the resolution failed in the child");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, static_cast<double>(run.peakGrowth));
        resolved = listed.size();
    }
    state.counters["packages"] = static_cast<double>(resolved);
    state.counters["peak_MB"] = peak / 1048576.0;
}

void BM_Resolver(benchmark::State& state) { resolve(state, nullptr); }
BENCHMARK(BM_Resolver)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_ResolverWholeCopies(benchmark::State& state) {
    const testsupport::ReferenceTrials reference(true, false);
    resolve(state, &reference);
}
BENCHMARK(BM_ResolverWholeCopies)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_ResolverFullRetries(benchmark::State& state) {
    const testsupport::ReferenceTrials reference(false, true);
    resolve(state, &reference);
}
BENCHMARK(BM_ResolverFullRetries)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
