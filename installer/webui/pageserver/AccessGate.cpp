#include "installer/webui/pageserver/AccessGate.h"

#include <cstring>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/MessageFormat.h"
#include "common/foundation/Messages.h"
#include "common/foundation/Text.h"
#include "installer/webui/pageserver/FormVariables.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/PageRender.h"
#include "installer/webui/pageserver/PasswordCheck.h"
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

// The page server's texts in the language of the browser being answered: a browser not
// logged in sees the language it chose itself, never changing anyone else's.
void showLocaleOfCurrent(PageServerState& state) {
    const Session* session = state.sessions.current();
    state.backend.showLocaleOf(session != nullptr && !session->authenticated ? session->locale : std::string());
}

// Whether a posted form carries the session's token, compared whole: a value cut at a
// NUL, or with more after it, is no token.
bool postedTokenMatches(const Session* session, const std::string& body) {
    if (session == nullptr || !hasFormVariable(body, "csrf_token")) return false;
    return wholeFormValue(body, "csrf_token") == session->csrfToken;
}

// PAM may take seconds (a slow directory, a module that waits), and guessers may send
// many at once: the check runs without the state's lock, so that assets and other
// sessions' pages are answered meanwhile. Other requests may change the sessions in
// that time; the page's session is found again by its id.
bool checkPasswordOutsideTheLock(PageServerState& state, const std::string& login, const std::string& password) {
    const std::string id = state.sessions.current() ? state.sessions.current()->id() : std::string();
    bool ok = false;
    {
        StateUnlocked unlocked(state);
        ok = checkPassword(login, password);
    }
    state.sessions.makeCurrent(id);
    showLocaleOfCurrent(state);
    return ok;
}

// A password check for the address, unless it failed too often lately; the seconds
// to wait when it is refused, 0 otherwise (ok then tells the check's result).
long limitedPasswordCheck(PageServerState& state, const HandlerArg& arg, const std::string& login,
                          const std::string& password, bool& ok) {
    ok = false;
    const long wait = state.logins.begin(arg.remoteAddress);
    if (wait > 0) {
        Log(Log::info) << "web login: refused for " << arg.remoteAddress << ", " << wait << " seconds left";
        return wait;
    }
    try {
        ok = checkPasswordOutsideTheLock(state, login, password);
    } catch (...) {
        state.logins.finish(arg.remoteAddress, false);
        throw;
    }
    state.logins.finish(arg.remoteAddress, ok);
    if (!ok) Log(Log::info) << "web login: wrong password from " << arg.remoteAddress;
    return 0;
}

}  // namespace

void writeSessionCookie(HandlerArg& arg, const Session& session) {
    kitPrintf(arg, "Set-Cookie: sessionID=%s%s; HttpOnly; SameSite=Strict\r\n", session.id().c_str(),
              arg.environment("HTTPS") ? "; secure" : "");
}

Session* checkAccess(PageServerState& state, HandlerArg& arg) {
    if (arg.method == "POST" && (arg.flags & HandlerArg::morePostData)) return nullptr;
    const int result = state.sessions.checkSession(arg.header("Cookie"));
    showLocaleOfCurrent(state);
    switch (result) {
        case sessionValid: {
            Session* accepted = state.sessions.current();
            arg.clientLoggedIn = true;
            state.backend.applyQueryLocale(arg);
            if (arg.method == "POST" && !checkCsrfToken(state, arg)) {
                writeForbiddenPage(arg, "You do not have permission to access this document");
                return nullptr;
            }
            return accepted;
        }
        case sessionUnknown:
        case sessionBadCookie:
            if (state.sessions.createSession() != 0) {
                writeInternalErrorPage(arg, tooManySessions);
                return nullptr;
            }
            break;
        case sessionStoreFull:
            writeInternalErrorPage(arg, tooManySessions);
            return nullptr;
        case sessionHandedOver:
            redirectWithSessionCookie(state, arg);
            state.backend.applyQueryLocale(arg);
            return nullptr;
        case sessionNeedsLogin:
            break;
        default:
            writeInternalErrorPage(arg, "Undefined result from checkSession() function.");
            return nullptr;
    }
    if (loginBySecret(state, arg))
        state.backend.applyQueryLocale(arg);
    else
        loginPage(state, arg, arg.hasQuery && !formVariable(arg.query, "secret", 256).empty());
    return nullptr;
}

bool loginBySecret(PageServerState& state, HandlerArg& arg) {
    if (state.secret.empty() || !arg.hasQuery) return false;
    const std::string given = formVariable(arg.query, "secret", 256);
    if (given.empty() || given != state.secret) return false;
    state.secret.clear();
    // A language chosen on the login page before the link was followed is this
    // browser's choice: the login makes it the installer's, as a password login does.
    const Session* before = state.sessions.current();
    const std::string chosen = before != nullptr && !before->authenticated ? before->locale : std::string();
    if (!chosen.empty()) state.backend.switchLocale(chosen);
    logIn(state);
    redirectWithSessionCookie(state, arg);
    return true;
}

void redirectWithSessionCookie(PageServerState& state, HandlerArg& arg) {
    const std::string url = state.backend.currentPageUrl();
    kitPrintf(arg, "HTTP/1.1 303 See Other\r\n");
    kitPrintf(arg, "Location: %s\r\n", url.c_str());
    writeSessionCookie(arg, *state.sessions.current());
    kitPrintf(arg, "\r\n");
    arg.flags |= HandlerArg::endOfOutput;
}

