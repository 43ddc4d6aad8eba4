#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/webui/login/LoginForms.h"

using namespace pageserver;

namespace {

// A clock the test moves.
struct FormClock {
    timeval now{1000000, 0};
    LoginForms::Clock clock() {
        return [this] { return now; };
    }
};

// However many forms log in within their half hour, each logs in once: past the used
// nonces it keeps, the forms made no later than the one it forgot are refused as well.
TEST(LoginForms, NoFormLogsInTwiceHoweverManyLogIn) {
    FormClock time;
    LoginForms forms(time.clock());
    const std::string browser = LoginForms::newBrowserId();
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < 3 * LoginForms::usedCapacity; ++i) {
        time.now.tv_usec = static_cast<long>(i);
        tokens.push_back(forms.issue(browser));
    }
    const std::string later = forms.issue(browser);
    for (std::size_t i = 0; i < tokens.size(); ++i) ASSERT_TRUE(forms.use(tokens[i], browser)) << i;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(LoginForms::Check::used, forms.check(tokens[i], browser)) << i;
        EXPECT_FALSE(forms.use(tokens[i], browser)) << i;
    }
    EXPECT_EQ(LoginForms::Check::valid, forms.check(later, browser)) << "a form made later and not used";
    EXPECT_TRUE(forms.use(later, browser));
}

// A token is its page's time, a nonce and a MAC over both and the browser's id: each
// part changed, or another browser, or another page server's key, makes it forged.
TEST(LoginForms, AnyChangeMakesTheTokenForged) {
    FormClock time;
    LoginForms forms(time.clock()), otherServer(time.clock());
    const std::string browser = LoginForms::newBrowserId();
    const std::string token = forms.issue(browser);
    ASSERT_EQ(LoginForms::Check::valid, forms.check(token, browser));
    for (std::size_t at :
         {std::size_t(0), std::size_t(15), std::size_t(16), std::size_t(47), std::size_t(48), token.size() - 1}) {
        std::string changed = token;
        changed[at] = changed[at] == '0' ? '1' : '0';
        EXPECT_EQ(LoginForms::Check::forged, forms.check(changed, browser)) << "position " << at;
    }
    EXPECT_EQ(LoginForms::Check::forged, forms.check(token, LoginForms::newBrowserId()));
    EXPECT_EQ(LoginForms::Check::forged, forms.check(token, ""));
    EXPECT_EQ(LoginForms::Check::forged, forms.check(token, browser.substr(1) + "A"));
    EXPECT_EQ(LoginForms::Check::forged, otherServer.check(token, browser));
    EXPECT_EQ(LoginForms::Check::forged, forms.check(token + "0", browser));
    EXPECT_EQ(LoginForms::Check::forged, forms.check(std::string(token.size(), 'A'), browser));
    time.now.tv_sec += LoginForms::validSeconds;
    EXPECT_EQ(LoginForms::Check::expired, forms.check(token, browser));
}

}  // namespace
