#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/Addon.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/download/FileFetcher.h"
#include "installer/download/SilentHosts.h"
#include "support/CatalogueFiles.h"
#include "support/CatalogueTest.h"
#include "support/ConnectProxy.h"
#include "support/ErrorChecks.h"
#include "support/HttpServer.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"

using cataloguetest::CatalogueDir;
using cataloguetest::hostBuild;
using cataloguetest::productFile;
using cataloguetest::vendorsFile;

namespace {

constexpr ErrorKind unreadable{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
constexpr ErrorKind broken{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::need};

// Made on first use: detecting the host needs the program's statics in place.
std::string oneRelease() {
    return "<release id=\"p-1\" name=\"P 1\" version=\"1.0\" upgrade_allowed_from=\"0.1\">" + hostBuild("b.inf3") +
           "</release>\n";
}

class CatalogueLoading : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        setUpStore("om_catalogue_", 1, 1);
        Messages::setLocale("en_US");
        server.server.Get(R"(/cat/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            const auto it = files.find(req.matches[1]);
            if (it == files.end())
                res.status = 404;
            else
                res.set_content(it->second, "text/xml");
        });
        server.start();
    }

    void serve(const std::string& name, const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex);
        files[name] = text;
    }

    std::unique_ptr<BuildManager> loadOverHttp() {
        FileFetcher fetcher(server.base("cat/"), (home / "target").string(), downloads);
        return std::make_unique<BuildManager>(fetcher, "");
    }

    std::mutex mutex;
    std::map<std::string, std::string> files;
};

// The vendors file may stand under either default name; the second is read without a word about the first.
TEST_F(CatalogueLoading, VersionsFileStandsInForAMissingProductsFile) {
    serve("versions.inf3", vendorsFile("<product id=\"p\" name=\"Pe\" reference=\"p/prod.inf3\"/>"));
    serve("p/prod.inf3", productFile("p", oneRelease()));
    const auto overHttp = loadOverHttp();
    ASSERT_EQ(overHttp->getReleases().size(), 1u);
    EXPECT_EQ(overHttp->getReleases()[0]->prod()->getName(), "Pe");
    EXPECT_EQ(overHttp->getReleases()[0]->getBuilds()[0]->getConfig(), "p/b.inf3");
    EXPECT_EQ(server.requests(),
              (std::vector<std::string>{"/cat/products.inf3", "/cat/versions.inf3", "/cat/p/prod.inf3"}));

    CatalogueDir dir;
    dir.write("versions.inf3", vendorsFile("<product id=\"p\" name=\"Pe\" reference=\"p/prod.inf3\"/>"));
    dir.write("p/prod.inf3", productFile("p", oneRelease()));
    const auto fromDir = dir.load();
    ASSERT_EQ(fromDir->getReleases().size(), 1u);
    EXPECT_EQ(fromDir->getReleases()[0]->getId(), "p-1");
    EXPECT_EQ(fromDir->getReleases()[0]->getBuilds()[0]->getBaseDirectory(), "p");
}

TEST_F(CatalogueLoading, BothDefaultFilesMissingNamesEachWithItsReason) {
    CatalogueDir dir;
    EXPECT_RAISES(dir.load(), unreadable,
                  "Failed to read product information from the file products.inf3 or versions.inf3: "
                  "Can't process products.inf3: The file " +
                      dir.path("products.inf3") + " was not found.\nCan't process versions.inf3: The file " +
                      dir.path("versions.inf3") + " was not found.\n");
}

TEST_F(CatalogueLoading, BothDefaultFilesMissingOverHttp) {
    // The fetcher's own texts come after each name; the two lines are ours.
    const auto refused = [this](const std::string& name) {
        return format_message(msg::err_pkg_dwnld, server.base("cat/" + name) + " (127.0.0.1)",
                              format_message(msg::err_transfer_http_status, "127.0.0.1", 404));
    };
    // Then the source that did not serve, and what the operator can do about it.
    EXPECT_RAISES(loadOverHttp(), unreadable,
                  "Failed to read product information from the file products.inf3 or versions.inf3: "
                  "Can't process products.inf3: " +
                      refused("products.inf3") + "\nCan't process versions.inf3: " + refused("versions.inf3") + "\n" +
                      format_message(msg::err_source_unreachable, server.base("cat/"), "--download-retry-count") +
                      "\n");
}

