#include "installer/webui/pageserver/PasswordCheckThread.h"

#include <algorithm>
#include <utility>

#include "installer/webui/pageserver/PasswordCheck.h"

namespace pageserver {

// One check on a thread of its own. The thread and the checker share it: the checker
// may give it up and go on while the thread still waits in PAM, which then finds
// nobody waiting and ends, freeing it.
struct PasswordCheckThread::Job {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    bool givenUp = false;
    Outcome outcome;
};

PasswordCheckThread::PasswordCheckThread() = default;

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

bool PasswordCheckThread::hasPlace(const std::string& client, bool firstLane) {
    std::lock_guard<std::mutex> guard(lock);
    return !stopping && queue.hasPlace(client, firstLane);
}

bool PasswordCheckThread::submit(const std::string& client, bool firstLane, const std::string& user,
                                 const std::string& password, Done done) {
    {
        std::lock_guard<std::mutex> guard(lock);
        if (stopping || !queue.hasPlace(client, firstLane)) return false;
        // Started with the first check: a page server's state made before a fork would
        // otherwise have its thread left behind in the parent.
        if (!thread.joinable()) thread = std::thread([this] { run(); });
        queue.push(client, firstLane, Pending{user, password, std::move(done)});
    }
    wake.notify_all();
    return true;
}

long PasswordCheckThread::secondsUntilAPlace(const std::string& client) {
    std::lock_guard<std::mutex> guard(lock);
    using std::chrono::steady_clock;
    // The check running takes at most the time limit; the ones waiting as long as the last.
    steady_clock::duration left =
        running ? std::min<steady_clock::duration>(lastDuration - (steady_clock::now() - runningSince), limit)
                : steady_clock::duration::zero();
    const std::size_t before = queue.position(client);
    if (before != std::string::npos) left += static_cast<long>(before + 1) * lastDuration;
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
    Outcome unfinished;
    unfinished.unfinished = true;
    return unfinished;
}

void PasswordCheckThread::run() {
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        wake.wait(guard, [this] { return stopping || !queue.empty(); });
        if (stopping) break;
        Pending next = queue.pop();
        const auto job = std::make_shared<Job>();
        running = job;
        runningSince = std::chrono::steady_clock::now();
        const std::chrono::milliseconds within = limit;
        guard.unlock();
        const Outcome outcome = check(job, next, within);
        guard.lock();
        if (!outcome.unfinished) lastDuration = std::chrono::steady_clock::now() - runningSince;
        running.reset();
        guard.unlock();
        next.done(outcome);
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
