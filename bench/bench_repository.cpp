// Loading an installed-package list into the repository and answering lookups,
// beside the system tools that list the same database.
//
//   build/bench/omnisetup_bench --benchmark_filter='Repository|Installed|DpkgQuery|Rpm'
//
// BM_Installed*Load is the installer's own load: the installed-package source runs
// its query and reads the records into a repository, in a fresh process per
// iteration (its time and peak_MB, the growth of its resident set, come from
// there). Beside it, the query that source runs alone (BM_*QueryBrief) and what a
// user would type (dpkg-query -W, rpm -qa), on the same database: this machine's
// dpkg database, and a scratch RPM database of OMNISETUP_BENCH_RPM_PACKAGES
// packages (default 20000, 0 skips it), built once with rpmbuild and
// rpm --justdb under the build tree (bench/scratch) and kept for later runs.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "common/foundation/Log.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/Messages.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Repository.h"
#include "common/packages/SystemSources.h"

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

// Runs command and reads its whole output, as a reader of the query tool would;
// the number of lines (or of lines beginning "X:" when records) in *count.
bool runAndRead(const std::string& command, bool records, std::size_t* count) {
    FILE* p = popen(command.c_str(), "r");
    if (!p) return false;
    char* line = nullptr;
    std::size_t capacity = 0;
    std::size_t n = 0;
    while (getline(&line, &capacity, p) >= 0)
        if (!records || (line[0] == 'X' && line[1] == ':')) ++n;
    std::free(line);
    *count = n;
    return pclose(p) == 0;
}

// The query tool alone on its database: command run and its output read.
// commands_cpu_ms: the processor time of the tool (and of the shell that starts it).
void runTool(benchmark::State& state, const std::string& command, bool records) {
    std::size_t count = 0;
    const double cpu0 = benchsupport::cpuSeconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        if (!runAndRead(command, records, &count)) {
            state.SkipWithError(("failed: " + command).c_str());
            return;
        }
    }
    const double cpu = benchsupport::cpuSeconds(RUSAGE_CHILDREN) - cpu0;
    state.counters["packages"] = static_cast<double>(count);
    state.counters["commands_cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
}