// A source that serves neither default file. When its host did not answer (a
// refused connection, a name no resolver knows), the fallback file on it gets one
// try without waits after the first file's whole policy of retries; a host that
// answered with a failure, or too slowly, has both files tried in full. The closing
// hint fits the cause: another address for a silent host, more tries for a slow one.
class SilentSources : public CatalogueLoading {
protected:
    struct Outcome {
        std::string message;
        std::size_t waitedSeconds = 0;
    };

    Outcome load(const std::string& source, std::uint32_t retries) {
        Outcome outcome;
        downloader_internal::timing().sleep = [&outcome](unsigned seconds) { outcome.waitedSeconds += seconds; };
        downloads.retryCount = retries;
        FileFetcher fetcher(source, (home / "target").string(), downloads);
        try {
            BuildManager manager(fetcher, "");
            ADD_FAILURE() << "loaded from " << source;
        } catch (const error& e) {
            outcome.message = e.getMessage();
        }
        return outcome;
    }

    static std::size_t count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    // Both files named with their own reason, then the hint, last.
    static void expectBothFilesThenHint(const Outcome& outcome, const std::string& hint) {
        EXPECT_EQ(count(outcome.message, "Can't process products.inf3: "), 1u) << outcome.message;
        EXPECT_EQ(count(outcome.message, "Can't process versions.inf3: "), 1u) << outcome.message;
        const std::string ending = "\n" + hint + "\n";
        ASSERT_GE(outcome.message.size(), ending.size()) << outcome.message;
        EXPECT_EQ(outcome.message.substr(outcome.message.size() - ending.size()), ending) << outcome.message;
    }
};

TEST_F(SilentSources, RefusedConnectionTriesTheFallbackOnce) {
    testsupport::TestHttpServer closed;
    closed.start();
    const std::string source = closed.base("cat/");
    closed.stop();
    const Outcome outcome = load(source, 3);
    // 3, 7 and 15 seconds between the four tries of products.inf3; none for versions.inf3.
    EXPECT_EQ(outcome.waitedSeconds, 25u);
    // A refusal is an answer: the hint says the source refused, not that it kept silent.
    expectBothFilesThenHint(outcome, format_message(msg::err_source_refused, source));
}

TEST_F(SilentSources, UnknownHostTriesTheFallbackOnce) {
    testsupport::Sandbox::expect([this] {
        // The only resolver is a loopback port where nothing answers.
        testsupport::writeFile("/etc/resolv.conf", "nameserver 127.0.0.1\n");
        const std::string source = "http://mirror.example.invalid/cat/";
        const Outcome outcome = load(source, 1);
        EXPECT_EQ(outcome.waitedSeconds, 3u);
        EXPECT_EQ(count(outcome.message, format_message(msg::err_transfer_resolve_host, "mirror.example.invalid")), 1u)
            << outcome.message;
        EXPECT_EQ(count(outcome.message, format_message(msg::err_host_not_asked_again, "mirror.example.invalid:80")),
                  1u)
            << outcome.message;
        expectBothFilesThenHint(outcome, format_message(msg::err_source_no_answer, source));
    });
}

