/*
 * Keeps the web sessions in a map by id, with at most one of them logged in. checkSession parses
 * the Cookie header, makes the session it names current and extends its expiry while it is valid;
 * renewAndAuthenticate replaces the current session with a logged-in one under a new id. The
 * logged-in id and expiry are also mirrored under a lock of their own, which is all loggedInNow
 * reads. The map and the current session have no lock here, so callers must not overlap in the
 * other methods.
 */
#include "installer/webui/login/Sessions.h"

#include "common/foundation/Environment.h"
#include "installer/webui/kit/SecureRandom.h"

namespace pageserver {
namespace {

bool before(const timeval& a, const timeval& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_usec < b.tv_usec);
}

// The session that goes first of two: the one that expires first, then the first by id.
template <typename Entry>
bool goesFirst(const Entry& a, const Entry& b) {
    if (before(a->second.expiry, b->second.expiry)) return true;
    return !before(b->second.expiry, a->second.expiry) && a->first < b->first;
}

constexpr std::size_t sessionIdLength = 24;

}  // namespace

// Reads "a=1; b=2" into a and b; a name given twice keeps its last value. A semicolon must be
// followed by another pair, so "a=1;" fails, as does an empty header. A value may contain "=", and
// a NUL or line break after it ends the parsing with success. On failure the pairs already read
// stay in cookies.
bool parseCookieHeader(const std::string& header, std::map<std::string, std::string>& cookies) {
    std::size_t pos = 0;
    const std::size_t end = header.size();
    for (;;) {
        while (pos < end && (header[pos] == ' ' || header[pos] == '\t')) ++pos;
        std::string name;
        for (;; ++pos) {
            if (pos >= end) return false;  // a pair without "="
            const char c = header[pos];
            if (c == '=') break;
            if (c == '\0' || c == '\r' || c == '\n' || c == ';') return false;
            // Tested before the character is added, so a name of exactly maxCookieLength passes;
            // values are treated alike.
            if (name.size() == SessionStore::maxCookieLength) return false;
            name += c;
        }
        ++pos;
        std::string value;
        while (pos < end && header[pos] != '\0' && header[pos] != '\n' && header[pos] != '\r' && header[pos] != ';') {
            if (value.size() == SessionStore::maxCookieLength) return false;
            value += header[pos++];
        }
        cookies[name] = value;
        if (pos < end && header[pos] == ';') {
            ++pos;
            continue;
        }
        return true;
    }
}

SessionStore::SessionStore() : clock(systemWallClock) {}
SessionStore::SessionStore(Clock clock) : clock(std::move(clock)) {}

Session* SessionStore::find(const std::string& id) {
    const auto found = sessions.find(id);
    return found == sessions.end() ? nullptr : &found->second;
}

timeval SessionStore::lifetimeFromNow() const {
    timeval t = clock();
    t.tv_sec += lifetimeSeconds;
    return t;
}

std::string SessionStore::newId() const {
    for (;;) {
        std::string id = kit::secureRandomLetters(sessionIdLength);
        if (sessions.count(id) == 0) return id;
    }
}

Session& SessionStore::addLoggedIn(const std::string& id) {
    // Everyone else is logged out first: then a session not logged in is always there
    // to make room with, and the store never grows past its capacity.
    for (auto& entry : sessions) {
        if (entry.second.authenticated) entry.second.replaced = true;
        entry.second.authenticated = false;
    }
    while (sessions.size() >= capacity) {
        const std::size_t before = sessions.size();
        evictSession();
        // Nothing could be evicted, so trying again would loop for ever.
        if (sessions.size() == before) break;
    }
    Session& session = sessions[id];
    session = Session();
    session.properties["sessionID"] = id;
    session.csrfToken = kit::secureRandomUuid();
    authenticate(session);
    return session;
}

