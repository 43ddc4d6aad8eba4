#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include "installer/webui/login/WallClock.h"

namespace pageserver {

// One logged-in browser's session, named by its cookie "sessionID". A browser that
// has not logged in has none (its login form needs none, LoginForms.h).
struct Session {
    std::map<std::string, std::string> properties;  // the cookies of its last request
    bool authenticated = false;
    timeval expiry{0, 0};
    std::string csrfToken;  // a random UUID, posted back by every form of its pages
    // Logged out by another browser's login, and not yet told so.
    bool replaced = false;

    const std::string& id() const { return properties.at("sessionID"); }
};

// What checkSession found.
enum SessionCheck : int {
    sessionValid = 0,       // known, logged in, not expired (and now extended)
    sessionUnknown = 2,     // the cookie names no session, nor the handed-over id
    sessionNeedsLogin = 3,  // no cookie, or known but not logged in or expired
    sessionBadCookie = 4,   // malformed header, an over-long name or value, or no "sessionID"
    sessionStoreFull = 5,   // a session was needed and the store is full
    sessionHandedOver = 6,  // the handed-over id: a logged-in session was made for it
};

// The sessions of the browsers that logged in: at most 32, at most one of them logged
// in now; the others were logged out by a later login or ran out, and stay until
// room is needed, so that they can be told why. Only a login adds one, so no number of
// browsers asking for the login page can push the logged-in one out. Everything lives
// in the page server process only and is lost with it.
class SessionStore {
public:
    static constexpr std::size_t capacity = 32;
    static constexpr long lifetimeSeconds = 3600;
    static constexpr std::size_t maxCookieLength = 5000;

    using Clock = WallClock;
    SessionStore();
    // Internal seam for tests: the time sessions expire against.
    explicit SessionStore(Clock clock);

    // Parses the Cookie header (nullptr when the request has none) and finds the current
    // session; makes none, but for the id handed over in OM_WEB_UI_SESSION_ID by an
    // installer that restarted itself, accepted as a logged-in session, once.
    SessionCheck checkSession(const char* cookieHeader);

    SessionCheck createSessionWithId(const std::string& id);
    // Removes the session not logged in that expires first (the first by id on a tie);
    // none while every session is logged in.
    void evictSession();

    // Logs this session in and every other out, for another lifetime.
    void authenticate(Session& session);
    // Extends a live session; an expired one is logged out and false returned.
    bool refresh(Session& session);
    // Logs the browser in under a new id with a new CSRF token, dropping the current
    // session's entry (the browser's earlier one, logged out): an id that was known
    // before the login (it may have been planted in the browser by someone else) never
    // becomes a logged-in session. The store makes room first: it never holds more
    // than capacity, whatever happened to the current session meanwhile.
    Session& renewAndAuthenticate();

    Session* current() const { return currentSession; }
    // The session of that id becomes the current one again (none when it is gone).
    Session* makeCurrent(const std::string& id) { return currentSession = find(id); }
    void clearCurrent() { currentSession = nullptr; }
    std::size_t size() const { return sessions.size(); }
    Session* find(const std::string& id);

    // Whether the id names the session logged in now and not expired. Unlike the rest
    // of the store it may be asked from any thread, without the pages' lock (the HTTP
    // kit asks it of every request head on its I/O threads): it reads a copy of the
    // logged-in session's id and expiry kept under a lock of its own.
    bool loggedInNow(const std::string& id) const;

private:
    // The logged-in session's id and expiry changed: the copy loggedInNow reads follows.
    void mirror(const Session& session);
    // A new session logged in under the id, every other logged out, room made first.
    Session& addLoggedIn(const std::string& id);
    std::string newId() const;
    timeval lifetimeFromNow() const;

    Clock clock;
    std::map<std::string, Session> sessions;
    mutable std::mutex mirrorLock;
    std::string loggedInId;  // empty: none
    timeval loggedInExpiry{0, 0};
    Session* currentSession = nullptr;
};

// Parses a Cookie header: pairs "name=value" separated by ";" and blanks, a later name
// replacing an earlier one. False when the header is malformed (a NUL, CR, LF or ";"
// inside a name, a pair without "=", a trailing ";") or a name or value is longer than
// SessionStore::maxCookieLength.
bool parseCookieHeader(const std::string& header, std::map<std::string, std::string>& cookies);

}  // namespace pageserver
