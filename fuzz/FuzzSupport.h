#pragma once

// What every fuzz target shares: a check that stops the run with the broken law
// named (libFuzzer keeps the input as a crash; the replay test fails), quiet
// process-wide state, and ways of cutting one input into several texts.

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"

#define FUZZ_CHECK(condition)                                                            \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                \
        }                                                                                \
    } while (0)

// The same for a system call of the harness's own: errno names why it failed, which
// tells a server that refused from a harness that was interrupted or ran out of
// descriptors.
#define FUZZ_CHECK_CALL(condition)                                                                                    \
    do {                                                                                                              \
        if (!(condition)) {                                                                                           \
            const int failure = errno;                                                                                \
            std::fprintf(stderr, "%s:%d: broken: %s (%s)\n", __FILE__, __LINE__, #condition, std::strerror(failure)); \
            std::abort();                                                                                             \
        }                                                                                                             \
    } while (0)

// The pools of file provides and digests hand out objects from blocks they never
// give back, by design (Dependency.cpp): a block whose objects were all deleted is
// no leak of the code under test. The packages a build description lists live for
// the whole run, like every package a repository lists (BuildInfFile.h): a
// description refused half-way leaves those made so far, and the run ends with the
// error. Each target is one source file, so this is defined once per program.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:FixedPool::take\n"
           "leak:BuildInfFile::BuildInfFile\n";
}

namespace fuzz {

// No console, record or file output: a target runs millions of inputs, and the
// log's buffers would grow with every one.
inline void quiet_log() {
    Log::consoleLevel = -1;
    Log::recordLevel = -1;
    Log::fileLevel = -1;
}

// A reader's `error` is its answer to a bad input, except the internal error of a
// consistency check of the code: whatever the input, that one is a finding.
inline void refuse_internal(const error& e) {
    if (e.kind() != errkind::internal) return;
    std::fprintf(stderr, "internal error: %s\n", e.getMessage().c_str());
    std::abort();
}

// A network of the process's own with only loopback, up: a target that serves on a
// socket listens where no one else is, in a fuzz run as in the replay of its corpus.
inline void enter_own_network() {
    FUZZ_CHECK(::unshare(CLONE_NEWNET) == 0);
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    FUZZ_CHECK(fd >= 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    FUZZ_CHECK(::ioctl(fd, SIOCGIFFLAGS, &request) == 0);
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
    FUZZ_CHECK(::ioctl(fd, SIOCSIFFLAGS, &request) == 0);
    ::close(fd);
}

inline std::string text_of(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The input cut at every occurrence of the separator byte; at least one piece.
inline std::vector<std::string> pieces(const std::string& text, char separator) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == separator)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

}  // namespace fuzz
