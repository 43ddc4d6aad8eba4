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
// How soon a sign looks again when another writer held the console.
constexpr std::chrono::milliseconds lookAgain{10};

std::chrono::steady_clock::time_point now() {
    const StillWorking::Clock& clock = StillWorking::clockForTesting();
    return clock ? clock() : std::chrono::steady_clock::now();
}

void callSeam(const std::function<void()>& seam) {
    if (seam) seam();
}

}  // namespace

constexpr std::chrono::seconds StillWorking::after;

StillWorking::Clock& StillWorking::clockForTesting() {
    static Clock clock;
    return clock;
}

std::function<void()>& StillWorking::goingForConsoleForTesting() {
    static std::function<void()> seam;
    return seam;
}

std::function<void()>& StillWorking::stepEndedForTesting() {
    static std::function<void()> seam;
    return seam;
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
        // The console first, then the signs, as a sign takes them: no sign is half
        // drawn while the turn begins, and one that stands goes before the operator
        // is waited for, its row given back to the question it stood below.
        Log::ConsoleWriting console;
        std::lock_guard<std::mutex> guard(signsMutex());
        ++operatorTurns;
        ++turnChanges;
        standing().clear();
    }
    signsWake().notify_all();
}

StillWorking::OperatorTurn::~OperatorTurn() {
    {
        const auto at = now();
        Log::ConsoleWriting console;
        // The operator's Enter: the cursor stands at the start of a row of its own.
        console.answered();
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

StillWorking::StillWorking() : began(now()) {
    std::uint64_t turns = 0;
    {
        std::lock_guard<std::mutex> guard(signsMutex());
        turns = turnChanges;
    }
    ticker = std::thread([this, seen = Log::consoleWrites(), turns] { run(seen, turns); });
}

StillWorking::~StillWorking() {
    {
        std::lock_guard<std::mutex> guard(signsMutex());
        stopping = true;
        standing().clear();
    }
    callSeam(stepEndedForTesting());
    signsWake().notify_all();
    ticker.join();
    // Its line goes with the step: the sign draws and notes that it drew in one hold
    // of both locks, so a sign drawn is known here; one that something else wrote
    // over is gone already, and the wipe then writes nothing.
    if (drawn) Log::clearStatusLine();
}

void StillWorking::run(std::uint64_t seen, std::uint64_t turnsSeen) {
    std::unique_lock<std::mutex> lock(signsMutex());
    long shownSeconds = -1;
    // Since when the console has stood as the sign last saw it (`seen`).
    auto stillSince = began;
    // Since when the step has worked: its beginning, or the operator's last answer.
    auto workBegan = began;
    bool busyConsole = false;
    while (!stopping) {
        const std::uint64_t nudged = nudges;
        signsWake().wait_for(lock, busyConsole ? lookAgain : look,
                             [&] { return stopping || nudges != nudged || turnChanges != turnsSeen; });
        if (stopping) return;
        // The console is looked at and drawn on under the log's lock, which every
        // writer of the console holds while it writes. It is never waited for here:
        // the step's thread may hold it while it ends this sign, and waits for it.
        callSeam(goingForConsoleForTesting());
        std::unique_lock<std::recursive_mutex> console(Log::mutex(), std::try_to_lock);
        busyConsole = !console;
        if (busyConsole) continue;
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
            if (turned && !turn) workBegan = std::max(workBegan, turnEndedAt);
            shownSeconds = -1;
            drawn = false;
            standing().clear();
            if (wipe) Log::clearStatusLine();
            seen = Log::consoleWrites();
            continue;
        }
        // The seconds of work: the operator's time is none of it.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(at - workBegan).count();
        if (at - stillSince < after && !drawn) continue;
        if (seconds == shownSeconds) continue;
        shownSeconds = static_cast<long>(seconds);
        std::string text;
        try {
            const Said line = said(counted_key("still_working", shownSeconds), shownSeconds);
            text = line.text();
            Log::say(Log::error, Log::console_status, line);
        } catch (...) {
            // A sign that cannot be drawn leaves the step as it is.
        }
        drawn = true;
        standing() = text;
        seen = Log::consoleWrites();
    }
}
