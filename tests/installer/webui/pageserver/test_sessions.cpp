/*
 * Tests how a Cookie header is parsed and how SessionStore turns it into a session. checkSession
 * is the way in: it creates, finds or refuses a session, reports which, and leaves the one found
 * or created as current(), on which login then works. The fixture gives the store a clock that
 * moves only when a test moves it, so expiry, and the eviction order that follows from it, are
 * exact. An id handed over through the environment is the one other source of a session, so the
 * variable is cleared around each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Environment.h"
#include "installer/webui/pageserver/Sessions.h"

using namespace pageserver;

namespace {

struct CookieCase {
    const char* name;
    std::string header;
    bool ok;
    std::map<std::string, std::string> cookies;
};

TEST(CookieHeader, Table) {
    // These sit on the limit: 5000 characters are accepted in a name or a value, and one more
    // refuses the whole header.
    const std::string n5000(5000, 'n'), v5000(5000, 'v');
    // A stray control character is judged by its place: in a name it refuses the header, while in
    // a value a CR or NUL just ends the value and the rest is dropped. Strings with a NUL inside
    // need their length given, or the literal would be cut there.
    const CookieCase cases[] = {
        {"one", "sessionID=abc", true, {{"sessionID", "abc"}}},
        {"another first", "theme=dark; sessionID=abc", true, {{"theme", "dark"}, {"sessionID", "abc"}}},
        {"tabs and blanks", " \tsessionID=abc;\t x=1", true, {{"sessionID", "abc"}, {"x", "1"}}},
        {"later wins", "sessionID=a; sessionID=b", true, {{"sessionID", "b"}}},
        {"trailing semicolon", "sessionID=abc;", false, {}},
        {"trailing semicolon and blanks", "sessionID=abc;  ", false, {}},
        {"pair without equals", "sessionID", false, {}},
        {"semicolon in name", "a;b=1", false, {}},
        {"CR in name", std::string("se\rssionID=a"), false, {}},
        {"LF in name", std::string("se\nssionID=a"), false, {}},
        {"NUL in name", std::string("se\0ssionID=a", 12), false, {}},
        {"value ends at CR", "sessionID=abc\rjunk", true, {{"sessionID", "abc"}}},
        {"value ends at NUL", std::string("sessionID=abc\0junk", 18), true, {{"sessionID", "abc"}}},
        {"empty value", "sessionID=", true, {{"sessionID", ""}}},
        {"5000-character name", n5000 + "=1", true, {{n5000, "1"}}},
        {"5001-character name", n5000 + "n=1", false, {}},
        {"5000-character value", "sessionID=" + v5000, true, {{"sessionID", v5000}}},
        {"5001-character value", "sessionID=" + v5000 + "v", false, {}},
    };
    for (const CookieCase& c : cases) {
        std::map<std::string, std::string> cookies;
        EXPECT_EQ(c.ok, parseCookieHeader(c.header, cookies)) << c.name;
        // What a refused header leaves in the map is not tested, so callers should not rely on it.
        if (c.ok) {
            EXPECT_EQ(c.cookies, cookies) << c.name;
        }
    }
}

// A clock the test moves.
struct TestClock {
    timeval now{1000000, 0};
    // The function returned holds a pointer to this object, so the clock must outlive the store
    // using it and must not be moved.
    SessionStore::Clock clock() {
        return [this] { return now; };
    }
};

class Sessions : public ::testing::Test {
protected:
    void SetUp() override { unset_env("OM_WEB_UI_SESSION_ID"); }
    void TearDown() override { unset_env("OM_WEB_UI_SESSION_ID"); }

    std::string cookieOf(const Session& s) { return "sessionID=" + s.id(); }
    // Declared before the store, and so built before it and destroyed after it; the store's clock
    // reads this member.
    TestClock time;
    SessionStore store{time.clock()};
};

TEST_F(Sessions, CheckResults) {
    EXPECT_EQ(sessionNeedsLogin, store.checkSession(nullptr));
    Session* fresh = store.current();
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(24u, fresh->id().size());
    EXPECT_EQ(std::string::npos, fresh->id().find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    // The token has the layout of a version 4 UUID: 8-4-4-4-12 digits with four hyphens make 36
    // characters, and the version digit stands at index 8 + 1 + 4 + 1 = 14.
    EXPECT_EQ(36u, fresh->csrfToken.size());
    EXPECT_EQ('4', fresh->csrfToken[14]);
    EXPECT_FALSE(fresh->authenticated);
    EXPECT_EQ(sessionNeedsLogin, store.checkSession(""));

    const std::string id = fresh->id();
    EXPECT_EQ(sessionNeedsLogin, store.checkSession(("sessionID=" + id).c_str())) << "known, not logged in";
    store.authenticate(*store.find(id));
    EXPECT_EQ(sessionValid, store.checkSession(("theme=x; sessionID=" + id).c_str()));
    // The other cookies of the header end up in the session's properties.
    EXPECT_EQ("x", store.current()->properties.at("theme"));
    EXPECT_EQ(sessionUnknown, store.checkSession("sessionID=nosuchsession"));
    EXPECT_EQ(nullptr, store.current());
    // A header without a sessionID is a bad cookie, not a new visitor: only a null or empty header
    // gets a fresh session here. The next check shows that a parse error wins even when the id is
    // known.
    EXPECT_EQ(sessionBadCookie, store.checkSession("theme=x"));
    EXPECT_EQ(sessionBadCookie, store.checkSession(("sessionID=" + id + ";").c_str()));
}

TEST_F(Sessions, ExpiryKeepsTheIdAndAsksForLoginAgain) {
    store.checkSession(nullptr);
    const std::string id = store.current()->id();
    store.authenticate(*store.current());
    // Each valid check starts the lifetime anew. The second step reaches 2 * lifetime - 2 seconds
    // after the login, which passes only because the first check extended it. The third waits
    // exactly one lifetime, and that already counts as expired.
    time.now.tv_sec += SessionStore::lifetimeSeconds - 1;
    EXPECT_EQ(sessionValid, store.checkSession(("sessionID=" + id).c_str())) << "extended";
    time.now.tv_sec += SessionStore::lifetimeSeconds - 1;
    EXPECT_EQ(sessionValid, store.checkSession(("sessionID=" + id).c_str()));
    time.now.tv_sec += SessionStore::lifetimeSeconds;
    EXPECT_EQ(sessionNeedsLogin, store.checkSession(("sessionID=" + id).c_str()));
    EXPECT_EQ(id, store.current()->id());
    EXPECT_FALSE(store.current()->authenticated);
}

TEST_F(Sessions, OneLoggedInAtATime) {
    store.checkSession(nullptr);
    // The reference is used again after a second session is created, so the store must not move
    // its sessions when it grows.
    Session& first = *store.current();
    store.checkSession(nullptr);
    Session& second = *store.current();
    store.authenticate(first);
    store.authenticate(second);
    EXPECT_FALSE(first.authenticated);
    EXPECT_TRUE(second.authenticated);
}

TEST_F(Sessions, TheThirtyThirdEvictsTheEarliestUnauthenticated) {
    std::vector<std::string> ids;
    for (int i = 0; i < 32; ++i) {
        time.now.tv_usec = i;  // expiries in order of creation
        ASSERT_EQ(sessionNeedsLogin, store.checkSession(nullptr));
        ids.push_back(store.current()->id());
    }
    store.authenticate(*store.find(ids[0]));  // the oldest is logged in and survives
    // Later than the other 32 creation times, so the new session is not itself the first to
    // expire.
    time.now.tv_usec = 100;
    ASSERT_EQ(sessionNeedsLogin, store.checkSession(nullptr));
    EXPECT_EQ(32u, store.size());
    EXPECT_NE(nullptr, store.find(ids[0]));
    EXPECT_EQ(nullptr, store.find(ids[1]));
    EXPECT_NE(nullptr, store.find(ids[2]));
}

// With the store full, the client that holds the most sessions not logged in gives one
// up, the one of them that expires first: a client asking for the login page over and
// over churns through its own, and the login form another client has open stays.
TEST_F(Sessions, AFullStoreTakesFromTheClientHoldingTheMost) {
    // The session being asked for counts towards its client. In the second case "flood" holds one
    // and asks for another, which ties with the two of "op", and the tie goes against the asker:
    // index 2 goes, although index 0 expires sooner. In the third, "b" holds two against one for
    // the others, so its earlier session, index 2, goes.
    const struct {
        const char* name;
        std::vector<std::string> clients;  // one session each, in order of expiry
        std::string asking;
        std::size_t evicted;  // which of them goes
    } cases[] = {
        {"one client asks over and over", {"op", "op2", "flood", "flood", "flood"}, "flood", 2},
        {"the asking client's own first on a tie", {"op", "op", "flood"}, "flood", 2},
        {"a new client takes from the biggest", {"op", "a", "b", "b", "c"}, "new", 2},
        {"all alike: the one that expires first", {"a", "b", "c"}, "new", 0},
    };
    for (const auto& c : cases) {
        // Hides the fixture's store so that each case starts empty; the clock is still the shared
        // one.
        SessionStore store{time.clock()};
        std::vector<std::string> ids;
        // The store filled: the sessions of the case first, then the rest of its room
        // with logged-in ones (a state no real store reaches; they are never taken).
        for (std::size_t i = 0; i < SessionStore::capacity; ++i) {
            time.now.tv_usec = static_cast<long>(i);
            const bool listed = i < c.clients.size();
            ASSERT_EQ(0, store.createSession(listed ? c.clients[i] : "logged-in")) << c.name;
            // The flag is set directly because authenticate() would log out the session before it,
            // leaving just one that cannot be taken.
            if (listed)
                ids.push_back(store.current()->id());
            else
                store.current()->authenticated = true;
        }
        time.now.tv_usec = 100;
        ASSERT_EQ(sessionNeedsLogin, store.checkSession(nullptr, c.asking)) << c.name;
        EXPECT_EQ(c.asking, store.current()->client) << c.name;
        // Compares both ways: the expected session must be gone and the other listed ones must
        // still be there.
        for (std::size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(i == c.evicted, store.find(ids[i]) == nullptr) << c.name << ": session " << i;
    }
}

// Forty login pages for one client after another client's: the other's stays.
TEST_F(Sessions, ALoginPageOutlivesFortyOfAnotherClient) {
    // Created first, this session expires first, so eviction by age alone would take it. With it,
    // 31 of the forty fill the store's 32 places, and the remaining nine each have to push out one
    // of their own client's.
    store.checkSession(nullptr, "192.0.2.1");
    const std::string operatorId = store.current()->id();
    for (int i = 0; i < 40; ++i) {
        time.now.tv_usec = i + 1;
        ASSERT_EQ(sessionNeedsLogin, store.checkSession(nullptr, "192.0.2.9")) << i;
    }
    EXPECT_EQ(SessionStore::capacity, store.size());
    EXPECT_NE(nullptr, store.find(operatorId));
    EXPECT_EQ(sessionNeedsLogin, store.checkSession(("sessionID=" + operatorId).c_str(), "192.0.2.1"));
}

TEST_F(Sessions, FullOfLoggedInSessionsRefusesANewOne) {
    for (int i = 0; i < 32; ++i) {
        ASSERT_EQ(sessionNeedsLogin, store.checkSession(nullptr));
        store.current()->authenticated = true;  // a state only a broken store could reach; the limit holds anyway
    }
    // None of the sessions may be evicted, so both ways of creating one refuse.
    EXPECT_EQ(sessionStoreFull, store.checkSession(nullptr));
    EXPECT_EQ(sessionStoreFull, store.createSession());
}

TEST_F(Sessions, HandedOverIdIsAcceptedOnce) {
    // The store already exists at this point, so it must read the variable later than its
    // construction. The wrong id, different in its last letter alone, does not use up the
    // handover.
    set_env("OM_WEB_UI_SESSION_ID", "handedoverhandedoverhand");
    EXPECT_EQ(sessionUnknown, store.checkSession("sessionID=handedoverhandedoverhanX"));
    EXPECT_EQ(sessionHandedOver, store.checkSession("sessionID=handedoverhandedoverhand"));
    ASSERT_NE(nullptr, store.current());
    EXPECT_TRUE(store.current()->authenticated);
    // The second time the id is found as an ordinary logged-in session, hence the different
    // result.
    EXPECT_EQ(sessionValid, store.checkSession("sessionID=handedoverhandedoverhand"));
}

TEST_F(Sessions, LoginRenewsTheIdAndTheToken) {
    store.checkSession("sessionID=x");  // unknown: nothing current
    store.checkSession(nullptr);
    const std::string oldId = store.current()->id();
    const std::string oldToken = store.current()->csrfToken;
    // Works on the current session, which is why one is created just before; the check with an
    // unknown id leaves none.
    Session& renewed = store.renewAndAuthenticate();
    EXPECT_NE(oldId, renewed.id());
    EXPECT_NE(oldToken, renewed.csrfToken);
    EXPECT_TRUE(renewed.authenticated);
    EXPECT_EQ(nullptr, store.find(oldId)) << "the id known before the login must not log in";
    EXPECT_EQ(sessionUnknown, store.checkSession(("sessionID=" + oldId).c_str()));
}

TEST_F(Sessions, IdsAndTokensDoNotRepeat) {
    std::set<std::string> ids, tokens;
    // As many as the store holds, so nothing is evicted on the way. The sets drop duplicates, so
    // 32 entries mean 32 different values.
    for (int i = 0; i < 32; ++i) {
        store.checkSession(nullptr);
        ids.insert(store.current()->id());
        tokens.insert(store.current()->csrfToken);
    }
    EXPECT_EQ(32u, ids.size());
    EXPECT_EQ(32u, tokens.size());
}

}  // namespace
