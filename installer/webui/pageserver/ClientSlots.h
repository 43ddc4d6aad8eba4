#pragma once

#include <sys/socket.h>

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace pageserver {

// The client address as the page server names it: IPv4 in dotted form (also when it
// came over the IPv6 socket as a mapped address), IPv6 in its short form.
std::string clientAddressText(const sockaddr_storage& address);

// Connections open at once per client: one address may hold only a few of the kit's
// workers, so a client that opens many and sends slowly leaves the rest to others. An
// IPv6 client counts by its /64 network, which one host usually has all of.
class ClientSlots {
public:
    explicit ClientSlots(std::size_t perClient) : perClient(perClient) {}

    static std::string clientKey(const sockaddr_storage& address);

    enum class Answer { taken, refused, refusedFirst };
    // A slot for the client, or a refusal; refusedFirst marks the first refusal since
    // the client was last below its limit (the one worth a log line).
    Answer take(const std::string& key);
    void give(const std::string& key);
    std::size_t openOf(const std::string& key);

private:
    struct Client {
        std::size_t open = 0;
        bool refusing = false;
    };
    const std::size_t perClient;
    std::mutex lock;
    std::map<std::string, Client> clients;
};

}  // namespace pageserver
