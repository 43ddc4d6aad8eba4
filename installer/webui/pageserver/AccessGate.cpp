#include "installer/webui/pageserver/AccessGate.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <variant>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/kit/ClientKey.h"
#include "installer/webui/kit/ServerLog.h"
#include "installer/webui/login/PasswordCheck.h"
#include "installer/webui/login/PasswordCheckThread.h"
#include "installer/webui/login/Sessions.h"
#include "installer/webui/pageserver/FormVariables.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/PageRender.h"
#include "installer/webui/pageserver/RefusalPages.h"
#include "installer/webui/pageserver/Responses.h"
#include "installer/webui/protocol/ProtocolNames.h"

namespace pageserver {
namespace {

const char* const tooManySessions = "Too many sessions.";

// The form's text field, trimmed of white space at both ends, at most limit - 1 bytes.
std::string trimmedField(const std::string& body, const char* name, std::size_t limit) {
    std::string value = formVariable(body, name, limit);
    std::vector<char> text(value.begin(), value.end());
    text.push_back('\0');
    trim_in_place(text.data());
    return text.data();
}

// After a successful login: the browser's old id (perhaps planted) goes, a new one
// with a new CSRF token is logged in.
Session& logIn(PageServerState& state) { return state.sessions.renewAndAuthenticate(); }

// A browser not logged in, as its cookies show it: its id, which its login form's token
// is bound to (empty when it has none that is well formed: every token is forged for
// it, and its login page gives it a new one), and the language it chose on the login
// page (empty when none, or one not of the language table). Read on every request that
// is not logged in: a new id is drawn only where a page gives it.
struct LoginBrowser {
    std::string id;
    std::string locale;
};

LoginBrowser loginBrowserOf(const kit::HandlerArg& arg) {
    LoginBrowser browser;
    std::map<std::string, std::string> cookies;
    const char* header = arg.header("Cookie");
    if (header != nullptr && parseCookieHeader(header, cookies)) {
        const std::string& id = cookies["browserID"];
        if (LoginForms::isBrowserId(id)) browser.id = id;
        const std::string& locale = cookies["locale"];
        if (Backend::isLocale(locale)) browser.locale = locale;
    }
    return browser;
}

void writeCookie(kit::HandlerArg& arg, const char* name, const std::string& value) {
    kit::sendf(arg, "Set-Cookie: %s=%s%s; HttpOnly; SameSite=Strict\r\n", name, value.c_str(),
                arg.environment("HTTPS") ? "; secure" : "");
}

// Whether a posted form carries the session's token, compared whole: a value cut at a
// NUL, or with more after it, is no token.
bool postedTokenMatches(const Session* session, const std::string& body) {
    if (session == nullptr || !hasFormVariable(body, "csrf_token")) return false;
    return wholeFormValue(body, "csrf_token") == session->csrfToken;
}

// Whether a post carries a login form this browser was given (whether or not it is
// still good for a login), rather than a page's form or one made up elsewhere.
bool isOwnLoginForm(const PageServerState& state, const kit::HandlerArg& arg) {
    if (!hasFormVariable(arg.body, "csrf_token") || !hasFormVariable(arg.body, "password")) return false;
    const std::string token = wholeFormValue(arg.body, "csrf_token");
    return state.forms.check(token, loginBrowserOf(arg).id) != LoginForms::Check::forged;
}

// A login form posted with its token, as the page read it.
struct LoginPost {
    std::string locale, login, password;
    bool sameLanguage = false;  // the posted language is the one shown
    bool linkRefused = false;   // the request also carried a login link that no longer works
    std::string sessionId;      // its browser's earlier session, if any, found again after the check
    std::string token;          // the form's token, taken when the password logs in
    LoginBrowser browser;
};

// The login page's template variables before anything posted is looked at: the page
// of a first visit. A login post that did not log in sets login_failed, which shows the
// page's message (login_refused, login_notice, or the wrong password's) instead of its
// notices.
TemplateVariables loginVariables(bool linkRefused) {
    TemplateVariables variables;
    setVersionVariable(variables);
    variables["login_failed"] = "";
    // A link that no longer logs in says so: the secret works once, and only the
    // running page server's.
    variables["link_refused"] = linkRefused ? "true" : "";
    buildLanguageSelector(variables["language_selector"], true);
    variables["current_login"] = escapeHtmlLines(currentUserName());
    variables["current_password"] = "";
    variables["logged_out_by_another"] = "";
    variables["login_notice"] = "";
    variables["login_refused"] = "";
    return variables;
}

// The login page with its variables and a new form token for the browser, whose cookies
// it sets (a new id for a browser without one); refusedFor > 0: a 429 that tells when
// to try again.
void writeLoginPage(PageServerState& state, kit::HandlerArg& arg, const LoginBrowser& browser,
                    TemplateVariables& variables, long refusedFor) {
    const std::string id = browser.id.empty() ? LoginForms::newBrowserId() : browser.id;
    variables["csrf_token"] = state.forms.issue(id);
    if (refusedFor > 0) {
        kit::sendf(arg, "HTTP/1.1 429 Too Many Requests\r\n");
        kit::sendf(arg, "Retry-After: %ld\r\n", refusedFor);
    } else {
        kit::sendf(arg, "HTTP/1.1 200 OK\r\n");
    }
    kit::sendf(arg, "Content-Type: text/html\r\n");
    writeCookie(arg, "browserID", id);
    if (!browser.locale.empty()) writeCookie(arg, "locale", browser.locale);
    kit::sendf(arg, "\r\n\r\n");
    renderTemplate(arg, "login.html", variables);
    arg.flags |= kit::HandlerArg::endOfOutput;
}

// The login page again for a post whose form cannot log in (not this browser's, run
// out, or logged in already): it says so, with a new form. A page's form of a session
// this page server never made was posted to the wizard before it restarted (the
// sessions go with the page server): that is said instead.
void writeFormExpiredPage(PageServerState& state, kit::HandlerArg& arg, const LoginBrowser& browser, bool linkRefused,
                          MessageKey why = msg::web_login_form_expired) {
    TemplateVariables variables = loginVariables(linkRefused);
    variables["login_failed"] = "true";
    variables["login_refused"] = escapeHtmlLines(Messages::getMessage(why));
    writeLoginPage(state, arg, browser, variables, 0);
}

// Whether a post is a page's form (no login form: it has no password field) from a
// browser whose session this page server does not know: its cookie names a session of
// the page server before a restart.
bool isFormOfAnEarlierWizard(PageServerState& state, const kit::HandlerArg& arg) {
    if (hasFormVariable(arg.body, "password")) return false;
    std::map<std::string, std::string> cookies;
    const char* header = arg.header("Cookie");
    if (header == nullptr || !parseCookieHeader(header, cookies)) return false;
    const auto id = cookies.find("sessionID");
    return id != cookies.end() && !id->second.empty() && state.sessions.find(id->second) == nullptr;
}

// Why a login post was answered without a verdict on its password.
enum class Unchecked { no, locked, busy, unfinished, notAnswering };

// The text of each such answer and whether it names the wait: the seconds of its
// Retry-After line, the very wait the page server holds the client to, a lock's as well
// (a shared address's budget frees a room within seconds: rounded to minutes, its wait
// was a minute long on the page). A wait that is nobody's fault (another login being
// checked, a check that took too long) is a notice, not an error.
struct UncheckedText {
    Unchecked why;
    std::variant<MessageKey, CountedKey> key;  // counted (counted_key): its words follow the number
    bool namesWait;
    const char* variable;
};
const UncheckedText uncheckedTexts[] = {
    {Unchecked::locked, msg::web_login_refused, true, "login_refused"},
    {Unchecked::busy, msg::web_login_busy, true, "login_notice"},
    {Unchecked::unfinished, msg::web_login_unfinished, false, "login_notice"},
    // The system's fault, not a wait: the operator must see it as one.
    {Unchecked::notAnswering, msg::web_login_not_answering, false, "login_refused"},
};

// A login post answered without logging in for a reason other than its password; with
// a wait, the answer is a 429 that names it.
struct LoginRefusal {
    Unchecked why = Unchecked::no;
    long wait = 0;
};

// The answer to a login post: logged in, or the login page again (with the error, or
// in the language chosen, or with why the password was not checked). The login name
// posted stays in its field.
void answerLoginPost(PageServerState& state, kit::HandlerArg& arg, const LoginPost& post, bool loggedIn,
                     LoginRefusal refusal = LoginRefusal()) {
    // A form logs in once: another post of it (sent twice, or copied) was checked
    // meanwhile too, and finds its token taken now.
    if (loggedIn && !state.forms.use(post.token, post.browser.id)) {
        Log::say(Log::info, kit::serverLogText(msg::web_log_form_used, arg.remoteAddress));
        return writeFormExpiredPage(state, arg, post.browser, post.linkRefused);
    }
    if (loggedIn) {
        state.backend.switchLocale(post.locale);
        const Session& session = logIn(state);
        kit::sendf(arg, "HTTP/1.1 200 OK\r\n");
        kit::sendf(arg, "Content-Type: text/html\r\n");
        writeSessionCookie(arg, session);
        // The language logged in with is this browser's choice from now on, for its
        // login page too.
        if (Backend::isLocale(post.locale)) writeCookie(arg, "locale", post.locale);
        writeRefreshToSummary(arg);
        return;
    }
    LoginBrowser browser = post.browser;
    TemplateVariables variables = loginVariables(post.linkRefused);
    variables["current_login"] = escapeHtmlLines(post.login);
    variables["current_password"] = "";
    variables["login_failed"] = "true";
    if (refusal.why != Unchecked::no) {
        for (const UncheckedText& text : uncheckedTexts) {
            if (text.why != refusal.why) continue;
            const MessageKey key = std::holds_alternative<CountedKey>(text.key)
                                       ? counted_key(std::get<CountedKey>(text.key), refusal.wait)
                                       : std::get<MessageKey>(text.key);
            variables[text.variable] = escapeHtmlLines(text.namesWait ? format_message(key, std::to_string(refusal.wait))
                                                                      : format_message(key));
        }
    } else if (!post.sameLanguage && Backend::isLocale(post.locale)) {
        // Only a language of the table counts as a change of language; anything else
        // posted is a failed login. The choice is this browser's: the installer and
        // the other browsers keep theirs; its cookie keeps it for its next pages.
        browser.locale = post.locale;
        state.backend.showLocaleOf(browser.locale);
        buildLanguageSelector(variables["language_selector"], true);
        variables["current_password"] = escapeHtmlLines(post.password);
        variables["login_failed"] = "";
    }
    writeLoginPage(state, arg, browser, variables, refusal.wait);
}

// Who a login post is to the checks' places and turns. A place of the first lane is a
// browser's own on its address: a neighbour of the operator's /64 takes none of the
// operator's, nor a local user's check the operator's browser's (how many a shared
// address may have is its budget's matter). In the ordinary lane an address has a place
// and a turn of its own (a neighbour that posts early, or whose check waits, holds back
// no other address of its /64), its turn ranked by its networks (a pool in one /24 or
// /48 weighs as one client).
Poster posterOf(const kit::HandlerArg& arg, const LoginPost& post, bool firstLane) {
    if (firstLane) return Poster(LoginLimit::browserKey(arg.remoteAddress, post.browser.id));
    const std::string own = kit::addressKey(arg.remoteAddress);
    return Poster(own, own, kit::networkKeys(arg.remoteAddress));
}

// A post whose check found no place after all (the checker stopping): told to come
// back later. It checked nothing, so it costs its client nothing.
void refuseBusy(PageServerState& state, kit::HandlerArg& arg, const LoginPost& post) {
    state.logins.cancel(arg.remoteAddress, post.browser.id);
    const bool firstLane = state.logins.firstLane(arg.remoteAddress);
    answerLoginPost(state, arg, post, false,
                    {Unchecked::busy, state.passwordChecks.secondsUntilAPlace(posterOf(arg, post, firstLane), firstLane)});
}

// The login page after the check of its password: under the state's lock again, where
// other requests may have changed the sessions meanwhile, so the page's session is
// found again by its id.
void afterPasswordCheck(PageServerState& state, kit::HandlerArg& arg, const LoginPost& post,
                        const PasswordCheckThread::Outcome& outcome) {
    state.sessions.makeCurrent(post.sessionId);
    state.backend.showLocaleOf(post.browser.locale);
    if (outcome.unfinished) {
        // PAM did not answer: nothing was learnt about the password.
        state.logins.cancel(arg.remoteAddress, post.browser.id);
        if (outcome.notAnswering) return answerLoginPost(state, arg, post, false, {Unchecked::notAnswering, 0});
        Log::say(Log::warning, Log::Mark::warning,
                 kit::serverLogText(msg::web_log_check_unfinished, arg.remoteAddress));
        return answerLoginPost(state, arg, post, false, {Unchecked::unfinished, 0});
    }
    const bool ok = outcome.ok && !outcome.failure;
    state.logins.finish(arg.remoteAddress, ok, post.browser.id);
    if (outcome.failure) std::rethrow_exception(outcome.failure);
    if (!ok) Log::say(Log::info, kit::serverLogText(msg::web_log_wrong_password, arg.remoteAddress));
    answerLoginPost(state, arg, post, ok);
}

// The password check of a login post, unless its client failed too often lately, or
// all clients together have had their checks of this second: such a post is told when
// to come back. Otherwise the check waits its turn (one place per client, the
// operator's addresses first) and runs on the state's checking thread, never on the
// page's worker: the page answers once it is done, from another worker (the kit's
// answerLater), and the worker serves other pages meanwhile. There is no other way to
// wait: a login page run where nothing can answer later is a fault of its caller.
void checkLogin(PageServerState& state, kit::HandlerArg& arg, const LoginPost& post) {
    if (!arg.answerLater) throw std::logic_error("A login was posted to a page that cannot answer later.");
    // While a check of its network (or, in the first lane, as many of the lane's as may be)
    // given up still hangs in PAM, another would only join it: the post is told so at once,
    // and costs its address nothing. Other networks, and the first lane, keep their share.
    const bool lane = state.logins.firstLane(arg.remoteAddress);
    if (!state.passwordChecks.answering(posterOf(arg, post, lane), lane)) {
        state.logins.log("hung", arg.remoteAddress, kit::serverLogText(msg::web_log_not_answering, arg.remoteAddress));
        return answerLoginPost(state, arg, post, false, {Unchecked::notAnswering, 0});
    }
    // Only the pages submit checks, one page at a time under the state's lock: a place
    // found free here (the client's turn come, in the ordinary lane) is this check's.
    const LoginLimit::Verdict verdict = state.logins.begin(
        arg.remoteAddress,
        [&state, &arg, &post](bool firstLane, std::size_t room) {
            return state.passwordChecks.placeWait(posterOf(arg, post, firstLane), firstLane, room);
        },
        post.browser.id);
    const Poster poster = posterOf(arg, post, verdict.firstLane);
    // A post refused by the ceiling of checks a second would still wait for the checks
    // that hold it up: it is told that wait, never a shorter one.
    if (verdict.wait > 0)
        return answerLoginPost(
            state, arg, post, false,
            {verdict.locked ? Unchecked::locked : Unchecked::busy,
             verdict.locked ? verdict.wait
                            : std::max(verdict.wait,
                                       state.passwordChecks.secondsUntilAPlace(poster, verdict.firstLane))});
    const kit::HandlerArg::Finish finish = arg.answerLater();
    const bool queued =
        state.passwordChecks.submit(poster, verdict.firstLane, post.login, post.password,
                                    [&state, post, finish](const PasswordCheckThread::Outcome& outcome) {
                                        finish([&state, post, outcome](kit::HandlerArg& later) {
                                            StateLock lock(state);
                                            afterPasswordCheck(state, later, post, outcome);
                                        });
                                    });
    if (!queued)
        finish([&state, post](kit::HandlerArg& later) {
            StateLock lock(state);
            refuseBusy(state, later, post);
        });
}

}  // namespace

void writeSessionCookie(kit::HandlerArg& arg, const Session& session) { writeCookie(arg, "sessionID", session.id()); }

Session* checkAccess(PageServerState& state, kit::HandlerArg& arg) {
    if (arg.method == "POST" && (arg.flags & kit::HandlerArg::morePostData)) return nullptr;
    // Every finding has its case below, and the compiler holds the switch to them all.
    const SessionCheck result = state.sessions.checkSession(arg.header("Cookie"));
    if (result == sessionValid || result == sessionHandedOver)
        state.backend.showInstallerLocale();
    else
        state.backend.showLocaleOf(loginBrowserOf(arg).locale);
    switch (result) {
        case sessionValid: {
            Session* accepted = state.sessions.current();
            arg.clientLoggedIn = true;
            state.logins.loggedInFrom(arg.remoteAddress);
            state.backend.applyQueryLocale(arg);
            if (arg.method == "POST" && !checkCsrfToken(state, arg)) {
                // A login form of this browser, posted after it logged in (a second tab
                // of its login page, or the first one's post sent again): it is in, so
                // it goes on to the wizard rather than to a refusal.
                if (isOwnLoginForm(state, arg)) {
                    state.backend.redirectToCurrentPage(arg);
                    return nullptr;
                }
                writeRefusal(arg, Refusal::forbidden, Messages::getLocale());
                return nullptr;
            }
            return accepted;
        }
        case sessionUnknown:
        case sessionBadCookie:
        case sessionNeedsLogin:
            break;
        case sessionStoreFull:
            writeInternalErrorPage(arg, tooManySessions);
            return nullptr;
        case sessionHandedOver:
            redirectWithSessionCookie(state, arg);
            state.backend.applyQueryLocale(arg);
            return nullptr;
    }
    // Once the installer has ended, a login would lead nowhere: the browser is told so
    // instead of being shown a login page.
    if (state.backend.installerGone()) {
        writeInstallerStopped(arg);
        return nullptr;
    }
    if (loginBySecret(state, arg))
        state.backend.applyQueryLocale(arg);
    else
        loginPage(state, arg, arg.hasQuery && !formVariable(arg.query, "secret", 256).empty());
    return nullptr;
}

bool loginBySecret(PageServerState& state, kit::HandlerArg& arg) {
    if (!arg.hasQuery || !state.secret.spend(formVariable(arg.query, "secret", 256))) return false;
    // A language chosen on the login page before the link was followed is this
    // browser's choice: the login makes it the installer's, as a password login does.
    const std::string chosen = loginBrowserOf(arg).locale;
    if (!chosen.empty()) state.backend.switchLocale(chosen);
    logIn(state);
    redirectWithSessionCookie(state, arg);
    return true;
}

void redirectWithSessionCookie(PageServerState& state, kit::HandlerArg& arg) {
    const std::string url = state.backend.currentPageUrl();
    kit::sendf(arg, "HTTP/1.1 303 See Other\r\n");
    kit::sendf(arg, "Location: %s\r\n", url.c_str());
    writeSessionCookie(arg, *state.sessions.current());
    kit::sendf(arg, "\r\n");
    arg.flags |= kit::HandlerArg::endOfOutput;
}

const std::string& getCsrfToken(PageServerState& state) {
    const Session& session = *state.sessions.current();
    // The id and the token are the keys of a logged-in browser: never in the log.
    DebugLog() << "Get csrf_token for session with id: " << protocol::maskedInLog
                    << "; token: " << protocol::maskedInLog;
    return session.csrfToken;
}

bool checkCsrfToken(PageServerState& state, kit::HandlerArg& arg) {
    getCsrfToken(state);
    if (!postedTokenMatches(state.sessions.current(), arg.body)) {
        DebugLog() << "Invalid csrf_token: '" << protocol::maskedInLog << "' != '" << protocol::maskedInLog << "'";
        return false;
    }
    return true;
}

void loginPage(PageServerState& state, kit::HandlerArg& arg, bool linkRefused) {
    // A browser logged out by another one's login learns why, once, on its next
    // request; what it posted then was a page's form, not a login.
    Session* asking = state.sessions.current();
    const bool replaced = asking != nullptr && asking->replaced;
    if (replaced) asking->replaced = false;
    const LoginBrowser browser = loginBrowserOf(arg);
    if (arg.method != "POST" || replaced) {
        TemplateVariables variables = loginVariables(linkRefused);
        variables["logged_out_by_another"] = replaced ? "true" : "";
        writeLoginPage(state, arg, browser, variables, 0);
        return;
    }
    // A login post carries the token of the login page it came from, made for this
    // browser: a page of another site that posts the form (the browser sends no cookie
    // along, and that page cannot know a token for this browser's id) neither logs in
    // nor changes a language nor counts against the address. It gets the login page
    // afresh (a form older than half an hour, one that logged in already, or one of an
    // earlier page server, too).
    const std::string token = hasFormVariable(arg.body, "csrf_token") ? wholeFormValue(arg.body, "csrf_token") : "";
    if (state.forms.check(token, browser.id) != LoginForms::Check::valid) {
        state.logins.log("token", arg.remoteAddress, kit::serverLogText(msg::web_log_no_token, arg.remoteAddress));
        return writeFormExpiredPage(
            state, arg, browser, linkRefused,
            isFormOfAnEarlierWizard(state, arg) ? msg::web_wizard_restarted : msg::web_login_form_expired);
    }
    LoginPost post;
    post.locale = trimmedField(arg.body, "login_locale", 20);
    post.login = trimmedField(arg.body, "login", 1024);
    post.password = trimmedField(arg.body, "password", 1024);
    post.sameLanguage = cut_at_first_dot(post.locale) == cut_at_first_dot(Messages::getLocale());
    post.linkRefused = linkRefused;
    post.sessionId = asking != nullptr ? asking->id() : std::string();
    post.token = token;
    post.browser = browser;
    // The language selector sends the form by itself: chosen before a password is
    // typed, that is no login attempt, and must not count against the address's
    // limit (a few changes of language would lock the operator out).
    const bool languageOnly = !post.sameLanguage && post.password.empty();
    if (!post.login.empty() && !languageOnly && isCurrentUser(post.login))
        checkLogin(state, arg, post);
    else
        answerLoginPost(state, arg, post, false);
}

}  // namespace pageserver
