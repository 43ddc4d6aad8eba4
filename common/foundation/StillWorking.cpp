#include "common/foundation/StillWorking.h"

#include <cstdint>

#include "common/foundation/Log.h"
#include "common/foundation/MessageFormat.h"
#include "common/foundation/Messages.h"

namespace {

// One lock and one wake-up for every sign: a nudge of the tests reaches them all.
std::mutex& signsMutex() {
    static std::mutex m;
    return m;
}

std::condition_variable& signsWake() {
    static std::condition_variable c;
    return c;
}

std::uint64_t nudges = 0;

std::chrono::steady_clock::time_point now() {
    const StillWorking::Clock& clock = StillWorking::clockForTesting();
    return clock ? clock() : std::chrono::steady_clock::now();
}

}  // namespace

constexpr std::chrono::seconds StillWorking::after;

StillWorking::Clock& StillWorking::clockForTesting() {
    static Clock clock;
    return clock;
}

void StillWorking::tickForTesting() {
    {
        std::lock_guard<std::mutex> guard(signsMutex());
        ++nudges;
    }
    signsWake().notify_all();
}

StillWorking::StillWorking() : began(now()) { ticker = std::thread([this] { run(); }); }

StillWorking::~StillWorking() {
    {
        std::lock_guard<std::mutex> guard(signsMutex());
        stopping = true;
    }
    signsWake().notify_all();
    ticker.join();
    // Its line goes with the step; one that something else wrote over is gone already.
    if (drawn) Log::clearStatusLine();
}

void StillWorking::run() {
    std::unique_lock<std::mutex> lock(signsMutex());
    long shown = -1;
    while (!stopping) {
        const std::uint64_t seen = nudges;
        signsWake().wait_for(lock, std::chrono::seconds(1), [&] { return stopping || nudges != seen; });
        if (stopping) return;
        const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now() - began);
        if (elapsed < after || elapsed.count() == shown) continue;
        shown = static_cast<long>(elapsed.count());
        // The console's line is drawn outside this lock: the log's own lock is taken
        // there, and the step's thread may hold that one while it ends the sign.
        lock.unlock();
        try {
            const std::string text = format_message(counted_key("still_working", shown).c_str(), shown);
            Log(Log::error, Log::console_status) << text;
            drawn = true;
        } catch (...) {
            // A sign that cannot be drawn leaves the step as it is.
        }
        lock.lock();
    }
}
