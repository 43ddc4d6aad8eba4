// The web back end as the browser's polls meet it.
//
// BM_WebRoundTrip: one request and its answer over the back end's local socket,
// measured by a client as the page server is one, 1,000 times per run; p50 and p99
// are the counters. The serving side is the back end's own transport, request
// parser and protocol object, and for "get_progress_delta" the capture of the
// console with the progress answer built from it, while another thread logs as an
// installation at its busiest does (ten lines of package-manager output per
// millisecond, all into the capture and the log file). The processing steps a
// poll passes are a few flag tests and are left out.
//
// BM_WebComponentsAnswer: the components answer, built and printed, for 2,000
// components in 200 groups over 5 products. BM_WebSettingsAnswer: the settings
// answer for 1,000 settings of 100 components.
//
//   build/bench/omnisetup_bench --benchmark_filter='BM_Web'

#include <benchmark/benchmark.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Process.h"
#include "common/foundation/Text.h"
#include "common/foundation/TinyBind.h"
#include "common/foundation/WebUiTransport.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmGroup.h"
#include "installer/components/ParamManager.h"
#include "installer/options/Options.h"
#include "installer/pkgmanager/ProductsProgress.h"
#include "installer/pkgmanager/SourceConfig.h"
#include "installer/webui/backend/BackendProtocol.h"
#include "support/Fakes.h"
#include "support/OptionStore.h"
#include "support/Scratch.h"

