// The page server's listener on every address, as the wizard runs it: IPv6 and IPv4
// clients alike, a host whose IPv6 is switched off, one address that opens hundreds of
// connections while others trickle, many addresses or one IPv6 prefix that hold every
// connection they can or send bad requests as fast as they are answered, beside an
// operator whose bytes come straight or a round trip away, and a chunked body whose
// lines never end. Each test runs in a network of its own.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/UniqueFd.h"
#include "installer/webui/kit/HttpKit.h"
#include "installer/webui/kit/SelfSignedCertificate.h"
#include "installer/webui/pageserver/PageServer.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"
#include "support_crowd.h"
#include "support_delayed_link.h"
#include "support_page_server.h"

using namespace pageserver;
using namespace pageserver::kit;
using pagetest::boundWaits;
using pagetest::Crowd;
using pagetest::TlsClient;

namespace {

using SteadyClock = std::chrono::steady_clock;

// Answers with the client's address as the kit gives it to the pages.
void whoAmI(HandlerArg& arg) {
    kit::sendf(arg, "HTTP/1.1 200 OK\r\nContent-Length: %zu\r\n\r\n%s", arg.remoteAddress.size(),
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

// A figure of /proc/self/status in KiB ("VmRSS", "VmHWM").
long statusKiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name + ":", 0) == 0) return std::atol(line.c_str() + name.size() + 1);
    return -1;
}
long residentKiB() { return statusKiB("VmRSS"); }

// One request on the connection given, over TLS or plain HTTP, answered to its end.
pagetest::HttpResponse requestOn(UniqueFd fd, const std::string& request, bool tls, int seconds) {
    if (!fd) return {};
    boundWaits(fd.get(), seconds);
    std::string raw;
    if (tls) {
        TlsClient client(fd.get());
        if (client.writeAll(request.data(), request.size())) client.readToEnd(raw);
    } else if (::send(fd.get(), request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[16384];
        for (ssize_t n; (n = ::recv(fd.get(), buffer, sizeof buffer, 0)) > 0;)
            raw.append(buffer, static_cast<std::size_t>(n));
    }
    return pagetest::parseResponse(raw);
}

// One request from the address given, over TLS or plain HTTP, answered to its end.
pagetest::HttpResponse requestFrom(const std::string& from, int port, const std::string& request, bool tls,
                                   int seconds = 30) {
    return requestOn(UniqueFd(pagetest::connectFrom(from, port)), request, tls, seconds);
}

// A client the server sees at an address of its own, its bytes coming straight or a
// round trip away (over a link whose far end connects from that address, as an SSH
// tunnel's does).
struct Reach {
    Reach(const std::string& address, int port, std::chrono::milliseconds oneWay) : address(address), port(port) {
        if (oneWay.count() > 0) link = std::make_unique<pagetest::DelayedLink>("127.0.0.2", port, address, oneWay);
    }
    pagetest::HttpResponse request(const std::string& request, bool tls, int seconds = 30) const {
        if (!link) return requestFrom(address, port, request, tls, seconds);
        return requestOn(UniqueFd(link->connect()), request, tls, seconds);
    }
    const std::string address;
    const int port;
    std::unique_ptr<pagetest::DelayedLink> link;
};

// Runs body in a network of its own with a fresh self-signed certificate, the log quiet,
// and a write to a connection the server closed failing rather than raising a signal.
void inOwnNetworkWithCertificate(const std::function<void(const std::string& certificate)>& body) {
    testsupport::ScratchDir scratch;
    const std::string certificate = scratch.path + "/omnisetup.pem";
    SelfSignedCertificate(certificate).ensure();
    testsupport::expectIsolated(testsupport::Isolation{}, [&] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        ::signal(SIGPIPE, SIG_IGN);
        body(certificate);
    });
}

std::string getRequest(const std::string& target, const std::string& cookie) {
    return "GET " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n" +
           (cookie.empty() ? "" : "Cookie: " + cookie + "\r\n") + "\r\n";
}

// The wizard's pages and assets on an ephemeral port, over TLS or plain HTTP, with the
// login secret "abcdefghijklmnopqrst".

// A room smaller than the crowds of the tests that fill it (the kit's own is sized from
// the descriptors, thousands where the system allows).
HttpLimits roomOf512() {
    HttpLimits limits;
    limits.connections = 512;
    limits.keptForOperator = 64;
    return limits;
}
struct WizardPages {
    WizardPages(bool tls, const std::string& certificate, HttpLimits limits = HttpLimits())
        : state(wallClock(), summaryAnswer),
          kit(tls ? std::vector<std::string>{"omnisetup", "-ports", "0s", "-ssl_cert", certificate}
                  : std::vector<std::string>{"omnisetup", "-ports", "0"},
              std::string(), limits) {
        state.secret = "abcdefghijklmnopqrst";
        registerPages(kit, state);
        registerAssets(kit);
    }
    PageServerState state;
    HttpKit kit;
};

// How often a client got its answer in time, and how long each try took.
struct Tries {
    int answered = 0;
    std::vector<long> times;  // ms, sorted once all are in
    std::string missed;       // what each of the others got (0: the connection closed unanswered), and when
    long median() const { return times.empty() ? -1 : times[times.size() / 2]; }
    long slowest() const { return times.empty() ? -1 : times.back(); }
};

