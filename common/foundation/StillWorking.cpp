#include "common/foundation/StillWorking.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "common/foundation/ConsoleWriting.h"
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

namespace {

// One lock and one wake-up for every sign: a nudge of the tests reaches them all.
// Never destroyed: the step's sign is ended by an exit handler that runs after the
// statics made later are gone, and a wake-up destroyed under a waiting sign held the
// process's exit until the sign's next look.
std::mutex& signsMutex() {
    static std::mutex* m = new std::mutex;
    return *m;
}

std::condition_variable& signsWake() {
    static std::condition_variable* c = new std::condition_variable;
    return *c;
}

std::uint64_t nudges = 0;
// The operator's turns open now, how many began or ended so far, and when the last
// ended; under signsMutex.
int operatorTurns = 0;
std::uint64_t turnChanges = 0;
std::chrono::steady_clock::time_point turnEndedAt;
// The text of the sign standing now; under signsMutex.
std::string& standing() {
    static std::string* text = new std::string;  // never destroyed, as the lock above
    return *text;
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

Said wordsFor(long seconds) {
    const StillWorking::Words& words = StillWorking::wordsForTesting();
    return words ? words(seconds) : said(counted_key(msg::still_working, seconds), seconds);
}

// The fault that kept a sign from being said or drawn, as the driver tells a fault
// it did not expect: the installer's own error says itself.
Said saidFault(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const error& e) {
        return said_trimmed(said_error(e));
    } catch (const std::exception& e) {
        return said(msg::err_internal_exception_described, e.what());
    } catch (...) {
        return said(msg::err_internal_exception);
    }
}

}  // namespace

constexpr std::chrono::seconds StillWorking::after;

StillWorking::Clock& StillWorking::clockForTesting() {
    static Clock clock;
    return clock;
}

StillWorking::Words& StillWorking::wordsForTesting() {
    static Words words;
    return words;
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
        ConsoleWriting console;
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
        ConsoleWriting console;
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
    signsWake().notify_all();
    ticker.join();
    // Its line goes with the step: the sign draws and notes that it drew in one hold
    // of both locks, so a sign drawn is known here; one that something else wrote
    // over is gone already, and the wipe then writes nothing.
    if (drawn) Log::clearStatusLine();
    // Told here, on the step's own thread: the ticker never waits for the log, which
    // the step's thread may hold while it ends the sign.
    if (fault) Log::say(Log::warning, Log::Mark::error, saidFault(fault));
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
        if (busyConsole) {
            // Another writer holds the console: a look again soon, the signs let go of
            // meanwhile, so that the writer may end its turn or its step.
            signsWake().wait_for(lock, lookAgain, [&] { return stopping; });
        } else {
            const std::uint64_t nudged = nudges;
            signsWake().wait_for(lock, look, [&] { return stopping || nudges != nudged || turnChanges != turnsSeen; });
        }
        if (stopping) return;
        const auto at = now();
        // The console is looked at and drawn on under the log's lock, which every
        // writer of the console holds while it writes, and the log's lock is taken
        // before the signs', as every writer takes them: the signs are let go of
        // first. It is never waited for: the step's thread may hold it while it ends
        // this sign, and waits for it.
        lock.unlock();
        // The seconds of work (the operator's time is none of it) and their words, made
        // under no lock: the message store's own is never waited for under the others.
        const long seconds =
            static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(at - workBegan).count());
        std::optional<Said> line;
        std::exception_ptr unsaid;
        if (seconds != shownSeconds) {
            try {
                line = wordsFor(seconds);
            } catch (...) {
                unsaid = std::current_exception();
            }
        }
        std::unique_lock<std::recursive_mutex> console(Log::mutex(), std::try_to_lock);
        lock.lock();
        busyConsole = !console;
        if (stopping) return;
        if (busyConsole) continue;
        if (unsaid) {
            giveUp(unsaid, drawn && Log::consoleWrites() == seen);
            return;
        }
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
        if (at - stillSince < after && !drawn) continue;
        if (seconds == shownSeconds) continue;
        shownSeconds = seconds;
        // Drawn and noted as drawn in one hold of both locks: a step that ends after
        // this knows there is a sign to wipe, one that ended before stopped it above.
        // The words were made for these seconds, which differ from those shown.
        try {
            Log::say(Log::error, Log::console_status, *line);
        } catch (...) {
            // Whatever of it stands is the sign's: no other writer held the console.
            giveUp(std::current_exception(), true);
            return;
        }
        drawn = true;
        standing() = line->text();
        seen = Log::consoleWrites();
    }
}

void StillWorking::giveUp(const std::exception_ptr& failure, bool wipe) {
    fault = failure;
    // Whatever the sign drew goes, as at the step's end: a count that no longer moves
    // would say the step stands still.
    if (wipe) Log::clearStatusLine();
    drawn = false;
    standing().clear();
}
