#include "installer/webui/pageserver/RefusalPages.h"

#include <map>

#include "common/foundation/BuildInfo.h"
#include "common/foundation/Messages.h"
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
    int status;
    const char* statusLine;
    const char* title;
    const char* sentence;
    bool notice;
};

const RefusalKind refusalKinds[] = {
    {400, "HTTP/1.1 400 Bad Request\r\n", "web_refused_bad_request", "web_refused_bad_request_text", false},
    {403, "HTTP/1.1 403 Forbidden\r\n", "web_refused_forbidden", "web_refused_forbidden_text", false},
    {404, "HTTP/1.1 404 Not Found\r\n", "web_refused_not_found", "web_refused_not_found_text", false},
    {405, "HTTP/1.1 405 Method Not Allowed\r\n", "web_refused_bad_request", "web_refused_bad_request_text", false},
    {411, "HTTP/1.1 411 Length Required\r\n", "web_refused_bad_request", "web_refused_bad_request_text", false},
    {413, "HTTP/1.1 413 Request Entity Too Large\r\n", "web_refused_too_large", "web_refused_too_large_text", false},
    {503, "HTTP/1.1 503 Service Unavailable\r\n", "web_refused_busy", "web_refused_busy_text", true},
};
// Any other status: an error inside the page server, its text given by the caller.
const RefusalKind internalError{200, "HTTP/1.1 200 OK\r\n", "web_refused_internal", nullptr, false};

const RefusalKind& kindOf(int status) {
    for (const RefusalKind& kind : refusalKinds)
        if (kind.status == status) return kind;
    return internalError;
}

}  // namespace

std::string refusalPage(int status, const std::string& locale, const std::string& detail) {
    const RefusalKind& kind = kindOf(status);
    // Looked up in the browser's language without switching the store: the kit's I/O
    // threads ask while a page may be showing another browser its own.
    const auto text = [&locale](const char* key) { return escapeHtmlLines(Messages::getMessageIn(locale, key)); };
    const PageLanguage page = pageLanguageOf(Messages::localeNameIn(locale));
    const std::string title = text(kind.title);
    std::string message = kind.sentence ? text(kind.sentence) : std::string();
    if (!detail.empty()) message += (message.empty() ? "" : "<br/>\n") + detail;
    // Absolute addresses: a refusal may answer any path.
    return "<!DOCTYPE html>\n<html lang=\"" + page.language + "\" dir=\"" + page.direction +
           "\">\n<head>\n  <meta charset=\"utf-8\">\n"
           "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, maximum-scale=1.0\">\n"
           "  <title>" +
           title + " - " + text("web_caption") +
           "</title>\n"
           "  <link rel=\"stylesheet\" type=\"text/css\" href=\"/css/style.css?" +
           build::version +
           "\">\n"
           "</head>\n<body id=\"refusal\" class=\"login\">\n<div id=\"page\" class=\"page-container\">\n"
           "  <div class=\"page-header-wrapper\"><div class=\"page-header login\">\n"
           "    <a class=\"top-logo\" href=\"/\"><img src=\"/images/company_logo.png\" alt=\"\" width=\"168\" "
           "height=\"40\"></a>\n"
           "    <h1><span>" +
           text("web_intro1") + "</span> " + text("web_intro2") +
           "</h1>\n"
           "  </div></div>\n"
           "  <div class=\"page-content-wrapper\"><div class=\"page-content\">\n"
           "    <h2>" +
           title +
           "</h2>\n"
           "    <div class=\"" +
           (kind.notice ? "msg-warning" : "msg-error") + "\">" + message +
           "</div>\n"
           "    <p class=\"refusal-back\"><a href=\"/\">" +
           text("web_refused_back") +
           "</a></p>\n"
           "  </div></div>\n</div>\n</body>\n</html>\n";
}

std::string refusalLocale(const std::string& cookieHeader, const std::string& fallback) {
    std::map<std::string, std::string> cookies;
    if (!cookieHeader.empty() && parseCookieHeader(cookieHeader, cookies)) {
        const auto found = cookies.find("locale");
        if (found != cookies.end() && Backend::isLocale(found->second)) return found->second;
    }
    return fallback;
}

void writeRefusal(HandlerArg& arg, int status, const std::string& locale, const std::string& detail) {
    const std::string page = refusalPage(status, locale, detail);
    arg.written = 0;
    kitPrintf(arg, "%s", kindOf(status).statusLine);
    kitPrintf(arg, "Content-Type: text/html; charset=utf-8\r\n");
    kitPrintf(arg, "\r\n");
    writeRawBytes(arg, page.data(), page.size());
    arg.flags |= HandlerArg::endOfOutput;
}

void writeInternalErrorPage(HandlerArg& arg, const std::string& message) {
    writeRefusal(arg, 200, Messages::getLocale(), message);
}

HttpKit::RefusalPage kitRefusalPages(const std::string& fallback) {
    return [fallback](int status, const std::string& cookies) {
        return refusalPage(status, refusalLocale(cookies, fallback));
    };
}

HttpKit::ErrorPage kitErrorPage() {
    return [](HandlerArg& arg, const std::string& message) { writeInternalErrorPage(arg, escapeHtmlLines(message)); };
}

}  // namespace pageserver
