// Clients that hold the page server's connections open: one that sends its request head
// a byte at a time, many that stop half-way, one address with many requests at once,
// and one that keeps coming back beyond its share.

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
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/messagestore/PluralRules.h"
#include "installer/webui/kit/HttpKit.h"
#include "installer/webui/kit/SelfSignedCertificate.h"
#include "installer/webui/kit/ServerLog.h"
#include "installer/webui/pageserver/PageServer.h"
#include "installer/webui/pageserver/Responses.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"
#include "support/Scratch.h"
#include "support_page_server.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

// The server has answered or closed: the socket is readable.
bool serverSpoke(int fd) {
    pollfd pfd{fd, POLLIN, 0};
    return ::poll(&pfd, 1, 0) > 0;
}

void ok(HandlerArg& arg) { kit::sendf(arg, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"); }

// Requests the handler holds inside until they are let go, counted as they come in: a
// client's connections kept open and answered at the test's word.
struct HeldRequests {
    std::mutex lock;
    std::condition_variable changed;
    int inside = 0;
    bool release = false;

    void hold(HandlerArg& arg) {
        std::unique_lock<std::mutex> guard(lock);
        ++inside;
        changed.notify_all();
        changed.wait(guard, [this] { return release; });
        ok(arg);
    }
    // The kit started with /hold held here and /ok answered at once.
    bool serveOn(HttpKit& kit) {
        kit.registerUri("/hold", [this](HandlerArg& arg) { hold(arg); });
        kit.registerUri("/ok", ok);
        return kit.start();
    }
    void waitForInside(int count) {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [this, count] { return inside == count; });
    }
    void letGo() {
        {
            std::lock_guard<std::mutex> guard(lock);
            release = true;
        }
        changed.notify_all();
    }
};

// Sends the bytes one at a time, half a second apart (well within the wait for any one
// read), until the server answers or closes; how many went in, and whether it was cut.
struct Trickle {
    std::size_t sent = 0;
    bool cut = false;
};
Trickle trickle(int fd, const std::string& bytes) {
    Trickle result;
    for (; result.sent < bytes.size() && !result.cut; ++result.sent) {
        if (::send(fd, bytes.data() + result.sent, 1, MSG_NOSIGNAL) != 1) return {result.sent, true};
        // The client's own pace, not a wait for the server.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        result.cut = serverSpoke(fd);
    }
    return result;
}

// The deadline is for the head as a whole, and on a TLS port for the handshake too: a
// client that keeps sending, a byte every half second, is still let go once it has taken
// longer than the deadline, and never reaches the handler. The body, after a head sent
// at once, has a deadline of its own, as long again.
TEST(SlowClients, TheRequestHeadHasOneDeadlineForTheWholeOfIt) {
    testsupport::quietLog();
    testsupport::ScratchDir scratch;
    const std::string certificate = scratch.path + "/omnisetup.pem";
    SelfSignedCertificate(certificate).ensure();
    HttpLimits limits;
    limits.requestDeadlineMs = 2000;
    // A ClientHello's record header and the start of its body: 43 bytes of the 517 it announces.
    const std::string helloStart =
        std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11) + std::string(32, 'r');
    const struct {
        std::vector<std::string> arguments;
        std::string atOnce;  // sent before the trickle
        std::string bytes;
    } cases[] = {
        {{"omnisetup", "-ports", "0"},
         "",
         "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(60, 'a') + "\r\n\r\n"},
        {{"omnisetup", "-ports", "0s", "-ssl_cert", certificate}, "", helloStart},
        {{"omnisetup", "-ports", "0"},
         "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 60\r\n\r\n",
         std::string(60, 'b')},
    };
    for (const auto& c : cases) {
        HttpKit kit(c.arguments, "127.0.0.1", limits);
        std::atomic<bool> handled{false};
        kit.registerUri("/", [&handled](HandlerArg& arg) {
            handled = true;
            ok(arg);
        });
        ASSERT_TRUE(kit.start());
        UniqueFd fd(pagetest::connectTo(kit.listeningPort()));
        ASSERT_EQ(static_cast<ssize_t>(c.atOnce.size()),
                  ::send(fd.get(), c.atOnce.data(), c.atOnce.size(), MSG_NOSIGNAL));
        const Trickle t = trickle(fd.get(), c.bytes);
        EXPECT_TRUE(t.cut) << c.arguments[2] << ": all " << c.bytes.size() << " bytes went in, a byte at a time";
        // About four bytes fit in the deadline at this pace, counted from the accept; the
        // cut may come a moment before the next is sent.
        EXPECT_GE(t.sent, 3u) << c.arguments[2] << ": bytes went in before the cut";
        EXPECT_FALSE(handled);
        kit.finish();
    }
}

// A body has what is left of the deadline counted from the accept, not a fresh one: a
// client that waits a while, sends a whole head announcing a body and sends no body is
// cut when the deadline from its accept ends. A client the logged-in session was used
// from gets its body a deadline of its own, counted from its head.
TEST(SlowClients, OnlyTheOperatorsBodyGetsADeadlineOfItsOwn) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        HttpLimits limits;
        limits.requestDeadlineMs = 2000;
        HttpKit kit({"omnisetup", "-ports", "0"}, "127.0.0.1", limits);
        kit.registerUri("/login", [](HandlerArg& arg) {
            arg.clientLoggedIn = true;
            ok(arg);
        });
        kit.registerUri("/", ok);
        ASSERT_TRUE(kit.start());
        const int port = kit.listeningPort();
        ASSERT_EQ(200, pagetest::getFrom("127.0.0.7", port, "/login").status);
        const auto pause = std::chrono::milliseconds(1500);
        // With a fresh deadline at the head, no cut comes before this.
        const auto fresh = pause + std::chrono::milliseconds(limits.requestDeadlineMs);
        const struct {
            const char* address;
            bool freshDeadline;
        } cases[] = {{"127.0.0.8", false}, {"127.0.0.7", true}};
        for (const auto& c : cases) {
            UniqueFd fd(pagetest::connectFrom(c.address, port));
            ASSERT_TRUE(fd) << c.address;
            const auto connected = std::chrono::steady_clock::now();
            // The client's own pace, not a wait for the server.
            std::this_thread::sleep_for(pause);
            const std::string head = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10\r\n\r\n";
            ASSERT_EQ(static_cast<ssize_t>(head.size()), ::send(fd.get(), head.data(), head.size(), MSG_NOSIGNAL));
            timeval bound{30, 0};
            ::setsockopt(fd.get(), SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
            char byte = 0;
            EXPECT_EQ(0, ::recv(fd.get(), &byte, 1, 0)) << c.address << ": cut without an answer";
            const auto cut = std::chrono::steady_clock::now() - connected;
            if (c.freshDeadline)
                EXPECT_GE(cut, fresh) << c.address;
            else
                EXPECT_LT(cut, fresh) << c.address;
        }
        kit.finish();
    });
}