// Ten tries of one request, each answered with this status within 2 s (or the time
// given) or not at all (its wait is bounded at 5 s).
Tries tenTries(const std::function<pagetest::HttpResponse()>& request, int status, long withinMs = 2000,
               int count = 10) {
    Tries tries;
    for (int i = 0; i < count; ++i) {
        const auto start = SteadyClock::now();
        const int got = request().status;
        const long ms = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start).count());
        tries.times.push_back(ms);
        if (got == status && ms < withinMs)
            ++tries.answered;
        else
            tries.missed += " " + std::to_string(got) + " after " + std::to_string(ms) + " ms;";
    }
    std::sort(tries.times.begin(), tries.times.end());
    return tries;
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
// the silent connections are held by the room (and cut by the deadline) rather than
// refused, and the server's memory does not grow with the connections held.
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
        for (int i = 0; i < 600; ++i) {
            idle.emplace_back(pagetest::connectFrom("127.0.0.9", port));
            ASSERT_TRUE(idle.back()) << i;
        }
        // Before its first bytes a connection is one of the crowd's: the room holds them
        // all (a browser among them would be refused otherwise), and a request of their
        // address, accepted after them, is answered beside them.
        EXPECT_EQ(200, pagetest::getFrom("127.0.0.9", port, "/css/style.css").status);
        int refused = 0;
        for (const UniqueFd& fd : idle) refused += answeredOrClosed(fd.get()) ? 1 : 0;
        EXPECT_EQ(0, refused) << "silent connections held by the room, not refused";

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
        EXPECT_LT(after - before, 32 * 1024) << "KiB grown while " << 600 + 200 << " connections were held";
        kit.finish();
    });
}

// Forty addresses, each with all the connections it may hold and opening another as
// soon as one is closed, are more than the server's connections in all; so are forty
// addresses of one IPv6 /64, which one host may hold. The operator, logged in from an
// address of its own, is answered at once all the same, over plain HTTP and over TLS,
// and so is a browser that has not logged in yet (the crowd's idle connections make
// room for it).
TEST(Listeners, ManyAddressesOrOnePrefixDoNotShutTheOperatorOut) {
    inOwnNetworkWithCertificate([](const std::string& certificate) {
        std::vector<std::string> ipv4Crowd;
        std::vector<std::string> ipv6Crowd;
        for (int i = 0; i < 40; ++i) {
            ipv4Crowd.push_back("127.0.0." + std::to_string(10 + i));
            ipv6Crowd.push_back("fd00:1::" + std::to_string(10 + i));
        }
        ASSERT_EQ("", pagetest::addLoopbackAddresses(ipv6Crowd));
        ASSERT_EQ("", pagetest::addLoopbackAddresses({"fd00:2::1", "fd00:3::1"}));
        const HttpLimits limits = roomOf512();
        const int crowdSize = 40 * limits.perAddress;
        const struct {
            const std::vector<std::string>* crowd;
            std::string operatorAddress;
            std::string newcomer;  // a browser not logged in
            bool tls;
            int turnedAway;  // at least, before the operator's requests: the crowd's excess
        } cases[] = {
            {&ipv4Crowd, "127.0.1.1", "127.0.1.2", false, crowdSize - (limits.connections - limits.keptForOperator)},
            {&ipv4Crowd, "127.0.1.1", "127.0.1.2", true, crowdSize - (limits.connections - limits.keptForOperator)},
            {&ipv6Crowd, "fd00:2::1", "fd00:3::1", false, crowdSize - (limits.connections - limits.keptForOperator)},
            {&ipv6Crowd, "fd00:2::1", "fd00:3::1", true, crowdSize - (limits.connections - limits.keptForOperator)},
        };
        for (const auto& c : cases) {
            const std::string name = (c.crowd == &ipv4Crowd ? "127.0.0.10-49" : "fd00:1::10-49") +
                                     std::string(c.tls ? " over TLS" : " over plain HTTP");
            WizardPages wizard(c.tls, certificate, limits);
            HttpKit& kit = wizard.kit;
            ASSERT_TRUE(kit.start());
            const int port = kit.listeningPort();
            const std::string session = pagetest::sessionCookieOf(
                requestFrom(c.operatorAddress, port, getRequest("/?secret=abcdefghijklmnopqrst", ""), c.tls));
            ASSERT_FALSE(session.empty()) << name;
            ASSERT_EQ(303, requestFrom(c.operatorAddress, port, getRequest("/", "sessionID=" + session), c.tls).status)
                << name;

            std::vector<long> times;
            std::vector<long> newcomerTimes;
            {
                Crowd crowd(*c.crowd, limits.perAddress, port);
                ASSERT_TRUE(crowd.waitUntilTurnedAway(c.turnedAway)) << name;
                for (int i = 0; i < 20; ++i) {
                    const bool page = i % 2 == 0;
                    auto start = SteadyClock::now();
                    const int status =
                        requestFrom(c.operatorAddress, port,
                                    getRequest(page ? "/" : "/css/style.css", "sessionID=" + session), c.tls)
                            .status;
                    times.push_back(static_cast<long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start).count()));
                    EXPECT_EQ(page ? 303 : 200, status) << name << ", request " << i;
                    if (!page) continue;
                    start = SteadyClock::now();
                    const pagetest::HttpResponse login = requestFrom(c.newcomer, port, getRequest("/", ""), c.tls);
                    newcomerTimes.push_back(static_cast<long>(
                        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start).count()));
                    EXPECT_EQ(200, login.status) << name << ", the login page, request " << i;
                }
            }
            std::sort(times.begin(), times.end());
            std::sort(newcomerTimes.begin(), newcomerTimes.end());
            EXPECT_LT(times.back(), 2000) << name << ": the slowest of the operator's requests, in ms";
            EXPECT_LT(newcomerTimes.back(), 2000) << name << ": the slowest login page, in ms";
            std::printf("beside %s: the operator's requests median %ld ms, slowest %ld ms; login pages median %ld ms, "
                        "slowest %ld ms\n",
                        name.c_str(), times[times.size() / 2], times.back(), newcomerTimes[newcomerTimes.size() / 2],
                        newcomerTimes.back());
            kit.finish();
        }
    });
}

