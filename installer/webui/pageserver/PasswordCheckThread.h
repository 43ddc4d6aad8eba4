#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "installer/webui/pageserver/CheckQueue.h"

namespace pageserver {

// The password checks of the login, one at a time, away from the page workers. PAM may
// take seconds for one check (pam_unix makes every failure wait about two), and
// guessers would keep the page workers in it and the operator's pages waiting; the
// workers never run one. Checks that cannot start at once wait in a small queue, one
// place per client, the operator's addresses first (CheckQueue): the operator waits
// behind the check running and a few of the first lane, never behind the guessers.
//
// A check has a time limit: a PAM module that waits on a network service, or never
// answers, would otherwise hold every later login. Past it the check is given up, its
// caller told so, and the next check runs on a thread of its own; the one given up
// holds its own copies of what it checks and ends whenever PAM lets it.
class PasswordCheckThread {
public:
    static constexpr std::size_t places = 8;
    static constexpr std::size_t firstLanePlaces = 4;
    static constexpr std::chrono::milliseconds timeLimit{15000};

    // ok: the password is right; unfinished: PAM did not answer within the time limit
    // (or the checker was stopped first); failure: PAM could not be asked (raised to the page).
    struct Outcome {
        bool ok = false;
        bool unfinished = false;
        std::exception_ptr failure;
    };
    using Done = std::function<void(const Outcome&)>;

    PasswordCheckThread();
    // Gives up the check running and those waiting; done is still called for each.
    ~PasswordCheckThread();
    PasswordCheckThread(const PasswordCheckThread&) = delete;
    PasswordCheckThread& operator=(const PasswordCheckThread&) = delete;

    // Internal seam for tests: a shorter time limit.
    void setTimeLimit(std::chrono::milliseconds limit);

    // Whether a check of client (clientKey) could wait for its turn now. Only submit
    // takes a place: a caller that alone submits (the pages, under the state's lock)
    // may count on it.
    bool hasPlace(const std::string& client, bool firstLane);
    // Queues checkPassword(user, password), then done(outcome) on the checker's thread;
    // false, and nothing queued, without a place. done must not throw.
    bool submit(const std::string& client, bool firstLane, const std::string& user, const std::string& password,
                Done done);
    // The seconds until client is likely to find a place (each check is expected to take
    // as long as the last one did): until the check running ends, and those before its
    // own when one of its checks waits. What a client without a place is told to wait.
    long secondsUntilAPlace(const std::string& client);

private:
    struct Pending {
        std::string user, password;
        Done done;
    };
    struct Job;
    void run();
    // Runs the check on a thread of its own and waits for it, at most within.
    Outcome check(const std::shared_ptr<Job>& job, Pending& pending, std::chrono::milliseconds within);

    std::mutex lock;
    std::condition_variable wake;
    CheckQueue<Pending> queue{places, firstLanePlaces};
    bool stopping = false;
    std::chrono::milliseconds limit = timeLimit;
    std::shared_ptr<Job> running;  // the check PAM has now
    std::chrono::steady_clock::time_point runningSince;
    std::chrono::steady_clock::duration lastDuration = std::chrono::seconds(1);
    std::thread thread;
};

}  // namespace pageserver
