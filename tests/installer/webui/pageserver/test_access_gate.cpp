#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/foundation/Environment.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/RequestStanding.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"
#include "support_page_handlers.h"
#include "support_page_server.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

// The gate over a back end that is at the summary page, with a clock that stands.
class Gate : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::quietLog();
        unset_env("OM_WEB_UI_SESSION_ID");
        state.secret = "abcdefghijabcdefghij";
    }
    void TearDown() override { unset_env("OM_WEB_UI_SESSION_ID"); }

    HandlerArg request(const std::string& method, const std::string& cookie, const std::string& query = "",
                       const std::string& body = "") {
        HandlerArg arg;
        arg.method = method;
        if (!cookie.empty()) arg.headers["Cookie"] = cookie;
        arg.hasQuery = !query.empty();
        arg.query = query;
        arg.body = body;
        return arg;
    }

    // Logs a browser in by the secret and returns its cookie.
    std::string loggedIn() {
        HandlerArg arg = request("GET", "", "secret=abcdefghijabcdefghij");
        EXPECT_FALSE(pagetest::checkAccessAsTheKit(state, arg));
        return "sessionID=" + state.sessions.current()->id();
    }

    std::vector<std::string> requests;
    PageServerState state{[] {
                              return timeval{1000000, 0};
                          },
                          [this](const std::string& r) {
                              requests.push_back(r);
                              return std::string("<omnisetup status=\"ok\"><page id=\"examine\"/></omnisetup>");
                          }};
};

TEST_F(Gate, LoggedInGetPassesAndPostNeedsTheToken) {
    const std::string cookie = loggedIn();
    HandlerArg get = request("GET", cookie);
    EXPECT_TRUE(pagetest::checkAccessAsTheKit(state, get));
    EXPECT_EQ(0u, get.written);

    const std::string token = state.sessions.current()->csrfToken;
    HandlerArg right = request("POST", cookie, "", "a=1&csrf_token=" + token);
    EXPECT_TRUE(pagetest::checkAccessAsTheKit(state, right));
    EXPECT_EQ(0u, right.written);

    // The whole decoded value is the token: a NUL or anything else after it is no token.
    for (const std::string& body : {std::string("a=1"), "csrf_token=" + token.substr(1), std::string("csrf_token="),
                                    "csrf_token=" + token + "%00junk", "csrf_token=" + token + "%00",
                                    "csrf_token=" + token + "x"}) {
        HandlerArg wrong = request("POST", cookie, "", body);
        EXPECT_FALSE(pagetest::checkAccessAsTheKit(state, wrong)) << body;
        EXPECT_EQ(0u, wrong.output().find("HTTP/1.1 403 Forbidden\r\n")) << body;
    }
    HandlerArg still = request("GET", cookie);
    EXPECT_TRUE(pagetest::checkAccessAsTheKit(state, still)) << "a refused post leaves the session valid";
}

// The session id and the form token are the keys of the logged-in browser: the log
// says what the gate checked, never with them.
TEST_F(Gate, TheLogNamesNeitherTheSessionIdNorTheToken) {
    testsupport::LogFile log;
    const std::string cookie = loggedIn();
    const std::string id = cookie.substr(cookie.find('=') + 1);
    const std::string token = state.sessions.current()->csrfToken;
    HandlerArg right = request("POST", cookie, "", "csrf_token=" + token);
    EXPECT_TRUE(pagetest::checkAccessAsTheKit(state, right));
    HandlerArg wrong = request("POST", cookie, "", "csrf_token=" + token.substr(1));
    EXPECT_FALSE(pagetest::checkAccessAsTheKit(state, wrong));
    const std::string text = log.text();
    EXPECT_NE(text.find("Get csrf_token for session with id: ********; token: ********"), std::string::npos) << text;
    EXPECT_NE(text.find("Invalid csrf_token: '********' != '********'"), std::string::npos) << text;
    EXPECT_EQ(text.find(id), std::string::npos) << text;
    EXPECT_EQ(text.find(token.substr(1)), std::string::npos) << text;
}

TEST_F(Gate, SecretLoginRedirectsWithTheNewCookie) {
    // The browser's earlier session, logged out by another login since.
    const std::string oldId = state.sessions.renewAndAuthenticate().id();
    state.sessions.clearCurrent();
    state.sessions.renewAndAuthenticate();
    HandlerArg arg = request("GET", "sessionID=" + oldId, "x=1&secret=abcdefghijabcdefghij");
    EXPECT_FALSE(pagetest::checkAccessAsTheKit(state, arg));
    const std::string newId = state.sessions.current()->id();
    EXPECT_NE(oldId, newId);
    EXPECT_EQ("HTTP/1.1 303 See Other\r\nLocation: /examine.html\r\nSet-Cookie: sessionID=" + newId +
                  "; HttpOnly; SameSite=Strict\r\n\r\n",
              arg.output());
    EXPECT_EQ(HandlerArg::endOfOutput, arg.flags);
    EXPECT_TRUE(state.secret.empty());
    EXPECT_EQ(nullptr, state.sessions.find(oldId));
}

