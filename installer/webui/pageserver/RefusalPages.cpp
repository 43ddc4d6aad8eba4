#include "installer/webui/pageserver/RefusalPages.h"

#include <exception>
#include <map>
#include <optional>

#include "common/foundation/BuildInfo.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/login/Sessions.h"
#include "installer/webui/pageserver/BackendRequests.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/PageRender.h"
#include "installer/webui/pageserver/Responses.h"

namespace pageserver {
namespace {

// Each refusal: its status line, its title and sentence, and whether it is a wait
// (a notice) rather than an error.
struct RefusalKind {
    Refusal refusal;
    int status;
    const char* statusLine;
    MessageKey title;
    std::optional<MessageKey> sentence;  // none: the caller's text
    bool notice;
};

const RefusalKind refusalKinds[] = {
    {Refusal::badRequest, 400, "HTTP/1.1 400 Bad Request\r\n", msg::web_refused_bad_request,
     msg::web_refused_bad_request_text, false},
    {Refusal::forbidden, 403, "HTTP/1.1 403 Forbidden\r\n", msg::web_refused_forbidden, msg::web_refused_forbidden_text,
     false},
    {Refusal::notFound, 404, "HTTP/1.1 404 Not Found\r\n", msg::web_refused_not_found, msg::web_refused_not_found_text,
     false},
    {Refusal::methodNotAllowed, 405, "HTTP/1.1 405 Method Not Allowed\r\n", msg::web_refused_method,
     msg::web_refused_bad_request_text, false},
    {Refusal::lengthRequired, 411, "HTTP/1.1 411 Length Required\r\n", msg::web_refused_length,
     msg::web_refused_bad_request_text, false},
    {Refusal::tooLarge, 413, "HTTP/1.1 413 Request Entity Too Large\r\n", msg::web_refused_too_large,
     msg::web_refused_too_large_text, false},
    {Refusal::busy, 503, "HTTP/1.1 503 Service Unavailable\r\n", msg::web_refused_busy, msg::web_refused_busy_text,
     true},
    // An error inside the page server: its text is the caller's.
    {Refusal::internalError, 200, "HTTP/1.1 200 OK\r\n", msg::web_refused_internal, std::nullopt, false},
    {Refusal::installerStopped, 503, "HTTP/1.1 503 Service Unavailable\r\n", msg::web_installer_stopped,
     msg::web_installer_stopped_text, false},
};

const RefusalKind& kindOf(Refusal refusal) {
    for (const RefusalKind& kind : refusalKinds)
        if (kind.refusal == refusal) return kind;
    return kindOf(Refusal::internalError);
}

// The heading of the login page for a browser not logged in; the wizard's, and its
// footer, for the logged-in operator.
std::string headerOf(RefusalViewer viewer, const std::function<std::string(MessageKey)>& text) {
    const bool loggedIn = viewer == RefusalViewer::loggedIn;
    return std::string("  <div class=\"page-header-wrapper\"><div class=\"page-header") + (loggedIn ? "" : " login") +
           "\">\n"
           "    <a class=\"top-logo\" href=\"/\"><img src=\"/images/company_logo.png\" alt=\"\" width=\"168\" "
           "height=\"40\"></a>\n"
           "    <h1>" +
           (loggedIn ? text(msg::web_short_intro)
                     : "<span>" + text(msg::web_intro1) + "</span> " + text(msg::web_intro2)) +
           "</h1>\n"
           "  </div></div>\n";
}

std::string footerOf(RefusalViewer viewer, const std::function<std::string(MessageKey)>& text) {
    if (viewer != RefusalViewer::loggedIn) return std::string();
    return "  <div class=\"page-footer-wrapper\"><div class=\"page-footer\">\n"
           "    <img class=\"bottom-logo\" src=\"/images/company_logo.png\" alt=\"\" width=\"168\" height=\"40\">\n"
           "    <p class=\"terms\">" +
           text(msg::web_omnisetup_using) + " <a href=\"https://www.tavix.example/legal\" target=\"_blank\">" +
           text(msg::web_terms_conditions) +
           "</a></p>\n"
           "    <p class=\"copyright\"><a href=\"https://www.tavix.example/\" target=\"_blank\">&copy; " +
           text(msg::web_copyright) + " " + text(msg::web_copyright_notice) +
           "</a></p>\n"
           "  </div></div>\n";
}

}  // namespace

Refusal refusalOfStatus(int status) {
    // The kit's 503 is its own wait; the installer's silence is the pages' to say.
    for (const RefusalKind& kind : refusalKinds)
        if (kind.status == status && kind.refusal != Refusal::installerStopped && kind.refusal != Refusal::internalError)
            return kind.refusal;
    return Refusal::internalError;
}

std::string refusalPage(Refusal refusal, const std::string& locale, RefusalViewer viewer, const std::string& detail) {
    const RefusalKind& kind = kindOf(refusal);
    // Looked up in the browser's language without switching the store: the kit's I/O
    // threads ask while a page may be showing another browser its own.
    const std::function<std::string(MessageKey)> text = [&locale](MessageKey key) {
        return escapeHtmlLines(Messages::getMessageIn(locale, key));
    };
    const PageLanguage page = pageLanguageOf(Messages::localeNameIn(locale));
    const std::string title = text(kind.title);
    std::string message = kind.sentence ? text(*kind.sentence) : std::string();
    if (!detail.empty()) message += (message.empty() ? "" : "<br/>\n") + escapeHtmlLines(detail);
    // Absolute addresses: a refusal may answer any path.
    return "<!DOCTYPE html>\n<html lang=\"" + page.language + "\" dir=\"" + page.direction +
           "\">\n<head>\n  <meta charset=\"utf-8\">\n"
           "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, maximum-scale=1.0\">\n"
           "  <title>" +
           title + " - " + text(msg::web_caption) +
           "</title>\n"
           "  <link rel=\"stylesheet\" type=\"text/css\" href=\"/css/style.css?" +
           build::version +
           "\">\n"
           "</head>\n<body id=\"refusal\"" +
           (viewer == RefusalViewer::loggedIn ? "" : " class=\"login\"") +
           ">\n<div id=\"page\" class=\"page-container\">\n" + headerOf(viewer, text) +
           "  <div class=\"page-content-wrapper\"><div class=\"page-content\">\n"
           "    <h2>" +
           title +
           "</h2>\n"
           "    <div class=\"" +
           (kind.notice ? "msg-warning" : "msg-error") + "\">" + message +
           "</div>\n"
           "    <p class=\"refusal-back\"><a href=\"/\">" +
           text(msg::web_refused_back) +
           "</a></p>\n"
           "  </div></div>\n" +
           footerOf(viewer, text) + "</div>\n</body>\n</html>\n";
}

namespace {

// A cookie of the header, or empty.
std::string cookieOf(const std::string& cookieHeader, const char* name) {
    std::map<std::string, std::string> cookies;
    if (cookieHeader.empty() || !parseCookieHeader(cookieHeader, cookies)) return std::string();
    const auto found = cookies.find(name);
    return found == cookies.end() ? std::string() : found->second;
}

}  // namespace

std::string refusalLocale(const std::string& cookieHeader, const std::string& fallback) {
    const std::string locale = cookieOf(cookieHeader, "locale");
    return Backend::isLocale(locale) ? locale : fallback;
}

void writeRefusal(kit::HandlerArg& arg, Refusal refusal, const std::string& locale, const std::string& detail) {
    const std::string page = refusalPage(
        refusal, locale, arg.clientLoggedIn ? RefusalViewer::loggedIn : RefusalViewer::visitor, detail);
    arg.written = 0;
    kit::sendf(arg, "%s", kindOf(refusal).statusLine);
    kit::sendf(arg, "Content-Type: text/html; charset=utf-8\r\n");
    kit::sendf(arg, "\r\n");
    writeRawBytes(arg, page.data(), page.size());
    arg.flags |= kit::HandlerArg::endOfOutput;
}

void writeInternalErrorPage(kit::HandlerArg& arg, const std::string& message) {
    writeRefusal(arg, Refusal::internalError, Messages::getLocale(), message);
}

void writeInstallerStopped(kit::HandlerArg& arg) {
    // The logged-in operator's pages are in the installer's language, which the gate
    // showed; any other browser's in the one its cookie names.
    const char* cookies = arg.header("Cookie");
    const std::string locale = arg.clientLoggedIn || cookies == nullptr
                                   ? Messages::getLocale()
                                   : refusalLocale(cookies, Messages::getLocale());
    arg.flags = 0;
    writeRefusal(arg, Refusal::installerStopped, locale);
}

kit::HttpKit::RefusalPage kitRefusalPages(const std::string& fallback, LoggedInSession loggedIn) {
    return [fallback, loggedIn](int status, const std::string& cookies) {
        const std::string session = cookieOf(cookies, "sessionID");
        const bool in = loggedIn && !session.empty() && loggedIn(session);
        return refusalPage(refusalOfStatus(status), refusalLocale(cookies, fallback),
                           in ? RefusalViewer::loggedIn : RefusalViewer::visitor);
    };
}

kit::HttpKit::ErrorPage kitErrorPage() {
    return [](kit::HandlerArg& arg, const std::string& message) {
        // Called while the kit handles the failure: a page that resumed after a wait (a
        // password check) and then found the installer gone says so like any other page.
        try {
            if (std::exception_ptr failure = std::current_exception()) std::rethrow_exception(failure);
        } catch (const InstallerNotAnswering&) {
            return writeInstallerStopped(arg);
        } catch (...) {
            // any other failure is the page server's own
        }
        writeInternalErrorPage(arg, message);
    };
}

}  // namespace pageserver
