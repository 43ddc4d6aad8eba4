#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace pageserver {

// Lines that a client causes as often as it likes (each login post it sends): the
// first line of a key within a period is written, the others are held back and counted,
// and the count comes out as one summary line at most once a period. However fast
// clients post, the log grows by a few lines a period per client.
class LogThrottle {
public:
    explicit LogThrottle(long periodSeconds) : period(periodSeconds) {}

    // Whether the line of key may be written at second now; false: held back, counted.
    bool allow(const std::string& key, long now);
    // How many lines were held back, when a period has passed since the last summary
    // (the count starts afresh); 0 while none was or the period is not over.
    unsigned long heldBack(long now);
    long periodSeconds() const { return period; }

private:
    long period;
    std::map<std::string, long> lastWritten;  // by key: the second its line was written
    unsigned long held = 0;
    long lastSummary = 0;
};

}  // namespace pageserver
