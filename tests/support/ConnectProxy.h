#pragma once

// A web proxy on 127.0.0.1 that opens every tunnel it is asked for (CONNECT) to one
// port on loopback, whatever host the request names, answers "200 Connection
// established" once that connection is made, and carries the bytes both ways: a
// mirror behind a proxy, reached by a name only the proxy knows. The tunnels stay
// open until either end closes or the object goes.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class ConnectProxy {
public:
    explicit ConnectProxy(int upstreamPort);
    ~ConnectProxy();
    ConnectProxy(const ConnectProxy&) = delete;
    ConnectProxy& operator=(const ConnectProxy&) = delete;

    // The hosts and ports the tunnels were asked for, in the order they came.
    std::vector<std::string> tunnels();

    int port = 0;

private:
    void serve();

    int upstream;
    int listening = -1;
    int wake[2] = {-1, -1};
    std::mutex mutex;
    std::vector<std::string> asked;
    std::thread thread;
};

}  // namespace testsupport
