// Loading one release whose build description holds many components, the whole
// step of a flow: the catalogue read from a directory, the description read, one
// component made per record with its package registered, and the commit. The time
// per component should stay flat as the description grows (Google Benchmark fits
// the complexity over the sizes); the reference row only parses the same
// description into a TinyXML document, the floor under any reader.
//
//   build/bench/omnisetup_bench --benchmark_filter='BM_(BuildLoader|DescriptionParse)'

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <tinyxml.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/components/BuildLoader.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ParamManager.h"
#include "installer/download/FileFetcher.h"
#include "installer/pkgmanager/SourceConfig.h"

namespace {

// A catalogue of one product whose one release has a build for this host with n
// components, one package each; written once per size, removed with the process.
class Catalogue {
public:
    explicit Catalogue(int n)
        : dir("/tmp/omnisetup-bench-loader-" + std::to_string(::getpid()) + "-" + std::to_string(n)) {
        ::mkdir(dir.c_str(), 0700);
        ::mkdir((dir + "/p").c_str(), 0700);
        const Opsys host;
        std::ofstream(dir + "/products.inf3")
            << "<vendors><vendor><products><product id=\"p\" name=\"P\" reference=\"p.inf3\"/></products></vendor>"
               "</vendors>\n";
        std::ofstream(dir + "/p.inf3") << "<product id=\"p\"><keypackages><keypackage>p-core</keypackage>"
                                          "</keypackages><release id=\"p-1\" name=\"P 1\" version=\"1.0\" "
                                          "upgrade_allowed_from=\"0.1\"><build os_name=\""
                                       << host.name() << "\" os_vendor=\"" << host.vendor() << "\" os_version=\""
                                       << host.version() << "\" os_arch=\"" << host.arch()
                                       << "\" config=\"p/1.inf3\"/></release></product>\n";
        std::ofstream out(description());
        out << "<build os_name=\"" << host.name() << "\" os_vendor=\"" << host.vendor() << "\" os_version=\""
            << host.version() << "\" os_arch=\"" << host.arch()
            << "\" environment=\"\" build_dir=\"d\">\n<product id=\"p\"><release id=\"p-1\" version=\"1.0\"/>"
               "</product>\n";
        for (int i = 0; i < n; ++i) {
            const std::string name = "comp" + std::to_string(i);
            out << "<component name=\"" << name << "\" description=\"Component " << i << "\"><package name=\"" << name
                << "\" version=\"1.0\" release=\"1\" arch=\"all\" file=\"" << name
                << "_1.0-1_all.deb\" md5=\"00112233445566778899aabbccddeeff\" buildtime=\"1\" size=\"1\"/>"
                   "</component>\n";
        }
        out << "</build>\n";
    }
    ~Catalogue() {
        for (const char* file : {"/p/1.inf3", "/p.inf3", "/products.inf3"}) std::remove((dir + file).c_str());
        ::rmdir((dir + "/p").c_str());
        ::rmdir(dir.c_str());
    }
    std::string root() const { return dir + "/"; }
    std::string description() const { return dir + "/p/1.inf3"; }

private:
    std::string dir;
};

const Catalogue& catalogueOf(int n) {
    static std::map<int, std::unique_ptr<Catalogue>> made;
    auto& slot = made[n];
    if (!slot) slot = std::make_unique<Catalogue>(n);
    return *slot;
}

// Keeps what the loader hands on for the rest of a run; nothing more.
class KeptSinks : public BuildLoader::Sinks {
public:
    void createProductSources(FileFetcher&, const std::shared_ptr<Build>&) override {}
    void addForceRemovePackage(const std::string&) override {}
    void setOsTemplateName(const std::string&) override {}
    void addPreferredPackage(const std::string&) override {}
    void setFeedbackAllowed(bool) override {}
    void checkRequiredVersion(const TiXmlElement*) override {}
    void adoptSource(std::unique_ptr<SourceConfig> source) override { sources.push_back(std::move(source)); }
    std::vector<std::unique_ptr<SourceConfig>> sources;
};

void quiet() {
    Log::consoleLevel = -1;
    Log::recordLevel = -1;
    Log::fileLevel = -1;
}

void BM_BuildLoader(benchmark::State& state) {
    quiet();
    const int n = static_cast<int>(state.range(0));
    const Catalogue& catalogue = catalogueOf(n);
    const std::string target = catalogue.root() + "target";
    for (auto _ : state) {
        Repository repository;
        ComponentManager manager;
        ParamManager params;
        KeptSinks sinks;
        FileFetcher fetcher(catalogue.root() + "products.inf3", target);
        BuildLoader::GuardList guards;
        BuildManager builds(fetcher, "");
        builds.detectInstalledReleases(repository);
        builds.selectRelease("p", "p-1");
        BuildLoader loader(repository, manager, fetcher, sinks, params, guards);
        try {
            builds.accept(loader);
        } catch (const error& e) {
            state.SkipWithError(e.getMessage().c_str());
            break;
        }
        loader.commit();
        if (manager.roots.size() != static_cast<std::size_t>(n)) state.SkipWithError("components missing");
    }
    state.SetComplexityN(n);
    state.counters["components/s"] =
        benchmark::Counter(static_cast<double>(n) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildLoader)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DescriptionParse(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string path = catalogueOf(n).description();
    for (auto _ : state) {
        TiXmlDocument doc(path.c_str());
        doc.LoadFile();
        benchmark::DoNotOptimize(doc.RootElement());
    }
    state.counters["components/s"] =
        benchmark::Counter(static_cast<double>(n) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DescriptionParse)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
