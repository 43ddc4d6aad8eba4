#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/MessageFormat.h"

// One progress step: take lock slot 2, attach the segment, write the step, detach, release.
static void BM_ProgressStep(benchmark::State& state) {
    // The step writes the machine's status segment and lock file: measure it behind
    // a private /tmp and IPC namespace instead.
    const std::string& problem = benchsupport::isolateTmpAndIpc();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    Progress::stage(4, 1000);
    const Said text = said(msg::install_start);
    for (auto _ : state) Progress::step("pkg", text);
    StatusSegment seg;
    benchmark::DoNotOptimize(seg.data()->step);
}
BENCHMARK(BM_ProgressStep);
