#include "installer/webui/kit/PortHolder.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Text.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"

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

namespace {

// The sockets bound to the port that do not listen (bound, then kept from listen): they
// hold the port as well, but no table of /proc lists them. The kernel's socket
// diagnostics tell them apart as a state of their own since Linux 6.8, and an older
// kernel answers none.
std::set<std::string> boundInodes(int port) {
    constexpr unsigned boundInactive = 13;  // TCP_BOUND_INACTIVE
    std::set<std::string> inodes;
    const UniqueFd diagnostics(::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (!diagnostics) return inodes;
    for (const int family : {AF_INET, AF_INET6}) {
        struct {
            nlmsghdr head;
            inet_diag_req_v2 request;
        } ask{};
        ask.head.nlmsg_len = sizeof ask;
        ask.head.nlmsg_type = SOCK_DIAG_BY_FAMILY;
        ask.head.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
        ask.request.sdiag_family = static_cast<std::uint8_t>(family);
        ask.request.sdiag_protocol = IPPROTO_TCP;
        ask.request.idiag_states = 1U << boundInactive;
        sockaddr_nl kernel{};
        kernel.nl_family = AF_NETLINK;
        if (::sendto(diagnostics.get(), &ask, sizeof ask, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) < 0)
            return inodes;
        alignas(nlmsghdr) char answer[16384];
        for (bool done = false; !done;) {
            ssize_t length = ::recv(diagnostics.get(), answer, sizeof answer, 0);
            if (length <= 0) return inodes;
            for (auto* message = reinterpret_cast<nlmsghdr*>(answer); NLMSG_OK(message, length);
                 message = NLMSG_NEXT(message, length)) {
                if (message->nlmsg_type == NLMSG_DONE || message->nlmsg_type == NLMSG_ERROR) {
                    done = true;
                    break;
                }
                if (message->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) continue;
                const auto* socket = static_cast<const inet_diag_msg*>(NLMSG_DATA(message));
                if (ntohs(socket->id.idiag_sport) == port && socket->idiag_inode != 0)
                    inodes.insert(std::to_string(socket->idiag_inode));
            }
        }
    }
    return inodes;
}

// How a process's descriptors name the sockets that hold the port, listening or only
// bound: "socket:[inode]".
std::set<std::string> listenerLinks(int port) {
    std::set<std::string> links;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"})
        for (const std::string& inode : listeningInodes(wholeFile(table), port)) links.insert("socket:[" + inode + "]");
    for (const std::string& inode : boundInodes(port)) links.insert("socket:[" + inode + "]");
    return links;
}

// The processes of /proc, by their numbers as /proc lists them.
std::vector<std::string> processNumbers() {
    std::vector<std::string> numbers;
    std::unique_ptr<DIR, int (*)(DIR*)> processes(::opendir("/proc"), ::closedir);
    if (!processes) return numbers;
    while (const dirent* process = ::readdir(processes.get())) {
        const std::string pid = process->d_name;
        if (pid.find_first_not_of("0123456789") == std::string::npos) numbers.push_back(pid);
    }
    return numbers;
}

// The process's descriptors that are one of the links: their numbers in it, and the link.
std::vector<std::pair<int, std::string>> descriptorsOf(const std::string& pid, const std::set<std::string>& links) {
    std::vector<std::pair<int, std::string>> found;
    const std::string fdFolder = "/proc/" + pid + "/fd";
    std::unique_ptr<DIR, int (*)(DIR*)> fds(::opendir(fdFolder.c_str()), ::closedir);
    if (!fds) return found;
    while (const dirent* fd = ::readdir(fds.get())) {
        char target[64];
        const ssize_t n = ::readlink((fdFolder + "/" + fd->d_name).c_str(), target, sizeof target - 1);
        if (n <= 0) continue;
        const std::string link(target, static_cast<std::size_t>(n));
        if (links.count(link) != 0) found.emplace_back(std::atoi(fd->d_name), link);
    }
    return found;
}

// Whether one of the process's descriptors is one of the links.
bool holdsOneOf(const std::string& pid, const std::set<std::string>& links) {
    return !descriptorsOf(pid, links).empty();
}

// The file a process runs, whatever path reached it: its device and inode. False when
// it cannot be seen (the process has ended, or is ending and has let its memory go).
struct ProgramFile {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const ProgramFile& other) const { return device == other.device && inode == other.inode; }
};
bool programFileOf(const std::string& pid, ProgramFile& file) {
    struct stat st {};
    if (::stat(("/proc/" + pid + "/exe").c_str(), &st) != 0) return false;
    file.device = st.st_dev;
    file.inode = st.st_ino;
    return true;
}

// A process's parent and its four user ids (real, effective, saved, file system), from
// its status file; the parent 0 and no ids when the file says none.
struct ProcessIds {
    long parent = 0;
    std::vector<long> users;
};
ProcessIds processIdsOf(const std::string& pid) {
    ProcessIds ids;
    std::istringstream status(wholeFile("/proc/" + pid + "/status"));
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string field;
        fields >> field;
        if (field == "PPid:") {
            fields >> ids.parent;
        } else if (field == "Uid:") {
            for (long id; fields >> id;) ids.users.push_back(id);
        }
    }
    return ids;
}

