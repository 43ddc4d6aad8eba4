// The page server's listener on every address, as the wizard runs it: IPv6 and IPv4
// clients alike, a host whose IPv6 is switched off, and one address that opens
// hundreds of connections while others trickle, beside the operator. Each test runs in
// a network of its own.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/UniqueFd.h"
#include "installer/webui/pageserver/HttpKit.h"
#include "installer/webui/pageserver/PageServer.h"
#include "installer/webui/pageserver/SelfSignedCertificate.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"
#include "support_page_server.h"

using namespace pageserver;

namespace {

using SteadyClock = std::chrono::steady_clock;

// Answers with the client's address as the kit gives it to the pages.
void whoAmI(HandlerArg& arg) {
    kitPrintf(arg, "HTTP/1.1 200 OK\r\nContent-Length: %zu\r\n\r\n%s", arg.remoteAddress.size(),
              arg.remoteAddress.c_str());
}

SessionStore::Clock wallClock() {
    return [] {
        timeval now{};
        ::gettimeofday(&now, nullptr);
        return now;
    };
}

// A back end whose current page is the summary.
std::string summaryAnswer(const std::string&) {
    return "<omnisetup status=\"ok\"><page id=\"summary\"/></omnisetup>";
}

// The server has answered or closed: the socket is readable.
bool answeredOrClosed(int fd) {
    pollfd pfd{fd, POLLIN, 0};
    return ::poll(&pfd, 1, 0) > 0;
}

long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// The wizard over TLS on every address: the login page reaches a browser on ::1 and one
// on 127.0.0.1, and the pages see the IPv4 client by its IPv4 address, not as
// ::ffff:127.0.0.1.
TEST(Listeners, IPv6AndIPv4ClientsReachTheWizard) {
    testsupport::ScratchDir scratch;
    const std::string certificate = scratch.path + "/omnisetup.pem";
    SelfSignedCertificate(certificate).ensure();
    testsupport::expectIsolated(testsupport::Isolation{}, [&certificate] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        PageServerState state(wallClock(), summaryAnswer);
        HttpKit kit({"omnisetup", "-ports", "0s", "-ssl_cert", certificate});
        registerPages(kit, state);
        registerAssets(kit);
        kit.registerUri("/who", whoAmI);
        ASSERT_TRUE(kit.start());
        const std::string port = std::to_string(kit.listeningPort());
        const struct {
            std::string host;
            std::string address;
        } clients[] = {{"[::1]", "::1"}, {"127.0.0.1", "127.0.0.1"}};
        for (const auto& client : clients) {
            const std::string base = "https://" + client.host + ":" + port;
            int rc = -1;
            const pagetest::HttpResponse login = pagetest::parseResponse(pagetest::curl({"-k", "-i", base + "/"}, &rc));
            EXPECT_EQ(0, rc) << base;
            EXPECT_EQ(200, login.status) << base;
            EXPECT_NE(std::string::npos, login.body.find("name=\"password\"")) << base;
            EXPECT_EQ(client.address, pagetest::curl({"-k", base + "/who"}, &rc)) << base;
            // Plain HTTP on the TLS port is sent to the same host over HTTPS.
            const pagetest::HttpResponse plain =
                pagetest::parseResponse(pagetest::curl({"-i", "http://" + client.host + ":" + port + "/"}, &rc));
            EXPECT_EQ(302, plain.status) << base;
            EXPECT_EQ(base + "/", plain.header("location"));
            // Without a Host header the address the connection came in on stands for it.
            const pagetest::HttpResponse bare =
                pagetest::rawRequest(kit.listeningPort(), "GET / HTTP/1.0\r\n\r\n", client.address);
            EXPECT_EQ(base + "/", bare.header("location"));
        }
        kit.finish();
    });
}

// A host whose IPv6 is switched off still gets the wizard, on IPv4.
TEST(Listeners, WithIPv6SwitchedOffTheWizardListensOnIPv4) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        for (const char* setting : {"all", "default", "lo"}) {
            std::ofstream sysctl(std::string("/proc/sys/net/ipv6/conf/") + setting + "/disable_ipv6");
            sysctl << "1\n";
            sysctl.close();
            ASSERT_TRUE(sysctl) << setting;
        }
        EXPECT_THROW(pagetest::connectTo(1, "::1"), std::runtime_error) << "IPv6 is off";
        HttpKit kit({"omnisetup", "-ports", "0"});
        kit.registerUri("/who", whoAmI);
        ASSERT_TRUE(kit.start());
        const pagetest::HttpResponse r = pagetest::rawRequest(kit.listeningPort(), "GET /who HTTP/1.0\r\n\r\n");
        EXPECT_EQ(200, r.status);
        EXPECT_EQ("127.0.0.1", r.body);
        kit.finish();
    });
}

