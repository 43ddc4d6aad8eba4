/*
 * Finds out whether the page server can listen on a port and, when it cannot, which process is in
 * the way. The holder is found in two steps: the kernel's TCP tables give the inodes of the
 * sockets listening on the port, then the descriptors of the processes under /proc are searched
 * for a link to one of them. Availability is tested apart from that, by a bind and listen on a
 * probe socket, whose errno is the answer. The error for a taken port joins the two with wording
 * that also works when no holder was found.
 */
#include "installer/webui/pageserver/PortHolder.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/UniqueFd.h"
#include "common/foundation/Text.h"

namespace pageserver {
namespace {

// The socket inodes listening on the port, from the kernel's tables ("0A": LISTEN).
std::set<std::string> listeningInodes(int port) {
    std::set<std::string> inodes;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);  // the column names
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
            // The local column is address:port in hexadecimal, so 0100007F:1F90 is read from after
            // the colon as 0x1F90, port 8080. The last colon is taken and the rest parsed in base
            // 16.
            const std::size_t colon = local.rfind(':');
            if (state != "0A" || colon == std::string::npos) continue;
            if (std::strtol(local.c_str() + colon + 1, nullptr, 16) == port) inodes.insert(inode);
        }
    }
    return inodes;
}

// Gives an empty string when the file cannot be opened, as when the process ended in the meantime.
std::string firstLineOf(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

std::string describePortHolder(int port) {
    const std::set<std::string> inodes = listeningInodes(port);
    if (inodes.empty()) return "";
    std::set<std::string> links;
    // A descriptor's link in /proc reads socket:[12345] for inode 12345; the same text is built
    // here to compare whole strings.
    for (const std::string& inode : inodes) links.insert("socket:[" + inode + "]");
    std::unique_ptr<DIR, int (*)(DIR*)> processes(::opendir("/proc"), ::closedir);
    if (!processes) return "";
    while (const dirent* process = ::readdir(processes.get())) {
        const std::string pid = process->d_name;
        // Entries that are not all digits, such as self or net, are not processes.
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string fdFolder = "/proc/" + pid + "/fd";
        std::unique_ptr<DIR, int (*)(DIR*)> fds(::opendir(fdFolder.c_str()), ::closedir);
        // The process has ended, or its descriptors may not be read by this user; the search goes
        // on with the others.
        if (!fds) continue;
        while (const dirent* fd = ::readdir(fds.get())) {
            char target[64];
            // readlink writes no terminating null, so the string is built from the returned
            // length. The entries "." and ".." are no links and fail here.
            const ssize_t n = ::readlink((fdFolder + "/" + fd->d_name).c_str(), target, sizeof target - 1);
            if (n <= 0 || links.count(std::string(target, static_cast<std::size_t>(n))) == 0) continue;
            // Any local user may name a process as they like: escape sequences in the
            // name must reach root's terminal and the log as text, not as commands.
            const std::string name = escape_control_characters(firstLineOf("/proc/" + pid + "/comm"));
            return (name.empty() ? std::string("a program") : name) + " (pid " + pid + ")";
        }
    }
    return "";
}

int listenError(const std::string& address, int port) {
    // The listener of the HTTP library: IPv4, SO_REUSEADDR, the address or all of them.
    UniqueFd probe(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // errno is copied into the return value before probe is destroyed, so its destructor cannot
    // change the number returned.
    if (!probe) return errno;
    const int on = 1;
    ::setsockopt(probe.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_port = htons(static_cast<std::uint16_t>(port));
    if (address.empty() || ::inet_pton(AF_INET, address.c_str(), &sin.sin_addr) != 1) sin.sin_addr.s_addr = INADDR_ANY;
    if (::bind(probe.get(), reinterpret_cast<sockaddr*>(&sin), sizeof sin) != 0) return errno;
    if (::listen(probe.get(), 1) != 0) return errno;
    return 0;
}

// Only EADDRINUSE counts as taken. Another failure, such as EACCES for a privileged port, still
// gives true here and shows in listenError.
bool portIsFree(int port) { return listenError(std::string(), port) != EADDRINUSE; }

error portInUseError(int port) {
    const std::string holder = describePortHolder(port);
    error e(errkind::blockedStart);
    e << "The web interface cannot start: port " << port << " is in use by "
      << (holder.empty() ? std::string("another program") : holder) << ". Stop it, then start the installer again.";
    return e;
}

}  // namespace pageserver
