#pragma once

// Whether a request is the operator's own, by its head alone: what the HTTP kit asks
// before it closes or refuses a connection to make room (HttpKit::setStanding).

#include <string>

#include "installer/webui/kit/HttpKit.h"
#include "installer/webui/login/Sessions.h"

namespace pageserver {

// A request whose cookie "sessionID" names the session logged in now, or whose query
// carries the one-time login link's secret (as it was when the server started; empty:
// none). It reads the sessions through their own lock (SessionStore::loggedInNow),
// never the pages' lock, which a page holds while it waits on the back end.
kit::HttpKit::Standing requestStanding(const SessionStore& sessions, std::string secret);

}  // namespace pageserver
