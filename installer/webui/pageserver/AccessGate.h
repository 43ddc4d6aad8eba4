#pragma once

#include <string>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/PageServerState.h"

namespace pageserver {

// The one gate in front of every page. The session it accepted: the request belongs
// to that logged-in, unexpired session, its "locale" query has been applied, and a
// POST carried the session's CSRF token; the page goes on and builds its back-end
// request from this session, after the gate, never before it (before the gate the
// store's current session is whoever asked last, or nobody). nullptr: the gate has
// answered already (the login page, a redirect after login, 403, an error page), or
// answers once the password posted has been checked (HandlerArg::answerLater), or a
// POST's body is not all in yet (nothing written). The page returns at once either way.
Session* checkAccess(PageServerState& state, kit::HandlerArg& arg);

// Logs in by the query parameter "secret", once per page-server process.
bool loginBySecret(PageServerState& state, kit::HandlerArg& arg);
// The login page, and the password login it posts (checked on the state's checking
// thread); with linkRefused, it tells that the login link of the request was used
// already or is not valid.
void loginPage(PageServerState& state, kit::HandlerArg& arg, bool linkRefused = false);
// A 303 to the current page that sets the current session's cookie.
void redirectWithSessionCookie(PageServerState& state, kit::HandlerArg& arg);

const std::string& getCsrfToken(PageServerState& state);
bool checkCsrfToken(PageServerState& state, kit::HandlerArg& arg);

// The cookie line of a session: HttpOnly and SameSite=Strict always, Secure on HTTPS.
void writeSessionCookie(kit::HandlerArg& arg, const Session& session);

}  // namespace pageserver
