#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/messagestore/Said.h"
#include "installer/webui/login/CheckQueue.h"
#include "installer/webui/login/LogThrottle.h"
#include "installer/webui/login/WallClock.h"

namespace pageserver {

// Failed password logins by client. After maxFailures failures an address (addressKey:
// an IPv4 address, one IPv6 address) is refused for lockSeconds without PAM being asked
// at all; its IPv6 /64 (clientKey) only after maxNetworkFailures failures of all its
// addresses together, so that a host cannot escape the limit with addresses of its own
// /64, while its neighbours on the same LAN, the operator among them, keep their own
// five tries. A login that succeeds clears its address. A check still running counts
// as a failure until it is known, so that guesses sent side by side cannot pass the
// limit together.
//
// An address the operator shares (loopback: every local account and SSH tunnel; an
// address a logged-in session came from) counts failures by browser instead (the login
// form's browser id), so that a guesser there locks its own browser, not the operator's,
// and not the /64 around it; fresh browsers buy no more tries, as the address as a whole
// has a budget: sharedFailuresPerMinute failures within any minute, and no more than
// sharedFailuresAtOnce within any sharedSpacingSeconds, so that a room frees every few
// seconds rather than all of it once a minute. The budget refuses the ones who spent
// it, and the others wait their turn, never a race: a post it refuses holds a turn of
// its browser (CheckTurns over browsers: never checked lately first, then those that
// came back when told, the never checked newest first, the others in the order
// refused), and a room freed goes to the turns in order. A browser that has never
// failed is told to wait its turn, not that it failed too often; a local user making
// fresh browser ids still gets the budget's few checked guesses a minute, and the
// operator's own browser, coming back when told, the next room: the browsers a local
// user made before it, however many, wait behind it, and a room is given only once those
// told to come back for it are back (sharedGatherSeconds). Browsers made after it that
// each come back when told are not told from it by anything the page server sees: against
// a party that goes on making them the one-time link is the way in. A browser that logged
// in there before is the operator's: the budget leaves it alone (its own failures still lock it).
//
// All clients together start at most checksPerSecond checks within each whole second of
// the clock, so that guessers gain nothing by rotating their address; the first lane
// (the operator's addresses, PasswordCheckThread) is not held to it. Whole seconds, not
// the second before each post: a check's room is held for the turns in their order, and
// a client told to come back in whole seconds comes back at its own point of the second,
// once each second; counted from each check's start, a room freed just after the turn
// it was held for had come and gone, and waited for it the second over, so that half
// the ceiling went unused. The ceiling lets one check of each network of a pool of 250
// (one address in each, all never checked and so all going first) through within the
// operator's minute: a pool that starts with the operator, from networks that come
// after its own, is as new as it is, and only the ceiling's pace ends their turns.
// A post refused by that ceiling, or because no check could wait for it, checked
// nothing and costs its client nothing: a refusal counted as a failure would let
// guessers lock the operator's address with the operator's own retries. Many people may share an address (a NAT, a tunnel, a proxy):
// the one-time login link and the handed-over session never pass this limit, so that
// the operator always has a way in.
class LoginLimit {
public:
    static constexpr unsigned maxFailures = 5;
    static constexpr unsigned maxNetworkFailures = 20;
    static constexpr long lockSeconds = 300;
    static constexpr unsigned sharedFailuresPerMinute = 10;
    static constexpr unsigned sharedFailuresAtOnce = 3;
    static constexpr long sharedSpacingSeconds = 18;
    // A room of a shared address's budget is given this long after the waits told for it
    // end: waits are told in whole seconds, so the browsers told to come back for a room
    // come over the second after it frees (and a link's round trips later); given at once,
    // it went to the first of them to post, however many turns went before its own.
    static constexpr long sharedGatherSeconds = 2;
    static constexpr unsigned checksPerSecond = 5;
    // Lines about one client's posts: one a minute, then a count of those held back.
    static constexpr long logPeriodSeconds = 60;

    using Clock = WallClock;
    LoginLimit();
    // Internal seam for tests: the time locks run out against.
    explicit LoginLimit(Clock clock);

