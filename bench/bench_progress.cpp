#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"

namespace {

// What the measuring child sends back: the time of its steps, or why it could not
// measure.
struct ChildReport {
    double seconds = 0;
    char problem[200] = {};
};

void fail(ChildReport& report, const char* what) {
    std::snprintf(report.problem, sizeof report.problem, "%s: %s", what, std::strerror(errno));
}

// In the child: the step writes the machine's status segment and lock file, so it
// runs in an IPC namespace and a /tmp of its own, which go away with the child.
ChildReport measureInPrivateNamespaces(std::uint32_t steps) {
    ChildReport report;
    if (::unshare(CLONE_NEWNS | CLONE_NEWIPC) != 0) {
        fail(report, "unshare");
    } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        fail(report, "mount private");
    } else if (::mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0) {
        fail(report, "mount tmpfs");
    } else {
        Progress::stage(4, steps);
        const auto start = std::chrono::steady_clock::now();
        for (std::uint32_t i = 0; i < steps; ++i) Progress::step("pkg", "Installing package");
        report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        StatusSegment seg;
        if (seg.data()->step != steps)
            std::snprintf(report.problem, sizeof report.problem, "the segment holds step %u, not %u",
                          static_cast<unsigned>(seg.data()->step), static_cast<unsigned>(steps));
    }
    return report;
}

// Measures in a forked child, so that this process keeps its namespaces, its /tmp
// and its progress state for the benchmarks after this one.
ChildReport measureInChild(std::uint32_t steps) {
    ChildReport report;
    int fds[2];
    if (::pipe(fds) != 0) {
        fail(report, "pipe");
        return report;
    }
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        fail(report, "fork");
        ::close(fds[0]);
        ::close(fds[1]);
        return report;
    }
    if (pid == 0) {
        ::close(fds[0]);
        const ChildReport measured = measureInPrivateNamespaces(steps);
        const bool sent = ::write(fds[1], &measured, sizeof measured) == static_cast<ssize_t>(sizeof measured);
        // No exit handlers: they belong to the parent (its scratch files, its streams).
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    ssize_t got;
    do got = ::read(fds[0], &report, sizeof report);
    while (got < 0 && errno == EINTR);
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (got != static_cast<ssize_t>(sizeof report))
        std::snprintf(report.problem, sizeof report.problem, "the measuring child sent no report (status %d)", status);
    return report;
}

}  // namespace

// One progress step: take lock slot 2, attach the segment, write the step, detach,
// release. A fresh child takes all the steps of a run; each iteration is given its
// share of the child's time.
static void BM_ProgressStep(benchmark::State& state) {
    const auto steps = static_cast<std::uint32_t>(state.max_iterations);
    const ChildReport report = measureInChild(steps);
    if (report.problem[0]) {
        state.SkipWithError(report.problem);
        return;
    }
    for (auto _ : state) state.SetIterationTime(report.seconds / steps);
}
BENCHMARK(BM_ProgressStep)->UseManualTime();
