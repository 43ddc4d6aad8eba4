#include "installer/webui/login/PasswordCheckThread.h"

#include <algorithm>
#include <array>
#include <vector>
#include <utility>

#include "installer/webui/login/PasswordCheck.h"

namespace pageserver {

// One check on a thread of its own. The thread and the checker share it: the checker
// may give it up and go on while the thread still waits in PAM, which then finds
// nobody waiting and ends, freeing it.
struct PasswordCheckThread::Job {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    bool givenUp = false;
    bool countedInPam = false;  // given up by the checker, counted in givenUpInPam
    std::shared_ptr<std::array<std::atomic<int>, 2>> givenUpInPam;
    bool firstLane = false;  // the lane whose share it counts in
    Outcome outcome;
};

PasswordCheckThread::PasswordCheckThread() = default;

PasswordCheckThread::PasswordCheckThread(WallClock clock) : turnClock(std::move(clock)) {}

CheckTurns::Time PasswordCheckThread::turnNow() const {
    if (!turnClock) return std::chrono::steady_clock::now();
    const timeval at = turnClock();
    return CheckTurns::Time(std::chrono::seconds(at.tv_sec) + std::chrono::microseconds(at.tv_usec));
}

PasswordCheckThread::~PasswordCheckThread() {
    {
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
        if (running) {
            std::lock_guard<std::mutex> jobGuard(running->lock);
            running->givenUp = true;
            running->done.notify_all();
        }
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
}

void PasswordCheckThread::setTimeLimit(std::chrono::milliseconds newLimit) {
    std::lock_guard<std::mutex> guard(lock);
    limit = newLimit;
}

bool PasswordCheckThread::hasPlace(const std::string& place, bool firstLane) {
    std::lock_guard<std::mutex> guard(lock);
    return !stopping && queue.hasPlace(place, firstLane);
}

bool PasswordCheckThread::answering(bool firstLane) const {
    const int others = (*givenUpInPam)[0].load();
    return others + (*givenUpInPam)[1].load() < givenUpLimit && (firstLane || others < othersGivenUpLimit);
}

long PasswordCheckThread::placeWait(const Poster& poster, bool firstLane, std::size_t room) {
    std::lock_guard<std::mutex> guard(lock);
    const auto now = turnNow();
    if (!stopping && queue.admit(poster, firstLane, now, room)) return 0;
    const long wait = secondsUntilAPlace(poster.place, std::chrono::steady_clock::now());
    queue.told(poster, firstLane, now, now + std::chrono::seconds(wait));
    return wait;
}

bool PasswordCheckThread::submit(const Poster& poster, bool firstLane, const std::string& user,
                                 const std::string& password, Done done) {
    {
        std::lock_guard<std::mutex> guard(lock);
        if (stopping || !queue.hasPlace(poster.place, firstLane)) return false;
        // Started with the first check: a page server's state made before a fork would
        // otherwise have its thread left behind in the parent.
        if (!thread.joinable()) thread = std::thread([this] { run(); });
        queue.push(poster, firstLane, Pending{user, password, std::move(done), firstLane}, turnNow());
    }
    wake.notify_all();
    return true;
}

long PasswordCheckThread::secondsUntilAPlace(const std::string& client) {
    std::lock_guard<std::mutex> guard(lock);
    return secondsUntilAPlace(client, std::chrono::steady_clock::now());
}

long PasswordCheckThread::secondsUntilAPlace(const std::string& client,
                                             std::chrono::steady_clock::time_point now) const {
    using std::chrono::steady_clock;
    // Each check is expected to take as long as the last (until one has ended, as long as
    // its limit lets it); one running longer than that, as long again as it has run, at
    // most until its limit.
    const steady_clock::duration expected = lastDuration > steady_clock::duration::zero() ? lastDuration : limit;
    steady_clock::duration left = steady_clock::duration::zero();
    if (running) {
        const steady_clock::duration ran = now - runningSince;
        left = ran < expected ? expected - ran
                              : std::max<steady_clock::duration>(std::min<steady_clock::duration>(runningLimit - ran, ran), {});
    } else if (!queue.empty()) {
        left = expected;  // the next check is about to start
    }
    const std::size_t before = queue.position(client);
    if (before != std::string::npos) left += static_cast<long>(before + 1) * expected;
    const long seconds = static_cast<long>(std::chrono::ceil<std::chrono::seconds>(left).count());
    return seconds < 1 ? 1 : seconds;
}

PasswordCheckThread::Outcome PasswordCheckThread::check(const std::shared_ptr<Job>& job, Pending& pending,
                                                        std::chrono::milliseconds within) {
    try {
        std::thread([job, user = std::move(pending.user), password = std::move(pending.password)] {
            Outcome outcome;
            try {
                outcome.ok = checkPassword(user, password);
            } catch (...) {
                outcome.failure = std::current_exception();
            }
            std::lock_guard<std::mutex> guard(job->lock);
            job->outcome = std::move(outcome);
            job->finished = true;
            if (job->countedInPam) --(*job->givenUpInPam)[job->firstLane];
            job->done.notify_all();
        }).detach();
    } catch (...) {
        Outcome failed;
        failed.failure = std::current_exception();
        return failed;
    }
    std::unique_lock<std::mutex> guard(job->lock);
    if (job->done.wait_for(guard, within, [&job] { return job->finished || job->givenUp; }) && job->finished)
        return job->outcome;
    job->givenUp = true;
    job->countedInPam = true;
    ++(*job->givenUpInPam)[job->firstLane];
    Outcome unfinished;
    unfinished.unfinished = true;
    return unfinished;
}

void PasswordCheckThread::run() {
    Outcome notAnswering;
    notAnswering.unfinished = notAnswering.notAnswering = true;
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        wake.wait(guard, [this] { return stopping || !queue.empty(); });
        if (stopping) break;
        Pending next = queue.pop();
        if (!answering(next.firstLane)) {
            // As many checks of its lane as it may hold are in PAM already: another would only join them.
            guard.unlock();
            next.done(notAnswering);
            guard.lock();
            continue;
        }
        const auto job = std::make_shared<Job>();
        job->givenUpInPam = givenUpInPam;
        job->firstLane = next.firstLane;
        running = job;
        runningSince = std::chrono::steady_clock::now();
        runningLimit = limit;
        guard.unlock();
        const Outcome outcome = check(job, next, runningLimit);
        guard.lock();
        lastDuration = outcome.unfinished ? std::chrono::steady_clock::duration(runningLimit)
                                          : std::chrono::steady_clock::now() - runningSince;
        running.reset();
        // Those waiting behind a check given up would each wait as long: they are told now,
        // and may post again at once (the first lane still answers while its share is free).
        std::vector<Pending> behind;
        if (outcome.unfinished && !stopping) behind = queue.takeAll();
        guard.unlock();
        next.done(outcome);
        for (Pending& pending : behind) pending.done(notAnswering);
        guard.lock();
    }
    // Those still waiting are told that their check did not run.
    auto waiting = queue.takeAll();
    guard.unlock();
    Outcome unfinished;
    unfinished.unfinished = true;
    for (Pending& pending : waiting) pending.done(unfinished);
}

}  // namespace pageserver
