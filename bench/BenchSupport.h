#pragma once

// What the benchmarks share: a private /tmp for code that publishes progress or
// writes the installer's fixed /tmp paths, a scratch directory for databases that
// take minutes to build, and the memory one piece of work costs, measured in a
// process of its own.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/foundation/ShellQuote.h"

extern char** environ;

namespace benchsupport {

// Private mount and System V IPC namespaces with a tmpfs on /tmp, made once per
// process: the status segment, its lock file and the cache file of the installed
// RPM packages then never touch the machine's, and whatever lands in /tmp goes
// away with the process. "" when done, else what failed.
inline const std::string& isolateTmpAndIpc() {
    static const std::string problem = [] {
        if (::unshare(CLONE_NEWNS | CLONE_NEWIPC) != 0) return std::string("unshare: ") + std::strerror(errno);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("mount private: ") + std::strerror(errno);
        if (::mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0)
            return std::string("mount tmpfs: ") + std::strerror(errno);
        return std::string();
    }();
    return problem;
}

// "scratch" beside the benchmark binary, made on first use. What is built there is
// kept for the next run and goes away with the build tree; it never lands in the
// machine's /tmp.
inline const std::string& scratchDir() {
    static const std::string dir = [] {
        char self[PATH_MAX];
        const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
        if (n <= 0) return std::string();
        std::string path(self, static_cast<std::size_t>(n));
        path.erase(path.rfind('/'));
        path += "/scratch";
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return std::string();
        return path;
    }();
    return dir;
}

// scratchDir()/name, filled by build (true when it succeeded) unless an earlier run
// completed it; "" when it cannot be had. A build cut short is started afresh.
inline std::string cachedScratch(const std::string& name, const std::function<bool(const std::string&)>& build) {
    if (scratchDir().empty()) return std::string();
    const std::string dir = scratchDir() + "/" + name;
    const std::string mark = dir + "/.complete";
    if (::access(mark.c_str(), F_OK) == 0) return dir;
    if (std::system(("rm -rf " + shell_quote(dir) + " && mkdir -p " + shell_quote(dir)).c_str()) != 0)
        return std::string();
    if (!build(dir)) return std::string();
    std::ofstream(mark) << "built\n";
    return dir;
}

// One "Name:   1234 kB" figure of /proc/self/status, in bytes; -1 when missing.
inline long statusBytes(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1) * 1024;
    return -1;
}

// One run of a piece of work in a process of its own: its wall time, and how far it
// raised the resident set above where it was before.
struct ChildRun {
    bool ok = false;
    double seconds = 0;
    double ownCpu = 0;       // seconds of processor time of the process itself
    double commandsCpu = 0;  // and of the commands it ran (a shell, the query tool)
    long peakGrowth = -1;    // bytes
    long ownFaults = 0;      // page faults of the process itself: on a virtual machine each may cost tens of µs
};

