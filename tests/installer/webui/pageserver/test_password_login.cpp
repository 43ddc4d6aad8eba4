#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <security/pam_appl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "common/foundation/Environment.h"
#include "common/foundation/Text.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/kit/ClientKey.h"
#include "installer/webui/kit/HttpKit.h"
#include "installer/webui/login/LoginLimit.h"
#include "installer/webui/login/PasswordCheck.h"
#include "installer/webui/login/PasswordCheckThread.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/PageServer.h"
#include "messages/Languages.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"
#include "support_crowd.h"
#include "support_delayed_link.h"
#include "support_page_handlers.h"
#include "support_page_server.h"

using namespace pageserver;
using namespace pageserver::kit;

// Linux-PAM with a known password and without root's: Debian's PAM wrapper loads the
// services from a folder of ours, where the matrix module checks a password file of
// ours. The wrapper works when it is preloaded, so this program starts itself again
// with it before any test runs.
namespace {

const char* const wrapperLibrary = "libpam_wrapper.so";
const char* const matrixModule = "/usr/lib/x86_64-linux-gnu/pam_wrapper/pam_matrix.so";
// Counts the checks PAM runs (a line each in "calls"); while a fifo "hold" exists, says
// "held" into "held" and waits until "hold" is written; while a file "delay" exists,
// takes as many seconds as it says, as pam_unix does after a wrong password; a file
// "stall" makes the one check that finds it take that many seconds (a PAM module that
// does not answer), and says "woke" into "woke" afterwards.
const char* const execModule = "/usr/lib/x86_64-linux-gnu/security/pam_exec.so";
const char* const rightPassword = "c0rrect horse";
const char* const otherUser = "nobody";
const char* const otherPassword = "nobody's own";

class PamWrapper : public ::testing::Environment {
public:
    void SetUp() override {
        if (get_env("PAM_WRAPPER") == "1") {
            // Loaded here it stays; the commands started from here (the checks' probe
            // among them) need none of it, and each process that loads it sweeps the
            // wrapper's folders it takes for stale, one still being made among them.
            ::unsetenv("LD_PRELOAD");
            return;
        }
        // The wrapper keeps its configuration in /tmp/pam.<letter> and clears such folders
        // it takes for stale: two test programs on one /tmp take each other's and remove
        // them half made. Each program gets a /tmp of its own (the exec below keeps it).
        pagetest::privateTmp();
        char dir[] = "/tmp/omnisetup-pam-XXXXXX";
        if (::mkdtemp(dir) == nullptr) std::abort();
        const std::string user = currentUserName();
        std::ofstream passdb(std::string(dir) + "/passdb");
        for (const char* service : {"system-auth", "common-auth", "other"}) {
            passdb << user << ":" << rightPassword << ":" << service << "\n";
            passdb << otherUser << ":" << otherPassword << ":" << service << "\n";
            std::ofstream(std::string(dir) + "/" + service)
                << "auth optional " << execModule << " " << dir << "/probe\n"
                << "auth required " << matrixModule << " passdb=" << dir << "/passdb\n"
                << "account required " << matrixModule << " passdb=" << dir << "/passdb\n";
        }
        passdb.close();
        std::ofstream probe(std::string(dir) + "/probe");
        probe << "#!/bin/sh\n"
              << "echo call >> " << dir << "/calls\n"
              << "if [ -p " << dir << "/hold ]; then echo held > " << dir << "/held; /bin/cat " << dir
              << "/hold > /dev/null; fi\n"
              << "if [ -f " << dir << "/delay ]; then sleep \"$(cat " << dir << "/delay)\"; fi\n"
              << "if [ -f " << dir << "/stall ]; then s=$(cat " << dir << "/stall); rm -f " << dir
              << "/stall; sleep \"$s\"; echo woke >> " << dir << "/woke; fi\n";
        probe.close();
        ::chmod((std::string(dir) + "/probe").c_str(), 0755);
        set_env("LD_PRELOAD", wrapperLibrary);
        set_env("PAM_WRAPPER", "1");
        set_env("PAM_WRAPPER_SERVICE_DIR", dir);
        set_env("OMNISETUP_PAM_TEST_DIR", dir);
        std::ifstream cmdline("/proc/self/cmdline");
        std::stringstream all;
        all << cmdline.rdbuf();
        std::vector<std::string> words;
        std::string word;
        while (std::getline(all, word, '\0')) words.push_back(word);
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(&w[0]);
        argv.push_back(nullptr);
        ::execv("/proc/self/exe", argv.data());
        std::abort();
    }
    void TearDown() override {
        const std::string dir = get_env("OMNISETUP_PAM_TEST_DIR");
        if (dir.rfind("/tmp/omnisetup-pam-", 0) == 0) {
            for (const char* f : {"passdb", "system-auth", "common-auth", "other", "probe", "calls", "hold", "held", "delay",
                                  "stall", "woke"})
                ::unlink((dir + "/" + f).c_str());
            ::rmdir(dir.c_str());
        }
    }
};
::testing::Environment* const pamWrapper = ::testing::AddGlobalTestEnvironment(new PamWrapper);

std::string testDir() { return get_env("OMNISETUP_PAM_TEST_DIR"); }

// How often PAM has checked a password so far.
std::size_t pamChecks() {
    std::ifstream calls(testDir() + "/calls");
    std::size_t lines = 0;
    for (std::string line; std::getline(calls, line);) ++lines;
    return lines;
}

// The wrapper copies the services into a folder of its own at each process's first
// PAM call, unguarded: two threads making that first call at once (guessers' checks
// in a fork that serves pages) take one letter of folder twice and check against a
// folder without the services. Made here, before the checking threads, with no check.
void wrapperReady() {
    pam_handle_t* handle = nullptr;
    const pam_conv none{nullptr, nullptr};
    if (::pam_start("other", currentUserName().c_str(), &none, &handle) != PAM_SUCCESS) std::abort();
    ::pam_end(handle, PAM_SUCCESS);
}

// The token a login page carries in its form.
// expected: a page without one is a fault (not so for guessers while the server stops).
std::string tokenOf(const std::string& page, bool expected = true) {
    const std::string field = "name=\"csrf_token\" value=\"";
    const std::size_t at = page.find(field);
    if (expected) {
        EXPECT_NE(std::string::npos, at) << "the login page carries its token";
    }
    if (at == std::string::npos) return std::string();
    const std::size_t begin = at + field.size();
    return page.substr(begin, page.find('"', begin) - begin);
}

// A browser talking to the page server's gate directly: it keeps the cookies the
// answers set and sends them back, as a browser does.
struct Browser {
    std::string cookies;
    HandlerArg send(PageServerState& state, const std::string& method, const std::string& body = "",
                    const std::string& from = "192.0.2.1") {
        HandlerArg arg;
        arg.method = method;
        arg.remoteAddress = from;
        if (!cookies.empty()) arg.headers["Cookie"] = cookies;
        arg.body = body;
        pagetest::checkAccessAsTheKit(state, arg);
        cookies = pagetest::cookiesAfter(cookies, pagetest::parseResponse(arg.output()));
        return arg;
    }
    // The value of one of its cookies, or empty.
    std::string cookie(const std::string& name) const {
        const std::string pairs = "; " + cookies;
        const std::size_t at = pairs.find("; " + name + "=");
        if (at == std::string::npos) return "";
        const std::size_t begin = at + name.size() + 3;
        return pairs.substr(begin, pairs.find(';', begin) - begin);
    }
    // Forgets its session (a login page is then what it gets).
    void leaveSession() {
        cookies = pagetest::cookiesAfter(cookies,
                                         pagetest::parseResponse("HTTP/1.1 200 OK\r\nSet-Cookie: sessionID=\r\n\r\n"));
    }
};

struct Fixture {
    Fixture()
        : state([this] { return timeval{seconds, micros}; },
                [this](const std::string& request) {
                    requests.push_back(request);
                    return std::string("<omnisetup status=\"ok\"><page id=\"summary\"/></omnisetup>");
                }) {
        testsupport::quietLog();
    }
    // Each post comes a little later than the one before: all addresses together get a
    // few password checks a second.
    void later() {
        micros += stepMicros;
        seconds += micros / 1000000;
        micros %= 1000000;
    }
    // The login page, as long as the browser's session is not logged in.
    HandlerArg loginPage(Browser& b) {
        const Session* known = state.sessions.find(b.cookie("sessionID"));
        if (known != nullptr && known->authenticated) b.leaveSession();
        return b.send(state, "GET");
    }
    // The login page's form posted back, with its token unless withToken is false.
    HandlerArg loginPost(const std::string& body, const std::string& from = "192.0.2.1", bool withToken = true) {
        later();
        const std::string token = tokenOf(loginPage(browser).output());
        cookie = browser.cookie("sessionID");
        return browser.send(state, "POST", withToken ? body + "&csrf_token=" + token : body, from);
    }
    long seconds = 1000000;
    long micros = 500000;  // the first post falls on a whole second
    long stepMicros = 500000;
    std::vector<std::string> requests;
    PageServerState state;
    Browser browser;
    std::string cookie;  // the session id the browser had when it last posted the form
};

// Whether the request just answered left its browser logged in.
bool loggedIn(const PageServerState& state) {
    const Session* session = state.sessions.current();
    return session != nullptr && session->authenticated;
}

std::string form(const std::string& login, const std::string& password, const std::string& locale = "en_US") {
    auto encode = [](const std::string& text) {
        std::string out;
        for (char c : text) out += c == ' ' ? std::string("+") : c == '\'' ? std::string("%27") : std::string(1, c);
        return out;
    };
    return "login_locale=" + locale + "&login=" + encode(login) + "&password=" + encode(password);
}

TEST(PasswordCheck, ThroughPam) {
    EXPECT_TRUE(checkPassword(currentUserName(), rightPassword));
    EXPECT_FALSE(checkPassword(currentUserName(), "wrong"));
    EXPECT_FALSE(checkPassword(currentUserName(), ""));
    EXPECT_TRUE(checkPassword(otherUser, otherPassword)) << "PAM itself knows the other user";
}

TEST(PasswordLogin, RightPasswordLogsInUnderANewId) {
    Fixture f;
    const HandlerArg arg = f.loginPost(form(currentUserName(), rightPassword));
    const std::string out = arg.output();
    EXPECT_EQ(0u, out.find("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nSet-Cookie: sessionID="));
    EXPECT_NE(std::string::npos, out.find("url=/summary.html"));
    ASSERT_NE(nullptr, f.state.sessions.current());
    EXPECT_TRUE(f.state.sessions.current()->authenticated);
    EXPECT_NE(f.cookie, f.state.sessions.current()->id());
    EXPECT_NE(std::string::npos, out.find("sessionID=" + f.state.sessions.current()->id() + ";"));
}

// The kit gives every page a way to answer later; a login page run without one (the
// kit's quick handlers, or the rest of a page's work) is a fault of the code that runs
// it, told at once: no password is checked, nobody logged in, no other way of waiting.
TEST(PasswordLogin, ALoginPostWhereNothingCanAnswerLaterIsAFault) {
    Fixture f;
    const std::size_t before = pamChecks();
    const std::string token = tokenOf(f.loginPage(f.browser).output());
    HandlerArg arg;
    arg.method = "POST";
    arg.remoteAddress = "192.0.2.1";
    arg.headers["Cookie"] = f.browser.cookies;
    arg.body = form(currentUserName(), rightPassword) + "&csrf_token=" + token;
    EXPECT_THROW(checkAccess(f.state, arg), std::logic_error);
    EXPECT_EQ(before, pamChecks());
    EXPECT_FALSE(loggedIn(f.state));
    // The same post through the kit's way logs in: the form was good.
    EXPECT_NE(std::string::npos, f.browser.send(f.state, "POST", arg.body).output().find("url=/summary.html"));
}

TEST(PasswordLogin, WrongPasswordOrAnotherUserIsRefused) {
    const struct {
        std::string login, password;
    } cases[] = {
        {currentUserName(), "wrong"},
        {otherUser, otherPassword},  // right for PAM, but not the installer's own user
        {"", rightPassword},
    };
    for (const auto& c : cases) {
        Fixture f;
        const std::string out = f.loginPost(form(c.login, c.password)).output();
        EXPECT_NE(std::string::npos, out.find("<div class=\"msg-error\">")) << c.login;
        EXPECT_NE(std::string::npos, out.find("name=\"login\" value=\"" + c.login + "\"")) << c.login;
        EXPECT_EQ(std::string::npos, out.find(c.password)) << "the password is not shown again";
        EXPECT_FALSE(loggedIn(f.state));
    }
}

TEST(PasswordLogin, ChangingTheLanguageKeepsTheTypedFields) {
    Fixture f;
    const std::string out = f.loginPost(form(currentUserName(), "typed so far", "de_DE")).output();
    const std::string german = Messages::getMessage(msg::web_login);
    Messages::setLocale("en_US");
    EXPECT_EQ(std::string::npos, out.find("msg-error"));
    EXPECT_NE(std::string::npos, out.find("value=\"typed so far\""));
    EXPECT_NE(std::string::npos, out.find("<option value=\"de_DE\" selected>"));
    EXPECT_NE(std::string::npos, out.find(german));
    for (const std::string& r : f.requests)
        EXPECT_EQ(std::string::npos, r.find("set_locale")) << "the installer keeps its language until a login";
}

// The login page's language selector posts the form as soon as a language is chosen,
// usually before a password is typed: that asks nothing of PAM and counts nothing
// against the address, however often it happens; a typed password still is checked.
TEST(PasswordLogin, ChoosingALanguageBeforeTypingAPasswordIsNoLoginAttempt) {
    Fixture f;
    const std::size_t before = pamChecks();
    for (unsigned i = 0; i <= LoginLimit::maxFailures; ++i) {
        const std::string out = f.loginPost(form(currentUserName(), "", i % 2 ? "en_US" : "de_DE")).output();
        EXPECT_EQ(0u, out.find("HTTP/1.1 200 OK\r\n")) << i;
        EXPECT_EQ(std::string::npos, out.find("msg-error")) << i;
    }
    Messages::setLocale("en_US");
    EXPECT_EQ(before, pamChecks());
    f.loginPost(form(currentUserName(), "wrong", "de_DE"));
    Messages::setLocale("en_US");
    EXPECT_EQ(before + 1, pamChecks()) << "a typed password is checked, with a change of language too";
    EXPECT_NE(std::string::npos, f.loginPost(form(currentUserName(), rightPassword)).output().find("url=/summary.html"))
        << "not locked out";
}

TEST(PasswordLogin, AnUnknownLanguageIsAFailedLogin) {
    Fixture f;
    const std::string out = f.loginPost(form(currentUserName(), "x", "xx\"/><evil")).output();
    EXPECT_NE(std::string::npos, out.find("msg-error"));
    for (const std::string& r : f.requests) EXPECT_EQ(std::string::npos, r.find("set_locale"));
}

// Password guessing from one address: a few failures, then that address is refused for
// a while without PAM being asked, whatever it sends; another address still may try.
TEST(PasswordLogin, AfterFiveFailuresAnAddressIsRefusedWithoutAskingPam) {
    Fixture f;
    const std::size_t before = pamChecks();
    for (unsigned i = 0; i < LoginLimit::maxFailures; ++i) {
        const std::string out = f.loginPost(form(currentUserName(), "guess" + std::to_string(i))).output();
        EXPECT_EQ(0u, out.find("HTTP/1.1 200 OK\r\n")) << i;
        EXPECT_NE(std::string::npos, out.find(Messages::getMessage(msg::web_bad_login))) << i;
    }
    EXPECT_EQ(before + LoginLimit::maxFailures, pamChecks());
    const long lockedAt = f.seconds;

    const std::string refused = f.loginPost(form(currentUserName(), rightPassword)).output();
    EXPECT_EQ(0u, refused.find("HTTP/1.1 429 Too Many Requests\r\nRetry-After: 300\r\n")) << refused.substr(0, 80);
    EXPECT_NE(std::string::npos,
              refused.find("<div class=\"msg-error\">" +
                           format_text(MessagesForTesting::text(msg::web_login_refused.name()), "300") + "</div>"));
    EXPECT_EQ(before + LoginLimit::maxFailures, pamChecks()) << "PAM was asked for a refused address";
    EXPECT_FALSE(loggedIn(f.state));

    EXPECT_EQ(0u, f.loginPost(form(currentUserName(), "other"), "192.0.2.7").output().find("HTTP/1.1 200 OK\r\n"));
    EXPECT_EQ(before + LoginLimit::maxFailures + 1, pamChecks()) << "another address is asked about";

    f.seconds = lockedAt + LoginLimit::lockSeconds - 1;
    f.micros = 0;
    EXPECT_EQ(0u, f.loginPost(form(currentUserName(), rightPassword)).output().find("HTTP/1.1 429 "));
    f.seconds += 1;
    EXPECT_NE(std::string::npos, f.loginPost(form(currentUserName(), rightPassword)).output().find("url=/summary.html"))
        << "the lock runs out";
    EXPECT_TRUE(f.state.sessions.current()->authenticated);
}

// Many people may share an address (a NAT, a tunnel, a proxy): guesses from there lock
// the address, but the one-time login link and the session handed over by a restarted
// installer still log the operator in from it.
TEST(PasswordLogin, TheLoginLinkAndAHandedOverSessionPassALockedAddress) {
    for (const bool byLink : {true, false}) {
        SCOPED_TRACE(byLink ? "login link" : "handed-over session");
        Fixture f;
        f.state.secret = "abcdefghijabcdefghij";
        unset_env("OM_WEB_UI_SESSION_ID");
        for (unsigned i = 0; i < LoginLimit::maxFailures; ++i) f.loginPost(form(currentUserName(), "guess"));
        ASSERT_EQ(0u, f.loginPost(form(currentUserName(), rightPassword)).output().find("HTTP/1.1 429 "));

        HandlerArg arg;
        arg.method = "GET";
        arg.remoteAddress = "192.0.2.1";
        if (byLink) {
            arg.hasQuery = true;
            arg.query = "secret=abcdefghijabcdefghij";
        } else {
            set_env("OM_WEB_UI_SESSION_ID", "handedoverhandedoverhand");
            arg.headers["Cookie"] = "sessionID=handedoverhandedoverhand";
        }
        pagetest::checkAccessAsTheKit(f.state, arg);
        unset_env("OM_WEB_UI_SESSION_ID");
        EXPECT_EQ(0u, arg.output().find("HTTP/1.1 303 See Other\r\nLocation: /summary.html\r\n"))
            << arg.output().substr(0, 60);
        ASSERT_NE(nullptr, f.state.sessions.current());
        EXPECT_TRUE(f.state.sessions.current()->authenticated);
    }
}

// Logins posted from many addresses at once: PAM is asked a few times a second in all,
// the others are told to wait a second (a try of their address, one of five).
TEST(PasswordLogin, PostsFromManyAddressesAtOnceAskPamAFewTimesASecond) {
    Fixture f;
    f.stepMicros = 0;
    const std::size_t before = pamChecks();
    unsigned waited = 0;
    for (int i = 0; i < 12; ++i) {
        const std::string out = f.loginPost(form(currentUserName(), "guess"), "198.51.100." + std::to_string(i)).output();
        if (out.find("HTTP/1.1 429 Too Many Requests\r\nRetry-After: 1\r\n") == 0) ++waited;
    }
    EXPECT_EQ(before + LoginLimit::checksPerSecond, pamChecks());
    EXPECT_EQ(12u - LoginLimit::checksPerSecond, waited);
    f.stepMicros = 1000000;
    EXPECT_NE(std::string::npos,
              f.loginPost(form(currentUserName(), rightPassword), "198.51.100.11").output().find("url=/summary.html"))
        << "a second later the right password logs in from an address the ceiling held back";
}

// A page of another site may post the login form: the browser sends no cookie along
// (SameSite), and that page cannot know the token of the login page. Such a post, and
// one with a token followed by more, neither logs in, nor asks PAM, nor counts against
// the address, nor changes a language.
TEST(PasswordLogin, ALoginPostWithoutTheFormsTokenIsRefusedBeforePam) {
    Fixture f;
    const std::size_t before = pamChecks();
    const std::string expected = "HTTP/1.1 200 OK\r\n";
    for (unsigned i = 0; i <= LoginLimit::maxFailures; ++i) {
        const std::string out = f.loginPost(form(currentUserName(), rightPassword, "th_TH"), "192.0.2.1", false).output();
        EXPECT_EQ(0u, out.find(expected)) << out.substr(0, 60);
        EXPECT_NE(std::string::npos, out.find(Messages::getMessage(msg::web_login_form_expired))) << i;
        EXPECT_FALSE(loggedIn(f.state));
    }
    // With its own cookies and another token, or the right one with more after it; or
    // the right token from a page of another site, whose post the browser sends without
    // the cookies of this one (SameSite).
    const std::string token = tokenOf(f.loginPage(f.browser).output());
    const struct {
        std::string posted;
        bool withCookies;
    } cases[] = {{"x", true}, {token + "%00junk", true}, {token + "x", true}, {token, false}};
    for (const auto& c : cases) {
        Browser cookieless;
        Browser& poster = c.withCookies ? f.browser : cookieless;
        const HandlerArg arg =
            poster.send(f.state, "POST", form(currentUserName(), rightPassword) + "&csrf_token=" + c.posted);
        EXPECT_EQ(0u, arg.output().find(expected)) << c.posted << " " << c.withCookies;
        EXPECT_NE(std::string::npos, arg.output().find(Messages::getMessage(msg::web_login_form_expired)))
            << c.posted << " " << c.withCookies;
    }
    EXPECT_EQ(before, pamChecks());
    EXPECT_EQ("en_US", cut_at_first_dot(Messages::getLocale()));
    for (const std::string& r : f.requests) EXPECT_EQ(std::string::npos, r.find("set_locale")) << r;
    EXPECT_NE(std::string::npos, f.loginPost(form(currentUserName(), rightPassword)).output().find("url=/summary.html"))
        << "the address was not locked out";
}

// A language chosen on the login page is that browser's own: the installer (and so the
// logged-in operator's pages) and other browsers keep theirs.
TEST(PasswordLogin, ALanguageChosenBeforeLoginBelongsToThatBrowser) {
    Fixture f;
    f.state.secret = "abcdefghijabcdefghij";
    HandlerArg operatorLogin;
    operatorLogin.method = "GET";
    operatorLogin.hasQuery = true;
    operatorLogin.query = "secret=abcdefghijabcdefghij";
    pagetest::checkAccessAsTheKit(f.state, operatorLogin);
    const std::string operatorId = f.state.sessions.current()->id();
    const std::string english = Messages::getMessage(msg::web_login);

    const std::string thai = f.loginPost(form("", "", "th_TH")).output();
    EXPECT_EQ(0u, thai.find("HTTP/1.1 200 OK\r\n"));
    EXPECT_NE(std::string::npos, thai.find("<option value=\"th_TH\" selected>"));
    EXPECT_EQ(std::string::npos, thai.find(">" + english + "<")) << "the page is in Thai";
    for (const std::string& r : f.requests) EXPECT_EQ(std::string::npos, r.find("set_locale")) << r;

    HandlerArg operatorPage;
    operatorPage.method = "GET";
    operatorPage.headers["Cookie"] = "sessionID=" + operatorId;
    ASSERT_NE(nullptr, pagetest::checkAccessAsTheKit(f.state, operatorPage));
    EXPECT_EQ("en_US", cut_at_first_dot(Messages::getLocale())) << "the operator's pages stay English";

    const std::string again = f.browser.send(f.state, "GET").output();
    EXPECT_NE(std::string::npos, again.find("<option value=\"th_TH\" selected>")) << "its own choice stays";
    Browser newcomer;
    EXPECT_NE(std::string::npos, newcomer.send(f.state, "GET").output().find("<option value=\"en_US\" selected>"));
    Messages::setLocale("en_US");
}

// The language a login page shows as chosen.
std::string selectedLanguage(const std::string& page) {
    const std::size_t at = page.find("\" selected>");
    const std::size_t begin = page.rfind('"', at - 1);
    return at == std::string::npos || begin == std::string::npos ? "" : page.substr(begin + 1, at - begin - 1);
}

// A browser that never chose a language sees the page server's own, whatever another
// browser chose and logged in with, and logging in it keeps it.
TEST(PasswordLogin, ALanguageAnotherBrowserLoggedInWithIsNotShownToThisOne) {
    Fixture f;
    Browser chooser, other;
    const std::string english = Messages::getMessage(msg::web_login);
    EXPECT_EQ("en_US", selectedLanguage(other.send(f.state, "GET").output()));

    f.later();
    const std::string german =
        chooser
            .send(f.state, "POST",
                  form("", "", "de_DE") + "&csrf_token=" + tokenOf(chooser.send(f.state, "GET").output()))
            .output();
    ASSERT_EQ("de_DE", selectedLanguage(german));
    f.later();
    ASSERT_NE(
        std::string::npos,
        chooser
            .send(f.state, "POST", form(currentUserName(), rightPassword, "de_DE") + "&csrf_token=" + tokenOf(german))
            .output()
            .find("url=/summary.html"));

    const std::string page = other.send(f.state, "GET").output();
    const std::string shown = selectedLanguage(page);
    EXPECT_EQ("en_US", shown) << "not the language the other browser logged in with";
    EXPECT_NE(std::string::npos, page.find(">" + english + "<"));
    f.later();
    f.requests.clear();
    const std::string login =
        other.send(f.state, "POST", form(currentUserName(), rightPassword, shown) + "&csrf_token=" + tokenOf(page))
            .output();
    EXPECT_NE(std::string::npos, login.find("url=/summary.html"));
    EXPECT_TRUE(other.send(f.state, "GET").output().empty()) << "logged in: the gate let its page through";
    EXPECT_EQ("en_US", cut_at_first_dot(Messages::getLocale())) << "its own language after its own login";
    Messages::setLocale("en_US");
}

// The login form's token is good for one login within half an hour of its page, from
// the browser the page was for: a token changed, taken to another browser, posted too
// late or posted again after it logged in is refused before PAM, as a form expired.
TEST(PasswordLogin, AForgedExpiredOrReplayedLoginFormIsRefusedBeforePam) {
    const long halfHour = 30 * 60;
    const struct {
        const char* name;
        long secondsAfterPage;
        bool changed;       // a letter of the token changed
        bool otherBrowser;  // posted with the cookies of another browser
        bool replayed;      // posted again after it logged in
        bool logsIn;
    } cases[] = {
        {"posted at once", 0, false, false, false, true},
        {"posted a second before half an hour", halfHour - 1, false, false, false, true},
        {"a letter changed", 0, true, false, false, false},
        {"taken to another browser", 0, false, true, false, false},
        {"posted half an hour after its page", halfHour, false, false, false, false},
        {"posted again after it logged in", 0, false, false, true, false},
    };
    const std::string expired = Messages::getMessage(msg::web_login_form_expired);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Browser other;
        other.send(f.state, "GET");
        std::string token = tokenOf(f.loginPage(f.browser).output());
        if (c.changed) token[token.size() / 2] = token[token.size() / 2] == 'a' ? 'b' : 'a';
        const std::string body = form(currentUserName(), rightPassword) + "&csrf_token=" + token;
        Browser poster = c.otherBrowser ? other : f.browser;
        if (c.replayed) {
            f.later();
            ASSERT_NE(std::string::npos,
                      Browser(f.browser).send(f.state, "POST", body).output().find("url=/summary.html"));
        }
        f.seconds += c.secondsAfterPage;
        f.later();
        const std::size_t checks = pamChecks();
        const std::string out = poster.send(f.state, "POST", body).output();
        EXPECT_EQ(c.logsIn, out.find("url=/summary.html") != std::string::npos) << out.substr(0, 200);
        if (!c.logsIn) {
            EXPECT_NE(std::string::npos, out.find(expired));
            EXPECT_EQ(checks, pamChecks()) << "PAM was asked";
        }
    }
}

