// The APT path: reading apt-get's simulation and apt-cache's policy, 5,000 lines
// each, against splitting the same text into lines (the floor any reader pays); and
// the plan of the sample product (InstallDeb::resolve: apt-get --just-print, then
// its output read into the install list) against "apt-get -s install" of the same
// packages alone, on real apt in the sandbox of scripts/sandbox.
//
//   build/bench/omnisetup_bench --benchmark_filter='Apt'
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/ShellQuote.h"
#include "common/packages/PackageFile.h"
#include "common/packages/Repository.h"
#include "installer/components/ComponentManager.h"
#include "installer/pkgmanager/SourceManager.h"
#include "installer/transaction/apt/AptCachePolicy.h"
#include "installer/transaction/apt/AptGetPlan.h"
#include "installer/transaction/apt/DebianAPTConfigurator.h"
#include "installer/transaction/apt/InstallDeb.h"
#include "support/Sandbox.h"

namespace {

// Each builder below returns exactly this many lines, and the four benchmarks that count items
// pass iterations times kLines, so their rates per line can be compared. A builder that returned
// another number would falsify its rate without any error.
constexpr int kLines = 5000;

// Nothing here puts the three levels back, so they also hold for whatever runs later in the same
// process.
void quiet() { Log::consoleLevel = Log::recordLevel = Log::fileLevel = -1; }

// A simulation of a large upgrade: new packages, upgrades, foreign-architecture
// packages, their "Conf" lines, removals and purges, and the lists apt-get prints
// before them.
std::vector<std::string> simulationLines() {
    std::vector<std::string> lines;
    // Each pass adds one line, so i equals the number of lines so far and the loop stops at
    // exactly 5,000, 625 of each of the eight shapes. A case that added two lines or none would
    // upset that count.
    for (int i = 0; static_cast<int>(lines.size()) < kLines; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 8) {
            case 0:
                lines.push_back("Inst libexample" + n + " (1." + n + "-1 Debian:12.12/oldstable [amd64])");
                break;
            case 1:
                // The installed version stands in square brackets before the new one, and two
                // origins share the parentheses, parted by a comma: a reader can't take the first
                // bracket for the architecture or the first comma for the end.
                lines.push_back("Inst libexample" + n + " [1.0-1] (1." + n +
                                "-1+deb12u1 Debian:12.12/oldstable, Debian-Security:12/oldstable-security [amd64])");
                break;
            case 2:
                // Colons turn up in two roles here, before the architecture in the name and after
                // the epoch in the version.
                lines.push_back("Inst libexample" + n + ":i386 (2:1." + n + "-3 Debian:12.12/oldstable [i386])");
                break;
            case 3:
                // i - 3 goes back to case 0 of the same group of eight: i = 11 configures
                // libexample8 at 1.8-1, which the line for i = 8 installed.
                lines.push_back("Conf libexample" + std::to_string(i - 3) + " (1." + std::to_string(i - 3) +
                                "-1 Debian:12.12/oldstable [amd64])");
                break;
            case 4:
                lines.push_back("Purg oldexample" + n + " [0." + n + "-2]");
                break;
            case 5:
                // The second bracket, with its blank before the end, follows the removed version
                // and names another package, so the line holds two bracketed parts with different
                // meanings.
                lines.push_back("Remv oldexample" + n + ":i386 [0." + n + "-2] [libexample" + n + ":amd64 ]");
                break;
            case 6:
                // An indented list of names with no action word in front, which a reader of
                // planned changes has to pass over.
                lines.push_back("  libexample" + n + " libexample" + n + "-data libexample" + n +
                                "-doc python3-example" + n);
                break;
            default:
                lines.push_back("Conf tavix-example" + n + " (19.1-1 Sample:localhost [all])");
                break;
        }
    }
    return lines;
}

// "apt-cache policy NAME..." for about 700 names, trimmed as get_command_output gives it.
std::vector<std::string> policyLines() {
    std::vector<std::string> lines;
    // Seven lines a name, so the loop ends after 715 names with 5,005 lines and the resize below
    // drops five. The last name, libexample714, keeps only its heading and its Installed line: the
    // input ends in the middle of an entry.
    for (int i = 0; static_cast<int>(lines.size()) < kLines; ++i) {
        const std::string n = std::to_string(i);
        // The periods 5, 3 and 11 share no factor, so each mix of foreign architecture, installed
        // or not, and candidate or none comes up within 165 names. Name 33, for example, is
        // installed but has no candidate.
        lines.push_back(i % 5 == 0 ? "libexample" + n + ":i386:" : "libexample" + n + ":");
        lines.push_back(i % 3 == 0 ? "Installed: 1." + n + "-1" : "Installed: (none)");
        lines.push_back(i % 11 == 0 ? "Candidate: (none)" : "Candidate: 1." + n + "-2");
        lines.push_back("Version table:");
        lines.push_back("1." + n + "-2 500");
        lines.push_back("500 http://deb.debian.org/debian bookworm/main amd64 Packages");
        lines.push_back("100 /var/lib/dpkg/status");
    }
    lines.resize(kLines);
    return lines;
}

