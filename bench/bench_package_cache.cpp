// Reading package record streams, against the time the system's own tools take
// to list installed packages.
//
// BM_PackageCacheRead reads a synthetic stream of 2,000 records, each with 20
// requirements and 100 file provides (with their mode and digest lines), as the
// installed-package cache holds them. Counters: records/s and the heap the
// parsed packages hold per record.
//
// BM_FullRecordsLoad reads 20,000 such records into a repository, as the full
// read of the installed RPM packages does, in a fresh process per iteration; it
// reports the time, and the memory the load adds (peak_MB, per package and per
// file provide), without (argument 0) and with (1) the name and provides indexes.
//
// BM_DpkgQueryList runs "dpkg-query -W" on this machine's dpkg database;
// BM_RpmQueryList runs "rpm -qa", and BM_RpmCacheQuery the installer's full
// cache query format, on a scratch rpm database filled with 100 packages of the
// same shape (built with rpmbuild, registered with --justdb, kept under the build
// tree in bench/scratch for later runs; nothing on the machine changes). Their "records/s" are listed packages per
// second, so the figures compare directly even though the databases hold different counts.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "common/foundation/Log.h"
#include "common/foundation/ShellQuote.h"
#include "common/packages/InternedNames.h"
#include "common/packages/Package.h"
#include "common/packages/PackageCache.h"
#include "common/packages/Repository.h"

