// The installer's whole run against the package manager's own: `installer install`
// of the sample product and `apt-get update` + `apt-get install` of the same
// package from the same signed repository, each in a fresh sandbox whose only
// other APT source is a local stand-in of the host's release, so that nothing is
// fetched from outside and both sides read the same indexes.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "common/foundation/ShellQuote.h"
#include "support/Sandbox.h"

namespace {

std::string sourceTree() {
    const std::string script = testsupport::Sandbox::script();
    return script.substr(0, script.rfind("/scripts/"));
}

// Made once and kept beside the benchmark binary; APT reads it as its own user.
std::string fixture(const char* name, const std::string& generator) {
    const std::string dir = benchsupport::cachedScratch(name, [&](const std::string& d) {
        return std::system((shell_quote(generator) + " " + shell_quote(d) + " >/dev/null 2>&1").c_str()) == 0;
    });
    if (!dir.empty()) {
        ::chmod(benchsupport::scratchDir().c_str(), 0755);
        ::chmod(dir.c_str(), 0755);
    }
    return dir;
}

// Where each sandbox shows the fixtures. APT fetches as its own user, which cannot
// pass a folder only root may enter (root's home, a folder made by mktemp -d) on the
// way to a clone's build; a bind mount inside the sandbox's own mount namespace gives
// the fixtures a path of their own, checked from there down. Both sides pay the same
// two mounts.
const char* const viewOfCatalogue = "/tmp/omnisetup-bench/catalogue";
const char* const viewOfRepos = "/tmp/omnisetup-bench/repos";

std::string hostPrelude(const std::string& cat, const std::string& repos) {
    return std::string("mkdir -p ") + viewOfCatalogue + " " + viewOfRepos + " && mount --bind " + shell_quote(cat) +
           " " + viewOfCatalogue + " && mount --bind " + shell_quote(repos) + " " + viewOfRepos +
           " || exit 1; rm -f /etc/apt/sources.list /etc/apt/sources.list.d/*; echo " +
           shell_quote(std::string("deb [trusted=yes] file:") + viewOfRepos + "/debian-12.12 bookworm main contrib") +
           " > /etc/apt/sources.list.d/system.list; ";
}

// Nine pairs for the report; a check that the row runs at all may ask for fewer.
int wholeRunPairs() {
    const char* asked = std::getenv("OMNISETUP_BENCH_WHOLE_RUN_PAIRS");
    const int pairs = asked ? std::atoi(asked) : 0;
    return pairs > 0 ? pairs : 9;
}

struct Timed {
    double wall = -1;  // -1 when the script failed
    double cpu = 0;    // of every process of the run that was waited for
    std::string output;
};

// The script in a fresh sandbox: its wall and processor time, and what it printed.
Timed timedRun(const std::string& script) {
    Timed t;
    const double cpu0 = benchsupport::cpuSeconds(RUSAGE_CHILDREN);
    const auto start = std::chrono::steady_clock::now();
    std::FILE* p = popen(
        (shell_quote(testsupport::Sandbox::script()) + " sh -c " + shell_quote(script) + " 2>/dev/null").c_str(), "r");
    if (!p) return t;
    char buffer[256];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) t.output.append(buffer, n);
    const int status = pclose(p);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    t.cpu = benchsupport::cpuSeconds(RUSAGE_CHILDREN) - cpu0;
    if (status == 0) t.wall = s;
    return t;
}

