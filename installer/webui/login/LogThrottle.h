#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace pageserver {

// Lines that a client causes as often as it likes (each login post it sends): the
// first line of a key within a period is written, the others are held back and counted,
// and the count comes out as one summary line at most once a period. Keys come from
// clients, which may rotate their addresses: at most mostPerPeriod lines of all keys
// together are written within a period. However fast clients post, from however many
// addresses, the log grows by a few lines a period. The operator's own lines (its
// clients: loopback, the addresses a session came from) have a share of their own,
// operatorShare a period, that no crowd's lines take.
class LogThrottle {
public:
    static constexpr unsigned long mostPerPeriod = 20;
    static constexpr unsigned long operatorShare = 10;

    explicit LogThrottle(long periodSeconds) : period(periodSeconds) {}

    // Whether the line of key may be written at second now; false: held back, counted.
    // operatorLine: the line is about one of the operator's clients.
    bool allow(const std::string& key, long now, bool operatorLine = false);
    // How many lines were held back, once a period has passed since the last summary
    // (or since the first line held back); the count then starts afresh. 0 otherwise.
    unsigned long heldBack(long now);
    long periodSeconds() const { return period; }

private:
    long period;
    std::map<std::string, long> lastWritten;  // by key: the second its line was written
    unsigned long held = 0;
    long lastSummary = 0;
    long periodStart = 0;  // the lines counted in written began then
    unsigned long written = 0;
    unsigned long operatorWritten = 0;
};

}  // namespace pageserver
