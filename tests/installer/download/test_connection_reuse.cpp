#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "installer/download/Downloader.h"
#include "installer/download/FileFetcher.h"
#include "installer/options/Options.h"
#include "support/CatalogueTest.h"
#include "support/Scratch.h"

namespace fs = std::filesystem;

namespace {

// The connections the server accepted and those it has closed again.
struct ConnectionCount {
    std::atomic<int> accepted{0};
    std::mutex mutex;
    std::condition_variable changed;
    int closed = 0;

    // Whether the server closed that many within a bound no loaded machine reaches.
    bool waitUntilClosed(int count) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(60), [&] { return closed >= count; });
    }
};

// The server hands every connection it accepts to its task queue once, and the task
// closes the socket when it returns: the hand-overs count the TCP connections the
// clients opened, the returns those the server ended.
class CountingQueue : public httplib::TaskQueue {
public:
    explicit CountingQueue(ConnectionCount& count) : workers(8), count(count) {}
    void enqueue(std::function<void()> fn) override {
        ++count.accepted;
        workers.enqueue([this, fn = std::move(fn)] {
            fn();
            {
                const std::lock_guard<std::mutex> lock(count.mutex);
                ++count.closed;
            }
            count.changed.notify_all();
        });
    }
    void shutdown() override { workers.shutdown(); }

private:
    httplib::ThreadPool workers;
    ConnectionCount& count;
};

using testsupport::TestHttpServer;

class ConnectionReuseTest : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        setUpStore("om_reuse_", 1);
        fs::create_directories(home / "target");
        downloader_internal::timing().sleep = [this](unsigned) { ++waited; };
        server.server.new_task_queue = [this] { return new CountingQueue(count); };
        // The server would otherwise end a connection after five requests.
        server.server.set_keep_alive_max_count(1000);
        server.server.Get(R"(/cat/f(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("body of " + req.path, "text/plain");
        });
    }
    std::string target() const { return (home / "target").string(); }
    std::string fetchOne(FileFetcher& fetcher, const std::string& name) {
        return testsupport::readFile(fetcher.getFile(name));
    }

    ConnectionCount count;
    unsigned waited = 0;
};

TEST_F(ConnectionReuseTest, FilesFromOneServerShareOneConnection) {
    server.start();
    {
        FileFetcher fetcher(server.base("cat/"), target(), downloads);
        for (int i = 0; i < 20; ++i)
            ASSERT_EQ(fetchOne(fetcher, "f" + std::to_string(i)), "body of /cat/f" + std::to_string(i));
        EXPECT_EQ(server.requestCount(), 20u);
        EXPECT_EQ(count.accepted.load(), 1);

        // A copy may fetch on another thread at the same time, so it opens its own.
        FileFetcher copy(fetcher);
        for (int i = 0; i < 3; ++i) fetchOne(copy, "f" + std::to_string(i));
        EXPECT_EQ(count.accepted.load(), 2);
    }
    // Downloaders without a pool close their connection when they end, as before.
    for (int i = 0; i < 3; ++i) {
        auto d = Downloader::create("f" + std::to_string(i), DownloadPolicy());
        d->addMirror(server.base("cat"));
        d->downloadToFile(target() + "/single");
    }
    EXPECT_EQ(count.accepted.load(), 5);
    EXPECT_EQ(waited, 0u);
}

