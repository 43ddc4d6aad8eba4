#include "common/foundation/StillWorking.h"

#include <algorithm>
#include <atomic>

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
// The operator's turns open now, how many began or ended so far, and when the last
// ended; under signsMutex.
int operatorTurns = 0;
std::uint64_t turnChanges = 0;
std::chrono::steady_clock::time_point turnEndedAt;
// The text of the sign standing now; under signsMutex.
std::string& standing() {
    static std::string text;
    return text;
}

// How often a sign looks at the console: often enough that it shows within a
// quarter of a second of the console's still time running out.
constexpr std::chrono::milliseconds look{250};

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

StillWorking::OperatorTurn::OperatorTurn() {
    {
        std::lock_guard<std::mutex> guard(signsMutex());
        ++operatorTurns;
        ++turnChanges;
    }
    signsWake().notify_all();
}

StillWorking::OperatorTurn::~OperatorTurn() {
    {
        const auto at = now();
        std::lock_guard<std::mutex> guard(signsMutex());
        --operatorTurns;
        ++turnChanges;
        turnEndedAt = at;
    }
    signsWake().notify_all();
}

std::string StillWorking::shown() {
    std::lock_guard<std::mutex> guard(signsMutex());
    return standing();
}

StillWorking::StillWorking() : began(now()) { ticker = std::thread([this] { run(); }); }

StillWorking::~StillWorking() {
    {
        std::lock_guard<std::mutex> guard(signsMutex());
        stopping = true;
        standing().clear();
    }
    signsWake().notify_all();
    ticker.join();
    // Its line goes with the step; one that something else wrote over is gone already.
    if (drawn) Log::clearStatusLine();
}

void StillWorking::run() {
    std::unique_lock<std::mutex> lock(signsMutex());
    long shownSeconds = -1;
    // The console as the sign last saw it, and since when it has stood so.
    std::uint64_t seen = Log::consoleWrites();
    auto stillSince = began;
    std::uint64_t turnsSeen = turnChanges;
    while (!stopping) {
        const std::uint64_t nudged = nudges;
        signsWake().wait_for(lock, look,
                             [&] { return stopping || nudges != nudged || turnChanges != turnsSeen; });
        if (stopping) return;
        const auto at = now();
        const std::uint64_t writes = Log::consoleWrites();
        // Something else was written: the console moves without the sign, which
        // stands back until it has stood still again; the operator's turn is no work,
        // and the work after it stands still from the turn's end on.
        const bool turn = operatorTurns > 0;
        const bool turned = turnChanges != turnsSeen;
        turnsSeen = turnChanges;
        if (writes != seen || turn || turned) {
            const bool wipe = drawn && writes == seen;
            stillSince = !turn && writes == seen ? std::max(stillSince, turnEndedAt) : at;
            seen = writes;
            shownSeconds = -1;
            drawn = false;
            standing().clear();
            if (wipe) {
                lock.unlock();
                Log::clearStatusLine();
                lock.lock();
                seen = Log::consoleWrites();
            }
            continue;
        }
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(at - began).count();
        if (at - stillSince < after && !drawn) continue;
        if (seconds == shownSeconds) continue;
        shownSeconds = static_cast<long>(seconds);
        // The console's line is drawn outside this lock: the log's own lock is taken
        // there, and the step's thread may hold that one while it ends the sign.
        lock.unlock();
        std::string text;
        try {
            const Said line = said(counted_key("still_working", shownSeconds), shownSeconds);
            text = line.text();
            Log::say(Log::error, Log::console_status, line);
        } catch (...) {
            // A sign that cannot be drawn leaves the step as it is.
        }
        lock.lock();
        if (stopping) return;
        drawn = true;
        standing() = text;
        seen = Log::consoleWrites();
    }
}
