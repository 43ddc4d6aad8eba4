#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <thread>

#include "common/foundation/Log.h"

namespace driver {

class RunContext;

// The installation started from the browser, on a thread of its own, while the
// loop keeps answering. The loop refuses every command that would change the run
// while the job exists, so the thread has the run to itself; the loop reads only the
// flags, the capture of the output and the per-product progress, which guard
// themselves.
class InstallationJob {
public:
    // Starts capturing the output; start() starts the thread.
    explicit InstallationJob(RunContext& run);
    // Waits for the thread: the run must outlive everything the thread does.
    ~InstallationJob();
    InstallationJob(const InstallationJob&) = delete;
    InstallationJob& operator=(const InstallationJob&) = delete;

    void start();

    bool finished() const { return done.load(std::memory_order_acquire); }
    bool succeeded() const { return success.load(std::memory_order_acquire); }
    bool finalStatusAsked() const { return asked.load(std::memory_order_acquire); }
    void markFinalStatusAsked() { asked.store(true, std::memory_order_release); }
    // SystemExit or an interruption of the thread, to raise again on the loop's
    // thread; null otherwise. Read only once finished() is true.
    std::exception_ptr savedException() const { return saved; }

    Log::ConsoleMessages& console() { return capture; }

private:
    void run();

    RunContext& runContext;
    Log::ConsoleMessages capture;
    std::atomic<bool> done{false};
    std::atomic<bool> success{false};
    std::atomic<bool> asked{false};
    std::exception_ptr saved;
    std::thread thread;
};

}  // namespace driver
