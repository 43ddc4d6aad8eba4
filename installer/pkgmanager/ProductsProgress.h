#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/packages/DownloadProgress.h"

class Release;

// How far one release of an installation is, for the web wizard's progress answer.
struct ProductProgress {
    // 0 waiting, 1 started, 2 in progress; 3 (completed) is the reader's own.
    enum state_t : std::int32_t { WAITING = 0, STARTED = 1, IN_PROGRESS = 2, COMPLETED = 3, FAILED = -10000 };

    std::shared_ptr<Release> release;
    std::int32_t state = WAITING;
    std::int32_t percentage = 0;
};

// The progress of an installation per product release: the package lists register
// every package they schedule under its component's release, the download and the
// installers report stages, the web wizard reads one state and percentage per
// release from another thread. The installer engine owns the one store of a run;
// everybody else reaches it through instance() and skips the report without one.
class ProductsProgress : public PackagesProgress {
public:
    ProductsProgress();
    // Destroying a store that is not registered is an internal error.
    ~ProductsProgress() noexcept(false) override;
    ProductsProgress(const ProductsProgress&) = delete;
    ProductsProgress& operator=(const ProductsProgress&) = delete;

    // The live store, or null; more than one live store is an internal error.
    static ProductsProgress* instance();

    // Registers the package under the release (not null), at the registered stage;
    // a package registered before moves to this release.
    void add_product_package(const std::shared_ptr<Release>& release, const std::string& packageName);
    void set_progress(std::int32_t stage, const std::string& packageName) override;
    void set_started() override;
    // Updates the element of each release in place and appends the releases not yet
    // in the list; leaves the list alone while nothing is registered. A release
    // with a failed package shows as failed, also when every package failed.
    void get_progress(std::vector<ProductProgress>& progress);

private:
    struct Entry {
        std::shared_ptr<Release> release;
        std::int32_t stage = stageRegistered;
    };

    bool started = false;
    std::map<std::string, Entry> packages;
};