void WholeRun_InstallSampleProduct(benchmark::State& state) {
    const std::string tree = sourceTree();
    const std::string cat = fixture("whole-run-catalogue", tree + "/scripts/make-sample-catalogue");
    const std::string repos = fixture("whole-run-repos", tree + "/tests/fixtures/apt/make-test-repos");
    if (cat.empty() || repos.empty()) {
        state.SkipWithError("the sample catalogue or the stand-in repositories could not be made");
        return;
    }
    const std::string seen = viewOfCatalogue;
    const std::string installer = hostPrelude(cat, repos) + shell_quote(OMNISETUP_INSTALLER) +
                                  " install tavix-18.0 --source " + shell_quote(seen + "/products.inf3");
    const std::string aptGet =
        hostPrelude(cat, repos) + "mkdir -p /etc/apt/keyrings; gpg --dearmor < " +
        shell_quote(seen + "/keys/sample-catalogue.asc") + " > /etc/apt/keyrings/tavix.gpg; echo " +
        shell_quote("deb [signed-by=/etc/apt/keyrings/tavix.gpg] file:" + seen + "/repo/debian-12 ./") +
        " > /etc/apt/sources.list.d/tavix.list; "
        // The installer registers i386 on an x86_64 host before it refreshes: the
        // reference then refreshes the indexes of the same architectures.
        "if [ \"$(uname -m)\" = x86_64 ]; then dpkg --add-architecture i386; fi; apt-get update && "
        "apt-get install -y tavix-core=18.0-1";
    // Both sides must end with the product's package installed at the same version,
    // or the figures compare different work.
    const std::string installed =
        " && test \"$(dpkg-query -W -f='${Status} ${Version}' tavix-core)\" = 'install ok installed 18.0-1'";
    // What the plan's simulation costs on its own: after the same refresh, apt-get's
    // --just-print of the install and then the install itself, each timed inside
    // the sandbox (nanoseconds printed), against the reference's whole time.
    const std::string simulation =
        aptGet.substr(0, aptGet.rfind(" && ")) +
        " >/dev/null 2>&1 && s=$(date +%s%N) && apt-get --just-print install tavix-core=18.0-1 >/dev/null 2>&1 && "
        "m=$(date +%s%N) && apt-get install -y tavix-core=18.0-1 >/dev/null 2>&1 && e=$(date +%s%N) && "
        "echo $((m - s)) $((e - m))";
    std::vector<double> ours, theirs, overheads, cpuOverheads, oursCpu, theirsCpu, simulations, simulationShares;
    std::size_t pair = 0;
    for (auto _ : state) {
        // In turn, so that a drift of the machine's speed touches both sides alike;
        // every second pair starts with the reference.
        Timed a, b;
        if (benchsupport::referenceFirst(pair++)) {
            b = timedRun("{ " + aptGet + "; } >/dev/null 2>&1" + installed);
            a = timedRun(installer + " >/dev/null 2>&1" + installed);
        } else {
            a = timedRun(installer + " >/dev/null 2>&1" + installed);
            b = timedRun("{ " + aptGet + "; } >/dev/null 2>&1" + installed);
        }
        if (a.wall < 0 || b.wall < 0) {
            state.SkipWithError(a.wall < 0 ? "the installer failed or installed another version"
                                           : "apt-get failed or installed another version");
            return;
        }
        const Timed sim = timedRun(simulation);
        double justPrintNs = 0, installNs = 0;
        std::string last = sim.output.substr(0, sim.output.find_last_not_of('\n') + 1);
        last = last.substr(last.rfind('\n') == std::string::npos ? 0 : last.rfind('\n') + 1);
        if (sim.wall < 0 || std::sscanf(last.c_str(), "%lf %lf", &justPrintNs, &installNs) != 2) {
            state.SkipWithError("the simulation alone failed");
            return;
        }
        ours.push_back(a.wall);
        theirs.push_back(b.wall);
        oursCpu.push_back(a.cpu);
        theirsCpu.push_back(b.cpu);
        overheads.push_back(a.wall / b.wall - 1);
        if (b.cpu > 0) cpuOverheads.push_back(a.cpu / b.cpu - 1);
        simulations.push_back(justPrintNs / 1e9);
        simulationShares.push_back(justPrintNs / 1e9 / b.wall);
        state.SetIterationTime(a.wall);
    }
    benchsupport::countSpread(state, "installer_s", ours);
    benchsupport::countSpread(state, "apt_get_s", theirs);
    benchsupport::countSpread(state, "installer_cpu_s", oursCpu);
    benchsupport::countSpread(state, "apt_get_cpu_s", theirsCpu);
    state.counters["overhead"] = benchsupport::medianOf(ours) / benchsupport::medianOf(theirs) - 1;
    benchsupport::countSpread(state, "overhead_pairwise", overheads);
    benchsupport::countSpread(state, "cpu_overhead_pairwise", cpuOverheads);
    benchsupport::countSpread(state, "simulation_s", simulations);
    benchsupport::countSpread(state, "simulation_share", simulationShares);
}
BENCHMARK(WholeRun_InstallSampleProduct)->UseManualTime()->Iterations(wholeRunPairs())->Unit(benchmark::kSecond);

}  // namespace