    // Whether the address may try now: wait 0, and the attempt counts as running until
    // finish or cancel. Otherwise the seconds until it may try again, and whether that
    // is a lock (failures) rather than a refusal that checked nothing. firstLane: the
    // address is the operator's (below), not held to the ceiling. placeWait (the
    // lane's given): 0 when a check could wait for its turn now, else the seconds until
    // one could; asked with the room the ceiling leaves this second (a count; any number
    // in the first lane), so that the ceiling's checks, too, go to the clients in their
    // turns, not to whoever posts first after a second rolled over.
    struct Verdict {
        long wait = 0;
        bool locked = false;
        bool firstLane = false;
    };
    using PlaceWait = std::function<long(bool firstLane, std::size_t room)>;
    // browser: the login form's browser id, which counts on the operator's addresses.
    Verdict begin(const std::string& address, const PlaceWait& placeWait = PlaceWait(),
                  const std::string& browser = std::string());
    void finish(const std::string& address, bool succeeded, const std::string& browser = std::string());
    // An attempt begun that checked nothing (no check could wait for it, or PAM did not
    // answer in time): neither a failure nor a success.
    void cancel(const std::string& address, const std::string& browser = std::string());

    // The operator's addresses: loopback (a browser on this machine, or a tunnel to it)
    // and the last few that a logged-in session came from. Their checks go first.
    void loggedInFrom(const std::string& address);
    bool firstLane(const std::string& address) const;
    // The key a browser on one of them counts under: its failures, its turn for the
    // address's budget, and its place among the first lane's checks.
    static std::string browserKey(const std::string& address, const std::string& browser);

    // Writes line, about a login post of address, unless a line of the same kind about
    // the same client was written within the last logPeriodSeconds; those held back are
    // counted, and the count written at most once a period.
    void log(const char* kind, const std::string& address, const Said& line);

private:
    struct Entry {
        unsigned failures = 0;
        unsigned running = 0;
        long lastFailure = 0;
        long lockedUntil = 0;
    };
    // The entries an address counts under: its own, then its /64's (IPv6 only), each
    // with the failures that lock it.
    std::vector<std::pair<std::string, unsigned>> keysOf(const std::string& address, const std::string& browser) const;
    // The failures of a shared address within the last minute, oldest first, its checks
    // running, and the turns of the browsers its budget refused.
    struct Budget {
        std::deque<long> failures;
        unsigned running = 0;
        CheckTurns turns;
        // How many checks it may start now, and when not one, the seconds until the
        // browsers are to come back for one (given sharedGatherSeconds later).
        unsigned room(long at) const;
        long wait(long at) const;
        // Its failures within the last seconds.
        std::size_t within(long at, long seconds) const;
    };
    // Whether browser, on a shared address, failed lately.
    bool failedLately(const std::string& key, long at) const;
    CheckTurns::Time turnTime() const;
    // The budget of address when it is one the operator shares, else none.
    Budget* sharedBudget(const std::string& address, long at);
    // The budget a browser's checks count in: its address's, unless it logged in there before.
    Budget* budgetOf(const std::string& address, const std::string& browser, long at);
    long now() const { return clock().tv_sec; }
    long long nowMicroseconds() const;
    void forgetOldEntries(long at);
    // Counts a failure under key; whether that locked it.
    bool fail(const std::string& key, unsigned limit, Entry& entry, long at);
    // Whether all addresses together may start another check now (it is then counted).
    bool takeGlobalCheck();
    // How many more checks all addresses together may start now.
    std::size_t globalRoom() const;
    // The checks started within the whole second that at (microseconds) is in.
    std::size_t startedThisSecond(long long at) const;

    Clock clock;
    std::map<std::string, Entry> entries;
    // When the last checksPerSecond checks started, oldest first, in microseconds.
    std::deque<long long> recentChecks;
    LogThrottle lines{logPeriodSeconds};
    std::deque<std::string> operatorAddresses;  // addressKey, the latest last
    std::map<std::string, Budget> budgets;      // by addressKey
    std::deque<std::string> operatorBrowsers;   // browserKey of the last few that logged in
};

}  // namespace pageserver
