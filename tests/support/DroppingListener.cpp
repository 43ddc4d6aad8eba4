/*
 * The constructor fills the listener's own queue and keeps both sockets open as members, so the
 * queue stays full for the object's life. The kernel's count of connections begun then drives a
 * clock that advances per attempt instead of with real time.
 */
#include "support/DroppingListener.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

std::size_t connectionsBegun() {
    // Two lines per protocol: the names of the counters, then their values.
    std::ifstream snmp("/proc/self/net/snmp");
    std::string names;
    std::string values;
    // Reading in pairs keeps each line of names with its line of values; a pair for another
    // protocol is skipped whole.
    while (std::getline(snmp, names) && std::getline(snmp, values)) {
        if (names.compare(0, 4, "Tcp:") != 0) continue;
        std::istringstream name(names);
        std::istringstream value(values);
        std::string n;
        std::string v;
        // Both lines are walked in step, so the value read belongs to the name at the same
        // position.
        while (name >> n && value >> v)
            if (n == "ActiveOpens") return static_cast<std::size_t>(std::stoull(v));
    }
    throw std::runtime_error("no count of TCP connections begun in /proc/self/net/snmp");
}

DroppingListener::DroppingListener() : listening(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* named = reinterpret_cast<sockaddr*>(&address);
    // A queue of length 0 holds one connection; the next one finds it full.
    if (!listening || ::bind(listening.get(), named, sizeof address) != 0 || ::listen(listening.get(), 0) != 0 ||
        ::getsockname(listening.get(), named, &length) != 0)
        throw std::runtime_error("the dropping listener cannot listen");
    port = ntohs(address.sin_port);
    filler.reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!filler || ::connect(filler.get(), named, sizeof address) != 0)
        throw std::runtime_error("the dropping listener cannot fill its queue");
    // Full once the filler's connection waits in the queue to be taken.
    pollfd queued{listening.get(), POLLIN, 0};
    // The client's connect can return before the connection is in the accept queue, so poll waits
    // until it can be taken, without taking it.
    if (::poll(&queued, 1, -1) != 1) throw std::runtime_error("the dropping listener's queue did not fill");
}

std::string DroppingListener::base(const std::string& dir) const {
    return "http://127.0.0.1:" + std::to_string(port) + "/" + dir;
}

std::function<std::chrono::steady_clock::time_point()> DroppingListener::clockMovingBy(
    std::chrono::seconds silence) const {
    const auto start = std::chrono::steady_clock::now();
    // The filler's connection is already in this count and does not move the clock.
    const std::size_t before = connectionsBegun();
    // With a silence of 30 s, two connections begun since give start + 60 s. Everything is
    // captured by value, so the clock does not depend on the listener's lifetime.
    return [start, silence, before] { return start + silence * static_cast<int>(connectionsBegun() - before); };
}

}  // namespace testsupport
