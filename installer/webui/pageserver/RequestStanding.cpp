#include "installer/webui/pageserver/RequestStanding.h"

#include <map>
#include <utility>

#include "installer/webui/pageserver/FormVariables.h"

namespace pageserver {

kit::HttpKit::Standing requestStanding(const SessionStore& sessions, std::string secret) {
    return [&sessions, secret = std::move(secret)](const std::string& query, const std::string& cookies) {
        if (!secret.empty() && !query.empty() && formVariable(query, "secret", 256) == secret) return true;
        if (cookies.empty()) return false;
        std::map<std::string, std::string> parsed;
        if (!parseCookieHeader(cookies, parsed)) return false;
        const auto id = parsed.find("sessionID");
        return id != parsed.end() && sessions.loggedInNow(id->second);
    };
}

}  // namespace pageserver
