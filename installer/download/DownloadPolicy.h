#pragma once

#include <cstdint>
#include <string>

// The proxy a run's downloads go through: the installer's own (catalogue files,
// the extension feed, product icons, the self-upgrade) and, through `http_proxy`,
// the package manager's.
struct DownloadProxy {
    std::string host;  // empty: no proxy of the run's own
    int port = 0;
    std::string user;  // empty: no proxy credentials
    std::string password;
};

// What a run asks of its downloads, handed down whole by the one who starts the run
// to everything that downloads for it.
struct DownloadPolicy {
    // Tries after the first; 0: no limit.
    std::uint32_t retryCount = 3;
    DownloadProxy proxy;
};
