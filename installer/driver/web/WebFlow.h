#pragma once

namespace driver {

// The web wizard's back end: it owns the staged run and answers the page server,
// the child it starts from this binary, over the local socket.
void web_ui();

}  // namespace driver