// A password check that takes its time (here: until the test lets it go) holds up
// neither the pictures and scripts of the pages nor another browser's pages.
TEST(PasswordLogin, AssetsAndOtherSessionsAreServedWhileACheckIsHeld) {
    testsupport::quietLog();
    PageServerState state([] {
        timeval now{};
        ::gettimeofday(&now, nullptr);
        return now;
    },
                          [](const std::string&) {
                              return std::string("<omnisetup status=\"ok\"><page id=\"summary\"/></omnisetup>");
                          });
    state.secret = "abcdefghijklmnopqrst";
    HttpKit kit({"omnisetup", "-ports", "0"}, "127.0.0.1");
    registerPages(kit, state);
    registerAssets(kit);
    ASSERT_TRUE(kit.start());
    const int port = kit.listeningPort();

    const std::string other = pagetest::sessionCookieOf(pagetest::get(port, "/?secret=abcdefghijklmnopqrst"));
    ASSERT_FALSE(other.empty());
    const std::string hold = testDir() + "/hold", held = testDir() + "/held";
    ASSERT_EQ(0, ::mkfifo(hold.c_str(), 0600));
    ASSERT_EQ(0, ::mkfifo(held.c_str(), 0600));

    const pagetest::HttpResponse loginPage = pagetest::get(port, "/");
    const std::string mine = pagetest::cookiesAfter("", loginPage);
    const std::string token = tokenOf(loginPage.body);
    pagetest::HttpResponse login;
    std::thread loggingIn([&] {
        login = pagetest::post(port, "/", form(currentUserName(), rightPassword) + "&csrf_token=" + token, mine);
    });
    std::ifstream(held).get();  // PAM is in the check now, and stays there

    const pagetest::HttpResponse asset = pagetest::get(port, "/images/ok.png");
    const pagetest::HttpResponse page = pagetest::get(port, "/", "sessionID=" + other);
    std::ofstream(hold.c_str()).close();  // lets the check go on
    loggingIn.join();
    ::unlink(held.c_str());
    ::unlink(hold.c_str());

    EXPECT_EQ(200, asset.status);
    EXPECT_EQ(303, page.status) << "the logged-in browser's page";
    EXPECT_EQ("/summary.html", page.header("location"));
    EXPECT_EQ(200, login.status);
    EXPECT_NE(std::string::npos, login.body.find("url=/summary.html")) << "the check went on and succeeded";
    kit.finish();
}

// On the listener of every address, an IPv4 client is one address of its own, the same
// as on an IPv4 listener: the log names it 127.0.0.1, and its failed logins lock it
// alone, not the IPv6 client beside it (nor the other way round).
TEST(PasswordLogin, TheLimitAndTheLogSeeAnIPv4ClientByItsIPv4Address) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        testsupport::LogFile log;
        // A second passes at every look at the clock: the checks of all addresses together
        // are limited per second, which this test is not about.
        auto seconds = std::make_shared<std::atomic<long>>(1000000);
        PageServerState state([seconds] { return timeval{(*seconds)++, 0}; },
                              [](const std::string&) {
                                  return std::string("<omnisetup status=\"ok\"><page id=\"summary\"/></omnisetup>");
                              });
        HttpKit kit({"omnisetup", "-ports", "0"});
        registerPages(kit, state);
        ASSERT_TRUE(kit.start());
        const int port = kit.listeningPort();
        std::string loopbackBrowser;  // one browser's cookies on 127.0.0.1
        const auto wrongLogin = [port, &loopbackBrowser](const std::string& from) {
            const std::string kept = from == "127.0.0.1" ? loopbackBrowser : "";
            const pagetest::HttpResponse page = pagetest::rawRequest(
                port, "GET / HTTP/1.1\r\nHost: h\r\n" + (kept.empty() ? "" : "Cookie: " + kept + "\r\n") + "\r\n", from);
            const std::string cookies = pagetest::cookiesAfter(kept, page);
            if (from == "127.0.0.1") loopbackBrowser = cookies;
            const std::string body = form(currentUserName(), "wrong") + "&csrf_token=" + tokenOf(page.body);
            pagetest::rawRequest(port,
                                 "POST / HTTP/1.1\r\nHost: h\r\nCookie: " + cookies +
                                     "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
                                 from);
        };
        // Loopback is shared: a browser there is locked by its own failures.
        for (unsigned i = 0; i < LoginLimit::maxFailures; ++i) wrongLogin("127.0.0.1");
        const std::size_t checks = pamChecks();
        wrongLogin("::1");
        EXPECT_EQ(checks + 1, pamChecks()) << "the IPv6 client is another address: its password is checked";
        wrongLogin("127.0.0.1");
        EXPECT_EQ(checks + 1, pamChecks()) << "the IPv4 client has used up its own tries";
        const std::string text = log.text();
        EXPECT_NE(std::string::npos, text.find("wrong password from 127.0.0.1")) << text;
        EXPECT_NE(std::string::npos, text.find("wrong password from ::1")) << text;
        EXPECT_NE(std::string::npos, text.find("a login from 127.0.0.1 was refused")) << text;
        EXPECT_EQ(std::string::npos, text.find("::ffff:")) << text;
        kit.finish();
    });
}

