// The installer's whole run against the package manager's own: `installer install`
// of the sample product and `apt-get update` + `apt-get install` of the same
// package from the same signed repository, each in a fresh sandbox whose only
// other APT source is a local stand-in of the host's release, so that nothing is
// fetched from outside and both sides read the same indexes.

#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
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

std::string hostPrelude(const std::string& repos) {
    return "rm -f /etc/apt/sources.list /etc/apt/sources.list.d/*; echo " +
           shell_quote("deb [trusted=yes] file:" + repos + "/debian-12.12 bookworm main contrib") +
           " > /etc/apt/sources.list.d/system.list; ";
}

double secondsOf(const std::string& script) {
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(
        (shell_quote(testsupport::Sandbox::script()) + " sh -c " + shell_quote(script) + " >/dev/null 2>&1").c_str());
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return status == 0 ? s : -1;
}

void WholeRun_InstallSampleProduct(benchmark::State& state) {
    const std::string tree = sourceTree();
    const std::string cat = fixture("whole-run-catalogue", tree + "/scripts/make-sample-catalogue");
    const std::string repos = fixture("whole-run-repos", tree + "/tests/fixtures/apt/make-test-repos");
    if (cat.empty() || repos.empty()) {
        state.SkipWithError("the sample catalogue or the stand-in repositories could not be made");
        return;
    }
    const std::string installer = hostPrelude(repos) + shell_quote(OMNISETUP_INSTALLER) +
                                  " install tavix-18.0 --source " + shell_quote(cat + "/products.inf3");
    const std::string aptGet =
        hostPrelude(repos) + "mkdir -p /etc/apt/keyrings; gpg --dearmor < " +
        shell_quote(cat + "/keys/sample-catalogue.asc") + " > /etc/apt/keyrings/tavix.gpg; echo " +
        shell_quote("deb [signed-by=/etc/apt/keyrings/tavix.gpg] file:" + cat + "/repo/debian-12 ./") +
        " > /etc/apt/sources.list.d/tavix.list; "
        // The installer registers i386 on an x86_64 host before it refreshes: the
        // reference then refreshes the indexes of the same architectures.
        "if [ \"$(uname -m)\" = x86_64 ]; then dpkg --add-architecture i386; fi; apt-get update && "
        "apt-get install -y tavix-core=18.0-1";
    // Both sides must end with the product's package installed at the same version,
    // or the figures compare different work.
    const std::string installed =
        " && test \"$(dpkg-query -W -f='${Status} ${Version}' tavix-core)\" = 'install ok installed 18.0-1'";
    std::vector<double> ours, theirs, overheads;
    for (auto _ : state) {
        // In turn, so that a drift of the machine's speed touches both sides alike.
        const double a = secondsOf(installer + installed);
        const double b = secondsOf("{ " + aptGet + "; }" + installed);
        if (a < 0 || b < 0) {
            state.SkipWithError(a < 0 ? "the installer failed or installed another version"
                                      : "apt-get failed or installed another version");
            return;
        }
        ours.push_back(a);
        theirs.push_back(b);
        overheads.push_back(a / b - 1);
        state.SetIterationTime(a);
    }
    benchsupport::countSpread(state, "installer_s", ours);
    benchsupport::countSpread(state, "apt_get_s", theirs);
    state.counters["overhead"] = benchsupport::medianOf(ours) / benchsupport::medianOf(theirs) - 1;
    benchsupport::countSpread(state, "overhead_pairwise", overheads);
}
BENCHMARK(WholeRun_InstallSampleProduct)->UseManualTime()->Iterations(9)->Unit(benchmark::kSecond);

}  // namespace