// The installed-package source reading into a fresh repository, as the installer
// does at start: one fresh process per iteration, timed and measured there
// (own_cpu_ms: the installer's processor time; commands_cpu_ms: the shell, the
// query tool and any filter it runs). The source publishes a progress step, so it
// runs behind a private /tmp.
template <typename SourceKind>
void loadInstalled(benchmark::State& state, bool full) {
    quietLog();
    // The installer has its texts loaded long before it reads packages.
    Messages::getMessage(msg::check_system_packages);
    const std::string& problem = benchsupport::isolateTmpAndIpc();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    double peak = 0, ownCpu = 0, commandsCpu = 0, faults = 0;
    for (auto _ : state) {
        const benchsupport::ChildRun run = benchsupport::runInChild([full] {
            Repository repo;
            SourceKind src(&repo);
            if (full)
                repo.getFullPackagesInfo();
            else
                repo.getBriefPackagesInfo();
            if (repo.getPackages().empty()) throw std::runtime_error("nothing listed");
        });
        if (!run.ok) {
            state.SkipWithError("the load failed in the child");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, static_cast<double>(run.peakGrowth));
        ownCpu += run.ownCpu;
        commandsCpu += run.commandsCpu;
        faults += static_cast<double>(run.ownFaults);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["own_cpu_ms"] = 1000 * ownCpu / n;
    state.counters["commands_cpu_ms"] = 1000 * commandsCpu / n;
    state.counters["own_faults"] = faults / n;
    state.counters["peak_MB"] = peak / 1048576.0;
}

// This machine's dpkg database.
void BM_InstalledDebianLoad(benchmark::State& state) {
    if (std::system("command -v dpkg-query >/dev/null 2>&1") != 0) {
        state.SkipWithError("no dpkg-query");
        return;
    }
    std::size_t count = 0;
    runAndRead("dpkg-query -W 2>/dev/null", false, &count);
    state.counters["packages"] = static_cast<double>(count);
    loadInstalled<SourceSysDeb>(state, false);
}
BENCHMARK(BM_InstalledDebianLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The same load as whole processes: the program's own reading (the helper
// bench/helpers/load_installed.cpp, executed afresh: start, query, records, exit)
// beside "dpkg-query -W" alone, in turn, every second pair starting with the
// reference, so that a drift of the machine's speed touches both alike. The child
// of BM_InstalledDebianLoad is forked from this binary and pays a copy of every
// page it writes, which a real run does not.
// ratio: the median of the pairs' dpkg-query time / ours (above 1: we are faster);
// load_ms is the load alone as the helper times it inside itself.
void BM_InstalledDebianLoadFresh(benchmark::State& state) {
    if (std::system("command -v dpkg-query >/dev/null 2>&1") != 0) {
        state.SkipWithError("no dpkg-query");
        return;
    }
    const std::string& problem = benchsupport::isolateTmpAndIpc();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    // What the program lists: the packages dpkg-query knows that are installed or held.
    std::size_t expected = 0;
    if (!runAndRead("dpkg-query -W -f='${Status}\\n' 2>/dev/null | grep -E '^(install|hold) ok'", false, &expected)) {
        state.SkipWithError("dpkg-query -W -f ${Status} failed");
        return;
    }
    std::size_t count = 0;
    if (!runAndRead("dpkg-query -W 2>/dev/null", false, &count)) {
        state.SkipWithError("dpkg-query -W failed");
        return;
    }
    const std::vector<std::string> ours{OMNISETUP_LOAD_INSTALLED};
    const std::vector<std::string> theirs{"/usr/bin/dpkg-query", "-W"};
    std::vector<double> oursMs, theirsMs, ratios, cpuRatios, loadMs;
    double ownCpu = 0, commandsCpu = 0, ownFaults = 0;
    std::size_t packages = 0, pair = 0;
    for (auto _ : state) {
        std::string printed;
        benchsupport::WholeRun a, b;
        if (benchsupport::referenceFirst(pair++)) {
            b = benchsupport::runProgram(theirs);
            a = benchsupport::runProgram(ours, &printed);
        } else {
            a = benchsupport::runProgram(ours, &printed);
            b = benchsupport::runProgram(theirs);
        }
        double wall = 0, own = 0, commands = 0;
        long faults = 0;
        if (!a.ok || std::sscanf(printed.c_str(), "%lf %lf %lf %zu %ld", &wall, &own, &commands, &packages, &faults) != 5) {
            state.SkipWithError("the load failed in its process");
            return;
        }
        if (!b.ok) {
            state.SkipWithError("dpkg-query -W failed");
            return;
        }
        if (packages != expected) {
            state.SkipWithError(("the program listed " + std::to_string(packages) + " packages, dpkg-query " +
                                 std::to_string(expected) + " installed of " + std::to_string(count))
                                    .c_str());
            return;
        }
        state.SetIterationTime(a.wall);
        oursMs.push_back(1000 * a.wall);
        theirsMs.push_back(1000 * b.wall);
        ratios.push_back(b.wall / a.wall);
        if (a.cpu > 0) cpuRatios.push_back(b.cpu / a.cpu);
        loadMs.push_back(1000 * wall);
        ownCpu += own;
        commandsCpu += commands;
        ownFaults += static_cast<double>(faults);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["packages"] = static_cast<double>(packages);
    benchsupport::countSpread(state, "ours_ms", oursMs);
    benchsupport::countSpread(state, "dpkg_query_W_ms", theirsMs);
    benchsupport::countSpread(state, "ratio", ratios);
    benchsupport::countSpread(state, "cpu_ratio", cpuRatios);
    benchsupport::countSpread(state, "load_ms", loadMs);
    state.counters["ours_peak_MB"] = benchsupport::medianFreshPeakMb(ours);
    state.counters["reference_peak_MB"] = benchsupport::medianFreshPeakMb(theirs);
    state.counters["own_cpu_ms"] = 1000 * ownCpu / n;
    state.counters["commands_cpu_ms"] = 1000 * commandsCpu / n;
    state.counters["own_faults"] = ownFaults / n;
}
BENCHMARK(BM_InstalledDebianLoadFresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

// The same database through the query the source runs, without the source.
void BM_DpkgQueryBrief(benchmark::State& state) { runTool(state, SourceSysDeb::briefCommand(), true); }
BENCHMARK(BM_DpkgQueryBrief)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// What a user would type to list the same database.
void BM_DpkgQueryW(benchmark::State& state) { runTool(state, "dpkg-query -W 2>/dev/null", false); }
BENCHMARK(BM_DpkgQueryW)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

int rpmPackageCount() {
    const char* env = std::getenv("OMNISETUP_BENCH_RPM_PACKAGES");
    return env ? std::atoi(env) : 20000;
}

// A scratch RPM database of n packages, each with one provide of its own, built
// once (a few minutes) and kept under the build tree for later runs; a HOME whose
// macro file points rpm at it. "" when it cannot be built.
std::string scratchRpmHome(int n) {
    static std::string home;
    static bool tried = false;
    if (tried) return home;
    tried = true;
    home = benchsupport::cachedScratch("rpm-installed-" + std::to_string(n), [n](const std::string& base) {
        {
            std::ofstream spec(base + "/b.spec");
            spec << "Name: ombench\nVersion: 1.0\nRelease: 1\nSummary: s\nLicense: none\nBuildArch: noarch\n"
                    "%description\nd\n%files\n";
            for (int i = 0; i < n; ++i)
                spec << "%package -n ombench-p" << i << "\nSummary: s\nProvides: ombench-cap" << i
                     << " = 1.0\n%description -n ombench-p" << i << "\nd\n%files -n ombench-p" << i << "\n";
        }
        std::ofstream(base + "/.rpmmacros") << "%_dbpath " << base << "/db\n";
        const std::string q = shell_quote(base);
        const std::string db = shell_quote(base + "/db");
        const std::string build =
            "HOME=" + q + " rpmbuild -bb --quiet --define " + shell_quote("_topdir " + base + "/top") + " " +
            shell_quote(base + "/b.spec") + " >/dev/null 2>&1 && rpm --dbpath " + db + " --initdb && cd " +
            shell_quote(base + "/top/RPMS/noarch") + " && ls | xargs rpm --dbpath " + db +
            " -i --justdb --nodeps --noscripts >/dev/null 2>&1 && rm -rf " + shell_quote(base + "/top");
        return std::system(build.c_str()) == 0;
    });
    return home;
}

// Runs the benchmark body with rpm pointed at the scratch database.
template <typename Body>
void withScratchRpm(benchmark::State& state, Body body) {
    const int n = rpmPackageCount();
    if (n <= 0) {
        state.SkipWithError("OMNISETUP_BENCH_RPM_PACKAGES is 0");
        return;
    }
    const std::string home = scratchRpmHome(n);
    if (home.empty()) {
        state.SkipWithError("no scratch rpm database (rpmbuild or rpm missing)");
        return;
    }
    const char* old = std::getenv("HOME");
    const std::string saved = old ? old : "";
    setenv("HOME", home.c_str(), 1);
    body();
    if (old)
        setenv("HOME", saved.c_str(), 1);
    else
        unsetenv("HOME");
    state.counters["packages"] = n + 1;
}

void BM_InstalledRpmLoad(benchmark::State& state) {
    withScratchRpm(state, [&] { loadInstalled<SourceSysRPM>(state, false); });
}
BENCHMARK(BM_InstalledRpmLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_RpmQueryBrief(benchmark::State& state) {
    withScratchRpm(state, [&] { runTool(state, SourceSysRPM::briefCommand(), true); });
}
BENCHMARK(BM_RpmQueryBrief)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_RpmQa(benchmark::State& state) {
    withScratchRpm(state, [&] { runTool(state, "rpm -qa 2>/dev/null", false); });
}
BENCHMARK(BM_RpmQa)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The in-memory figures come last: the packages they keep would otherwise sit in
// the heap that every fresh-process figure above starts from.
BENCHMARK(BM_RepositoryLoad)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RepositoryLookups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepositoryInterleavedAddLookup)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