// A neighbour on the operator's IPv6 LAN (the same /64) posting five wrong passwords
// locks its own address, not the operator's.
TEST(PasswordLogin, ANeighboursWrongPasswordsLeaveTheOperatorsPasswordWorking) {
    Fixture f;
    for (unsigned i = 0; i < LoginLimit::maxFailures; ++i)
        EXPECT_NE(std::string::npos, f.loginPost(form(currentUserName(), "guess"), "2001:db8:1:2::bad")
                                         .output()
                                         .find(Messages::getMessage(msg::web_bad_login)))
            << i;
    EXPECT_EQ(0u, f.loginPost(form(currentUserName(), rightPassword), "2001:db8:1:2::bad").output().find("HTTP/1.1 429 "))
        << "the neighbour's own address is locked";
    EXPECT_NE(std::string::npos,
              f.loginPost(form(currentUserName(), rightPassword), "2001:db8:1:2::1").output().find("url=/summary.html"))
        << "the operator's is not";
}

// Wrong passwords from an address the operator shares (loopback: any local account or
// SSH tunnel; an address a session of the operator came from) lock the guesser's
// browser, not the operator's: five from a local user on 127.0.0.1, with one browser or
// a fresh one each time, and 25 from five neighbours in the /64 of the operator's
// address, leave the operator's right password logging in from its own browser.
TEST(PasswordLogin, GuessesFromTheOperatorsAddressesLockTheGuesserNotTheOperator) {
    const struct {
        const char* name;
        std::vector<std::string> guessers;  // five wrong posts each
        bool freshBrowsers;
        const char* operatorAddress;
    } cases[] = {
        {"a local user with one browser", {"127.0.0.1"}, false, "127.0.0.1"},
        {"a local user with fresh browsers", {"127.0.0.1"}, true, "127.0.0.1"},
        {"five neighbours in the operator's /64",
         {"2001:db8:1:2::a", "2001:db8:1:2::b", "2001:db8:1:2::c", "2001:db8:1:2::d", "2001:db8:1:2::e"},
         false,
         "2001:db8:1:2::1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.stepMicros = 2000000;  // slow enough for every budget but the failures' own
        f.state.logins.loggedInFrom(c.operatorAddress);  // a session came from there
        Browser operatorBrowser;
        f.loginPage(operatorBrowser);  // the operator's login page is open already
        for (const std::string& from : c.guessers) {
            Browser guesser;
            for (unsigned i = 0; i < LoginLimit::maxFailures; ++i) {
                if (c.freshBrowsers) guesser = Browser();
                f.later();
                const std::string token = tokenOf(f.loginPage(guesser).output());
                // Checked, or refused once the guesser's own address or /64 is locked.
                const std::string out =
                    guesser.send(f.state, "POST", form(currentUserName(), "guess") + "&csrf_token=" + token, from)
                        .output();
                EXPECT_EQ(std::string::npos, out.find("url=/summary.html")) << from << " " << i;
            }
        }
        // The guessers spent the address's budget: the operator's browser, never wrong,
        // waits its turn as told (never told it failed too often), and logs in.
        std::string out;
        for (int attempt = 0; attempt < 4; ++attempt) {
            f.later();
            const std::string token = tokenOf(f.loginPage(operatorBrowser).output());
            out = operatorBrowser
                      .send(f.state, "POST", form(currentUserName(), rightPassword) + "&csrf_token=" + token,
                            c.operatorAddress)
                      .output();
            if (out.find("HTTP/1.1 429 ") != 0) break;
            EXPECT_EQ(std::string::npos,
                      out.find(MessagesForTesting::text(msg::web_login_refused.name()).substr(0, 20)));
            f.seconds += std::atol(pagetest::parseResponse(out).header("retry-after").c_str());
        }
        EXPECT_NE(std::string::npos, out.find("url=/summary.html")) << out.substr(0, 80);
    }
}

// On an address whose failures are counted by browser, fresh browsers buy no more
// tries: the address as a whole has a handful of failures at once (and ten a minute),
// then it is refused without PAM being asked until they have aged.
TEST(PasswordLogin, FreshBrowsersOnASharedAddressGetAHandfulOfTriesAMinute) {
    Fixture f;
    f.stepMicros = 100000;
    const std::size_t before = pamChecks();
    unsigned checked = 0, refused = 0;
    for (unsigned i = 0; i < 40; ++i) {
        Browser fresh;
        f.later();
        const std::string token = tokenOf(f.loginPage(fresh).output());
        const std::string out =
            fresh.send(f.state, "POST", form(currentUserName(), "guess") + "&csrf_token=" + token, "127.0.0.1").output();
        if (out.find("HTTP/1.1 429 ") == 0)
            ++refused;
        else
            ++checked;
    }
    EXPECT_EQ(LoginLimit::sharedFailuresAtOnce, checked);
    EXPECT_EQ(before + checked, pamChecks()) << "the refused posts asked nothing of PAM";
    EXPECT_EQ(40u - checked, refused);
    f.seconds += 60;
    Browser fresh;
    const std::string token = tokenOf(f.loginPage(fresh).output());
    EXPECT_NE(std::string::npos,
              fresh.send(f.state, "POST", form(currentUserName(), rightPassword) + "&csrf_token=" + token, "127.0.0.1")
                  .output()
                  .find("url=/summary.html"))
        << "a minute later the address is checked again";
}

// A refusal for failed logins names the wait its Retry-After line gives, in seconds,
// in the form its language's plural rule gives that number: after three failures on a
// shared address the wait is a few seconds (it said "for the next minute"), after five
// from one address up to five minutes, told as the seconds they are.
TEST(PasswordLogin, ARefusalForFailedLoginsNamesItsWaitInTheFormOfItsNumber) {
    // The wait a refused post was told, and whether the page says it as the language's
    // row for that number.
    const auto toldWait = [](const std::string& out) {
        return std::atol(pagetest::parseResponse(out).header("retry-after").c_str());
    };
    const auto saysWait = [](const std::string& out, const std::string& locale, long wait) {
        const std::string said = format_text(
            Messages::getMessageIn(locale, counted_key_in(locale, msg::web_login_refused, wait)), std::to_string(wait));
        return out.find("<div class=\"msg-error\">" + escapeHtmlLines(said) + "</div>") != std::string::npos;
    };
    {
        SCOPED_TRACE("three failures of a browser on loopback");
        Fixture f;
        f.stepMicros = 100000;
        for (unsigned i = 0; i < LoginLimit::sharedFailuresAtOnce; ++i)
            f.loginPost(form(currentUserName(), "guess"), "127.0.0.1");
        const std::string out = f.loginPost(form(currentUserName(), rightPassword), "127.0.0.1").output();
        ASSERT_EQ(0u, out.find("HTTP/1.1 429 ")) << out.substr(0, 80);
        const long wait = toldWait(out);
        EXPECT_GT(wait, 1);
        EXPECT_LT(wait, 60);
        EXPECT_TRUE(saysWait(out, "en_US", wait)) << wait << " s: " << out;
        EXPECT_NE(std::string::npos, out.find("for the next " + std::to_string(wait) + " seconds.")) << out;
    }
    // Each number's form, written out, in languages of different rules: the number shown
    // is the wait, and its words are the rule's for it.
    const struct {
        const char* locale;
        long wait;
        const char* words;
    } forms[] = {
        {"en_US", 1, "refused for the next second."},
        {"en_US", 2, "refused for the next 2 seconds."},
        {"en_US", 300, "refused for the next 300 seconds."},
        {"de_DE", 1, "für die nächste Sekunde abgelehnt."},
        {"de_DE", 21, "für die nächsten 21 Sekunden abgelehnt."},
        {"fr_FR", 1, "pendant encore 1\u00A0seconde."},
        {"fr_FR", 10, "pendant les 10 prochaines secondes."},
        {"ru_RU", 1, "в течение следующей 1 секунды."},
        {"ru_RU", 4, "в течение следующих 4 секунд."},
        {"ru_RU", 5, "в течение следующих 5 секунд."},
        {"ru_RU", 21, "в течение следующей 21 секунды."},
        {"pl_PL", 2, "przez następne 2 sekundy."},
        {"pl_PL", 5, "przez następne 5 sekund."},
        {"pl_PL", 22, "przez następne 22 sekundy."},
        {"cs_CZ", 4, "další 4 sekundy odmítána."},
        {"cs_CZ", 10, "dalších 10 sekund odmítána."},
        {"ro_RO", 1, "timp de o secundă."},
        {"ro_RO", 10, "timp de 10 secunde."},
        {"ro_RO", 21, "timp de 21 de secunde."},
        {"ar", 2, "خلال الثانيتين الـ 2 القادمتين."},
        {"ar", 5, "خلال الثواني الـ 5 القادمة."},
        {"ar", 21, "خلال الـ 21 ثانية القادمة."},
        {"he_IL", 2, "במשך 2 השניות הבאות."},
        {"he_IL", 10, "במשך 10 השניות הבאות."},
        {"ja_JP", 4, "今後 4 秒間"},
        {"tl_PH", 4, "sa susunod na 4 na segundo."},
        {"tl_PH", 5, "sa susunod na 5 segundo."},
    };
    Fixture f;
    for (unsigned i = 0; i < LoginLimit::maxFailures; ++i) f.loginPost(form(currentUserName(), "guess"));
    const long lockedAt = f.seconds;
    f.stepMicros = 0;
    const auto refusedWith = [&](long wait, const std::string& locale) {
        f.seconds = lockedAt + LoginLimit::lockSeconds - wait;
        // The browser chose the language: its pages are in it.
        f.browser.cookies = pagetest::cookiesAfter(
            f.browser.cookies, pagetest::parseResponse("HTTP/1.1 200 OK\r\nSet-Cookie: locale=" + locale + "\r\n\r\n"));
        return f.loginPost(form(currentUserName(), rightPassword, locale)).output();
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(std::string(form.locale) + ", " + std::to_string(form.wait) + " s");
        const std::string out = refusedWith(form.wait, form.locale);
        EXPECT_EQ(form.wait, toldWait(out));
        EXPECT_NE(std::string::npos, out.find(form.words)) << out;
    }
    // Every language, at waits each rule tells apart: its row for the number told.
    for (const Language& language : languages()) {
        for (const long wait : {1L, 2L, 3L, 4L, 5L, 10L, 11L, 21L, 22L, 101L, 300L}) {
            SCOPED_TRACE(std::string(language.code) + ", " + std::to_string(wait) + " s");
            const std::string out = refusedWith(wait, language.code);
            EXPECT_EQ(wait, toldWait(out));
            EXPECT_TRUE(saysWait(out, language.code, wait)) << out;
        }
    }
    Messages::setLocale("en_US");
}

// A post refused because all addresses together have had their checks of this second
// says so, with the wait of its Retry-After line, keeps the login name, and is no
// "too many failed logins".
TEST(PasswordLogin, ARefusedPostSaysAnotherLoginIsBeingChecked) {
    Fixture f;
    f.stepMicros = 0;
    for (unsigned i = 0; i < LoginLimit::checksPerSecond; ++i)
        f.loginPost(form(currentUserName(), "guess"), "198.51.100." + std::to_string(i));
    const std::string out = f.loginPost(form(currentUserName(), rightPassword), "198.51.100.99").output();
    EXPECT_EQ(0u, out.find("HTTP/1.1 429 Too Many Requests\r\nRetry-After: 1\r\n")) << out.substr(0, 80);
    EXPECT_NE(std::string::npos, out.find("<div class=\"msg-warning\">" +
                                          format_text(Messages::getMessage(msg::web_login_busy), "1") + "</div>"))
        << "a notice, not an error";
    EXPECT_EQ(std::string::npos, out.find("msg-error"));
    EXPECT_EQ(std::string::npos, out.find(format_text(MessagesForTesting::text(msg::web_login_refused.name()), "1")));
    EXPECT_NE(std::string::npos, out.find("name=\"login\" value=\"" + currentUserName() + "\""));
}

// One client posting for ten seconds, as fast as it can, adds a few lines to the log
// however many posts it sends: without the form's token, or while its address is locked.
TEST(PasswordLogin, TenSecondsOfPostsFromOneClientAddAFewLogLines) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "without a token");
        Fixture f;
        if (locked)
            for (unsigned i = 0; i < LoginLimit::maxFailures; ++i) f.loginPost(form(currentUserName(), "guess"));
        // The first page builds the message store for its language once (where the system
        // lacks that locale, with a warning): not a line of the posts.
        f.loginPage(f.browser);
        testsupport::LogFile log;
        f.stepMicros = 5000;
        const long end = f.seconds + 10;
        unsigned posts = 0;
        while (f.seconds < end) {
            f.loginPost(form(currentUserName(), "guess"), "192.0.2.1", locked);
            ++posts;
        }
        const std::string text = log.text();
        const auto lines = std::count(text.begin(), text.end(), '\n');
        EXPECT_GE(posts, 1000u);
        EXPECT_GE(lines, 1) << "the first is logged";
        EXPECT_LE(lines, 3) << text.substr(0, 2000);
    }
}

// Two tabs of one browser open the login page; the first logs in. The second one's
// post of the right password (its own form, not yet used) finds the browser logged in
// already and goes on to the wizard, as does the first tab's post sent again; a form
// of another browser is still no way past the session's token.
TEST(PasswordLogin, ASecondTabsLoginPostLandsInTheWizard) {
    Fixture f;
    const std::string firstTab = tokenOf(f.loginPage(f.browser).output());
    const std::string secondTab = tokenOf(f.loginPage(f.browser).output());
    const std::string right = form(currentUserName(), rightPassword);
    ASSERT_NE(std::string::npos,
              f.browser.send(f.state, "POST", right + "&csrf_token=" + firstTab).output().find("url=/summary.html"));
    for (const std::string& token : {secondTab, firstTab}) {
        const pagetest::HttpResponse answer =
            pagetest::parseResponse(f.browser.send(f.state, "POST", right + "&csrf_token=" + token).output());
        EXPECT_EQ(303, answer.status) << answer.raw.substr(0, 300);
        EXPECT_EQ("/summary.html", answer.header("location"));
        EXPECT_TRUE(loggedIn(f.state)) << "still logged in";
    }
    Browser stranger;
    const std::string strangers = tokenOf(f.loginPage(stranger).output());
    Browser copy = f.browser;
    EXPECT_EQ(403, pagetest::parseResponse(copy.send(f.state, "POST", right + "&csrf_token=" + strangers).output()).status)
        << "another browser's login form";
}

