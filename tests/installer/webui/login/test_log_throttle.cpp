#include <gtest/gtest.h>

#include <string>

#include "installer/webui/login/LogThrottle.h"

using namespace pageserver;

namespace {

// A row: lines asked for by `keys` clients, each `perSecond` times a second for
// `seconds` seconds; how many are written and how many summaries come out.
TEST(LogThrottle, AFewLinesAPeriodHoweverManyAreAskedFor) {
    const struct {
        const char* name;
        unsigned keys, perSecond, seconds;
        unsigned long written, summaries;
    } rows[] = {
        {"one client, once", 1, 1, 1, 1, 0},
        {"one client posting for 10 s", 1, 200, 10, 1, 0},
        {"one client posting for 2 min", 1, 200, 120, 2, 1},
        {"5 clients for 10 s", 5, 50, 10, 5, 0},
        {"1000 rotating addresses for 10 s", 1000, 1, 10, LogThrottle::mostPerPeriod, 0},
        {"1000 rotating addresses for 3 min", 1000, 1, 180, 3 * LogThrottle::mostPerPeriod, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LogThrottle throttle(60);
        const long start = 1000000;
        unsigned long written = 0, summaries = 0, heldInSummaries = 0;
        for (long second = start; second < start + static_cast<long>(row.seconds); ++second)
            for (unsigned i = 0; i < row.perSecond; ++i)
                for (unsigned key = 0; key < row.keys; ++key) {
                    if (throttle.allow("client " + std::to_string(key), second)) ++written;
                    if (const unsigned long held = throttle.heldBack(second)) {
                        ++summaries;
                        heldInSummaries += held;
                    }
                }
        EXPECT_EQ(row.written, written);
        EXPECT_EQ(row.summaries, summaries);
        EXPECT_LE(heldInSummaries, static_cast<unsigned long>(row.keys) * row.perSecond * row.seconds - written);
    }
}

// A guesser's flood from rotating addresses takes every line of the crowd's, and the
// operator's own lines (one kind a second, each of its clients) still come out once a
// period each, from its share.
TEST(LogThrottle, TheOperatorsLinesKeepTheirShareUnderAGuessersFlood) {
    LogThrottle throttle(60);
    const long start = 1000000;
    unsigned long guessers = 0, operators = 0;
    for (long second = start; second < start + 180; ++second) {
        for (unsigned key = 0; key < 1000; ++key)
            if (throttle.allow("client 198.51.100." + std::to_string(second * 1000 + key), second)) ++guessers;
        for (const char* own : {"wrong 127.0.0.1", "token 127.0.0.1", "wrong 192.0.2.7"})
            if (throttle.allow(own, second, true)) ++operators;
    }
    EXPECT_EQ(3 * LogThrottle::mostPerPeriod, guessers);
    EXPECT_EQ(3u * 3u, operators) << "each of the operator's keys once a period";
}

}  // namespace
