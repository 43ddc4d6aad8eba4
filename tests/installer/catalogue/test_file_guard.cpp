/*
 * Checks a guard that fetches a file when it is built and again when it is destroyed, to notice a
 * catalogue that changes during a run. A local HTTP server hands out whatever text serve() last
 * set, so a test changes the file between the two fetches by calling it inside the guard's scope.
 * The outcome is read from the request count, the log and the static flag newBuildAvailable, which
 * all guards share.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>

#include "common/foundation/Log.h"
#include "common/foundation/Md5.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/ProductInf3FileGuard.h"
#include "installer/download/FileFetcher.h"
#include "support/CatalogueTest.h"

namespace {

class FileGuardTest : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        // The guard's lines are the developer's, at debug level.
        setUpStore("om_guard_", 1, Log::debug);
        Messages::setLocale("en_US");
        // The flag is static and stays set once a guard has seen a change, so each test has to
        // clear it first.
        ProductInf3FileGuard::newBuildAvailable = false;
        server.server.Get("/cat/products.inf3", [this](const httplib::Request&, httplib::Response& res) {
            // The handler answers on the server's thread while the test thread may be calling
            // serve(), so both take the same mutex.
            std::lock_guard<std::mutex> lock(mutex);
            // Empty text stands for a missing file and is answered with 404; the failure tests
            // rely on this.
            if (served.empty())
                res.status = 404;
            else
                res.set_content(served, "text/xml");
        });
        server.start();
        // Cleared last, so log() holds only what the test body causes.
        Log::record.str(std::string());
    }

    void serve(const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex);
        served = text;
    }

    std::string log() const { return Log::record.str(); }

    FileFetcher fetcher() { return FileFetcher(server.base("cat/"), (home / "target").string(), downloads); }

    std::mutex mutex;
    std::string served = "<vendors version=\"1\"/>";
};

TEST_F(FileGuardTest, AnUnchangedFileSaysSo) {
    {
        ProductInf3FileGuard guard(fetcher(), "products.inf3");
        EXPECT_EQ(guard.getChecksum(), md5_hex(std::string("<vendors version=\"1\"/>")));
    }
    // One request comes from the constructor and one from the destructor at the end of the inner
    // scope.
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(log().find("new product build"), std::string::npos) << log();
    EXPECT_NE(log().find("ProductInf3FileGuard destroyed. Build didn't change"), std::string::npos) << log();
    EXPECT_FALSE(ProductInf3FileGuard::newBuildAvailable);
}

TEST_F(FileGuardTest, AFileChangedDuringTheRunAnnouncesANewBuildForEveryLaterGuard) {
    {
        ProductInf3FileGuard first(fetcher(), "products.inf3");
        serve("<vendors version=\"2\"/>");
    }
    EXPECT_TRUE(ProductInf3FileGuard::newBuildAvailable);
    EXPECT_NE(log().find("Warning: A new product build is available at the server."), std::string::npos) << log();
    EXPECT_NE(log().find("ProductInf3FileGuard destroyed. Build changed"), std::string::npos);
    // The second guard sees version 2 at both fetches. It does not repeat the announcement, yet it
    // still logs "Build changed" because the shared flag is set.
    Log::record.str(std::string());
    { ProductInf3FileGuard unchanged(fetcher(), "products.inf3"); }
    EXPECT_EQ(log().find("new product build"), std::string::npos);
    EXPECT_NE(log().find("ProductInf3FileGuard destroyed. Build changed"), std::string::npos);
}

TEST_F(FileGuardTest, NoRequestWhileAnExceptionUnwinds) {
    try {
        ProductInf3FileGuard guard(fetcher(), "products.inf3");
        serve("<vendors version=\"2\"/>");
        throw std::runtime_error("installation failed");
    } catch (const std::runtime_error&) {
    }
    // Only the constructor's request was made: the destructor sees the exception in flight and
    // skips its check, its log line and the flag.
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_FALSE(ProductInf3FileGuard::newBuildAvailable);
    EXPECT_EQ(log().find("ProductInf3FileGuard destroyed"), std::string::npos);
}

TEST_F(FileGuardTest, AFailedEndCheckIsOneWarning) {
    {
        ProductInf3FileGuard guard(fetcher(), "products.inf3");
        // The closing fetch now gets a 404. The destructor turns that into a logged warning, and
        // the flag stays false because nothing was compared.
        serve("");
    }
    EXPECT_NE(log().find("Error during checking for build updates at download site: "), std::string::npos) << log();
    EXPECT_FALSE(ProductInf3FileGuard::newBuildAvailable);
    EXPECT_EQ(log().find("ProductInf3FileGuard destroyed"), std::string::npos);
}

TEST_F(FileGuardTest, AFileThatCannotBeFetchedAtFirstIsRaised) {
    serve("");
    // At construction there is no checksum to compare with later, so the failure is thrown to the
    // caller instead of logged.
    EXPECT_THROW(ProductInf3FileGuard(fetcher(), "products.inf3"), error);
}

}  // namespace
