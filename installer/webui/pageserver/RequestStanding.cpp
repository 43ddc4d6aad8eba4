/*
 * Builds the callback that tells the operator's own requests from others: the secret in the query
 * is tried first, then the session cookie, and a cookie header that does not parse vouches for
 * nothing.
 */
#include "installer/webui/pageserver/RequestStanding.h"

#include <map>

#include "installer/webui/pageserver/FormVariables.h"

namespace pageserver {

kit::HttpKit::Standing requestStanding(const SessionStore& sessions, const OneTimeSecret& secret) {
    return [&sessions, &secret](const std::string& query, const std::string& cookies) {
        if (!query.empty() && secret.opens(formVariable(query, "secret", 256))) return true;
        if (cookies.empty()) return false;
        std::map<std::string, std::string> parsed;
        if (!parseCookieHeader(cookies, parsed)) return false;
        const auto id = parsed.find("sessionID");
        return id != parsed.end() && sessions.loggedInNow(id->second);
    };
}

}  // namespace pageserver
