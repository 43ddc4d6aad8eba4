#pragma once

#include <cstdint>

// What a run asks of its downloads, handed down whole by the one who starts the run
// to everything that downloads for it.
struct DownloadPolicy {
    // Tries after the first; 0: no limit.
    std::uint32_t retryCount = 3;
};