// Login pages that alternate two languages, as fast as a client asks, leave the log as
// it was (each language's texts are built once and kept) and never change the process's
// environment (the page server has threads; a browser's language is no business of it).
TEST(PasswordLogin, LoginPagesAlternatingLanguagesLeaveTheLogAndTheEnvironment) {
    Fixture f;
    const auto environment = [] { return get_env("LC_ALL") + "|" + get_env("LANG") + "|" + get_env("LANGUAGE"); };
    const std::string before = environment();
    testsupport::LogFile log;
    const unsigned switches = 2000;
    for (unsigned i = 0; i < switches; ++i) {
        Browser b;
        b.cookies = i % 2 ? "locale=de_DE" : "locale=fr_FR";
        const std::string page = f.loginPage(b).output();
        // And the language selector's own post, which answers in the language chosen.
        const std::string token = tokenOf(page);
        b.send(f.state, "POST", form(currentUserName(), "", i % 2 ? "fr_FR" : "de_DE") + "&csrf_token=" + token);
    }
    EXPECT_EQ(before, environment());
    const std::string text = log.text();
    EXPECT_LE(std::count(text.begin(), text.end(), '\n'), 2) << text.substr(0, 2000);
    Messages::setLocale("en_US");
}

// A clock the test moves, in microseconds.
LoginLimit::Clock clockAt(const long long& micros) {
    return [&micros] { return timeval{static_cast<long>(micros / 1000000), static_cast<long>(micros % 1000000)}; };
}

// Guesses sent side by side, their checks all still running, cannot pass the limit
// together: a check counts as a failure until its answer is known. A success clears
// the address; a lock, once run out, starts the count afresh.
TEST(PasswordLogin, ChecksStillRunningCountAgainstTheLimit) {
    long long micros = 1000LL * 1000000;
    LoginLimit limit(clockAt(micros));
    // Half a second between checks keeps all addresses together within their share.
    auto later = [&micros](long long us) { micros += us; };
    for (unsigned i = 0; i < LoginLimit::maxFailures; ++i) {
        later(500000);
        EXPECT_EQ(0, limit.begin("192.0.2.1").wait) << i;
    }
    EXPECT_EQ(LoginLimit::lockSeconds, limit.begin("192.0.2.1").wait) << "one more while all are running";
    later(500000);
    EXPECT_EQ(0, limit.begin("192.0.2.2").wait) << "another address";

    limit.finish("192.0.2.2", true);
    for (unsigned i = 0; i < LoginLimit::maxFailures; ++i) limit.finish("192.0.2.1", false);
    later(10000000);
    EXPECT_EQ(LoginLimit::lockSeconds - 10, limit.begin("192.0.2.1").wait) << "locked since the fifth failure";
    later(LoginLimit::lockSeconds * 1000000LL);
    EXPECT_EQ(0, limit.begin("192.0.2.1").wait) << "the lock ran out";
    limit.finish("192.0.2.1", true);
    for (int round = 0; round < 2; ++round) {
        for (unsigned i = 0; i + 1 < LoginLimit::maxFailures; ++i) {
            later(500000);
            EXPECT_EQ(0, limit.begin("192.0.2.1").wait) << round << " " << i;
            limit.finish("192.0.2.1", false);
        }
        later(500000);
        EXPECT_EQ(0, limit.begin("192.0.2.1").wait) << round;
        limit.finish("192.0.2.1", true);
    }
    later(500000);
    EXPECT_EQ(0, limit.begin("192.0.2.1").wait) << "each success cleared the count";
}

// Guessers who rotate their address gain nothing: all addresses together start a few
// checks a second, however many there are; the others wait a second.
TEST(PasswordLogin, RotatingAddressesShareOneCeiling) {
    long long micros = 1000LL * 1000000;
    LoginLimit limit(clockAt(micros));
    unsigned started = 0;
    // 30 addresses taking turns (three tries each, below any address's limit), one try
    // every 100 ms for 9 s.
    for (int i = 0; i < 90; ++i) {
        const std::string address = "198.51.100." + std::to_string(i % 30);
        const long wait = limit.begin(address).wait;
        if (wait == 0) {
            ++started;
            limit.finish(address, false);
        } else {
            EXPECT_EQ(1, wait) << i << ": only the ceiling refuses, no address has 5 failures";
        }
        micros += 100000;
    }
    EXPECT_EQ(9u * LoginLimit::checksPerSecond, started);
    micros += 1000000;
    EXPECT_EQ(0, limit.begin("198.51.100.200").wait) << "a second later, checks go on";
}

// A post the ceiling refuses checked nothing and costs its address nothing, however
// often it comes: otherwise guessers keeping the checks of all taken would lock the
// operator's address with the operator's own retries.
TEST(PasswordLogin, ARefusalByTheCeilingCostsItsAddressNothing) {
    long long micros = 1000LL * 1000000;
    LoginLimit limit(clockAt(micros));
    for (unsigned i = 0; i < LoginLimit::checksPerSecond; ++i) ASSERT_EQ(0, limit.begin("192.0.2." + std::to_string(i)).wait);
    for (unsigned i = 0; i < 4 * LoginLimit::maxFailures; ++i) {
        micros += 1000;
        const LoginLimit::Verdict refused = limit.begin("198.51.100.7");
        EXPECT_EQ(1, refused.wait) << i << ": the ceiling's second is not over";
        EXPECT_FALSE(refused.locked) << i;
    }
    micros += 1000000;
    EXPECT_EQ(0, limit.begin("198.51.100.7").wait) << "not locked: its refusals were no tries";
}

// An address is locked after its own five failures; its IPv6 /64 only after twenty of
// all its addresses together. So a neighbour on the operator's LAN cannot lock the
// operator's address with five wrong posts, and a host with a whole /64 still cannot
// take five tries per address. An IPv4 client is one address, mapped into IPv6 or not.
TEST(PasswordLogin, AnAddressIsLockedByItsOwnFailuresAndItsSlash64ByManyMore) {
    const struct {
        const char* guesser;  // fails from addresses counting up from this one
        unsigned addresses;   // how many of them
        unsigned failures;    // in all, taking the addresses in turn
        const char* other;
        bool otherLocked;
    } cases[] = {
        {"2001:db8:1:2::1", 1, 5, "2001:db8:1:2:ffff:ffff:ffff:fffe", false},
        {"2001:db8:1:2::1", 1, 5, "2001:db8:1:2::1", true},
        {"2001:db8:1:2::1", 10, 19, "2001:db8:1:2::99", false},
        {"2001:db8:1:2::1", 10, 20, "2001:db8:1:2::99", true},
        {"2001:db8:1:2::1", 10, 20, "2001:db8:1:3::99", false},
        {"fe80::1", 1, 5, "fe80::2", false},
        {"192.0.2.1", 1, 5, "::ffff:192.0.2.1", true},
        {"192.0.2.1", 1, 5, "192.0.2.2", false},
    };
    for (const auto& c : cases) {
        long long micros = 1000LL * 1000000;
        LoginLimit limit(clockAt(micros));
        const std::string base = c.guesser;
        const bool v6 = base.find(':') != std::string::npos;
        const std::string stem = base.substr(0, base.find_last_of(v6 ? ':' : '.') + 1);
        for (unsigned i = 0; i < c.failures; ++i) {
            const std::string from = c.addresses == 1 ? base : stem + std::to_string(i % c.addresses + 1);
            micros += 1000000;
            ASSERT_EQ(0, limit.begin(from).wait) << c.guesser << " " << i << " " << from;
            limit.finish(from, false);
        }
        micros += 1000000;
        const LoginLimit::Verdict verdict = limit.begin(c.other);
        EXPECT_EQ(c.otherLocked ? LoginLimit::lockSeconds - 1 : 0, verdict.wait)
            << c.guesser << " x" << c.failures << " then " << c.other;
        EXPECT_EQ(c.otherLocked, verdict.locked) << c.other;
    }
}

// Many clients at once, on a clock of the test's: each row is a crowd of clients taking
// turns within each second, every client sending the same posts; then what a client of
// interest is told a second later. The ceiling lets the first of each second be checked,
// as many as it allows; the others are refused without a try counted against them.
TEST(PasswordLogin, TheLimitUnderManyClients) {
    const long lock = LoginLimit::lockSeconds;
    const unsigned ceiling = LoginLimit::checksPerSecond;
    // The seconds in which the ceiling's checks of one /64 reach the failures that lock it.
    const unsigned toLockTheSlash64 = (LoginLimit::maxNetworkFailures + ceiling - 1) / ceiling;
    const auto v4 = [](unsigned n) { return "198.51.100." + std::to_string(n); };
    const struct {
        std::string name;
        unsigned clients;  // 198.51.100.N or 2001:db8:5::N, N from 1
        bool v6;
        unsigned seconds;  // each client posts once a second
        bool right;        // the checked posts' passwords
        std::string probe;
        long probeWait;  // about (a lock counts down from its last failure)
        bool probeLocked;
    } rows[] = {
        {"4 s of 200 addresses: the first of each second fail 4 times", 200, false, 4, false, v4(1), 0, false},
        {"5 s of 200 addresses: the first of each second fail 5 times", 200, false, 5, false, v4(ceiling), lock, true},
        {"5 s of 200 addresses: the one after them, refused 5 times", 200, false, 5, false, v4(ceiling + 1), 0, false},
        {"1 s of 30 addresses of one /64", 30, true, 1, false, "2001:db8:5::beef", 0, false},
        {"30 addresses of one /64 until their failures lock it", 30, true, toLockTheSlash64, false, "2001:db8:5::beef",
         lock, true},
        {"30 addresses of one /64 a second short of that", 30, true, toLockTheSlash64 - 1, false, "2001:db8:5::beef", 0,
         false},
        {"10 s of 30 addresses of another /64", 30, true, 10, false, "2001:db8:6::1", 0, false},
        {"10 s of right passwords", 30, false, 10, true, "198.51.100.1", 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        long long micros = 1000LL * 1000000;
        LoginLimit limit(clockAt(micros));
        unsigned checked = 0;
        for (unsigned second = 0; second < row.seconds; ++second)
            for (unsigned client = 1; client <= row.clients; ++client) {
                const std::string from = (row.v6 ? "2001:db8:5::" : "198.51.100.") + std::to_string(client);
                if (limit.begin(from).wait == 0) {
                    ++checked;
                    limit.finish(from, row.right);
                }
                micros += 1000000 / row.clients;
            }
        // Addresses that logged in are the operator's: not held to the ceiling.
        if (!row.right) {
            EXPECT_LE(checked, row.seconds * LoginLimit::checksPerSecond);
        }
        micros += 1000000;
        const LoginLimit::Verdict probe = limit.begin(row.probe);
        if (row.probeWait == 0)
            EXPECT_EQ(0, probe.wait);
        else
            EXPECT_GT(probe.wait, row.probeWait - 15);
        EXPECT_EQ(row.probeLocked, probe.locked);
    }
}

// The first lane (loopback, and addresses a logged-in session came from) is not held to
// the ceiling; other addresses are.
TEST(PasswordLogin, TheOperatorsAddressesAreNotHeldToTheCeiling) {
    long long micros = 1000LL * 1000000;
    LoginLimit limit(clockAt(micros));
    limit.loggedInFrom("2001:db8:1:2::1");
    for (unsigned i = 0; i < LoginLimit::checksPerSecond; ++i) ASSERT_EQ(0, limit.begin("192.0.2." + std::to_string(i)).wait);
    const struct {
        const char* address;
        bool firstLane;
    } cases[] = {
        {"127.0.0.1", true}, {"::ffff:127.0.0.1", true}, {"::1", true}, {"2001:db8:1:2:0::1", true},
        {"2001:db8:1:2::2", false}, {"127.0.0.2", false}, {"192.0.2.9", false},
    };
    for (const auto& c : cases) {
        const LoginLimit::Verdict verdict = limit.begin(c.address);
        EXPECT_EQ(c.firstLane, verdict.firstLane) << c.address;
        EXPECT_EQ(c.firstLane ? 0 : 1, verdict.wait) << c.address;
        if (verdict.wait == 0) limit.finish(c.address, false);
    }
}

// How a browser's requests reach the page server: each one on a connection of its own,
// answered to its end.
using Sender = std::function<pagetest::HttpResponse(const std::string& request)>;

// From an address of the test's choosing.
Sender sentFrom(const std::string& from, int port) {
    return [from, port](const std::string& request) { return pagetest::rawRequestFrom(from, port, request); };
}

// The login page of a browser: its session cookie and the token of its form.
struct LoginForm {
    std::string cookies, token;
};
// cookies: those the browser has already (its browser id), sent along and kept.
LoginForm loginFormBy(const Sender& send, bool expected = true, const std::string& cookies = "") {
    const pagetest::HttpResponse page =
        send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n" + (cookies.empty() ? "" : "Cookie: " + cookies + "\r\n") +
             "Connection: close\r\n\r\n");
    return {pagetest::cookiesAfter(cookies, page), tokenOf(page.body, expected)};
}
LoginForm loginFormFrom(const std::string& from, int port, bool expected = true) {
    return loginFormBy(sentFrom(from, port), expected);
}

// The form posted back with the login and password given.
pagetest::HttpResponse postLoginBy(const Sender& send, const LoginForm& form, const std::string& password) {
    const std::string body = ::form(currentUserName(), password) + "&csrf_token=" + form.token;
    return send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + form.cookies +
                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
}
pagetest::HttpResponse postLoginFrom(const std::string& from, int port, const LoginForm& form,
                                     const std::string& password) {
    return postLoginBy(sentFrom(from, port), form, password);
}

// A page server as the wizard runs it, over a back end that is at the summary page,
// with a login link, on the test's own network.
struct ServedPages {
    // On 127.0.0.1, or with an empty address on every address (IPv6 and IPv4).
    explicit ServedPages(const std::string& listenAddress = "127.0.0.1")
        : state(
              [] {
                  timeval now{};
                  ::gettimeofday(&now, nullptr);
                  return now;
              },
              [](const std::string&) {
                  return std::string("<omnisetup status=\"ok\"><page id=\"summary\"/></omnisetup>");
              }),
          kit({"omnisetup", "-ports", "0"}, listenAddress) {
        state.secret = "abcdefghijklmnopqrst";
        registerPages(kit, state);
        registerAssets(kit);
        wrapperReady();
        started = kit.start();
        port = kit.listeningPort();
    }
    ~ServedPages() { kit.finish(); }
    PageServerState state;
    HttpKit kit;
    bool started = false;
    int port = 0;
};

// However many browsers ask for the login page, from one address or many, IPv4 or
// IPv6, none can push out the login form the operator has open, beside a browser
// logged in already: one login page each, between the operator's page and its post,
// and the post logs in.
TEST(PasswordLogin, LoginPagesAskedFromOtherAddressesLeaveTheOperatorsForm) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        std::vector<std::string> prefixes;  // 31 /64s of one /48
        for (int i = 1; i <= 31; ++i) prefixes.push_back("fd00:48:0:" + std::to_string(i) + "::1");
        ASSERT_EQ("", pagetest::addLoopbackAddresses(prefixes));
        const auto addresses = [](int count) {
            std::vector<std::string> list;
            for (int i = 0; i < count; ++i) list.push_back("127.0.1." + std::to_string(1 + i));
            return list;
        };
        const struct {
            const char* name;
            std::vector<std::string> crowd;  // one login page each, in this order
            const char* operatorAddress;
        } cases[] = {
            {"40 from one address", std::vector<std::string>(40, "127.0.0.2"), "127.0.0.1"},
            {"31 addresses", addresses(31), "127.0.0.1"},
            {"40 addresses", addresses(40), "127.0.0.1"},
            {"31 /64s of one /48", prefixes, "::1"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            ServedPages pages("");
            ASSERT_TRUE(pages.started);
            // The browser the wizard opened by its login link is logged in already.
            ASSERT_EQ(303, pagetest::getFrom("127.0.0.3", pages.port, "/?secret=abcdefghijklmnopqrst").status);
            const LoginForm operatorForm = loginFormFrom(c.operatorAddress, pages.port);
            for (const std::string& from : c.crowd)
                ASSERT_EQ(200, pagetest::getFrom(from, pages.port, "/").status) << from;
            const pagetest::HttpResponse login =
                postLoginFrom(c.operatorAddress, pages.port, operatorForm, rightPassword);
            EXPECT_EQ(200, login.status);
            EXPECT_NE(std::string::npos, login.body.find("url=/summary.html")) << "logged in, not \"form expired\"";
        }
    });
}

