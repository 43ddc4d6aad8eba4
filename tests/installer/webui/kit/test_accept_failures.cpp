// A listener whose accepts fail for want of descriptors: the kit tries again every
// 100 ms for as long as the want lasts, and the log says so once a minute, not at
// every try. Runs in a child of its own, in a network of its own, with its limit of
// descriptors lowered and every one below it taken.

#include <arpa/inet.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/UniqueFd.h"
#include "installer/webui/kit/HttpKit.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support_page_server.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

const std::string acceptFailedLine = "Warning: Page server: a connection could not be accepted: Too many open files\n";

// The highest descriptor the process has open.
int highestOpenDescriptor() {
    int highest = 2;
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return 1024;
    for (dirent* entry; (entry = ::readdir(dir)) != nullptr;)
        if (entry->d_name[0] != '.') highest = std::max(highest, std::atoi(entry->d_name));
    ::closedir(dir);
    return highest;
}

// Every descriptor below a lowered limit taken (copies of `of`), so that the next
// accept fails; the limit and the free places come back when it goes.
class NoFreeDescriptor {
public:
    explicit NoFreeDescriptor(int of) {
        ::getrlimit(RLIMIT_NOFILE, &before);
        rlimit lowered = before;
        lowered.rlim_cur = static_cast<rlim_t>(highestOpenDescriptor() + 8);
        ok = lowered.rlim_cur <= before.rlim_max && ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
        for (int copy; ok && (copy = ::dup(of)) >= 0;) taken.emplace_back(copy);
        ok = ok && errno == EMFILE && !taken.empty();
    }
    ~NoFreeDescriptor() {
        taken.clear();
        ::setrlimit(RLIMIT_NOFILE, &before);
    }
    bool ok = false;

private:
    rlimit before{};
    std::vector<UniqueFd> taken;
};

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::string recorded() {
    std::lock_guard<std::recursive_mutex> guard(Log::mutex());
    return Log::record.str();
}

void answerOk(HandlerArg& arg) { kit::sendf(arg, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"); }

}  // namespace

// While no descriptor is free the connection waits in the kernel's queue and each try
// fails: the first failure is written, the tries within the minute after it are not;
// the first try a minute later is written again, with the count of the tries held back
// in a developer's line. Once descriptors are free the waiting connection is served.
// The kit's clock is asked at each failed try (and at nothing else before a connection
// is accepted), so the test counts the tries by it and moves its time on.
TEST(AcceptFailures, AreWrittenOnceAMinuteWhileTheyGoOn) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        {
            std::lock_guard<std::recursive_mutex> guard(Log::mutex());
            Log::recordLevel = Log::debug;
        }
        ::signal(SIGPIPE, SIG_IGN);

        std::mutex lock;
        std::condition_variable asked;
        int tries = 0;
        int firstTryLater = 0;  // the try that first read the time moved on
        const auto start = std::chrono::steady_clock::now();
        auto time = start;
        HttpLimits limits;
        limits.clock = [&] {
            std::lock_guard<std::mutex> guard(lock);
            ++tries;
            if (time != start && firstTryLater == 0) firstTryLater = tries;
            asked.notify_all();
            return time;
        };
        const auto triesReach = [&](int count) {
            std::unique_lock<std::mutex> guard(lock);
            return asked.wait_for(guard, std::chrono::seconds(30), [&] { return tries >= count; });
        };

        HttpKit kit({"omnisetup", "-ports", "0"}, "127.0.0.1", limits);
        kit.registerUri("/ok", answerOk);
        ASSERT_TRUE(kit.start());
        UniqueFd client(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        ASSERT_TRUE(client);
        timeval bound{30, 0};
        ::setsockopt(client.get(), SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<std::uint16_t>(kit.listeningPort()));
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

        std::string response;
        {
            NoFreeDescriptor full(client.get());
            ASSERT_TRUE(full.ok);
            // The connection completes in the kernel's queue; the kit cannot take it.
            ASSERT_EQ(0, ::connect(client.get(), reinterpret_cast<const sockaddr*>(&server), sizeof server));
            const std::string request = "GET /ok HTTP/1.0\r\n\r\n";
            ASSERT_EQ(static_cast<ssize_t>(request.size()),
                      ::send(client.get(), request.data(), request.size(), MSG_NOSIGNAL));

            // Tries 1 to 4 have been decided once the fifth asks the time.
            ASSERT_TRUE(triesReach(5)) << "the kit asks its clock at each failed try; the log has "
                                       << countOf(recorded(), acceptFailedLine) << " lines of them";
            EXPECT_EQ(countOf(recorded(), acceptFailedLine), 1u) << recorded();

            int triesBefore;
            {
                std::lock_guard<std::mutex> guard(lock);
                triesBefore = tries;
                time = start + std::chrono::seconds(61);
            }
            ASSERT_TRUE(triesReach(triesBefore + 2));
            const std::string record = recorded();
            EXPECT_EQ(countOf(record, acceptFailedLine), 2u) << record;
            int later;
            {
                std::lock_guard<std::mutex> guard(lock);
                later = firstTryLater;
            }
            // Every try between the first and the one written a minute later.
            EXPECT_GE(later - 2, 4);
            const std::string held =
                "page server: " + std::to_string(later - 2) + " more failed accepts since the line before\n";
            EXPECT_EQ(countOf(record, held), 1u) << record;
            EXPECT_NE(record.find(acceptFailedLine + held), std::string::npos) << record;
        }
        // Descriptors are free again: the next try takes the waiting connection.
        char buffer[4096];
        for (ssize_t n; (n = ::recv(client.get(), buffer, sizeof buffer, 0)) > 0;)
            response.append(buffer, static_cast<std::size_t>(n));
        EXPECT_EQ(200, pagetest::parseResponse(response).status) << response;
        EXPECT_EQ(countOf(recorded(), acceptFailedLine), 2u) << recorded();
        kit.finish();
    });
}
