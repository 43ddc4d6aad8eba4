#include "support_page_handlers.h"

#include "common/foundation/Environment.h"
#include "installer/webui/pageserver/AccessGate.h"

using namespace pageserver;

namespace pagetest {

ScriptedPages::ScriptedPages()
    : state(
          [] {
              return timeval{1000000, 0};
          },
          [this](const std::string& request) {
              if (request.find("\"get_current_page\"") != std::string::npos)
                  return "<omnisetup status=\"ok\"><page id=\"" + currentPage + "\"/></omnisetup>";
              requests.push_back(request);
              return answer ? answer(request) : std::string("<omnisetup status=\"ok\"/>");
          }) {
    unset_env("OM_WEB_UI_SESSION_ID");
    state.secret = "abcdefghijabcdefghij";
    HandlerArg login;
    login.method = "GET";
    login.hasQuery = true;
    login.query = "secret=abcdefghijabcdefghij";
    checkAccess(state, login);
    cookie = "sessionID=" + state.sessions.current()->id();
}

HandlerArg ScriptedPages::request(const std::string& method, const std::string& body) {
    HandlerArg arg;
    arg.method = method;
    arg.path = "/page.html";
    arg.headers["Cookie"] = cookie;
    arg.body = body;
    return arg;
}

HandlerArg ScriptedPages::get(const Handler& handler) {
    HandlerArg arg = request("GET", "");
    handler(state, arg);
    return arg;
}

HandlerArg ScriptedPages::post(const Handler& handler, const std::string& fields) {
    // Its own session's token, whoever asked last.
    const Session* own = state.sessions.find(cookie.substr(cookie.find('=') + 1));
    HandlerArg arg = request("POST", "csrf_token=" + (own ? own->csrfToken : std::string()) + "&" + fields);
    handler(state, arg);
    return arg;
}

std::string bodyOf(const HandlerArg& arg) {
    const std::string out = arg.output();
    const std::size_t end = out.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : out.substr(end + 4);
}

}  // namespace pagetest