// The one-time link vouches for its request to the kit until it has logged a browser
// in, and not after: the kit's admission and the login read one secret. A spent link
// was vouched for as long as the page server ran, so that a crowd carrying it was
// never held to its address's caps.
TEST_F(Gate, TheSpentLinkVouchesForNobody) {
    const kit::HttpKit::Standing standing = requestStanding(state.sessions, state.secret);
    const struct {
        const char* query;
        bool before;
    } queries[] = {
        {"secret=abcdefghijabcdefghij", true},
        {"x=1&secret=abcdefghijabcdefghij", true},
        {"secret=abcdefghijabcdefghiX", false},
        {"secret=", false},
        {"", false},
    };
    for (const auto& q : queries) EXPECT_EQ(q.before, standing(q.query, "")) << "before the login: " << q.query;
    const std::string cookie = loggedIn();
    for (const auto& q : queries) EXPECT_FALSE(standing(q.query, "")) << "after the login: " << q.query;
    EXPECT_TRUE(standing("secret=abcdefghijabcdefghij", cookie)) << "the logged-in session still vouches";
}

TEST_F(Gate, SecureCookieOnHttps) {
    HandlerArg arg = request("GET", "");
    arg.https = true;
    pagetest::checkAccessAsTheKit(state, arg);
    EXPECT_NE(std::string::npos, arg.output().find("; secure; HttpOnly; SameSite=Strict\r\n"));
}

TEST_F(Gate, HandedOverIdRedirectsAndLogsIn) {
    set_env("OM_WEB_UI_SESSION_ID", "handedoverhandedoverhand");
    HandlerArg arg = request("GET", "sessionID=handedoverhandedoverhand", "locale=de_DE");
    EXPECT_FALSE(pagetest::checkAccessAsTheKit(state, arg));
    EXPECT_EQ(0u, arg.output().find("HTTP/1.1 303 See Other\r\nLocation: /examine.html\r\n"
                                    "Set-Cookie: sessionID=handedoverhandedoverhand; HttpOnly"));
    ASSERT_FALSE(requests.empty());
    EXPECT_NE(std::string::npos, requests.back().find("<locale name=\"de_DE\" />"));
    HandlerArg next = request("GET", "sessionID=handedoverhandedoverhand", "locale=en_US");
    EXPECT_TRUE(pagetest::checkAccessAsTheKit(state, next));
}

// A browser logged out by another one's login is told why on its next request, a form
// posted then too (and that post changes nothing); once told, it sees the plain login.
TEST_F(Gate, ABrowserLoggedOutByAnotherLoginIsToldWhyOnce) {
    const std::string told = Messages::getMessage(msg::web_logged_out_by_another);
    for (const char* method : {"GET", "POST"}) {
        SCOPED_TRACE(method);
        state.secret = "abcdefghijabcdefghij";
        const std::string first = loggedIn();
        const std::string token = state.sessions.current()->csrfToken;
        set_env("OM_WEB_UI_SESSION_ID", "handedoverhandedoverhand" + std::string(method));
        HandlerArg second = request("GET", "sessionID=handedoverhandedoverhand" + std::string(method));
        pagetest::checkAccessAsTheKit(state, second);
        requests.clear();

        HandlerArg next = request(method, first, "", "csrf_token=" + token + "&login=x&password=y");
        EXPECT_FALSE(pagetest::checkAccessAsTheKit(state, next));
        EXPECT_NE(std::string::npos, next.output().find(told)) << next.output();
        EXPECT_EQ(std::string::npos, next.output().find("msg-error"));
        EXPECT_TRUE(requests.empty()) << requests.front();
        HandlerArg after = request("GET", first);
        EXPECT_FALSE(pagetest::checkAccessAsTheKit(state, after));
        EXPECT_EQ(std::string::npos, after.output().find(told)) << "told once";
        EXPECT_NE(std::string::npos, after.output().find("name=\"password\""));
    }
    HandlerArg fresh = request("GET", "");
    pagetest::checkAccessAsTheKit(state, fresh);
    EXPECT_EQ(std::string::npos, fresh.output().find(told)) << "a browser never logged in is told nothing";
}

