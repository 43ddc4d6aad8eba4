/*
 * Keeps the browser sessions in a map by id and decides whether a request belongs to the logged-in
 * one. checkSession sorts a request by its cookie and leaves the session it settled on in
 * currentSession, which renewAndAuthenticate replaces at login. createSession and
 * createSessionWithId make room through evictSession when the store is full. authenticate keeps
 * the rule that at most one session is logged in, and the clock given to the constructor drives
 * expiry.
 */
#include "installer/webui/pageserver/Sessions.h"

#include "common/foundation/Environment.h"
#include "installer/webui/pageserver/SecureRandom.h"

namespace pageserver {
namespace {

timeval systemNow() {
    timeval now{};
    ::gettimeofday(&now, nullptr);
    return now;
}

// Strict, so a session whose expiry equals the present moment counts as expired in refresh.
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

// Collects the pairs of a Cookie header: "a=1; b=2" gives a and b, and a name sent twice keeps its
// last value. An empty header and a trailing ";" both fail, since another pair with its "=" is
// expected there. On failure the pairs read so far stay in the map.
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

SessionStore::SessionStore() : clock(systemNow) {}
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
        std::string id = secureRandomLetters(sessionIdLength);
        if (sessions.count(id) == 0) return id;
    }
}

// Starts the entry afresh even if the id exists. The reference, like currentSession, stays good
// while other entries come and go, because a std::map does not move its elements.
Session& SessionStore::insert(const std::string& id) {
    Session& session = sessions[id];
    session = Session();
    session.properties["sessionID"] = id;
    session.expiry = lifetimeFromNow();
    session.csrfToken = secureRandomUuid();
    return session;
}

int SessionStore::checkSession(const char* cookieHeader, const std::string& client) {
    currentSession = nullptr;
    if (cookieHeader == nullptr || *cookieHeader == '\0') {
        const int rc = createSession(client);
        return rc != 0 ? rc : sessionNeedsLogin;
    }
    std::map<std::string, std::string> cookies;
    if (!parseCookieHeader(cookieHeader, cookies)) return sessionBadCookie;
    const auto id = cookies.find("sessionID");
    if (id == cookies.end()) return sessionBadCookie;
    Session* session = find(id->second);
    if (session == nullptr) {
        // An id unknown to the store is still accepted when it equals the one in this environment
        // variable; its session is then created already logged in. The test for empty keeps a
        // blank cookie id from matching.
        const std::string handedOver = get_env("OM_WEB_UI_SESSION_ID");
        if (!handedOver.empty() && handedOver == id->second) return createSessionWithId(id->second, client);
        return sessionUnknown;
    }
    currentSession = session;
    // This request's cookies replace the properties kept from the one before.
    session->properties = cookies;
    if (session->authenticated && refresh(*session)) return sessionValid;
    return sessionNeedsLogin;
}

int SessionStore::createSession(const std::string& client) {
    if (sessions.size() >= capacity) evictSession(client);
    // Still full when eviction found only logged-in sessions, which it never removes.
    if (sessions.size() >= capacity) return sessionStoreFull;
    currentSession = &insert(newId());
    currentSession->client = client;
    return 0;
}

int SessionStore::createSessionWithId(const std::string& id, const std::string& client) {
    if (sessions.size() >= capacity) evictSession(client);
    if (sessions.size() >= capacity) return sessionStoreFull;
    Session& session = insert(id);
    session.client = client;
    authenticate(session);
    currentSession = &session;
    return sessionHandedOver;
}

// Takes the session from the client with the most sessions not logged in, counting the asking
// client one higher for the session it is about to get. With A holding 3 and B holding 2, a
// request from B makes it 3 to 3, and the tie goes against B.
void SessionStore::evictSession(const std::string& client) {
    // Per client: how many of its sessions are not logged in, and which of them goes first.
    struct Holder {
        std::size_t count = 0;
        std::map<std::string, Session>::iterator first;
    };
    std::map<std::string, Holder> holders;
    for (auto it = sessions.begin(); it != sessions.end(); ++it) {
        if (it->second.authenticated) continue;
        Holder& holder = holders[it->second.client];
        // The count test comes first because holder.first is not set until the client's first
        // session is seen.
        if (holder.count++ == 0 || goesFirst(it, holder.first)) holder.first = it;
    }
    const auto weight = [&client](const std::pair<const std::string, Holder>& h) {
        return h.second.count + (h.first == client ? 1 : 0);
    };
    auto victim = holders.end();
    for (auto h = holders.begin(); h != holders.end(); ++h) {
        if (victim == holders.end() || weight(*h) > weight(*victim)) {
            victim = h;
        } else if (weight(*h) == weight(*victim)) {
            const bool asking = h->first == client, victimAsking = victim->first == client;
            if (asking != victimAsking ? asking : goesFirst(h->second.first, victim->second.first)) victim = h;
        }
    }
    if (victim == holders.end()) return;
    const auto gone = victim->second.first;
    // The erase would leave currentSession dangling.
    if (currentSession == &gone->second) currentSession = nullptr;
    sessions.erase(gone);
}

void SessionStore::authenticate(Session& session) {
    for (auto& entry : sessions) {
        // replaced marks only a session that loses its login to another one.
        if (entry.second.authenticated && &entry.second != &session) entry.second.replaced = true;
        entry.second.authenticated = false;
    }
    session.authenticated = true;
    session.replaced = false;
    session.expiry = lifetimeFromNow();
}

bool SessionStore::refresh(Session& session) {
    if (before(clock(), session.expiry)) {
        session.expiry = lifetimeFromNow();
        return true;
    }
    session.authenticated = false;
    return false;
}

// Gives the login a fresh id and token, so an id used before the login does not name the logged-in
// session. What is needed from the old session is copied first, because the erase destroys it.
Session& SessionStore::renewAndAuthenticate() {
    std::map<std::string, std::string> properties;
    std::string client;
    if (currentSession != nullptr) {
        properties = currentSession->properties;
        client = currentSession->client;
        const std::string oldId = currentSession->id();
        currentSession = nullptr;
        sessions.erase(oldId);
    }
    const std::string id = newId();
    Session& session = insert(id);
    session.client = client;
    // The old id must not overwrite the one insert has just stored.
    for (const auto& entry : properties)
        if (entry.first != "sessionID") session.properties[entry.first] = entry.second;
    authenticate(session);
    currentSession = &session;
    return session;
}

}  // namespace pageserver