const std::string& getCsrfToken(PageServerState& state) {
    const Session& session = *state.sessions.current();
    // The id and the token are the keys of a logged-in browser: never in the log.
    Log(Log::debug) << "Get csrf_token for session with id: " << protocol::maskedInLog
                    << "; token: " << protocol::maskedInLog;
    return session.csrfToken;
}

bool checkCsrfToken(PageServerState& state, HandlerArg& arg) {
    getCsrfToken(state);
    if (!postedTokenMatches(state.sessions.current(), arg.body)) {
        Log(Log::debug) << "Invalid csrf_token: '" << protocol::maskedInLog << "' != '" << protocol::maskedInLog << "'";
        return false;
    }
    return true;
}

void loginPage(PageServerState& state, HandlerArg& arg, bool linkRefused) {
    TemplateVariables variables;
    setVersionVariable(variables);
    // A link that no longer logs in says so: the secret works once, and only the
    // running page server's.
    variables["link_refused"] = linkRefused ? "true" : "";
    buildLanguageSelector(variables["language_selector"], true);
    variables["current_login"] = escapeHtmlLines(currentUserName());

    const char* templateName = "login.html";
    long refusedFor = 0;
    // A browser logged out by another one's login learns why, once, on its next
    // request; what it posted then was a page's form, not a login.
    Session* asking = state.sessions.current();
    const bool replaced = asking != nullptr && asking->replaced;
    if (replaced) asking->replaced = false;
    variables["logged_out_by_another"] = replaced ? "true" : "";
    // A login post carries the token of the login page it came from: a page of another
    // site that posts the form (the browser sends no cookie along, or one of a session
    // whose token that page cannot know) neither logs in nor changes a language nor
    // counts against the address. It gets the login page afresh (a browser whose
    // session ran out meanwhile, or whose form was of an earlier page server, too).
    if (replaced) {
        // The login page as for a first visit, with the reason.
    } else if (arg.method == "POST" && !postedTokenMatches(state.sessions.current(), arg.body)) {
        Log(Log::info) << "web login: a login form without its token from " << arg.remoteAddress << " refused";
        variables["login_refused"] = escapeHtmlLines(Messages::getMessage("web_login_form_expired"));
        templateName = "login-error.html";
    } else if (arg.method == "POST") {
        const std::string locale = trimmedField(arg.body, "login_locale", 20);
        const std::string login = trimmedField(arg.body, "login", 1024);
        const std::string password = trimmedField(arg.body, "password", 1024);
        const bool sameLanguage = cut_at_first_dot(locale) == cut_at_first_dot(Messages::getLocale());
        // The language selector sends the form by itself: chosen before a password is
        // typed, that is no login attempt, and must not count against the address's
        // limit (a few changes of language would lock the operator out).
        const bool languageOnly = !sameLanguage && password.empty();
        bool loggedIn = false;
        if (!login.empty() && !languageOnly && isCurrentUser(login))
            refusedFor = limitedPasswordCheck(state, arg, login, password, loggedIn);
        if (loggedIn) {
            state.backend.switchLocale(locale);
            const Session& session = logIn(state);
            kitPrintf(arg, "HTTP/1.1 200 OK\r\n");
            kitPrintf(arg, "Content-Type: text/html\r\n");
            writeSessionCookie(arg, session);
            writeRefreshToSummary(arg);
            return;
        }
        variables["current_login"] = escapeHtmlLines(login);
        variables["current_password"] = "";
        if (refusedFor > 0) {
            const long minutes = (refusedFor + 59) / 60;
            variables["login_refused"] =
                escapeHtmlLines(format_text(Messages::getMessage("web_login_refused"), std::to_string(minutes)));
            templateName = "login-error.html";
        } else if (!sameLanguage && Backend::isLocale(locale)) {
            // Only a language of the table counts as a change of language; anything else
            // posted is a failed login. The choice is this browser's: the installer and
            // the other browsers keep theirs until someone logs in.
            if (Session* session = state.sessions.current()) session->locale = locale;
            showLocaleOfCurrent(state);
            buildLanguageSelector(variables["language_selector"], true);
            variables["current_password"] = escapeHtmlLines(password);
        } else {
            templateName = "login-error.html";
        }
    }
    // The session may have gone while the password was checked (the store evicts the
    // oldest of 32 not logged in): the browser gets a new one.
    if (state.sessions.current() == nullptr && state.sessions.createSession() != 0) {
        writeInternalErrorPage(arg, tooManySessions);
        return;
    }
    variables["csrf_token"] = state.sessions.current()->csrfToken;
    if (refusedFor > 0) {
        kitPrintf(arg, "HTTP/1.1 429 Too Many Requests\r\n");
        kitPrintf(arg, "Retry-After: %ld\r\n", refusedFor);
    } else {
        kitPrintf(arg, "HTTP/1.1 200 OK\r\n");
    }
    kitPrintf(arg, "Content-Type: text/html\r\n");
    writeSessionCookie(arg, *state.sessions.current());
    kitPrintf(arg, "\r\n\r\n");
    renderTemplate(arg, templateName, variables);
    arg.flags |= HandlerArg::endOfOutput;
}

}  // namespace pageserver
