#include "installer/webui/pageserver/PortHolder.h"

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
            const std::size_t colon = local.rfind(':');
            if (state != "0A" || colon == std::string::npos) continue;
            if (std::strtol(local.c_str() + colon + 1, nullptr, 16) == port) inodes.insert(inode);
        }
    }
    return inodes;
}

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
    for (const std::string& inode : inodes) links.insert("socket:[" + inode + "]");
    std::unique_ptr<DIR, int (*)(DIR*)> processes(::opendir("/proc"), ::closedir);
    if (!processes) return "";
    while (const dirent* process = ::readdir(processes.get())) {
        const std::string pid = process->d_name;
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string fdFolder = "/proc/" + pid + "/fd";
        std::unique_ptr<DIR, int (*)(DIR*)> fds(::opendir(fdFolder.c_str()), ::closedir);
        if (!fds) continue;
        while (const dirent* fd = ::readdir(fds.get())) {
            char target[64];
            const ssize_t n = ::readlink((fdFolder + "/" + fd->d_name).c_str(), target, sizeof target - 1);
            if (n <= 0 || links.count(std::string(target, static_cast<std::size_t>(n))) == 0) continue;
            const std::string name = firstLineOf("/proc/" + pid + "/comm");
            return (name.empty() ? std::string("a program") : name) + " (pid " + pid + ")";
        }
    }
    return "";
}

bool portIsFree(int port) {
    // Bound the way the page server binds, without listening: the bind fails exactly
    // when a listener holds the port on an address the page server would take.
    UniqueFd probe(::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int on = 1;
    if (probe) {
        const int off = 0;
        ::setsockopt(probe.get(), IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        ::setsockopt(probe.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in6 any{};
        any.sin6_family = AF_INET6;
        any.sin6_addr = in6addr_any;
        any.sin6_port = htons(static_cast<std::uint16_t>(port));
        return ::bind(probe.get(), reinterpret_cast<sockaddr*>(&any), sizeof any) == 0 || errno != EADDRINUSE;
    }
    probe.reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!probe) return true;  // cannot tell: the start will say
    ::setsockopt(probe.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    any.sin_port = htons(static_cast<std::uint16_t>(port));
    return ::bind(probe.get(), reinterpret_cast<sockaddr*>(&any), sizeof any) == 0 || errno != EADDRINUSE;
}

error portInUseError(int port) {
    const std::string holder = describePortHolder(port);
    error e(errkind::blockedStart);
    e << "The web interface cannot start: port " << port << " is in use by "
      << (holder.empty() ? std::string("another program") : holder) << ". Stop it, then start the installer again.";
    return e;
}

}  // namespace pageserver
