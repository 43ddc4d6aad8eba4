#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "installer/webui/kit/HandlerArg.h"

namespace pageserver::kit {

// The connections whose handler answers later (HandlerArg::answerLater), each until the
// rest of its work comes. Shared with the Finish functions handed out, which may be
// called after the kit has stopped: they then drop the rest.
class KitWaitingRoom {
public:
    using Resume = std::function<void(HandlerArg::Rest)>;

    // A place for a handler still running.
    std::uint64_t reserve() {
        std::lock_guard<std::mutex> guard(lock);
        const std::uint64_t key = ++last;
        if (!stopped) waiting[key];
        return key;
    }
    // The handler has returned: resume takes the rest once it comes, at once when it came
    // while the handler was still running.
    void park(std::uint64_t key, Resume resume) { meet(key, std::move(resume), HandlerArg::Rest()); }
    void finish(std::uint64_t key, HandlerArg::Rest rest) { meet(key, Resume(), std::move(rest)); }
    // The handler failed after all: its error page leaves now, a rest that comes is dropped.
    void cancel(std::uint64_t key) {
        std::lock_guard<std::mutex> guard(lock);
        waiting.erase(key);
    }
    // No rest is taken any more; the connections that wait close now, while the kit they
    // belong to is still there.
    void stop() {
        std::map<std::uint64_t, Place> gone;  // closed after the lock is let go
        std::lock_guard<std::mutex> guard(lock);
        stopped = true;
        gone.swap(waiting);
    }

private:
    struct Place {
        Resume resume;
        HandlerArg::Rest rest;
    };
    // The handler's return and the rest of its work meet here, in either order: the
    // second to come sends the rest on.
    void meet(std::uint64_t key, Resume resume, HandlerArg::Rest rest) {
        std::lock_guard<std::mutex> guard(lock);
        const auto found = waiting.find(key);
        if (found == waiting.end()) return;
        Place& place = found->second;
        if (resume) place.resume = std::move(resume);
        if (rest) place.rest = std::move(rest);
        if (!place.resume || !place.rest) return;
        place.resume(std::move(place.rest));
        waiting.erase(found);
    }
    std::mutex lock;
    bool stopped = false;
    std::uint64_t last = 0;
    std::map<std::uint64_t, Place> waiting;
};

}  // namespace pageserver::kit