// Whether the process is a page server this program left behind, holding the port
// (see takeOverFromLeftBehind).
bool leftBehindByThisProgram(const std::string& pid, const std::set<std::string>& links) {
    if (pid == std::to_string(::getpid()) || !holdsOneOf(pid, links)) return false;
    ProgramFile own, its;
    if (!programFileOf("self", own) || !programFileOf(pid, its) || !(its == own)) return false;
    const ProcessIds ids = processIdsOf(pid);
    if (ids.users.size() != 4) return false;
    for (const long user : ids.users)
        if (user != static_cast<long>(::geteuid())) return false;
    // A parent in another process namespace shows as 0: it cannot be judged.
    if (ids.parent <= 0) return false;
    ProgramFile parents;
    return !programFileOf(std::to_string(ids.parent), parents) || !(parents == own);
}

// A handle on one process, which stays that process's whatever number the system gives
// to others after it ends.
struct ProcessHandle {
    std::string pid;
    UniqueFd fd;
};
int openProcessHandle(const std::string& pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(std::atol(pid.c_str())), 0U));
}
bool signalThrough(const ProcessHandle& process, int signal) {
    return ::syscall(SYS_pidfd_send_signal, process.fd.get(), signal, nullptr, 0U) == 0;
}
// A copy of one of the process's descriptors in this process (close-on-exec), the same
// open socket as the process's; empty when the system does not let it be taken.
UniqueFd descriptorOf(const ProcessHandle& process, int number) {
    return UniqueFd(static_cast<int>(::syscall(SYS_pidfd_getfd, process.fd.get(), number, 0U)));
}
// Whether the descriptor is the listener the link names, listening on the port: the
// number read from /proc may have been closed and given to another file meanwhile.
bool isListener(const UniqueFd& socket, const std::string& link, int port) {
    struct stat st {};
    int accepting = 0;
    socklen_t size = sizeof accepting;
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (::fstat(socket.get(), &st) != 0 || "socket:[" + std::to_string(st.st_ino) + "]" != link ||
        ::getsockopt(socket.get(), SOL_SOCKET, SO_ACCEPTCONN, &accepting, &size) != 0 || accepting == 0 ||
        ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return false;
    const auto bytes = local.ss_family == AF_INET6  ? reinterpret_cast<const sockaddr_in6&>(local).sin6_port
                       : local.ss_family == AF_INET ? reinterpret_cast<const sockaddr_in&>(local).sin_port
                                                    : 0;
    return ntohs(bytes) == port;
}
// Whether the process ends within the time given (or has ended).
bool endsWithin(const ProcessHandle& process, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd ended{process.fd.get(), POLLIN, 0};
        const int ready = ::poll(&ended, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

// How long a page server left behind gets to end on SIGTERM, and again after SIGKILL
// (it ends on the signal itself: the grace is for a machine under load).
constexpr std::chrono::milliseconds endGrace{5000};

}  // namespace

std::optional<PortHolder> findPortHolder(int port) {
    const std::set<std::string> links = listenerLinks(port);
    if (links.empty()) return std::nullopt;
    for (const std::string& pid : processNumbers())
        if (holdsOneOf(pid, links)) return PortHolder{pid, processName(wholeFile("/proc/" + pid + "/comm"))};
    return std::nullopt;
}

namespace {

// The holders of the port's listeners, each held by a handle from before it is looked
// at; none when one of them is not a page server this program left behind or cannot be
// judged, or when nothing holds the port.
std::vector<ProcessHandle> leftBehindHolders(const std::set<std::string>& links) {
    std::vector<ProcessHandle> holders;
    if (links.empty()) return holders;
    for (const std::string& pid : processNumbers()) {
        if (!holdsOneOf(pid, links)) continue;
        // The handle first, then the look: what is read below is the handle's process
        // as long as it is alive when signalled (a living process keeps its number).
        ProcessHandle holder{pid, UniqueFd(openProcessHandle(pid))};
        if (!holder.fd || !leftBehindByThisProgram(pid, links)) return {};
        holders.push_back(std::move(holder));
    }
    for (const ProcessHandle& holder : holders)
        if (!signalThrough(holder, 0)) return {};
    return holders;
}

// Ends the holders: SIGTERM, then SIGCONT for one stopped that handles it, and SIGKILL
// for one that outlives a grace.
void endHolders(const std::vector<ProcessHandle>& holders) {
    for (const ProcessHandle& holder : holders) {
        signalThrough(holder, SIGTERM);
        signalThrough(holder, SIGCONT);
    }
    for (const ProcessHandle& holder : holders)
        if (!endsWithin(holder, endGrace) && signalThrough(holder, SIGKILL)) endsWithin(holder, endGrace);
}

}  // namespace

bool heldByLeftBehindOnly(int port) { return !leftBehindHolders(listenerLinks(port)).empty(); }

ListeningSocket takeOverFromLeftBehind(int port) {
    const std::set<std::string> links = listenerLinks(port);
    const std::vector<ProcessHandle> holders = leftBehindHolders(links);
    ListeningSocket taken;
    taken.problem = EADDRINUSE;
    if (holders.empty()) return taken;
    // Stopped, a holder accepts no more connections: those that come meanwhile wait in
    // the listener's queue for the page server it goes to.
    for (const ProcessHandle& holder : holders) {
        DebugLog() << "DEBUG: port " << port << " is held by process " << holder.pid
                   << ", a page server of this program whose installer has ended: its listener is taken over and "
                      "it is stopped.";
        signalThrough(holder, SIGSTOP);
    }
    int refused = 0;
    for (const ProcessHandle& holder : holders) {
        for (const auto& [number, link] : descriptorsOf(holder.pid, links)) {
            UniqueFd copy = descriptorOf(holder, number);
            if (!copy) refused = errno;
            if (!copy || !isListener(copy, link, port)) continue;
            taken.fd = std::move(copy);
            taken.problem = 0;
            break;
        }
        if (taken.fd) break;
    }
    if (!taken.fd)
        DebugLog() << "DEBUG: the listener of port " << port << " could not be taken over"
                   << (refused != 0 ? std::string(": ") + std::strerror(refused) : std::string()) << ".";
    endHolders(holders);
    if (taken.fd) return taken;
    // A system that lets no descriptor be taken (a restriction on tracing other
    // processes): the port is opened the moment its listener has closed.
    const auto until = std::chrono::steady_clock::now() + endGrace;
    for (;;) {
        taken = openListeningSocket(std::string(), port);
        if (taken.fd || taken.problem != EADDRINUSE || !listenerLinks(port).empty() ||
            std::chrono::steady_clock::now() >= until)
            return taken;
        ::poll(nullptr, 0, 10);
    }
}

ListeningSocket takePort(int port) {
    // A holder gone by the time it is looked for has let the port go: it is tried again,
    // so that the operator is told either nothing, the port being taken, or who holds it.
    const auto until = std::chrono::steady_clock::now() + endGrace;
    for (;;) {
        ListeningSocket socket = openListeningSocket(std::string(), port);
        if (socket.fd || socket.problem != EADDRINUSE) return socket;
        socket = takeOverFromLeftBehind(port);
        if (socket.fd || socket.problem != EADDRINUSE) return socket;
        if (findPortHolder(port) || std::chrono::steady_clock::now() >= until) throw portInUseError(port);
        ::poll(nullptr, 0, 10);
    }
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
    if (!holder) return keyed_error(errkind::blockedStart, msg::err_port_in_use_unknown, port);
    if (holder->name.empty())
        return keyed_error(errkind::blockedStart, msg::err_port_in_use, port,
                           said(msg::err_port_holder_unnamed, holder->pid));
    return keyed_error(errkind::blockedStart, msg::err_port_in_use, port, holder->name + " (pid " + holder->pid + ")");
}

}  // namespace pageserver::kit