// Forty connections that have sent half a request head, from forty addresses (each
// within its address's share), leave room for the operator: the pages and assets are
// answered while all forty are still waiting, none of them cut off yet.
TEST(SlowClients, ManyHalfSentRequestsLeaveRoomForTheOperator) {
    testsupport::quietLog();
    PageServerState state(
        [] {
            timeval now{};
            ::gettimeofday(&now, nullptr);
            return now;
        },
        [](const std::string&) { return std::string("<omnisetup status=\"ok\"><page id=\"summary\"/></omnisetup>"); });
    HttpKit kit({"omnisetup", "-ports", "0"}, "127.0.0.1");
    registerPages(kit, state);
    registerAssets(kit);
    ASSERT_TRUE(kit.start());
    const int port = kit.listeningPort();

    std::vector<UniqueFd> slow;
    for (int i = 0; i < 40; ++i) {
        slow.emplace_back(pagetest::connectFrom("127.0.0." + std::to_string(10 + i), port));
        ASSERT_TRUE(slow.back()) << i;
        const std::string half = "GET /css/style.css HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        ASSERT_EQ(static_cast<ssize_t>(half.size()), ::send(slow.back().get(), half.data(), half.size(), MSG_NOSIGNAL));
    }
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(200, pagetest::get(port, "/images/ok.png").status) << round;
        EXPECT_EQ(200, pagetest::get(port, "/").status) << round << ": the login page";
        EXPECT_EQ(200, pagetest::get(port, "/css/style.css").status) << round;
    }
    int answered = 0;
    for (const UniqueFd& fd : slow) answered += serverSpoke(fd.get()) ? 1 : 0;
    EXPECT_EQ(0, answered) << "the operator waited until half-sent requests were cut off";
    slow.clear();
    kit.finish();
}