// User plus system time, in seconds, of RUSAGE_SELF or RUSAGE_CHILDREN. On a busy
// machine wall times wander; processor time says whose work it was.
inline double cpuSeconds(int who) {
    rusage u{};
    ::getrusage(who, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

// Runs work in a forked child, so that neither the benchmark binary's earlier peaks
// nor heap it already holds count, and each figure starts as a fresh program would.
// The child gives its free heap back to the system and resets its peak
// (clear_refs) before the work, so heap it reuses is counted as well.
inline ChildRun runInChild(const std::function<void()>& work) {
    ChildRun run;
    int fds[2];
    if (::pipe(fds) != 0) return run;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return run;
    }
    if (pid == 0) {
        ::close(fds[0]);
        malloc_trim(0);
        const int clear = ::open("/proc/self/clear_refs", O_WRONLY);
        if (clear < 0 || ::write(clear, "5", 1) != 1) _exit(1);
        ::close(clear);
        const long base = statusBytes("VmRSS");
        timespec t0{}, t1{};
        const double own0 = cpuSeconds(RUSAGE_SELF);
        const double commands0 = cpuSeconds(RUSAGE_CHILDREN);
        rusage faults0{};
        ::getrusage(RUSAGE_SELF, &faults0);
        clock_gettime(CLOCK_MONOTONIC, &t0);
        try {
            work();
        } catch (...) {
            _exit(2);
        }
        clock_gettime(CLOCK_MONOTONIC, &t1);
        const long peak = statusBytes("VmHWM");
        ChildRun out;
        out.ok = base >= 0 && peak >= base;
        out.seconds = static_cast<double>(t1.tv_sec - t0.tv_sec) + 1e-9 * static_cast<double>(t1.tv_nsec - t0.tv_nsec);
        out.ownCpu = cpuSeconds(RUSAGE_SELF) - own0;
        out.commandsCpu = cpuSeconds(RUSAGE_CHILDREN) - commands0;
        rusage faults1{};
        ::getrusage(RUSAGE_SELF, &faults1);
        out.ownFaults = (faults1.ru_minflt + faults1.ru_majflt) - (faults0.ru_minflt + faults0.ru_majflt);
        out.peakGrowth = peak - base;
        if (::write(fds[1], &out, sizeof out) != sizeof out) _exit(1);
        _exit(0);
    }
    ::close(fds[1]);
    ChildRun out;
    const bool got = ::read(fds[0], &out, sizeof out) == sizeof out;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (got && WIFEXITED(status) && WEXITSTATUS(status) == 0) run = out;
    return run;
}

// The rise of the peak resident set of one piece of work in MB, measured as
// runInChild measures it; -1 when the child could not report.
inline double childPeakRiseMb(const std::function<void()>& work) {
    const ChildRun run = runInChild(work);
    return run.ok ? static_cast<double>(run.peakGrowth) / (1024.0 * 1024.0) : -1;
}

// The middle of a set of figures and its spread (the quartiles around it), as
// the performance report quotes it; zeros when there is none.
struct Spread {
    double p25 = 0;
    double median = 0;
    double p75 = 0;
};

inline Spread spreadOf(std::vector<double> figures) {
    Spread s;
    if (figures.empty()) return s;
    std::sort(figures.begin(), figures.end());
    const auto at = [&](double q) { return figures[static_cast<std::size_t>(q * static_cast<double>(figures.size() - 1) + 0.5)]; };
    s.p25 = at(0.25);
    s.median = at(0.5);
    s.p75 = at(0.75);
    return s;
}

inline double medianOf(std::vector<double> figures) { return spreadOf(std::move(figures)).median; }

// Counters name, name_p25 and name_p75 of a benchmark: what the report reads.
inline void countSpread(benchmark::State& state, const std::string& name, const std::vector<double>& figures) {
    const Spread s = spreadOf(figures);
    state.counters[name] = s.median;
    state.counters[name + "_p25"] = s.p25;
    state.counters[name + "_p75"] = s.p75;
}

// Wall and processor seconds of one whole run of a program started without a
// shell, its output thrown away; ok when it ended with status 0.
struct WholeRun {
    bool ok = false;
    double wall = 0;
    double cpu = 0;
};

inline WholeRun runProgram(const std::vector<std::string>& args) {
    WholeRun run;
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Spawned rather than forked: a fork would copy this process's page tables
    // into the measured time.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    timespec t0{}, t1{};
    clock_gettime(CLOCK_MONOTONIC, &t0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    rusage u{};
    if (::wait4(pid, &status, 0, &u) != pid) return run;
    clock_gettime(CLOCK_MONOTONIC, &t1);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.wall = static_cast<double>(t1.tv_sec - t0.tv_sec) + 1e-9 * static_cast<double>(t1.tv_nsec - t0.tv_nsec);
    run.cpu = static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
              1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
    return run;
}

}  // namespace benchsupport
