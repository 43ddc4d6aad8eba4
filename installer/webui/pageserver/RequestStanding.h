#pragma once

// Whether a request is the operator's own, by its head alone: what the HTTP kit asks
// before it closes or refuses a connection to make room (HttpKit::setStanding).

#include <string>

#include "installer/webui/kit/HttpKit.h"
#include "installer/webui/login/Sessions.h"
#include "installer/webui/pageserver/OneTimeSecret.h"

namespace pageserver {

// A request whose cookie "sessionID" names the session logged in now, or whose query
// carries the one-time login link's secret while it is not spent: the very secret the
// login spends, so that a spent link vouches for nobody. It reads both through their
// own locks (SessionStore::loggedInNow, OneTimeSecret), never the pages' lock, which a
// page holds while it waits on the back end. Both outlive the kit that asks.
kit::HttpKit::Standing requestStanding(const SessionStore& sessions, const OneTimeSecret& secret);

}  // namespace pageserver
