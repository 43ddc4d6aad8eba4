#pragma once

#include <string>

class error;

namespace pageserver {

// The program that listens on a TCP port of this host, as "name (pid N)", found through
// /proc; empty when no listener or no process of it can be seen.
std::string describePortHolder(int port);

// The error number with which the page server's listener would fail on the port at the
// address (empty: every address), found by binding and listening as it does; 0 when it
// would not fail.
int listenError(const std::string& address, int port);

// Whether the page server could take the port now: no listener holds it.
bool portIsFree(int port);

// "The web interface cannot start: port N is in use by ...": said at once, with the
// holder when it is known, and nothing about packages (none were looked at).
error portInUseError(int port);

}  // namespace pageserver
