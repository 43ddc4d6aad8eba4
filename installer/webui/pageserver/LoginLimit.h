#pragma once

#include <sys/time.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace pageserver {

// Failed password logins by client address. After maxFailures failures an address is
// refused for lockSeconds without PAM being asked at all; a login that succeeds clears
// its address. A check still running counts as a failure until it is known, so that
// guesses sent side by side cannot pass the limit together.
class LoginLimit {
public:
    static constexpr unsigned maxFailures = 5;
    static constexpr long lockSeconds = 300;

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
    void forgetOldAddresses(long at);

    Clock clock;
    std::map<std::string, Address> addresses;
};

}  // namespace pageserver