// A neighbour in the operator's IPv6 /64, four neighbours holding all that /64 may
// hold, or a local user on 127.0.0.1 holding all the connections its address may hold,
// each opening another as soon as one is closed, leave the wizard to the operator: the
// logged-in operator's pages from its own address of that /64, and the login page to a
// browser on the very address of the local user (the browser's connection takes the
// place of the oldest of that address's idle ones), answer in time on at least 9 of 10
// tries, over plain HTTP and over TLS; so they do for a client whose bytes come over a
// link with a round trip of 100 ms (an SSH tunnel's far end, which connects at once and
// stays silent until the client's first bytes have crossed the link).
TEST(Listeners, ANeighbourOrALocalUserHoldingTheirShareDoNotShutTheOperatorOut) {
    inOwnNetworkWithCertificate([](const std::string& certificate) {
        ASSERT_EQ("",
                  pagetest::addLoopbackAddresses({"fd00:2::1", "fd00:2::2", "fd00:2::3", "fd00:2::4", "fd00:2::5"}));
        const HttpLimits limits;
        const std::vector<std::string> neighbour{"fd00:2::2"};
        const std::vector<std::string> neighbours{"fd00:2::2", "fd00:2::3", "fd00:2::4", "fd00:2::5"};
        const std::vector<std::string> localUser{"127.0.0.1"};
        const std::chrono::milliseconds direct{0};
        const std::chrono::milliseconds tunnel{50};  // each way
        const struct {
            std::string name;
            const std::vector<std::string>* crowd;
            std::string client;
            bool loggedIn;  // the operator's pages; else a browser asking for the login page
            bool tls;
            std::chrono::milliseconds oneWay;  // the client's link; 0: direct
        } cases[] = {
            {"a neighbour in the operator's /64, plain HTTP", &neighbour, "fd00:2::1", true, false, direct},
            {"a neighbour in the operator's /64, TLS", &neighbour, "fd00:2::1", true, true, direct},
            {"a local user, plain HTTP", &localUser, "127.0.0.1", false, false, direct},
            {"a local user, TLS", &localUser, "127.0.0.1", false, true, direct},
            {"a local user, plain HTTP, the browser 100 ms away", &localUser, "127.0.0.1", false, false, tunnel},
            {"a local user, TLS, the browser 100 ms away", &localUser, "127.0.0.1", false, true, tunnel},
            {"four neighbours in the operator's /64, plain HTTP", &neighbours, "fd00:2::1", true, false, direct},
            {"four neighbours in the operator's /64, TLS", &neighbours, "fd00:2::1", true, true, direct},
            {"four neighbours in the operator's /64, plain HTTP, the operator 100 ms away", &neighbours, "fd00:2::1",
             true, false, tunnel},
            {"four neighbours in the operator's /64, TLS, the operator 100 ms away", &neighbours, "fd00:2::1", true,
             true, tunnel},
        };
        for (const auto& c : cases) {
            WizardPages wizard(c.tls, certificate);
            HttpKit& kit = wizard.kit;
            ASSERT_TRUE(kit.start());
            const int port = kit.listeningPort();
            const Reach client(c.client, port, c.oneWay);
            std::string request = getRequest("/", "");
            if (c.loggedIn) {
                const pagetest::HttpResponse login =
                    client.request(getRequest("/?secret=abcdefghijklmnopqrst", ""), c.tls);
                const std::string session = pagetest::sessionCookieOf(login);
                ASSERT_FALSE(session.empty()) << c.name << ": " << login.statusLine;
                request = getRequest("/summary.html", "sessionID=" + session);
            }
            ASSERT_EQ(200, client.request(request, c.tls).status) << c.name;
            const int held = limits.perAddress * static_cast<int>(c.crowd->size());
            Tries tries;
            int opened = 0;
            {
                Crowd crowd(*c.crowd, limits.perAddress, port, Crowd::Manner{"", c.tls});
                // The server has counted the crowd: one more connection of its address is
                // refused, or takes the place of one of the crowd's (its first byte makes
                // it take one, where a silent newcomer counts against the room alone).
                UniqueFd probe(pagetest::connectFrom(c.crowd->front(), port));
                ASSERT_TRUE(probe) << c.name;
                ASSERT_EQ(1, ::send(probe.get(), "G", 1, MSG_NOSIGNAL)) << c.name;
                const auto giveUp = SteadyClock::now() + std::chrono::seconds(30);
                pollfd spoken{probe.get(), POLLIN, 0};
                while (crowd.opened() == held && ::poll(&spoken, 1, 10) == 0 && SteadyClock::now() < giveUp) {
                }
                ASSERT_TRUE(SteadyClock::now() < giveUp) << c.name;
                tries = tenTries([&] { return client.request(request, c.tls, 5); }, 200);
                opened = crowd.opened();
            }
            EXPECT_GE(tries.answered, 9) << c.name;
            std::printf("beside %s holding %d connections (%d opened): %d of 10 answered 200 within 2 s, median "
                        "%ld ms, slowest %ld ms%s%s\n",
                        c.name.c_str(), held, opened, tries.answered, tries.median(), tries.slowest(),
                        tries.missed.empty() ? "" : "; missed:", tries.missed.c_str());
            kit.finish();
        }
    });
}

