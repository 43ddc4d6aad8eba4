#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "installer/webui/login/WallClock.h"

namespace pageserver {

// The login form's token. The page server keeps nothing per login page: however many
// browsers ask for one, none can push out the form the operator has open, and the
// session store holds only browsers that logged in. A token is the time its page was
// made, a random nonce and an HMAC-SHA256 over both and the browser's own cookie
// "browserID", under a key drawn when the page server starts: so it cannot be made up,
// works only for the browser it was given to (a page of another site posts without
// that SameSite cookie) and only for validSeconds. Once it logged in it never logs in
// again: its nonce is kept as used until the token would have run out anyway.
class LoginForms {
public:
    static constexpr long validSeconds = 30 * 60;
    // Used nonces kept at most; past it the oldest is forgotten and every token made
    // no later than it is refused, so that no token logs in twice whatever happens.
    static constexpr std::size_t usedCapacity = 64;
    // The browser's cookie: that many lower-case letters.
    static constexpr std::size_t browserIdLength = 24;

    enum class Check { valid, forged, expired, used };

    using Clock = WallClock;
    LoginForms();
    // Internal seam for tests: the time tokens run out against.
    explicit LoginForms(Clock clock);

    // A token for the browser's login page; browser: a browserId (isBrowserId).
    std::string issue(const std::string& browser) const;
    // What the posted token is worth for the browser that posted it (an empty or
    // malformed browser id makes every token forged).
    Check check(const std::string& token, const std::string& browser) const;
    // Takes the token for a login: true once, while it is valid; false for a second
    // login with the same form, or one that ran out or was never valid.
    bool use(const std::string& token, const std::string& browser);

    // A new random browser id, and whether a cookie's value is one (checked where the
    // cookie enters, before it goes into a token's MAC or a Set-Cookie line).
    static std::string newBrowserId();
    static bool isBrowserId(const std::string& value);

private:
    long long nowMicros() const;
    std::string mac(const std::string& issuedAndNonce, const std::string& browser) const;

    Clock clock;
    unsigned char key[32];
    std::map<std::string, long long> used;  // nonce -> when its token was made (microseconds)
    long long forgottenUpTo = 0;            // tokens made up to then are refused
};

}  // namespace pageserver
