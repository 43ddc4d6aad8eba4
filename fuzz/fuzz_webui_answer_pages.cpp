// The back end's answers as the page server turns them into pages: each page asks
// the back end and renders whatever comes back, for a logged-in browser. Whatever
// the answer holds: every response fits its buffer and is one HTTP response, no text
// of the answer reaches an HTML page (or the progress feed, whose output the page
// shows as markup) as markup of its own, and the progress feed the page's script
// reads is one JSON value.
//
// Input: one byte choosing the page (low four bits) and whether the request is the
// form's post (0x10), then the answer.

#include <strings.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <string>

#include "FuzzSupport.h"
#include "PageHandlers.h"
#include "common/foundation/Environment.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/PageServer.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {


const char* const secret = "abcdefghijabcdefghij";

// The seeds carry the marker "<fuzz" (written "&lt;fuzz" or in CDATA) wherever an
// answer holds text: on an HTML page it may only arrive escaped.
bool holdsMarker(const std::string& page) {
    for (std::size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1))
        if (::strncasecmp(page.c_str() + at + 1, "fuzz", 4) == 0) return true;
    return false;
}

// A JSON reader that only says whether the text is one value (strings may hold any
// byte from 0x20 up, as the browser reads them).
struct Json {
    const std::string& t;
    std::size_t i = 0;
    int depth = 0;
    void space() {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    }
    bool literal(const char* word) {
        const std::size_t n = std::strlen(word);
        if (t.compare(i, n, word) != 0) return false;
        i += n;
        return true;
    }
    bool string() {
        if (i >= t.size() || t[i] != '"') return false;
        for (++i; i < t.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(t[i]);
            if (c == '"') {
                ++i;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                if (++i >= t.size()) return false;
                if (t[i] == 'u') {
                    for (int k = 0; k < 4; ++k)
                        if (++i >= t.size() || !std::isxdigit(static_cast<unsigned char>(t[i]))) return false;
                } else if (std::strchr("\"\\/bfnrt", t[i]) == nullptr || t[i] == '\0') {
                    return false;
                }
            }
        }
        return false;
    }
    bool number() {
        const std::size_t start = i;
        if (i < t.size() && t[i] == '-') ++i;
        if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
        if (t[i] == '0')
            ++i;
        else
            while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
        if (i < t.size() && t[i] == '.') {
            ++i;
            if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
            while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
        }
        if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
            ++i;
            if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
            if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
            while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
        }
        return i > start;
    }
    bool value() {
        if (++depth > 200) return false;
        space();
        bool ok = false;
        if (i >= t.size()) {
            ok = false;
        } else if (t[i] == '"') {
            ok = string();
        } else if (t[i] == '[' || t[i] == '{') {
            const char close = t[i] == '[' ? ']' : '}';
            const bool object = close == '}';
            ++i;
            space();
            if (i < t.size() && t[i] == close) {
                ++i;
                ok = true;
            } else {
                for (;;) {
                    if (object) {
                        space();
                        if (!string()) break;
                        space();
                        if (i >= t.size() || t[i] != ':') break;
                        ++i;
                    }
                    if (!value()) break;
                    space();
                    if (i < t.size() && t[i] == ',') {
                        ++i;
                        continue;
                    }
                    if (i < t.size() && t[i] == close) {
                        ++i;
                        ok = true;
                    }
                    break;
                }
            }
        } else {
            ok = literal("true") || literal("false") || literal("null") || number();
        }
        --depth;
        return ok;
    }
    bool whole() {
        if (!value()) return false;
        space();
        return i == t.size();
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    unset_env("OM_WEB_UI_SESSION_ID");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned choice = data[0];
    const std::string answer = fuzz::text_of(data + 1, size - 1);

    bool answering = false;
    PageServerState state([] { return timeval{1000000, 0}; },
                          [&answering, &answer](const std::string&) {
                              return answering ? answer : std::string("<omnisetup status=\"ok\"/>");
                          });
    state.secret = secret;
    // Records are reused, as the kit reuses them: each holds a 1 MiB output buffer.
    static HandlerArg login;
    login.clear();
    login.method = "GET";
    login.hasQuery = true;
    login.query = std::string("secret=") + secret;
    checkAccess(state, login);
    const Session& browser = *state.sessions.current();
    FUZZ_CHECK(browser.authenticated);
    answering = true;

    static HandlerArg arg;
    arg.clear();
    arg.method = (choice & 0x10) ? "POST" : "GET";
    arg.path = "/page";
    arg.hasQuery = true;
    arg.query = "prod_id=tavix";
    arg.headers["Cookie"] = "sessionID=" + browser.id();
    if (choice & 0x10) arg.body = "csrf_token=" + browser.csrfToken + "&product_list=tavix";

    const std::size_t page = (choice & 0x0f) % fuzz::pageHandlerCount;
    fuzz::pageHandlers[page](state, arg);
    FUZZ_CHECK(arg.written <= arg.out.size());
    if (arg.written == 0) return 0;
    const std::string response = arg.output();
    FUZZ_CHECK(response.rfind("HTTP/1.1 ", 0) == 0);
    const std::size_t headEnd = response.find("\r\n\r\n");
    FUZZ_CHECK(headEnd != std::string::npos);
    const std::string head = response.substr(0, headEnd);
    const std::string body = response.substr(headEnd + 4);
    if (head.find("Content-Type: text/html") != std::string::npos) FUZZ_CHECK(!holdsMarker(body));
    if (page == fuzz::progressFeedPage && response.rfind("HTTP/1.1 200", 0) == 0) {
        // The page adds the feed's console output to itself as markup.
        FUZZ_CHECK(!holdsMarker(body));
        const bool oneValue = Json{body}.whole();
        if (!oneValue) std::fprintf(stderr, "not one JSON value: %s\n", body.c_str());
        FUZZ_CHECK(oneValue);
    }
    return 0;
}