// Crowds a few connections beyond the caps of the address they share with the operator,
// each beside a fresh browser of that address and the logged-in operator's pages, both
// 100 ms away: a local user keeping 24 connections on 127.0.0.1 that say nothing, each
// opened again as soon as it is closed (over plain HTTP and on the TLS port); 16 on
// 127.0.0.1 that send a bad request, read the answer and leave the connection open,
// opening another at once; 40 addresses each keeping 12 TLS greetings they never
// answer, each closed after 1.3 s and opened again (the browser and the operator at one
// of them). Before its first bytes the browser is one of the crowd, and age is the only
// rule; after them, the operator's session vouches for its requests. Each gets its page
// within 2 s on at least 8 of 10 tries.
TEST(Listeners, CrowdsBeyondTheCapsOfTheOperatorsAddressLeaveItsPages) {
    inOwnNetworkWithCertificate([](const std::string& certificate) {
        std::vector<std::string> greeters;
        for (int i = 0; i < 40; ++i) greeters.push_back("127.0.0." + std::to_string(10 + i));
        const std::vector<std::string> localUser{"127.0.0.1"};
        const std::string bad = "GET / HTTP/1.1\r\nHost 127.0.0.1\r\n\r\n";  // a header line without its colon
        const std::chrono::milliseconds tunnel{50};                             // each way
        Crowd::Manner silent;
        Crowd::Manner lingering{bad, false, 1000000, true, 1};
        Crowd::Manner greeting;
        greeting.opening = pagetest::tlsClientHello();
        greeting.holdMs = 1300;
        const struct {
            std::string name;
            const std::vector<std::string>* crowd;
            int each;
            const Crowd::Manner* manner;
            bool tls;  // the wizard's port
        } cases[] = {
            {"a local user keeping 24 connections, plain HTTP", &localUser, 24, &silent, false},
            {"a local user keeping 24 connections, TLS port", &localUser, 24, &silent, true},
            {"16 lingering bad requests on 127.0.0.1", &localUser, 16, &lingering, false},
            {"40 addresses x 12 unanswered TLS greetings", &greeters, 12, &greeting, true},
        };
        for (const auto& c : cases) {
            ASSERT_TRUE(c.manner != &greeting || !greeting.opening.empty()) << "a greeting to send";
            WizardPages wizard(c.tls, certificate);
            HttpKit& kit = wizard.kit;
            ASSERT_TRUE(kit.start());
            const int port = kit.listeningPort();
            const Reach client(c.crowd->front(), port, tunnel);
            const std::string session =
                pagetest::sessionCookieOf(client.request(getRequest("/?secret=abcdefghijklmnopqrst", ""), c.tls));
            ASSERT_FALSE(session.empty()) << c.name;
            Tries browser;
            Tries operatorPages;
            int opened = 0;
            {
                Crowd crowd(*c.crowd, c.each, port, *c.manner);
                // The crowd is in place: it has opened each of its connections once more.
                ASSERT_TRUE(crowd.waitUntilTurnedAway(c.manner == &silent ? 0 : c.each * static_cast<int>(c.crowd->size())))
                    << c.name;
                browser = tenTries([&] { return client.request(getRequest("/", ""), c.tls, 5); }, 200);
                operatorPages = tenTries(
                    [&] { return client.request(getRequest("/summary.html", "sessionID=" + session), c.tls, 5); }, 200);
                opened = crowd.opened();
            }
            EXPECT_GE(browser.answered, 8) << c.name << ": the login page;" << browser.missed;
            EXPECT_GE(operatorPages.answered, 8) << c.name << ": the operator's pages;" << operatorPages.missed;
            std::printf("beside %s (%d opened), 100 ms away: login page %d of 10 within 2 s (median %ld ms, slowest "
                        "%ld ms), the operator's summary %d of 10 (median %ld ms, slowest %ld ms)%s%s%s\n",
                        c.name.c_str(), opened, browser.answered, browser.median(), browser.slowest(),
                        operatorPages.answered, operatorPages.median(), operatorPages.slowest(),
                        browser.missed.empty() && operatorPages.missed.empty() ? "" : "; missed:",
                        browser.missed.c_str(), operatorPages.missed.c_str());
            kit.finish();
        }
    });
}

// Forty addresses, each with all the connections it may hold, are more than the
// server's connections in all: every one of their connections has sent a whole request
// head announcing a body that never comes (a connection waiting for its body is closed
// to make room as one without a head is), or a bad request, whose 400 it reads to the
// server's close before it opens another at once, or, opening another as soon as it has
// read the 400, leaves the answered one open (the server waits a moment for its end). A
// browser at an address of its own
// that has not logged in yet still gets the login page in time on at least 9 of 10
// tries, over plain HTTP and over TLS, its bytes coming straight or over a link with a
// round trip of 100 ms.
TEST(Listeners, CrowdsThatSendWholeHeadsOrBadRequestsLeaveRoomForTheLoginPage) {
    inOwnNetworkWithCertificate([](const std::string& certificate) {
        std::vector<std::string> crowdAddresses;
        for (int i = 0; i < 40; ++i) crowdAddresses.push_back("127.0.0." + std::to_string(10 + i));
        const HttpLimits limits = roomOf512();
        const std::string head = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                 "application/x-www-form-urlencoded\r\nContent-Length: 1000000\r\n\r\n";
        const std::string bad = "GET / HTTP/1.1\r\nHost 127.0.0.1\r\n\r\n";  // a header line without its colon
        const std::chrono::milliseconds direct{0};
        const std::chrono::milliseconds tunnel{50};  // each way
        const struct {
            std::string name;
            const std::string* opening;
            bool tls;
            bool answered;                     // each of the crowd's requests is answered (and read) at once
            int leftOpen;                      // answered connections each member leaves open (Crowd::Manner)
            std::chrono::milliseconds oneWay;  // the browser's link; 0: direct
        } cases[] = {
            {"whole heads over plain HTTP", &head, false, false, 0, direct},
            {"whole heads over TLS", &head, true, false, 0, direct},
            {"bad requests over plain HTTP", &bad, false, true, 0, direct},
            {"bad requests over plain HTTP, the browser 100 ms away", &bad, false, true, 0, tunnel},
            {"bad requests over plain HTTP, the answered ones left open", &bad, false, true, 4, direct},
            {"bad requests over plain HTTP, the answered ones left open, the browser 100 ms away", &bad, false, true, 4,
             tunnel},
        };
        for (const auto& c : cases) {
            WizardPages wizard(c.tls, certificate, limits);
            HttpKit& kit = wizard.kit;
            ASSERT_TRUE(kit.start());
            const int port = kit.listeningPort();
            if (c.answered) {
                ASSERT_EQ(400, requestFrom(crowdAddresses.front(), port, *c.opening, c.tls).status) << c.name;
            }
            const Reach browser("127.0.1.2", port, c.oneWay);
            Tries tries;
            int opened = 0;
            {
                Crowd crowd(crowdAddresses, limits.perAddress, port,
                            Crowd::Manner{*c.opening, c.tls, 1000000, c.answered, c.leftOpen});
                ASSERT_TRUE(crowd.waitUntilTurnedAway(40 * limits.perAddress -
                                                      (limits.connections - limits.keptForOperator)))
                    << c.name;
                tries = tenTries([&] { return browser.request(getRequest("/", ""), c.tls, 5); }, 200);
                opened = crowd.opened();
            }
            EXPECT_GE(tries.answered, 9) << c.name;
            std::printf("beside 40 addresses x %d connections with %s (%d opened): %d of 10 login pages within 2 s, "
                        "median %ld ms, slowest %ld ms%s%s\n",
                        limits.perAddress, c.name.c_str(), opened, tries.answered, tries.median(), tries.slowest(),
                        tries.missed.empty() ? "" : "; missed:", tries.missed.c_str());
            kit.finish();
        }
    });
}

