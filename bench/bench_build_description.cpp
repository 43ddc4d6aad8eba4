// Reading a build description, against a plain TinyXML parse of the same file.
//
// The file has 500 components of 10 packages each (5,000 packages), every package
// with 8 requirements, as a large product release has them. BM_BuildInfFileRead
// reads it into the records the build loader uses; BM_TinyXmlParse only parses it
// into a TinyXML document, the floor under any reader. Counters: packages/s, and
// "peak_MB": how far the resident set rose above its size at the start while one
// file was read, measured in a forked child so that the benchmark's own earlier
// allocations do not hide it.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <tinyxml.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "BenchSupport.h"
#include "common/foundation/Log.h"
#include "common/packages/Package.h"
#include "installer/catalogue/BuildInfFile.h"

namespace {

constexpr int kComponents = 500;
constexpr int kPackagesPerComponent = 10;
constexpr int kRequires = 8;
constexpr int kPackages = kComponents * kPackagesPerComponent;

// Written once, removed when the benchmark ends.
struct Description {
    Description();
    ~Description() { ::unlink(path.c_str()); }
    std::string path;
};

const std::string& descriptionPath() {
    static const Description description;
    return description.path;
}

Description::Description() {
    path = [] {
        const std::string p = "/tmp/omnisetup-bench-build-" + std::to_string(::getpid()) + ".inf3";
        std::ofstream out(p, std::ios::binary);
        out << "<build os_name=\"Debian\" os_vendor=\"debian\" os_version=\"12\" os_arch=\"x86_64\" "
               "environment=\"\" build_dir=\"dists/12\">\n"
               "  <product id=\"tavix\"><release id=\"tavix-18\" version=\"18.0\"/></product>\n";
        for (int c = 0; c < kComponents; ++c) {
            const std::string cn = "comp" + std::to_string(c);
            out << "  <component name=\"" << cn << "\" description=\"Component " << c << "\">\n"
                << "    <keypackages><keypackage name=\"" << cn << "-0\"/></keypackages>\n";
            for (int p = 0; p < kPackagesPerComponent; ++p) {
                const std::string pn = cn + "-" + std::to_string(p);
                out << "    <package name=\"" << pn << "\" version=\"18.0." << p << "\" release=\"1\" file=\"" << pn
                    << "_18.0." << p << "-1_amd64.deb\" arch=\"amd64\" md5=\"0123456789abcdef0123456789abcdef\" "
                    << "buildtime=\"1700000000\" size=\"123456\">\n";
                for (int r = 0; r < kRequires; ++r)
                    out << "      <requires>lib" << r << "-" << pn << " (&gt;= 1.2." << r << ")</requires>\n";
                out << "    </package>\n";
            }
            out << "  </component>\n";
        }
        out << "</build>\n";
        return p;
    }();
}

void quiet() {
    Log::consoleLevel = -1;
    Log::recordLevel = -1;
    Log::fileLevel = -1;
}

// The packages of a description live for the run in the installer; here each
// iteration frees its own.
void freePackages(const BuildInfFile& f) {
    for (const auto& c : f.components)
        for (Package* p : c->packages) delete p;
}

void readDescription() {
    const BuildInfFile f(descriptionPath(), "tavix/build.inf3");
    benchmark::DoNotOptimize(f.components.data());
    freePackages(f);
}

void parseOnly() {
    TiXmlDocument doc(descriptionPath().c_str());
    doc.LoadFile();
    benchmark::DoNotOptimize(doc.RootElement());
}

void BM_BuildInfFileRead(benchmark::State& state) {
    quiet();
    descriptionPath();
    for (auto _ : state) readDescription();
    state.counters["packages/s"] =
        benchmark::Counter(static_cast<double>(kPackages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = benchsupport::childPeakRiseMb(readDescription);
}
BENCHMARK(BM_BuildInfFileRead)->Unit(benchmark::kMillisecond);

void BM_TinyXmlParse(benchmark::State& state) {
    quiet();
    descriptionPath();
    for (auto _ : state) parseOnly();
    state.counters["packages/s"] =
        benchmark::Counter(static_cast<double>(kPackages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = benchsupport::childPeakRiseMb(parseOnly);
}
BENCHMARK(BM_TinyXmlParse)->Unit(benchmark::kMillisecond);

}  // namespace