// Login pages asked for from 40 addresses in turn, as fast as they are answered: each of
// the operator's five logins in the middle of it logs in. Between its page and its post
// the operator waits until the crowd has had at least 40 more pages (an event, not a
// time), and a second passes on the server's clock, so that the ceiling of checks per
// second, which this test is not about, leaves the posts alone.
TEST(PasswordLogin, LoginsInTheMiddleOfARotationOverFortyAddressesAllLogIn) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        auto offset = std::make_shared<std::atomic<long>>(0);
        PageServerState state(
            [offset] {
                timeval now{};
                ::gettimeofday(&now, nullptr);
                now.tv_sec += offset->load();
                return now;
            },
            [](const std::string&) {
                return std::string("<omnisetup status=\"ok\"><page id=\"summary\"/></omnisetup>");
            });
        HttpKit kit({"omnisetup", "-ports", "0"}, "127.0.0.1");
        registerPages(kit, state);
        ASSERT_TRUE(kit.start());
        const int port = kit.listeningPort();

        // Bounded by count as well: it stops after 5000 pages even if the operator stalls.
        const unsigned maxPages = 5000;
        std::mutex lock;
        std::condition_variable asked;
        bool stop = false, over = false;
        unsigned pagesAsked = 0, pagesServed = 0;
        std::thread rotation([&] {
            for (unsigned n = 0; n < maxPages; ++n) {
                const int status = pagetest::getFrom("127.0.2." + std::to_string(1 + n % 40), port, "/").status;
                std::lock_guard<std::mutex> held(lock);
                ++pagesAsked;
                if (status == 200) ++pagesServed;
                asked.notify_all();
                if (stop) break;
            }
            std::lock_guard<std::mutex> held(lock);
            over = true;
            asked.notify_all();
        });
        const auto began = std::chrono::steady_clock::now();
        unsigned loggedIn = 0;
        for (int i = 0; i < 5; ++i) {
            const LoginForm form = loginFormFrom("127.0.0.1", port);
            {
                std::unique_lock<std::mutex> held(lock);
                const unsigned target = pagesAsked + 40;
                asked.wait(held, [&] { return pagesAsked >= target || over; });
            }
            *offset += 1;
            const pagetest::HttpResponse login = postLoginFrom("127.0.0.1", port, form, rightPassword);
            if (login.status == 200 && login.body.find("url=/summary.html") != std::string::npos) ++loggedIn;
        }
        {
            std::lock_guard<std::mutex> held(lock);
            stop = true;
        }
        rotation.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::printf("%u of 5 logins during a rotation of %u login pages over 40 addresses (%.0f a second)\n", loggedIn,
                    pagesServed, pagesServed / seconds);
        EXPECT_EQ(pagesAsked, pagesServed) << "every login page of the rotation was served";
        EXPECT_EQ(5u, loggedIn);
        EXPECT_LT(pagesAsked, maxPages) << "the rotation was still going at the fifth login";
        kit.finish();
    });
}

// Whether a check of the address could still wait for its turn (false: one of its
// own waits already, or no place is free).
bool placeFreeFor(PageServerState& state, const std::string& address) {
    StateLock lock(state);
    return state.passwordChecks.hasPlace(clientKey(address), false);
}

// Waits (at most a minute) until what holds.
template <typename Condition>
bool eventually(Condition holds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Waits (at most a minute) until no check of an earlier test is still in PAM: several
// checks run at once, and a probe left running when its test ended would meet a stall
// meant for a later test's check.
bool noEarlierCheckInPam() {
    const std::string probe = testDir() + "/probe";
    return eventually([&probe] {
        std::error_code failed;
        for (std::filesystem::directory_iterator entry("/proc", failed), end; !failed && entry != end;
             entry.increment(failed)) {
            std::ifstream cmdline(entry->path() / "cmdline");
            const std::string words((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
            if (words.find(probe) != std::string::npos) return false;
        }
        return true;
    });
}

// The operator at a browser posting the right password with a fresh form, and again at
// each Retry-After it is told, for at most `limit` seconds. Where `formsMayExpire`, a
// form the guessers' sessions pushed out of the store (not these tests' matter) is
// loaded again rather than taken for the answer. A page it never gets ends it: a
// browser shows the operator an error, not a form. Where `keepsItsBrowser`, its forms
// are loaded with the cookies of the one before (its browser id), as a browser does.
// Guessers posting wrong passwords with fresh forms as fast as they are answered, guesser
// g from the address `from(g, n)` at its n-th post, until they are stopped. Joined when
// they go: after the server's finish has dropped the guesses still waiting, or, when a
// test ends early, while it still answers them.
class Guessers {
public:
    using From = std::function<std::string(int guesser, unsigned n)>;
    Guessers(int count, int port, From from) {
        for (int g = 0; g < count; ++g)
            threads.emplace_back([this, g, port, from] {
                for (unsigned n = 0; !stopped; ++n) {
                    const std::string address = from(g, n);
                    const LoginForm form = loginFormFrom(address, port, false);
                    if (!form.token.empty() && postLoginFrom(address, port, form, "guess").status != 0) ++sent;
                }
            });
    }
    ~Guessers() { join(); }
    void stop() { stopped = true; }
    void join() {
        stop();
        for (std::thread& thread : threads)
            if (thread.joinable()) thread.join();
    }
    unsigned posts() const { return sent.load(); }

private:
    std::atomic<bool> stopped{false};
    std::atomic<unsigned> sent{0};
    std::vector<std::thread> threads;
};

struct OperatorLogin {
    pagetest::HttpResponse answer;  // the last one
    std::vector<std::string> told;  // each Retry-After, in turn
    unsigned expired = 0;           // forms loaded again
    double seconds = 0;             // from the first post to the last answer
    std::string lost;               // what it asked for and never got; empty: nothing
    std::string toldText() const {  // " 1 2 1", for the report
        std::string text;
        for (const std::string& wait : told) text += " " + wait;
        return text;
    }
    // For the report: "logged in", "lost the login page", ...
    std::string outcome() const {
        if (!lost.empty()) return "lost " + lost;
        if (answer.status == 200 && answer.body.find("url=/summary.html") != std::string::npos) return "logged in";
        // What the login page said instead, so that a failure tells why.
        const std::size_t box = answer.body.find("<div class=\"msg-");
        const std::size_t end = box == std::string::npos ? box : answer.body.find("</div>", box);
        return "did not log in (" + std::to_string(answer.status) +
               (end == std::string::npos ? std::string() : ": " + answer.body.substr(box, end - box)) + ")";
    }
};
OperatorLogin operatorLogsIn(const Sender& send, double limit, bool formsMayExpire, bool keepsItsBrowser = false) {
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    OperatorLogin login;
    std::string cookies;
    while (seconds() < limit) {
        const LoginForm form = loginFormBy(send, true, cookies);
        if (keepsItsBrowser) cookies = form.cookies;
        if (form.token.empty()) {
            login.lost = "the login page";
            break;
        }
        login.answer = postLoginBy(send, form, rightPassword);
        if (login.answer.status == 0) {
            login.lost = "the answer to its post";
            break;
        }
        if (formsMayExpire && login.answer.status == 200 &&
            login.answer.body.find(Messages::getMessage(msg::web_login_form_expired)) != std::string::npos) {
            ++login.expired;
            continue;
        }
        if (login.answer.status != 429) break;
        login.told.push_back(login.answer.header("retry-after"));
        const long wait = std::atol(login.told.back().c_str());
        if (wait <= 0 || wait >= LoginLimit::lockSeconds) break;
        std::this_thread::sleep_for(std::chrono::seconds(wait));
    }
    login.seconds = seconds();
    return login;
}
OperatorLogin operatorLogsIn(const std::string& address, int port, double limit, bool formsMayExpire,
                             bool keepsItsBrowser = false) {
    return operatorLogsIn(sentFrom(address, port), limit, formsMayExpire, keepsItsBrowser);
}

// While a password of a network is checked, a post from another address of that network
// waits its turn (a network has one check in PAM at a time). A post of that address
// while its own waits is told at once to come back, with the wait it really is, what
// happened, and its login name still in the form; it asks nothing of PAM and costs the
// address nothing, however often it comes.
TEST(PasswordLogin, APostWhileACheckRunsWaitsItsTurnAndOneMoreIsToldToComeBack) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        // The PAM wrapper copies its folder of services at a process's first check: in
        // this fork, before the fifos are there to block the copy.
        ASSERT_FALSE(checkPassword(currentUserName(), "wrong"));
        ServedPages pages;
        ASSERT_TRUE(pages.started);
        // A check first: the waits told are learnt from it.
        ASSERT_EQ(200, postLoginFrom("127.0.0.1", pages.port, loginFormFrom("127.0.0.1", pages.port), "guess").status);
        const std::string hold = testDir() + "/hold", held = testDir() + "/held";
        ASSERT_EQ(0, ::mkfifo(hold.c_str(), 0600));
        ASSERT_EQ(0, ::mkfifo(held.c_str(), 0600));
        const LoginForm operatorForm = loginFormFrom("127.0.0.8", pages.port);
        pagetest::HttpResponse login, waited;
        std::thread loggingIn(
            [&] { login = postLoginFrom("127.0.0.8", pages.port, operatorForm, rightPassword); });
        std::ifstream(held).get();  // the operator's check is in PAM, and stays there
        ::unlink(held.c_str());      // a check that would follow it runs on to the hold
        const std::size_t checks = pamChecks();

        const LoginForm firstForm = loginFormFrom("127.0.0.9", pages.port);
        std::thread waiting([&] { waited = postLoginFrom("127.0.0.9", pages.port, firstForm, "guess"); });
        ASSERT_TRUE(eventually([&] { return !placeFreeFor(pages.state, "127.0.0.9"); })) << "its post waits";
        for (unsigned i = 0; i < 3 * LoginLimit::maxFailures; ++i) {
            const pagetest::HttpResponse refused =
                postLoginFrom("127.0.0.9", pages.port, loginFormFrom("127.0.0.9", pages.port), "guess");
            ASSERT_EQ(429, refused.status) << i;
            const std::string wait = refused.header("retry-after");
            EXPECT_TRUE(wait == "1" || wait == "2") << i << ": " << wait;
            EXPECT_NE(std::string::npos,
                      refused.body.find("<div class=\"msg-warning\">" +
                                        format_text(Messages::getMessage(msg::web_login_busy), wait) + "</div>"))
                << i;
            EXPECT_EQ(std::string::npos,
                      refused.body.find(MessagesForTesting::text(msg::web_login_refused.name()).substr(0, 20)));
            EXPECT_NE(std::string::npos, refused.body.find("name=\"login\" value=\"" + currentUserName() + "\""));
        }
        EXPECT_EQ(checks, pamChecks()) << "no other check of the network started while one runs";
        {
            std::ofstream letGo(hold.c_str());  // opened while the check reads it
            ::unlink(hold.c_str());             // so that the check waiting does not stop there
        }
        loggingIn.join();
        waiting.join();

        EXPECT_EQ(200, login.status);
        EXPECT_NE(std::string::npos, login.body.find("url=/summary.html"));
        EXPECT_EQ(200, waited.status) << "the waiting post was checked in its turn";
        EXPECT_NE(std::string::npos, waited.body.find(Messages::getMessage(msg::web_bad_login)));
        EXPECT_EQ(checks + 1, pamChecks());
        // Posted as a browser does, obeying a Retry-After of the ceiling of checks a second
        // (both checks ran within it).
        pagetest::HttpResponse afterwards;
        for (int post = 0; post < 3; ++post) {
            afterwards = postLoginFrom("127.0.0.9", pages.port, loginFormFrom("127.0.0.9", pages.port), "guess");
            const long wait = std::atol(afterwards.header("retry-after").c_str());
            if (afterwards.status != 429 || wait != 1) break;
            std::this_thread::sleep_for(std::chrono::seconds(wait));
        }
        EXPECT_EQ(200, afterwards.status) << "one failure so far: the refusals cost the address nothing (Retry-After "
                                          << afterwards.header("retry-after") << ")";
    });
}

// Guessers keep the checker busy with wrong passwords (PAM taking a second for each),
// each posting again as soon as it is answered; the operator, at a browser on this
// machine, posts the right password and again at each Retry-After it is told. Its
// check gets its turn behind the one running, whatever the guessers do, so it logs in
// within about two checks, and its address is never locked.
TEST(PasswordLogin, TheOperatorLogsInWhileGuessersKeepTheCheckerBusy) {
    const struct {
        const char* name;
        int guessers;
        unsigned addresses;  // each guesser's, taken in turn; 0: a fresh one for each post
    } attacks[] = {
        {"24 guessers on fresh addresses", 24, 0},
        {"one guesser cycling 30 addresses", 1, 30},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.name);
        testsupport::expectIsolated(testsupport::Isolation{}, [&attack] {
            testsupport::enterPrivateNetwork();
            testsupport::quietLog();
            const int pamSeconds = 1;
            std::ofstream(testDir() + "/delay") << pamSeconds << "\n";
            ServedPages pages;
            ASSERT_TRUE(pages.started);
            const std::size_t checksBefore = pamChecks();
            Guessers guessers(attack.guessers, pages.port, [&attack](int g, unsigned n) {
                const unsigned a = attack.addresses == 0 ? n : n % attack.addresses;
                return "127." + std::to_string(10 + g) + "." + std::to_string(a / 250 % 250) + "." +
                       std::to_string(1 + a % 250);
            });
            ASSERT_TRUE(eventually([&] { return pamChecks() >= checksBefore + 2; })) << "the guessers keep PAM busy";

            const OperatorLogin login = operatorLogsIn("127.0.0.1", pages.port, 20, true);
            guessers.stop();
            pages.kit.finish();  // the guesses still waiting are dropped
            guessers.join();
            ::unlink((testDir() + "/delay").c_str());
            std::printf("%s: %u guesses, %zu checked by PAM; the operator logged in after %.2f s (Retry-After:%s; "
                        "%u forms expired)\n",
                        attack.name, guessers.posts(), pamChecks() - checksBefore, login.seconds, login.toldText().c_str(),
                        login.expired);
            EXPECT_EQ(200, login.answer.status) << "Retry-After:" << login.toldText();
            EXPECT_NE(std::string::npos, login.answer.body.find("url=/summary.html"));
            EXPECT_LT(login.seconds, 2 * pamSeconds + 3.0) << "within the check running and its own, and a little";
            for (const std::string& wait : login.told)
                EXPECT_NE(std::to_string(LoginLimit::lockSeconds), wait) << "the operator's address is never locked";
        });
    }
}

