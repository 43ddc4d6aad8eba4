#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "common/messagestore/Said.h"

// A step that may take long (a package manager asked to resolve, which writes
// nothing while it thinks) shows that it is still at work: once the console has
// stood still for `after` while the step goes on, a status line on the console
// counts the seconds since the step began, or since the operator last answered where
// that came later, a new count each second, until something else is written or the
// step ends, and the line goes. It is the console's status line, as a download's
// wait for a silent host counts down its seconds, and the log owns it with the
// console's last rows (ConsoleWriting.h): it is drawn only on a row of its own,
// under the log's lock, and every other writer of the console wipes it before it
// writes; nothing is drawn where the console is a file; the web wizard's progress
// asks for its text (`shown`). Every step of the run has one (`Progress::step`
// begins it), so no step stands still for longer than that, whoever runs it.
//
// A sign that cannot be said or drawn is a fault of the program's own, never a
// silence: its line goes, it draws no more, and when the step ends the log keeps the
// fault as the internal error it is (the log file and the record of errors and
// warnings), while the step itself goes on.
class StillWorking {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // How long the console stands still before the sign shows, as long as a download
    // waits for its host before it says so: a step done sooner shows none.
    static constexpr std::chrono::seconds after{2};

    StillWorking();
    ~StillWorking();
    StillWorking(const StillWorking&) = delete;
    StillWorking& operator=(const StillWorking&) = delete;

    // While the operator is asked (a page, a hold or a pager waits for the operator)
    // the program is not at work: one that stands goes before the wait begins, and
    // none shows until the turn ends. Every wait for the operator on the console
    // opens one, once its question is on the console.
    class OperatorTurn {
    public:
        OperatorTurn();
        ~OperatorTurn();
        OperatorTurn(const OperatorTurn&) = delete;
        OperatorTurn& operator=(const OperatorTurn&) = delete;
    };

    // The text of the sign that stands now, for a front end that draws no console
    // (the web wizard's progress); empty while none does.
    static std::string shown();

    // Test seams: the clock the seconds are counted by (empty: the steady clock), a
    // nudge that has every sign look at that clock now instead of at its next look,
    // and the words of a sign for its seconds (empty: the catalogue's).
    static Clock& clockForTesting();
    static void tickForTesting();
    using Words = std::function<Said(long seconds)>;
    static Words& wordsForTesting();

private:
    // The console's moves and the operator's turns as they stood when the step began:
    // a turn between the step's beginning and its sign's first look is the sign's too.
    void run(std::uint64_t seen, std::uint64_t turnsSeen);
    // The sign cannot be said or drawn: it ends, its line wiped where it still stands
    // (`wipe`), the fault kept for the step's end. Under both locks.
    void giveUp(const std::exception_ptr& failure, bool wipe);

    std::chrono::steady_clock::time_point began;
    bool stopping = false;
    bool drawn = false;
    // What kept the sign from being said or drawn; told once the ticker has ended.
    std::exception_ptr fault;
    std::thread ticker;
};