// "apt-cache policy" of a host with many sources, as SystemCmd reads it.
std::vector<std::string> releaseLines() {
    static const char* const sections[] = {"main", "contrib", "non-free", "non-free-firmware"};
    // Unlike policyLines, these lines keep their indentation and their newline.
    std::vector<std::string> lines{"Package files:\n", " 100 /var/lib/dpkg/status\n", "     release a=now\n"};
    // Three lines come first and three follow for each source: 1,666 sources make 5,001 lines, and
    // the resize cuts the last origin line.
    for (int i = 0; static_cast<int>(lines.size()) < kLines; ++i) {
        const std::string section = sections[i % 4];
        // None of the three versions equals the 12.11 of the host that Apt_PolicyReleaseLines
        // scans for. Version and section together repeat every 12 sources.
        const std::string version = i % 3 == 0 ? "12" : i % 3 == 1 ? "12-updates" : "12.12";
        lines.push_back(" 500 http://mirror" + std::to_string(i) + ".example.invalid/debian bookworm/" + section +
                        " amd64 Packages\n");
        lines.push_back("     release v=" + version + ",o=Debian,a=oldstable,n=bookworm,l=Debian,c=" + section +
                        ",b=amd64\n");
        lines.push_back("     origin mirror" + std::to_string(i) + ".example.invalid\n");
    }
    lines.resize(kLines);
    return lines;
}

// Adds a newline to each line, so it suits lines that have none, such as those of simulationLines;
// those of releaseLines would come out with blank lines between them.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

