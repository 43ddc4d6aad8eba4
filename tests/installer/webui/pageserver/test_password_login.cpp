#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Environment.h"
#include "common/foundation/Messages.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/PasswordCheck.h"
#include "support/LogCapture.h"

using namespace pageserver;

// Linux-PAM with a known password and without root's: Debian's PAM wrapper loads the
// services from a folder of ours, where the matrix module checks a password file of
// ours. The wrapper works when it is preloaded, so this program starts itself again
// with it before any test runs.
namespace {

const char* const wrapperLibrary = "libpam_wrapper.so";
const char* const matrixModule = "/usr/lib/x86_64-linux-gnu/pam_wrapper/pam_matrix.so";
const char* const rightPassword = "c0rrect horse";
const char* const otherUser = "nobody";
const char* const otherPassword = "nobody's own";

class PamWrapper : public ::testing::Environment {
public:
    void SetUp() override {
        if (get_env("PAM_WRAPPER") == "1") return;
        char dir[] = "/tmp/omnisetup-pam-XXXXXX";
        if (::mkdtemp(dir) == nullptr) std::abort();
        const std::string user = currentUserName();
        std::ofstream passdb(std::string(dir) + "/passdb");
        for (const char* service : {"system-auth", "common-auth", "other"}) {
            passdb << user << ":" << rightPassword << ":" << service << "\n";
            passdb << otherUser << ":" << otherPassword << ":" << service << "\n";
            std::ofstream(std::string(dir) + "/" + service)
                << "auth required " << matrixModule << " passdb=" << dir << "/passdb\n"
                << "account required " << matrixModule << " passdb=" << dir << "/passdb\n";
        }
        passdb.close();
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
            for (const char* f : {"passdb", "system-auth", "common-auth", "other"}) ::unlink((dir + "/" + f).c_str());
            ::rmdir(dir.c_str());
        }
    }
};
::testing::Environment* const pamWrapper = ::testing::AddGlobalTestEnvironment(new PamWrapper);

struct Fixture {
    Fixture()
        : state([] { return timeval{1000000, 0}; },
                [this](const std::string& request) {
                    requests.push_back(request);
                    return std::string("<omnisetup status=\"ok\"><page id=\"summary\"/></omnisetup>");
                }) {
        testsupport::quietLog();
    }
    HandlerArg loginPost(const std::string& body) {
        HandlerArg first;
        first.method = "GET";
        checkAccess(state, first);  // the login page and its session
        cookie = state.sessions.current()->id();
        HandlerArg arg;
        arg.method = "POST";
        arg.headers["Cookie"] = "sessionID=" + cookie;
        arg.body = body;
        checkAccess(state, arg);
        return arg;
    }
    std::vector<std::string> requests;
    PageServerState state;
    std::string cookie;
};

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
        EXPECT_FALSE(f.state.sessions.current()->authenticated);
    }
}

TEST(PasswordLogin, ChangingTheLanguageKeepsTheTypedFields) {
    Fixture f;
    const std::string out = f.loginPost(form(currentUserName(), "typed so far", "de_DE")).output();
    const std::string german = Messages::getMessage("web_login");
    Messages::setLocale("en_US");
    EXPECT_EQ(std::string::npos, out.find("msg-error"));
    EXPECT_NE(std::string::npos, out.find("value=\"typed so far\""));
    EXPECT_NE(std::string::npos, out.find("<option value=\"de_DE\" selected>"));
    EXPECT_NE(std::string::npos, out.find(german));
    ASSERT_FALSE(f.requests.empty());
    EXPECT_NE(std::string::npos, f.requests.back().find("<locale name=\"de_DE\" />"));
}

TEST(PasswordLogin, AnUnknownLanguageIsAFailedLogin) {
    Fixture f;
    const std::string out = f.loginPost(form(currentUserName(), "x", "xx\"/><evil")).output();
    EXPECT_NE(std::string::npos, out.find("msg-error"));
    for (const std::string& r : f.requests) EXPECT_EQ(std::string::npos, r.find("set_locale"));
}

}  // namespace
