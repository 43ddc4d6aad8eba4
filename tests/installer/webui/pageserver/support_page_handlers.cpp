/*
 * Runs page handlers and the access check without a network, against a page server state whose
 * clock and back end are lambdas. Control goes through answerAsTheKit: the handler runs under the
 * state's lock, and if it asked for a Finish, the calling thread waits for the remaining work and
 * runs it on a second thread. ScriptedPages logs in through that same path when constructed, and
 * its get and post then reuse the cookie kept from that login.
 */
#include "support_page_handlers.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "common/foundation/Environment.h"
#include "installer/webui/pageserver/AccessGate.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace pagetest {
namespace {

// Where the rest of a handler's work meets the test waiting for it. The Finish that
// hands it over is called from any thread, before or after the handler returns, and
// may outlive the call (the handler failed after asking for it): it shares this.
struct LaterAnswer {
    std::mutex lock;
    std::condition_variable came;
    // Guarded by lock; an empty function means that nothing has been handed over yet.
    HandlerArg::Rest rest;
};

// The record leaves the call without an answerLater, whatever the handler did.
class AnswerLaterScope {
public:
    AnswerLaterScope(HandlerArg& arg, std::function<HandlerArg::Finish()> answerLater) : arg(arg) {
        arg.answerLater = std::move(answerLater);
    }
    ~AnswerLaterScope() { arg.answerLater = nullptr; }
    AnswerLaterScope(const AnswerLaterScope&) = delete;
    AnswerLaterScope& operator=(const AnswerLaterScope&) = delete;

private:
    HandlerArg& arg;
};

}  // namespace

void answerAsTheKit(PageServerState& state, HandlerArg& arg, const PageHandler& handler) {
    std::shared_ptr<LaterAnswer> later;
    {
        // Fills later only if the handler calls answerLater, so a null pointer afterwards means
        // the response was finished within the call.
        AnswerLaterScope scope(arg, [&later] {
            later = std::make_shared<LaterAnswer>();
            return HandlerArg::Finish([later](HandlerArg::Rest rest) {
                std::lock_guard<std::mutex> guard(later->lock);
                later->rest = std::move(rest);
                later->came.notify_all();
            });
        });
        // Declared after scope, so it is released first, also when the handler throws. It must be
        // gone before the wait below, since the rest takes this lock itself.
        StateLock lock(state);
        handler(state, arg);
    }
    if (!later) return;
    HandlerArg::Rest rest;
    {
        std::unique_lock<std::mutex> guard(later->lock);
        // The predicate covers a Finish called before this wait began, whose notification nobody
        // heard. A Finish that is never called, or is given an empty function, blocks here for
        // good.
        later->came.wait(guard, [&later] { return static_cast<bool>(later->rest); });
        rest = std::move(later->rest);
    }
    std::exception_ptr failed;
    std::thread worker([&] {
        try {
            rest(arg);
        } catch (...) {
            // An exception leaving a thread's function would end the process, so it is carried
            // over and thrown again after the join.
            failed = std::current_exception();
        }
    });
    worker.join();
    if (failed) std::rethrow_exception(failed);
}

Session* checkAccessAsTheKit(PageServerState& state, HandlerArg& arg) {
    Session* accepted = nullptr;
    answerAsTheKit(state, arg, [&accepted](PageServerState& s, HandlerArg& a) { accepted = checkAccess(s, a); });
    return accepted;
}

ScriptedPages::ScriptedPages()
    : state(
          [] {
              return timeval{1000000, 0};
          },
          [this](const std::string& request) {
              if (request.find("\"get_current_page\"") != std::string::npos)
                  return "<omnisetup status=\"ok\"><page id=\"" + currentPage + "\"/></omnisetup>";
              // Recorded before answer is asked, so a scripted answer already finds its own
              // request last in the list.
              requests.push_back(request);
              return answer ? answer(request) : std::string("<omnisetup status=\"ok\"/>");
          }) {
    unset_env("OM_WEB_UI_SESSION_ID");
    state.secret = "abcdefghijabcdefghij";
    HandlerArg login;
    login.method = "GET";
    login.hasQuery = true;
    login.query = "secret=abcdefghijabcdefghij";
    checkAccessAsTheKit(state, login);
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
    answerAsTheKit(state, arg, handler);
    return arg;
}

HandlerArg ScriptedPages::post(const Handler& handler, const std::string& fields) {
    // Its own session's token, whoever asked last.
    const Session* own = state.sessions.find(cookie.substr(cookie.find('=') + 1));
    // With no session left for the cookie the token is sent empty, as in "csrf_token=&a=1".
    HandlerArg arg = request("POST", "csrf_token=" + (own ? own->csrfToken : std::string()) + "&" + fields);
    answerAsTheKit(state, arg, handler);
    return arg;
}

std::string bodyOf(const HandlerArg& arg) {
    const std::string out = arg.output();
    const std::size_t end = out.find("\r\n\r\n");
    // For "HTTP/1.1 200 OK\r\n\r\nhi" the blank line is found at 15 and the body starts at 19.
    // Output without a blank line gives an empty string, just as an empty body does.
    return end == std::string::npos ? std::string() : out.substr(end + 4);
}

}  // namespace pagetest