SessionCheck SessionStore::checkSession(const char* cookieHeader) {
    // Cleared first, so that a request refused below does not leave the previous request's session
    // current.
    currentSession = nullptr;
    if (cookieHeader == nullptr || *cookieHeader == '\0') return sessionNeedsLogin;
    std::map<std::string, std::string> cookies;
    if (!parseCookieHeader(cookieHeader, cookies)) return sessionBadCookie;
    const auto id = cookies.find("sessionID");
    if (id == cookies.end()) return sessionBadCookie;
    Session* session = find(id->second);
    if (session == nullptr) {
        // Looked at only for an id the store does not know: once the session exists, it is found
        // above and follows the ordinary expiry.
        const std::string handedOver = get_env("OM_WEB_UI_SESSION_ID");
        if (!handedOver.empty() && handedOver == id->second) return createSessionWithId(id->second);
        return sessionUnknown;
    }
    // Made current even when its login has expired, so that renewAndAuthenticate can carry its
    // properties over to the new session.
    currentSession = session;
    session->properties = cookies;
    if (session->authenticated && refresh(*session)) return sessionValid;
    return sessionNeedsLogin;
}

SessionCheck SessionStore::createSessionWithId(const std::string& id) {
    currentSession = &addLoggedIn(id);
    return sessionHandedOver;
}

void SessionStore::evictSession() {
    auto victim = sessions.end();
    for (auto it = sessions.begin(); it != sessions.end(); ++it)
        if (!it->second.authenticated && (victim == sessions.end() || goesFirst(it, victim))) victim = it;
    if (victim == sessions.end()) return;
    // The pointer leads into the map and would dangle after the erase.
    if (currentSession == &victim->second) currentSession = nullptr;
    sessions.erase(victim);
}

void SessionStore::authenticate(Session& session) {
    for (auto& entry : sessions) {
        // Only a session that loses its login to another is marked replaced; one logging in again
        // is not, though the loop clears its flag too before it is set below.
        if (entry.second.authenticated && &entry.second != &session) entry.second.replaced = true;
        entry.second.authenticated = false;
    }
    session.authenticated = true;
    session.replaced = false;
    session.expiry = lifetimeFromNow();
    mirror(session);
}

bool SessionStore::refresh(Session& session) {
    // The lifetime slides: each successful call starts it anew. A session is already expired at
    // the very moment of its expiry, as the comparison is strict.
    if (before(clock(), session.expiry)) {
        session.expiry = lifetimeFromNow();
        mirror(session);
        return true;
    }
    session.authenticated = false;
    mirror(session);
    return false;
}

void SessionStore::mirror(const Session& session) {
    std::lock_guard<std::mutex> guard(mirrorLock);
    if (session.authenticated) {
        loggedInId = session.id();
        // A session that lost its login clears the mirror only if it is the one mirrored, so that
        // an old session's expiry does not wipe out a newer login.
        loggedInExpiry = session.expiry;
    } else if (loggedInId == session.id()) {
        loggedInId.clear();
    }
}

bool SessionStore::loggedInNow(const std::string& id) const {
    const timeval now = clock();
    std::lock_guard<std::mutex> guard(mirrorLock);
    // The mirror's id is empty while nobody is logged in, so an empty id has to be refused before
    // the comparison.
    return !id.empty() && id == loggedInId && before(now, loggedInExpiry);
}

Session& SessionStore::renewAndAuthenticate() {
    std::map<std::string, std::string> properties;
    if (currentSession != nullptr) {
        properties = currentSession->properties;
        // The id and the properties are copied out before the erase destroys the session. Dropping
        // the old id means that one known before the login never becomes a logged-in one.
        const std::string oldId = currentSession->id();
        currentSession = nullptr;
        sessions.erase(oldId);
    }
    Session& session = addLoggedIn(newId());
    // The old sessionID is left out, as it would overwrite the new id that addLoggedIn has just
    // stored.
    for (const auto& entry : properties)
        if (entry.first != "sessionID") session.properties[entry.first] = entry.second;
    currentSession = &session;
    return session;
}

}  // namespace pageserver