// A host that never answers, however it is reached, in a network of the test's own:
// on plain http it takes the request and sends nothing back; over https it takes
// the connection and never answers the handshake; behind a proxy, the proxy opens
// the tunnel at once (its "200 Connection established" is the proxy's word, not the
// host's) and the host behind it says nothing. The catalogue file costs one silence,
// counted from the connect, whatever the count of retries; the fallback file is not
// asked of that host again: its line says so, and it shows no progress of its own;
// the hint names the silence, once, with the file that found it. The time passes on the downloader's clock, which moves on by the silence
// with each connection the host takes, so nothing waits it out; libcurl's own
// time-outs, which that clock does not drive, are left long enough not to come first.
TEST_F(SilentSources, SilentHostCostsOneSilenceHoweverItIsReached) {
    enum Reach { plain, handshake, proxied };
    const struct Row {
        const char* name;
        Reach reach;
    } rows[] = {
        {"plain http", plain},
        {"https, no handshake", handshake},
        {"https through a proxy", proxied},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::Sandbox::expect(
            [this, &row] {
                testsupport::SilentListener silent;
                std::unique_ptr<testsupport::ConnectProxy> proxy;
                std::string source = row.reach == plain ? silent.base("cat/") : silent.secureBase("cat/");
                if (row.reach == proxied) {
                    proxy = std::make_unique<testsupport::ConnectProxy>(silent.port);
                    downloads.proxy = {"127.0.0.1", proxy->port, "", ""};
                    // A name only the proxy knows the way to.
                    source = "https://mirror.example.test/cat/";
                }
                auto& timing = downloader_internal::timing();
                timing.connectTimeoutSeconds = 10;
                timing.lowSpeedTimeSeconds = 10;
                const std::chrono::seconds silence(timing.silenceSeconds);
                timing.now = silent.clockMovingBy(silence);
                const auto start = timing.now();
                const Outcome outcome = load(source, 1);
                const auto spent = timing.now() - start + std::chrono::seconds(outcome.waitedSeconds);

                EXPECT_EQ(silent.connectionCount(), 1u);
                if (proxy) {
                    EXPECT_EQ(proxy->tunnels(), std::vector<std::string>{"mirror.example.test:443"});
                }
                // One silence and a margin for the host, nothing for the fallback file.
                EXPECT_LE(spent, silence + std::chrono::seconds(5));
                const std::string noAnswer = testsupport::silenceWords(source + "products.inf3", timing.silenceSeconds);
                const std::string notAsked =
                    "Can't process versions.inf3: " +
                    format_message(msg::err_pkg_dwnld, source + "versions.inf3",
                                   format_message(msg::err_host_not_asked_again, SilentHosts::hostOf(source)));
                const std::string ending =
                    noAnswer + "\n" + format_message(msg::err_source_silent, source) + "\n" + notAsked + "\n";
                EXPECT_EQ(count(outcome.message, "Can't process products.inf3: "), 1u) << outcome.message;
                ASSERT_GE(outcome.message.size(), ending.size()) << outcome.message;
                EXPECT_EQ(outcome.message.substr(outcome.message.size() - ending.size()), ending) << outcome.message;
                EXPECT_EQ(Log::record.str().find(Messages::getMessage(msg::download_file) + "versions.inf3"),
                          std::string::npos)
                    << Log::record.str();
            },
            testsupport::SandboxNetwork::ownLoopback);
    }
}

// A host that answers keeps the policy for each file: both get every try.
TEST_F(SilentSources, AnsweringOrSlowHostHasBothFilesTriedInFull) {
    testsupport::TestHttpServer failing;
    std::atomic<int> requests{0};
    failing.server.Get(R"(/cat/(.*))", [&requests](const httplib::Request&, httplib::Response& res) {
        ++requests;
        res.status = 500;
    });
    failing.start();
    const Outcome answered = load(failing.base("cat/"), 3);
    EXPECT_EQ(requests.load(), 8);
    EXPECT_EQ(answered.waitedSeconds, 50u);
    expectBothFilesThenHint(
        answered, format_message(msg::err_source_unreachable, failing.base("cat/"), "--download-retry-count"));

    testsupport::TestHttpServer stalling;
    requests = 0;
    stalling.server.Get(R"(/cat/(.*))", [&](const httplib::Request&, httplib::Response& res) {
        ++requests;
        stalling.stallAfter(res, 100000, "<vendors>", "text/xml");
    });
    stalling.start();
    downloader_internal::timing().lowSpeedTimeSeconds = 1;
    const Outcome slow = load(stalling.base("cat/"), 1);
    stalling.stopping = true;
    EXPECT_EQ(requests.load(), 4);
    EXPECT_EQ(slow.waitedSeconds, 6u);
    expectBothFilesThenHint(slow,
                            format_message(msg::err_source_too_slow, stalling.base("cat/"), "--download-retry-count"));
}

