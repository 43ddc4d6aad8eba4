// Loading an installed-package list into the repository and answering lookups,
// beside the system tools that list the same database.
//
//   build/bench/omnisetup_bench --benchmark_filter='Repository|DpkgQuery|RpmQa'
//
// The rpm comparison builds a scratch RPM database once per run (rpmbuild and
// rpm --justdb in a private temporary directory); its size is the environment
// variable OMNISETUP_BENCH_RPM_PACKAGES (default 20000, 0 skips it).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/ShellQuote.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Repository.h"

namespace {

// The record rpm's brief query prints for installed package number i.
std::string syntheticRecord(int i) {
    const std::string name = "pkg" + std::to_string(i);
    const std::string ver = "1." + std::to_string(i % 97);
    return "F:system_installed_brief_" + name + "-" + ver + "-1.rpm\nN:" + name + "\nE:(none)\nV:" + ver +
           "\nL:1.el9\nA:x86_64\nf:1700000000\nB:1690000000\nP:" + name + " = " + ver + "-1.el9\nP:cap" +
           std::to_string(i) + "  \nP:lib" + std::to_string(i) + ".so.1()(64bit)  \nX:\n";
}

std::string syntheticRecords(int n) {
    std::string out;
    out.reserve(static_cast<size_t>(n) * 260);
    for (int i = 0; i < n; ++i) out += syntheticRecord(i);
    return out;
}

void load(Repository& repo, const std::string& text) {
    std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    repo.addFromCache(f, 's', Repository::dups_append, nullptr);
    std::fclose(f);
}

void quietLog() {
    Log::consoleLevel = -1;
    Log::recordLevel = -1;
    Log::fileLevel = -1;
}

void BM_RepositoryLoad(benchmark::State& state) {
    quietLog();
    const int n = static_cast<int>(state.range(0));
    const std::string text = syntheticRecords(n);
    for (auto _ : state) {
        Repository repo;  // packages stay alive by design: they are never deleted
        load(repo, text);
        benchmark::DoNotOptimize(repo.getPackages().data());
    }
    state.counters["packages"] = n;
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RepositoryLoad)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(5);

// 100,000 lookups over 20,000 packages, alternately by name and by provide.
void BM_RepositoryLookups(benchmark::State& state) {
    quietLog();
    const int n = 20000;
    static Repository* repo = nullptr;
    if (!repo) {
        repo = new Repository;
        load(*repo, syntheticRecords(n));
    }
    std::vector<const char*> names;
    std::vector<std::string> caps;
    for (int i = 0; i < 1000; ++i) {
        names.push_back(internName("pkg" + std::to_string((i * 7919) % n)));
        caps.push_back("cap" + std::to_string((i * 104729) % n));
    }
    for (auto _ : state) {
        size_t found = 0;
        for (int i = 0; i < 100000; ++i) {
            const Package* p = (i & 1) ? repo->findInstalled(names[static_cast<size_t>(i) % names.size()])
                                       : repo->findLatestProvider(caps[static_cast<size_t>(i) % caps.size()]);
            found += p != nullptr;
        }
        if (found != 100000) state.SkipWithError("a lookup failed");
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_RepositoryLookups)->Unit(benchmark::kMillisecond);

// Adding packages one by one with a lookup by name and by provide after each add:
// the indexes follow the additions instead of being rebuilt each time.
void BM_RepositoryInterleavedAddLookup(benchmark::State& state) {
    quietLog();
    const int n = static_cast<int>(state.range(0));
    std::vector<std::string> records;
    for (int i = 0; i < n; ++i) records.push_back(syntheticRecord(i));
    for (auto _ : state) {
        Repository repo;
        for (int i = 0; i < n; ++i) {
            const std::string& text = records[static_cast<size_t>(i)];
            load(repo, text);
            // The package just added, and one from the beginning.
            if (!repo.findInstalled(internName("pkg" + std::to_string(i))) || !repo.findLatestProvider("cap0"))
                state.SkipWithError("a lookup failed");
        }
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RepositoryInterleavedAddLookup)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

std::string runAll(const std::string& command, size_t* lines) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    if (lines) {
        *lines = 0;
        for (char c : out) *lines += c == '\n';
    }
    return out;
}

// The real dpkg database of this machine: it holds what it holds (not 20,000).
void BM_DpkgQueryW(benchmark::State& state) {
    size_t lines = 0;
    for (auto _ : state) benchmark::DoNotOptimize(runAll("dpkg-query -W 2>/dev/null", &lines));
    state.counters["packages"] = static_cast<double>(lines);
}
BENCHMARK(BM_DpkgQueryW)->Unit(benchmark::kMillisecond);

// The same count loaded into the repository, for the side-by-side figure.
void BM_RepositoryLoadDpkgCount(benchmark::State& state) {
    quietLog();
    size_t lines = 0;
    runAll("dpkg-query -W 2>/dev/null", &lines);
    const std::string text = syntheticRecords(static_cast<int>(lines));
    for (auto _ : state) {
        Repository repo;
        load(repo, text);
    }
    state.counters["packages"] = static_cast<double>(lines);
}
BENCHMARK(BM_RepositoryLoadDpkgCount)->Unit(benchmark::kMillisecond);

// A scratch RPM database of n packages, built once per run; empty when it cannot be.
std::string scratchRpmDatabase(int n) {
    static std::string dir;
    static bool tried = false;
    if (tried) return dir;
    tried = true;
    char tmpl[] = "/tmp/om_bench_rpm_XXXXXX";
    if (!mkdtemp(tmpl)) return dir;
    const std::string base = tmpl;
    // The scratch directory goes away with the run.
    static struct Remove {
        std::string path;
        ~Remove() {
            if (!path.empty()) std::system(("rm -rf " + shell_quote(path)).c_str());
        }
    } remove;
    remove.path = base;
    {
        std::ofstream spec(base + "/b.spec");
        spec << "Name: ombench\nVersion: 1.0\nRelease: 1\nSummary: s\nLicense: none\nBuildArch: noarch\n"
                "%description\nd\n%files\n";
        for (int i = 0; i < n; ++i)
            spec << "%package -n ombench-p" << i << "\nSummary: s\nProvides: ombench-cap" << i
                 << " = 1.0\n%description -n ombench-p" << i << "\nd\n%files -n ombench-p" << i << "\n";
    }
    const std::string q = shell_quote(base);
    const std::string build = "HOME=" + q + " rpmbuild -bb --quiet --define " +
                              shell_quote("_topdir " + base + "/top") + " " + shell_quote(base + "/b.spec") +
                              " >/dev/null 2>&1 && rpm --dbpath " + shell_quote(base + "/db") + " --initdb && cd " +
                              shell_quote(base + "/top/RPMS/noarch") + " && ls | xargs rpm --dbpath " +
                              shell_quote(base + "/db") + " -i --justdb --nodeps --noscripts >/dev/null 2>&1";
    if (std::system(build.c_str()) == 0) dir = base + "/db";
    return dir;
}

void BM_RpmQa(benchmark::State& state) {
    const char* env = std::getenv("OMNISETUP_BENCH_RPM_PACKAGES");
    const int n = env ? std::atoi(env) : 20000;
    if (n <= 0) {
        state.SkipWithError("OMNISETUP_BENCH_RPM_PACKAGES is 0");
        return;
    }
    const std::string db = scratchRpmDatabase(n);
    if (db.empty()) {
        state.SkipWithError("no scratch rpm database (rpmbuild or rpm missing)");
        return;
    }
    size_t lines = 0;
    const std::string command = "rpm --dbpath " + shell_quote(db) + " -qa 2>/dev/null";
    for (auto _ : state) benchmark::DoNotOptimize(runAll(command, &lines));
    state.counters["packages"] = static_cast<double>(lines);
}
BENCHMARK(BM_RpmQa)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
