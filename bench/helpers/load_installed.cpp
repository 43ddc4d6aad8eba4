// Reads the installed Debian package list into a fresh repository, as the
// installer does at start, in a process that was just executed: its pages are its
// own, not a fork's shared ones that each first write would copy, and symbols are
// bound the way a real run binds them. Prints one line for the benchmark that
// starts it: "<wall s> <own CPU s> <commands' CPU s> <packages> <own page faults>".
//
// Started by BM_InstalledDebianLoadFresh (bench_repository.cpp) behind its private
// /tmp, since the source publishes a progress step.

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

#include "common/foundation/Log.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "common/packages/SystemSources.h"

namespace {

double cpuSeconds(int who) {
    rusage u{};
    ::getrusage(who, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

long faults() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

double now() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

}  // namespace

int main() {
    Log::consoleLevel = -1;
    Log::recordLevel = -1;
    Log::fileLevel = -1;
    // The installer has its texts loaded long before it reads packages.
    Messages::getMessage(msg::check_system_packages);
    try {
        const double own0 = cpuSeconds(RUSAGE_SELF);
        const double commands0 = cpuSeconds(RUSAGE_CHILDREN);
        const long faults0 = faults();
        const double t0 = now();
        Repository repo;
        SourceSysDeb source(&repo);
        repo.getBriefPackagesInfo();
        const double t1 = now();
        std::printf("%.6f %.6f %.6f %zu %ld\n", t1 - t0, cpuSeconds(RUSAGE_SELF) - own0,
                    cpuSeconds(RUSAGE_CHILDREN) - commands0, repo.getPackages().size(), faults() - faults0);
        return repo.getPackages().empty() ? 1 : 0;
    } catch (...) {
        return 2;
    }
}
