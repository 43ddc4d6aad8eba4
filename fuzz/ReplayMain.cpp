// Runs a fuzz target over stored inputs without libFuzzer, so that the normal build's
// CTest suite replays every corpus: an input that once crashed a target keeps
// proving it is fixed. Arguments are files or directories (every regular file in
// them, in name order).
//
// "-interrupt_us=N" (before the inputs) sends the process a signal every N
// microseconds while the inputs run, caught by a handler set as libFuzzer sets its own
// (without SA_RESTART): a blocking call of a target then returns EINTR as it may
// under libFuzzer's timer, only far more often, so that a target which takes that for
// its server's doing fails here rather than now and then in a long fuzz run.

#include <signal.h>
#include <sys/time.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

std::atomic<unsigned long> interruptions{0};

void countInterruption(int, siginfo_t*, void*) { interruptions.fetch_add(1, std::memory_order_relaxed); }

// The timer's signal every period microseconds from now on.
bool interruptEvery(long period) {
    struct sigaction action {};
    action.sa_flags = SA_SIGINFO;
    action.sa_sigaction = countInterruption;
    sigemptyset(&action.sa_mask);
    if (::sigaction(SIGALRM, &action, nullptr) != 0) return false;
    const itimerval every{{period / 1000000, period % 1000000}, {period / 1000000, period % 1000000}};
    return ::setitimer(ITIMER_REAL, &every, nullptr) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    // The timer starts once the target is initialised, as libFuzzer's does.
    const std::string_view interruptFlag = "-interrupt_us=";
    long interruptPeriod = 0;
    int first = 1;
    if (argc > 1 && std::string_view(argv[1]).substr(0, interruptFlag.size()) == interruptFlag) {
        interruptPeriod = std::atol(argv[1] + interruptFlag.size());
        if (interruptPeriod <= 0 || !interruptEvery(interruptPeriod)) {
            std::fprintf(stderr, "%s: cannot interrupt every %s microseconds\n", argv[0],
                         argv[1] + interruptFlag.size());
            return 1;
        }
        first = 2;
    }
    std::vector<fs::path> inputs;
    for (int i = first; i < argc; ++i) {
        const fs::path arg(argv[i]);
        if (fs::is_directory(arg)) {
            for (const auto& entry : fs::directory_iterator(arg))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else {
            inputs.push_back(arg);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "%s: no inputs\n", argv[0]);
        return 1;
    }
    for (const fs::path& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], path.c_str());
            return 1;
        }
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "replay %s (%zu bytes)\n", path.c_str(), bytes.size());
        // A copy of exactly the input's size, as libFuzzer hands it over: a read past
        // the end is a read past an allocation.
        std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(data.data(), data.size());
    }
    if (interruptPeriod > 0) {
        const itimerval off{};
        ::setitimer(ITIMER_REAL, &off, nullptr);
        // A replay the signal never reached proved nothing about interruptions.
        std::printf("interrupted %lu times\n", interruptions.load());
        if (interruptions.load() == 0) return 1;
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
