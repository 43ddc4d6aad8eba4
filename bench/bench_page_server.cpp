// Time to the first byte of the web wizard's page server on loopback: the style sheet
// and the login page, one client or 20 at once, with and without a client that sent
// half a request and holds its connection. Beside it, the same bytes from the tests'
// HTTP server (cpp-httplib, its pool of worker threads) as the reference, with the
// listen backlog a server meant for many clients at once is given: the library's
// default of 5 drops the connections of 20 clients that arrive together, and each
// dropped one waits a second for its retry, which measures the backlog instead of
// the server. The login page is ours rendered against the reference's fixed copy
// of it, so the report compares the style sheet only.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "installer/webui/pageserver/EmbeddedFiles.h"
#include "installer/webui/pageserver/WebInterface.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each client comes from an address of its own (127.0.1.n), as browsers on twenty
// machines would: the page server limits the connections of one address.
int connectTo(int port, int client = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl(0x7f000100u + static_cast<std::uint32_t>(client) + 1);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) {
        ::close(fd);
        return -1;
    }
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_port = htons(static_cast<std::uint16_t>(port));
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&sin), sizeof sin) != 0) {
        ::close(fd);
        return -1;
    }
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

// Microseconds from connecting to the first byte of the answer; the rest is read.
double firstByteMicros(int port, const std::string& target, int client) {
    const auto start = Clock::now();
    const int fd = connectTo(port, client);
    if (fd < 0) return 1e9;
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    char buffer[65536];
    double first = -1;
    for (;;) {
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, 10000) <= 0) break;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        if (first < 0) first = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    ::close(fd);
    return first < 0 ? 1e9 : first;
}

struct Servers {
    std::unique_ptr<pageserver::WebInterface> pageServer;
    testsupport::TestHttpServer reference;
    std::string loginPage;

    Servers() {
        testsupport::quietLog();
        pageserver::LaunchSettings launch;
        launch.server.port = 0;
        launch.server.listenAddress = "127.0.0.1";
        launch.openBrowser = false;
        pageServer = std::make_unique<pageserver::WebInterface>(launch);
        // The reference answers the same bytes: the style sheet and a login page as ours renders it.
        const pageserver::EmbeddedFile& css = pageserver::embeddedFile("/css/style.css");
        const std::string sheet(reinterpret_cast<const char*>(css.bytes), css.size);
        reference.server.Get("/css/style.css", [sheet](const httplib::Request&, httplib::Response& res) {
            res.set_content(sheet, "text/css");
        });
        const int fd = connectTo(pageServer->port());
        const std::string request = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) loginPage.append(buffer, static_cast<std::size_t>(n));
        ::close(fd);
        loginPage = loginPage.substr(loginPage.find("\r\n\r\n") + 4);
        const std::string page = loginPage;
        reference.server.Get("/", [page](const httplib::Request&, httplib::Response& res) {
            res.set_content(page, "text/html");
        });
        int listening = -1;
        reference.server.set_socket_options([&listening](socket_t sock) {
            httplib::default_socket_options(sock);
            listening = sock;
        });
        reference.start();
        // The library's build-time backlog setting, applied to its socket: the tests'
        // server class is compiled with the default.
        if (listening < 0 || ::listen(listening, SOMAXCONN) != 0) throw std::runtime_error("reference backlog");
    }
};

Servers& servers() {
    static Servers s;
    return s;
}

// args: 0 our page server / 1 the reference; 0 style sheet / 1 login page; clients; a slow client.
void BM_PageServerFirstByte(benchmark::State& state) {
    Servers& s = servers();
    const bool reference = state.range(0) == 1;
    const int port = reference ? s.reference.port : s.pageServer->port();
    const std::string target = state.range(1) == 0 ? "/css/style.css" : "/";
    const int clients = static_cast<int>(state.range(2));
    int slow = -1;
    if (state.range(3) == 1) {
        slow = connectTo(port, 200);
        const std::string half = "GET /css/style.css HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        ::send(slow, half.data(), half.size(), MSG_NOSIGNAL);
    }
    std::vector<double> samples;
    for (auto _ : state) {
        std::vector<double> round(static_cast<std::size_t>(clients));
        std::vector<std::thread> threads;
        for (int i = 0; i < clients; ++i)
            threads.emplace_back([&, i] { round[static_cast<std::size_t>(i)] = firstByteMicros(port, target, i); });
        for (auto& t : threads) t.join();
        samples.insert(samples.end(), round.begin(), round.end());
    }
    if (slow >= 0) ::close(slow);
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) { return samples[std::min(samples.size() - 1, static_cast<std::size_t>(q * samples.size()))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = samples.back();
}
BENCHMARK(BM_PageServerFirstByte)
    ->ArgNames({"reference", "page", "clients", "slow"})
    ->ArgsProduct({{0, 1}, {0, 1}, {1, 20}, {0, 1}})
    ->Iterations(50)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One round of clients at once against port, each time to the first byte in µs;
// empty when a request got no answer.
std::vector<double> clientRound(int port, const std::string& target, int clients) {
    std::vector<double> round(static_cast<std::size_t>(clients));
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&, i] { round[static_cast<std::size_t>(i)] = firstByteMicros(port, target, i); });
    for (auto& t : threads) t.join();
    if (std::any_of(round.begin(), round.end(), [](double us) { return us >= 1e9; })) return {};
    return round;
}

// Ours and the reference in turn, round by round: 20 clients at once while a slow
// client holds half a request on each server, every second round the reference
// first; arg 0 the style sheet, 1 the login page.
void Pair_PageServerFirstByte(benchmark::State& state) {
    Servers& s = servers();
    const std::string target = state.range(0) == 0 ? "/css/style.css" : "/";
    const std::string half = "GET /css/style.css HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const int slowOurs = connectTo(s.pageServer->port(), 200);
    const int slowTheirs = connectTo(s.reference.port, 200);
    ::send(slowOurs, half.data(), half.size(), MSG_NOSIGNAL);
    ::send(slowTheirs, half.data(), half.size(), MSG_NOSIGNAL);
    std::vector<double> ours, theirs;
    std::size_t pair = 0;
    for (auto _ : state) {
        std::vector<double> a, b;
        if (benchsupport::referenceFirst(pair++)) {
            b = clientRound(s.reference.port, target, 20);
            a = clientRound(s.pageServer->port(), target, 20);
        } else {
            a = clientRound(s.pageServer->port(), target, 20);
            b = clientRound(s.reference.port, target, 20);
        }
        if (a.empty() || b.empty()) {
            state.SkipWithError(a.empty() ? "our page server left a request unanswered"
                                          : "the reference left a request unanswered");
            break;
        }
        ours.insert(ours.end(), a.begin(), a.end());
        theirs.insert(theirs.end(), b.begin(), b.end());
    }
    ::close(slowOurs);
    ::close(slowTheirs);
    if (ours.empty()) return;
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    const auto at = [](const std::vector<double>& v, double q) {
        return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))] / 1000.0;
    };
    state.counters["ours_p50_ms"] = at(ours, 0.5);
    state.counters["ours_p99_ms"] = at(ours, 0.99);
    state.counters["reference_p50_ms"] = at(theirs, 0.5);
    state.counters["reference_p99_ms"] = at(theirs, 0.99);
    state.counters["requests"] = static_cast<double>(ours.size());
}
BENCHMARK(Pair_PageServerFirstByte)->ArgName("page")->Arg(0)->Arg(1)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
