// Fetching 200 small catalogue files over loopback HTTP from a keep-alive server
// in this process. In-process work is compared with in-process libcurl, a whole
// process with a whole process: most of a curl process's time is its own start-up.
// The counter "connections" is the TCP connections the server accepted per round.
//
// BM_DownloadsFileFetcher: one file fetcher per round, as the catalogue is fetched;
//   fresh:1 into a new directory each round, fresh:0 replacing the files of the
//   round before (a refresh: on ext4 each replacing rename also waits for the disk).
// BM_DownloadsIntoMemory: downloaders into memory, the transfer alone; pool:1 with
//   one connection pool per round, pool:0 with a connection of its own per file.
// BM_DownloadsLibcurlMulti: the reference of the two above: libcurl's multi
//   interface in this process, the same 200 URLs over one connection into memory;
//   "idle_waits" counts its waits per round that ended on a timer (0: every wait
//   ended because the connection had something).
// BM_DownloadsCurlProcess: "curl -s -o /dev/null URL ..." as a whole process;
//   files:200 the same files, files:1 one file, the cost of starting curl alone.
//   Its match on our side is a whole installer run (the README's start-up rows).
//
//   build/bench/omnisetup_bench --benchmark_filter=Downloads

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "installer/download/Downloader.h"
#include "installer/download/FileFetcher.h"

namespace {

constexpr int kFiles = 200;
constexpr std::size_t kFileSize = 2048;

std::string fileName(int i) { return "f" + std::to_string(i) + ".inf3"; }

// A minimal HTTP/1.1 server on 127.0.0.1 that keeps every connection open and
// answers each GET with one write. It blocks in accept and read, so a request is
// answered the moment it arrives: the figures show the clients, not the polling
// interval of a server's keep-alive loop (the test server sleeps a millisecond
// between polls of an idle connection, which would dominate both sides).
class LoopbackServer {
public:
    LoopbackServer() {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener, 64) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
        acceptor = std::thread([this] { acceptLoop(); });
    }
    ~LoopbackServer() {
        if (listener >= 0) {
            ::shutdown(listener, SHUT_RDWR);
            ::close(listener);
        }
        if (acceptor.joinable()) acceptor.join();
    }

    bool running() const { return port != 0; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port) + "/cat/"; }

    std::atomic<long> accepted{0};

private:
    void acceptLoop() {
        for (;;) {
            const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR) continue;
                return;
            }
            ++accepted;
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            // The connection ends when the client closes it.
            std::thread([fd] { serve(fd); }).detach();
        }
    }

    static void serve(int fd) {
        std::string pending;
        char chunk[4096];
        for (;;) {
            std::size_t end;
            while ((end = pending.find("\r\n\r\n")) == std::string::npos) {
                const ssize_t got = ::read(fd, chunk, sizeof chunk);
                if (got <= 0) {
                    ::close(fd);
                    return;
                }
                pending.append(chunk, static_cast<std::size_t>(got));
            }
            const std::string head = pending.substr(0, end);
            pending.erase(0, end + 4);
            const std::size_t from = head.find(' ') + 1;
            const std::string path = head.substr(from, head.find(' ', from) - from);
            std::string answer;
            if (path.compare(0, 6, "/cat/f") == 0 && path.size() < kFileSize) {
                std::string body(kFileSize, 'x');
                body.replace(0, path.size(), path);
                answer =
                    "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\n\r\n" + body;
            } else {
                answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
            }
            if (::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(answer.size())) {
                ::close(fd);
                return;
            }
        }
    }

    int listener = -1;
    int port = 0;
    std::thread acceptor;
};

LoopbackServer& loopback() {
    static LoopbackServer s;
    return s;
}

struct ScratchDir {
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "om_bench_dl_XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

void reportConnections(benchmark::State& state, long before) {
    state.counters["connections"] = benchmark::Counter(static_cast<double>(loopback().accepted.load() - before),
                                                       benchmark::Counter::kAvgIterations);
}

}  // namespace

