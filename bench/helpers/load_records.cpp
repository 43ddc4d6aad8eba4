// Reads an installed-package cache file of full records into a repository, as the
// full read of the installed RPM packages does, then (with "1") looks a package
// and one of its file provides up, which builds the name and provides indexes.
// A process of its own, executed afresh, so that its peak resident set is the
// load's and nothing else's. Prints "<load s> <packages>" for the benchmark that
// starts it (BM_FullRecordsLoad, bench_package_cache.cpp).
//
// usage: omnisetup_load_records FILE 0|1

#include <cstdio>
#include <cstring>
#include <ctime>

#include "common/foundation/Log.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    Log::consoleLevel = Log::recordLevel = Log::fileLevel = -1;
    const bool indexes = std::strcmp(argv[2], "1") == 0;
    timespec t0{}, t1{};
    ::clock_gettime(CLOCK_MONOTONIC, &t0);
    std::FILE* f = std::fopen(argv[1], "r");
    if (!f) return 1;
    // As the program reads its cache file of full records.
    std::setvbuf(f, nullptr, _IOFBF, 256 * 1024);
    Repository repo;
    try {
        repo.addFromCache(f, 's', Repository::dups_replace_same_source, nullptr);
        std::fclose(f);
        if (indexes) {
            Package* p = repo.findInstalled(internName("pkg7"));
            if (!p || repo.findProviders(p->getProvides().back()).empty()) return 3;
        }
    } catch (...) {
        return 4;
    }
    ::clock_gettime(CLOCK_MONOTONIC, &t1);
    std::printf("%.6f %zu\n",
                static_cast<double>(t1.tv_sec - t0.tv_sec) + 1e-9 * static_cast<double>(t1.tv_nsec - t0.tv_nsec),
                repo.getPackages().size());
    return 0;
}
