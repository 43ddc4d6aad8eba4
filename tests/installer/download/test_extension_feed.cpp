/*
 * Runs the extension feed against a local HTTP server and checks the request it sends, the table
 * it returns, the errors it raises and the warnings it logs. A test stores the server's answer in
 * body, then load() builds a new Feed that fetches and parses it. The order matters: body must be
 * set before the load that is meant to see it, and the log must be read after it. The last test
 * needs no answer, as it uses a path without a route and constructor arguments that are refused.
 */
#include <gtest/gtest.h>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <filesystem>
#include <sstream>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/download/Downloader.h"
#include "installer/download/ExtensionFeed.h"
#include "installer/options/Options.h"
#include "support/CatalogueTest.h"
#include "support/ErrorChecks.h"

namespace fs = std::filesystem;

namespace {

// Starts with a slash because it is compared with what the server recorded; code that appends it
// to a base URL ending in a slash skips that first character.
const char* const kRequest = "/api/v4/packages?platform=unix&version=18.0.61&om-compatible";

class ExtensionFeedTest : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        setUpStore("om_feed_", 1, 2);
        // The lambda captures the fixture, not a copy of the text, so each request gets the
        // current body and a test can change it between loads. The route matches the path alone;
        // the query is checked through the recorded requests.
        server.server.Get("/api/v4/packages", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/json");
        });
        server.start();
    }
    ExtCatalog::FeedTable load(const std::string& base) {
        ExtCatalog::Feed feed(base, downloads);
        return feed.load("unix", "18.0.61");
    }

    // What the feed logged after its download completed: its warnings about single
    // items, each a whole line.
    std::string loggedAfterDownload() const {
        const std::string log = Log::record.str();
        const std::string done = Messages::getMessage(msg::download_file) + server.base("") + (kRequest + 1) +
                                 ": 100% " + Messages::getMessage(msg::download_done) + "\n";
        // The record keeps growing during a test, so the search runs from the end: after two loads
        // only the warnings of the second are returned.
        const size_t at = log.rfind(done);
        // A missing download yields a text that matches no expectation; an empty string here would
        // let a check for "no warnings" pass by mistake.
        return at == std::string::npos ? "(no completed download in the log)" : log.substr(at + done.size());
    }
    static std::string itemWarning(const std::string& cause) {
        return format_message(msg::err_ext_catalog_feed_parse_item, cause) + "\n";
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
    EXPECT_EQ(loggedAfterDownload(), "");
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
    // Stops the test on a wrong size before the lookups below, since operator[] would add an empty
    // entry for a missing code.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table["a"].name, "Ay");
    EXPECT_EQ(table["a"].downloadUrl, "http://x/a.zip");
    EXPECT_EQ(table["b"].downloadUrl, "http://x/b.zip");
    EXPECT_EQ(table["d"].name, "Dee");
    EXPECT_EQ(table.count("c"), 0u);
    // The duplicate, the item without URL, the text.
    // The duplicate goes to the debug log: the first entry is kept, nothing changes for the operator.
    EXPECT_EQ(loggedAfterDownload(), itemWarning("No such node (download_url)") +
                                         itemWarning("No such node (download_url)"));
}

TEST_F(ExtensionFeedTest, NonJsonIsParseErrorAndNullIsEmpty) {
    body = "<html>maintenance</html>";
    // The cause in the JSON reader's words, asked of the reader with the same text.
    std::string cause = "(the JSON reader took the text)";
    try {
        std::istringstream in(body);
        boost::property_tree::ptree tree;
        boost::property_tree::read_json(in, tree);
    } catch (const std::exception& e) {
        cause = e.what();
    }
    EXPECT_RAISES(load(server.base("")), errkind::system,
                  format_message(msg::err_ext_catalog_feed_parse, cause) + "\n");
    // Boost reads null as a node without children, so there are no items to go through, just as
    // with an empty array.
    body = "null";
    EXPECT_TRUE(load(server.base("")).empty());
}

// Boost's JSON reader descends once per bracket: a hostile server's deep nesting
// must give the feed's parse error before the reader can run out of stack.
TEST_F(ExtensionFeedTest, DeepNestingIsAParseErrorNotACrash) {
    // The first and third texts are never closed, so they are also malformed; expecting the
    // nesting message shows that depth is judged before syntax. The last is well-formed and has 1
    // + 64 = 65 levels, one too many.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"60 KB of brackets", std::string(60000, '[')},
        {"closed arrays", std::string(200000, '[') + std::string(200000, ']')},
        {"objects in arrays",
         [] {
             std::string text;
             for (int i = 0; i < 50000; ++i) text += "[{\"a\":";
             return text;
         }()},
        {"just past the limit", "[" + std::string(64, '[') + std::string(65, ']')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        body = c.text;
        EXPECT_RAISES(
            load(server.base("")), errkind::system,
            format_message(msg::err_ext_catalog_feed_parse, "arrays and objects nested more than 64 levels deep") +
                "\n");
    }
    // Brackets inside strings, escaped quotes included, do not count; the limit itself passes.
    body = "[" + std::string(63, '[') + std::string(63, ']') +
           ",{\"code\": \"a\", \"name\": \"[[[[\\\"[[[[\", \"download_url\": \"u\"}]";
    // The leading arrays reach exactly 1 + 63 = 64 levels. They form an item without the needed
    // fields, which is skipped, so only the object with code a is left.
    const auto table = load(server.base(""));
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at("a").name, "[[[[\"[[[[");
}

TEST_F(ExtensionFeedTest, DownloadErrorsPassThrough) {
    // Placeholder that receives the caught exception, so that its HTTP status can be checked
    // afterwards.
    http_error raised(errkind::unclassified);
    const std::string url = server.base("missing/") + "api/v4/packages?platform=unix&version=1&om-compatible";
    EXPECT_RAISES_INTO(raised, ExtCatalog::Feed(server.base("missing/"), downloads).load("unix", "1"),
                       ErrorKind{ErrorClass::repository, RetryAdvice::again, SystemState::stable, SupportAdvice::maybe},
                       format_message(msg::err_pkg_dwnld, url + " (127.0.0.1)",
                                      format_message(msg::err_transfer_http_status, "127.0.0.1", 404)) +
                           "\n");
    EXPECT_EQ(raised.code, 404);
    // The places are part of the texts operators report, so they are pinned here.
    EXPECT_RAISES(ExtCatalog::Feed(std::shared_ptr<ExtCatalog::IFeedDownloader>()), errkind::internal,
                  testsupport::internalErrorAt("installer/ExtensionFeed"));
    EXPECT_RAISES(ExtCatalog::CurlFeedDownloader("", downloads), errkind::internal,
                  testsupport::internalErrorAt("installer/ExtensionFeed"));
}

}  // namespace
