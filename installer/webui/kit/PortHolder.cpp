#include "installer/webui/kit/PortHolder.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/MessageFormat.h"
#include "common/foundation/UniqueFd.h"
#include "common/foundation/Text.h"

namespace pageserver::kit {
namespace {

std::string wholeFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::set<std::string> listeningInodes(const std::string& table, int port) {
    std::set<std::string> inodes;
    std::istringstream in(table);
    std::string line;
    std::getline(in, line);  // the column names
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
        const std::size_t colon = local.rfind(':');
        if (state != "0A" || colon == std::string::npos || inode.empty()) continue;
        if (std::strtol(local.c_str() + colon + 1, nullptr, 16) == port) inodes.insert(inode);
    }
    return inodes;
}

std::string processName(const std::string& comm) {
    // Any local user may name a process as they like: escape sequences in the name
    // must reach root's terminal and the log as text, not as commands.
    return escape_control_characters(comm.substr(0, comm.find('\n')));
}

std::optional<PortHolder> findPortHolder(int port) {
    std::set<std::string> inodes;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        const std::set<std::string> found = listeningInodes(wholeFile(table), port);
        inodes.insert(found.begin(), found.end());
    }
    if (inodes.empty()) return std::nullopt;
    std::set<std::string> links;
    for (const std::string& inode : inodes) links.insert("socket:[" + inode + "]");
    std::unique_ptr<DIR, int (*)(DIR*)> processes(::opendir("/proc"), ::closedir);
    if (!processes) return std::nullopt;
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
            return PortHolder{pid, processName(wholeFile("/proc/" + pid + "/comm"))};
        }
    }
    return std::nullopt;
}

ListeningSocket openListeningSocket(const std::string& address, int port) {
    ListeningSocket result;
    sockaddr_storage where{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&where);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&where);
    const auto portBytes = htons(static_cast<std::uint16_t>(port));
    if (!address.empty()) {
        if (::inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
            v4->sin_family = AF_INET;
            v4->sin_port = portBytes;
            length = sizeof *v4;
        } else if (::inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
            v6->sin6_family = AF_INET6;
            v6->sin6_port = portBytes;
            length = sizeof *v6;
        } else {
            result.problem = EINVAL;
            return result;
        }
        result.fd.reset(::socket(where.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    } else {
        result.fd.reset(::socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (result.fd) {
            const int off = 0;
            if (::setsockopt(result.fd.get(), IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off) != 0)
                result.notice =
                    std::string("Unable to set socket option IPV6_V6ONLY to the listener, ") + std::strerror(errno);
            v6->sin6_family = AF_INET6;
            v6->sin6_port = portBytes;
            v6->sin6_addr = in6addr_any;
            length = sizeof *v6;
        } else {
            // A host without IPv6 listens on IPv4 alone.
            result.fd.reset(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            v4->sin_family = AF_INET;
            v4->sin_port = portBytes;
            v4->sin_addr.s_addr = htonl(INADDR_ANY);
            length = sizeof *v4;
        }
    }
    const int on = 1;
    // The system's longest queue of connections not yet accepted: a flood of connects
    // must not fill it before the HTTP kit gets to turn them away, or the operator's
    // connect is dropped with them and waits a second or more for its retry.
    if (!result.fd || ::setsockopt(result.fd.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::bind(result.fd.get(), reinterpret_cast<sockaddr*>(&where), length) != 0 ||
        ::listen(result.fd.get(), SOMAXCONN) != 0) {
        result.problem = errno;
        result.fd.reset();
    }
    return result;
}

int listenError(const std::string& address, int port) { return openListeningSocket(address, port).problem; }

bool portIsFree(int port) { return listenError(std::string(), port) != EADDRINUSE; }

error portInUseError(int port) {
    const std::optional<PortHolder> holder = findPortHolder(port);
    if (!holder) return keyed_error(errkind::blockedStart, "err_port_in_use_unknown", port);
    if (holder->name.empty())
        return keyed_error(errkind::blockedStart, "err_port_in_use", port,
                           said("err_port_holder_unnamed", holder->pid));
    return keyed_error(errkind::blockedStart, "err_port_in_use", port, holder->name + " (pid " + holder->pid + ")");
}

}  // namespace pageserver::kit
