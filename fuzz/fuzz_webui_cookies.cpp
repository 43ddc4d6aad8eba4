// A Cookie header as a browser, or anyone, sends it to the wizard's pages: the pairs
// it is read into, the login page's cookies taken from them ("browserID", "locale")
// and the session named by "sessionID". Whatever arrives: a header is refused, or read
// into names and values without a separator or line break in them and within the
// length allowed, and written again as pairs it reads back the same; a browser id or a
// language taken from it is one the page server may write back into a Set-Cookie line
// as it is; and only the logged-in session's own id finds it logged in, while any other
// cookie finds no session, or the header is refused.
//
// Input: the Cookie header's value, each "{id}" in it standing for the logged-in
// session's id (drawn afresh for each input, as the page server draws it).

#include <stdlib.h>

#include <cstdint>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "installer/webui/login/LoginForms.h"
#include "installer/webui/login/Sessions.h"
#include "installer/webui/pageserver/BackendRequests.h"

using namespace pageserver;

namespace {

// Fits a Set-Cookie line as it is: no separator, blank, quote or control byte.
bool plainCookieValue(const std::string& value) {
    for (const char c : value)
        if (c <= ' ' || c >= 0x7f || c == ';' || c == ',' || c == '"' || c == '\\') return false;
    return true;
}

bool clean(const std::string& text) { return text.find_first_of(std::string("\0\r\n;", 4)) == std::string::npos; }

timeval fixedNow() { return timeval{1800000000, 0}; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    // No id handed over by a restarted installer: every session is one a login made.
    ::unsetenv("OM_WEB_UI_SESSION_ID");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SessionStore sessions(fixedNow);
    const std::string loggedIn = sessions.renewAndAuthenticate().id();
    std::string header = fuzz::text_of(data, size);
    for (std::size_t at; (at = header.find("{id}")) != std::string::npos;) header.replace(at, 4, loggedIn);
    std::map<std::string, std::string> cookies;
    const bool read = parseCookieHeader(header, cookies);
    if (read) {
        std::string again;
        for (const auto& [name, value] : cookies) {
            FUZZ_CHECK(clean(name) && name.find('=') == std::string::npos);
            FUZZ_CHECK(clean(value));
            FUZZ_CHECK(name.size() <= SessionStore::maxCookieLength && value.size() <= SessionStore::maxCookieLength);
            FUZZ_CHECK(name.empty() || (name[0] != ' ' && name[0] != '\t'));
            again += (again.empty() ? "" : "; ") + name + "=" + value;
        }
        std::map<std::string, std::string> reread;
        FUZZ_CHECK(parseCookieHeader(again, reread));
        FUZZ_CHECK(reread == cookies);
        for (const char* name : {"browserID", "locale"}) {
            const auto found = cookies.find(name);
            if (found == cookies.end()) continue;
            if (LoginForms::isBrowserId(found->second)) FUZZ_CHECK(plainCookieValue(found->second));
            if (Backend::isLocale(found->second)) FUZZ_CHECK(plainCookieValue(found->second));
        }
    }

    const int found = sessions.checkSession(header.c_str());
    const bool cut = header.find('\0') != std::string::npos;  // the page sees the header up to its first NUL
    if (cut) return 0;
    if (!read || cookies.count("sessionID") == 0) {
        FUZZ_CHECK(found == sessionBadCookie || (header.empty() && found == sessionNeedsLogin));
        return 0;
    }
    const bool ours = cookies.at("sessionID") == loggedIn;
    FUZZ_CHECK(found == (ours ? sessionValid : sessionUnknown));
    FUZZ_CHECK((sessions.current() != nullptr) == ours);
    return 0;
}
