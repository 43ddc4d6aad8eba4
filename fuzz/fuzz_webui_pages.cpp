// A request as the HTTP kit hands it to the page server (method, query, headers with
// the Cookie header, body), given to each page through the session gate, with a
// browser logged in or not. Whatever arrives, every response fits its buffer and is
// one HTTP response, and the back end hears a session id only from the session the
// gate accepted, logged in.
//
// Input: one byte choosing the page (low four bits), the method (POST
// with bit 0x10), whether the logged-in browser's cookie and form token go first
// (0x20, 0x40) and TLS (0x80); then, cut at line feeds, the query, the Cookie
// header, the body and further header lines "name: value".

#include <strings.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "PageHandlers.h"
#include "common/foundation/Environment.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/PageServer.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {


const char* const secret = "abcdefghijabcdefghij";

// A password login never runs here: it would ask the system's PAM. A field named
// "login" (as the gate compares names: case aside) is renamed.
std::string withoutLogin(const std::string& body) {
    std::string out;
    bool first = true;
    for (std::string field : fuzz::pieces(body, '&')) {
        if (field.find('=') == 5 && ::strncasecmp(field.c_str(), "login", 5) == 0) field[1] = 'X';
        if (!first) out += '&';
        first = false;
        out += field;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    unset_env("OM_WEB_UI_SESSION_ID");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned choice = data[0];
    const std::vector<std::string> parts = fuzz::pieces(fuzz::text_of(data + 1, size - 1), '\n');

    PageServerState* watched = nullptr;
    PageServerState state(
        [] {
            return timeval{1000000, 0};
        },
        [&watched](const std::string& request) {
            // The id a page names is that of a logged-in session.
            const std::size_t at = request.find("session_id=\"");
            if (at != std::string::npos) {
                const std::string id = request.substr(at + 12, request.find('"', at + 12) - at - 12);
                const Session* session = watched->sessions.find(id);
                FUZZ_CHECK(session != nullptr && session->authenticated);
            }
            if (request.find("\"get_current_page\"") != std::string::npos)
                return std::string("<omnisetup status=\"ok\"><page id=\"params\"/></omnisetup>");
            return std::string("<omnisetup status=\"ok\"/>");
        });
    watched = &state;
    state.secret = secret;
    HandlerArg login;
    login.method = "GET";
    login.hasQuery = true;
    login.query = std::string("secret=") + secret;
    checkAccess(state, login);
    const Session& browser = *state.sessions.current();
    FUZZ_CHECK(browser.authenticated);

    HandlerArg arg;
    arg.method = (choice & 0x10) ? "POST" : "GET";
    arg.path = "/page";
    arg.https = (choice & 0x80) != 0;
    arg.hasQuery = parts.size() > 1 || !parts[0].empty();
    arg.query = parts[0];
    std::string cookie = (choice & 0x20) ? "sessionID=" + browser.id() : std::string();
    if (parts.size() > 1) cookie += parts[1];
    if (!cookie.empty()) arg.headers["Cookie"] = cookie;
    const std::string body = parts.size() > 2 ? withoutLogin(parts[2]) : std::string();
    arg.body = (choice & 0x40) ? "csrf_token=" + browser.csrfToken + "&" + body : body;
    for (std::size_t i = 3; i < parts.size() && i < 12; ++i) {
        const std::size_t colon = parts[i].find(':');
        arg.headers.emplace(parts[i].substr(0, colon), colon == std::string::npos ? "" : parts[i].substr(colon + 1));
    }

    fuzz::pageHandlers[(choice & 0x0f) % fuzz::pageHandlerCount](state, arg);
    FUZZ_CHECK(arg.written <= arg.out.size());
    if (arg.written > 0) FUZZ_CHECK(arg.output().rfind("HTTP/1.1 ", 0) == 0);
    return 0;
}
