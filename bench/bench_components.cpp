// The installation state check of every component against a repository of
// installed and offered packages, at three sizes: the cost per component should
// stay flat as both grow together.
//
//   build/bench/omnisetup_bench --benchmark_filter=ComponentStateCheck

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/OmComponent.h"
#include "installer/pkgmanager/SourceConfig.h"

namespace {

class Installed : public Source {
public:
    explicit Installed(Repository* r) : Source(r) {}
    void readPackagesBrief() override {}
    void readPackagesFull() override {}
};

Package* make(const std::string& name, const std::string& version, char type, std::uint64_t time) {
    auto* p = new Package(name, version);
    p->setType(type);
    p->setBuildTime(time);
    return p;
}

// n components with ten packages each in the repository: three build packages,
// their installed versions (one of them a release behind, one providing the
// component's key capability), a newer offer of the first, and three unrelated
// installed packages. Each component has one key-package set of two positive
// names, one negative name and one provide, the way product components are described.
struct Fixture {
    explicit Fixture(int n) : installed(&repository), config(&repository) {
        auto product = std::make_shared<Product>("bench", "Bench", Product::keypackages_t{{"bench-release"}});
        auto release = std::make_shared<Release>(product, "bench-1", "Bench 1", "", "1.0", "0.1", "0.1");
        const Opsys host;
        auto build = std::make_shared<Build>(release, host.name(), host.vendor(), host.version(), host.arch(), "",
                                             host.environment(), "bench/build.inf3", "false");
        release->addBuild(build);
        for (int i = 0; i < n; ++i) {
            const std::string base = "pkg" + std::to_string(i) + "-";
            Component::keypackages_t set{{base + "0", base + "1"}, {base + "legacy"}, {"cap" + std::to_string(i)}};
            auto c = std::make_shared<OmComponent>(build, "comp" + std::to_string(i), "", "",
                                                   std::vector<Component::keypackages_t>{set});
            for (int k = 0; k < 3; ++k) {
                Package* own = make(base + std::to_string(k), "2.0-1", 'b', 2000);
                config.addPackage(own);
                c->packages.push_back(own);
                Package* sys = make(base + std::to_string(k), k == 2 ? "1.9-1" : "2.0-1", 's', 1000);
                if (k == 1) sys->addProvide("cap" + std::to_string(i));
                repository.addPackage(sys, &installed);
            }
            config.addPackage(make(base + "0", "2.1-1", 'b', 3000));
            for (int k = 0; k < 3; ++k)
                repository.addPackage(make("other" + std::to_string(i) + "-" + std::to_string(k), "1.0", 's', 1),
                                      &installed);
            components.push_back(c);
        }
        release->detectState(repository);
    }

    void checkAll() {
        for (const auto& c : components) c->checkInstalled(repository, nullptr);
    }

    Repository repository;
    Installed installed;
    SourceConfig config;
    std::vector<std::shared_ptr<OmComponent>> components;
};

void BM_ComponentStateCheck(benchmark::State& state) {
    Log::consoleLevel = -1;
    Log::recordLevel = -1;
    Log::fileLevel = -1;
    const int n = static_cast<int>(state.range(0));
    Fixture f(n);
    f.checkAll();  // the repository builds its indexes once, as in a run
    for (auto _ : state) f.checkAll();
    state.counters["packages"] = static_cast<double>(f.repository.getPackages().size());
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(n);
}
BENCHMARK(BM_ComponentStateCheck)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
