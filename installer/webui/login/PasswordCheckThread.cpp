/*
 * Runs password checks away from the caller: submit queues a check, one scheduling thread in run
 * starts those that PamShare allows, each on a detached thread, and passes the outcomes to the
 * callbacks. The board's mutex guards the queue, the running list and the share's counts, and its
 * condition variable wakes run when there is something new to look at. A check past its limit
 * leaves the running list but goes on counting in the share until its thread returns from PAM. The
 * waits told to posters without a place are worked out from the same state.
 */
#include "installer/webui/login/PasswordCheckThread.h"

#include <algorithm>
#include <utility>

#include "installer/webui/login/PasswordCheck.h"

namespace pageserver {

// One check on a thread of its own, shared by that thread and the checker under the
// board's lock: the checker may give it up and go on while the thread still waits in
// PAM, which then counts itself out of PAM and ends.
struct PasswordCheckThread::Job {
    // finished and givenUp exclude each other: whichever side takes the board's lock first
    // decides, and the other follows it.
    bool finished = false;
    bool givenUp = false;
    bool firstLane = false;
    std::string network;
    Outcome outcome;
};

bool PasswordCheckThread::PamShare::answering(bool firstLane, const std::string& network) const {
    // However many of the others' checks are given up, they count as one here. With five of them
    // and none of the first lane's, 0 + 1 is below 2 and the lane still answers; one given up in
    // the first lane as well makes 2, and it does not.
    if (firstLane) return givenUp[1] + std::min(givenUp[0], 1) < givenUpLimit;
    const auto found = networksGivenUp.find(network);
    return (found == networksGivenUp.end() || found->second == 0) && givenUp[0] < othersAtOnce;
}

bool PasswordCheckThread::PamShare::mayStart(bool firstLane, const std::string& network) const {
    // A check of the others still in PAM may yet be given up: the first lane keeps room for it.
    if (firstLane) return running[1] == 0 && givenUp[1] + std::min(running[0] + givenUp[0], 1) < givenUpLimit;
    const auto found = networks.find(network);
    return (found == networks.end() || found->second == 0) && running[0] + givenUp[0] < othersAtOnce;
}

void PasswordCheckThread::PamShare::started(bool firstLane, const std::string& network) {
    // The lane is used as an index: false is 0, the ordinary lane, and true is 1.
    ++running[firstLane];
    if (!firstLane) ++networks[network];
}

void PasswordCheckThread::PamShare::ended(bool firstLane, const std::string& network, bool gaveUp) {
    --running[firstLane];
    // A check given up keeps its count in networks, so that its network cannot start another while
    // the thread is still in PAM; left takes that count away. One that simply finished is
    // uncounted at once.
    if (gaveUp) {
        ++givenUp[firstLane];
        if (!firstLane) ++networksGivenUp[network];
    } else if (!firstLane && --networks[network] == 0) {
        networks.erase(network);
    }
}

void PasswordCheckThread::PamShare::left(bool firstLane, const std::string& network) {
    // The second half of ended with gaveUp set. It must run exactly once for each check given up,
    // or the lane and the network stay blocked. Entries that reach zero are erased, so the maps
    // hold just the networks with something in PAM.
    --givenUp[firstLane];
    if (firstLane) return;
    if (--networksGivenUp[network] == 0) networksGivenUp.erase(network);
    if (--networks[network] == 0) networks.erase(network);
}

long PasswordCheckThread::secondsUntilAPlace(const std::vector<InPam>& running, const PamShare& share,
                                             std::chrono::steady_clock::duration expected, bool firstLane,
                                             const std::string& network, std::size_t before) {
    using Duration = std::chrono::steady_clock::duration;
    // With 3 s expected and a limit of 15 s, a check that has run 1 s has 2 s left; one at 5 s is
    // given 5 more, as min(10, 5); one at 12 s is given 3, up to its limit. Past the limit it is
    // 0, never negative.
    const auto left = [&expected](const InPam& check) {
        return check.ran < expected
                   ? expected - check.ran
                   : std::max<Duration>(std::min<Duration>(check.limit - check.ran, check.ran), Duration::zero());
    };
    // What holds the poster up: its lane's check (the first lane), or its network's and,
    // with the lane's share taken, the first of the others' to end; the first lane, while
    // it keeps room for the others' still in PAM, their last.
    Duration wait = Duration::zero(), othersFirst = Duration::max(), othersLast = Duration::zero();
    for (const InPam& check : running) {
        if (check.firstLane) {
            if (firstLane) wait = std::max(wait, left(check));
            continue;
        }
        othersFirst = std::min(othersFirst, left(check));
        othersLast = std::max(othersLast, left(check));
        if (!firstLane && check.network == network) wait = std::max(wait, left(check));
    }
    // No first-lane check is running, yet none may start: the room kept for the others' is what
    // blocks it, and that is freed for certain only once their last has ended.
    if (firstLane && !share.mayStart(true, network) && share.running[1] == 0) wait = std::max(wait, othersLast);
    if (!firstLane && share.running[0] + share.givenUp[0] >= othersAtOnce && othersFirst != Duration::max())
        wait = std::max(wait, othersFirst);
    // npos means that the poster has no check waiting, and adding 1 to it would wrap to 0. With
    // two checks before its own and 3 s expected, 9 s are added.
    if (before != std::string::npos) wait += static_cast<long>(before + 1) * expected;
    // Rounded up, so that a client does not come back too early, and at least 1, since 0 from
    // placeWait means that a place may be taken.
    const long seconds = static_cast<long>(std::chrono::ceil<std::chrono::seconds>(wait).count());
    return seconds < 1 ? 1 : seconds;
}

PasswordCheckThread::PasswordCheckThread() = default;

PasswordCheckThread::PasswordCheckThread(WallClock clock) : turnClock(std::move(clock)) {}

CheckTurns::Time PasswordCheckThread::turnNow() const {
    if (!turnClock) return std::chrono::steady_clock::now();
    const timeval at = turnClock();
    return CheckTurns::Time(std::chrono::seconds(at.tv_sec) + std::chrono::microseconds(at.tv_usec));
}

PasswordCheckThread::~PasswordCheckThread() {
    {
        std::lock_guard<std::mutex> guard(board->lock);
        // Set under the lock: otherwise run could test stopping, miss the notification and then
        // sleep through it. The join lasts until the callbacks have been called, but not until
        // detached threads leave PAM.
        stopping = true;
    }
    board->changed.notify_all();
    if (thread.joinable()) thread.join();
}

void PasswordCheckThread::setTimeLimit(std::chrono::milliseconds newLimit) {
    std::lock_guard<std::mutex> guard(board->lock);
    // Holds for checks started from now on; those running keep the limit copied into their Running
    // entry.
    limit = newLimit;
}

bool PasswordCheckThread::hasPlace(const std::string& place, bool firstLane) {
    std::lock_guard<std::mutex> guard(board->lock);
    return !stopping && queue.hasPlace(place, firstLane);
}

bool PasswordCheckThread::answering(const Poster& poster, bool firstLane) const {
    std::lock_guard<std::mutex> guard(board->lock);
    return board->share.answering(firstLane, poster.network());
}

long PasswordCheckThread::placeWait(const Poster& poster, bool firstLane, std::size_t room) {
    std::lock_guard<std::mutex> guard(board->lock);
    // Turns are kept by turnNow, which a test may replace, while the running checks are timed by
    // the steady clock. The two must not be mixed; only the wait in seconds passes from one to the
    // other.
    const auto now = turnNow();
    if (!stopping && queue.admit(poster, firstLane, now, room)) return 0;
    const long wait = secondsUntilAPlace(poster, firstLane, std::chrono::steady_clock::now());
    queue.told(poster, firstLane, now, now + std::chrono::seconds(wait));
    return wait;
}

bool PasswordCheckThread::submit(const Poster& poster, bool firstLane, const std::string& user,
                                 const std::string& password, Done done) {
    {
        std::lock_guard<std::mutex> guard(board->lock);
        if (stopping || !queue.hasPlace(poster.place, firstLane)) return false;
        // Started with the first check: a page server's state made before a fork would
        // otherwise have its thread left behind in the parent.
        if (!thread.joinable()) thread = std::thread([this] { run(); });
        queue.push(poster, firstLane, Pending{user, password, std::move(done), firstLane, poster},
                   turnNow());
    }
    board->changed.notify_all();
    return true;
}

long PasswordCheckThread::secondsUntilAPlace(const Poster& poster, bool firstLane) {
    std::lock_guard<std::mutex> guard(board->lock);
    return secondsUntilAPlace(poster, firstLane, std::chrono::steady_clock::now());
}

long PasswordCheckThread::secondsUntilAPlace(const Poster& poster, bool firstLane,
                                             std::chrono::steady_clock::time_point now) const {
    // The caller holds the board's lock already; taking it again here would deadlock, as
    // std::mutex is not recursive.
    std::vector<InPam> inPam;
    for (const Running& check : running)
        inPam.push_back({now - check.since, check.limit, check.pending.firstLane, check.pending.poster.network()});
    // Those waiting are about to start, or wait for what holds them up: as if just started.
    queue.each([this, &inPam](const Poster& waiting, bool lane) {
        inPam.push_back({std::chrono::steady_clock::duration::zero(), limit, lane, waiting.network()});
    });
    const std::chrono::steady_clock::duration expected =
        lastDuration > std::chrono::steady_clock::duration::zero() ? lastDuration
                                                                   : std::chrono::steady_clock::duration(limit);
    return secondsUntilAPlace(inPam, board->share, expected, firstLane, poster.network(),
                              queue.position(poster.place));
}

void PasswordCheckThread::start(Pending pending, std::vector<std::pair<Done, Outcome>>& answers) {
    // Called by run with the board's lock held. The new thread needs that lock to report, so even
    // an instant answer cannot be counted before share.started and the running entry below are in
    // place.
    const auto job = std::make_shared<Job>();
    job->firstLane = pending.firstLane;
    job->network = pending.poster.network();
    try {
        // Captures the board, the job and copies of the credentials, but not this: the thread may
        // outlive the checker.
        std::thread([board = board, job, user = pending.user, password = pending.password] {
            Outcome outcome;
            try {
                outcome.ok = checkPassword(user, password);
            } catch (...) {
                // An exception leaving the thread's function would end the process, so it travels
                // in the outcome instead.
                outcome.failure = std::current_exception();
            }
            std::lock_guard<std::mutex> guard(board->lock);
            // Too late: the caller has had its answer, so the outcome is dropped and just the
            // count is put right.
            if (job->givenUp) {
                board->share.left(job->firstLane, job->network);
            } else {
                job->outcome = std::move(outcome);
                job->finished = true;
            }
            board->changed.notify_all();
        }).detach();
    } catch (...) {
        // No thread was made, so nothing is counted in the share; the caller gets the reason
        // through its callback like any other outcome.
        Outcome failed;
        failed.failure = std::current_exception();
        answers.emplace_back(std::move(pending.done), failed);
        return;
    }
    board->share.started(pending.firstLane, job->network);
    pending.password.clear();
    running.push_back(Running{job, std::move(pending), std::chrono::steady_clock::now(), limit});
}

void PasswordCheckThread::run() {
    Outcome notAnswering;
    notAnswering.unfinished = notAnswering.notAnswering = true;
    Outcome unfinished;
    unfinished.unfinished = true;
    PamShare& share = board->share;
    std::unique_lock<std::mutex> guard(board->lock);
    for (;;) {
        std::vector<std::pair<Done, Outcome>> answers;
        const auto now = std::chrono::steady_clock::now();
        // The checks that ended, and those past their limit (all of them when stopping), given up.
        for (auto it = running.begin(); it != running.end();) {
            const bool pastLimit = stopping || now >= it->since + it->limit;
            if (!it->job->finished && !pastLimit) {
                ++it;
                continue;
            }
            // A check that finished keeps its real outcome even if this thread wakes after the
            // limit. Setting givenUp under the lock tells the check's thread to call left later.
            const bool gaveUp = !it->job->finished;
            it->job->givenUp = gaveUp;
            share.ended(it->pending.firstLane, it->job->network, gaveUp);
            queue.ended(it->pending.poster, it->pending.firstLane);
            lastDuration = gaveUp ? std::chrono::steady_clock::duration(it->limit) : now - it->since;
            answers.emplace_back(std::move(it->pending.done), gaveUp ? unfinished : it->job->outcome);
            it = running.erase(it);
        }
        if (stopping) {
            // Those still waiting are told that their check did not run.
            for (Pending& pending : queue.takeAll()) answers.emplace_back(std::move(pending.done), unfinished);
        } else {
            // Those that would only join a check given up are told so now, and may post again
            // at once (the others still answer while their share is free).
            for (Pending& pending : queue.takeEvery([&share](const Poster& poster, bool lane, const Pending&) {
                     return !share.answering(lane, poster.network());
                 })) {
                queue.ended(pending.poster, pending.firstLane);
                answers.emplace_back(std::move(pending.done), notAnswering);
            }
            // One at a time, since start changes the share: a second check of the same network
            // must be judged by the new counts.
            while (auto next = queue.takeFirst([&share](const Poster& poster, bool lane, const Pending&) {
                       return share.mayStart(lane, poster.network());
                   }))
                start(std::move(*next), answers);
        }
        if (!answers.empty()) {
            // Callbacks run without the lock, so that they may call submit or the other methods,
            // which take it. The state may have changed meanwhile, hence another full pass before
            // any wait.
            guard.unlock();
            for (auto& [done, outcome] : answers) done(outcome);
            answers.clear();
            guard.lock();
            continue;
        }
        if (stopping) break;
        if (running.empty()) {
            board->changed.wait(guard);
        } else {
            // Sleeps until the earliest deadline. Each check has its own limit, which setTimeLimit
            // may have changed in between, so the oldest check is not necessarily the first one
            // due.
            auto until = running.front().since + running.front().limit;
            for (const Running& check : running) until = std::min(until, check.since + check.limit);
            board->changed.wait_until(guard, until);
        }
    }
}

}  // namespace pageserver