// A local source whose directory is not there is told as that directory, once,
// whether the source names the directory, a catalogue file in it, or a name without
// the catalogue's extension; a directory that is there but empty keeps the files'
// own reasons.
TEST_F(CatalogueLoading, MissingSourceDirectoryIsNamedOnce) {
    CatalogueDir dir;
    const std::string missing = dir.path("gone");
    const std::string text = format_message(msg::err_source_dir_missing, missing) + "\n";
    struct Row {
        std::string source;
        std::string fileName;
    } rows[] = {{missing + "/", ""}, {missing + "/", "products.inf3"}, {dir.path(""), "gone"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source + row.fileName);
        FileFetcher fetcher(row.source, (home / "target").string(), downloads);
        EXPECT_RAISES(std::make_unique<BuildManager>(fetcher, row.fileName), unreadable, text);
    }
}

TEST_F(CatalogueLoading, UnsupportedRootIsRefused) {
    CatalogueDir dir;
    dir.write("products.inf3", "<catalogue/>");
    EXPECT_RAISES(dir.load(), broken,
                  format_message(msg::err_catalogue_unsupported_file, dir.path("products.inf3"), "catalogue") + "\n");
}

// Each attribute is tested in turn; the text names the product file and the element's place.
TEST_F(CatalogueLoading, MissingRequiredAttributeNamesFileAndPosition) {
    const std::string fullRelease = "id=\"p-1\" name=\"P 1\" version=\"1.0\" upgrade_allowed_from=\"0.1\"";
    struct Row {
        std::string attributes;  // of the release
        std::string build;       // the build element
        std::string text;        // @P@ stands for the product file's path
    } rows[] = {
        {"name=\"P\" version=\"1\" upgrade_allowed_from=\"0\"", "",
         "The 'id' release version attribute was not found in file @P@, at  (row 3, col 1)"},
        {"id=\"p-1\" version=\"1\" upgrade_allowed_from=\"0\"", "",
         "The 'name' release version attribute was not found in file @P@, at  (row 3, col 1)"},
        {"id=\"p-1\" name=\"P\" upgrade_allowed_from=\"0\"", "",
         "The 'version' release version attribute was not found in file @P@, at  (row 3, col 1)"},
        {"id=\"p-1\" name=\"P\" version=\"1\"", "",
         "The 'upgrade_allowed_from' release version attribute was not found in file @P@, at  (row 3, col 1)"},
        {fullRelease, "<build os_vendor=\"v\" os_version=\"1\" os_arch=\"a\" config=\"c\"/>",
         "The 'os_name' build attribute was not found in file @P@, at  (@P@: row 4, col 3)"},
        {fullRelease, "<build os_name=\"n\" os_version=\"1\" os_arch=\"a\" config=\"c\"/>",
         "The 'os_vendor' build attribute was not found in file @P@, at  (@P@: row 4, col 3)"},
        {fullRelease, "<build os_name=\"n\" os_vendor=\"v\" os_arch=\"a\" config=\"c\"/>",
         "The 'os_version' build attribute was not found in file @P@, at  (@P@: row 4, col 3)"},
        {fullRelease, "<build os_name=\"n\" os_vendor=\"v\" os_version=\"1\" config=\"c\"/>",
         "The 'os_arch' build attribute was not found in file @P@ at  (@P@: row 4, col 3)"},
        {fullRelease, "<build os_name=\"n\" os_vendor=\"v\" os_version=\"1\" os_arch=\"a\"/>",
         "The 'config' build attribute was not found in file @P@, at  (@P@: row 4, col 3)"},
    };
    for (const auto& row : rows) {
        CatalogueDir dir;
        dir.write("products.inf3", vendorsFile("<product id=\"p\" name=\"P\" reference=\"p/prod.inf3\"/>"));
        dir.write("p/prod.inf3",
                  "<product id=\"p\">\n<keypackages><keypackage>p-core</keypackage></keypackages>\n"
                  "<release " +
                      row.attributes + ">\n  " + row.build + "\n</release>\n</product>\n");
        std::string text = row.text;
        for (size_t at; (at = text.find("@P@")) != std::string::npos;) text.replace(at, 3, dir.path("p/prod.inf3"));
        EXPECT_RAISES(dir.load(), broken, text + "\n") << row.attributes << row.build;
    }
}