// The operator at an address it never logged in from (a workstation's first login, a
// phone, a new DHCP or privacy address) is in the ordinary lane with the guessers: 24
// of them posting wrong passwords as fast as they are answered, from a pool of 40
// IPv4 addresses or from a thousand IPv6 /64s, while PAM takes a second a check. The
// operator posts the right password with a fresh form, again at each Retry-After it is
// told, and logs in within a minute: a client that obeys Retry-After keeps its turn. So
// it does a round trip of 100 ms away (its form and its posts over a link whose far end
// connects from its address, as an SSH tunnel's does) while a neighbour holds every
// connection its address may hold, or four neighbours every connection its /64 may
// hold, each opening another as soon as one is closed; none of its pages is lost.
TEST(PasswordLogin, AnOperatorAtANewAddressLogsInWhileGuessersRaceForEveryFreedPlace) {
    const struct {
        const char* name;
        bool ipv6;
        unsigned pool;    // the guessers' addresses, taken in turn
        bool onePrefix;   // IPv6: all of them in one /64, else each a /64 of its own
        const char* operatorAddress;
        std::vector<std::string> neighbours;  // each holding all its address may hold
        std::chrono::milliseconds oneWay;     // the operator's link; 0: direct
        double within;                        // seconds the operator waits at most
    } attacks[] = {
        {"24 guessers over 40 IPv4 addresses", false, 40, false, "127.0.5.1", {}, {}, 45},
        {"24 guessers over a thousand IPv6 /64s", true, 1000, false, "fd00:65:0:1::1", {}, {}, 45},
        {"24 guessers over 40 IPv4 addresses, the operator 100 ms away beside a neighbour on its address", false, 40,
         false, "127.0.5.1", {"127.0.5.1"}, std::chrono::milliseconds(50), 60},
        {"24 guessers over a thousand IPv6 /64s, the operator 100 ms away beside four neighbours in its /64", true,
         1000, false, "fd00:65:0:1::1", {"fd00:65:0:1::2", "fd00:65:0:1::3", "fd00:65:0:1::4", "fd00:65:0:1::5"},
         std::chrono::milliseconds(50), 60},
        {"24 guessers over a thousand addresses of one IPv6 /64, the operator 100 ms away beside a neighbour in its "
         "/64",
         true, 1000, true, "fd00:65:0:1::1", {"fd00:65:0:1::2"}, std::chrono::milliseconds(50), 60},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.name);
        testsupport::expectIsolated(testsupport::Isolation{}, [&attack] {
            testsupport::enterPrivateNetwork();
            testsupport::quietLog();
            const auto guesserAddress = [&attack](unsigned n) {
                const unsigned a = n % attack.pool;
                if (!attack.ipv6) return "127.0.6." + std::to_string(1 + a);
                return attack.onePrefix ? "fd00:64::" + std::to_string(1 + a)
                                        : "fd00:64:0:" + std::to_string(1 + a) + "::1";
            };
            if (attack.ipv6) {
                std::vector<std::string> addresses{attack.operatorAddress};
                for (unsigned a = 0; a < attack.pool; ++a) addresses.push_back(guesserAddress(a));
                addresses.insert(addresses.end(), attack.neighbours.begin(), attack.neighbours.end());
                ASSERT_EQ("", pagetest::addLoopbackAddresses(addresses));
            }
            const int pamSeconds = 1;
            std::ofstream(testDir() + "/delay") << pamSeconds << "\n";
            ServedPages pages("");
            ASSERT_TRUE(pages.started);
            std::unique_ptr<pagetest::DelayedLink> link;
            Sender send = sentFrom(attack.operatorAddress, pages.port);
            if (attack.oneWay.count() > 0) {
                link = std::make_unique<pagetest::DelayedLink>("127.0.0.2", pages.port, attack.operatorAddress,
                                                               attack.oneWay);
                send = [&link](const std::string& request) { return link->request(request); };
            }
            const HttpLimits limits;
            std::unique_ptr<pagetest::Crowd> neighbours;
            if (!attack.neighbours.empty())
                neighbours = std::make_unique<pagetest::Crowd>(attack.neighbours, limits.perAddress, pages.port);
            const std::size_t checksBefore = pamChecks();
            Guessers guessers(24, pages.port, [&guesserAddress](int g, unsigned n) {
                return guesserAddress(static_cast<unsigned>(g) + 24 * n);
            });
            // Their first posts take what places are free; after that, each of their addresses
            // holding a turn it comes back to before its time, they win none.
            ASSERT_TRUE(eventually([&] { return pamChecks() >= checksBefore + 1; })) << "the guessers are checked";

            const OperatorLogin login = operatorLogsIn(send, attack.within, false);
            const int neighbourOpens = neighbours ? neighbours->opened() : 0;
            neighbours.reset();
            guessers.stop();
            pages.kit.finish();  // the guesses still waiting are dropped
            guessers.join();
            ::unlink((testDir() + "/delay").c_str());
            std::printf("%s: %u guesses, %zu checked by PAM; the operator at %s %s after %.2f s (Retry-After:%s); "
                        "the neighbours opened %d connections\n",
                        attack.name, guessers.posts(), pamChecks() - checksBefore, attack.operatorAddress,
                        login.outcome().c_str(), login.seconds, login.toldText().c_str(), neighbourOpens);
            EXPECT_EQ("", login.lost) << "after " << login.told.size() << " posts told to wait";
            EXPECT_EQ(200, login.answer.status) << login.told.size() << " posts told to wait";
            EXPECT_NE(std::string::npos, login.answer.body.find("url=/summary.html"));
            EXPECT_LT(login.seconds, attack.within) << "well within the minute an operator waits";
            for (const std::string& wait : login.told)
                EXPECT_NE(std::to_string(LoginLimit::lockSeconds), wait) << "the operator's address is never locked";
        });
    }
}

// A PAM stack that does not answer (here: one check sleeps well past the time limit,
// made short for the test): the post is answered when the limit passes, saying that
// the check did not finish, and the next check runs on a fresh thread and logs in.
// The check given up ends later without harm.
TEST(PasswordLogin, ACheckPastItsTimeLimitIsGivenUpAndTheNextOneRuns) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        ServedPages pages;
        ASSERT_TRUE(pages.started);
        const auto limit = std::chrono::seconds(2);
        pages.state.passwordChecks.setTimeLimit(limit);
        ASSERT_TRUE(noEarlierCheckInPam());
        std::ofstream(testDir() + "/stall") << 6 << "\n";  // 4 s past the limit

        const auto timed = [&pages](const std::string& password, double& seconds) {
            const LoginForm form = loginFormFrom("127.0.0.1", pages.port);
            const auto before = std::chrono::steady_clock::now();
            const pagetest::HttpResponse answer = postLoginFrom("127.0.0.1", pages.port, form, password);
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
            return answer;
        };
        double stalledSeconds = 0, nextSeconds = 0;
        const pagetest::HttpResponse stalled = timed(rightPassword, stalledSeconds);
        const pagetest::HttpResponse next = timed(rightPassword, nextSeconds);
        std::printf("the stalled check answered after %.2f s, the next one after %.2f s\n", stalledSeconds,
                    nextSeconds);
        EXPECT_EQ(200, stalled.status);
        EXPECT_NE(std::string::npos, stalled.body.find(Messages::getMessage(msg::web_login_unfinished)));
        EXPECT_NE(std::string::npos, stalled.body.find("name=\"login\" value=\"" + currentUserName() + "\""));
        EXPECT_EQ(std::string::npos, stalled.body.find("url=/summary.html"));
        EXPECT_GE(stalledSeconds, 1.5);
        EXPECT_LT(stalledSeconds, 3.5) << "answered when the time limit passed";
        EXPECT_NE(std::string::npos, next.body.find("url=/summary.html")) << "the next check ran";
        EXPECT_LT(nextSeconds, 3.0) << "not behind the stalled one";

        ASSERT_TRUE(eventually([] { return std::ifstream(testDir() + "/woke").good(); }));
        ::unlink((testDir() + "/woke").c_str());
        const pagetest::HttpResponse after = timed("wrong", nextSeconds);
        EXPECT_EQ(200, after.status) << "the page server goes on after the given-up check ended";
        EXPECT_NE(std::string::npos, after.body.find(Messages::getMessage(msg::web_bad_login)));
    });
}

// A PAM stack that never returns (every check waits on a fifo until the test ends), with
// the check's time limit made short: 20 posts, half from this machine and half from
// elsewhere, each posting again at the Retry-After it is told. The page server's threads
// grow by a small bound, not one per check given up; each post is answered within the
// limit and a little; and no Retry-After says less than the real wait (the time until
// the check that held the post up was given up).
TEST(PasswordLogin, APamThatNeverReturnsCostsAFewThreadsAndEveryWaitToldIsTrue) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        ASSERT_FALSE(checkPassword(currentUserName(), "wrong"));  // the wrapper's copy, before the fifo
        ServedPages pages;
        ASSERT_TRUE(pages.started);
        const auto limit = std::chrono::seconds(4);
        pages.state.passwordChecks.setTimeLimit(limit);
        const std::string hold = testDir() + "/hold";
        ASSERT_EQ(0, ::mkfifo(hold.c_str(), 0600));
        const auto tasks = [] {
            std::size_t count = 0;
            for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) count += !entry.path().empty();
            return count;
        };
        const auto start = std::chrono::steady_clock::now();
        const auto seconds = [&start] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        struct Answer {
            double sent, answered;
            int status;
            long retryAfter;
            bool unfinished;
        };
        std::mutex lock;
        std::vector<Answer> answers;
        const unsigned clients = 20;
        std::vector<std::thread> posting;
        const std::size_t before = tasks();
        for (unsigned c = 0; c < clients; ++c)
            posting.emplace_back([&, c] {
                const std::string from = c % 2 == 0 ? "127.0.0.1" : "127.0.7." + std::to_string(1 + c);
                for (int attempt = 0; attempt < 30; ++attempt) {
                    const LoginForm form = loginFormFrom(from, pages.port);
                    const double sent = seconds();
                    const pagetest::HttpResponse answer = postLoginFrom(from, pages.port, form, rightPassword);
                    Answer a{sent, seconds(), answer.status, std::atol(answer.header("retry-after").c_str()),
                             answer.body.find(Messages::getMessage(msg::web_login_unfinished)) != std::string::npos};
                    {
                        std::lock_guard<std::mutex> held(lock);
                        answers.push_back(a);
                    }
                    if (answer.status != 429 || a.retryAfter <= 0) break;
                    std::this_thread::sleep_for(std::chrono::seconds(a.retryAfter));
                }
            });
        for (std::thread& t : posting) t.join();
        // Every check given up is still in PAM: what each cost is still there to count.
        const std::size_t grown = tasks() - before;
        {  // PAM returns at last: the checks still in it end
            const int letGo = ::open(hold.c_str(), O_RDWR | O_CLOEXEC);
            ::unlink(hold.c_str());
            if (letGo >= 0) ::close(letGo);
        }
        std::vector<double> givenUp;  // when a check held up was given up
        for (const Answer& a : answers)
            if (a.unfinished) givenUp.push_back(a.answered);
        std::sort(givenUp.begin(), givenUp.end());
        double longest = 0;
        unsigned told = 0, short_ = 0;
        for (const Answer& a : answers) {
            if (a.status != 429) {
                longest = std::max(longest, a.answered - a.sent);
                continue;
            }
            ++told;
            // The check running when the post came ends at the first give-up after it.
            const auto next = std::upper_bound(givenUp.begin(), givenUp.end(), a.sent);
            if (next != givenUp.end() && a.answered + a.retryAfter < *next - 0.25) {
                ++short_;
                std::printf("sent %.2f, answered %.2f, told %ld s; the check running then given up at %.2f\n", a.sent,
                            a.answered, a.retryAfter, *next);
            }
        }
        std::printf("20 posts to a PAM that never returns: %zu answers, %u told to wait (%u too short), longest "
                    "answer %.2f s, the page server's threads grew by %zu\n",
                    answers.size(), told, short_, longest, grown);
        EXPECT_LE(grown, 3u) << "a few threads, not one per check given up";
        EXPECT_LT(longest, std::chrono::duration<double>(limit).count() + 2.5) << "each post answered in time";
        EXPECT_EQ(0u, short_) << "no Retry-After shorter than the real wait";
        EXPECT_FALSE(givenUp.empty());
    });
}

// Guessers posting wrong passwords with valid tokens from ever new addresses, as fast as
// they are answered, while PAM makes each check take two seconds: the operator's pages
// are answered as before, and once the guessers stop the right password logs in at
// once. The checks run apart from the pages' workers, one at a time; a few posts wait
// their turn, the others are told to come back.
TEST(PasswordLogin, GuessersFromRotatingAddressesStallNeitherPagesNorTheOperatorsLogin) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        const int pamDelaySeconds = 2;
        const auto guessing = std::chrono::seconds(10);
        std::ofstream(testDir() + "/delay") << pamDelaySeconds << "\n";
        ServedPages pages;
        ASSERT_TRUE(pages.started);
        const std::string operatorCookie =
            "sessionID=" + pagetest::sessionCookieOf(pagetest::get(pages.port, "/?secret=abcdefghijklmnopqrst"));
        const std::size_t checksBefore = pamChecks();

        Guessers guessers(24, pages.port, [](int g, unsigned n) {
            return "127." + std::to_string(10 + g) + "." + std::to_string(n / 250 % 250) + "." +
                   std::to_string(1 + n % 250);
        });
        std::vector<double> seconds;
        const auto end = std::chrono::steady_clock::now() + guessing;
        while (std::chrono::steady_clock::now() < end) {
            const auto before = std::chrono::steady_clock::now();
            const pagetest::HttpResponse page = pagetest::get(pages.port, "/summary.html", operatorCookie);
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
            EXPECT_EQ(200, page.status);
        }
        guessers.stop();
        const std::size_t guessedChecks = pamChecks() - checksBefore;

        // The operator's check goes before the guesses still waiting for theirs.
        const auto before = std::chrono::steady_clock::now();
        const pagetest::HttpResponse login =
            postLoginFrom("127.0.0.1", pages.port, loginFormFrom("127.0.0.1", pages.port), rightPassword);
        const double loginSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        pages.kit.finish();  // the guesses still waiting are dropped
        guessers.join();
        ::unlink((testDir() + "/delay").c_str());

        std::sort(seconds.begin(), seconds.end());
        ASSERT_FALSE(seconds.empty());
        const double median = seconds[seconds.size() / 2], longest = seconds.back();
        std::printf("operator's summary page under %u guesses (%zu checked by PAM): %zu fetches, median %.3f s, "
                    "longest %.3f s; the right password afterwards %.3f s\n",
                    guessers.posts(), guessedChecks, seconds.size(), median, longest, loginSeconds);
        // Each guess comes from an address never seen before and never back, so after the
        // first checks the others hold turns they never come back for, and the guessers wait
        // behind them: how many are checked depends on how fast the first ones came. That
        // they reached PAM at all is what this run needs.
        EXPECT_GE(guessedChecks, 1u) << "the guessers reached PAM";
        EXPECT_LT(median, 1.0);
        EXPECT_LT(longest, 3.0);
        EXPECT_EQ(200, login.status) << "the right password, not a 429";
        EXPECT_NE(std::string::npos, login.body.find("url=/summary.html"));
        EXPECT_LT(loginSeconds, pamDelaySeconds + 4.0) << "answered within a few seconds";
    });
}

}  // namespace

namespace {

// A pool of guessers that obey every Retry-After: each of its addresses posts a wrong
// password with a fresh form, and posts again when its 429 says (at once after a checked
// answer), a few threads taking the addresses whose time has come. What a pool owning a
// whole network does to be served as fairly as anyone.
class ObeyingPool {
public:
    ObeyingPool(std::vector<std::string> addresses, int threads, int port) : due(addresses.size()) {
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t a = 0; a < due.size(); ++a) due[a] = start + std::chrono::milliseconds(7 * a % 1000);
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([this, addresses, port] {
                for (;;) {
                    std::size_t next = 0;
                    {
                        std::unique_lock<std::mutex> held(lock);
                        for (;;) {
                            if (stopped) return;
                            next = std::min_element(due.begin(), due.end()) - due.begin();
                            if (due[next] <= std::chrono::steady_clock::now()) break;
                            wake.wait_until(held, due[next]);
                        }
                        due[next] = std::chrono::steady_clock::time_point::max();  // this thread's now
                    }
                    const LoginForm form = loginFormFrom(addresses[next], port, false);
                    const pagetest::HttpResponse answer =
                        form.token.empty() ? pagetest::HttpResponse() : postLoginFrom(addresses[next], port, form, "guess");
                    const long wait = answer.status == 429 ? std::atol(answer.header("retry-after").c_str()) : 0;
                    std::lock_guard<std::mutex> held(lock);
                    if (answer.status == 200) ++checked;
                    if (answer.status == 429) ++told;
                    due[next] = std::chrono::steady_clock::now() + std::chrono::seconds(wait);
                    wake.notify_all();
                }
            });
    }
    ~ObeyingPool() { join(); }
    void join() {
        {
            std::lock_guard<std::mutex> held(lock);
            stopped = true;
        }
        wake.notify_all();
        for (std::thread& worker : workers)
            if (worker.joinable()) worker.join();
    }
    std::string report() {
        std::lock_guard<std::mutex> held(lock);
        return std::to_string(checked) + " answered, " + std::to_string(told) + " told to wait";
    }

private:
    std::mutex lock;
    std::condition_variable wake;
    bool stopped = false;
    unsigned checked = 0, told = 0;
    std::vector<std::chrono::steady_clock::time_point> due;
    std::vector<std::thread> workers;
};