// One login page serves a visit and the answer to a post that did not log in: a visit
// shows the page's notices (here: that the login link followed no longer works), the
// answer shows why the post did not log in instead; a change of language is no failure.
TEST_F(Gate, TheLoginPageShowsItsNoticesOnAVisitAndWhyAPostDidNotLogIn) {
    const std::string deadLink = "secret=wrongwrongwrongwrong";
    const std::string wrongLogin = "login_locale=en_US&login=no-such-user&password=x";
    const struct {
        const char* name;
        bool post;
        std::string fields;
        bool withToken;
        const char* messageKey;  // the text of the message block, or nullptr for none
        bool linkNotice;
    } rows[] = {
        {"a visit", false, "", false, nullptr, true},
        {"a login nobody may use", true, wrongLogin, true, "web_bad_login", false},
        {"a form without its token", true, wrongLogin, false, "web_login_form_expired", false},
        {"a change of language", true, "login_locale=de_DE&login=&password=", true, nullptr, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HandlerArg visit = request("GET", "", deadLink);
        EXPECT_FALSE(pagetest::checkAccessAsTheKit(state, visit));
        std::string page = visit.output();
        if (row.post) {
            const std::string field = "name=\"csrf_token\" value=\"";
            const std::size_t found = page.find(field);
            ASSERT_NE(std::string::npos, found);
            const std::size_t at = found + field.size();
            const std::string token = page.substr(at, page.find('"', at) - at);
            HandlerArg post = request("POST", pagetest::cookiesAfter("", pagetest::parseResponse(page)), deadLink,
                                      row.fields + (row.withToken ? "&csrf_token=" + token : ""));
            EXPECT_FALSE(pagetest::checkAccessAsTheKit(state, post));
            page = post.output();
        }
        const std::string message = row.messageKey ? MessagesForTesting::text(row.messageKey) : "";
        Messages::setLocale("en_US");
        EXPECT_EQ(0u, page.find("HTTP/1.1 200 OK\r\n"));
        EXPECT_NE(std::string::npos, page.find("name=\"password\""));
        if (row.messageKey)
            EXPECT_NE(std::string::npos, page.find("<div class=\"msg-error\">" + message + "</div>")) << page;
        else
            EXPECT_EQ(std::string::npos, page.find("msg-error")) << page;
        EXPECT_EQ(row.linkNotice, page.find("<p class=\"msg-warning\">") != std::string::npos) << page;
    }
}

// Arabic and Hebrew read from right to left: their pages say so, the others' say left
// to right, each with its language.
TEST(PageLanguage, TheDirectionAndLanguageOfEveryPageFollowTheLocale) {
    testsupport::quietLog();
    const struct {
        const char* locale;
        const char* html;
    } cases[] = {
        {"ar", "<html lang=\"ar\" dir=\"rtl\">"},
        {"he_IL", "<html lang=\"he\" dir=\"rtl\">"},
        {"ja_JP", "<html lang=\"ja\" dir=\"ltr\">"},
        {"en_US", "<html lang=\"en\" dir=\"ltr\">"},
    };
    for (const auto& c : cases) {
        Messages::setLocale(c.locale);
        PageServerState state([] { return timeval{1000000, 0}; },
                              [](const std::string&) { return std::string("<omnisetup status=\"ok\"/>"); });
        HandlerArg arg;
        arg.method = "GET";
        pagetest::checkAccessAsTheKit(state, arg);
        EXPECT_NE(std::string::npos, arg.output().find(c.html)) << c.locale << "\n" << arg.output().substr(0, 400);
    }
    Messages::setLocale("en_US");
}

TEST_F(Gate, PostStillArrivingWritesNothing) {
    HandlerArg arg = request("POST", "");
    arg.flags = HandlerArg::morePostData;
    EXPECT_FALSE(pagetest::checkAccessAsTheKit(state, arg));
    EXPECT_EQ(0u, arg.written);
    EXPECT_EQ(0u, state.sessions.size());
}

// Only logins fill the store: with it full, a new browser still gets the login page,
// its login makes room, and the store never holds more than its capacity.
TEST_F(Gate, AFullStoreStillShowsTheLoginPageAndLogsIn) {
    for (std::size_t i = 0; i < SessionStore::capacity; ++i) {
        state.sessions.clearCurrent();
        state.sessions.renewAndAuthenticate();
    }
    for (const char* cookie : {"", "sessionID=zzz"}) {
        HandlerArg arg = request("GET", cookie);
        EXPECT_FALSE(pagetest::checkAccessAsTheKit(state, arg));
        EXPECT_NE(std::string::npos, arg.output().find("name=\"password\"")) << cookie;
        EXPECT_EQ(std::string::npos, arg.output().find("Too many sessions.")) << cookie;
    }
    HandlerArg login = request("GET", "", "secret=abcdefghijabcdefghij");
    EXPECT_FALSE(pagetest::checkAccessAsTheKit(state, login));
    EXPECT_EQ(0u, login.output().find("HTTP/1.1 303 See Other\r\n"));
    EXPECT_EQ(SessionStore::capacity, state.sessions.size());
}

TEST_F(Gate, LocaleQueryNamesOnlyALanguageOfTheTable) {
    const std::string cookie = loggedIn();
    requests.clear();
    HandlerArg bad = request("GET", cookie, "locale=de_DE\"/><x");
    EXPECT_TRUE(pagetest::checkAccessAsTheKit(state, bad));
    EXPECT_TRUE(requests.empty());
    HandlerArg good = request("GET", cookie, "locale=fr_FR");
    EXPECT_TRUE(pagetest::checkAccessAsTheKit(state, good));
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>"
        "<request><command value=\"set_locale\" /><locale name=\"fr_FR\" /></request>\n",
        requests[0]);
    HandlerArg back = request("GET", cookie, "locale=en_US");
    pagetest::checkAccessAsTheKit(state, back);
}

}  // namespace
