// The room for the page server's connections, sized from the descriptors the process
// may open.

#include <sys/resource.h>

#include <algorithm>

#include "installer/webui/kit/HttpLimits.h"

namespace pageserver::kit {

HttpLimits withRoom(HttpLimits limits) {
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) == 0) {
        // As servers do: the soft limit is a default for programs that never asked, the
        // hard one what the system allows. Not beyond what the room can use, so that a
        // helper that closes every descriptor up to the limit (PAM's) stays quick.
        const rlim_t wanted = descriptors.rlim_max == RLIM_INFINITY
                                  ? static_cast<rlim_t>(descriptorsWanted)
                                  : std::min(descriptors.rlim_max, static_cast<rlim_t>(descriptorsWanted));
        if (descriptors.rlim_cur != RLIM_INFINITY && descriptors.rlim_cur < wanted) {
            rlimit raised = descriptors;
            raised.rlim_cur = wanted;
            if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) descriptors = raised;
        }
    }
    if (limits.connections > 0) return limits;
    const long soft =
        descriptors.rlim_cur == RLIM_INFINITY ? descriptorsWanted : static_cast<long>(descriptors.rlim_cur);
    // A system that gives fewer descriptors than the page server needs for itself still
    // serves a few clients.
    limits.connections = static_cast<int>(std::clamp<long>(soft - descriptorsOwn, 64, roomMost));
    limits.keptForOperator = limits.connections / 8;
    return limits;
}

}  // namespace pageserver::kit