TEST_F(CatalogueLoading, ProductFileFaultsHaveTheirOwnTexts) {
    struct Row {
        std::string product;
        std::string text;
    } rows[] = {
        {"<notproduct id=\"p\"/>", "Syntax error in file @P@:\nthe root element is incorrectly named.\n"},
        {"<product/>", "The 'id' attribute of the root element was not found in the file @P@\n"},
        {"<product id=\"p\"><release/></product>",
         "The list of product's key packages was not found in the file @P@\n"},
        {"<product id=\"p\"><keypackages><keypackage>k</keypackage></keypackages></product>",
         "There is no list of product release versions in the file @P@\n"},
        {"<product id=\"p\"><unclosed></product>", "Syntax error in file @P@:\nError reading end tag.\n"},
    };
    for (const auto& row : rows) {
        CatalogueDir dir;
        dir.write("products.inf3", vendorsFile("<product id=\"p\" reference=\"prod.inf3\"/>"));
        dir.write("prod.inf3", row.product);
        std::string text = row.text;
        for (size_t at; (at = text.find("@P@")) != std::string::npos;) text.replace(at, 3, dir.path("prod.inf3"));
        EXPECT_RAISES(dir.load(), broken, text) << row.product;
    }
}

// A catalogue from a hostile mirror must not lead the installer, running as root, out of the source.
TEST_F(CatalogueLoading, BuildConfigLeavingTheSourceIsRefused) {
    for (const std::string config : {"../../etc/shadow", "/etc/shadow", "a/../../b.inf3"}) {
        CatalogueDir dir;
        dir.write("products.inf3", vendorsFile("<product id=\"p\" reference=\"p/prod.inf3\"/>"));
        dir.write("p/prod.inf3",
                  productFile("p", "<release id=\"p-1\" name=\"P\" version=\"1\" upgrade_allowed_from=\"0\">" +
                                       hostBuild(config) + "</release>"));
        EXPECT_RAISES(dir.load(), unreadable,
                      "The catalogue names a file outside the download directory: " + config + "\n")
            << config;
    }
}

TEST_F(CatalogueLoading, OversizedAndTooDeepFilesAreRefusedBeforeParsing) {
    CatalogueDir big;
    big.write("products.inf3", "<vendors>" + std::string(fileops::max_whole_file_size, ' ') + "</vendors>");
    EXPECT_RAISES(big.load(), unreadable,
                  format_message(msg::err_catalogue_file_failed, big.path("products.inf3"),
                                 "File " + big.path("products.inf3") + " is larger than " +
                                     std::to_string(fileops::max_whole_file_size) + " bytes") +
                      "\n");

    CatalogueDir deep;
    std::string nested;
    for (int i = 0; i < 5000; ++i) nested += "<x>";
    deep.write("products.inf3", vendorsFile("<product id=\"p\" reference=\"prod.inf3\"/>"));
    deep.write("prod.inf3", "<product id=\"p\">" + nested);
    EXPECT_RAISES(deep.load(), broken,
                  "Syntax error in file " + deep.path("prod.inf3") + ":\nXML elements are nested too deeply\n");
}

