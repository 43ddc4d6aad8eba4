#pragma once

// A page server's state over a scripted back end with one browser logged in, for the
// tests of single page handlers: requests go straight to the handler, the back end's
// answers come from the test.

#include <functional>
#include <string>
#include <vector>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/PageServerState.h"
#include "installer/webui/login/Sessions.h"

namespace pagetest {

using PageHandler = std::function<void(pageserver::PageServerState&, pageserver::kit::HandlerArg&)>;

// Runs a page handler as the kit runs a page: under the state's lock, with an
// answerLater. When the handler answers later, the rest of its work runs once it has
// come and the handler has returned, on another thread (as on a worker of the kit),
// without answerLater (the rest takes the lock itself, as it must in the kit); this
// returns after it, so that the response is whole. What the handler or the rest
// throws comes out here.
void answerAsTheKit(pageserver::PageServerState& state, pageserver::kit::HandlerArg& arg, const PageHandler& handler);

// The gate (checkAccess) run so; its verdict.
pageserver::Session* checkAccessAsTheKit(pageserver::PageServerState& state, pageserver::kit::HandlerArg& arg);

class ScriptedPages {
public:
    ScriptedPages();

    // Answers every request but the current-page question, which names currentPage.
    std::function<std::string(const std::string&)> answer;
    std::string currentPage = "components";
    std::vector<std::string> requests;  // all but the current-page questions
    pageserver::PageServerState state;

    // The handler runs as the kit runs it (answerAsTheKit).
    using Handler = PageHandler;
    pageserver::kit::HandlerArg get(const Handler& handler);
    // The fields are posted after the session's form token.
    pageserver::kit::HandlerArg post(const Handler& handler, const std::string& fields);

private:
    pageserver::kit::HandlerArg request(const std::string& method, const std::string& body);
    std::string cookie;
};

// The body of a response (after its blank line).
std::string bodyOf(const pageserver::kit::HandlerArg& arg);

}  // namespace pagetest
