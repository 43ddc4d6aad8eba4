/*
 * Decides whether a login post may start a password check, and keeps the counts this rests on.
 * begin asks the locks of the client's keys, then a shared address's budget, then placeWait, then,
 * outside the first lane, the ceiling of all clients; only a post that passes them is counted as
 * running. finish or cancel must follow with the same address and browser, or the running counts
 * stay up. A failure feeds locks and budget; a success puts address and browser on the operator's
 * lists, which changes the keys and budget that later posts meet.
 */
#include "installer/webui/login/LoginLimit.h"

#include <algorithm>
#include <chrono>

#include "common/foundation/Log.h"
#include "installer/webui/login/PasswordCheckThread.h"
#include "installer/webui/kit/ClientKey.h"
#include "installer/webui/kit/ServerLog.h"

namespace pageserver {
namespace {

// Entries kept at most; beyond it those neither locked nor checking are forgotten.
constexpr std::size_t keptEntries = 4096;
// Addresses of logged-in sessions remembered for the first lane.
constexpr std::size_t keptOperatorAddresses = 8;
// The ceiling's checks of the ordinary lane, each waiting up to three seconds in pam_unix
// after a failure, must fit in PAM together, or PAM would set the pace, not the ceiling.
static_assert(PasswordCheckThread::othersAtOnce >= static_cast<int>(LoginLimit::checksPerSecond) * 3,
              "the checks the ceiling lets start fit in PAM at once");

}  // namespace

LoginLimit::LoginLimit() : clock(systemWallClock) {}

LoginLimit::LoginLimit(Clock clock) : clock(std::move(clock)) {}

std::string LoginLimit::browserKey(const std::string& address, const std::string& browser) {
    return kit::addressKey(address) + " browser " + browser;
}

// The address's own key comes first, as finish clears only the front one on success. The network's
// key is added only where it differs, or one failure would count twice under the same key.
std::vector<std::pair<std::string, unsigned>> LoginLimit::keysOf(const std::string& address,
                                                                 const std::string& browser) const {
    if (firstLane(address)) return {{browserKey(address, browser), maxFailures}};
    std::vector<std::pair<std::string, unsigned>> keys{{kit::addressKey(address), maxFailures}};
    std::string network = kit::clientKey(address);
    if (network != keys.front().first) keys.emplace_back(std::move(network), maxNetworkFailures);
    return keys;
}

// Null outside the first lane; else the address's budget, made on first use and rid of failures no
// window reaches: the longest is 60 + 2 seconds, so one of second 100 goes at 162. Failures dated
// after now, left by a clock set back, go too. The pointer stays good while other budgets are
// added, as map nodes do not move.
LoginLimit::Budget* LoginLimit::sharedBudget(const std::string& address, long at) {
    if (!firstLane(address)) return nullptr;
    Budget& budget = budgets[kit::addressKey(address)];
    while (!budget.failures.empty() &&
           (budget.failures.front() + 60 + sharedGatherSeconds <= at || budget.failures.front() > at))
        budget.failures.pop_front();
    return &budget;
}

std::size_t LoginLimit::Budget::within(long at, long seconds) const {
    return static_cast<std::size_t>(
        std::count_if(failures.begin(), failures.end(), [at, seconds](long f) { return f + seconds > at; }));
}

unsigned LoginLimit::Budget::room(long at) const {
    // A room is given only once the browsers told to come back for it are back: the
    // order of their turns gives it, not the first of them to post.
    const auto minute = static_cast<unsigned>(within(at, 60 + sharedGatherSeconds)) + running;
    // Running checks fill both windows: two failures in the last 20 seconds and one check running
    // leave 3 - 3 = 0 here, though the minute would still give 7.
    const auto spacing = static_cast<unsigned>(within(at, sharedSpacingSeconds + sharedGatherSeconds)) + running;
    return std::min(minute < sharedFailuresPerMinute ? sharedFailuresPerMinute - minute : 0u,
                    spacing < sharedFailuresAtOnce ? sharedFailuresAtOnce - spacing : 0u);
}

long LoginLimit::Budget::wait(long at) const {
    // In each window, the failure whose end leaves a room; a check running stands for a
    // failure as long as the window.
    const auto until = [this, at](std::size_t inWindow, unsigned limit, long seconds) -> long {
        const std::size_t held = inWindow + running;
        if (held < limit) return 0;
        const std::size_t leaving = held - limit + 1;
        if (leaving > inWindow) return seconds;
        // Failures are in order of time, so those in the window are the last inWindow ones. Three
        // at 100, 105 and 110, seen at 112 with none running: held 3, leaving 1, index 0, so 100 +
        // 18 - 112 = 6 seconds. With two running as well, leaving is 3 and the one at 110 gives
        // 16.
        return failures[failures.size() - inWindow + leaving - 1] + seconds - at;
    };
    // At least 1, as a wait of 0 means leave to try: a browser may be refused during the gather
    // seconds, when both of these windows are already open.
    return std::max<long>({1, until(within(at, 60), sharedFailuresPerMinute, 60),
                           until(within(at, sharedSpacingSeconds), sharedFailuresAtOnce, sharedSpacingSeconds)});
}

bool LoginLimit::failedLately(const std::string& key, long at) const {
    const auto found = entries.find(key);
    return found != entries.end() && (found->second.lockedUntil > at ||
                                      (found->second.failures > 0 && found->second.lastFailure + lockSeconds > at));
}

CheckTurns::Time LoginLimit::turnTime() const { return CheckTurns::Time(std::chrono::microseconds(nowMicroseconds())); }

LoginLimit::Budget* LoginLimit::budgetOf(const std::string& address, const std::string& browser, long at) {
    const std::string key = browserKey(address, browser);
    if (std::find(operatorBrowsers.begin(), operatorBrowsers.end(), key) != operatorBrowsers.end()) return nullptr;
    return sharedBudget(address, at);
}

// Clears out even failures short of a lock, but an entry with a check running stays, as finish
// must still find it to count the result. With all of them locked or running the map grows past
// keptEntries.
void LoginLimit::forgetOldEntries(long at) {
    if (entries.size() < keptEntries) return;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.running == 0 && it->second.lockedUntil <= at)
            it = entries.erase(it);
        else
            ++it;
    }
}

