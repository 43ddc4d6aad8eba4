#pragma once

#include <string>

#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/kit/HttpKit.h"

namespace pageserver {

// The one writer of the pages that say why a request went no further, whoever refuses
// it: the HTTP kit below the pages (through its refusal seam) and the gate and pages
// above it. Each is a page of the wizard's style (its style sheet, its header) in the
// browser's language, with the reason and a link back to the wizard; a wait (503) is a
// notice, the others an error.

// The page's HTML for a status (400, 403, 404, 405, 411, 413, 503; any other status is
// an internal error) in a language of the language table. detail, HTML already: the
// internal error's own text, shown after the status's sentence; empty for none.
std::string refusalPage(int status, const std::string& locale, const std::string& detail = std::string());

// The language of a browser as its cookies tell it, the way its login page decides it:
// its cookie "locale" when that names a language of the table, else fallback.
std::string refusalLocale(const std::string& cookieHeader, const std::string& fallback);

// The whole answer: the status line, the page, the end of output. status 200 (an
// internal error shown as a page) is written with 200.
void writeRefusal(HandlerArg& arg, int status, const std::string& locale, const std::string& detail = std::string());

// The page of an error inside the page server (status 200), in the current language.
// The message goes in as it is: callers pass fixed or escaped texts.
void writeInternalErrorPage(HandlerArg& arg, const std::string& message);

// The pages the HTTP kit gives its own refusals (HttpKit::setRefusalPage): in the
// language of the browser's cookie, else in fallback (the page server's first).
HttpKit::RefusalPage kitRefusalPages(const std::string& fallback);

// The page the HTTP kit gives a handler's failure (HttpKit::setErrorPage): the internal
// error page with the failure's text, escaped.
HttpKit::ErrorPage kitErrorPage();

}  // namespace pageserver