// 600 connections from one address that never send a byte, and 200 from addresses of
// their own that send a byte every 4 seconds (and connect again when the deadline cuts
// them), while the logged-in operator loads pages: every page answers within a second,
// the connections beyond the one address's share are refused as they come, and the
// server's memory does not grow with the connections held.
TEST(Listeners, IdleAndTricklingConnectionsDoNotDelayTheOperator) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        PageServerState state(wallClock(), summaryAnswer);
        state.secret = "abcdefghijklmnopqrst";
        HttpKit kit({"omnisetup", "-ports", "0"});
        registerPages(kit, state);
        registerAssets(kit);
        ASSERT_TRUE(kit.start());
        const int port = kit.listeningPort();
        const std::string session =
            pagetest::sessionCookieOf(pagetest::get(port, "/?secret=abcdefghijklmnopqrst"));
        ASSERT_FALSE(session.empty());
        // Once, so that the buffers the pages use are there before the measure.
        ASSERT_EQ(303, pagetest::get(port, "/", "sessionID=" + session).status);
        const long before = residentKiB();

        std::vector<UniqueFd> idle;
        const auto firstIdle = SteadyClock::now();
        for (int i = 0; i < 600; ++i) {
            idle.emplace_back(pagetest::connectFrom("127.0.0.9", port));
            ASSERT_TRUE(idle.back()) << i;
        }
        // The ones beyond the share are answered as they are accepted: well before the
        // deadline (5 s) would cut any of them.
        const int share = HttpLimits().perAddress;
        int refused = 0;
        while (SteadyClock::now() - firstIdle < std::chrono::seconds(4)) {
            refused = 0;
            for (const UniqueFd& fd : idle) refused += answeredOrClosed(fd.get()) ? 1 : 0;
            if (refused >= 600 - share) break;
            std::this_thread::yield();
        }
        EXPECT_EQ(600 - share, refused) << "beyond the address's share, refused as they came";

        std::mutex lock;
        std::condition_variable paced;
        bool done = false;
        const std::string trickled = "GET /css/style.css HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        struct Trickler {
            UniqueFd fd;
            std::size_t sent = 0;
        };
        std::vector<Trickler> tricklers(200);
        std::atomic<int> reconnects{0};
        std::thread trickling([&] {
            // Three rounds of a byte each, 4 seconds apart, 12 seconds in all.
            for (int round = 0; round < 3; ++round) {
                for (std::size_t i = 0; i < tricklers.size(); ++i) {
                    Trickler& t = tricklers[i];
                    if (t.fd && answeredOrClosed(t.fd.get())) {
                        t.fd.reset();
                        ++reconnects;
                    }
                    if (!t.fd) {
                        t.fd.reset(pagetest::connectFrom("127.0.2." + std::to_string(i + 1), port));
                        t.sent = 0;
                    }
                    if (t.fd && t.sent < trickled.size() &&
                        ::send(t.fd.get(), trickled.data() + t.sent, 1, MSG_NOSIGNAL) == 1)
                        ++t.sent;
                }
                std::unique_lock<std::mutex> guard(lock);
                // The clients' own pace, not a wait for the server.
                paced.wait_for(guard, std::chrono::seconds(4));
            }
            std::lock_guard<std::mutex> guard(lock);
            done = true;
            paced.notify_all();
        });

        SteadyClock::duration slowest{};
        int loads = 0;
        const char* const pages[] = {"/", "/css/style.css", "/images/ok.png", "/js/prototype.js"};
        for (;;) {
            for (const char* page : pages) {
                const auto start = SteadyClock::now();
                const int status = pagetest::get(port, page, "sessionID=" + session).status;
                slowest = std::max(slowest, SteadyClock::now() - start);
                EXPECT_EQ(std::string(page) == "/" ? 303 : 200, status) << page;
                ++loads;
            }
            std::unique_lock<std::mutex> guard(lock);
            // The operator's own pace: a page set every quarter of a second.
            if (paced.wait_for(guard, std::chrono::milliseconds(250), [&] { return done; })) break;
        }
        trickling.join();

        const long after = residentKiB();
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count(), 1000)
            << "the slowest of " << loads << " pages";
        EXPECT_GT(reconnects.load(), 0) << "the tricklers were cut by the deadline and came again";
        EXPECT_LT(after - before, 32 * 1024) << "KiB grown while " << 16 + 200 << " connections were held";
        kit.finish();
    });
}

}  // namespace