// The operator at an address it never logged in from, in a network no guesser is in,
// while a pool owning one network guesses: 150 addresses of one IPv4 /24 obeying every
// Retry-After, or 40 racing addresses beside a neighbour in the operator's own /64 that
// posts a wrong password every 0.1 s whatever it is told. PAM takes a second a check.
// The operator, 100 ms away, posts the right password with a fresh form and again at
// each Retry-After, and logs in within the minute an operator waits: turns go by
// network before address, so the pool's many addresses take one turn a round, and a
// neighbour posting early loses its own turn, not the operator's.
TEST(PasswordLogin, AnOperatorAtANewAddressLogsInBesideAPoolOwningANetworkOrAnEarlyNeighbour) {
    const struct {
        const char* name;
        bool obeyingSlash24;  // else 24 guessers racing over 40 addresses
        const char* operatorAddress;
        const char* neighbour;  // posting every 0.1 s; none: empty
    } attacks[] = {
        {"150 addresses of one /24 obeying Retry-After", true, "127.0.5.1", ""},
        {"40 racing addresses and a neighbour in the operator's /64 posting every 0.1 s", false, "fd00:65:0:1::1",
         "fd00:65:0:1::2"},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.name);
        testsupport::expectIsolated(testsupport::Isolation{}, [&attack] {
            testsupport::enterPrivateNetwork();
            testsupport::quietLog();
            if (*attack.neighbour != '\0') {
                ASSERT_EQ("", pagetest::addLoopbackAddresses({attack.operatorAddress, attack.neighbour}));
            }
            std::ofstream(testDir() + "/delay") << 1 << "\n";
            ServedPages pages("");
            ASSERT_TRUE(pages.started);
            pagetest::DelayedLink link("127.0.0.2", pages.port, attack.operatorAddress, std::chrono::milliseconds(50));
            const Sender send = [&link](const std::string& request) { return link.request(request); };
            const std::size_t checksBefore = pamChecks();
            std::unique_ptr<ObeyingPool> pool;
            std::unique_ptr<Guessers> racers;
            if (attack.obeyingSlash24) {
                std::vector<std::string> addresses;
                for (int a = 1; a <= 150; ++a) addresses.push_back("127.0.6." + std::to_string(a));
                pool = std::make_unique<ObeyingPool>(addresses, 24, pages.port);
            } else {
                racers = std::make_unique<Guessers>(
                    24, pages.port, [](int g, unsigned n) { return "127.0.6." + std::to_string(1 + (g + 24 * n) % 40); });
            }
            std::atomic<bool> neighbourStop{false};
            std::atomic<unsigned> neighbourPosts{0};
            std::thread neighbour;
            if (*attack.neighbour != '\0')
                neighbour = std::thread([&] {
                    while (!neighbourStop) {
                        const LoginForm form = loginFormFrom(attack.neighbour, pages.port, false);
                        if (!form.token.empty()) postLoginFrom(attack.neighbour, pages.port, form, "guess");
                        ++neighbourPosts;
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    }
                });
            // The pool has had its checks for a while: the waits it is told are those of
            // checks that ended, and its addresses come and go in their turns. The racers'
            // first posts take what places are free, and after that none.
            ASSERT_TRUE(eventually([&] { return pamChecks() >= checksBefore + (pool ? 10 : 1); }))
                << "the guessers are checked";

            const OperatorLogin login = operatorLogsIn(send, 60, false);
            neighbourStop = true;
            if (neighbour.joinable()) neighbour.join();
            const std::string poolReport = pool ? pool->report() : std::to_string(racers->posts()) + " racing posts";
            if (racers) racers->stop();
            pages.kit.finish();  // the guesses still waiting are dropped
            if (pool) pool->join();
            if (racers) racers->join();
            ::unlink((testDir() + "/delay").c_str());
            std::printf("%s: %s, %zu checked by PAM, the neighbour posted %u times; the operator at %s %s after "
                        "%.2f s (Retry-After:%s)\n",
                        attack.name, poolReport.c_str(), pamChecks() - checksBefore, neighbourPosts.load(),
                        attack.operatorAddress, login.outcome().c_str(), login.seconds, login.toldText().c_str());
            EXPECT_EQ("", login.lost);
            EXPECT_EQ(200, login.answer.status) << login.told.size() << " posts told to wait";
            EXPECT_NE(std::string::npos, login.answer.body.find("url=/summary.html"));
            EXPECT_LT(login.seconds, 60.0);
        });
    }
}

// A local user on this machine posts wrong passwords from four threads, each post with
// a fresh browser (a new login page, a new browser id), as fast as it is answered,
// while PAM takes a second a check. The operator on 127.0.0.1, in its own browser, 100
// ms away, posts the right password and again at each Retry-After: it logs in within
// half a minute, is never told that its address failed too often, and the local user,
// however many browser ids it makes, has no more guesses checked in the half minute
// than about ten a minute allow (the budget's few at once, and a few more as its
// spacing frees them).
TEST(PasswordLogin, ALocalUsersFreshBrowsersLeaveTheOperatorOnLoopbackLoggingIn) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        std::ofstream(testDir() + "/delay") << 1 << "\n";
        ServedPages pages;
        ASSERT_TRUE(pages.started);
        pagetest::DelayedLink link("127.0.0.2", pages.port, "127.0.0.1", std::chrono::milliseconds(50));
        const Sender send = [&link](const std::string& request) { return link.request(request); };
        const auto start = std::chrono::steady_clock::now();
        std::mutex lock;
        std::vector<double> checkedAt;  // when each wrong password of the local user was answered as wrong
        std::atomic<bool> stop{false};
        std::vector<std::thread> local;
        for (int t = 0; t < 4; ++t)
            local.emplace_back([&] {
                while (!stop) {
                    const LoginForm form = loginFormFrom("127.0.0.1", pages.port, false);
                    if (form.token.empty()) continue;
                    const pagetest::HttpResponse answer = postLoginFrom("127.0.0.1", pages.port, form, "guess");
                    if (answer.status == 200 &&
                        answer.body.find(Messages::getMessage(msg::web_bad_login)) != std::string::npos) {
                        std::lock_guard<std::mutex> held(lock);
                        checkedAt.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                    }
                }
            });
        // The local user has spent the address's budget (a few guesses at once) before the
        // operator comes.
        ASSERT_TRUE(eventually([&] {
            std::lock_guard<std::mutex> held(lock);
            return checkedAt.size() >= 3;
        }));
        const OperatorLogin login = operatorLogsIn(send, 30, false, true);
        // The local user goes on for the rest of the half minute, for its count.
        const auto observed = std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < start + observed) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop = true;
        pages.kit.finish();
        for (std::thread& t : local) t.join();
        ::unlink((testDir() + "/delay").c_str());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("a local user with fresh browsers: %zu guesses checked in %.0f s; the operator on 127.0.0.1 %s "
                    "after %.2f s (Retry-After:%s)\n",
                    checkedAt.size(), seconds, login.outcome().c_str(), login.seconds, login.toldText().c_str());
        EXPECT_EQ(200, login.answer.status) << login.told.size() << " posts told to wait";
        EXPECT_NE(std::string::npos, login.answer.body.find("url=/summary.html"));
        EXPECT_LT(login.seconds, 30.0);
        EXPECT_EQ(std::string::npos,
                  login.answer.body.find(MessagesForTesting::text(msg::web_login_refused.name()).substr(0, 20)));
        // Ten a minute are five in the half minute; a few at once go before them.
        EXPECT_LE(checkedAt.size(), LoginLimit::sharedFailuresPerMinute * seconds / 60 + 3)
            << "about ten checked guesses a minute";
    });
}

// A PAM stack that hangs on wrong passwords (here: the two wrong posts from elsewhere
// each meet a check that sleeps well past the time limit, made short for the test):
// after them, the operator on 127.0.0.1 posts the right password, and again when told,
// and logs in. The others' hung checks take the ordinary lane's share of the checker,
// never the first lane's.
TEST(PasswordLogin, TwoHungChecksFromElsewhereLeaveTheOperatorOnLoopbackLoggingIn) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        ASSERT_FALSE(checkPassword(currentUserName(), "wrong"));  // the wrapper's copy, before the stalls
        ServedPages pages;
        ASSERT_TRUE(pages.started);
        pages.state.passwordChecks.setTimeLimit(std::chrono::seconds(2));
        ASSERT_TRUE(noEarlierCheckInPam());
        const std::string stall = testDir() + "/stall";
        std::vector<std::string> answers;
        for (const char* from : {"127.0.9.1", "127.0.9.2"}) {
            std::ofstream(stall) << 20 << "\n";  // this post's check, if one runs, hangs
            const pagetest::HttpResponse answer =
                postLoginFrom(from, pages.port, loginFormFrom(from, pages.port), "guess");
            answers.push_back(
                std::to_string(answer.status) +
                (answer.body.find(Messages::getMessage(msg::web_login_unfinished)) != std::string::npos ? " unfinished"
                 : answer.body.find(Messages::getMessage(msg::web_login_not_answering)) != std::string::npos
                     ? " not answering"
                     : ""));
            ::unlink(stall.c_str());  // a check that did not run leaves it: not the operator's to meet
        }
        const OperatorLogin login = operatorLogsIn("127.0.0.1", pages.port, 30, false, true);
        std::printf("two wrong posts to a PAM that hangs on them (%s, %s); the operator on 127.0.0.1 %s after %.2f s\n",
                    answers[0].c_str(), answers[1].c_str(), login.outcome().c_str(), login.seconds);
        EXPECT_EQ("200 unfinished", answers[0]);
        EXPECT_EQ(200, login.answer.status);
        EXPECT_NE(std::string::npos, login.answer.body.find("url=/summary.html"))
            << login.answer.body.substr(0, 2000);
    });
}

}  // namespace

namespace {

// Browsers that each post a wrong password with a login page of their own browser (its
// browser id kept, as a browser keeps its cookies), then again at once after a checked
// answer, or when the Retry-After they are told says: what a party that makes many
// browser ids, or holds many networks, does to be served as fairly as anyone. Browser b
// posts from from(b).
class ObeyingBrowsers {
public:
    ObeyingBrowsers(int count, int port, std::function<std::string(int)> from) {
        for (int b = 0; b < count; ++b)
            threads.emplace_back([this, b, port, from] {
                const Sender send = sentFrom(from(b), port);
                std::string cookies;
                for (;;) {
                    {
                        std::lock_guard<std::mutex> held(lock);
                        if (stopped) return;
                    }
                    const LoginForm form = loginFormBy(send, false, cookies);
                    if (!form.cookies.empty()) cookies = form.cookies;
                    const pagetest::HttpResponse answer =
                        form.token.empty() ? pagetest::HttpResponse() : postLoginBy(send, form, "guess");
                    const long wait = answer.status == 429 ? std::atol(answer.header("retry-after").c_str()) : 0;
                    std::unique_lock<std::mutex> held(lock);
                    if (answer.status == 200 &&
                        answer.body.find(Messages::getMessage(msg::web_bad_login)) != std::string::npos)
                        ++checked;
                    if (answer.status == 429) ++told;
                    changed.notify_all();
                    // A browser that got no page at all (the server stopping) tries again a moment later.
                    const auto pause = answer.status == 0 ? std::chrono::milliseconds(100) : std::chrono::seconds(wait);
                    changed.wait_for(held, pause, [this] { return stopped; });
                }
            });
    }
    ~ObeyingBrowsers() { join(); }
    void join() {
        {
            std::lock_guard<std::mutex> held(lock);
            stopped = true;
        }
        changed.notify_all();
        for (std::thread& thread : threads)
            if (thread.joinable()) thread.join();
    }
    // Waits (at most a minute) until so many of their guesses were checked.
    bool checkedAtLeast(unsigned count) {
        std::unique_lock<std::mutex> held(lock);
        return changed.wait_for(held, std::chrono::minutes(1), [this, count] { return checked >= count; });
    }
    // Waits (at most a minute) until so many of their posts were told to come back.
    bool toldAtLeast(unsigned count) {
        std::unique_lock<std::mutex> held(lock);
        return changed.wait_for(held, std::chrono::minutes(1), [this, count] { return told >= count; });
    }
    std::string report() {
        std::lock_guard<std::mutex> held(lock);
        return std::to_string(checked) + " checked, " + std::to_string(told) + " told to wait";
    }

private:
    std::mutex lock;
    std::condition_variable changed;
    bool stopped = false;
    unsigned checked = 0, told = 0;
    std::vector<std::thread> threads;
};

// No wait of the operator grows with what guessers multiply. PAM makes each failure wait
// two seconds, as pam_unix does. A local user's 24 browsers on 127.0.0.1, none of which
// has failed when it comes, each posting a wrong password, obeying every Retry-After and
// coming back with the same browser: the operator on 127.0.0.1, in its own browser, 100
// ms away, logs in within half a minute (the browsers made before its own wait behind
// it). One address in each of 40 IPv4 /24s obeying every Retry-After: the operator at
// an address of a network of its own logs in within the minute (several checks run at
// once, up to the ceiling of checks a second, and a turn never checked goes before the
// older ones). Each posts the right password with a fresh form, and again at each
// Retry-After it is told.
TEST(PasswordLogin, TheOperatorsWaitDoesNotGrowWithTheBrowsersOrNetworksOfTheGuessers) {
    const struct {
        const char* name;
        int browsers;
        std::function<std::string(int)> from;
        const char* operatorAddress;
        double within;
    } attacks[] = {
        {"24 never-failed browsers of a local user on 127.0.0.1", 24, [](int) { return std::string("127.0.0.1"); },
         "127.0.0.1", 30},
        {"one address in each of 40 /24s", 40, [](int b) { return "127.0." + std::to_string(20 + b) + ".1"; },
         "127.0.5.1", 60},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.name);
        testsupport::expectIsolated(testsupport::Isolation{}, [&attack] {
            testsupport::enterPrivateNetwork();
            testsupport::quietLog();
            std::ofstream(testDir() + "/delay") << 2 << "\n";
            ServedPages pages("");
            ASSERT_TRUE(pages.started);
            pagetest::DelayedLink link("127.0.0.2", pages.port, attack.operatorAddress, std::chrono::milliseconds(50));
            const Sender send = [&link](const std::string& request) { return link.request(request); };
            const std::size_t checksBefore = pamChecks();
            ObeyingBrowsers guessers(attack.browsers, pages.port, attack.from);
            // The guessers have had the first of their checks: the others hold their turns.
            ASSERT_TRUE(guessers.checkedAtLeast(3));

            const OperatorLogin login = operatorLogsIn(send, attack.within, false, true);
            const std::string report = guessers.report();
            pages.kit.finish();  // the guesses still waiting are dropped
            guessers.join();
            ::unlink((testDir() + "/delay").c_str());
            std::printf("%s: %s, %zu checked by PAM; the operator at %s %s after %.2f s (Retry-After:%s)\n", attack.name,
                        report.c_str(), pamChecks() - checksBefore, attack.operatorAddress, login.outcome().c_str(),
                        login.seconds, login.toldText().c_str());
            EXPECT_EQ("", login.lost);
            EXPECT_EQ(200, login.answer.status) << login.told.size() << " posts told to wait";
            EXPECT_NE(std::string::npos, login.answer.body.find("url=/summary.html"));
            EXPECT_LT(login.seconds, attack.within);
        });
    }
}

