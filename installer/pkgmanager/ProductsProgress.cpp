#include "installer/pkgmanager/ProductsProgress.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "installer/catalogue/Release.h"

namespace {

// One lock for the registry and the data of every store, not recursive. The
// writers log before they take it and the reader logs while it holds it, so the
// order is always this lock, then the log's.
std::mutex& progressMutex() {
    static std::mutex m;
    return m;
}

std::set<ProductsProgress*>& registry() {
    static std::set<ProductsProgress*> live;
    return live;
}

}  // namespace

ProductsProgress::ProductsProgress() {
    std::lock_guard<std::mutex> lock(progressMutex());
    registry().insert(this);
    DebugLog() << "ProductsProgress::ProductsProgress(): _instance=" << static_cast<const void*>(this);
}

ProductsProgress::~ProductsProgress() noexcept(false) {
    std::lock_guard<std::mutex> lock(progressMutex());
    if (registry().erase(this) == 0) throw OM_INTERNAL_ERROR_AT("installer/ProductsProgress", 23);
    DebugLog() << "ProductsProgress::~ProductsProgress(): this=" << static_cast<const void*>(this);
}

// Under the lock, though the owner creates and destroys the store while no other
// thread asks: the registry is a container, and a read beside a write is undefined.
ProductsProgress* ProductsProgress::instance() {
    std::lock_guard<std::mutex> lock(progressMutex());
    const auto& live = registry();
    if (live.empty()) return nullptr;
    if (live.size() > 1) throw OM_INTERNAL_ERROR_AT("installer/ProductsProgress", 31);
    return *live.begin();
}

void ProductsProgress::add_product_package(const std::shared_ptr<Release>& release, const std::string& packageName) {
    OM_ASSERT(release);
    DebugLog() << "ProductsProgress::add_product_package: '" << release->getName() << "': " << packageName;
    std::lock_guard<std::mutex> lock(progressMutex());
    packages[packageName] = Entry{release, stageRegistered};
}

void ProductsProgress::set_progress(std::int32_t stage, const std::string& packageName) {
    DebugLog() << "ProductsProgress::set_progress: " << packageName << " stage " << stage;
    std::lock_guard<std::mutex> lock(progressMutex());
    auto it = packages.find(packageName);
    if (it != packages.end()) it->second.stage = stage;
}

void ProductsProgress::set_started() {
    std::lock_guard<std::mutex> lock(progressMutex());
    started = true;
}

void ProductsProgress::get_progress(std::vector<ProductProgress>& progress) {
    std::lock_guard<std::mutex> lock(progressMutex());
    // Releases are told apart by identity: two releases may share a name.
    std::map<const Release*, std::shared_ptr<Release>> releases;
    std::map<const Release*, bool> failed;
    std::map<const Release*, std::int64_t> total;
    std::map<const Release*, std::int64_t> done;
    for (const auto& package : packages) {
        const Release* r = package.second.release.get();
        releases.emplace(r, package.second.release);
        failed.emplace(r, false);
        total[r] += stageComplete;
        if (package.second.stage == stageFailed)
            failed[r] = true;
        else
            done[r] += package.second.stage;
    }
    if (failed.empty()) {
        DebugLog() << "ProductsProgress::get_progress: no data for now";
        return;
    }
    if (total.empty()) throw OM_INTERNAL_ERROR_AT("installer/ProductsProgress", 109);
    // No done tally at all means every registered package failed: that is an answer
    // the wizard must show (each release failed), not a fault of the store.
    for (const auto& entry : failed) {
        const Release* r = entry.first;
        auto element = std::find_if(progress.begin(), progress.end(),
                                    [r](const ProductProgress& p) { return p.release.get() == r; });
        if (element == progress.end()) element = progress.insert(progress.end(), ProductProgress{releases[r], 0, 0});
        const std::int64_t doneCount = done.count(r) ? done[r] : 0;
        const std::int64_t totalCount = total[r];
        if (entry.second)
            element->state = ProductProgress::FAILED;
        else if (doneCount == 0)
            element->state = started ? ProductProgress::STARTED : ProductProgress::WAITING;
        else
            element->state = ProductProgress::IN_PROGRESS;
        if (totalCount <= 0) {
            DebugLog() << "WARNING: Internal error in ProductsProgress::get_progress(): "
                   << "  num_total[rel]=" << totalCount << "  - percents not calculated";
            element->percentage = 0;
        } else if (doneCount < 0) {
            DebugLog() << "WARNING: Internal error in ProductsProgress::get_progress(): "
                   << "num_done[rel]=" << doneCount << " - percent is negative, dropped";
            element->percentage = 0;
        } else {
            std::int64_t percent = doneCount * 100 / totalCount;
            if (percent > 100) {
                DebugLog() << "DEBUG: ProductsProgress::get_progress(): percents too big- " << percent << ", strip to 100";
                percent = 100;
            }
            element->percentage = static_cast<std::int32_t>(percent);
        }
    }
}
