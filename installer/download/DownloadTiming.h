#pragma once

#include <chrono>
#include <functional>

// Why the last try of a failed download failed, as far as it tells the operator
// what to do: a host that did not answer at all (a name no resolver knows, no route
// to it) will not serve the next file either; nor will one that stayed silent until
// the time-out (it took the connection, or never finished taking it, and sent
// nothing back: a wrong address, a proxy or a firewall holding the connection); while
// one that answered, but too slowly, may finish when tried more often. A host that
// refused the connection answered: nothing listens at its port (now: a service being
// restarted listens again), which is said as that, and its next file is asked.
enum class DownloadCause { other, hostDidNotAnswer, hostSilent, timedOut, hostRefused };

namespace downloader_internal {
// Timing of transfers and retry waits. The program never changes it; tests shorten
// the waits and the stall detection so that they run in seconds, and count the waits.
struct Timing {
    long connectTimeoutSeconds = 120;
    long lowSpeedLimitBytes = 500;                // bytes per second ...
    long lowSpeedTimeSeconds = 30;                // ... for this long, or the transfer is aborted
    // A host from which no answer has begun this long after the connection to it
    // was begun (its connect, a proxy's tunnel and the TLS handshake count) is given
    // up as silent.
    long silenceSeconds = 30;
    std::function<void(unsigned seconds)> sleep;  // empty: really sleep
    // The clock the silence is measured by; empty: the steady clock. libcurl looks at
    // a transfer about once a second while it waits, so a test's clock that jumps
    // ends a silent try there without waiting the time-out out.
    std::function<std::chrono::steady_clock::time_point()> now;
};
Timing& timing();
}  // namespace downloader_internal