namespace {

constexpr int kRecords = 2000;
constexpr int kFiles = 100;
constexpr int kRequires = 20;
constexpr int kRpmPackages = 100;

std::string synthetic_stream() {
    std::string out;
    out.reserve(static_cast<std::size_t>(kRecords) * 16000);
    const std::string digest = "5891b5b522d5df086d0ff0b110fbd9d21bb4fc7163af34d08286a2e846f6be03";
    for (int i = 0; i < kRecords; ++i) {
        const std::string n = "pkg" + std::to_string(i);
        out += "F:system_installed_" + n + "-1.0-1.x86_64.rpm\nN:" + n +
               "\nE:(none)\nV:1.0\nL:1\nA:x86_64\nf:1700000000\nB:1690000000\n";
        for (int r = 0; r < kRequires; ++r) out += "R:libdep" + std::to_string(r) + ".so.1()(64bit)  \n";
        out += "P:" + n + " = 1.0-1\n";
        for (int f = 0; f < kFiles; ++f)
            out += "P:/usr/lib/" + n + "/file" + std::to_string(f) + ".so\nm:33188\n5:" + digest + "\n";
        out += "X:\n";
    }
    return out;
}

std::size_t heap_in_use() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_PackageCacheRead(benchmark::State& state) {
    std::string stream = synthetic_stream();
    std::size_t heapPerRecord = 0;
    for (auto _ : state) {
        std::FILE* f = fmemopen(&stream[0], stream.size(), "r");
        std::vector<std::unique_ptr<Package>> packages;
        packages.reserve(kRecords);
        const std::size_t before = heap_in_use();
        std::size_t counter = 0;
        for (;;) {
            int c;
            while ((c = std::getc(f)) != EOF && std::isspace(c)) {
            }
            if (c == EOF) break;
            std::ungetc(c, f);
            packages.emplace_back(Package::createFromCache(f, counter));
        }
        const std::size_t after = heap_in_use();
        if (after > before) heapPerRecord = std::max(heapPerRecord, (after - before) / kRecords);
        std::fclose(f);
        if (packages.size() != static_cast<std::size_t>(kRecords)) state.SkipWithError("lost records");
        state.PauseTiming();
        packages.clear();
        state.ResumeTiming();
    }
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kRecords, benchmark::Counter::kIsRate);
    state.counters["heap_B/record"] = static_cast<double>(heapPerRecord);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_PackageCacheRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// The full records of an installed RPM system as the cache file holds them:
// kFullPackages packages with kRequires requirements (on 2,000 shared library
// names) and kFiles file provides each, every file with its own digest.
constexpr int kFullPackages = 20000;

void write_full_records(std::FILE* out) {
    std::string record;
    char digest[65];
    for (int i = 0; i < kFullPackages; ++i) {
        const std::string n = "pkg" + std::to_string(i);
        record = "F:system_installed_" + n + "-1.0-1.x86_64.rpm\nN:" + n + "\nE:(none)\nV:1." + std::to_string(i % 97) +
                 "\nL:1.el9\nA:x86_64\nf:1700000000\nB:1690000000\n";
        for (int r = 0; r < kRequires; ++r)
            record += "R:libdep" + std::to_string((i * 7 + r * 131) % 2000) + ".so.1()(64bit)  \n";
        record += "P:" + n + " = 1." + std::to_string(i % 97) + "-1.el9\n";
        for (int f = 0; f < kFiles; ++f) {
            std::uint64_t x = (static_cast<std::uint64_t>(i) << 32 | static_cast<std::uint64_t>(f)) + 1;
            for (int k = 0; k < 4; ++k) {
                x ^= x >> 33;
                x *= 0xff51afd7ed558ccdULL;
                x ^= x >> 29;
                std::snprintf(digest + 16 * k, 17, "%016llx", static_cast<unsigned long long>(x));
            }
            record += "P:/usr/lib/" + n + "/file" + std::to_string(f) + ".so\nm:33188\n5:" + digest + "\n";
        }
        record += "X:\n";
        std::fwrite(record.data(), 1, record.size(), out);
    }
}

// The installed-package cache file of full records read into a repository as
// readPackagesFull does, then (with argument 1) the name and provides indexes
// built, each load a whole process executed afresh (bench/helpers/load_records.cpp):
// its wall and processor time from start to exit, the load alone as the process
// times it, and, from three runs of its own, the process's peak resident set as
// `/usr/bin/time -v` reports it (maximum resident set size). The file lies in a private tmpfs, so reading
// it costs no disk and leaves nothing behind.
void BM_FullRecordsLoad(benchmark::State& state) {
    const std::string& problem = benchsupport::isolateTmpAndIpc();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    static const std::string path = [] {
        const std::string p = "/tmp/om_bench_full_records";
        std::FILE* out = std::fopen(p.c_str(), "w");
        if (!out) return std::string();
        write_full_records(out);
        return std::fclose(out) == 0 ? p : std::string();
    }();
    if (path.empty()) {
        state.SkipWithError("cannot write the records file");
        return;
    }
    const std::vector<std::string> args{OMNISETUP_LOAD_RECORDS, path, state.range(0) != 0 ? "1" : "0"};
    std::vector<double> seconds, cpu, load, peaks;
    for (auto _ : state) {
        std::string printed;
        const benchsupport::WholeRun run = benchsupport::runProgram(args, &printed);
        double inside = 0;
        std::size_t packages = 0;
        if (!run.ok || std::sscanf(printed.c_str(), "%lf %zu", &inside, &packages) != 2) {
            state.SkipWithError("the load failed in its process");
            return;
        }
        if (packages != static_cast<std::size_t>(kFullPackages)) {
            state.SkipWithError("lost records");
            return;
        }
        state.SetIterationTime(run.wall);
        seconds.push_back(run.wall);
        cpu.push_back(run.cpu);
        load.push_back(inside);
    }
    for (int i = 0; i < 3; ++i) {
        const double peak = benchsupport::freshPeakMb(args);
        if (peak < 0) {
            state.SkipWithError("the load failed under /usr/bin/time");
            return;
        }
        peaks.push_back(peak);
    }
    benchsupport::countSpread(state, "seconds", seconds);
    benchsupport::countSpread(state, "cpu_seconds", cpu);
    benchsupport::countSpread(state, "load_seconds", load);
    benchsupport::countSpread(state, "peak_MB", peaks);
    const double peak = *std::max_element(peaks.begin(), peaks.end());
    state.counters["max_peak_MB"] = peak;
    state.counters["packages"] = kFullPackages;
    state.counters["B/package"] = peak * 1048576.0 / kFullPackages;
    state.counters["B/file_provide"] = peak * 1048576.0 / (static_cast<double>(kFullPackages) * kFiles);
}
BENCHMARK(BM_FullRecordsLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Runs the command and counts the output lines that begin with prefix.
std::size_t count_lines(const std::string& command, const char* prefix) {
    std::FILE* p = popen(command.c_str(), "r");
    if (!p) return 0;
    char* line = nullptr;
    std::size_t capacity = 0;
    std::size_t count = 0;
    const std::size_t plen = std::string(prefix).size();
    while (getline(&line, &capacity, p) >= 0)
        if (std::string(line).compare(0, plen, prefix) == 0) ++count;
    std::free(line);
    return pclose(p) == 0 ? count : 0;
}

void run_listing(benchmark::State& state, const std::string& command, const char* prefix) {
    std::size_t listed = 0;
    for (auto _ : state) {
        listed = count_lines(command, prefix);
        if (listed == 0) {
            state.SkipWithError(("no output from: " + command).c_str());
            return;
        }
    }
    state.counters["packages"] = static_cast<double>(listed);
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * listed), benchmark::Counter::kIsRate);
}

