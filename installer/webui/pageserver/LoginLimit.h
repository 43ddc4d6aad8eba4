#pragma once

#include <sys/time.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace pageserver {

// Failed password logins by client (clientKey: an IPv4 address, an IPv6 /64). After
// maxFailures failures a client is refused for lockSeconds without PAM being asked at
// all; a login that succeeds clears its client. A check still running counts as a
// failure until it is known, so that guesses sent side by side cannot pass the limit
// together.
//
// Guessers who rotate their address gain nothing by it: all clients together start at
// most checksPerSecond checks within any second, and no check starts while another is
// running (PasswordCheckThread). A post refused so costs its client a try, as a wrong
// password does: otherwise guessers with many addresses would keep the checks taken
// for nothing, each address sending as often as it likes. Many people may share an
// address (a NAT, a tunnel, a proxy): the one-time login link and the handed-over
// session never pass this limit, so that the operator always has a way in.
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
    // otherwise the seconds until it may try again. checkFree: whether a check could
    // start now at all; false refuses the attempt as the ceiling does.
    long begin(const std::string& address, bool checkFree = true);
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
    // Counts a failure of the client; whether that locked it.
    bool fail(const std::string& key, Address& entry, long at);
    // Whether all addresses together may start another check now (it is then counted).
    bool takeGlobalCheck();

    Clock clock;
    std::map<std::string, Address> addresses;
    // When the last checksPerSecond checks started, oldest first, in microseconds.
    std::deque<long long> recentChecks;
};

}  // namespace pageserver