namespace {

void quiet() {
    Log::consoleLevel = -1;
    Log::recordLevel = -1;
    Log::fileLevel = -1;
}

// ---- the round trip

std::string frame(const std::string& payload) { return std::to_string(payload.size()) + "\n" + payload; }

std::string request(const char* command) {
    return std::string("<request><command value=\"") + command + "\"/></request>";
}

// One request on a fresh connection, as the page server sends it; the whole answer.
bool roundTrip(const std::string& framed, std::string& answer) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, WebUiTransport::socketPath, sizeof address.sun_path - 1);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    for (std::size_t sent = 0; ok && sent < framed.size();) {
        const ssize_t n = ::send(fd, framed.data() + sent, framed.size() - sent, MSG_NOSIGNAL);
        ok = n > 0;
        if (ok) sent += static_cast<std::size_t>(n);
    }
    if (ok) ::shutdown(fd, SHUT_WR);
    answer.clear();
    char buffer[65536];
    for (ssize_t n; ok && (n = ::read(fd, buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return ok && !answer.empty();
}

// The back end's serving side on a thread of its own, with an installation's output
// written meanwhile by another.
class Backend {
public:
    Backend() : logDir("bench-web-log") {
        Log::openFile(logDir.path + "/installer.log", true);
        Log::fileLevel = 0;
        capture = std::make_unique<Log::ConsoleMessages>();
        selected = {{"tavix-18.0", "tavix", "Tavix", "install", "18.0", ""},
                    {"lumen-3.0", "lumen", "Lumen", "install", "3.0", ""}};
        server = std::thread([this] { serve(); });
        installation = std::thread([this] { install(); });
    }
    ~Backend() {
        std::string answer;
        roundTrip(frame(request("exit")), answer);
        server.join();
        stopOutput = true;
        installation.join();
        capture.reset();
        Log::resetForTesting();
        quiet();
    }
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

private:
    void serve() {
        WebUiTransport transport(WebUiTransport::server);
        BackendProtocol proto;
        for (bool exit = false; !exit;) {
            transport.wait();
            proto.reset();
            std::string command;
            const auto document = BackendProtocol::parseRequest(transport.getRequest(), command);
            if (command == "get_progress_delta") {
                const std::string text = quote_json_html(capture->get_new_lines());
                proto.sendProgress(text, false, false, {}, selected);
            }
            exit = command == "exit";
            transport.sendAnswer(proto.getResponse());
        }
    }

    // The package manager's output as the log gets it, ten lines a millisecond: written
    // once by a real command, then handed over again and again.
    void install() {
        CommandOutput output;
        check_exit_status(
            "for i in 0 1 2 3 4 5 6 7 8 9; do echo \"Unpacking tavix-module-$i (18.0-1) over (17.5-3) ...\"; done", true,
            output);
        while (!stopOutput) {
            Log::commandOutput(Log::error, output);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    testsupport::ScratchDir logDir;
    std::unique_ptr<Log::ConsoleMessages> capture;
    std::vector<BackendProtocol::ProgressProduct> selected;
    std::atomic<bool> stopOutput{false};
    std::thread server;
    std::thread installation;
};

void BM_WebRoundTrip(benchmark::State& state, const char* command) {
    quiet();
    if (!benchsupport::isolateTmpAndIpc().empty()) {
        state.SkipWithError(benchsupport::isolateTmpAndIpc().c_str());
        return;
    }
    std::vector<double> micros;
    std::size_t bytes = 0;
    {
        Backend backend;
        const std::string framed = frame(request(command));
        std::string answer;
        // The first answer waits for the serving thread to listen.
        for (int i = 0; i < 1000 && !roundTrip(framed, answer); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            if (!roundTrip(framed, answer)) {
                state.SkipWithError("no answer");
                break;
            }
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            bytes += answer.size();
        }
    }
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["answer_bytes"] = static_cast<double>(bytes) / static_cast<double>(micros.size());
}
BENCHMARK_CAPTURE(BM_WebRoundTrip, ping, "ping")->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WebRoundTrip, progress_delta, "get_progress_delta")
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

// ---- the answers

// Products with one release and a build for this host each, and their components.
struct Catalogue {
    explicit Catalogue(int products) : installed(&repository), config(&repository) {
        const Opsys host;
        for (int p = 0; p < products; ++p) {
            const std::string id = "prod" + std::to_string(p);
            auto product = std::make_shared<Product>(id, "Product " + std::to_string(p),
                                                     Product::keypackages_t{{id + "-release"}});
            auto release = std::make_shared<Release>(product, id + "-1", id + " 1", "", "1.0", "0.1", "0.1");
            auto build = std::make_shared<Build>(release, host.name(), host.vendor(), host.version(), host.arch(), "",
                                                 host.environment(), id + "/build.inf3", "false");
            release->addBuild(build);
            release->detectState(repository);
            builds.push_back(build);
        }
    }

    // Not installed, with a package of its own on offer, and asked to be installed.
    std::shared_ptr<OmComponent> component(const std::shared_ptr<Build>& build, const std::string& name) {
        auto c = std::make_shared<OmComponent>(build, name, "The component " + name, "",
                                               std::vector<Component::keypackages_t>());
        auto* package = new Package("pkg-" + name, std::string("2.0-1"));
        package->setType('b');
        config.addPackage(package);
        c->packages.push_back(package);
        c->checkInstalled(repository, nullptr);
        c->setRequestMode(OmComponent::REQ_INSTALL);
        return c;
    }

    Repository repository;
    testsupport::InstalledSource installed;
    SourceConfig config;
    std::vector<std::shared_ptr<Build>> builds;
};

std::string printed(const TiXmlDocument& document) {
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    document.Accept(&printer);
    return printer.CStr();
}

void BM_WebComponentsAnswer(benchmark::State& state) {
    quiet();
    Catalogue catalogue(5);
    ComponentManager manager;
    int count = 0;
    for (const auto& build : catalogue.builds) {
        for (int g = 0; g < 40; ++g) {
            auto group = std::make_shared<OmSubGroup>("group" + std::to_string(g), "Group " + std::to_string(g), build);
            for (int c = 0; c < 10; ++c)
                group->children.push_back(catalogue.component(build, "comp" + std::to_string(count++)));
            manager.roots.push_back(group);
        }
    }
    BackendProtocol proto;
    std::size_t size = 0;
    for (auto _ : state) {
        proto.reset();
        proto.sendComponents(&manager, std::set<std::string>(), nullptr);
        size = printed(proto.getResponse()).size();
    }
    state.counters["components"] = count;
    state.counters["answer_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WebComponentsAnswer)->Unit(benchmark::kMillisecond);

void BM_WebSettingsAnswer(benchmark::State& state) {
    quiet();
    // The settings manager saves the values it holds when it ends: into a home of its own.
    testsupport::ScratchOptionStore home("bench-web-home", testsupport::ScratchOptionStore::later);
    {
        Catalogue catalogue(1);
        ParamManager params;
        int count = 0;
        for (int c = 0; c < 100; ++c) {
            auto component = catalogue.component(catalogue.builds.front(), "comp" + std::to_string(c));
            std::string xml = "<settings>";
            for (int s = 0; s < 10; ++s, ++count) {
                const std::string id = "setting" + std::to_string(count);
                xml += "<setting id=\"" + id + "\" type=\"" + (s % 2 ? "integer" : "string") + "\"><name>" + id +
                       "</name><description>What " + id + " is for</description></setting>";
            }
            xml += "</settings>";
            tinybind::Document document;
            document.Parse(xml.c_str());
            params.createParams(component, document.RootElement());
        }
        BackendProtocol proto;
        std::size_t size = 0;
        for (auto _ : state) {
            proto.reset();
            proto.sendComponentParams(&params);
            size = printed(proto.getResponse()).size();
        }
        state.counters["settings"] = count;
        state.counters["answer_bytes"] = static_cast<double>(size);
    }
}
BENCHMARK(BM_WebSettingsAnswer)->Unit(benchmark::kMillisecond);

}  // namespace
