// A mirror's HTTP answers as the downloader handles them: a server of this target,
// on loopback in a network of the process's own, answers every request with the
// input's bytes and closes. The downloader fetches a file from two mirrors of that
// server, one retry allowed, and the icon fetch takes a URL's body. Whatever the
// answer: the file is fetched or the download fails with a download error, never
// another; a refused file (401, 402, 403, 404, 418) removes the mirrors that refused
// it, and an answer of another status leaves them; a failure names a status of three
// digits at most and holds no control character that reaches the terminal; the
// progress never shows more than the whole; the icon is at most about 1 MiB.
//
// Input: the bytes of the answer.

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FuzzSupport.h"
#include "common/foundation/UniqueFd.h"
#include "installer/download/Downloader.h"

namespace {

std::mutex answerLock;
std::string answer;
int port = 0;

// Each connection: the request head read, the answer sent, the connection closed.
void serve(int listener) {
    for (;;) {
        UniqueFd connection(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
        if (!connection) continue;
        std::string head;
        char chunk[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            pollfd ready{connection.get(), POLLIN, 0};
            if (::poll(&ready, 1, 10000) != 1) break;
            const ssize_t got = ::recv(connection.get(), chunk, sizeof chunk, 0);
            if (got <= 0) break;
            head.append(chunk, static_cast<std::size_t>(got));
        }
        std::string text;
        {
            std::lock_guard<std::mutex> guard(answerLock);
            text = answer;
        }
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t put = ::send(connection.get(), text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (put <= 0) break;
            sent += static_cast<std::size_t>(put);
        }
        ::shutdown(connection.get(), SHUT_WR);
    }
}

bool isRefusal(std::int64_t code) { return code == 401 || code == 402 || code == 403 || code == 404 || code == 418; }

// What the operator reads: no escape sequence, no C1 control, no line of its own
// beyond the message's own line breaks.
void checkShowable(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        FUZZ_CHECK(c >= 0x20 || c == '\n');
        FUZZ_CHECK(c != 0x7f);
        FUZZ_CHECK(!(c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9f &&
                     static_cast<unsigned char>(text[i + 1]) >= 0x80));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        ::unsetenv(name);
    fuzz::enter_own_network();
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    FUZZ_CHECK(listener >= 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    FUZZ_CHECK(::bind(listener, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0);
    FUZZ_CHECK(::listen(listener, 16) == 0);
    socklen_t length = sizeof where;
    FUZZ_CHECK(::getsockname(listener, reinterpret_cast<sockaddr*>(&where), &length) == 0);
    port = ntohs(where.sin_port);
    std::thread(serve, listener).detach();
    // The retry waits pass at once; a stalled answer is cut within seconds.
    auto& timing = downloader_internal::timing();
    timing.sleep = [](unsigned) {};
    timing.connectTimeoutSeconds = 10;
    timing.lowSpeedTimeSeconds = 5;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::lock_guard<std::mutex> guard(answerLock);
        answer = fuzz::text_of(data, size);
    }
    const std::string server = "http://127.0.0.1:" + std::to_string(port);

    DownloadPolicy policy;
    policy.retryCount = 1;
    std::unique_ptr<Downloader> downloader = Downloader::create("pool/tavix-core_1.0_all.deb", policy);
    downloader->addMirror(server + "/a");
    downloader->addMirror(server + "/b/");
    std::ostringstream file;
    try {
        downloader->download(file);
        FUZZ_CHECK(downloader->getMirrors().size() == 2);
    } catch (const http_error& e) {
        FUZZ_CHECK(e.code >= 0 && e.code <= 999);
        FUZZ_CHECK(downloader->getMirrors().size() == (isRefusal(e.code) ? 0u : 2u));
        FUZZ_CHECK(e.url.compare(0, server.size(), server) == 0);
        checkShowable(e.getMessage());
    } catch (const download_error& e) {
        FUZZ_CHECK(downloader->getMirrors().size() == 2);
        checkShowable(e.getMessage());
    } catch (const error& e) {
        std::fprintf(stderr, "not a download error: %s\n", e.getMessage().c_str());
        FUZZ_CHECK(false);
    }
    const auto& bytes = *downloader->getBytes();
    FUZZ_CHECK(bytes.total == 0 || bytes.value <= bytes.total);
    FUZZ_CHECK(downloader->getAttempts()->value <= policy.retryCount);

    try {
        const std::vector<char> icon = downloadUrl(server + "/icon.png", policy.proxy);
        FUZZ_CHECK(icon.size() <= 1048576 + CURL_MAX_WRITE_SIZE);
    } catch (const error& e) {
        fuzz::refuse_internal(e);
        checkShowable(e.getMessage());
    }
    return 0;
}
