#pragma once

#include <sys/time.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace pageserver {

// Failed password logins by client address. After maxFailures failures an address is
// refused for lockSeconds without PAM being asked at all; a login that succeeds clears
// its address. A check still running counts as a failure until it is known, so that
// guesses sent side by side cannot pass the limit together.
//
// Guessers who rotate their address gain nothing by it: all addresses together start
// at most checksPerSecond checks within any second (the others wait a second and ask
// nothing of PAM). Many people may share an address (a NAT, a tunnel, a proxy): the
// one-time login link and the handed-over session never pass this limit, so that the
// operator always has a way in.
class LoginLimit {
public:
    static constexpr unsigned maxFailures = 5;
    static constexpr long lockSeconds = 300;
    static constexpr unsigned checksPerSecond = 2;

    using Clock = std::function<timeval()>;
    LoginLimit();
    // Internal seam for tests: the time locks run out against.
    explicit LoginLimit(Clock clock);

    // 0 when the address may try now (the attempt is counted as running until finish);
    // otherwise the seconds until it may try again.
    long begin(const std::string& address);
    void finish(const std::string& address, bool succeeded);

private:
    struct Address {
        unsigned failures = 0;
        unsigned running = 0;
        long lastFailure = 0;
        long lockedUntil = 0;
    };
    long now() const { return clock().tv_sec; }
    long long nowMicroseconds() const;
    void forgetOldAddresses(long at);
    // Whether all addresses together may start another check now (it is then counted).
    bool takeGlobalCheck();

    Clock clock;
    std::map<std::string, Address> addresses;
    // When the last checksPerSecond checks started, oldest first, in microseconds.
    std::deque<long long> recentChecks;
};

}  // namespace pageserver
