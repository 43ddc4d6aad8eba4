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

// The directory of this benchmark binary ("" when unknown).
inline std::string selfDir() {
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return std::string();
    std::string path(self, static_cast<std::size_t>(n));
    path.erase(path.rfind('/'));
    return path;
}

// Private mount and IPC namespaces for a user who is not root: a user namespace
// maps them to root inside it, which is enough to mount a tmpfs. Only a process
// with a single thread may enter one, so the benchmarks that need it run first in
// their process (the report starts one process per row). "" when done.
inline std::string unshareMountAndIpc() {
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS | CLONE_NEWIPC) != 0) return std::string("unshare: ") + std::strerror(errno);
    } else {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWIPC) != 0)
            return std::string("unshare (as a user): ") + std::strerror(errno);
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1\n";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1\n";
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("mount private: ") + std::strerror(errno);
    return std::string();
}

// Covers dir with an empty tmpfs, then binds back the entries of the old dir that
// hold the given paths (a clone of the project under /tmp keeps its benchmark
// helpers and fixtures). "" when done.
inline std::string coverKeeping(const std::string& dir, const std::vector<std::string>& keep) {
    const int old = ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (old < 0) return "open " + dir + ": " + std::strerror(errno);
    std::string problem;
    if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "mode=1777") != 0) {
        problem = "mount tmpfs over " + dir + ": " + std::strerror(errno);
    } else {
        const std::string prefix = dir + "/";
        for (const std::string& path : keep) {
            if (path.compare(0, prefix.size(), prefix) != 0) continue;
            const std::string entry = path.substr(prefix.size(), path.find('/', prefix.size()) - prefix.size());
            const std::string target = prefix + entry;
            if (entry.empty() || ::access(target.c_str(), F_OK) == 0) continue;
            const std::string from = "/proc/self/fd/" + std::to_string(old) + "/" + entry;
            if (::mkdir(target.c_str(), 0755) != 0 ||
                ::mount(from.c_str(), target.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0) {
                problem = "keep " + target + " visible: " + std::strerror(errno);
                break;
            }
        }
    }
    ::close(old);
    return problem;
}

// The places a benchmark reads from its own tree: the binary's directory and the
// source tree's fixtures.
inline std::vector<std::string> ownTree() {
    std::vector<std::string> keep{selfDir()};
#ifdef OMNISETUP_FIXTURES_DIR
    keep.push_back(OMNISETUP_FIXTURES_DIR);
#endif
    return keep;
}

// Private mount and System V IPC namespaces with a tmpfs on /tmp, made once per
// process: the status segment, its lock file and the cache file of the installed
// RPM packages then never touch the machine's, and whatever lands in /tmp goes
// away with the process. A build tree under /tmp stays visible. "" when done,
// else what failed.
inline const std::string& isolateTmpAndIpc() {
    static const std::string problem = [] {
        const std::vector<std::string> keep = ownTree();
        std::string failed = unshareMountAndIpc();
        if (failed.empty()) failed = coverKeeping("/tmp", keep);
        return failed;
    }();
    return problem;
}

// "scratch" beside the benchmark binary, made on first use. What is built there is
// kept for the next run and goes away with the build tree; it never lands in the
// machine's /tmp.
inline const std::string& scratchDir() {
    static const std::string dir = [] {
        std::string path = selfDir();
        if (path.empty()) return path;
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
// shell; ok when it ended with status 0. Its output is thrown away, or kept in
// *output.
struct WholeRun {
    bool ok = false;
    double wall = 0;
    double cpu = 0;
};

inline WholeRun runProgram(const std::vector<std::string>& args, std::string* output = nullptr) {
    WholeRun run;
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2] = {-1, -1};
    if (output && ::pipe2(fds, O_CLOEXEC) != 0) return run;
    // Spawned rather than forked: a fork would copy this process's page tables
    // into the measured time.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output)
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    timespec t0{}, t1{};
    clock_gettime(CLOCK_MONOTONIC, &t0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        ::close(fds[1]);
        if (spawned == 0) {
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) output->append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fds[0]);
    }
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

// The peak resident set of one fresh run of a program, in MB, as `/usr/bin/time -v`
// reports it ("Maximum resident set size"): time forks a small process of its own,
// so the figure is the program's, where a spawn from this process would count this
// process's pages as well. -1 when it could not be had.
inline double freshPeakMb(const std::vector<std::string>& args) {
    char report[] = "/tmp/om-bench-peak-XXXXXX";
    const int fd = ::mkstemp(report);
    if (fd < 0) return -1;
    ::close(fd);
    std::vector<std::string> timed{"/usr/bin/time", "-v", "-o", report};
    timed.insert(timed.end(), args.begin(), args.end());
    const WholeRun run = runProgram(timed);
    double peak = -1;
    std::ifstream in(report);
    std::string line;
    const std::string field = "Maximum resident set size (kbytes):";
    while (std::getline(in, line)) {
        const std::size_t at = line.find(field);
        if (at != std::string::npos) peak = std::atof(line.c_str() + at + field.size()) / 1024.0;
    }
    ::unlink(report);
    return run.ok ? peak : -1;
}

// The median of a few fresh peaks; -1 when any failed.
inline double medianFreshPeakMb(const std::vector<std::string>& args, int runs = 3) {
    std::vector<double> peaks;
    for (int i = 0; i < runs; ++i) {
        const double peak = freshPeakMb(args);
        if (peak < 0) return -1;
        peaks.push_back(peak);
    }
    std::sort(peaks.begin(), peaks.end());
    return peaks[peaks.size() / 2];
}

// Pair i of a side-by-side measurement runs the reference first when i is odd, so
// that neither side always profits from caches the other warmed.
inline bool referenceFirst(std::size_t pair) { return pair % 2 == 1; }

}  // namespace benchsupport
