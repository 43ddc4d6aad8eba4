#pragma once

// A page server's state over a scripted back end with one browser logged in, for the
// tests of single page handlers: requests go straight to the handler, the back end's
// answers come from the test.

#include <functional>
#include <string>
#include <vector>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/PageServerState.h"

namespace pagetest {

class ScriptedPages {
public:
    ScriptedPages();

    // Answers every request but the current-page question, which names currentPage.
    std::function<std::string(const std::string&)> answer;
    std::string currentPage = "components";
    std::vector<std::string> requests;  // all but the current-page questions
    pageserver::PageServerState state;

    using Handler = std::function<void(pageserver::PageServerState&, pageserver::HandlerArg&)>;
    pageserver::HandlerArg get(const Handler& handler);
    // The fields are posted after the session's form token.
    pageserver::HandlerArg post(const Handler& handler, const std::string& fields);

private:
    pageserver::HandlerArg request(const std::string& method, const std::string& body);
    std::string cookie;
};

// The body of a response (after its blank line).
std::string bodyOf(const pageserver::HandlerArg& arg);

}  // namespace pagetest
