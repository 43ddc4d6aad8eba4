#include "support/Blocked.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/Scratch.h"

namespace testsupport {

long blockedCall(pid_t pid, pid_t tid) {
    // The kernel names the call only for a thread that sleeps: "running" otherwise,
    // and -1 for a thread that sleeps outside any call.
    const std::string text =
        readFile("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/syscall");
    if (text.empty() || text[0] < '0' || text[0] > '9') return -1;
    return std::strtol(text.c_str(), nullptr, 10);
}

bool waitUntilBlockedIn(pid_t pid, pid_t tid, std::initializer_list<long> calls, const std::function<bool()>& over) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        const long call = blockedCall(pid, tid);
        for (long c : calls)
            if (call == c) return true;
        if (over() || std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace testsupport
