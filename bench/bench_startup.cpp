#include <benchmark/benchmark.h>
#include <pwd.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchSupport.h"

extern char** environ;

namespace {
// Where the installer runs from once the places below are covered.
const char* const kInstallerCopy = "/tmp/installer-under-bench";

// The installer writes its log under /var/log, tests its lock in /tmp and reads
// the shared status block: in a private mount and IPC namespace with tmpfs over
// those places (and the home directory's rc file) the machine keeps its own. The
// build tree may lie under one of them (a clone in /tmp or the home directory), so
// the program is read before they are covered and written into the private /tmp.
std::string isolateInstaller() {
    static std::string problem = [] {
        std::ifstream in(OMNISETUP_INSTALLER, std::ios::binary);
        const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (image.empty()) return std::string("cannot read ") + OMNISETUP_INSTALLER;
        const std::string failed = benchsupport::unshareMountAndIpc();
        if (!failed.empty()) return failed;
        for (const char* dir :
             {"/tmp", "/var/log", "/usr/local", static_cast<const char*>(getpwuid(geteuid())->pw_dir)})
            if (::mount("tmpfs", dir, "tmpfs", 0, "mode=1777") != 0)
                return std::string("mount tmpfs over ") + dir + ": " + std::strerror(errno);
        std::ofstream out(kInstallerCopy, std::ios::binary);
        out << image;
        out.close();
        if (!out || ::chmod(kInstallerCopy, 0755) != 0) return std::string("cannot write ") + kInstallerCopy;
        return std::string();
    }();
    return problem;
}

// The whole process: start, run to its end, reap; output to /dev/null.
void runWhole(benchmark::State& state, std::vector<std::string> args) {
    const std::string problem = isolateInstaller();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}
}  // namespace

// The installer's long version: banner, root check, option store, log file, answer.
static void BM_InstallerVersion(benchmark::State& state) { runWhole(state, {kInstallerCopy, "--version"}); }
BENCHMARK(BM_InstallerVersion)->Unit(benchmark::kMillisecond)->UseRealTime();

// Start-up up to the lock: everything before the lock, then the lock's test
// (the status query answers from there).
static void BM_InstallerStartupToLock(benchmark::State& state) {
    runWhole(state, {kInstallerCopy, "--query-status"});
}
BENCHMARK(BM_InstallerStartupToLock)->Unit(benchmark::kMillisecond)->UseRealTime();

// The system's own package tools, for scale.
static void BM_AptGetVersion(benchmark::State& state) { runWhole(state, {"/usr/bin/apt-get", "--version"}); }
BENCHMARK(BM_AptGetVersion)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_DpkgQueryVersion(benchmark::State& state) { runWhole(state, {"/usr/bin/dpkg-query", "--version"}); }
BENCHMARK(BM_DpkgQueryVersion)->Unit(benchmark::kMillisecond)->UseRealTime();

// The long version beside apt-get's, in turn (A B A B ...) after one warm-up run
// each, so that a drift of the machine's speed touches both alike; every second
// pair starts with apt-get. ratio: apt-get's time / ours, pair by pair (above 1:
// we are faster); the same for processor time. Peaks: the fresh processes' maximum
// resident sets, from runs of their own after the pairs.
static void Pair_VersionAgainstAptGet(benchmark::State& state) {
    const std::string problem = isolateInstaller();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const std::vector<std::string> ours{kInstallerCopy, "--version"};
    const std::vector<std::string> theirs{"/usr/bin/apt-get", "--version"};
    if (!benchsupport::runProgram(ours).ok || !benchsupport::runProgram(theirs).ok) {
        state.SkipWithError("a warm-up run failed");
        return;
    }
    std::vector<double> oursMs, theirsMs, wallRatios, cpuRatios, oursCpuMs, theirsCpuMs;
    std::size_t pair = 0;
    for (auto _ : state) {
        benchsupport::WholeRun a, b;
        if (benchsupport::referenceFirst(pair++)) {
            b = benchsupport::runProgram(theirs);
            a = benchsupport::runProgram(ours);
        } else {
            a = benchsupport::runProgram(ours);
            b = benchsupport::runProgram(theirs);
        }
        if (!a.ok || !b.ok) {
            state.SkipWithError(a.ok ? "apt-get --version failed" : "installer --version failed");
            return;
        }
        state.SetIterationTime(a.wall);
        oursMs.push_back(1000 * a.wall);
        theirsMs.push_back(1000 * b.wall);
        wallRatios.push_back(b.wall / a.wall);
        if (a.cpu > 0) cpuRatios.push_back(b.cpu / a.cpu);
        oursCpuMs.push_back(1000 * a.cpu);
        theirsCpuMs.push_back(1000 * b.cpu);
    }
    benchsupport::countSpread(state, "ours_ms", oursMs);
    benchsupport::countSpread(state, "reference_ms", theirsMs);
    benchsupport::countSpread(state, "ratio", wallRatios);
    benchsupport::countSpread(state, "cpu_ratio", cpuRatios);
    benchsupport::countSpread(state, "ours_cpu_ms", oursCpuMs);
    benchsupport::countSpread(state, "reference_cpu_ms", theirsCpuMs);
    state.counters["ours_peak_MB"] = benchsupport::medianFreshPeakMb(ours);
    state.counters["reference_peak_MB"] = benchsupport::medianFreshPeakMb(theirs);
}
BENCHMARK(Pair_VersionAgainstAptGet)->Iterations(41)->UseManualTime()->Unit(benchmark::kMillisecond);