static void BM_DownloadsFileFetcher(benchmark::State& state) {
    LoopbackServer& srv = loopback();
    if (!srv.running()) {
        state.SkipWithError("no loopback server");
        return;
    }
    ScratchDir dir;
    if (dir.path.empty()) {
        state.SkipWithError("no scratch directory");
        return;
    }
    const long before = srv.accepted.load();
    int round = 0;
    for (auto _ : state) {
        const std::string into = state.range(0) ? dir.path + "/" + std::to_string(round++) : dir.path;
        FileFetcher fetcher(srv.base(), into);
        fetcher.getRenderer()->quiet = true;
        for (int i = 0; i < kFiles; ++i) benchmark::DoNotOptimize(fetcher.getFile(fileName(i)));
    }
    reportConnections(state, before);
}
BENCHMARK(BM_DownloadsFileFetcher)->ArgName("fresh")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_DownloadsIntoMemory(benchmark::State& state) {
    LoopbackServer& srv = loopback();
    if (!srv.running()) {
        state.SkipWithError("no loopback server");
        return;
    }
    const long before = srv.accepted.load();
    for (auto _ : state) {
        auto pool = state.range(0) ? makeConnectionPool() : nullptr;
        for (int i = 0; i < kFiles; ++i) {
            auto d = Downloader::create(fileName(i), DownloadPolicy(), pool);
            d->addMirror(srv.base());
            std::ostringstream out;
            d->download(out);
            benchmark::DoNotOptimize(out.str().size());
        }
    }
    reportConnections(state, before);
}
BENCHMARK(BM_DownloadsIntoMemory)->ArgName("pool")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_DownloadsCurlProcess(benchmark::State& state) {
    LoopbackServer& srv = loopback();
    if (!srv.running()) {
        state.SkipWithError("no loopback server");
        return;
    }
    // -q first: no curlrc of the machine changes what is measured.
    std::vector<std::string> args = {"curl", "-q", "-s"};
    for (int i = 0; i < state.range(0); ++i) {
        args.push_back("-o");
        args.push_back("/dev/null");
        args.push_back(srv.base() + fileName(i));
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const long before = srv.accepted.load();
    for (auto _ : state) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("curl failed");
            return;
        }
    }
    reportConnections(state, before);
}
BENCHMARK(BM_DownloadsCurlProcess)->ArgName("files")->Arg(kFiles)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {
std::size_t appendTo(char* data, std::size_t size, std::size_t count, void* into) {
    static_cast<std::string*>(into)->append(data, size * count);
    return size * count;
}
}  // namespace

static void BM_DownloadsLibcurlMulti(benchmark::State& state) {
    LoopbackServer& srv = loopback();
    if (!srv.running()) {
        state.SkipWithError("no loopback server");
        return;
    }
    curl_global_init(CURL_GLOBAL_ALL);
    const long before = srv.accepted.load();
    long idleWaits = 0;
    for (auto _ : state) {
        // One multi handle per round keeps its connection between the files, which
        // are fetched one after another as the file fetcher fetches them.
        CURLM* multi = curl_multi_init();
        std::size_t received = 0;
        for (int i = 0; i < kFiles; ++i) {
            std::string body;
            CURL* easy = curl_easy_init();
            const std::string url = srv.base() + fileName(i);
            curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &appendTo);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(&body));
            curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
            curl_multi_add_handle(multi, easy);
            int running = 1;
            while (running) {
                if (curl_multi_perform(multi, &running) != CURLM_OK) break;
                if (!running) break;
                // A wait that ends with no descriptor ready ended on a timer, not on
                // the transfer: counted, so that the figure shows whether it is libcurl
                // that was measured or its timeouts.
                int ready = 0;
                curl_multi_poll(multi, nullptr, 0, 1000, &ready);
                if (ready == 0) ++idleWaits;
            }
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            received += body.size();
        }
        curl_multi_cleanup(multi);
        if (received != kFiles * kFileSize) {
            state.SkipWithError("libcurl did not fetch every file");
            return;
        }
    }
    reportConnections(state, before);
    state.counters["idle_waits"] =
        benchmark::Counter(static_cast<double>(idleWaits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DownloadsLibcurlMulti)->Unit(benchmark::kMillisecond)->UseRealTime();
