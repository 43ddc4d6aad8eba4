#pragma once

#include <optional>
#include <set>
#include <string>

#include "common/foundation/UniqueFd.h"

class error;

namespace pageserver::kit {

// The program that holds a TCP port of this host (listens on it, or has bound it), found
// through /proc and the kernel's socket diagnostics: its pid and its name as the message
// shows it (processName), empty when the process has none.
struct PortHolder {
    std::string pid;
    std::string name;
};
// None when no socket of the port or no process of it can be seen.
std::optional<PortHolder> findPortHolder(int port);

// The texts of /proc it reads, each taken apart on its own (the fuzz target's seam):
// the socket inodes listening on the port in a table of /proc/net/tcp or tcp6 (state
// "0A"), and a process's name from its "comm" file, as the message shows it.
std::set<std::string> listeningInodes(const std::string& table, int port);
std::string processName(const std::string& comm);

// A listening socket for the port, made as the page server makes its listeners: on the
// address when one is given (an internal seam for tests), otherwise an IPv6 socket on
// the any-address that takes IPv4 clients too (IPV6_V6ONLY off), or an IPv4 one when
// the host has no IPv6; SO_REUSEADDR, non-blocking, close-on-exec, the system's longest backlog.
struct ListeningSocket {
    UniqueFd fd;          // empty when the port cannot be opened
    int problem = 0;      // then the error number of the step that failed
    std::string notice;   // "Unable to set socket option IPV6_V6ONLY ..." when that failed
};
ListeningSocket openListeningSocket(const std::string& address, int port);

// The error number with which the page server's listener would fail on the port at the
// address (empty: every address), found by binding and listening as it does; 0 when it
// would not fail.
int listenError(const std::string& address, int port);

// Whether the page server could take the port now: no listener holds it.
bool portIsFree(int port);

// Takes the port's listener over when what holds it is a page server this program left
// behind: an installer that crashed or was killed leaves its page server answering that
// it stopped, on the wizard's port, for minutes, and the operator who starts the
// installer again is to get the wizard at once, not a refusal, and on this port, not on
// one that a local user's program took the moment it was free. Every process holding a
// listener of the port must be such a one: another than this process, running this very
// program file (the same file, not a program of the same name), as this process's user
// (real, effective, saved and file-system ids alike), whose parent runs another program
// or none (the installer that forked it has ended, and it was handed on). A process the
// installer still runs has the installer for its parent, and a foreign one another
// program: neither is ever signalled. Each is held by a handle of its own (a pidfd) from
// before it is looked at until it is signalled, so that its number, taken by another
// process meanwhile, signals nobody else. Such holders are stopped, their listening
// socket copied into this process (pidfd_getfd), then ended (SIGTERM; SIGKILL if they
// outlive a grace): the socket, its queue of connections with it, never closes, so that
// the port is never free. Where the system lets no descriptor be taken, the port is
// opened the moment the holders' listener has closed. The socket, or, with no socket,
// the error number of the port taken (EADDRINUSE at once, having signalled nothing,
// when any holder is another's or cannot be judged).
ListeningSocket takeOverFromLeftBehind(int port);
// Whether what holds the port is page servers this program left behind (as above),
// which an installer about to start takes the port over from; nothing is signalled.
bool heldByLeftBehindOnly(int port);

// The port taken for a page server about to start, with no moment free between its
// holders: a socket opened here when it is free, or the listener of page servers this
// program left behind taken over from them (takeOverFromLeftBehind). A holder gone by
// the time it is looked for let the port go, and it is tried again. Raises
// portInUseError, which names the holder, when another program holds it; an empty
// socket with its error number when it cannot be opened for another reason (the page
// server then tries itself and says why).
ListeningSocket takePort(int port);

// "The web interface cannot start: port N is in use by ...": said at once, with the
// holder when it is known, and nothing about packages (none were looked at).
error portInUseError(int port);

}  // namespace pageserver::kit