// Whatever ended the previous transfer, the next file downloads at its first try,
// without a retry wait, and the failing file keeps its own rules.
TEST_F(ConnectionReuseTest, FailedTransferDoesNotSpoilTheNextOne) {
    const std::string body(10000, 'x');
    std::atomic<int> brokenCalls{0};
    server.server.Get("/cat/error", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.server.Get("/cat/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.server.Get("/cat/closing", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Connection", "close");
        res.set_content("closing", "text/plain");
    });
    server.server.Get("/cat/broken", [&](const httplib::Request&, httplib::Response& res) {
        if (brokenCalls++ == 0)
            TestHttpServer::breakOffAfter(res, body, 5000, "application/octet-stream");
        else
            res.set_content(body, "application/octet-stream");
    });
    server.start();

    struct Case {
        const char* file;
        long status;      // of the http_error raised, -1 if the file downloads
        unsigned waits;   // seconds waited before retries of the file
        int connections;  // the most the file and the next one may open: the one
                          // they start on comes from the pool
    };
    const Case cases[] = {
        {"error", 500, 3, 2},    // tried twice; a failed answer ends its connection
        {"missing", 404, 0, 1},  // refused at once
        {"closing", -1, 0, 1},   // the server says it closes after the answer
        {"broken", -1, 3, 1},    // the body breaks off and the file is fetched again
    };
    FileFetcher fetcher(server.base("cat/"), target(), downloads);
    fetchOne(fetcher, "f0");
    for (const Case& c : cases) {
        waited = 0;
        const int before = count.accepted.load();
        try {
            fetcher.getFile(c.file);
            EXPECT_EQ(c.status, -1) << c.file;
        } catch (const http_error& e) {
            EXPECT_EQ(e.code, c.status) << c.file;
            // The failing transfer may have run over a connection taken from the
            // pool; the text still names the server's address.
            EXPECT_NE(e.getMessage().find(server.base("cat/") + c.file + " (127.0.0.1)"), std::string::npos)
                << e.getMessage();
        }
        EXPECT_EQ(waited, c.waits) << c.file;
        waited = 0;
        const size_t requestsBefore = server.requestCount();
        EXPECT_EQ(fetchOne(fetcher, "f1"), "body of /cat/f1") << "after " << c.file;
        EXPECT_EQ(server.requestCount(), requestsBefore + 1) << "after " << c.file;
        EXPECT_EQ(waited, 0u) << "after " << c.file;
        EXPECT_LE(count.accepted.load() - before, c.connections) << c.file;
    }
    EXPECT_EQ(brokenCalls.load(), 2);
}

// A server ends an idle connection after a while without a word; the next file must
// not take that for a failed transfer.
TEST_F(ConnectionReuseTest, ConnectionClosedWhileIdleIsReplacedWithoutRetry) {
    server.server.set_keep_alive_timeout(1);
    server.start();
    FileFetcher fetcher(server.base("cat/"), target(), downloads);
    EXPECT_EQ(fetchOne(fetcher, "f0"), "body of /cat/f0");
    ASSERT_TRUE(count.waitUntilClosed(1)) << "the server kept the idle connection";
    EXPECT_EQ(count.accepted.load(), 1);
    EXPECT_EQ(fetchOne(fetcher, "f1"), "body of /cat/f1");
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(count.accepted.load(), 2);
    EXPECT_EQ(waited, 0u);
}

// Downloaders of one pool take the transfer handles earlier ones gave back: nothing
// of the one before may travel with the next file (its credentials, its resume
// point after a retry), while the connection does.
TEST_F(ConnectionReuseTest, HandleOfThePoolCarriesNothingOfTheDownloaderBefore) {
    std::vector<std::string> authorizations;
    std::mutex seen;
    // Even files ask for credentials first, as a server does; the requests answered
    // carry what each downloader sent.
    server.server.Get(R"(/cat/a(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string authorization = req.get_header_value("Authorization");
        if (authorization.empty() && std::stoi(req.matches[1]) % 2 == 0) {
            res.status = 401;
            res.set_header("WWW-Authenticate", "Basic realm=\"catalogue\"");
            return;
        }
        const std::lock_guard<std::mutex> guard(seen);
        authorizations.push_back(authorization);
        res.set_content("body of " + req.path, "text/plain");
    });
    server.start();
    auto pool = makeConnectionPool();
    for (int i = 0; i < 4; ++i) {
        auto d = Downloader::create("a" + std::to_string(i), DownloadPolicy(), pool);
        d->addMirror(server.base("cat"));
        if (i % 2 == 0) d->setAuth("user", "secret");
        std::ostringstream out;
        d->download(out);
        EXPECT_EQ(out.str(), "body of /cat/a" + std::to_string(i));
    }
    ASSERT_EQ(authorizations.size(), 4u);
    EXPECT_FALSE(authorizations[0].empty());
    EXPECT_EQ(authorizations[1], "");
    EXPECT_FALSE(authorizations[2].empty());
    EXPECT_EQ(authorizations[3], "");
    EXPECT_EQ(count.accepted.load(), 1);
    EXPECT_EQ(waited, 0u);
}

}  // namespace