// A crowd of 8,000 connections from one address that say nothing, each opened again as
// soon as it is closed, in the room the kit sizes from its descriptors: every one of
// them the kit lets in, closes or refuses costs it a look at its seats, under the lock
// every page takes. The logged-in operator's page still comes within 1 s on at least 8
// of 10 tries, and a fresh browser 100 ms away gets the login page within 2 s on at
// least 8 of 10.
TEST(Listeners, ACrowdOfThousandsFromOneAddressLeavesTheOperatorsPagesQuick) {
    inOwnNetworkWithCertificate([](const std::string& certificate) {
        WizardPages wizard(false, certificate);
        HttpKit& kit = wizard.kit;
        ASSERT_TRUE(kit.start());
        const int port = kit.listeningPort();
        const Reach operatorBrowser("127.0.1.1", port, std::chrono::milliseconds(0));
        const std::string session = pagetest::sessionCookieOf(
            operatorBrowser.request(getRequest("/?secret=abcdefghijklmnopqrst", ""), false));
        ASSERT_FALSE(session.empty());
        const Reach newcomer("127.0.1.2", port, std::chrono::milliseconds(50));
        Tries operatorPages;
        Tries browser;
        int opened = 0;
        {
            Crowd crowd({"127.0.0.9"}, 8000, port);
            // In place: the room took what it could of the crowd and turns the rest away
            // (or, in a room above 8,000, the crowd's own head deadlines close it).
            ASSERT_TRUE(crowd.waitUntilTurnedAway(1));
            operatorPages = tenTries(
                [&] { return operatorBrowser.request(getRequest("/summary.html", "sessionID=" + session), false, 5); },
                200, 1000);
            browser = tenTries([&] { return newcomer.request(getRequest("/", ""), false, 5); }, 200);
            opened = crowd.opened();
        }
        EXPECT_GE(operatorPages.answered, 8) << "the operator's pages within 1 s;" << operatorPages.missed;
        EXPECT_GE(browser.answered, 8) << "the login page 100 ms away within 2 s;" << browser.missed;
        std::printf("beside 8,000 reconnecting from one address (%d opened): the operator's summary %d of 10 within "
                    "1 s (median %ld ms, slowest %ld ms), the login page 100 ms away %d of 10 within 2 s (median %ld "
                    "ms, slowest %ld ms)\n",
                    opened, operatorPages.answered, operatorPages.median(), operatorPages.slowest(), browser.answered,
                    browser.median(), browser.slowest());
        kit.finish();
    });
}

// Four addresses each keep 4,096 TLS greetings they never answer, each closed 1.3 s
// after it was opened and opened again (over 12,000 greetings a second), for 20 s: the
// server shakes hands with no more of them at once than their caps allow, its peak
// memory stays under 150 MB, and a browser at an address of its own gets the login page
// within 2 s on at least 7 of 8 tries.
TEST(Listeners, GreetingsAsFastAsTheyComeKeepToTheCaps) {
    inOwnNetworkWithCertificate([](const std::string& certificate) {
        WizardPages wizard(true, certificate);
        HttpKit& kit = wizard.kit;
        std::ofstream("/proc/self/clear_refs") << "5\n";
        ASSERT_TRUE(kit.start());
        const int port = kit.listeningPort();
        Crowd::Manner greeting;
        greeting.opening = pagetest::tlsClientHello();
        greeting.holdMs = 1300;
        ASSERT_FALSE(greeting.opening.empty());
        const Reach browser("127.0.1.2", port, std::chrono::milliseconds(0));
        Tries tries;
        int opened = 0;
        {
            const int each = 4096;
            Crowd crowd({"127.0.0.21", "127.0.0.22", "127.0.0.23", "127.0.0.24"}, each, port, greeting);
            // The crowd has greeted with every connection and begun again.
            ASSERT_TRUE(crowd.waitUntilTurnedAway(1));
            const auto end = SteadyClock::now() + std::chrono::seconds(20);
            tries = tenTries([&] { return browser.request(getRequest("/", ""), true, 5); }, 200, 2000, 8);
            // The rest of the 20 s, woken by the crowd's reconnections.
            while (SteadyClock::now() < end) crowd.waitUntilTurnedAway(crowd.opened() - 4 * each + 1000);
            opened = crowd.opened();
        }
        const long peak = statusKiB("VmHWM");
        EXPECT_LT(peak, 150 * 1024) << "KiB at the peak";
        EXPECT_GE(tries.answered, 7) << tries.missed;
        std::printf("beside 4 addresses keeping 4,096 unanswered greetings each (%d opened in 20 s): peak %ld KiB, the "
                    "login page %d of 8 within 2 s (median %ld ms, slowest %ld ms)%s%s\n",
                    opened, peak, tries.answered, tries.median(), tries.slowest(),
                    tries.missed.empty() ? "" : "; missed:", tries.missed.c_str());
        kit.finish();
    });
}

