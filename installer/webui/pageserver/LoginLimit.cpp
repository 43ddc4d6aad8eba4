#include "installer/webui/pageserver/LoginLimit.h"

#include "common/foundation/Log.h"
#include "installer/webui/pageserver/ClientKey.h"

namespace pageserver {
namespace {

// Addresses kept at most; beyond it those neither locked nor checking are forgotten.
constexpr std::size_t keptAddresses = 4096;

}  // namespace

LoginLimit::LoginLimit()
    : clock([] {
          timeval now{};
          ::gettimeofday(&now, nullptr);
          return now;
      }) {}

LoginLimit::LoginLimit(Clock clock) : clock(std::move(clock)) {}

void LoginLimit::forgetOldAddresses(long at) {
    if (addresses.size() < keptAddresses) return;
    for (auto it = addresses.begin(); it != addresses.end();) {
        if (it->second.running == 0 && it->second.lockedUntil <= at)
            it = addresses.erase(it);
        else
            ++it;
    }
}

long long LoginLimit::nowMicroseconds() const {
    const timeval at = clock();
    return static_cast<long long>(at.tv_sec) * 1000000 + at.tv_usec;
}

bool LoginLimit::takeGlobalCheck() {
    const long long at = nowMicroseconds();
    if (recentChecks.size() >= checksPerSecond) {
        // A clock set back must not hold the checks up for as long as it went back.
        if (at >= recentChecks.front() && at - recentChecks.front() < 1000000) return false;
        recentChecks.pop_front();
    }
    recentChecks.push_back(at);
    return true;
}

long LoginLimit::begin(const std::string& address, bool checkFree) {
    const long at = now();
    const std::string key = clientKey(address);
    auto found = addresses.find(key);
    if (found != addresses.end()) {
        Address& entry = found->second;
        if (entry.lockedUntil > at) return entry.lockedUntil - at;
        // A lock that ran out, or failures long ago, start the count afresh.
        if (entry.lockedUntil != 0 || entry.lastFailure + lockSeconds <= at) {
            entry.failures = 0;
            entry.lockedUntil = 0;
        }
        if (entry.failures + entry.running >= maxFailures) return lockSeconds;
    }
    if (found == addresses.end()) {
        forgetOldAddresses(at);
        found = addresses.emplace(key, Address()).first;
    }
    // Refused by the ceiling or a running check: a try of the client all the same.
    if (!checkFree || !takeGlobalCheck()) return fail(key, found->second, at) ? lockSeconds : 1;
    ++found->second.running;
    return 0;
}

bool LoginLimit::fail(const std::string& key, Address& entry, long at) {
    entry.lastFailure = at;
    if (++entry.failures < maxFailures || entry.lockedUntil > at) return false;
    entry.lockedUntil = at + lockSeconds;
    Log(Log::warning) << "WARNING: web login: " << entry.failures << " failed logins from " << key
                      << ": its logins are refused for " << lockSeconds << " seconds";
    return true;
}

void LoginLimit::finish(const std::string& address, bool succeeded) {
    const auto found = addresses.find(clientKey(address));
    if (found == addresses.end()) return;
    Address& entry = found->second;
    if (entry.running > 0) --entry.running;
    if (succeeded) {
        if (entry.running == 0) addresses.erase(found);
        return;
    }
    fail(found->first, entry, now());
}

}  // namespace pageserver
