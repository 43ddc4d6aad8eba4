#pragma once

#include <functional>
#include <string>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/kit/HttpKit.h"

namespace pageserver {

// The one writer of the pages that say why a request went no further, whoever refuses
// it: the HTTP kit below the pages (through its refusal seam) and the gate and pages
// above it. Each is a page of the wizard's style (its style sheet, its header) in the
// browser's language, with the reason and a link back to the wizard; a wait (503 busy)
// is a notice, the others an error.

// Why a request went no further; each has its status line, its title and its sentence.
enum class Refusal {
    badRequest,        // 400
    forbidden,         // 403
    notFound,          // 404
    methodNotAllowed,  // 405
    lengthRequired,    // 411
    tooLarge,          // 413
    busy,              // 503, a wait
    internalError,     // 200: an error inside the page server, its text given
    installerStopped,  // 503: the installer behind the pages ended or does not answer
};

// The refusal the HTTP kit means by a status of its own (400, 404, 405, 411, 413, 503);
// any other status is an internal error.
Refusal refusalOfStatus(int status);

// Whose page a refusal is. A browser not logged in gets the login page's heading; the
// logged-in operator gets the wizard's heading and footer, so that a refusal of one of
// its requests does not look like a logout.
enum class RefusalViewer { visitor, loggedIn };

// The page's HTML in a language of the language table. detail is plain text, shown
// after the refusal's sentence and escaped here: there is no way to put HTML into a
// refusal page, so no caller can forget to escape what it shows.
std::string refusalPage(Refusal refusal, const std::string& locale, RefusalViewer viewer = RefusalViewer::visitor,
                        const std::string& detail = std::string());

// The language of a browser as its cookies tell it, the way its login page decides it:
// its cookie "locale" when that names a language of the table, else fallback.
std::string refusalLocale(const std::string& cookieHeader, const std::string& fallback);

// The whole answer: the status line, the page, the end of output; for the logged-in
// operator's look when the gate found its session (HandlerArg::clientLoggedIn).
void writeRefusal(kit::HandlerArg& arg, Refusal refusal, const std::string& locale,
                  const std::string& detail = std::string());

// The page of an error inside the page server (status 200), in the current language;
// the message is plain text.
void writeInternalErrorPage(kit::HandlerArg& arg, const std::string& message);

// The page that says the installer stopped (or does not answer) and what to do, in the
// language of the browser's cookie, else in the current one: every page answers with it
// once the back end is gone, the login page too.
void writeInstallerStopped(kit::HandlerArg& arg);

// Whether a session id names the logged-in session (asked by the kit's threads).
using LoggedInSession = std::function<bool(const std::string& sessionId)>;

// The pages the HTTP kit gives its own refusals (HttpKit::setRefusalPage): in the
// language of the browser's cookie, else in fallback (the page server's first); in the
// wizard's look for a browser whose session cookie loggedIn accepts.
kit::HttpKit::RefusalPage kitRefusalPages(const std::string& fallback, LoggedInSession loggedIn = LoggedInSession());

// The page the HTTP kit gives a handler's failure (HttpKit::setErrorPage): the internal
// error page with the failure's text; the page that says the installer stopped when the
// failure was the back end's silence.
kit::HttpKit::ErrorPage kitErrorPage();

}  // namespace pageserver