void Apt_SplitLinesOnly(benchmark::State& state) {
    const std::string text = joined(simulationLines());
    for (auto _ : state) {
        std::istringstream in(text);
        std::string line;
        std::size_t n = 0;
        while (std::getline(in, line)) n += line.size();
        // Without a use of the sum the compiler could drop the work that makes it.
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(Apt_SplitLinesOnly)->Unit(benchmark::kMillisecond);

// The loop is that of Apt_SplitLinesOnly with the parser added, over the same text, so the
// difference between the two times is what parsing costs.
void Apt_SimulationLines(benchmark::State& state) {
    const std::string text = joined(simulationLines());
    for (auto _ : state) {
        std::istringstream in(text);
        std::string line;
        // One object serves all the lines of a pass, so making it is not paid for per line.
        AptPlannedChange change;
        int changes = 0;
        while (std::getline(in, line)) changes += parse_apt_get_plan_line(line, change);
        benchmark::DoNotOptimize(changes);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(Apt_SimulationLines)->Unit(benchmark::kMillisecond);

void Apt_PolicyCandidates(benchmark::State& state) {
    const std::vector<std::string> lines = policyLines();
    // The lines are already split here, so this time holds no splitting, while that of
    // Apt_SimulationLines does. It does include building and destroying the result.
    for (auto _ : state) benchmark::DoNotOptimize(parse_policy_candidates(lines));
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(Apt_PolicyCandidates)->Unit(benchmark::kMillisecond);

void Apt_PolicyReleaseLines(benchmark::State& state) {
    quiet();
    const std::vector<std::string> lines = releaseLines();
    const Opsys host("Linux", "Debian", "12.11", "x86_64", "");
    for (auto _ : state) {
        // A new scan for each pass, so that nothing found in one pass can shorten the next.
        PolicyReleaseScan scan(host);
        for (const std::string& line : lines) scan.addLine(line);
        benchmark::DoNotOptimize(scan.foundCurrentRelease());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(Apt_PolicyReleaseLines)->Unit(benchmark::kMillisecond);

// One release line of N bytes made of "v=" with no comma after them, the shape that
// made the reader search for a comma once per "v=": the fit over the sizes says
// whether its time grows with N or with N squared.
void Apt_PolicyLongReleaseLine(benchmark::State& state) {
    quiet();
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    // The start is 14 bytes and each "v=" adds two, so an even N is met exactly: N = 4,096 takes
    // 2,041 of them, and the newline makes 4,097 bytes.
    std::string line = "     release ,";
    while (line.size() < n) line += "v=";
    line += "\n";
    const Opsys host("Linux", "Debian", "12.11", "x86_64", "");
    for (auto _ : state) {
        PolicyReleaseScan scan(host);
        scan.addLine(line);
        benchmark::DoNotOptimize(scan.foundCurrentRelease());
    }
    // Throughput counts the line's real length, newline included, while the fit below uses the
    // nominal N.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
    state.SetComplexityN(static_cast<std::int64_t>(n));
}
// Five sizes, 4,096 to 1,048,576, each four times the last: linear time grows fourfold from one to
// the next, quadratic time sixteenfold. Complexity() without an argument lets the library pick the
// curve that fits best.
BENCHMARK(Apt_PolicyLongReleaseLine)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Complexity();

// The sample product's packages as the selection gives them to the installer.
class SampleProductInstaller : public InstallDeb {
public:
    // The list is taken by value, so each installer has its own, but its entries point to the same
    // package objects, which must outlive the installer.
    SampleProductInstaller(Repository* repository, ComponentManager* components, DebianAPTConfigurator* apt,
                           package_list_t selection)
        : InstallDeb(repository, components, apt), selection(std::move(selection)) {}

protected:
    // Adds nothing, so the plan holds only the selection and the check for two packages in
    // Apt_PlanSampleProduct can hold.
    void appendBootstrapperPackages(package_list_t&) override {}
    void appendSelectedPackages(package_list_t& list) override {
        list.insert(list.end(), selection.begin(), selection.end());
    }
    std::string baseReleaseName() const override { return ""; }

private:
    package_list_t selection;
};

// Both sides run `rounds` times on one host inside the sandbox; the child answers
// with the two mean times in milliseconds.
void Apt_PlanSampleProduct(benchmark::State& state) {
    const int rounds = 20;
    const std::string scripts = testsupport::Sandbox::script().substr(0, testsupport::Sandbox::script().rfind('/'));
    double installerMs = 0, aptMs = 0;
    for (auto _ : state) {
        const std::string verdict = testsupport::Sandbox::run([&]() -> std::string {
            quiet();
            // The order matters: the catalogue brings the key and the repository, and the key must
            // be in place before apt-get update checks the source signed by it. With set -e the
            // first failing step ends the shell with a nonzero status, which the test below turns
            // into an error text.
            const std::string setup =
                "set -e; cat=/tmp/bench-apt-sample; " + shell_quote(scripts + "/make-sample-catalogue") +
                " $cat >/dev/null 2>&1; chmod 0755 $cat; mkdir -p /etc/apt/keyrings; "
                "gpg --dearmor < $cat/keys/sample-catalogue.asc > /etc/apt/keyrings/tavix.gpg; "
                "echo \"deb [signed-by=/etc/apt/keyrings/tavix.gpg] file://$cat/repo/debian-12 ./\" "
                "> /etc/apt/sources.list.d/50dn_omnisetup.list; apt-get update >/dev/null 2>&1";
            if (std::system(setup.c_str()) != 0) return "setting up the sample repository failed";
            Repository repository;
            ComponentManager components;
            SourceManager sources(&repository, {});
            DebianAPTConfigurator apt(&sources, &repository);
            Installer::package_list_t selection;
            // Names, version and architecture must match the apt-get command further down, or the
            // two sides would plan different work.
            for (const char* name : {"tavix-core", "tavix-web"}) {
                auto* p = new DebPackage(name, "19.1-1");
                p->setType('b');
                p->setArch("all");
                selection.push_back(p);
            }
            using clock = std::chrono::steady_clock;
            // The clock starts after the setup and after the shared objects are made, so neither
            // counts.
            auto start = clock::now();
            for (int i = 0; i < rounds; ++i) {
                SampleProductInstaller installer(&repository, &components, &apt, selection);
                // An error text returned here holds no two numbers, so the caller skips the
                // benchmark instead of reporting the time of a wrong plan.
                if (installer.resolve().size() != 2) return "the plan is not the two packages";
            }
            const double mine = std::chrono::duration<double, std::milli>(clock::now() - start).count() / rounds;
            start = clock::now();
            for (int i = 0; i < rounds; ++i)
                if (std::system("apt-get -s install tavix-core:all=19.1-1 tavix-web:all=19.1-1 >/dev/null 2>&1") != 0)
                    return "apt-get -s failed";
            // This mean includes the shell that std::system starts for each round.
            const double theirs = std::chrono::duration<double, std::milli>(clock::now() - start).count() / rounds;
            char out[64];
            std::snprintf(out, sizeof out, "%.3f %.3f", mine, theirs);
            return out;
        });
        // The verdict is either two numbers or the reason for a failure. Anything that does not
        // read as two numbers is shown as the error.
        if (std::sscanf(verdict.c_str(), "%lf %lf", &installerMs, &aptMs) != 2) {
            state.SkipWithError(verdict.c_str());
            return;
        }
        // Only the installer's mean becomes the benchmark's time, in seconds as the library
        // expects; apt-get's appears in the counters alone.
        state.SetIterationTime(installerMs / 1000);
    }
    state.counters["installer_ms"] = installerMs;
    state.counters["apt_get_s_ms"] = aptMs;
    // 450 ms against 400 ms gives 1.125; 0 stands for no usable apt-get time.
    state.counters["ratio"] = aptMs > 0 ? installerMs / aptMs : 0;
}
// One iteration is enough, as it already averages 20 rounds of each side, and more would repeat
// the whole sandbox setup.
BENCHMARK(Apt_PlanSampleProduct)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
