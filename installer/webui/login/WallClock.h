#pragma once

#include <sys/time.h>

#include <functional>

namespace pageserver {

// The time of day the login's records read (sessions, login forms, failed logins): a
// seam, so that a test moves time on instead of waiting for it.
using WallClock = std::function<timeval()>;

// The system's time of day: every record's clock unless a test gives its own.
inline timeval systemWallClock() {
    timeval now{};
    ::gettimeofday(&now, nullptr);
    return now;
}

}  // namespace pageserver