TEST_F(CatalogueLoading, AddonsAreKeptInVersionOrderAndNeedCompatibilityInfo) {
    const auto addonRelease = [](const std::string& id, const std::string& version) {
        return "<release id=\"" + id + "\" version=\"" + version +
               "\"><compatibility_info><compatible product_id=\"p\" from_version=\"1\" to_version=\"2\"/>"
               "</compatibility_info>" +
               hostBuild(id + ".inf3") + "</release>";
    };
    CatalogueDir dir;
    dir.write("products.inf3", vendorsFile("<product id=\"p\" reference=\"prod.inf3\"/><addon reference=\"x/a.inf3\"/>"
                                           "<lazy_addon reference=\"b.inf3\"/>"));
    dir.write("prod.inf3", productFile("p", oneRelease()));
    dir.write("x/a.inf3", "<addon>" + addonRelease("a10", "10") + addonRelease("a2", "2") + "</addon>");
    dir.write("b.inf3", "<addon>" + addonRelease("b2", "2") + addonRelease("b9", "9.0") + "</addon>");
    const auto catalogue = dir.load();
    std::vector<std::string> order;
    for (const auto& a : catalogue->getAddons()) order.push_back(a->getId() + (a->isLazy() ? "(lazy)" : ""));
    EXPECT_EQ(order, (std::vector<std::string>{"a2", "b2(lazy)", "b9(lazy)", "a10"}));
    EXPECT_EQ(catalogue->getAddons()[0]->getBuilds().items()[0]->getConfig(), "x/a2.inf3");

    CatalogueDir bare;
    bare.write("products.inf3", vendorsFile("<addon reference=\"a.inf3\"/>"));
    bare.write("a.inf3", "<addon><release id=\"a1\" version=\"1\"/></addon>");
    EXPECT_RAISES(bare.load(), broken, format_message(msg::err_addon_no_compatibility, "a1") + "\n");
    bare.write("a.inf3", "<addon><release id=\"a1\" version=\"1\"><compatibility_info/></release></addon>");
    EXPECT_RAISES(bare.load(), broken, format_message(msg::err_addon_no_compatibility, "a1") + "\n");
}

TEST_F(CatalogueLoading, ReleaseDetailsAreRead) {
    Log::recordLevel = Log::debug;  // a release without builds is noted for the developer
    CatalogueDir dir;
    dir.write("products.inf3",
              vendorsFile("<product id=\"p\" name=\"Pe\" reference=\"prod.inf3\" hidden_to_install=\"true\">"
                          "<incompatible_with prod_id=\"q\"/></product>"));
    dir.write("prod.inf3",
              "<product id=\"p\"><keypackages><keypackage>p-core</keypackage><upgrade_code>u1</upgrade_code>"
              "</keypackages><product_site src=\"https://p.example/\"/>"
              "<release id=\"empty\" name=\"E\" version=\"0.5\" upgrade_allowed_from=\"0\"/>"
              "<release_1 id=\"p-1\" name=\"P 1\" version=\"1.0\" upgrade_allowed_from=\"0.1\" tags=\"Beta, RC\" "
              "hide_tags=\"web,,inanycase\" details_url=\"https://d/[LANG]\"><caution>Careful</caution>" +
                  hostBuild("b.inf3", true, "deprecated=\"true\"") +
                  "<compatibility_info><best_with product_id=\"q\"><version>2.0</version><version>3.0</version>"
                  "</best_with></compatibility_info></release_1></product>");
    const auto catalogue = dir.load();
    ASSERT_EQ(catalogue->getReleases().size(), 1u);  // the release without builds is dropped
    const Release& r = *catalogue->getReleases()[0];
    EXPECT_TRUE(r.prod()->isHiddenToInstall());
    EXPECT_EQ(r.prod()->getIncompatibleProducts(), std::vector<std::string>{"q"});
    EXPECT_EQ(r.prod()->getUpgradeCodes(), std::vector<std::string>{"u1"});
    EXPECT_EQ(r.prod()->getProductSite(), "https://p.example/");
    EXPECT_TRUE(r.getTags().contains("beta"));
    EXPECT_FALSE(r.getTags().contains("stable"));
    EXPECT_EQ(r.getHideBits(), Release::HIDE_WEB | 1792);
    EXPECT_EQ(r.getDetailsUrl(), "https://d/[LANG]");
    EXPECT_EQ(r.getNokeyupdateFrom().toString(), "0.1.2");
    EXPECT_TRUE(r.getBuilds()[0]->isDeprecated());
    EXPECT_EQ(r.getBestWith(), (Release::best_with_t{{"q", "2.0"}, {"q", "3.0"}}));
    EXPECT_NE(Log::record.str().find("In release empty no builds"), std::string::npos) << Log::record.str();
}