// A pool of one address in each of many IPv4 /24s starts with the operator, each address
// obeying every Retry-After, PAM making each failure wait two seconds: twenty of its
// networks post first and hold turns, the operator at an address of a network of its
// own posts the right password and is told to come back, and the pool's other networks
// post just after it, all of them never checked, as new as the operator's. The operator,
// posting again at each Retry-After it is told, logs in within its minute: the ceiling
// of checks a second gives every room of each second to the turns first in their order,
// and lets one check of each network of the pool through within it (once, beside 100
// networks, half the ceiling's rooms waited a second for the turns they were held for,
// and the operator never logged in within its minute). The model plays such pools of up
// to 250 networks; here a hundred, two requests a second each, is what a small machine
// serves beside the checks. So it does at a new address of its own /24 when 24
// neighbours there, obeying every Retry-After, were told to wait before it came, PAM
// making each failure wait three seconds: its network has one check in PAM at a time,
// and the neighbours that came before it, never checked either, once all went first
// (21 of them at three seconds each are more than its minute), and, its turn come, it
// waited in its place behind every check of theirs that had taken a place before it
// (in after 34 s, and 75 s under load). And so it does when its
// first post finds a neighbour's check in PAM, the first of all, and is told to wait the
// time limit (nothing tells a check's length before one has ended), while a pool of 250
// /24s, 230 of them taken in turn by 14 guessers posting as fast as they are answered,
// is given its turns, each address back after its wait: counted from their coming, all
// of them once went before the operator, and its 15 s and their round at the ceiling
// were more than its minute.
TEST(PasswordLogin, AnOperatorAtANewNetworkLogsInBesideAPoolOfManyNetworksStartingWithIt) {
    const auto network = [](int n) { return "127.0." + std::to_string(20 + n) + ".1"; };
    const auto wider = [](int n) { return "127.1." + std::to_string(n) + ".1"; };
    const auto neighbour = [](int n) { return "127.0.9." + std::to_string(2 + n); };
    const struct {
        const char* name;
        int addresses;
        int first;  // of them, those that post before the operator
        std::function<std::string(int)> address;
        const char* operatorAddress;
        int pamSeconds;  // a failure's wait
        // The addresses that post after the operator taken in turn by so many guessers,
        // each posting again as soon as it is answered, whatever it was told; none: each
        // address obeying on its own.
        int racers = 0;
        // A neighbour in the operator's /24, obeying, whose check is the first of all and,
        // with those of the pool that post before the operator, still in PAM when the
        // operator first posts.
        bool neighbourInPam = false;
        // Of those that post before the operator, at most so many take a place at once,
        // the others are told to wait before it comes: the places, or, in one network,
        // its check in PAM and one waiting.
        int takeAtOnce = static_cast<int>(PasswordCheckThread::places);
    } pools[] = {
        {"one address in each of 40 /24s", 40, 20, network, "127.0.5.1", 2},
        {"one address in each of 100 /24s", 100, 20, network, "127.0.5.1", 2},
        {"24 neighbours in the operator's /24", 24, 24, neighbour, "127.0.9.1", 3, 0, false, 2},
        {"one address in each of 250 /24s, 230 taken in turn by 14 racers, beside a neighbour's check in PAM", 250,
         20, wider, "127.0.9.1", 1, 14, true},
    };
    for (const auto& pool : pools) {
        SCOPED_TRACE(pool.name);
        testsupport::expectIsolated(testsupport::Isolation{}, [&pool] {
            testsupport::enterPrivateNetwork();
            testsupport::quietLog();
            std::ofstream(testDir() + "/delay") << pool.pamSeconds << "\n";
            ServedPages pages("");
            ASSERT_TRUE(pages.started);
            const Sender send = sentFrom(pool.operatorAddress, pages.port);
            // PAM's wrapper sets itself up in this process on its first use, which several
            // checks starting at once would do side by side and fail: one check first.
            ASSERT_TRUE(checkPassword(currentUserName(), rightPassword));
            const std::size_t checksBefore = pamChecks();
            const std::string hold = testDir() + "/hold", held = testDir() + "/held";
            std::unique_ptr<ObeyingBrowsers> inPam;
            if (pool.neighbourInPam) {
                ASSERT_EQ(0, ::mkfifo(hold.c_str(), 0600));
                ASSERT_EQ(0, ::mkfifo(held.c_str(), 0600));
                inPam = std::make_unique<ObeyingBrowsers>(1, pages.port, [](int) { return std::string("127.0.9.2"); });
                std::ifstream(held).get();  // the neighbour's check is in PAM, and stays there
                ::unlink(held.c_str());
            }
            ObeyingBrowsers before(pool.first, pages.port, pool.address);
            // The ceiling's checks of this second, or the places, are taken, and the others
            // hold turns.
            if (pool.first > 0) {
                ASSERT_TRUE(before.toldAtLeast(pool.first - pool.takeAtOnce));
            }

            const auto start = std::chrono::steady_clock::now();
            const LoginForm form = loginFormBy(send);
            const pagetest::HttpResponse firstAnswer = postLoginBy(send, form, rightPassword);
            ASSERT_EQ(429, firstAnswer.status) << "the operator's first post waits its turn: " << firstAnswer.body;
            if (pool.neighbourInPam) {
                std::ofstream letGo(hold.c_str());  // opened while the check reads it
                ::unlink(hold.c_str());             // so that the checks to come do not stop there
                ::unlink(held.c_str());             // as the checks held wrote it
            }
            ObeyingBrowsers after(pool.racers > 0 ? 0 : pool.addresses - pool.first, pages.port,
                                  [&pool](int b) { return pool.address(pool.first + b); });
            Guessers racing(pool.racers, pages.port, [&pool](int racer, unsigned n) {
                const auto after = static_cast<unsigned>(pool.addresses - pool.first);
                return pool.address(pool.first + static_cast<int>((racer + pool.racers * n) % after));
            });
            std::this_thread::sleep_for(std::chrono::seconds(std::atol(firstAnswer.header("retry-after").c_str())));
            const OperatorLogin login = operatorLogsIn(send, 60, false, true);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const std::string report = before.report() + " and " + after.report() + ", " +
                                       std::to_string(racing.posts()) + " posts racing";
            pages.kit.finish();  // the guesses still waiting are dropped
            before.join();
            after.join();
            racing.join();
            if (inPam) inPam->join();
            ::unlink((testDir() + "/delay").c_str());
            std::printf("%s: %s, %zu checked by PAM; the operator %s after %.2f s (Retry-After: %s%s)\n", pool.name,
                        report.c_str(), pamChecks() - checksBefore, login.outcome().c_str(), seconds,
                        firstAnswer.header("retry-after").c_str(), login.toldText().c_str());
            EXPECT_EQ("", login.lost);
            EXPECT_EQ(200, login.answer.status) << login.told.size() << " posts told to wait";
            EXPECT_NE(std::string::npos, login.answer.body.find("url=/summary.html"));
            EXPECT_LT(seconds, 60);
        });
    }
}

// A local user on 127.0.0.1 posting wrong passwords from eight threads as fast as it is
// let, each post from a browser it never used before (a new login page, a new browser
// id), each thread obeying every Retry-After it is told before its next fresh browser;
// PAM makes each failure wait two seconds. The operator on 127.0.0.1, in its own browser
// that never failed, 100 ms away, comes after the local user spent the address's budget,
// posts the right password and again at each Retry-After: it logs in within half a
// minute, never told that its address failed too often, however many browser ids the
// local user makes.
TEST(PasswordLogin, FreshBrowserIdsObeyingRetryAfterLeaveTheOperatorOnLoopbackLoggingIn) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        std::ofstream(testDir() + "/delay") << 2 << "\n";
        ServedPages pages;
        ASSERT_TRUE(pages.started);
        pagetest::DelayedLink link("127.0.0.2", pages.port, "127.0.0.1", std::chrono::milliseconds(50));
        const Sender send = [&link](const std::string& request) { return link.request(request); };
        std::mutex lock;
        std::condition_variable changed;
        bool stop = false;
        unsigned checked = 0, told = 0, browsers = 0;
        std::vector<std::thread> local;
        for (int t = 0; t < 8; ++t)
            local.emplace_back([&] {
                for (;;) {
                    const LoginForm form = loginFormFrom("127.0.0.1", pages.port, false);
                    const pagetest::HttpResponse answer =
                        form.token.empty() ? pagetest::HttpResponse() : postLoginFrom("127.0.0.1", pages.port, form, "guess");
                    const long wait = answer.status == 429 ? std::atol(answer.header("retry-after").c_str()) : 0;
                    std::unique_lock<std::mutex> held(lock);
                    ++browsers;
                    if (answer.status == 200 &&
                        answer.body.find(Messages::getMessage(msg::web_bad_login)) != std::string::npos)
                        ++checked;
                    if (answer.status == 429) ++told;
                    changed.notify_all();
                    if (changed.wait_for(held, std::chrono::seconds(wait), [&stop] { return stop; })) return;
                }
            });
        {
            // The local user has spent the address's budget (a few guesses at once) before the operator comes.
            std::unique_lock<std::mutex> held(lock);
            ASSERT_TRUE(changed.wait_for(held, std::chrono::minutes(1), [&checked] { return checked >= 3; }));
        }
        const OperatorLogin login = operatorLogsIn(send, 30, false, true);
        {
            std::lock_guard<std::mutex> held(lock);
            stop = true;
        }
        changed.notify_all();
        pages.kit.finish();  // the guesses still waiting are dropped
        for (std::thread& t : local) t.join();
        ::unlink((testDir() + "/delay").c_str());
        std::printf("a local user's fresh browser ids obeying Retry-After (%u browsers, %u checked, %u told to wait); "
                    "the operator on 127.0.0.1 %s after %.2f s (Retry-After:%s)\n",
                    browsers, checked, told, login.outcome().c_str(), login.seconds, login.toldText().c_str());
        EXPECT_EQ("", login.lost);
        EXPECT_EQ(200, login.answer.status) << login.told.size() << " posts told to wait";
        EXPECT_NE(std::string::npos, login.answer.body.find("url=/summary.html"));
        EXPECT_LT(login.seconds, 30.0);
        EXPECT_EQ(std::string::npos,
                  login.answer.body.find(MessagesForTesting::text(msg::web_login_refused.name()).substr(0, 20)));
    });
}

// A PAM stack that hangs on wrong passwords (here: a guesser's wrong post meets a check
// that sleeps well past the time limit, made short for the test, and a second post from
// its address follows): the operator at a new address of another network posts the
// right password, and again when told, and logs in within 20 s. A check given up counts
// against its poster's network, not against the others'.
TEST(PasswordLogin, AHungCheckFromAnotherNetworkLeavesTheOperatorAtANewAddressLoggingIn) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        ASSERT_FALSE(checkPassword(currentUserName(), "wrong"));  // the wrapper's copy, before the stall
        ServedPages pages("");
        ASSERT_TRUE(pages.started);
        pages.state.passwordChecks.setTimeLimit(std::chrono::seconds(2));
        ASSERT_TRUE(noEarlierCheckInPam());
        const std::string stall = testDir() + "/stall";
        std::vector<std::string> answers;
        for (int post = 0; post < 2; ++post) {
            if (post == 0) std::ofstream(stall) << 20 << "\n";  // this post's check hangs
            const pagetest::HttpResponse answer =
                postLoginFrom("127.0.9.1", pages.port, loginFormFrom("127.0.9.1", pages.port), "guess");
            answers.push_back(
                std::to_string(answer.status) +
                (answer.body.find(Messages::getMessage(msg::web_login_unfinished)) != std::string::npos ? " unfinished"
                 : answer.body.find(escapeHtmlLines(Messages::getMessage(msg::web_login_not_answering))) !=
                         std::string::npos
                     ? " not answering"
                     : ""));
        }
        const OperatorLogin login = operatorLogsIn("127.0.5.1", pages.port, 20, false, true);
        std::printf("two wrong posts to a PAM that hangs on them (%s, %s); the operator at 127.0.5.1 %s after %.2f s\n",
                    answers[0].c_str(), answers[1].c_str(), login.outcome().c_str(), login.seconds);
        EXPECT_EQ("200 unfinished", answers[0]);
        EXPECT_EQ("200 not answering", answers[1]) << "its network's check still hangs";
        EXPECT_EQ(200, login.answer.status);
        EXPECT_NE(std::string::npos, login.answer.body.find("url=/summary.html"))
            << login.answer.body.substr(0, 2000);
        EXPECT_LT(login.seconds, 20.0);
    });
}

// A local user keeps connections on 127.0.0.1 that each send a login post's head
// promising a body and never send it, each opened again as soon as the server closes it:
// twice the address's cap, one above its cap and its share of heads waiting for their
// body together, one above its client's share, and 2,000 (beyond the thousand that once
// were all the heads that might wait for a place). The operator there posts the right
// password as a browser whose head and body go in two flights, its body 100 ms after its
// head (the client's own pace, not a wait for the server), obeying any Retry-After it is
// told: it logs in on at least 10 of 12 tries, its head waiting for a place behind the
// crowd's and its body on its way counting as progress.
TEST(PasswordLogin, ALoginWhoseBodyFollowsItsHeadLogsInBesideHeadsThatNeverSendTheirs) {
    const HttpLimits limits;
    const int cap = limits.perAddress;
    for (const int size :
         {2 * cap, awaitingShareOfAddress(limits) + cap + 1, awaitingShareOfClient(limits) + 1, 2000}) {
        SCOPED_TRACE(std::to_string(size) + " heads");
        testsupport::expectIsolated(testsupport::Isolation{}, [size, cap] {
            testsupport::enterPrivateNetwork();
            testsupport::quietLog();
            ::signal(SIGPIPE, SIG_IGN);
            ServedPages pages;
            ASSERT_TRUE(pages.started);
            pagetest::Crowd::Manner heads;
            heads.opening = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                            "Content-Length: 64\r\n\r\n";
            const auto twoFlights = [&pages](const std::string& request) {
                const std::size_t headEnd = request.find("\r\n\r\n") + 4;
                UniqueFd fd(pagetest::connectFrom("127.0.0.1", pages.port));
                if (!fd) return pagetest::HttpResponse{};
                pagetest::boundWaits(fd.get());
                std::string raw;
                const auto sent = [&fd](const std::string& bytes) {
                    return ::send(fd.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                           static_cast<ssize_t>(bytes.size());
                };
                if (sent(request.substr(0, headEnd))) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    sent(request.substr(headEnd));
                    char buffer[16384];
                    for (ssize_t n; (n = ::recv(fd.get(), buffer, sizeof buffer, 0)) > 0;)
                        raw.append(buffer, static_cast<std::size_t>(n));
                }
                return pagetest::parseResponse(raw);
            };
            int loggedIn = 0;
            int opened = 0;
            std::string missed;
            {
                pagetest::Crowd crowd({"127.0.0.1"}, size, pages.port, heads);
                // Heads have been judged and closed: the crowd is in place, reopening them.
                ASSERT_TRUE(crowd.waitUntilTurnedAway(cap));
                for (int i = 0; i < 12; ++i) {
                    const LoginForm form = loginFormFrom("127.0.0.1", pages.port);
                    pagetest::HttpResponse answer = postLoginBy(twoFlights, form, rightPassword);
                    for (int told = 0; answer.status == 429 && told < 5; ++told) {
                        std::this_thread::sleep_for(
                            std::chrono::seconds(std::atol(answer.header("retry-after").c_str())));
                        answer = postLoginBy(twoFlights, form, rightPassword);
                    }
                    if (answer.status == 200 && answer.body.find("url=/summary.html") != std::string::npos) {
                        ++loggedIn;
                    } else {
                        missed += " " + std::to_string(answer.status) + ";";
                    }
                }
                opened = crowd.opened();
            }
            std::printf("beside %d login heads on 127.0.0.1 that never send their bodies (%d opened): %d of 12 "
                        "logins with the body 100 ms after the head%s%s\n",
                        size, opened, loggedIn, missed.empty() ? "" : "; missed:", missed.c_str());
            EXPECT_GE(loggedIn, 10) << missed;
        });
    }
}

}  // namespace
