// The login form's token as a browser, or anyone, posts it back, beside the browser's
// cookie it is bound to, at a time of the input's choosing. Whatever arrives: only the
// very token the page server made, posted by the browser it was made for, is valid; a
// token changed in any byte, or posted with another browser's cookie (well formed or
// not), is forged; a valid token runs out once the time it is valid for is over, on
// either side of the time it was made; and it logs in once, never twice.
//
// Input: the token, the browser's cookie and the clock's move in seconds, separated by
// newlines; a token of the form "+<bytes>" is the genuine token with those bytes laid
// over it from its start (each XORed onto one of its characters).

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "installer/webui/login/LoginForms.h"

using namespace pageserver;

namespace {

const std::string genuineBrowser = "abcdefghijklmnopqrstuvwx";
const long startSeconds = 1800000000;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::pieces(fuzz::text_of(data, size), '\n');
    const std::string& posted = parts[0];
    const std::string browser = parts.size() > 1 ? parts[1] : genuineBrowser;
    const long moved = parts.size() > 2 ? std::strtol(parts[2].substr(0, 12).c_str(), nullptr, 10) : 0;

    timeval now{startSeconds, 0};
    LoginForms forms([&now] { return now; });
    const std::string genuine = forms.issue(genuineBrowser);
    FUZZ_CHECK(LoginForms::isBrowserId(genuineBrowser));
    FUZZ_CHECK(forms.check(genuine, genuineBrowser) == LoginForms::Check::valid);

    std::string token = posted;
    if (!posted.empty() && posted[0] == '+') {
        token = genuine;
        for (std::size_t i = 1; i < posted.size() && i - 1 < token.size(); ++i)
            token[i - 1] = static_cast<char>(token[i - 1] ^ posted[i]);
    }
    const bool same = token == genuine && browser == genuineBrowser;

    now.tv_sec += moved;
    const bool inTime = moved < LoginForms::validSeconds && -moved < LoginForms::validSeconds;
    const LoginForms::Check check = forms.check(token, browser);
    if (!same) {
        FUZZ_CHECK(check == LoginForms::Check::forged);
        FUZZ_CHECK(!forms.use(token, browser));
        FUZZ_CHECK(forms.check(genuine, genuineBrowser) ==
                   (inTime ? LoginForms::Check::valid : LoginForms::Check::expired));
        return 0;
    }
    FUZZ_CHECK(check == (inTime ? LoginForms::Check::valid : LoginForms::Check::expired));
    FUZZ_CHECK(forms.use(token, browser) == inTime);
    FUZZ_CHECK(!forms.use(token, browser));
    if (inTime) FUZZ_CHECK(forms.check(token, browser) == LoginForms::Check::used);
    return 0;
}
