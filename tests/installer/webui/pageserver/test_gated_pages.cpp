// Every page behind the gate, as the first request a page server ever gets and as
// the request that follows someone else's: the page builds its back-end request only
// after the gate, from the session the gate accepted.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/foundation/Environment.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/ComponentPages.h"
#include "installer/webui/pageserver/ComponentSettingsPage.h"
#include "installer/webui/pageserver/ExaminationPage.h"
#include "installer/webui/pageserver/PageServer.h"
#include "installer/webui/pageserver/PreferencesPage.h"
#include "installer/webui/pageserver/ProductPages.h"
#include "installer/webui/pageserver/ProgressPage.h"
#include "installer/webui/pageserver/SummaryPage.h"
#include "support/LogCapture.h"
#include "support_page_handlers.h"

using namespace pageserver;
using namespace pageserver::kit;
using namespace pagetest;

namespace {

using Handler = std::function<void(PageServerState&, HandlerArg&)>;

// The handler is called directly, without a socket or routing; the uri only names the page in
// failure messages.
struct GatedPage {
    const char* uri;
    Handler handler;
};

// Every gated page the page server registers.
const std::vector<GatedPage>& gatedPages() {
    // A page missing here is not covered by the tests that walk this list, so a new gated page has
    // to be added. The component pages take a third argument, which the lambdas supply to fit the
    // common Handler type.
    static const std::vector<GatedPage> pages = {
        {"/", handleRoot},
        {"/summary.html", handleSummary},
        {"/preferences.html", handlePreferences},
        {"/iup.html", handleProductSelection},
        {"/installation_types.html", handleInstallationTypeSelection},
        {"/select_components.html",
         [](PageServerState& s, HandlerArg& a) { componentsPage(s, a, ComponentPageKind::select); }},
        {"/update_components.html",
         [](PageServerState& s, HandlerArg& a) { componentsPage(s, a, ComponentPageKind::update); }},
        {"/add_components.html",
         [](PageServerState& s, HandlerArg& a) { componentsPage(s, a, ComponentPageKind::addRemove); }},
        {"/examine.html", handleExamine},
        {"/cp.html", handleComponentSettings},
        {"/install_progress.html", handleInstallProgress},
        {"/percentage.html", handlePercentage},
        {"/clear.html", handleClear},
        {"/log.html", handleLog},
    };
    return pages;
}

const char* const forgedCookie = "sessionID=forgedforgedforgedforgedfo";

HandlerArg request(const std::string& method, const std::string& cookie, const std::string& body = "") {
    HandlerArg arg;
    // With an empty cookie the header is left out entirely, which is a different request from one
    // with an empty Cookie header.
    arg.method = method;
    if (!cookie.empty()) arg.headers["Cookie"] = cookie;
    arg.body = body;
    return arg;
}

bool isLoginPage(const HandlerArg& arg) {
    const std::string out = arg.output();
    // The status line alone would not tell the login page from other pages answered with 200, so
    // the password field is looked for too.
    return out.rfind("HTTP/1.1 200 OK\r\n", 0) == 0 && out.find("name=\"password\"") != std::string::npos;
}

TEST(GatedPages, FirstRequestOfAFreshServerGetsTheLoginPageAndAsksTheBackEndNothing) {
    testsupport::quietLog();
    unset_env("OM_WEB_UI_SESSION_ID");
    for (const GatedPage& page : gatedPages()) {
        for (const std::string& cookie : {std::string(), std::string(forgedCookie)}) {
            for (const char* method : {"GET", "POST"}) {
                // The back-end function below writes into this list by reference, so it is
                // declared before the state and outlives it.
                std::vector<std::string> asked;
                // Built anew for every page, cookie and method: 14 pages, two cookies and two
                // methods make 56 servers, each seeing one request. A state kept between rounds
                // would no longer be fresh. The clock stands still at 1000000 seconds.
                PageServerState fresh(
                    [] {
                        return timeval{1000000, 0};
                    },
                    [&asked](const std::string& r) {
                        asked.push_back(r);
                        return std::string("<omnisetup status=\"ok\"/>");
                    });
                // The body holds a token and product fields, so a handler that read the form
                // before asking the gate would have something to build a request from.
                HandlerArg arg = request(method, cookie, "csrf_token=x&product_list=p&p_parameters=s");
                page.handler(fresh, arg);
                const std::string context = std::string(page.uri) + " " + method + " cookie '" + cookie + "'";
                EXPECT_TRUE(isLoginPage(arg)) << context << "\n" << arg.output().substr(0, 300);
                EXPECT_TRUE(asked.empty()) << context << ": " << (asked.empty() ? "" : asked.front());
            }
        }
    }
}

// A visitor who only ever sees the login page leaves his own session as the store's
// latest; the operator's pages must still name the operator's session, and the
// summary's id is the one a restarted installer logs in with.
TEST(GatedPages, BackEndRequestsNameTheSessionTheGateAccepted) {
    testsupport::quietLog();
    ScriptedPages pages;
    // Copied now, because the visitors' requests below change what current() returns.
    const std::string operatorId = pages.state.sessions.current()->id();
    for (const GatedPage& page : gatedPages()) {
        for (const std::string& visitor : {std::string(), std::string(forgedCookie)}) {
            HandlerArg stranger = request("GET", visitor);
            // The stranger uses the same state as the operator, so his visit really moves the
            // store's latest session.
            handleRoot(pages.state, stranger);
            ASSERT_TRUE(isLoginPage(stranger));
            const Session* last = pages.state.sessions.current();
            // Makes sure the situation under test exists. If the operator's session were still the
            // latest, a page that wrongly took current() would pass unnoticed.
            ASSERT_TRUE(last == nullptr || last->id() != operatorId);

            // Drops whatever was asked earlier, so the loop below sees only requests made for the
            // operator's page.
            pages.requests.clear();
            const HandlerArg shown = pages.get(page.handler);
            EXPECT_FALSE(isLoginPage(shown)) << page.uri;
            for (const std::string& r : pages.requests) {
                const std::size_t at = r.find("session_id=\"");
                // Requests without an id are skipped, so a page that stopped sending one would
                // pass here. The two handlers checked at the end are held to sending it.
                if (at == std::string::npos) continue;
                // 12 is the length of session_id=" with its quote, so the comparison begins at the
                // first character of the id.
                EXPECT_EQ(operatorId, r.substr(at + 12, operatorId.size())) << page.uri << ": " << r;
            }
        }
    }
    // The pages that send an id did send one.
    for (const Handler& handler : {Handler(handleSummary), Handler(handleProductSelection)}) {
        pages.requests.clear();
        pages.get(handler);
        ASSERT_EQ(1u, pages.requests.size());
        EXPECT_NE(std::string::npos, pages.requests[0].find("session_id=\"" + operatorId + "\""));
    }
}

// A reset throws away what the operator has chosen: only the logged-in operator's own
// form, with the session's token, may ask for it.
TEST(GatedPages, ClearResetsOnlyForTheLoggedInOperatorsForm) {
    testsupport::quietLog();
    ScriptedPages pages;
    const std::string operatorCookie = "sessionID=" + pages.state.sessions.current()->id();
    const std::string token = pages.state.sessions.current()->csrfToken;
    // Holds pages by reference and so judges the requests present at the time of each call, not
    // those from when it was defined.
    const auto resets = [&pages] {
        for (const std::string& r : pages.requests)
            if (r.find("value=\"clear\"") != std::string::npos) return true;
        return false;
    };
    // Serves twice: as the expected start of the answer and, further down, as the mark of the rows
    // that must show the login page.
    const std::string loginPage = "HTTP/1.1 200 OK\r\n";
    const struct {
        const char* what;
        // Three outcomes are told apart. Without a valid session the login page comes back, even
        // if the token is right; a logged-in GET is redirected to the component selection; a
        // logged-in POST with a missing or wrong token gets 403.
        std::string method, cookie, body, answerStart;
    } refused[] = {
        {"no session", "GET", "", "", loginPage},
        {"no session, a token", "POST", "", "csrf_token=" + token, loginPage},
        {"forged session, a token", "POST", forgedCookie, "csrf_token=" + token, loginPage},
        {"logged in, a link", "GET", operatorCookie, "",
         "HTTP/1.1 303 See Other\r\nLocation: /select_components.html\r\n"},
        {"logged in, no token", "POST", operatorCookie, "a=1", "HTTP/1.1 403"},
        {"logged in, a wrong token", "POST", operatorCookie, "csrf_token=00000000-0000-4000-8000-000000000000",
         "HTTP/1.1 403"},
    };
    for (const auto& c : refused) {
        pages.requests.clear();
        // Built by hand and not through pages.get or pages.post, so that each row decides exactly
        // which cookie and token are sent.
        HandlerArg arg = request(c.method, c.cookie, c.body);
        handleClear(pages.state, arg);
        EXPECT_EQ(0u, arg.output().rfind(c.answerStart, 0)) << c.what << "\n" << arg.output().substr(0, 200);
        if (c.answerStart == loginPage) {
            EXPECT_TRUE(isLoginPage(arg)) << c.what;
        }
        // Checked in every row, since an answer that looks like a refusal could still have come
        // after the reset was sent.
        EXPECT_FALSE(resets()) << c.what;
    }

    pages.requests.clear();
    // The counterpart to the refusals: without a case that does reset, the checks above would also
    // pass if the search text never matched a request. The successful answer is a page that moves
    // on to the summary at once.
    const HandlerArg reset = pages.post(handleClear, "");
    EXPECT_TRUE(resets());
    EXPECT_NE(std::string::npos,
              reset.output().find("<meta http-equiv=\"refresh\" content=\"0; url=/summary.html\"/>"));
}

}  // namespace
