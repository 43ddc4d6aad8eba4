/*
 * Runs the installer download on its own thread and passes the outcome to the loop through shared
 * state. The thread writes the failure first and the status last, with release ordering; readers
 * load the status with acquire and touch the failure only after seeing failed, so no lock is
 * needed.
 */
#include "installer/driver/web/SelfUpgradeTask.h"

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "installer/driver/run/SelfUpgrade.h"

namespace driver {

namespace {

// Read on the new thread without a lock, so a test has to replace it before it constructs the
// task.
void (*downloadStep)(const std::string&, const DownloadPolicy&) = &SelfUpgrade::download;

}  // namespace

struct SelfUpgradeTask::State {
    State(std::string url, const DownloadPolicy& policy) : sourceUrl(std::move(url)), downloads(policy) {}
    const std::string sourceUrl;
    const DownloadPolicy downloads;
    // Written before the status, read after it: the status publishes it.
    std::optional<error> failure;
    std::atomic<int> status{downloading};
};

SelfUpgradeTask::SelfUpgradeTask(const std::string& sourceUrl, const DownloadPolicy& downloads)
    : state(std::make_shared<State>(sourceUrl, downloads)) {
    // The thread captures this copy and not the task itself, so it touches no member of the task.
    std::shared_ptr<State> mine = state;
    thread = std::thread([mine] {
        try {
            downloadStep(mine->sourceUrl, mine->downloads);
            mine->status.store(ready, std::memory_order_release);
        } catch (const error& e) {
            DebugLog() << "Error: " << e.getMessage();
            mine->failure = e;
            mine->status.store(failed, std::memory_order_release);
        } catch (...) {
            // Nothing may leave a thread: the loop would wait for ever for a status.
            DebugLog() << "Error: unexpected failure of the installer download";
            mine->failure = OM_INTERNAL_ERROR();
            mine->status.store(failed, std::memory_order_release);
        }
    });
}

SelfUpgradeTask::~SelfUpgradeTask() {
    if (thread.joinable()) thread.join();
}

SelfUpgradeTask::Status SelfUpgradeTask::status() const {
    return static_cast<Status>(state->status.load(std::memory_order_acquire));
}

// The pointer leads into the shared state, so it must not be kept beyond the task.
const error* SelfUpgradeTask::failure() const { return status() == failed ? &*state->failure : nullptr; }

void SelfUpgradeTask::setDownloadForTesting(void (*download)(const std::string&, const DownloadPolicy&)) {
    downloadStep = download ? download : &SelfUpgrade::download;
}

}  // namespace driver