long long LoginLimit::nowMicroseconds() const {
    const timeval at = clock();
    return static_cast<long long>(at.tv_sec) * 1000000 + at.tv_usec;
}

std::size_t LoginLimit::startedThisSecond(long long at) const {
    // A clock set back must not hold the checks up for as long as it went back.
    return static_cast<std::size_t>(std::count_if(recentChecks.begin(), recentChecks.end(), [at](long long started) {
        return at >= started && at / 1000000 == started / 1000000;
    }));
}

std::size_t LoginLimit::globalRoom() const {
    const std::size_t started = startedThisSecond(nowMicroseconds());
    return started < checksPerSecond ? checksPerSecond - started : 0;
}

bool LoginLimit::takeGlobalCheck() {
    const long long at = nowMicroseconds();
    if (startedThisSecond(at) >= checksPerSecond) return false;
    recentChecks.push_back(at);
    if (recentChecks.size() > checksPerSecond) recentChecks.pop_front();
    return true;
}

// Moves a known address to the back, so that a ninth one pushes out the address named longest ago.
void LoginLimit::loggedInFrom(const std::string& address) {
    const std::string key = kit::addressKey(address);
    if (!operatorAddresses.empty() && operatorAddresses.back() == key) return;
    operatorAddresses.erase(std::remove(operatorAddresses.begin(), operatorAddresses.end(), key),
                            operatorAddresses.end());
    operatorAddresses.push_back(key);
    if (operatorAddresses.size() > keptOperatorAddresses) operatorAddresses.pop_front();
}

bool LoginLimit::firstLane(const std::string& address) const {
    const std::string key = kit::addressKey(address);
    return key == "127.0.0.1" || key == "::1" ||
           std::find(operatorAddresses.begin(), operatorAddresses.end(), key) != operatorAddresses.end();
}

LoginLimit::Verdict LoginLimit::begin(const std::string& address, const PlaceWait& placeWait,
                                      const std::string& browser) {
    const long at = now();
    const auto keys = keysOf(address, browser);
    Verdict verdict;
    verdict.firstLane = firstLane(address);
    for (const auto& [key, limit] : keys) {
        const auto found = entries.find(key);
        if (found == entries.end()) continue;
        Entry& entry = found->second;
        if (entry.lockedUntil > at) {
            verdict.wait = std::max(verdict.wait, entry.lockedUntil - at);
            continue;
        }
        // A lock that ran out, or failures long ago, start the count afresh.
        if (entry.lockedUntil != 0 || entry.lastFailure + lockSeconds <= at) {
            entry.failures = 0;
            entry.lockedUntil = 0;
        }
        // Three failures and two checks running make 5, so a further try is told the full 300
        // seconds though no lock is set yet.
        if (entry.failures + entry.running >= limit) verdict.wait = std::max(verdict.wait, lockSeconds);
    }
    const Poster browserPoster(browserKey(address, browser));
    Budget* budget = budgetOf(address, browser, at);
    // The budget is asked only when no lock stands in the way, so a locked browser takes no turn
    // in it.
    if (verdict.wait == 0 && budget != nullptr &&
        !budget->turns.mayTake(browserPoster, budget->room(at), turnTime())) {
        verdict.wait = budget->wait(at);
        budget->turns.refused(browserPoster, turnTime() + std::chrono::seconds(verdict.wait));
        // Others spent the budget: this browser waits its turn, and is told so.
        if (!failedLately(browserPoster.turn, at)) {
            // locked stays false here. A browser that failed within lockSeconds falls through to
            // the refusal below, which sets it; the kind of its own keeps one line from holding
            // back the other.
            log("budget", address,
                kit::serverLogCountedText(msg::web_log_refused, verdict.wait, address, verdict.wait));
            return verdict;
        }
    }
    if (verdict.wait > 0) {
        verdict.locked = true;
        log("refused", address, kit::serverLogCountedText(msg::web_log_refused, verdict.wait, address, verdict.wait));
        return verdict;
    }
    // Refused for want of a place, or by the ceiling: nothing checked, nothing counted.
    if (placeWait &&
        (verdict.wait = placeWait(verdict.firstLane, verdict.firstLane ? std::string::npos : globalRoom())) > 0) {
        log("busy", address, kit::serverLogCountedText(msg::web_log_busy, verdict.wait, address, verdict.wait));
        return verdict;
    }
    // placeWait was told the room but took none of it; the check is counted here. A wait of one
    // second is enough, as the ceiling starts anew with the next whole second.
    if (!verdict.firstLane && !takeGlobalCheck()) {
        verdict.wait = 1;
        return verdict;
    }
    forgetOldEntries(at);
    for (const auto& key : keys) ++entries[key.first].running;
    if (budget != nullptr) {
        ++budget->running;
        budget->turns.took(browserPoster, turnTime());
    }
    return verdict;
}

