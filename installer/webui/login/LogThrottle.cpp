#include "installer/webui/login/LogThrottle.h"

#include <iterator>

namespace pageserver {
namespace {

// Keys kept at most: beyond it those of past periods are forgotten.
constexpr std::size_t keptKeys = 4096;

}  // namespace

bool LogThrottle::allow(const std::string& key, long now, bool operatorLine) {
    if (now < periodStart || now - periodStart >= period) {
        periodStart = now;
        written = 0;
        operatorWritten = 0;
    }
    unsigned long& count = operatorLine ? operatorWritten : written;
    if (count >= (operatorLine ? operatorShare : mostPerPeriod)) {
        ++held;
        return false;
    }
    const auto found = lastWritten.find(key);
    // A clock set back must not silence a key for as long as it went back.
    if (found != lastWritten.end() && now >= found->second && now - found->second < period) {
        ++held;
        return false;
    }
    // The operator's clients are a few: their keys never wait for room.
    if (found == lastWritten.end() && !operatorLine && lastWritten.size() >= keptKeys) {
        for (auto it = lastWritten.begin(); it != lastWritten.end();)
            it = now - it->second >= period || now < it->second ? lastWritten.erase(it) : std::next(it);
        // Still full: as many clients within one period as keys are kept; one line of
        // theirs is as good as another.
        if (lastWritten.size() >= keptKeys) {
            ++held;
            return false;
        }
    }
    lastWritten[key] = now;
    ++count;
    return true;
}

unsigned long LogThrottle::heldBack(long now) {
    if (held == 0) return 0;
    // The period of the first summary begins with the first line held back.
    if (lastSummary == 0) lastSummary = now;
    if (now >= lastSummary && now - lastSummary < period) return 0;
    const unsigned long count = held;
    held = 0;
    lastSummary = now;
    return count;
}

}  // namespace pageserver