void BM_DpkgQueryList(benchmark::State& state) { run_listing(state, "dpkg-query -W 2>/dev/null", ""); }
BENCHMARK(BM_DpkgQueryList)->Unit(benchmark::kMillisecond)->UseRealTime();

// A scratch rpm database with kRpmPackages packages of the synthetic shape,
// made once; empty when rpmbuild or rpm fail.
const std::string& rpm_scratch_db() {
    static const std::string db = [] {
        const std::string dir =
            benchsupport::cachedScratch("rpm-files-" + std::to_string(kRpmPackages), [](const std::string& dir) {
                const std::string top = dir + "/top";
                std::system(("mkdir -p " + shell_quote(top + "/SPECS")).c_str());
                std::ofstream(top + "/SPECS/b.spec")
                    << "Name: ombench\nVersion: 1.0\nRelease: 1\nSummary: bench\nLicense: none\nBuildArch: noarch\n"
                       "AutoReqProv: no\n%description\nbench\n"
                       "%{lua: for i=1,"
                    << kRpmPackages
                    << " do\n"
                       "  print('%package -n ombench'..i..'\\nSummary: x\\n')\n"
                       "  for r=1,"
                    << kRequires
                    << " do print('Requires: libdep'..r..'.so.1()(64bit)\\n') end\n"
                       "  print('%description -n ombench'..i..'\\nx\\n%files -n "
                       "ombench'..i..'\\n/opt/ombench/'..i..'\\n')\n"
                       "end }\n"
                       "%install\nfor i in $(seq 1 "
                    << kRpmPackages
                    << "); do mkdir -p %{buildroot}/opt/ombench/$i; "
                       "for f in $(seq 1 "
                    << kFiles - 1 << "); do echo $i $f > %{buildroot}/opt/ombench/$i/f$f; done; done\n";
                const std::string build = "HOME=" + shell_quote(dir) + " rpmbuild -bb --nodeps --quiet --define " +
                                          shell_quote("_topdir " + top) +
                                          " --define 'debug_package %{nil}' --define '__spec_install_post %{nil}'"
                                          " --define '_build_id_links none' --define '_binary_payload w1.gzdio' " +
                                          shell_quote(top + "/SPECS/b.spec") + " >/dev/null 2>&1";
                const std::string db = dir + "/db";
                const std::string fill =
                    "rpm --dbpath " + shell_quote(db) + " --initdb && rpm --dbpath " + shell_quote(db) +
                    " -i --justdb --nodeps --noscripts --notriggers --nosignature --nodigest " +
                    shell_quote(top + "/RPMS/noarch") + "/*.rpm >/dev/null 2>&1 && rm -rf " + shell_quote(top);
                return std::system(build.c_str()) == 0 && std::system(fill.c_str()) == 0;
            });
        return dir.empty() ? dir : dir + "/db";
    }();
    return db;
}

void BM_RpmQueryList(benchmark::State& state) {
    const std::string& db = rpm_scratch_db();
    if (db.empty()) {
        state.SkipWithError("could not fill the scratch rpm database");
        return;
    }
    run_listing(state, "rpm --dbpath " + shell_quote(db) + " -qa 2>/dev/null", "");
}
BENCHMARK(BM_RpmQueryList)->Unit(benchmark::kMillisecond)->UseRealTime();

// The full query whose output the installer keeps as its cache file.
void BM_RpmCacheQuery(benchmark::State& state) {
    const std::string& db = rpm_scratch_db();
    if (db.empty()) {
        state.SkipWithError("could not fill the scratch rpm database");
        return;
    }
    run_listing(state,
                "rpm --dbpath " + shell_quote(db) +
                    " -qa --queryformat 'F:system_installed_%{NAME}-%{VERSION}-%{RELEASE}.%{ARCH}.rpm\\nN:%{NAME}\\n"
                    "E:%{EPOCH}\\nV:%{VERSION}\\nL:%{RELEASE}\\nA:%{ARCH}\\nf:%{INSTALLTIME}\\nB:%{BUILDTIME}\\n"
                    "[R:%{REQUIRENAME} %{REQUIREFLAGS:depflags} %{REQUIREVERSION}\\n]"
                    "[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\\n]"
                    "[P:%{FILENAMES}\\nm:%{FILEMODES}\\n5:%{FILEMD5S}%{FILELINKTOS}\\n]"
                    "[C:%{CONFLICTNAME} %{CONFLICTFLAGS:depflags} %{CONFLICTVERSION}\\n]"
                    "[O:%{OBSOLETENAME} %{OBSOLETEFLAGS:depflags} %{OBSOLETEVERSION}\\n]X:\\n' 2>/dev/null",
                "X:");
}
BENCHMARK(BM_RpmCacheQuery)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
