#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "common/foundation/Error.h"
#include "installer/download/Downloader.h"

namespace driver {

// The download of the installer version the catalogue demands, on a thread of its
// own while the loop answers every request with its state. One task per process:
// the loop starts it once and never replaces it, since a second download would
// write the same cache file. The thread owns its state together with the task, so
// the state outlives whichever of the two ends last; the task joins the thread
// when it is destroyed.
class SelfUpgradeTask {
public:
    enum Status : int { downloading = 0, ready = 1, failed = 2 };

    // Starts the download from a copy of the source address, trying as the run's
    // downloads do.
    SelfUpgradeTask(const std::string& sourceUrl, const DownloadPolicy& downloads);
    ~SelfUpgradeTask();
    SelfUpgradeTask(const SelfUpgradeTask&) = delete;
    SelfUpgradeTask& operator=(const SelfUpgradeTask&) = delete;

    Status status() const;
    // The failure, once status() is failed; null before.
    const error* failure() const;

    // Internal seam for tests: what the thread runs in place of the download.
    static void setDownloadForTesting(void (*download)(const std::string& sourceUrl, const DownloadPolicy& downloads));

private:
    struct State;
    std::shared_ptr<State> state;
    std::thread thread;
};

}  // namespace driver