// A local user's TLS greetings on 127.0.0.1 (crowdSize of them, each held 1.3 s and opened
// again) beside a browser there, `oneWay` away, on the wizard's pages served over TLS with
// these limits: the browser's ten tries at the login page, each answered within `withinMs`
// or missed, once each of the crowd's greetings was held its time and sent again.
Tries browserBesideGreetings(const std::string& certificate, const HttpLimits& limits, int crowdSize,
                             std::chrono::milliseconds oneWay, long withinMs) {
    WizardPages wizard(true, certificate, limits);
    HttpKit& kit = wizard.kit;
    Tries tries;
    Crowd::Manner greeting;
    greeting.opening = pagetest::tlsClientHello();
    greeting.holdMs = 1300;
    if (!kit.start() || greeting.opening.empty()) {
        ADD_FAILURE() << "the kit did not start, or the greeting was not made";
        return tries;
    }
    const int port = kit.listeningPort();
    const Reach browser("127.0.0.1", port, oneWay);
    {
        Crowd crowd({"127.0.0.1"}, crowdSize, port, greeting);
        if (!crowd.waitUntilTurnedAway(crowdSize)) {
            ADD_FAILURE() << "the crowd's greetings were not turned away";
            return tries;
        }
        tries = tenTries([&] { return browser.request(getRequest("/", ""), true, 5); }, 200, withinMs);
    }
    kit.finish();
    return tries;
}

// A local user keeps TLS greetings on 127.0.0.1, each closed 1.3 s after it was opened and
// opened again, so that every one of them is always within its grace: its address's cap's
// worth, one above each cap and share of greetings that applies to its address (its cap,
// its share of greetings in their grace, the two together, its client's cap and share),
// and 200. A browser on 127.0.0.1, directly or 100 ms away, still gets the login page
// over TLS within 2 s on at least 8 of 10 tries: its greeting is let in beside theirs,
// takes the place of one of theirs held longest, or waits for a place behind the ones
// that came before it, woken when a place comes, never refused however many wait.
TEST(Listeners, ALocalUsersGreetingsLeaveABrowserThereItsPage) {
    const KitCaps caps{HttpLimits().perAddress, HttpLimits().perClient, 0, 0};
    std::vector<int> crowdSizes = {caps.perAddress,
                                   caps.perAddress + 1,
                                   greetingShareOfAddress(caps) + 1,
                                   greetingShareOfAddress(caps) + caps.perAddress + 1,
                                   caps.perClient + 1,
                                   greetingShareOfClient(caps) + 1,
                                   200};
    std::sort(crowdSizes.begin(), crowdSizes.end());
    crowdSizes.erase(std::unique(crowdSizes.begin(), crowdSizes.end()), crowdSizes.end());
    inOwnNetworkWithCertificate([&](const std::string& certificate) {
        for (const int crowdSize : crowdSizes)
            for (const std::chrono::milliseconds oneWay : {std::chrono::milliseconds(0), std::chrono::milliseconds(50)}) {
                const Tries tries = browserBesideGreetings(certificate, HttpLimits(), crowdSize, oneWay, 2000);
                EXPECT_GE(tries.answered, 8) << crowdSize << " greetings, " << oneWay.count() << " ms each way;"
                                             << tries.missed;
                std::printf("beside %d greetings on 127.0.0.1 each held 1.3 s, a browser there %ld ms each way: the "
                            "login page %d of 10 within 2 s (median %ld ms, slowest %ld ms)%s%s\n",
                            crowdSize, static_cast<long>(oneWay.count()), tries.answered, tries.median(),
                            tries.slowest(), tries.missed.empty() ? "" : "; missed:", tries.missed.c_str());
            }
    });
}

// A browser 80 ms away each way whose TLS greeting the server answers with a request to
// greet again (its first key share, X25519 as a browser's, is not the server's P-256)
// shakes hands in two round trips: its last flight comes 320 ms after its first greeting,
// later than a greeting in its share keeps its place against one waiting, each flight a
// round trip after the one before. Beside a local user's greetings on 127.0.0.1 that
// always have some waiting for a place (16, each held 1.3 s and opened again, beside an
// address's cap of 2 and its share of 4), its second greeting keeps it its place as its
// first did, and the browser gets the login page on at least 8 of 10 tries.
TEST(Listeners, ABrowserAskedToGreetAgainKeepsItsPlaceBesideALocalUsersGreetings) {
    inOwnNetworkWithCertificate([](const std::string& certificate) {
        HttpLimits limits;
        limits.perAddress = 2;
        const Tries tries = browserBesideGreetings(certificate, limits, 16, std::chrono::milliseconds(80), 5000);
        EXPECT_GE(tries.answered, 8) << tries.missed;
        std::printf("a browser 80 ms away asked to greet again, beside 16 greetings on 127.0.0.1 each held 1.3 s: the "
                    "login page %d of 10 (median %ld ms, slowest %ld ms)%s%s\n",
                    tries.answered, tries.median(), tries.slowest(), tries.missed.empty() ? "" : "; missed:",
                    tries.missed.c_str());
    });
}