// With a limit of 5, the fifth failure at second 1000 locks until 1300, when begin lets the key
// try again. A failure that comes in under a lock is counted but neither lengthens it nor writes a
// second line.
bool LoginLimit::fail(const std::string& key, unsigned limit, Entry& entry, long at) {
    entry.lastFailure = at;
    if (++entry.failures < limit || entry.lockedUntil > at) return false;
    entry.lockedUntil = at + lockSeconds;
    Log::say(Log::warning, Log::Mark::warning,
             kit::serverLogCountedText(msg::web_log_locked, entry.failures, entry.failures, key, lockSeconds));
    return true;
}

void LoginLimit::finish(const std::string& address, bool succeeded, const std::string& browser) {
    const long at = now();
    // Budget and keys are looked up before the success is recorded further down: that puts the
    // address in the first lane and takes the browser out of the budget, so a later lookup would
    // miss what begin counted.
    if (Budget* budget = budgetOf(address, browser, at)) {
        if (budget->running > 0) --budget->running;
        budget->turns.ended(Poster(browserKey(address, browser)));
        if (!succeeded) budget->failures.push_back(at);
    }
    const auto keys = keysOf(address, browser);
    for (const auto& [key, limit] : keys) {
        const auto found = entries.find(key);
        if (found == entries.end()) continue;
        Entry& entry = found->second;
        if (entry.running > 0) --entry.running;
        // On success the entry stays while another check of the same key runs, as erasing it would
        // lose that running count.
        if (!succeeded)
            fail(key, limit, entry, at);
        else if (key == keys.front().first && entry.running == 0)
            entries.erase(found);  // the address proved itself; its /64 keeps the others' failures
    }
    if (succeeded) {
        loggedInFrom(address);
        const std::string key = browserKey(address, browser);
        operatorBrowsers.erase(std::remove(operatorBrowsers.begin(), operatorBrowsers.end(), key),
                               operatorBrowsers.end());
        operatorBrowsers.push_back(key);
        if (operatorBrowsers.size() > keptOperatorAddresses) operatorBrowsers.pop_front();
    }
}

// Takes back what begin counted under the keys and in the budget, and leaves failures and locks as
// they were. The start counted for the ceiling is not given back: it still fills its second.
void LoginLimit::cancel(const std::string& address, const std::string& browser) {
    if (Budget* budget = budgetOf(address, browser, now())) {
        if (budget->running > 0) --budget->running;
        budget->turns.ended(Poster(browserKey(address, browser)));
    }
    for (const auto& key : keysOf(address, browser)) {
        const auto found = entries.find(key.first);
        if (found != entries.end() && found->second.running > 0) --found->second.running;
    }
}

void LoginLimit::log(const char* kind, const std::string& address, const Said& line) {
    const long at = now();
    // The operator's address counts apart from its /64, whose neighbours' lines would
    // otherwise hold its own back.
    const bool operatorLine = firstLane(address);
    const std::string client = operatorLine ? kit::addressKey(address) : kit::clientKey(address);
    // allow comes first, so a line it holds back is already in the count that heldBack may give
    // out. No timer asks for the summary: a count left over waits for the next call of log.
    if (lines.allow(std::string(kind) + " " + client, at, operatorLine)) Log::say(Log::info, line);
    if (const unsigned long held = lines.heldBack(at))
        Log::say(Log::info, kit::serverLogCountedText(msg::web_log_held_back, held, held, lines.periodSeconds()));
}

}  // namespace pageserver