// Connections whose requests are in progress count against their client's address until
// they are done: one more from that address is refused at once with 503, while another
// address is served, and the address is served again once its requests are done.
TEST(SlowClients, OneAddressGetsItsShareOfRequestsInProgress) {
    testsupport::quietLog();
    HttpLimits limits;
    limits.workers = 12;
    limits.perAddress = 3;
    HttpKit kit({"omnisetup", "-ports", "0"}, "127.0.0.1", limits);
    HeldRequests requests;
    ASSERT_TRUE(requests.serveOn(kit));
    const int port = kit.listeningPort();

    std::vector<std::thread> holders;
    std::vector<int> held(3);
    for (int i = 0; i < 3; ++i)
        holders.emplace_back(
            [&, i] { held[static_cast<std::size_t>(i)] = pagetest::getFrom("127.0.0.5", port, "/hold").status; });
    requests.waitForInside(3);
    const pagetest::HttpResponse refused = pagetest::getFrom("127.0.0.5", port, "/ok");
    const pagetest::HttpResponse other = pagetest::getFrom("127.0.0.6", port, "/ok");
    requests.letGo();
    for (std::thread& t : holders) t.join();

    EXPECT_EQ(503, refused.status);
    EXPECT_EQ("5", refused.header("retry-after"));
    EXPECT_EQ(200, other.status);
    EXPECT_EQ((std::vector<int>{200, 200, 200}), held);
    EXPECT_EQ(200, pagetest::getFrom("127.0.0.5", port, "/ok").status) << "its requests are done";
    kit.finish();
}

