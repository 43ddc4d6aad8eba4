#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/messagestore/Said.h"

// Something that wants to hear when a progress value changes.
class ProgressValueObserver {
public:
    virtual ~ProgressValueObserver();
    virtual void update() = 0;
};

// An observable progress counter: how far (value), out of how much (total, 0 when
// unknown) and what stands beside it on the screen (label: a said text, as a line of
// the log is, or none). Held by shared pointer so that observers and producers can
// outlive each other.
template <typename T>
class ProgressValue {
public:
    explicit ProgressValue(T v = 0, T t = 0) : value(v), total(t) {}

    T value;
    T total;
    std::optional<Said> label;

    // Appends a weak reference; an observer registered already is not added twice.
    void addObserver(const std::shared_ptr<ProgressValueObserver>& observer) {
        for (const auto& known : observers)
            if (!known.owner_before(observer) && !observer.owner_before(known) && !known.expired()) return;
        observers.push_back(observer);
    }

    // Calls every observer that still exists. Unless forced, a notification whose
    // value, total and label equal the last one of any value of this type is dropped,
    // so the console line is not redrawn for nothing.
    void notifyObservers(bool forced) {
        auto now = std::make_tuple(value, total, label ? label->text() : std::string());
        if (!forced && lastNotified() == now) return;
        // An observer may register further observers while it is called.
        auto snapshot = observers;
        for (auto& weak : snapshot)
            if (auto strong = weak.lock()) strong->update();
        lastNotified() = std::move(now);
    }

private:
    static std::tuple<T, T, std::string>& lastNotified() {
        static std::tuple<T, T, std::string> last{T(0), T(0), std::string()};
        return last;
    }

    std::vector<std::weak_ptr<ProgressValueObserver>> observers;
};

// Where the stages of the packages of an installation are reported: the download
// (Repository::download) and the package installers tell it, the per-product
// progress store of the installer layer answers the web wizard from it.
class PackagesProgress {
public:
    // A package registered for the installation.
    static constexpr std::int32_t stageRegistered = 0;
    static constexpr std::int32_t stageDownloaded = 1;
    // What a package counts towards its release: a package at this stage is complete.
    static constexpr std::int32_t stageComplete = 3;
    static constexpr std::int32_t stageFailed = -10000;

    // May raise, as the store's consistency check does.
    virtual ~PackagesProgress() noexcept(false);
    // The package transaction starts.
    virtual void set_started() = 0;
    // A stage of the package of that name; a name the store does not know is ignored.
    virtual void set_progress(std::int32_t stage, const std::string& packageName) = 0;
};
