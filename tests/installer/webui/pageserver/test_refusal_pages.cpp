/*
 * Checks that a refused or failed request is answered with a page in the wizard's look and in the
 * right language. One path sends raw requests to a running HttpKit, whose handler throws or which
 * turns the request down itself; the other calls the access gate and the page writers directly on
 * a HandlerArg and parses what they wrote. Both lead to expectWizardRefusal, which compares the
 * page with the message catalogue. The locale in Messages outlives a single request, so the tests
 * that depend on it set it back to en_US at their end.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>

#include "common/foundation/UniqueFd.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/kit/HttpKit.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/PageServer.h"
#include "installer/webui/pageserver/PageServerState.h"
#include "installer/webui/pageserver/RefusalPages.h"
#include "installer/webui/pageserver/Responses.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"
#include "support_page_handlers.h"
#include "support_page_server.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

// What every refusal page shows, whoever wrote it: the wizard's style sheet, the
// language asked for, the text of its kind and the link back to the wizard; for a
// browser not logged in the login page's heading, for the logged-in operator the
// wizard's heading and footer, so that its refusal does not look like a logout.
void expectWizardRefusal(const pagetest::HttpResponse& answer, int status, const char* titleKey,
                         const std::string& locale, const std::string& lang,
                         RefusalViewer viewer = RefusalViewer::visitor) {
    EXPECT_EQ(status, answer.status) << answer.raw.substr(0, 200);
    const std::string& page = answer.body;
    // Expected texts come from the catalogue by key and pass through the same escaping as the
    // page, so a reworded message or one with special characters still matches.
    const auto text = [&locale](const char* key) { return escapeHtmlLines(MessagesForTesting::textIn(locale, key)); };
    // The search stops at the question mark, so the query after it may be anything.
    EXPECT_NE(std::string::npos, page.find("<link rel=\"stylesheet\" type=\"text/css\" href=\"/css/style.css?"))
        << page;
    if (viewer == RefusalViewer::loggedIn) {
        EXPECT_NE(std::string::npos, page.find("<div class=\"page-header\">")) << page;
        EXPECT_NE(std::string::npos, page.find("<h1>" + text("web_short_intro") + "</h1>")) << page;
        EXPECT_NE(std::string::npos, page.find("<div class=\"page-footer\">")) << page;
        // Searches the whole page for the bare word, so a class name or a link containing it fails
        // the check as well.
        EXPECT_EQ(std::string::npos, page.find("login")) << "nothing of the login page";
    } else {
        EXPECT_NE(std::string::npos, page.find("<div class=\"page-header login\">")) << page;
        EXPECT_NE(std::string::npos, page.find(text("web_intro1"))) << page;
    }
    // The page's lang attribute is the short form, "de" for the locale de_DE, which is why callers
    // pass both.
    EXPECT_NE(std::string::npos, page.find("<html lang=\"" + lang + "\"")) << page;
    EXPECT_NE(std::string::npos, page.find("<h2>" + text(titleKey) + "</h2>")) << page;
    EXPECT_NE(std::string::npos, page.find("<a href=\"/\">" + text("web_refused_back") + "</a>")) << page;
    // Guards the checks above: if the locale had no text of its own and fell back to English, an
    // English page would pass them. For the same reason this function cannot be used with en_US.
    EXPECT_NE(MessagesForTesting::textIn(locale, titleKey), MessagesForTesting::textIn("en_US", titleKey))
        << "a language of its own";
}

// A page that throws: the kit answers with the page the pages gave it for a failure,
// the failure's text escaped on it; with none given, a bare 500 and no page.
TEST(RefusalPages, AFailingPageIsAnsweredByThePagesErrorPage) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        ::signal(SIGPIPE, SIG_IGN);
        // The request below carries no language cookie, so the German page can only come from this
        // setting.
        Messages::setLocale("de_DE");
        for (const bool withPage : {true, false}) {
            SCOPED_TRACE(withPage ? "the pages' error page" : "no error page");
            // Port 0 lets the system choose a free port, which is why the request asks
            // listeningPort() for the real one.
            HttpKit kit({"omnisetup", "-ports", "0"}, "127.0.0.1");
            // Throws before anything is sent, so the kit is still free to choose the whole answer,
            // status included.
            kit.registerUri("/", [](HandlerArg&) { throw std::runtime_error("a <broken> page"); });
            if (withPage) kit.setErrorPage(kitErrorPage());
            ASSERT_TRUE(kit.start());
            const pagetest::HttpResponse answer = pagetest::rawRequestFrom(
                "127.0.0.1", kit.listeningPort(), "GET / HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
            if (withPage) {
                // With an error page the status is 200, not 500: the failure is told by the page's
                // text.
                expectWizardRefusal(answer, 200, "web_refused_internal", "de_DE", "de");
                EXPECT_NE(std::string::npos, answer.body.find("a &lt;broken&gt; page")) << answer.body;
            } else {
                EXPECT_EQ(500, answer.status);
                EXPECT_EQ("", answer.body);
            }
            kit.finish();
        }
        Messages::setLocale("en_US");
    });
}

// Each refusal the HTTP kit writes itself, asked by a browser whose language cookie is
// German (the server started in English): a connection is refused for want of a place
// once its head is read, so the busy page too comes in the browser's language.
TEST(RefusalPages, EveryRefusalOfTheKitIsAWizardPageInTheBrowsersLanguage) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        ::signal(SIGPIPE, SIG_IGN);
        HttpLimits limits;
        // With one place per address, a single held connection is enough to make the next one from
        // there busy.
        limits.perAddress = 1;
        HttpKit kit({"omnisetup", "-ports", "0"}, "127.0.0.1", limits);
        // A page that answers once the test lets it: its connection is complete and
        // running, so a second one of its address finds no place to take.
        std::mutex lock;
        // The handler keeps references to the mutex, the condition and the flags, which are
        // destroyed before the kit declared above them. So released must be set and finish()
        // called while they still exist.
        std::condition_variable changed;
        bool holding = false, released = false;
        // Waiting gives up the mutex, so the test can read holding and set released meanwhile. The
        // predicate covers spurious wakeups and a release that comes before the wait begins.
        kit.registerUri("/hold", [&](HandlerArg& arg) {
            std::unique_lock<std::mutex> guard(lock);
            holding = true;
            changed.notify_all();
            changed.wait(guard, [&] { return released; });
            kit::sendf(arg, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        });
        // Answers 200, so a request to this path that the kit wrongly let through would show up as
        // a wrong status.
        kit.registerUri("/", [](HandlerArg& arg) { kit::sendf(arg, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"); });
        // French is the locale handed over, while the requests that get refused carry a German
        // cookie; a French page would mean the cookie was ignored. The function recognises a
        // single session id, the one that makes a viewer count as logged in.
        kit.setRefusalPage(
            kitRefusalPages("fr_FR", [](const std::string& id) { return id == "theoperatorslogginginsession"; }));
        ASSERT_TRUE(kit.start());
        const int port = kit.listeningPort();
        // Ends after a header line, not after the blank line, so that each row can add headers of
        // its own before closing the head. It has no sessionID, which makes the sender a visitor.
        const std::string german = "Host: localhost\r\nCookie: browserID=x; locale=de_DE\r\nConnection: close\r\n";
        const std::string operators = "Host: localhost\r\nCookie: sessionID=theoperatorslogginginsession; "
                                      "locale=de_DE\r\nConnection: close\r\n";
        const struct {
            const char* name;
            std::string request;
            int status;
            const char* titleKey;
            // Defaults to the visitor, so only the operator's row has to name a viewer.
            RefusalViewer viewer = RefusalViewer::visitor;
        } rows[] = {
            {"a transfer coding the kit cannot end", "GET / HTTP/1.1\r\n" + german + "Transfer-Encoding: gzip\r\n\r\n",
             400, "web_refused_bad_request"},
            {"no page at the path", "GET /missing HTTP/1.1\r\n" + german + "\r\n", 404, "web_refused_not_found"},
            {"TRACE", "TRACE / HTTP/1.1\r\n" + german + "\r\n", 405, "web_refused_method"},
            {"a chunked body", "POST / HTTP/1.1\r\n" + german + "Transfer-Encoding: chunked\r\n\r\n", 411,
             "web_refused_length"},
            {"an unreadable request line", "GET / HTTP/1.1 and more\r\n" + german + "\r\n", 400,
             "web_refused_bad_request"},
            {"no page at the path, for the logged-in operator", "GET /missing HTTP/1.1\r\n" + operators + "\r\n",
             404, "web_refused_not_found", RefusalViewer::loggedIn},
            {"a body above the limit", "POST / HTTP/1.1\r\n" + german + "Content-Length: 99999999\r\n\r\n", 413,
             "web_refused_too_large"},
        };
        // Each from an address of its own: a refused connection holds its address's one
        // place while it closes.
        int from = 10;
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            const pagetest::HttpResponse answer =
                pagetest::rawRequestFrom("127.0.0." + std::to_string(from++), port, row.request);
            expectWizardRefusal(answer, row.status, row.titleKey, "de_DE", "de", row.viewer);
            EXPECT_EQ("close", answer.header("connection"));
        }

        SCOPED_TRACE("the address's only place taken by a page still running");
        // The descriptor stays open to the end of the test body, so the place remains taken while
        // the second request is made.
        UniqueFd held(pagetest::connectFrom("127.0.0.5", port));
        const std::string hold = "GET /hold HTTP/1.1\r\nHost: localhost\r\n\r\n";
        ASSERT_EQ(static_cast<ssize_t>(hold.size()), ::send(held.get(), hold.data(), hold.size(), MSG_NOSIGNAL));
        {
            // Without this wait the second request could arrive before the first has taken the
            // place, and the outcome would depend on timing.
            std::unique_lock<std::mutex> guard(lock);
            changed.wait(guard, [&] { return holding; });
        }
        // Must come from the same address as the held connection, since the limit counts per
        // address.
        const pagetest::HttpResponse busy = pagetest::rawRequestFrom("127.0.0.5", port, "GET / HTTP/1.1\r\n" + german + "\r\n");
        expectWizardRefusal(busy, 503, "web_refused_busy", "de_DE", "de");
        EXPECT_EQ("5", busy.header("retry-after"));
        EXPECT_NE(std::string::npos, busy.body.find("class=\"msg-warning\"")) << "a wait is a notice";
        {
            // Set under the mutex so that the handler cannot miss it between testing its predicate
            // and going to sleep. It has to happen before finish(), as the handler would otherwise
            // still be waiting.
            std::lock_guard<std::mutex> guard(lock);
            released = true;
        }
        changed.notify_all();
        kit.finish();
    });
}

// The refusals the gate and the pages write: a form posted by the logged-in browser
// without its session's token, an error inside the page server, the installer gone;
// all in the installer's language the browser logged in with, the logged-in browser's
// in the wizard's look. A page's form posted to a page server that restarted since
// (it knows no session of the one before) is told that, not that a login form expired.
TEST(RefusalPages, EveryRefusalOfTheGateIsAWizardPageInTheInstallersLanguage) {
    testsupport::quietLog();
    // The clock stands still at 1000000 seconds, so no session ages between the requests. The back
    // end gives the same answer to whatever it is asked.
    PageServerState state([] { return timeval{1000000, 0}; },
                          [](const std::string&) { return std::string("<omnisetup status=\"ok\"><page id=\"summary\"/></omnisetup>"); });
    state.secret = "abcdefghijklmnopqrst";
    // Each call builds a new request but shares the state, so a session opened by one call is
    // known to the next. An empty query counts as no query at all.
    const auto ask = [&state](const std::string& method, const std::string& query, const std::string& cookies,
                              const std::string& body = std::string()) {
        HandlerArg arg;
        arg.method = method;
        arg.remoteAddress = "192.0.2.1";
        arg.hasQuery = !query.empty();
        arg.query = query;
        arg.headers["Cookie"] = cookies;
        arg.body = body;
        pagetest::checkAccessAsTheKit(state, arg);
        return pagetest::parseResponse(arg.output());
    };
    // Logs in with the state's secret in the query; success is a redirect, 303. This also makes
    // German the installer's language, on which the rows without a cookie depend.
    const pagetest::HttpResponse in = ask("GET", "secret=abcdefghijklmnopqrst", "locale=de_DE");
    ASSERT_EQ(303, in.status);
    // Carries the cookies of the login answer over to later requests, as a browser would.
    const std::string cookies = pagetest::cookiesAfter("locale=de_DE", in);
    // Calls a writer without passing the gate, so the login state is simply set. No cookie is sent
    // unless the writer adds one, and the page then falls back on the installer's language.
    const auto written = [](bool loggedIn, const std::function<void(HandlerArg&)>& write) {
        HandlerArg arg;
        arg.clientLoggedIn = loggedIn;
        write(arg);
        return pagetest::parseResponse(arg.output());
    };
    const auto german = [](const char* key) { return escapeHtmlLines(MessagesForTesting::textIn("de_DE", key)); };

    const struct {
        const char* name;
        // Run only when the loop reaches its row, so a failure inside is reported under that row's
        // name.
        std::function<pagetest::HttpResponse()> refused;
        std::function<void(const pagetest::HttpResponse&)> check;
    } rows[] = {
        {"a page's form without its session's token",
         [&] { return ask("POST", "", cookies, "csrf_token=not-the-sessions&field=1"); },
         [](const pagetest::HttpResponse& answer) {
             // The session itself is valid and only the token is wrong, hence the logged-in look
             // along with the 403.
             expectWizardRefusal(answer, 403, "web_refused_forbidden", "de_DE", "de", RefusalViewer::loggedIn);
         }},
        {"an error inside the page server",
         [&] { return written(false, [](HandlerArg& arg) { writeInternalErrorPage(arg, "Too many sessions."); }); },
         [](const pagetest::HttpResponse& answer) {
             expectWizardRefusal(answer, 200, "web_refused_internal", "de_DE", "de");
         }},
        {"an error's text with markup in it",
         [&] {
             return written(true, [](HandlerArg& arg) { writeInternalErrorPage(arg, "a <b>bold</b> & \"quoted\" text"); });
         },
         [](const pagetest::HttpResponse& answer) {
             expectWizardRefusal(answer, 200, "web_refused_internal", "de_DE", "de", RefusalViewer::loggedIn);
             // Brackets, ampersand and quotes are each escaped once: & becomes &amp; and "quoted"
             // becomes &quot;quoted&quot;. A second escaping would give &amp;lt; and fail here.
             EXPECT_NE(std::string::npos, answer.body.find("a &lt;b&gt;bold&lt;/b&gt; &amp; &quot;quoted&quot; text"))
                 << answer.body;
             EXPECT_EQ(std::string::npos, answer.body.find("<b>")) << "escaped by the writer";
         }},
        {"the installer gone, for the logged-in operator",
         [&] { return written(true, [](HandlerArg& arg) { writeInstallerStopped(arg); }); },
         [&](const pagetest::HttpResponse& answer) {
             expectWizardRefusal(answer, 503, "web_installer_stopped", "de_DE", "de", RefusalViewer::loggedIn);
             EXPECT_NE(std::string::npos, answer.body.find(german("web_installer_stopped_text"))) << answer.body;
         }},
        {"the installer gone, for a browser with a language of its own",
         [&] {
             return written(false, [](HandlerArg& arg) {
                 // The browser's own cookie has to win over the installer's German.
                 arg.headers["Cookie"] = "browserID=x; locale=fr_FR";
                 writeInstallerStopped(arg);
             });
         },
         [](const pagetest::HttpResponse& answer) {
             expectWizardRefusal(answer, 503, "web_installer_stopped", "fr_FR", "fr");
         }},
        {"a page's form posted to the wizard before it restarted",
         [&] {
             // The session id is unknown to this state, and the body carries a wizard page's
             // field, product_list, beside its token. The login form's row further down sends the
             // same cookies, so only the body can tell the two cases apart.
             return ask("POST", "", "locale=de_DE; sessionID=ofthepageserverbeforethis",
                        "csrf_token=01234567-89ab-cdef-0123-456789abcdef&product_list=tavix");
         },
         [&](const pagetest::HttpResponse& answer) {
             EXPECT_EQ(200, answer.status);
             EXPECT_NE(std::string::npos, answer.body.find(german("web_wizard_restarted"))) << answer.body;
             // Ruling out the other message matters because both answers are pages with status
             // 200.
             EXPECT_EQ(std::string::npos, answer.body.find(german("web_login_form_expired"))) << answer.body;
         }},
        {"a login form posted to the wizard before it restarted",
         [&] {
             // Has the fields of the login form, login and password, so here the message about an
             // expired form is the right one.
             return ask("POST", "", "locale=de_DE; sessionID=ofthepageserverbeforethis",
                        "csrf_token=earlier&login=root&password=x&login_locale=de_DE");
         },
         [&](const pagetest::HttpResponse& answer) {
             EXPECT_EQ(200, answer.status);
             EXPECT_NE(std::string::npos, answer.body.find(german("web_login_form_expired"))) << answer.body;
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.check(row.refused());
    }
    // This test does not run under expectIsolated, so the German set by the login would otherwise
    // stay in force for later tests in the same process.
    Messages::setLocale("en_US");
}

}  // namespace