// A connection counts from the moment it is accepted, before it has sent a byte, against
// the room: with the room held by connections of one address that send nothing, one
// more of that address takes the place of the oldest of them at once (closed without a
// word), one of another address takes the place of the next oldest, the youngest still
// waits, and the newcomer is answered once it asks.
TEST(SlowClients, IdleConnectionsCountFromTheAccept) {
    testsupport::quietLog();
    HttpLimits limits;
    limits.connections = 3;
    limits.keptForOperator = 0;
    HttpKit kit({"omnisetup", "-ports", "0"}, "127.0.0.1", limits);
    kit.registerUri("/ok", ok);
    ASSERT_TRUE(kit.start());
    const int port = kit.listeningPort();
    timeval bound{30, 0};
    const auto closedWithoutAWord = [&bound](int fd) {
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        char byte = 0;
        return ::recv(fd, &byte, 1, 0) == 0;
    };

    std::vector<UniqueFd> idle;
    for (int i = 0; i < 3; ++i) idle.emplace_back(pagetest::connectFrom("127.0.0.5", port));
    UniqueFd newcomer(pagetest::connectFrom("127.0.0.5", port));
    ASSERT_TRUE(newcomer);
    EXPECT_TRUE(closedWithoutAWord(idle[0].get())) << "the oldest made room";
    EXPECT_EQ(200, pagetest::getFrom("127.0.0.6", port, "/ok").status);
    EXPECT_TRUE(closedWithoutAWord(idle[1].get())) << "the next oldest made room for another address";
    const std::string request = "GET /ok HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(static_cast<ssize_t>(request.size()), ::send(newcomer.get(), request.data(), request.size(), MSG_NOSIGNAL));
    ::setsockopt(newcomer.get(), SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    std::string answer;
    char buffer[1024];
    for (ssize_t n; (n = ::recv(newcomer.get(), buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(n));
    EXPECT_EQ(200, pagetest::parseResponse(answer).status) << answer;
    EXPECT_FALSE(serverSpoke(idle[2].get())) << "the youngest is still waiting";
    kit.finish();
}

// A client that keeps coming back beyond its share, served in between, is logged once
// in a while, not once for every connection refused: a flood of connections does not
// flood the log. Another client refused meanwhile is logged on its own.
TEST(SlowClients, RefusalsAreLoggedOncePerClientInAWhile) {
    testsupport::quietLog();
    testsupport::LogFile log;
    std::mutex timeLock;
    std::chrono::steady_clock::time_point now{};
    HttpLimits limits;
    limits.perAddress = 1;
    limits.clock = [&] {
        std::lock_guard<std::mutex> guard(timeLock);
        return now;
    };
    std::mutex lock;
    std::condition_variable changed;
    bool inside = false;
    bool release = false;
    HttpKit kit({"omnisetup", "-ports", "0"}, "127.0.0.1", limits);
    kit.registerUri("/hold", [&](HandlerArg& arg) {
        std::unique_lock<std::mutex> guard(lock);
        inside = true;
        changed.notify_all();
        changed.wait(guard, [&] { return release; });
        ok(arg);
    });
    kit.registerUri("/ok", ok);
    ASSERT_TRUE(kit.start());
    const int port = kit.listeningPort();
    // The address holds its one connection with a request being answered; one more is
    // refused; then the held one is answered, which gives its place back.
    const auto refuseOnce = [&, port](const std::string& address) {
        {
            std::lock_guard<std::mutex> guard(lock);
            inside = release = false;
        }
        int held = 0;
        std::thread holder([&] { held = pagetest::getFrom(address, port, "/hold").status; });
        {
            std::unique_lock<std::mutex> guard(lock);
            changed.wait(guard, [&] { return inside; });
        }
        EXPECT_EQ(503, pagetest::getFrom(address, port, "/ok").status) << address;
        {
            std::lock_guard<std::mutex> guard(lock);
            release = true;
        }
        changed.notify_all();
        holder.join();
        EXPECT_EQ(200, held) << address;
    };
    const auto linesOf = [&log](const std::string& address) {
        const std::string text = log.text();
        const std::string line = "Page server: " + address + " has 1 connection open";
        int count = 0;
        for (std::size_t p = 0; (p = text.find(line, p)) != std::string::npos; p += line.size()) ++count;
        return count;
    };
    for (int i = 0; i < 5; ++i) refuseOnce("127.0.0.5");
    refuseOnce("127.0.0.6");
    EXPECT_EQ(1, linesOf("127.0.0.5")) << log.text();
    EXPECT_EQ(1, linesOf("127.0.0.6")) << log.text();
    {
        std::lock_guard<std::mutex> guard(timeLock);
        now += std::chrono::minutes(1);
    }
    refuseOnce("127.0.0.5");
    EXPECT_EQ(2, linesOf("127.0.0.5")) << "a minute later, once more";
    kit.finish();
}

// The refusal's line counts the address's connections in the form that count takes in
// the log's language, whatever the installer's own: English "1 connection", "2
// connections"; Romanian "1 conexiune", "2 conexiuni", "21 de conexiuni". Another
// address holds one more, so that the count in all takes another form than the
// address's where that is 1. The lines expected are the catalogue's rows of the form.
TEST(SlowClients, TheRefusalsLineTakesTheFormOfTheAddresssCount) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        const char* const key = "web_log_connections_full";
        const struct {
            const char* locale;
            int held;
            const char* row;  // the row of the key that holds the form
        } cases[] = {
            {"en_US", 1, "_one"}, {"en_US", 2, ""},     {"ro_RO", 1, "_one"},
            {"ro_RO", 2, "_few"}, {"ro_RO", 5, "_few"}, {"ro_RO", 21, ""},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.locale) + ", " + std::to_string(c.held));
            Messages::setLocale("en_US");
            setServerLogLocale(c.locale);
            const auto lineOf = [&c](const std::string& row) {
                // Each row by its name, as the catalogue holds it: the store's plain lookup.
                return format_text(MessagesForTesting::textIn(c.locale, row.c_str()), "127.0.0.5", c.held, c.held + 1);
            };
            const std::string expected = lineOf(std::string(key) + c.row);
            // A row that reads as another would let the wrong one pass.
            const PluralRule& rule = pluralRuleFor(c.locale);
            for (const PluralCategory form : rule.categories) {
                if (rule.rowSuffix(form) != c.row) {
                    ASSERT_NE(expected, lineOf(key + rule.rowSuffix(form))) << pluralCategoryName(form);
                }
            }
            testsupport::LogFile log;
            HttpLimits limits;
            limits.perAddress = c.held;
            limits.workers = c.held + 1;
            HttpKit kit({"omnisetup", "-ports", "0"}, "127.0.0.1", limits);
            HeldRequests requests;
            ASSERT_TRUE(requests.serveOn(kit));
            const int port = kit.listeningPort();
            std::vector<std::thread> holders;
            for (int i = 0; i <= c.held; ++i)
                holders.emplace_back([port, i, &c] {
                    EXPECT_EQ(200, pagetest::getFrom(i < c.held ? "127.0.0.5" : "127.0.0.6", port, "/hold").status);
                });
            requests.waitForInside(c.held + 1);
            EXPECT_EQ(503, pagetest::getFrom("127.0.0.5", port, "/ok").status);
            requests.letGo();
            for (std::thread& t : holders) t.join();
            kit.finish();
            const std::string text = log.text();
            EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
        }
        setServerLogLocale(std::string());
    });
}

}  // namespace
