#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "installer/webui/login/CheckQueue.h"
#include "installer/webui/login/WallClock.h"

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
// caller and the checks waiting behind it told so at once (each would wait as long),
// and the next check runs on a thread of its own; the one given up holds its own copies
// of what it checks and ends whenever PAM lets it. Such threads are bounded: while
// givenUpLimit checks given up are still in PAM, none starts, and while othersGivenUpLimit
// of the ordinary lane's are, none of that lane; their posts are told that the password
// check does not answer. The rest is the first lane's own: a PAM stack that hangs on
// wrong passwords (a long fail delay, a remote module that stalls on refusals) lets
// guessers hang the others' share with a wrong post now and then, and the operator's
// right password must still be checked. A
// check given up counts as lasting its limit in the waits told to clients, which are
// never shorter than the real one.
class PasswordCheckThread {
public:
    static constexpr std::size_t places = 8;
    static constexpr std::size_t firstLanePlaces = 4;
    static constexpr std::chrono::milliseconds timeLimit{15000};
    static constexpr int givenUpLimit = 2;
    static constexpr int othersGivenUpLimit = 1;

    // ok: the password is right; unfinished: PAM did not answer within the time limit
    // (or the checker was stopped first); notAnswering, with unfinished: the check did not
    // run, as PAM does not answer others; failure: PAM could not be asked (raised to the page).
    struct Outcome {
        bool ok = false;
        bool unfinished = false;
        bool notAnswering = false;
        std::exception_ptr failure;
    };
    using Done = std::function<void(const Outcome&)>;

    PasswordCheckThread();
    // Internal seam for tests: the clock the turns are kept by (the records' clock),
    // instead of the steady clock.
    explicit PasswordCheckThread(WallClock turnClock);
    // Gives up the check running and those waiting; done is still called for each.
    ~PasswordCheckThread();
    PasswordCheckThread(const PasswordCheckThread&) = delete;
    PasswordCheckThread& operator=(const PasswordCheckThread&) = delete;

    // Internal seam for tests: a shorter time limit.
    void setTimeLimit(std::chrono::milliseconds limit);

    // Whether a check of place (its Poster's) could wait for its turn now. Only submit
    // takes a place: a caller that alone submits (the pages, under the state's lock)
    // may count on it.
    bool hasPlace(const std::string& place, bool firstLane);
    // 0 when a check of poster may take a place now: a place of its lane is free and, in
    // the ordinary lane, no more turns of clients refused before go before it than places
    // are free (CheckTurns), nor than room, what else lets checks start now (the ceiling
    // of checks a second). Otherwise the seconds it is told to wait, and, in the ordinary
    // lane, its turn is kept for it. What the pages ask before they submit.
    long placeWait(const Poster& poster, bool firstLane, std::size_t room = std::string::npos);
    // False while as many checks given up as the lane may have are still in PAM: none of
    // the lane's would start.
    bool answering(bool firstLane) const;
    // Queues checkPassword(user, password), then done(outcome) on the checker's thread;
    // false, and nothing queued, without a place. done must not throw.
    bool submit(const Poster& poster, bool firstLane, const std::string& user, const std::string& password,
                Done done);
    // The seconds until client is likely to find a place (each check is expected to take
    // as long as the last one did): until the check running ends, and those before its
    // own when one of its checks waits. What a client without a place is told to wait.
    long secondsUntilAPlace(const std::string& client);

private:
    struct Pending {
        std::string user, password;
        Done done;
        bool firstLane = false;
    };
    struct Job;
    void run();
    long secondsUntilAPlace(const std::string& client, std::chrono::steady_clock::time_point now) const;
    // Now, as the turns count time.
    CheckTurns::Time turnNow() const;
    WallClock turnClock;
    // Runs the check on a thread of its own and waits for it, at most within.
    Outcome check(const std::shared_ptr<Job>& job, Pending& pending, std::chrono::milliseconds within);

    mutable std::mutex lock;
    std::condition_variable wake;
    CheckQueue<Pending> queue{places, firstLanePlaces};
    // Checks given up that are still in PAM, by lane ([1] the first); their threads count
    // it down when PAM returns, even after this object is gone.
    using GivenUp = std::array<std::atomic<int>, 2>;
    std::shared_ptr<GivenUp> givenUpInPam = std::make_shared<GivenUp>();
    bool stopping = false;
    std::chrono::milliseconds limit = timeLimit;
    std::shared_ptr<Job> running;  // the check PAM has now
    std::chrono::steady_clock::time_point runningSince;
    std::chrono::milliseconds runningLimit{0};
    // How long the last check took (a given-up one: its limit); until one has ended, the limit.
    std::chrono::steady_clock::duration lastDuration = std::chrono::steady_clock::duration::zero();
    std::thread thread;
};

}  // namespace pageserver
