#pragma once

#include <sys/time.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace pageserver {

// One browser's session, named by its cookie "sessionID".
struct Session {
    std::map<std::string, std::string> properties;  // the cookies of its last request
    bool authenticated = false;
    timeval expiry{0, 0};
    std::string csrfToken;  // a random UUID, posted back by every form, the login form too
    // The language this browser chose on the login page; empty: the installer's. Only
    // the logged-in browser changes the installer's language (and so the back end's).
    std::string locale;
    // Logged out by another browser's login, and not yet told so.
    bool replaced = false;
    // The client it was made for (clientKey of the address): when the store is full, the
    // client holding the most sessions not logged in gives one up first.
    std::string client;

    const std::string& id() const { return properties.at("sessionID"); }
};

// What checkSession found.
enum SessionCheck : int {
    sessionValid = 0,         // known, logged in, not expired (and now extended)
    sessionUnknown = 2,       // the cookie names no session, nor the handed-over id
    sessionNeedsLogin = 3,    // no cookie (a new session was made), or known but not logged in or expired
    sessionBadCookie = 4,     // malformed header, an over-long name or value, or no "sessionID"
    sessionStoreFull = 5,     // a session was needed and the store is full
    sessionHandedOver = 6,    // the handed-over id: a logged-in session was made for it
};

// The page server's sessions: at most 32, at most one of them logged in. Everything
// lives in the page server process only and is lost with it.
class SessionStore {
public:
    static constexpr std::size_t capacity = 32;
    static constexpr long lifetimeSeconds = 3600;
    static constexpr std::size_t maxCookieLength = 5000;

    using Clock = std::function<timeval()>;
    SessionStore();
    // Internal seam for tests: the time sessions expire against.
    explicit SessionStore(Clock clock);

    // Parses the Cookie header (nullptr when the request has none) and finds or makes
    // the current session. The id handed over in OM_WEB_UI_SESSION_ID by an installer
    // that restarted itself is accepted as a logged-in session, once. client: the key of
    // the asking client (clientKey), given to a session made now.
    int checkSession(const char* cookieHeader, const std::string& client = std::string());

    int createSession(const std::string& client = std::string());
    int createSessionWithId(const std::string& id, const std::string& client = std::string());
    // Makes room for a session of the client: removes one session not logged in, of the
    // client that holds the most of them (the new one counted with the asking client's;
    // on a tie the asking client's own, then the one that expires first), the one of
    // them that expires first. A client asking for login pages over and over so churns
    // through its own sessions and leaves the operator's login form alone, however many
    // it asks for. None while all are logged in: a logged-in session is never removed.
    void evictSession(const std::string& client = std::string());

    // Logs this session in and every other out, for another lifetime.
    void authenticate(Session& session);
    // Extends a live session; an expired one is logged out and false returned.
    bool refresh(Session& session);
    // Logs in the current session under a new id with a new CSRF token and drops the old
    // entry: an id that was known before the login (it may have been planted in the
    // browser by someone else) never becomes a logged-in session.
    Session& renewAndAuthenticate();

    Session* current() const { return currentSession; }
    // The session of that id becomes the current one again (none when it is gone).
    Session* makeCurrent(const std::string& id) { return currentSession = find(id); }
    void clearCurrent() { currentSession = nullptr; }
    std::size_t size() const { return sessions.size(); }
    Session* find(const std::string& id);

private:
    Session& insert(const std::string& id);
    std::string newId() const;
    timeval lifetimeFromNow() const;

    Clock clock;
    std::map<std::string, Session> sessions;
    Session* currentSession = nullptr;
};

// Parses a Cookie header: pairs "name=value" separated by ";" and blanks, a later name
// replacing an earlier one. False when the header is malformed (a NUL, CR, LF or ";"
// inside a name, a pair without "=", a trailing ";") or a name or value is longer than
// SessionStore::maxCookieLength.
bool parseCookieHeader(const std::string& header, std::map<std::string, std::string>& cookies);

}  // namespace pageserver
