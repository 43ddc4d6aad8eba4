#pragma once

#include <string>

class error;

namespace pageserver {

// The program that listens on a TCP port of this host, as "name (pid N)", found through
// /proc; empty when no listener or no process of it can be seen.
std::string describePortHolder(int port);

// Whether the page server could take the port now: nothing on this host listens on it
// (on any address, IPv6 or IPv4).
bool portIsFree(int port);

// "The web interface cannot start: port N is in use by ...": said at once, with the
// holder when it is known, and nothing about packages (none were looked at).
error portInUseError(int port);

}  // namespace pageserver