// Four addresses each keep 4,096 plain connections that send a request head near the
// head's limit (15 KiB of it) promising a body they never send, each opened again as
// soon as the server closes it, for 20 s: each head held costs the server its buffered
// bytes, and an address holds no more of them than its cap and its share of heads
// waiting for their body, so the page server's peak memory stays under 150 MB, and a
// browser at an address of its own gets the login page within 2 s on at least 7 of 8
// tries.
TEST(Listeners, HeadsThatHoldTheirBodiesHoldNoMoreThanTheirAddressesShares) {
    inOwnNetworkWithCertificate([](const std::string& certificate) {
        WizardPages wizard(false, certificate);
        HttpKit& kit = wizard.kit;
        std::ofstream("/proc/self/clear_refs") << "5\n";
        ASSERT_TRUE(kit.start());
        const int port = kit.listeningPort();
        Crowd::Manner heads;
        heads.opening = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                        "X-Padding: " + std::string(15 * 1024, 'a') + "\r\nContent-Length: 64\r\n\r\n";
        const Reach browser("127.0.1.2", port, std::chrono::milliseconds(0));
        Tries tries;
        int opened = 0;
        {
            const int each = 4096;
            Crowd crowd({"127.0.0.21", "127.0.0.22", "127.0.0.23", "127.0.0.24"}, each, port, heads);
            // The crowd has sent its heads and is being turned away.
            ASSERT_TRUE(crowd.waitUntilTurnedAway(1));
            const auto end = SteadyClock::now() + std::chrono::seconds(20);
            tries = tenTries([&] { return browser.request(getRequest("/", ""), false, 5); }, 200, 2000, 8);
            // The rest of the 20 s, woken by the crowd's reconnections.
            while (SteadyClock::now() < end) crowd.waitUntilTurnedAway(crowd.opened() - 4 * each + 1000);
            opened = crowd.opened();
        }
        const long peak = statusKiB("VmHWM");
        EXPECT_LT(peak, 150 * 1024) << "KiB at the peak";
        EXPECT_GE(tries.answered, 7) << tries.missed;
        std::printf("beside 4 addresses keeping 4,096 heads of 15 KiB each that never send their bodies (%d opened in "
                    "20 s): peak %ld KiB, the login page %d of 8 within 2 s (median %ld ms, slowest %ld ms)%s%s\n",
                    opened, peak, tries.answered, tries.median(), tries.slowest(),
                    tries.missed.empty() ? "" : "; missed:", tries.missed.c_str());
        kit.finish();
    });
}

// The handlers are all in place before the listener opens: one registered once the
// kit serves is refused as the mistake it is (the table is read without a lock while
// serving), and the very first request finds its page.
TEST(Listeners, HandlersAreRegisteredBeforeTheKitServes) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        HttpKit kit({"omnisetup", "-ports", "0"}, "127.0.0.1");
        kit.registerUri("/who", whoAmI);
        ASSERT_TRUE(kit.start());
        EXPECT_EQ(200, pagetest::rawRequest(kit.listeningPort(), "GET /who HTTP/1.0\r\n\r\n").status);
        EXPECT_THROW(kit.registerUri("/late", whoAmI), std::logic_error);
        kit.finish();
    });
}

// An accept that fails on its way in (here the kit's clock, asked as the connection is
// counted, throws once) ends that connection only: the listener goes on accepting, and
// the next connection is answered.
TEST(Listeners, AFailureWhileAcceptingLeavesTheListenerServing) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        std::atomic<int> asked{0};
        HttpLimits limits;
        limits.clock = [&asked] {
            if (asked++ == 0) throw std::runtime_error("the clock failed once");
            return SteadyClock::now();
        };
        HttpKit kit({"omnisetup", "-ports", "0"}, "127.0.0.1", limits);
        kit.registerUri("/who", whoAmI);
        ASSERT_TRUE(kit.start());
        const int port = kit.listeningPort();
        // The first is dropped unanswered, or answered: either way it ends.
        UniqueFd first(pagetest::connectTo(port));
        boundWaits(first.get(), 10);
        char byte = 0;
        EXPECT_LE(::recv(first.get(), &byte, 1, 0), 0) << "the failed connection was closed";
        EXPECT_GE(asked.load(), 1);
        UniqueFd second(pagetest::connectTo(port));
        boundWaits(second.get(), 10);
        const std::string request = "GET /who HTTP/1.0\r\n\r\n";
        ASSERT_EQ(static_cast<ssize_t>(request.size()), ::send(second.get(), request.data(), request.size(), MSG_NOSIGNAL));
        std::string raw;
        char buffer[4096];
        for (ssize_t n; (n = ::recv(second.get(), buffer, sizeof buffer, 0)) > 0;)
            raw.append(buffer, static_cast<std::size_t>(n));
        EXPECT_EQ(200, pagetest::parseResponse(raw).status) << raw;
        kit.finish();
    });
}

// A connection answered and closing, while it waits for the client's end of it (here a
// client that reads its refusal and keeps its socket open), still counts against the
// room: the descriptors the server holds stay within it. With the room held by two such
// connections of one address, a third of that address takes the place of the older (it
// loses nothing: its answer is out), and one of another address that of the other.
TEST(Listeners, AConnectionInItsClosingSecondStillCounts) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        HttpLimits limits;
        limits.connections = 2;
        limits.keptForOperator = 0;
        // The wait for the client's end, drawn out so that no pace of the machine ends it
        // before the test has looked.
        limits.closingMs = 600000;
        HttpKit kit({"omnisetup", "-ports", "0"}, "127.0.0.1", limits);
        kit.registerUri("/who", whoAmI);
        ASSERT_TRUE(kit.start());
        const int port = kit.listeningPort();
        std::vector<UniqueFd> closing;
        for (int i = 0; i < 2; ++i) {
            closing.emplace_back(pagetest::connectFrom("127.0.0.5", port));
            boundWaits(closing.back().get(), 10);
            const std::string request = "GET /missing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
            ASSERT_EQ(static_cast<ssize_t>(request.size()),
                      ::send(closing.back().get(), request.data(), request.size(), MSG_NOSIGNAL));
            // The whole refusal (its length is known), the connection left open.
            std::string raw;
            char buffer[4096];
            while (raw.find("404 Not Found\n") == std::string::npos) {
                const ssize_t n = ::recv(closing.back().get(), buffer, sizeof buffer, 0);
                ASSERT_GT(n, 0) << raw;
                raw.append(buffer, static_cast<std::size_t>(n));
            }
        }
        const auto closedByServer = [](int fd) {
            char byte = 0;
            return ::recv(fd, &byte, 1, 0) == 0;
        };
        EXPECT_EQ(200, pagetest::getFrom("127.0.0.5", port, "/who").status);
        EXPECT_TRUE(closedByServer(closing[0].get())) << "the older made room";
        EXPECT_EQ(200, pagetest::getFrom("127.0.0.6", port, "/who").status);
        EXPECT_TRUE(closedByServer(closing[1].get())) << "the other made room for another address";
        kit.finish();
    });
}