TEST_F(CatalogueLoading, AProductFileAsCatalogueIsReadAgainUnderItsOwnName) {
    CatalogueDir dir;
    dir.write("one.inf3", productFile("p", oneRelease()));
    const auto catalogue = dir.load("one.inf3");
    ASSERT_EQ(catalogue->getReleases().size(), 1u);
    EXPECT_EQ(catalogue->getReleases()[0]->prod()->getId(), "p");  // named by the root itself
    EXPECT_EQ(catalogue->getReleases()[0]->getBuilds()[0]->getConfig(), "b.inf3");
}

TEST_F(CatalogueLoading, ASingleBuildDescriptionIsACatalogueOfOneRelease) {
    CatalogueDir dir;
    dir.write("build.inf3",
              "<build os_name=\"Debian\" os_vendor=\"debian\" os_version=\"12\" os_arch=\"x86_64\" environment=\"\" "
              "build_dir=\"d\"><product id=\"tavix\"><keypackages><keypackage>tavix-core</keypackage></keypackages>"
              "<release id=\"t-1\" name=\"T 1\" version=\"1.0\" upgrade_allowed_from=\"0.1\"/></product>"
              "<component name=\"only\" description=\"Only\"><jxtemplate name=\"t\"/></component></build>");
    const auto catalogue = dir.load("build.inf3");
    ASSERT_EQ(catalogue->getReleases().size(), 1u);
    const Release& r = *catalogue->getReleases()[0];
    EXPECT_EQ(r.prod()->getName(), "Tavix");
    EXPECT_EQ(r.getId(), "t-1");
    EXPECT_EQ(r.getNokeyupdateFrom().toString(), "0.0");
    EXPECT_EQ(r.getBuilds()[0]->getConfig(), "build.inf3");
    EXPECT_EQ(r.getBuilds()[0]->getOsVersion(), "12");
}

// Builds point back at their releases. A release the manager kept or dropped is
// freed with the manager all the same: a process that loads catalogues again and
// again must not keep every one of them.
TEST_F(CatalogueLoading, EveryReleaseGoesWithTheManager) {
    auto release = [](const std::string& id) {
        return "<release id=\"" + id + "\" name=\"" + id + "\" version=\"1.0\" upgrade_allowed_from=\"0.1\">" +
               hostBuild(id + ".inf3") + hostBuild(id + "-other.inf3", false) + "</release>";
    };
    CatalogueDir dir;
    dir.write("products.inf3", vendorsFile("<product id=\"p\" name=\"P\" reference=\"p/prod.inf3\"/>"));
    dir.write("p/prod.inf3", productFile("p", release("kept") + release("dropped") + release("cropped")));
    std::vector<std::weak_ptr<Release>> watched;
    {
        auto catalogue = dir.load();
        Repository nothingInstalled;
        catalogue->detectInstalledReleases(nothingInstalled);
        for (const auto& r : catalogue->getReleases()) watched.push_back(r);
        ASSERT_EQ(watched.size(), 3u);
        catalogue->removeRelease(watched[1]);
        catalogue->cropReleasesByTags({"no-such-tag"}, {"kept"});
        EXPECT_EQ(catalogue->getReleases().size(), 1u);
    }
    for (const auto& w : watched) EXPECT_TRUE(w.expired());
}

}  // namespace
