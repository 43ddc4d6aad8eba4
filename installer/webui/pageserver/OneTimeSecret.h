#pragma once

#include <mutex>
#include <string>

namespace pageserver {

// The one-time login link's secret (WEB_SECRET at start): it logs one browser in, and
// from then on it is nothing, to the login and to the kit's admission alike. Both read
// this one copy: the login under the pages' lock, the request's standing on the kit's
// I/O threads under none of the pages' locks, so it keeps a lock of its own, held only
// for a comparison.
class OneTimeSecret {
public:
    OneTimeSecret() = default;
    OneTimeSecret(const OneTimeSecret&) = delete;
    OneTimeSecret& operator=(const OneTimeSecret&) = delete;

    // Sets the secret (at start; a test's).
    OneTimeSecret& operator=(std::string secret);
    // Whether there is none: never set, or spent.
    bool empty() const;
    // Whether the text is the secret, not spent yet (never an empty text).
    bool opens(const std::string& given) const;
    // Spends the secret when the text is it: true for the one text that opens it, once.
    bool spend(const std::string& given);

private:
    mutable std::mutex lock;
    std::string secret;
};

}  // namespace pageserver
