#pragma once

#include <mutex>
#include <string>

#include "installer/webui/login/LoginForms.h"
#include "installer/webui/login/LoginLimit.h"
#include "installer/webui/login/PasswordCheckThread.h"
#include "installer/webui/login/Sessions.h"
#include "installer/webui/pageserver/BackendRequests.h"

namespace pageserver {

// Everything the page server keeps between requests: the sessions, the login forms'
// key, the one-time secret, the failed logins and the way to the back end. Pages run
// side by side on the HTTP library's workers; each holds the state's lock (StateLock)
// while it runs, so the store's current session, the secret and the back end's page are
// seen by one page at a time. The static assets touch none of it and take no lock. It
// outlives the HTTP kit that serves it: a password check ending late resumes its page
// only while the kit runs.
struct PageServerState {
    SessionStore sessions;
    LoginForms forms;
    LoginLimit logins;
    std::string secret;  // WEB_SECRET at start; empty once used
    Backend backend;

    std::mutex mutex;

    // Last, so that it goes first: the checks running and waiting are given up (their
    // pages told so) before the rest goes.
    PasswordCheckThread passwordChecks;

    PageServerState() = default;
    // Internal seam for tests.
    PageServerState(SessionStore::Clock clock, Backend::Sender sender)
        : sessions(clock), forms(clock), logins(clock), backend(std::move(sender)), passwordChecks(clock) {}
};

// Holds the state for one page. A page that waits on something slow (a password check)
// does not wait under it: it answers later (HandlerArg::answerLater), and the rest of
// its work takes the lock again.
class StateLock {
public:
    explicit StateLock(PageServerState& state) : lock(state.mutex) {}
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;

private:
    std::lock_guard<std::mutex> lock;
};

}  // namespace pageserver
