#pragma once

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>

#include "installer/webui/login/LoginForms.h"
#include "installer/webui/login/LoginLimit.h"
#include "installer/webui/login/PasswordCheckThread.h"
#include "installer/webui/login/Sessions.h"
#include "installer/webui/pageserver/BackendRequests.h"
#include "installer/webui/pageserver/OneTimeSecret.h"

namespace pageserver {

// Everything the page server keeps between requests: the sessions, the login forms'
// key, the one-time secret, the failed logins and the way to the back end. Pages run
// side by side on the HTTP library's workers; each holds the state's lock (StateLock)
// while it runs, so the store's current session, the secret and the back end's page are
// seen by one page at a time, except while it waits for the back end's answer: then the
// lock is free for the pages that need no answer (the login page, a refusal), and the
// page's current session and language are put back before it goes on. The static
// assets touch none of it and take no lock. It outlives the HTTP kit that serves it: a
// password check ending late resumes its page only while the kit runs.
struct PageServerState {
    SessionStore sessions;
    LoginForms forms;
    LoginLimit logins;
    OneTimeSecret secret;  // WEB_SECRET at start; empty once used
    Backend backend;

    PagesLock lock;

    // Last, so that it goes first: the checks running and waiting are given up (their
    // pages told so) before the rest goes.
    PasswordCheckThread passwordChecks;

    PageServerState() { letGoWhileAsking(); }
    // Internal seam for tests.
    PageServerState(SessionStore::Clock clock, Backend::Sender sender)
        : sessions(clock), forms(clock), logins(clock), backend(std::move(sender)), passwordChecks(clock) {
        letGoWhileAsking();
    }
    PageServerState(const PageServerState&) = delete;
    PageServerState& operator=(const PageServerState&) = delete;

private:
    // The page's session is found again by its id after the wait: another page may have
    // made another one current, or a login of the same browser in another tab dropped
    // it, and then the page cannot go on for it.
    void letGoWhileAsking() {
        backend.letGoWhileAsking(&lock, [this]() -> std::function<void()> {
            const Session* current = sessions.current();
            if (current == nullptr) return [this] { sessions.clearCurrent(); };
            return [this, id = current->id()] {
                if (sessions.makeCurrent(id) == nullptr)
                    throw std::runtime_error("The session ended while its page waited for the installer.");
            };
        });
    }
};

// Holds the state for one page. A page that waits on something slow (a password check)
// does not wait under it: it answers later (HandlerArg::answerLater), and the rest of
// its work takes the lock again.
class StateLock {
public:
    explicit StateLock(PageServerState& state) : lock(state.lock) {}
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;

private:
    std::lock_guard<PagesLock> lock;
};

}  // namespace pageserver
