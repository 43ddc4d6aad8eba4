#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A step that may take long (a package manager asked to resolve, which writes
// nothing while it thinks) shows that it is still at work: once it has gone on for
// `after`, a status line on the console counts the seconds since it began, a new
// count each second, until the step ends and the line goes with it. It is the
// console's status line, as a download's wait for a silent host counts down its
// seconds: drawn in place only on a terminal, wiped by any other line, and nothing
// at all where the console is a file or the web wizard's.
class StillWorking {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // How long a step goes without a sign, as long as a download waits for its host
    // before it says so: a step done sooner shows none.
    static constexpr std::chrono::seconds after{2};

    StillWorking();
    ~StillWorking();
    StillWorking(const StillWorking&) = delete;
    StillWorking& operator=(const StillWorking&) = delete;

    // Test seams: the clock the seconds are counted by (empty: the steady clock), and
    // a nudge that has every sign look at that clock now instead of at its next second.
    static Clock& clockForTesting();
    static void tickForTesting();

private:
    void run();

    std::chrono::steady_clock::time_point began;
    bool stopping = false;
    bool drawn = false;
    std::thread ticker;
};
