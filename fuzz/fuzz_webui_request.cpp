// What a browser sends the page server: the Cookie header, form bodies and query
// strings, and text that reaches a page through the HTML escaper and the template
// engine. Whatever arrives, a value never runs past its buffer, escaped text carries
// no markup of its own, and rendering stays inside the response buffer.

#include <map>
#include <string>

#include "FuzzSupport.h"
#include "installer/webui/login/Sessions.h"
#include "installer/webui/pageserver/FormVariables.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/Templates.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::text_of(data, size);

    std::map<std::string, std::string> cookies;
    if (pageserver::parseCookieHeader(text, cookies)) {
        for (const auto& c : cookies) {
            FUZZ_CHECK(c.first.size() <= pageserver::SessionStore::maxCookieLength);
            FUZZ_CHECK(c.second.size() <= pageserver::SessionStore::maxCookieLength);
            FUZZ_CHECK(c.first.find_first_of(std::string("\0\r\n;", 4)) == std::string::npos);
        }
    }

    // Every field at the sizes the pages read it with, a guard byte behind the buffer.
    for (const char* name : {"login", "password", "csrf_token", "secret", "locale"}) {
        for (std::size_t limit : {1, 20, 40, 256}) {
            std::string buffer(limit + 1, '\x7f');
            const int n = pageserver::shttpd_get_var(name, text.data(), text.size(), &buffer[0], limit);
            FUZZ_CHECK(n < static_cast<int>(limit));
            FUZZ_CHECK(buffer[limit] == '\x7f');
            if (n >= 0) FUZZ_CHECK(buffer[static_cast<std::size_t>(n)] == '\0');
        }
    }

    // Escaped text opens no tag and no attribute: its only markup is the line break.
    std::string escaped = pageserver::escapeHtmlLines(text);
    for (std::size_t p; (p = escaped.find("<br/>")) != std::string::npos;) escaped.erase(p, 5);
    FUZZ_CHECK(escaped.find_first_of("<>\"'") == std::string::npos);

    // The input as a template, rendered near the end of a response buffer.
    pageserver::kit::HandlerArg arg;
    arg.written = arg.out.size() - 4096;
    pageserver::TemplateVariables variables{{"v", text}, {"t", "yes"}};
    const std::size_t n = pageserver::send_html_chunk(arg, text.data(), text.size(), variables);
    FUZZ_CHECK(arg.written <= arg.out.size());
    FUZZ_CHECK(n == arg.written - (arg.out.size() - 4096));
    return 0;
}
