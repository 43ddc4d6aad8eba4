#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Messages.h"
#include "installer/download/Downloader.h"
#include "installer/download/ExtensionFeed.h"
#include "support/TestSupport.h"
#include "installer/download/CatalogueTest.h"
#include "installer/options/Options.h"

namespace fs = std::filesystem;

namespace {

using testsupport::textBeforeFields;

const char* const kRequest = "/api/v4/packages?platform=unix&version=18.0.61&om-compatible";

class ExtensionFeedTest : public CatalogueTest {
protected:
    void SetUp() override {
        setUpStore("om_feed_", 1, 2);
        server.server.Get("/api/v4/packages", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/json");
        });
        server.start();
    }
    ExtCatalog::FeedTable load(const std::string& base) {
        ExtCatalog::Feed feed(base);
        return feed.load("unix", "18.0.61");
    }

    size_t itemWarnings() const {
        const std::string log = Log::record.str();
        const std::string key = textBeforeFields("err_ext_catalog_feed_parse_item");
        size_t n = 0;
        for (size_t p = log.find(key); p != std::string::npos; p = log.find(key, p + 1)) ++n;
        return n;
    }

    std::string body;
};

TEST_F(ExtensionFeedTest, RequestPathIsTheSameWithAndWithoutSlash) {
    body = "[]";
    EXPECT_TRUE(load(server.base("")).empty());
    std::string noSlash = server.base("");
    noSlash.pop_back();
    EXPECT_TRUE(load(noSlash).empty());
    EXPECT_EQ(server.requests(), (std::vector<std::string>{kRequest, kRequest}));
    EXPECT_EQ(itemWarnings(), 0u);
}

TEST_F(ExtensionFeedTest, ReadsItemsKeepsFirstOfDuplicateAndSkipsBadOnes) {
    body = R"([
        {"code": "b", "name": "Bee", "download_url": "http://x/b.zip", "extra": 1},
        {"code": "a", "name": "Ay", "download_url": "http://x/a.zip"},
        {"code": "a", "name": "Second", "download_url": "http://x/a2.zip"},
        {"code": "c", "name": "No URL"},
        "not an object",
        {"code": "d", "name": "Dee", "download_url": "http://x/d.zip"}
    ])";
    auto table = load(server.base(""));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table["a"].name, "Ay");
    EXPECT_EQ(table["a"].downloadUrl, "http://x/a.zip");
    EXPECT_EQ(table["b"].downloadUrl, "http://x/b.zip");
    EXPECT_EQ(table["d"].name, "Dee");
    EXPECT_EQ(table.count("c"), 0u);
    EXPECT_EQ(itemWarnings(), 3u);  // the duplicate, the item without URL, the text
    EXPECT_NE(Log::record.str().find("duplicate of 'code' attribute has been detected"), std::string::npos);
}

TEST_F(ExtensionFeedTest, NonJsonIsParseErrorAndNullIsEmpty) {
    body = "<html>maintenance</html>";
    try {
        load(server.base(""));
        FAIL() << "no error";
    } catch (const error& e) {
        EXPECT_EQ(e.e_class, 4);
        EXPECT_EQ(e.lines.front().find(textBeforeFields("err_ext_catalog_feed_parse")), 0u);
    }
    body = "null";
    EXPECT_TRUE(load(server.base("")).empty());
}

// Boost's JSON reader descends once per bracket: a hostile server's deep nesting
// must give the feed's parse error before the reader can run out of stack.
TEST_F(ExtensionFeedTest, DeepNestingIsAParseErrorNotACrash) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"60 KB of brackets", std::string(60000, '[')},
        {"closed arrays", std::string(200000, '[') + std::string(200000, ']')},
        {"objects in arrays", [] {
             std::string text;
             for (int i = 0; i < 50000; ++i) text += "[{\"a\":";
             return text;
         }()},
        {"just past the limit", "[" + std::string(64, '[') + std::string(65, ']')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        body = c.text;
        try {
            load(server.base(""));
            ADD_FAILURE() << "no error";
        } catch (const error& e) {
            EXPECT_EQ(e.e_class, 4);
            EXPECT_EQ(e.lines.front().find(textBeforeFields("err_ext_catalog_feed_parse")), 0u);
        }
    }
    // Brackets inside strings, escaped quotes included, do not count; the limit itself passes.
    body = "[" + std::string(63, '[') + std::string(63, ']') +
           ",{\"code\": \"a\", \"name\": \"[[[[\\\"[[[[\", \"download_url\": \"u\"}]";
    const auto table = load(server.base(""));
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at("a").name, "[[[[\"[[[[");
}

TEST_F(ExtensionFeedTest, DownloadErrorsPassThrough) {
    EXPECT_THROW(ExtCatalog::Feed(server.base("missing/")).load("unix", "1"), http_error);
    EXPECT_THROW(ExtCatalog::Feed(std::shared_ptr<ExtCatalog::IFeedDownloader>()), error);
    EXPECT_THROW(ExtCatalog::CurlFeedDownloader(""), error);
}

}  // namespace
