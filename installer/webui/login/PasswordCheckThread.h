#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "installer/webui/login/CheckQueue.h"
#include "installer/webui/login/WallClock.h"

namespace pageserver {

// The password checks of the login, away from the page workers. PAM may take seconds
// for one check (pam_unix makes every failure wait two or three), and guessers would
// keep the page workers in it and the operator's pages waiting; the workers never run
// one. Checks that cannot start at once wait in a small queue, one place per client,
// the operator's addresses first (CheckQueue).
//
// Several checks run at once, so that the ceiling of checks a second (LoginLimit), not
// PAM's wait after each failure, is what holds the guessers back: run one at a time, an
// operator at a new address would wait one failed check per network that guesses. The
// ordinary lane has one check in PAM per network (its widest, PamShare), so that one
// owner's pool of addresses takes one of the places at a time, and othersAtOnce in all;
// the first lane one at a time, beside them.
//
// A check has a time limit: a PAM module that waits on a network service, or never
// answers, would otherwise hold its place for ever. Past it the check is given up, its
// caller told so at once, and the checks waiting that could only join it (of its
// network, or its lane when that lane's share is spent) too; the one given up holds its
// own copies of what it checks and ends whenever PAM lets it. A check given up counts
// against its poster's network, whose posts are told that the password check does not
// answer while it is still in PAM, not against the others: a PAM stack that hangs on
// wrong passwords (a long fail delay, a remote module that stalls on refusals) lets a
// guesser hang its own network's checks, not the operator's. Such threads are bounded:
// the ordinary lane's in PAM, running or given up, never more than othersAtOnce, and
// the first lane has a share of its own (PamShare). A check given up counts as lasting
// its limit in the waits told to clients, which are never shorter than the real one.
class PasswordCheckThread {
public:
    static constexpr std::size_t places = 8;
    static constexpr std::size_t firstLanePlaces = 4;
    static constexpr std::chrono::milliseconds timeLimit{15000};
    // The ordinary lane's checks in PAM at once, running or given up (one per network).
    // Enough for the ceiling of checks a second while pam_unix makes each failure wait up
    // to three seconds, and one more: with fewer, PAM's wait, not the ceiling, would set
    // the pace at which a pool's networks have their turns.
    static constexpr int othersAtOnce = 16;
    // The first lane's checks given up and still in PAM, with one for any of the others'.
    static constexpr int givenUpLimit = 2;

    // What is in PAM now, by lane ([1] the first) and by the ordinary lane's networks: the
    // rules of the checker's share, which the turns model plays too.
    struct PamShare {
        int running[2] = {0, 0};
        int givenUp[2] = {0, 0};
        std::map<std::string, int> networks;         // the ordinary lane's in PAM, running or given up
        std::map<std::string, int> networksGivenUp;  // of them, given up
        // Whether a post of the lane (and network) is checked at all: not while a check of
        // its network given up is still in PAM, nor while the lane's share is all given up.
        bool answering(bool firstLane, const std::string& network) const;
        // Whether a check of the lane (and network) may start now.
        bool mayStart(bool firstLane, const std::string& network) const;
        void started(bool firstLane, const std::string& network);
        // A check running ended (given up: it stays in PAM, counted as given up).
        void ended(bool firstLane, const std::string& network, bool givenUp);
        // A check given up returned from PAM at last.
        void left(bool firstLane, const std::string& network);
    };
    // A check in PAM, or waiting (as if it had just started), as the waits told see it.
    struct InPam {
        std::chrono::steady_clock::duration ran, limit;
        bool firstLane;
        std::string network;
    };
    // The seconds a poster of the lane and network is told to wait: until the checks in PAM
    // that hold its lane or network up end (each is expected to take `expected`, one running
    // longer than that as long again as it has run, at most until its limit), and, when
    // one of its checks waits with `before` checks before it, as long as those and its own.
    static long secondsUntilAPlace(const std::vector<InPam>& running, const PamShare& share,
                                   std::chrono::steady_clock::duration expected, bool firstLane,
                                   const std::string& network, std::size_t before);

    // ok: the password is right; unfinished: PAM did not answer within the time limit
    // (or the checker was stopped first); notAnswering, with unfinished: the check did not
    // run, as PAM does not answer its network or lane; failure: PAM could not be asked
    // (raised to the page).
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
    // Gives up the checks running and those waiting; done is still called for each.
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
    // False while a check of poster's would only join those given up still in PAM (PamShare).
    bool answering(const Poster& poster, bool firstLane) const;
    // Queues checkPassword(user, password), then done(outcome) on the checker's thread;
    // false, and nothing queued, without a place. done must not throw.
    bool submit(const Poster& poster, bool firstLane, const std::string& user, const std::string& password,
                Done done);
    // The seconds until poster is likely to find a place: until the checks that hold its
    // lane or network up end, and those before its own when one of its checks waits.
    // What a client without a place is told to wait.
    long secondsUntilAPlace(const Poster& poster, bool firstLane);

private:
    struct Pending {
        std::string user, password;
        Done done;
        bool firstLane = false;
        Poster poster;
    };
    struct Job;
    // What the checker and the checks' own threads share; a check given up keeps it
    // after this object is gone, to count itself out of PAM.
    struct Board {
        std::mutex lock;
        std::condition_variable changed;
        PamShare share;
    };
    struct Running {
        std::shared_ptr<Job> job;
        Pending pending;
        std::chrono::steady_clock::time_point since;
        std::chrono::milliseconds limit;
    };
    void run();
    // Starts pending's check on a thread of its own (where none can be made, its done is
    // given the failure in answers).
    void start(Pending pending, std::vector<std::pair<Done, Outcome>>& answers);
    long secondsUntilAPlace(const Poster& poster, bool firstLane, std::chrono::steady_clock::time_point now) const;
    // Now, as the turns count time.
    CheckTurns::Time turnNow() const;
    WallClock turnClock;

    std::shared_ptr<Board> board = std::make_shared<Board>();
    CheckQueue<Pending> queue{places, firstLanePlaces};
    bool stopping = false;
    std::chrono::milliseconds limit = timeLimit;
    std::vector<Running> running;  // the checks PAM has now
    // How long the last check took (a given-up one: its limit); until one has ended, the limit.
    std::chrono::steady_clock::duration lastDuration = std::chrono::steady_clock::duration::zero();
    std::thread thread;
};

}  // namespace pageserver
