#pragma once

// The peak memory of one piece of work, measured in a forked child so that the
// benchmark's own earlier allocations do not hide it.

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace benchpeak {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when absent.
inline long statusKb(const char* field) {
    long kb = -1;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::string prefix = std::string(field) + ":";
        while (std::fgets(line, sizeof line, f))
            if (prefix.compare(0, prefix.size(), line, prefix.size()) == 0) kb = std::atol(line + prefix.size());
        std::fclose(f);
    }
    return kb;
}

// The rise of the peak resident set over the resident set at the start of the
// work, in a forked child whose peak is first reset to its current size (a child
// otherwise starts with the peak its parent reached) and whose allocator has given
// back what it held free; -1 when it could not report.
inline double childPeakRiseMb(const std::function<void()>& work) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        long rise = -1;
        // Memory the parent freed but its allocator kept would otherwise be reused unseen.
        ::malloc_trim(0);
        if (std::FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", clear);
            std::fclose(clear);
            const long start = statusKb("VmRSS");
            work();
            rise = statusKb("VmHWM") - start;
        }
        if (::write(fds[1], &rise, sizeof rise) != sizeof rise) ::_exit(1);
        ::_exit(0);
    }
    ::close(fds[1]);
    long rise = -1;
    if (pid < 0 || ::read(fds[0], &rise, sizeof rise) != sizeof rise) rise = -1;
    ::close(fds[0]);
    if (pid > 0) ::waitpid(pid, nullptr, 0);
    return rise < 0 ? -1 : static_cast<double>(rise) / 1024.0;
}

}  // namespace benchpeak
