#pragma once

#include <string>

#include "installer/webui/pageserver/BackendRequests.h"
#include "installer/webui/pageserver/Sessions.h"

namespace pageserver {

// Everything the page server keeps between requests: the sessions, the one-time
// secret and the way to the back end. The HTTP adapter runs one handler at a time
// under its lock, so none of this needs a lock of its own.
struct PageServerState {
    SessionStore sessions;
    std::string secret;  // WEB_SECRET at start; empty once used
    Backend backend;

    PageServerState() = default;
    // Internal seam for tests.
    PageServerState(SessionStore::Clock clock, Backend::Sender sender)
        : sessions(std::move(clock)), backend(std::move(sender)) {}
};

}  // namespace pageserver
