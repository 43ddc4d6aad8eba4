#pragma once

// A host on 127.0.0.1 whose connection attempts are dropped without a word, as a
// firewall drops them: its port listens with a queue of one place, filled by a
// connection of its own that is never taken, so the kernel drops every further SYN
// and the connecting side hears nothing back, not even a refusal. Made in a network
// of the test's own: the counts below are that network's.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "common/foundation/UniqueFd.h"

namespace testsupport {

// The TCP connections begun in this process's network namespace so far (each
// connect's first SYN, not its repetitions): whether a client opened a connection
// at all, whatever became of it.
std::size_t connectionsBegun();

class DroppingListener {
public:
    DroppingListener();
    DroppingListener(const DroppingListener&) = delete;
    DroppingListener& operator=(const DroppingListener&) = delete;

    std::string base(const std::string& dir = "") const;
    // A clock for the downloader's silence time-out that moves on by `silence` with
    // each connection begun in this network after it was made: a try whose connect
    // goes unanswered sees its silence run out as soon as its SYN is out, without
    // waiting it out.
    std::function<std::chrono::steady_clock::time_point()> clockMovingBy(std::chrono::seconds silence) const;

    int port = 0;

private:
    UniqueFd listening;
    UniqueFd filler;  // the connection that fills the queue
};

}  // namespace testsupport
