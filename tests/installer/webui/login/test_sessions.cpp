/*
 * Exercises the parsing of a Cookie header and a session store driven by a clock the test sets.
 * checkSession reads a header, classifies the browser and leaves the session it found as the
 * current one, or none; renewAndAuthenticate then logs in, replacing the current session or adding
 * one when there is none. So the tests call clearCurrent, or check an unknown id, before a login
 * that must stand for another browser. Expiry, the store's capacity and an id handed over through
 * the environment are covered on the same store.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Environment.h"
#include "installer/webui/login/Sessions.h"

using namespace pageserver;

namespace {

struct CookieCase {
    const char* name;
    std::string header;
    bool ok;
    // Compared only where ok is true; the empty maps of the refused rows say nothing about what
    // parsing leaves behind.
    std::map<std::string, std::string> cookies;
};

TEST(CookieHeader, Table) {
    // Both limits are inclusive: 5000 characters pass and one more refuses the header, for names
    // and values alike.
    const std::string n5000(5000, 'n'), v5000(5000, 'v');
    // Rows with a NUL give the length explicitly (12 and 18 bytes), since a plain literal would
    // end at the NUL and the case would test a shorter header.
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
        if (c.ok) {
            EXPECT_EQ(c.cookies, cookies) << c.name;
        }
    }
}

// A clock the test moves.
struct TestClock {
    timeval now{1000000, 0};
    SessionStore::Clock clock() {
        // Captures the clock by address, so a later change of now is seen by the store; the clock
        // must therefore outlive the store and stay where it is.
        return [this] { return now; };
    }
};

class Sessions : public ::testing::Test {
protected:
    // The environment belongs to the whole process: an id inherited or left by another test could
    // be accepted as handed over and change the results here.
    void SetUp() override { unset_env("OM_WEB_UI_SESSION_ID"); }
    void TearDown() override { unset_env("OM_WEB_UI_SESSION_ID"); }

    std::string cookieOf(const Session& s) { return "sessionID=" + s.id(); }
    TestClock time;
    // Declared after time, which its initializer uses; members are destroyed in reverse, so the
    // clock also outlives the store.
    SessionStore store{time.clock()};
};

TEST_F(Sessions, CheckResults) {
    EXPECT_EQ(sessionNeedsLogin, store.checkSession(nullptr));
    EXPECT_EQ(sessionNeedsLogin, store.checkSession(""));
    EXPECT_EQ(nullptr, store.current());
    EXPECT_EQ(0u, store.size()) << "a browser that has not logged in has no session";

    Session& fresh = store.renewAndAuthenticate();
    EXPECT_EQ(24u, fresh.id().size());
    EXPECT_EQ(std::string::npos, fresh.id().find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(36u, fresh.csrfToken.size());
    // In a UUID's 8-4-4-4-12 layout the version digit is at index 8 + 1 + 4 + 1 = 14; a 4 there
    // marks a random one.
    EXPECT_EQ('4', fresh.csrfToken[14]);
    EXPECT_TRUE(fresh.authenticated);
    const std::string id = fresh.id();
    EXPECT_EQ(sessionValid, store.checkSession(("theme=x; sessionID=" + id).c_str()));
    // The header's other cookies end up in the session's properties.
    EXPECT_EQ("x", store.current()->properties.at("theme"));
    EXPECT_EQ(sessionUnknown, store.checkSession("sessionID=nosuchsession"));
    EXPECT_EQ(nullptr, store.current());
    EXPECT_EQ(sessionBadCookie, store.checkSession("theme=x"));
    // The id is valid, but the trailing semicolon makes the whole header unparsable, so the
    // session is not even looked up.
    EXPECT_EQ(sessionBadCookie, store.checkSession(("sessionID=" + id + ";").c_str()));

    // With nothing current the next login adds a second session, which logs the first one out but
    // keeps it known.
    store.clearCurrent();
    store.renewAndAuthenticate();
    EXPECT_EQ(sessionNeedsLogin, store.checkSession(("sessionID=" + id).c_str())) << "known, logged out";
    EXPECT_EQ(id, store.current()->id());
}

TEST_F(Sessions, ExpiryKeepsTheIdAndAsksForLoginAgain) {
    const std::string id = store.renewAndAuthenticate().id();
    time.now.tv_sec += SessionStore::lifetimeSeconds - 1;
    EXPECT_EQ(sessionValid, store.checkSession(("sessionID=" + id).c_str())) << "extended";
    // Now 2 * lifetimeSeconds - 2 after the login: valid only because the check before moved the
    // expiry on.
    time.now.tv_sec += SessionStore::lifetimeSeconds - 1;
    EXPECT_EQ(sessionValid, store.checkSession(("sessionID=" + id).c_str()));
    // Exactly one lifetime after the last check already counts as expired.
    time.now.tv_sec += SessionStore::lifetimeSeconds;
    EXPECT_EQ(sessionNeedsLogin, store.checkSession(("sessionID=" + id).c_str()));
    EXPECT_EQ(id, store.current()->id());
    EXPECT_FALSE(store.current()->authenticated);
}

TEST_F(Sessions, OneLoggedInAtATime) {
    Session& first = store.renewAndAuthenticate();
    store.clearCurrent();
    Session& second = store.renewAndAuthenticate();
    EXPECT_FALSE(first.authenticated);
    EXPECT_TRUE(first.replaced);
    EXPECT_TRUE(second.authenticated);
    // Logs in a session that is not the current one; the single login moves back to it. Both
    // references are still used here, so adding a session must not move or drop the earlier one.
    store.authenticate(first);
    EXPECT_FALSE(second.authenticated);
    EXPECT_TRUE(first.authenticated);
}

// Browsers logging in in turn on a clock the test moves: the store never holds more
// than its 32, also when the page finds the session it checked for gone afterwards (a
// password check lets the state go meanwhile); the one that logged in last is the one
// logged in; those that go are those logged out that expire first; a browser logging
// in again gives up its earlier session.
TEST_F(Sessions, BrowsersLoggingInInTurnNeverOverfillTheStore) {
    const struct {
        const char* name;
        int browsers;
        int logins;  // browser n % browsers logs in at the n-th
        long stepSeconds;
        bool sessionGoneDuringCheck;
        std::size_t held;  // sessions at the end: those of the latest logins
    } cases[] = {
        {"33 browsers, a second apart", 33, 33, 1, false, 32},
        {"100 browsers, a millisecond apart", 100, 100, 0, false, 32},
        {"40 browsers, an hour apart: all but the last expired", 40, 40, 3600, false, 32},
        {"40 browsers whose session went during the check", 40, 40, 1, true, 32},
        {"3 browsers, 40 logins", 3, 40, 1, false, 3},
        {"one browser, 40 logins", 1, 40, 1, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SessionStore store{time.clock()};
        std::vector<std::string> cookieOf(static_cast<std::size_t>(c.browsers));
        std::vector<std::string> order;
        for (int n = 0; n < c.logins; ++n) {
            time.now.tv_sec += c.stepSeconds;
            // The clock runs on across the cases: 33 + 100 + 40 + 40 + 40 + 40 logins add 293 ms
            // to the starting 0, so the microseconds do not wrap and time does not step back.
            time.now.tv_usec = (time.now.tv_usec + 1000) % 1000000;
            std::string& cookie = cookieOf[static_cast<std::size_t>(n % c.browsers)];
            const std::string header = "sessionID=" + cookie;
            store.checkSession(cookie.empty() ? nullptr : header.c_str());
            // Login ids hold only the letters a to z, so this one, with its blank, matches no
            // session.
            if (c.sessionGoneDuringCheck) store.makeCurrent("gone meanwhile");
            const Session& session = store.renewAndAuthenticate();
            cookie = session.id();
            order.push_back(cookie);
            ASSERT_LE(store.size(), SessionStore::capacity) << "login " << n;
            EXPECT_EQ(sessionValid, store.checkSession(("sessionID=" + cookie).c_str())) << "login " << n;
            // The previous session may be gone: with one browser, each login replaces it.
            if (order.size() > 1 && store.find(order[order.size() - 2]) != nullptr) {
                EXPECT_EQ(sessionNeedsLogin, store.checkSession(("sessionID=" + order[order.size() - 2]).c_str()))
                    << "login " << n << ": the one before is logged out";
            }
        }
        EXPECT_EQ(c.held, store.size());
        // The last held logins must remain: with 33 logins and 32 held, i = 0 gives 32 >= 33,
        // gone, and i = 1 gives 33 >= 33, kept.
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(i + c.held >= order.size(), store.find(order[i]) != nullptr) << "login " << i;
    }
}

TEST_F(Sessions, AFullStoreMakesRoomForTheHandedOverSession) {
    for (std::size_t i = 0; i < SessionStore::capacity; ++i) {
        // One microsecond apart, so each session has an expiry of its own and the first to expire
        // is unambiguous.
        time.now.tv_usec = static_cast<long>(i);
        store.clearCurrent();
        store.renewAndAuthenticate();
    }
    set_env("OM_WEB_UI_SESSION_ID", "handedoverhandedoverhand");
    EXPECT_EQ(sessionHandedOver, store.checkSession("sessionID=handedoverhandedoverhand"));
    // Still at capacity: one of the earlier sessions went to admit this one.
    EXPECT_EQ(SessionStore::capacity, store.size());
    EXPECT_TRUE(store.current()->authenticated);
}

TEST_F(Sessions, HandedOverIdIsAcceptedOnce) {
    set_env("OM_WEB_UI_SESSION_ID", "handedoverhandedoverhand");
    // A wrong last character is refused without using up the handed-over id, which the next check
    // still accepts.
    EXPECT_EQ(sessionUnknown, store.checkSession("sessionID=handedoverhandedoverhanX"));
    EXPECT_EQ(sessionHandedOver, store.checkSession("sessionID=handedoverhandedoverhand"));
    ASSERT_NE(nullptr, store.current());
    EXPECT_TRUE(store.current()->authenticated);
    // The second time it is an ordinary session found in the store, no longer a handover.
    EXPECT_EQ(sessionValid, store.checkSession("sessionID=handedoverhandedoverhand"));
}

TEST_F(Sessions, LoginRenewsTheIdAndTheToken) {
    store.checkSession("sessionID=x");  // unknown: nothing current
    const std::string oldId = store.renewAndAuthenticate().id();
    const std::string oldToken = store.current()->csrfToken;
    // Expired, the session still becomes current when checked, so the login below replaces it
    // instead of adding another.
    time.now.tv_sec += SessionStore::lifetimeSeconds;
    ASSERT_EQ(sessionNeedsLogin, store.checkSession(("sessionID=" + oldId).c_str()));
    Session& renewed = store.renewAndAuthenticate();
    EXPECT_NE(oldId, renewed.id());
    EXPECT_NE(oldToken, renewed.csrfToken);
    EXPECT_TRUE(renewed.authenticated);
    EXPECT_EQ(nullptr, store.find(oldId)) << "the id known before the login must not log in";
    EXPECT_EQ(sessionUnknown, store.checkSession(("sessionID=" + oldId).c_str()));
}

TEST_F(Sessions, IdsAndTokensDoNotRepeat) {
    std::set<std::string> ids, tokens;
    for (int i = 0; i < 32; ++i) {
        // Without this each login would renew the same session instead of adding one.
        store.clearCurrent();
        const Session& session = store.renewAndAuthenticate();
        ids.insert(session.id());
        tokens.insert(session.csrfToken);
    }
    // A set drops duplicates, so 32 entries after 32 logins mean that no id came twice.
    EXPECT_EQ(32u, ids.size());
    EXPECT_EQ(32u, tokens.size());
}

}  // namespace