// A chunked body over TLS whose chunk line never ends (an extension, or the trailer
// after the last chunk) is cut off: the server's peak memory stays within a few
// megabytes however much is sent, and the connection is closed. The request deadline is
// lifted, so that only the kit's own limits can end it.
TEST(Listeners, AChunkedBodyWhoseLinesNeverEndIsCutOff) {
    inOwnNetworkWithCertificate([](const std::string& certificate) {
        HttpLimits limits;
        limits.requestDeadlineMs = 600000;
        HttpKit kit({"omnisetup", "-ports", "0s", "-ssl_cert", certificate}, "127.0.0.1", limits);
        kit.registerUri("/", whoAmI);
        ASSERT_TRUE(kit.start());
        const std::string head = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
        const struct {
            std::string name;
            std::string start;
            char filler;
        } cases[] = {
            {"an extension", head + "1;x=", 'a'},
            {"the trailer", head + "1\r\na\r\n0\r\nX-Trailer: ", 'a'},
        };
        const std::size_t sent = 64u << 20;  // twice the growth allowed
        const std::string filler(65536, 'a');
        for (const auto& c : cases) {
            // The peak from here on (writing 5 resets it to what is resident now).
            std::ofstream("/proc/self/clear_refs") << "5\n";
            const long before = statusKiB("VmHWM");
            UniqueFd fd(pagetest::connectTo(kit.listeningPort()));
            boundWaits(fd.get());
            TlsClient client(fd.get());
            ASSERT_TRUE(client.ssl) << c.name;
            ASSERT_TRUE(client.writeAll(c.start.data(), c.start.size())) << c.name;
            std::size_t written = 0;
            while (written < sent && client.writeAll(filler.data(), filler.size())) written += filler.size();
            std::string answer;
            EXPECT_TRUE(client.readToEnd(answer)) << c.name << ": the connection is still open after "
                                                  << (written >> 20) << " MiB";
            const long grown = statusKiB("VmHWM") - before;
            EXPECT_LT(grown, 32 * 1024) << c.name << ": KiB of peak memory grown";
            std::printf("a chunked body with %s that never ends: %zu MiB went in, peak memory grew %ld KiB\n",
                        c.name.c_str(), written >> 20, grown);
        }
        kit.finish();
    });
}

// Once the one-time link has logged the operator in it is nobody's: POST heads carrying
// it from one address, each promising a body it never sends, count against that
// address's cap as heads without it do, and all beyond the cap are closed (each spent
// link was vouched for as the operator's, never closed: 40 of 40 held open, where the
// cap holds 16). The requests' deadline is longer than the test: a head is closed at
// the cap or not at all.
TEST(Listeners, TheSpentLinkHoldsNoMoreThanItsAddresssCap) {
    inOwnNetworkWithCertificate([](const std::string& certificate) {
        HttpLimits limits = roomOf512();
        limits.requestDeadlineMs = 10 * 60 * 1000;
        const int heads = 40;
        const struct {
            const char* name;
            const char* target;
        } cases[] = {
            {"the spent link", "/?secret=abcdefghijklmnopqrst"},
            {"no link", "/"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            WizardPages wizard(false, certificate, limits);
            ASSERT_TRUE(wizard.kit.start());
            const int port = wizard.kit.listeningPort();
            const pagetest::HttpResponse login =
                requestFrom("127.0.0.1", port, getRequest("/?secret=abcdefghijklmnopqrst", ""), false);
            ASSERT_FALSE(pagetest::sessionCookieOf(login).empty()) << login.statusLine;
            const std::string head = std::string("POST ") + c.target +
                                     " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                     "application/x-www-form-urlencoded\r\nContent-Length: 64\r\n\r\n";
            std::vector<UniqueFd> connections;
            for (int i = 0; i < heads; ++i) {
                connections.emplace_back(pagetest::connectFrom("127.0.0.5", port));
                ASSERT_TRUE(connections.back());
                ASSERT_EQ(static_cast<ssize_t>(head.size()),
                          ::send(connections.back().get(), head.data(), head.size(), MSG_NOSIGNAL));
            }
            // Until every head beyond the cap has been closed or refused (a generous bound,
            // never a pace): the ones left are held open.
            const int beyond = heads - limits.perAddress;
            const auto giveUp = SteadyClock::now() + std::chrono::seconds(30);
            const auto closed = [&connections] {
                return static_cast<int>(std::count_if(connections.begin(), connections.end(),
                                                      [](const UniqueFd& fd) { return answeredOrClosed(fd.get()); }));
            };
            while (closed() < beyond && SteadyClock::now() < giveUp) ::poll(nullptr, 0, 10);
            const int held = heads - closed();
            EXPECT_LE(held, limits.perAddress);
            std::printf("%d POST heads from one address with %s, no body: %d held open (the address's cap: %d)\n",
                        heads, c.name, held, limits.perAddress);
            wizard.kit.finish();
        }
    });
}

}  // namespace
