#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"

namespace {
// The step writes the machine's status segment and lock file; measure it in a
// private IPC namespace with a private /tmp instead. Done once per process.
std::string isolate() {
    static std::string problem = [] {
        if (::unshare(CLONE_NEWNS | CLONE_NEWIPC) != 0) return std::string("unshare: ") + std::strerror(errno);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("mount private: ") + std::strerror(errno);
        if (::mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0)
            return std::string("mount tmpfs: ") + std::strerror(errno);
        return std::string();
    }();
    return problem;
}
}  // namespace

// One progress step: take lock slot 2, attach the segment, write the step, detach, release.
static void BM_ProgressStep(benchmark::State& state) {
    const std::string problem = isolate();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    Progress::stage(4, 1000);
    for (auto _ : state) Progress::step("pkg", "Installing package");
    StatusSegment seg;
    benchmark::DoNotOptimize(seg.data()->step);
}
BENCHMARK(BM_ProgressStep);
