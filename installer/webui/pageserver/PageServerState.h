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
    // The lock of the page running now, for StateUnlocked; only its holder touches it.
    std::unique_lock<std::mutex>* heldLock = nullptr;

    // Last, so that it goes first: the checks running and waiting are given up (their
    // pages told so) before the rest goes.
    PasswordCheckThread passwordChecks;

    PageServerState() = default;
    // Internal seam for tests.
    PageServerState(SessionStore::Clock clock, Backend::Sender sender)
        : sessions(clock), forms(clock), logins(clock), backend(std::move(sender)) {}
};

// Holds the state for one page.
class StateLock {
public:
    explicit StateLock(PageServerState& state) : state(state), lock(state.mutex) { state.heldLock = &lock; }
    ~StateLock() { state.heldLock = nullptr; }
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;

private:
    PageServerState& state;
    std::unique_lock<std::mutex> lock;
};

// Lets the state go while the page waits on something slow outside it (PAM), and takes
// it again afterwards: other requests may have changed the sessions meanwhile, so the
// page finds its session again by id. Without a StateLock (a handler called directly,
// as the tests do) it does nothing.
class StateUnlocked {
public:
    explicit StateUnlocked(PageServerState& state) : state(state), lock(state.heldLock) {
        state.heldLock = nullptr;
        if (lock != nullptr) lock->unlock();
    }
    ~StateUnlocked() {
        if (lock != nullptr) lock->lock();
        state.heldLock = lock;
    }
    StateUnlocked(const StateUnlocked&) = delete;
    StateUnlocked& operator=(const StateUnlocked&) = delete;

private:
    PageServerState& state;
    std::unique_lock<std::mutex>* lock;
};

}  // namespace pageserver
