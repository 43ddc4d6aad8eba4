// Loading a large catalogue and asking it the questions of a run.
//
// The catalogue has 50 products of 40 releases each, every release with 3 builds
// (one for the running system), as a vendor with a long history publishes it.
// BM_CatalogueLoadHttp reads it from a local HTTP server (the fetcher downloads the
// vendors file and the 50 product files), BM_CatalogueLoadDirectory from a
// directory; BM_CatalogueQueries decides every release's state against installed
// key packages, checks upgrade support, asks for the latest and current release of
// every product, selects one release per product and walks the catalogue with the
// compatibility checker, over 50 products x 40 releases, 100 x 80 and 200 x 160:
// "s/release" stays flat where the work grows linearly with the catalogue.
// Counters: releases/s, and "peak_MB": how far the resident set rose while one
// catalogue was loaded, in a forked child.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Release.h"
#include "installer/catalogue/ReleasesCompatibilityChecker.h"
#include "installer/download/FileFetcher.h"
#include "support/HttpServer.h"

namespace {

// The size files() falls back to when called without arguments, which the two load benchmarks do.
// BM_CatalogueQueries takes its sizes from its registered arguments and must not use these.
constexpr int kProducts = 50;
constexpr int kReleases = 40;
constexpr int kReleasesTotal = kProducts * kReleases;

// One spelling of the id for the catalogue writer and for the queries. It serves as product id, as
// directory name and, with "-core" appended, as key package name, so a change here moves all three
// together.
std::string productId(int p) { return "prod" + std::to_string(p); }

// Written once, removed when the benchmark ends.
struct CatalogueFiles {
    CatalogueFiles(int products, int releases) {
        // The process id keeps two runs at the same time apart, and the size keeps the catalogues
        // of one run apart.
        dir = std::filesystem::temp_directory_path() / ("omnisetup-bench-catalogue-" + std::to_string(::getpid()) +
                                                        "-" + std::to_string(products) + "x" +
                                                        std::to_string(releases));
        std::filesystem::create_directories(dir);
        // The running system's own values go into the first build of each release, so the
        // catalogue has a match for whichever host the benchmark runs on.
        const Opsys host;
        std::ofstream vendors(dir / "products.inf3");
        vendors << "<vendors><vendor><products>\n";
        for (int p = 0; p < products; ++p) {
            const std::string id = productId(p);
            vendors << "<product id=\"" << id << "\" name=\"Product " << p << "\" reference=\"" << id
                    << "/product.inf3\">";
            // Products 1, 11, 21 and so on exclude the one before them. The queries select a
            // release of every product, so both sides of each such pair are selected when the
            // checker walks the catalogue.
            if (p % 10 == 1) vendors << "<incompatible_with prod_id=\"" << productId(p - 1) << "\"/>";
            vendors << "</product>\n";
            std::filesystem::create_directories(dir / id);
            // Closed at the end of each pass, so only this file and the vendors file are open at
            // once, however many products there are.
            std::ofstream product(dir / id / "product.inf3");
            product << "<product id=\"" << id << "\"><keypackages><keypackage>" << id
                    << "-core</keypackage></keypackages>\n";
            for (int r = 0; r < releases; ++r) {
                // Four minor versions to each major one: r = 0 gives 10.0, r = 9 gives 12.1 and r
                // = 39 gives 19.3. No two values of r give the same version, which keeps the
                // release ids unique within a product.
                const std::string version = std::to_string(10 + r / 4) + "." + std::to_string(r % 4);
                // The upgrade floor rises half as fast as the major version, so it never passes
                // the release's own: r = 39 is version 19.3, upgradable from 14.0. Every third
                // release is tagged stable, starting with r = 0.
                product << "<release id=\"" << id << "-" << version << "\" name=\"Product " << p << " " << version
                        << "\" version=\"" << version << "\" upgrade_allowed_from=\"" << 10 + r / 8 << ".0\" tags=\""
                        << (r % 3 == 0 ? "stable" : "beta") << "\">\n"
                        << "  <build os_name=\"" << host.name() << "\" os_vendor=\"" << host.vendor()
                        << "\" os_version=\"" << host.version() << "\" os_arch=\"" << host.arch() << "\" config=\""
                        << version << "/host.inf3\"/>\n"
                        << "  <build os_name=\"Debian\" os_vendor=\"Debian\" os_version=\"11\" os_arch=\"x86_64\" "
                           "config=\""
                        << version << "/debian-11.inf3\"/>\n"
                        << "  <build os_name=\"Rocky\" os_vendor=\"Rocky\" os_version=\"9\" os_arch=\"x86_64\" "
                           "config=\""
                        << version << "/rpm-9.inf3\"/>\n"
                        << "  <compatibility_info><best_with product_id=\"" << productId((p + 1) % products)
                        << "\"><version>" << version << "</version></best_with></compatibility_info>\n"
                        << "</release>\n";
            }
            product << "</product>\n";
        }
        vendors << "</products></vendor></vendors>\n";
    }
    // Also takes away the target directory that the directory load and the queries place inside
    // this tree.
    ~CatalogueFiles() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

// Each size is written on first use and kept until the process exits, so later benchmarks of that
// size share the files. Call it before the timed loop, or the writing is measured too.
const CatalogueFiles& files(int products = kProducts, int releases = kReleases) {
    static std::map<std::pair<int, int>, std::unique_ptr<CatalogueFiles>> made;
    // Indexing adds an empty pointer for a new size. If writing the files throws, the pointer
    // stays empty and the next call tries again.
    auto& f = made[{products, releases}];
    if (!f) f = std::make_unique<CatalogueFiles>(products, releases);
    return *f;
}

// The levels are global and stay set for the rest of the process. Each benchmark here still calls
// this itself, because a filter may run any one of them alone.
void quiet() {
    Log::consoleLevel = -1;
    Log::recordLevel = -1;
    Log::fileLevel = -1;
}

// The fetcher is destroyed on return while the manager lives on, so nothing asked of the returned
// manager may depend on the fetcher.
std::unique_ptr<BuildManager> loadFrom(const std::string& source, const std::string& target) {
    FileFetcher fetcher(source, target);
    return std::make_unique<BuildManager>(fetcher, "");
}

void BM_CatalogueLoadDirectory(benchmark::State& state) {
    quiet();
    const std::string source = (files().dir / "products.inf3").string();
    const std::string target = (files().dir / "target").string();
    // The manager is a temporary that dies at the end of the statement, so each iteration pays for
    // loading the catalogue and for freeing it.
    const auto load = [&] { benchmark::DoNotOptimize(loadFrom(source, target)); };
    for (auto _ : state) load();
    state.counters["releases/s"] =
        benchmark::Counter(static_cast<double>(kReleasesTotal) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = benchsupport::childPeakRiseMb(load);
}
BENCHMARK(BM_CatalogueLoadDirectory)->Unit(benchmark::kMillisecond);

void BM_CatalogueLoadHttp(benchmark::State& state) {
    quiet();
    testsupport::TestHttpServer server;
    server.server.set_mount_point("/cat", files().dir.string());
    server.start();
    const std::string source = server.base("cat/products.inf3");
    // Beside the served tree, not inside it, so downloads do not land among the files being
    // served. The destructor of CatalogueFiles does not reach it, hence the separate removal at
    // the end.
    const std::string target =
        (files().dir.parent_path() / ("omnisetup-bench-target-" + std::to_string(::getpid()))).string();
    const auto load = [&] { benchmark::DoNotOptimize(loadFrom(source, target)); };
    for (auto _ : state) load();
    state.counters["releases/s"] =
        benchmark::Counter(static_cast<double>(kReleasesTotal) * state.iterations(), benchmark::Counter::kIsRate);
    // The forked child downloads from the server running in this process, so the server may be
    // stopped only after this call.
    state.counters["peak_MB"] = benchsupport::childPeakRiseMb(load);
    server.stop();
    std::filesystem::remove_all(target);
}
BENCHMARK(BM_CatalogueLoadHttp)->Unit(benchmark::kMillisecond);

void BM_CatalogueQueries(benchmark::State& state) {
    quiet();
    const int products = static_cast<int>(state.range(0));
    const int total = products * static_cast<int>(state.range(1));
    const CatalogueFiles& f = files(products, static_cast<int>(state.range(1)));
    // Loaded once, outside the timed loop: the iterations measure only the questions, all put to
    // the same catalogue.
    const auto catalogue = loadFrom((f.dir / "products.inf3").string(), (f.dir / "target").string());
    Repository repository;
    // Every second product gets an installed key package, so the queries meet both installed and
    // absent products. Version 12.1 is that of release r = 9, which exists at every registered
    // size.
    for (int p = 0; p < products; p += 2) {
        auto* installed = new Package((productId(p) + "-core").c_str(), "12.1");
        installed->setType('s');
        repository.addPackage(installed, nullptr);
    }
    for (auto _ : state) {
        catalogue->detectInstalledReleases(repository);
        catalogue->checkUpgradeSupport({"stable"});
        for (int p = 0; p < products; ++p) {
            benchmark::DoNotOptimize(catalogue->getCurrentReleaseId(productId(p)));
            // The answer feeds the selection below, so the selected release is the one the
            // catalogue itself calls latest.
            const std::string latest = catalogue->getLatestReleaseId(productId(p));
            catalogue->selectRelease(productId(p), latest);
        }
        // A new checker for each iteration, so warnings do not pile up from one to the next. It
        // walks only after the loop above has made its selection for every product.
        ReleasesCompatibilityChecker checker(*catalogue);
        catalogue->accept(checker);
        benchmark::DoNotOptimize(checker.getWarnings().size());
    }
    state.counters["releases/s"] =
        benchmark::Counter(static_cast<double>(total) * state.iterations(), benchmark::Counter::kIsRate);
    // The inverted rate is time divided by releases handled: 100 iterations over 2,000 releases in
    // one second give 5 microseconds per release.
    state.counters["s/release"] = benchmark::Counter(static_cast<double>(total) * state.iterations(),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["releases"] = total;
}
// The pairs are products and releases per product. Both double at each step, so the total grows
// fourfold: 2,000, 8,000, 32,000 and 128,000 releases.
BENCHMARK(BM_CatalogueQueries)->Args({50, 40})->Args({100, 80})->Args({200, 160})->Args({400, 320})->Unit(benchmark::kMillisecond);

}  // namespace
