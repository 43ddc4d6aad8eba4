// Component-level resolution and the package list of a selection, at sizes that
// double: the time should double with them, not quadruple.
//
// BM_ResolveComponents: one product of n components in blocks of ten: a chain of
// seven components, each requiring the next, the last requiring a radio group of
// three alternatives; the head of each block is hardwired to the head of the block
// before, and every other block's head conflicts with a component the operator
// does not ask for. A quarter of the components are installed, some of them a
// version behind. The change set asks to install the head of every block, so
// resolution pulls in the chains and the groups' default alternatives.
//
// BM_PackageLists: the package list of a selection of n packages in components of
// ten, every component sharing one package with the next, a tenth of them
// installed at an older version, and one removed component in twenty.
//
//   build/bench/omnisetup_bench --benchmark_filter='ResolveComponents|PackageLists'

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
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/OmGroup.h"
#include "installer/pkgmanager/SourceConfig.h"
#include "support/Fakes.h"

namespace {

using Installed = testsupport::InstalledSource;

void quiet() {
    Log::consoleLevel = -1;
    Log::recordLevel = -1;
    Log::fileLevel = -1;
}

// A product with one release and a build for this host, a repository with the
// product's packages and the installed ones, and components checked against it.
struct World {
    World() : installed(&repository), config(&repository) {
        auto product = std::make_shared<Product>("bench", "Bench", Product::keypackages_t{{"bench-release"}});
        auto release = std::make_shared<Release>(product, "bench-1", "Bench 1", "", "1.0", "0.1", "0.1");
        const Opsys host;
        build = std::make_shared<Build>(release, host.name(), host.vendor(), host.version(), host.arch(), "",
                                        host.environment(), "bench/build.inf3", "false");
        release->addBuild(build);
        release->detectState(repository);
    }

    Package* offered(const std::string& name) {
        auto* p = new Package(name, std::string("2.0-1"));
        p->setType('b');
        config.addPackage(p);
        return p;
    }
    void install(const std::string& name, const std::string& version) {
        auto* p = new Package(name, version);
        p->setType('s');
        repository.addPackage(p, &installed);
    }
    // A component with one package of its own; installed current (2), older (1) or not (0).
    std::shared_ptr<OmComponent> component(const std::string& name, int installedAs) {
        auto c = std::make_shared<OmComponent>(build, name, name, "", std::vector<Component::keypackages_t>());
        c->packages.push_back(offered("pkg-" + name));
        if (installedAs) install("pkg-" + name, installedAs == 2 ? "2.0-1" : "1.0-1");
        return c;
    }
    void checkAll() {
        struct Check : ComponentManager::Visitor {
            explicit Check(World& w) : world(w) {}
            void visit(const std::shared_ptr<OmComponent>& c) override { c->checkInstalled(world.repository, nullptr); }
            World& world;
        };
        Check check(*this);
        manager.accept(check);
    }

    Repository repository;
    Installed installed;
    SourceConfig config;
    std::shared_ptr<Build> build;
    ComponentManager manager;
};

struct ResolutionTree : World {
    explicit ResolutionTree(int n) {
        const int blocks = n / 10;
        for (int b = 0; b < blocks; ++b) {
            const std::string block = "b" + std::to_string(b) + "-";
            for (int k = 0; k < 7; ++k) {
                const int i = b * 10 + k;
                auto c = component(block + std::to_string(k), i % 4 == 0 ? (i % 8 == 0 ? 1 : 2) : 0);
                c->requires_ = {k < 6 ? block + std::to_string(k + 1) : block + "group"};
                if (k == 0 && b > 0) c->hardwired_with = {"b" + std::to_string(b - 1) + "-0"};
                if (k == 0 && b % 2 == 1) c->conflicts = {"b" + std::to_string(b - 1) + "-x"};
                manager.roots.push_back(c);
                if (k == 0) heads.push_back(c);
            }
            auto group = std::make_shared<OmRadioGroup>(block + "group", "", build);
            group->default_name = block + "alt1";
            for (int a = 0; a < 2; ++a) group->addComponent(component(block + "alt" + std::to_string(a), 0));
            manager.roots.push_back(group);
            manager.roots.push_back(component(block + "x", b % 4 == 0 ? 2 : 0));
        }
        checkAll();
    }
    std::vector<std::shared_ptr<OmComponent>> heads;
};

void BM_ResolveComponents(benchmark::State& state) {
    quiet();
    const int n = static_cast<int>(state.range(0));
    ResolutionTree tree(n);
    ComponentsChangeset request;
    for (const auto& head : tree.heads) request.setRequest(head, OmComponent::REQ_INSTALL);
    std::size_t entries = 0;
    bool resolved = false;
    for (auto _ : state) {
        ComponentsChangeset cs = request;
        resolved = tree.manager.resolveComponents(&cs);
        entries = cs.getRequests().size();
        benchmark::DoNotOptimize(resolved);
    }
    if (!resolved) state.SkipWithError("the synthetic tree did not resolve");
    state.counters["entries"] = static_cast<double>(entries);
    state.SetComplexityN(n);
}
BENCHMARK(BM_ResolveComponents)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

struct Selection : World {
    explicit Selection(int packages) {
        const int components = packages / 10;
        Package* previous = nullptr;
        for (int c = 0; c < components; ++c) {
            const bool removed = c % 20 == 19;
            auto comp = component("c" + std::to_string(c), removed ? 2 : 0);
            for (int k = 0; k < 8; ++k) {
                const std::string name = "c" + std::to_string(c) + "-" + std::to_string(k);
                comp->packages.push_back(offered(name));
                if (k == 0 && c % 10 == 0) install(name, "1.0-1");
            }
            Package* last = comp->packages.back();
            if (previous) comp->packages.push_back(previous);
            previous = last;
            manager.roots.push_back(comp);
        }
        checkAll();
        for (const auto& node : manager.roots) {
            auto comp = std::static_pointer_cast<OmComponent>(node);
            comp->setRequestMode(comp->isInstalled() ? OmComponent::REQ_REMOVE : OmComponent::REQ_INSTALL);
        }
    }
};

void BM_PackageLists(benchmark::State& state) {
    quiet();
    const int n = static_cast<int>(state.range(0));
    Selection selection(n);
    std::size_t listed = 0;
    for (auto _ : state) {
        ComponentManager::packages_t list;
        selection.manager.getPackagesToInstall(list, selection.repository, nullptr);
        listed = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["listed"] = static_cast<double>(listed);
    state.SetComplexityN(n);
}
BENCHMARK(BM_PackageLists)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
