#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/download/DownloadProgressRenderer.h"
#include "installer/download/Downloader.h"
#include "installer/download/FileFetcher.h"
#include "installer/download/SilentHosts.h"
#include "installer/options/Options.h"
#include "support/CatalogueTest.h"
#include "support/ConnectProxy.h"
#include "support/DroppingListener.h"
#include "support/ErrorChecks.h"
#include "support/HttpServer.h"
#include "support/Isolated.h"
#include "support/LogForTesting.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"

namespace fs = std::filesystem;

namespace {

// A mirror that failed for good (an answer with a status): the catalogue's source,
// and trying again later may help.
constexpr ErrorKind mirrorFailed{ErrorClass::repository, RetryAdvice::again, SystemState::stable, SupportAdvice::maybe};

// The downloader's text for a failed transfer: what, from which server, and why in
// the catalogue's words.
std::string downloadFailed(const std::string& what, const std::string& reason) {
    return format_message(msg::err_pkg_dwnld, what, reason) + "\n";
}

// The words for a transfer of the local server slower than the timing allows.
std::string tooSlow() {
    return format_message(msg::err_transfer_too_slow, "127.0.0.1", downloader_internal::timing().lowSpeedTimeSeconds);
}

// The words for an error status of the local server.
std::string statusWords(int status) { return format_message(msg::err_transfer_http_status, "127.0.0.1", status); }

// The whole text of a transfer to a local port nobody listens on: the host refused it.
std::string refusedConnection(const std::string& url, int port) {
    return downloadFailed(url + " (127.0.0.1)", format_message(msg::err_transfer_refused, "127.0.0.1", port));
}

std::string pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
    return s;
}

class DownloaderTest : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        setUpStore("om_dl_", 3);
        auto& t = downloader_internal::timing();
        t.lowSpeedTimeSeconds = 2;
        t.connectTimeoutSeconds = 5;
        t.sleep = [this](unsigned s) { sleeps.push_back(s); };
    }

    std::string fetch(Downloader& d) {
        std::ostringstream out;
        d.download(out);
        return out.str();
    }

    std::vector<unsigned> sleeps;
};

TEST_F(DownloaderTest, ForbiddenMirrorIsDroppedWithoutRetry) {
    server.server.Get("/a/file", [](const httplib::Request&, httplib::Response& res) { res.status = 403; });
    server.start();
    auto d = Downloader::create("file", downloads);
    d->addMirror(server.base("a"));
    http_error raised(errkind::unclassified);
    EXPECT_RAISES_INTO(raised, fetch(*d), mirrorFailed,
                       downloadFailed(server.base("a/file") + " (127.0.0.1)", statusWords(403)));
    EXPECT_EQ(raised.code, 403);
    EXPECT_EQ(raised.url, server.base("a/file"));
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_TRUE(sleeps.empty());
    EXPECT_TRUE(d->getMirrors().empty());
}

TEST_F(DownloaderTest, NotFoundMovesOnToTheNextMirror) {
    server.server.Get("/a/file", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.server.Get("/b/file", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("payload", "application/octet-stream");
    });
    server.start();
    auto d = Downloader::create("file", downloads);
    d->addMirror(server.base("a"));
    d->addMirror(server.base("b/"));
    EXPECT_EQ(fetch(*d), "payload");
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/a/file", "/b/file"}));
    EXPECT_EQ(sleeps, (std::vector<unsigned>{1, 1, 1}));  // the first wait: 3 seconds
    EXPECT_EQ(d->getMirrors(), std::vector<std::string>{server.base("b/")});
    EXPECT_EQ(d->getAttempts()->value, 1u);
}

TEST_F(DownloaderTest, ServerErrorIsRetriedWithGrowingWaits) {
    struct Case {
        unsigned retries;
        size_t transfers;
        size_t waitedSeconds;
    };
    for (const Case& c : {Case{3, 4, 3 + 7 + 15}, Case{1, 2, 3}}) {
        testsupport::TestHttpServer srv;
        srv.server.Get("/m/file", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        srv.start();
        sleeps.clear();
        downloads.retryCount = c.retries;
        auto d = Downloader::create("file", downloads);
        d->addMirror(srv.base("m"));
        http_error raised(errkind::unclassified);
        EXPECT_RAISES_INTO(raised, fetch(*d), mirrorFailed,
                           downloadFailed(srv.base("m/file") + " (127.0.0.1)", statusWords(500)))
            << c.retries;
        EXPECT_EQ(raised.code, 500);
        EXPECT_EQ(srv.requestCount(), c.transfers) << c.retries;
        EXPECT_EQ(sleeps.size(), c.waitedSeconds) << c.retries;
        // The mirror stays: a server error is no definite refusal.
        EXPECT_EQ(d->getMirrors().size(), 1u);
    }
}

TEST_F(DownloaderTest, UnlimitedRetriesGoOnWithFifteenSecondWaits) {
    std::atomic<int> calls{0};
    server.server.Get("/m/file", [&](const httplib::Request&, httplib::Response& res) {
        if (calls++ < 4)
            res.status = 503;
        else
            res.set_content("finally", "text/plain");
    });
    server.start();
    downloads.retryCount = 0;
    auto d = Downloader::create("file", downloads);
    d->addMirror(server.base("m"));
    EXPECT_EQ(fetch(*d), "finally");
    EXPECT_EQ(calls.load(), 5);
    EXPECT_EQ(sleeps.size(), 3u + 7u + 15u + 15u);
    EXPECT_EQ(d->getAttempts()->value, 4u);
    EXPECT_EQ(d->getAttempts()->total, 0u);
}

// Records the attempt counter's message at every notification.
struct LabelRecorder : ProgressValueObserver {
    std::shared_ptr<Downloader::Value> value;
    std::vector<std::string> labels;
    void update() override { labels.push_back(SaidForTesting::shown(value->label)); }
};

TEST_F(DownloaderTest, MirrorsRotateAndFinalErrorNamesLastTransfer) {
    for (const char* dir : {"/a/file", "/b/file"})
        server.server.Get(dir, [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.start();
    downloads.retryCount = 3;
    auto d = Downloader::create("file", downloads);
    d->addMirror(server.base("a"));
    d->addMirror(server.base("b"));
    auto recorder = std::make_shared<LabelRecorder>();
    recorder->value = d->getAttempts();
    d->getAttempts()->addObserver(recorder);
    // The address of the server that answered the last transfer.
    http_error raised(errkind::unclassified);
    EXPECT_RAISES_INTO(raised, fetch(*d), mirrorFailed,
                       downloadFailed(server.base("b/file") + " (127.0.0.1)", statusWords(500)));
    EXPECT_EQ(raised.code, 500);
    EXPECT_EQ(raised.url, server.base("b/file"));
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/a/file", "/b/file", "/a/file", "/b/file"}));
    EXPECT_EQ(sleeps.size(), 3u + 7u + 15u);

    // The retry notice counts down the seconds of each wait; the message is cleared
    // before the next attempt; the last one is the error text alone.
    ASSERT_FALSE(recorder->labels.empty());
    const std::string errText = recorder->labels.back();
    ASSERT_FALSE(errText.empty());
    // The failure's sentence leads into the notice without its own full stop.
    EXPECT_EQ(errText.back(), '.');
    const std::string leadIn = errText.substr(0, errText.size() - 1);
    std::vector<std::string> expected;
    for (unsigned wait : {3u, 7u, 15u}) {
        for (unsigned left = wait; left > 0; --left)
            expected.push_back(format_message(counted_key(msg::download_retry, left), leadIn, left));
        expected.push_back("");
    }
    expected.push_back(errText);
    EXPECT_EQ(recorder->labels, expected);
}

TEST_F(DownloaderTest, FailingFtpMirrorReadsNoStatusAndStays) {
    server.start();
    const int port = server.port;
    const std::string base = "ftp://127.0.0.1:" + std::to_string(port) + "/m/";
    server.stop();
    downloads.retryCount = 1;
    auto d = Downloader::create("file", downloads);
    d->addMirror(base);
    // A download error, not an http_error: no status was read. The host refused.
    download_error raised(errkind::unclassified);
    EXPECT_RAISES_INTO(raised, fetch(*d), errkind::system, refusedConnection(base + "file", port));
    EXPECT_EQ(raised.cause, DownloadCause::hostRefused);
    EXPECT_EQ(d->getMirrors(), std::vector<std::string>{base});
    EXPECT_EQ(d->getAttempts()->value, 1u);
}

// A termination signal during a retry wait ends the download within a second. The
// interruption is published in the status segment, so the download runs in a child
// with private mounts and System V IPC.
TEST_F(DownloaderTest, TerminationDuringWaitEndsTheDownload) {
    server.server.Get("/m/file", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.start();
    const std::string base = server.base("m");
    const std::string verdict = testsupport::runIsolated(testsupport::privateTmpAndIpc, [&base, this] {
        unsigned waited = 0;
        downloader_internal::timing().sleep = [&waited](unsigned) {
            ++waited;
            Progress::setTerminationSignal(SIGTERM);
        };
        auto d = Downloader::create("file", downloads);
        d->addMirror(base);
        std::ostringstream out;
        try {
            d->download(out);
            return std::string("no interruption");
        } catch (const Progress::Interrupted& i) {
            if (i.signal != SIGTERM) return std::string("wrong signal");
        }
        if (waited != 1) return "waited " + std::to_string(waited) + " seconds";
        if (d->getAttempts()->value != 0) return std::string("a further attempt was made");
        return std::string();
    });
    EXPECT_EQ(verdict, "");
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(DownloaderTest, BodyBreakingOffIsFetchedAgainWhole) {
    const std::string body = pattern(10000);
    std::atomic<int> calls{0};
    server.server.Get("/m/file", [&](const httplib::Request&, httplib::Response& res) {
        if (calls++ == 0) {
            // Announces 10,000 bytes, sends 5,000 and closes the connection.
            testsupport::TestHttpServer::breakOffAfter(res, body, 5000, "application/octet-stream");
        } else {
            res.set_content(body, "application/octet-stream");
        }
    });
    server.start();
    auto d = Downloader::create("file", downloads);
    d->addMirror(server.base("m"));
    EXPECT_EQ(fetch(*d), body);
    EXPECT_EQ(calls.load(), 2);
    EXPECT_EQ(sleeps.size(), 3u);
}

TEST_F(DownloaderTest, ShorterSuccessAfterLongerFailureIsRejected) {
    const std::string body = pattern(10000);
    std::atomic<int> calls{0};
    server.server.Get("/m/file", [&](const httplib::Request&, httplib::Response& res) {
        int n = calls++;
        if (n == 0) {
            testsupport::TestHttpServer::breakOffAfter(res, body, 5000, "application/octet-stream");
        } else if (n == 1) {
            res.set_content(body.substr(0, 4000), "application/octet-stream");
        } else {
            res.set_content(body, "application/octet-stream");
        }
    });
    server.start();
    auto d = Downloader::create("file", downloads);
    d->addMirror(server.base("m"));
    EXPECT_EQ(fetch(*d), body);
    EXPECT_EQ(calls.load(), 3);
    EXPECT_EQ(d->getAttempts()->value, 2u);
}

TEST_F(DownloaderTest, StalledBodyIsAbortedAndRetried) {
    server.server.Get("/m/file", [this](const httplib::Request&, httplib::Response& res) {
        server.stallAfter(res, 100000, "0123456789", "application/octet-stream");
    });
    server.start();
    downloads.retryCount = 1;
    auto d = Downloader::create("file", downloads);
    d->addMirror(server.base("m"));
    const auto begin = std::chrono::steady_clock::now();
    // The answer's status was read before the body stalled.
    http_error raised(errkind::unclassified);
    EXPECT_RAISES_INTO(raised, fetch(*d), mirrorFailed,
                       downloadFailed(server.base("m/file") + " (127.0.0.1)", tooSlow()));
    EXPECT_EQ(raised.code, 200);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_LT(seconds, 9);  // two attempts of about two seconds each, not ten seconds of stall
    EXPECT_EQ(d->getAttempts()->value, 1u);
    server.stopping = true;
}

TEST_F(DownloaderTest, ConnectionRefusedGivesHttpErrorWithCodeZero) {
    server.start();
    const int port = server.port;
    const std::string base = server.base("m");
    server.stop();
    downloads.retryCount = 1;
    auto d = Downloader::create("file", downloads);
    d->addMirror(base);
    http_error raised(errkind::unclassified);
    EXPECT_RAISES_INTO(raised, fetch(*d), mirrorFailed, refusedConnection(base + "/file", port));
    EXPECT_EQ(raised.code, 0);
}

// The final error says why the last try failed, as far as that tells the operator
// what to do: a host that refused the connection, one that was too slow, or one that
// answered with a failure. The retry policy is the same for all.
TEST_F(DownloaderTest, FinalErrorCarriesTheCauseOfTheLastTry) {
    enum Serve { refuse, stall, fail };
    const struct Row {
        const char* name;
        Serve serve;
        DownloadCause cause;
    } rows[] = {
        {"refused", refuse, DownloadCause::hostRefused},
        {"stalled", stall, DownloadCause::timedOut},
        {"server error", fail, DownloadCause::other},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::TestHttpServer srv;
        srv.server.Get("/m/file", [&srv, &row](const httplib::Request&, httplib::Response& res) {
            if (row.serve == stall)
                srv.stallAfter(res, 100000, "0123456789", "application/octet-stream");
            else
                res.status = 500;
        });
        srv.start();
        const std::string base = srv.base("m");
        if (row.serve == refuse) srv.stop();
        sleeps.clear();
        downloads.retryCount = 1;
        auto d = Downloader::create("file", downloads);
        d->addMirror(base);
        try {
            fetch(*d);
            ADD_FAILURE() << "no error";
        } catch (const download_error& e) {
            EXPECT_EQ(e.cause, row.cause);
        }
        EXPECT_EQ(d->getAttempts()->value, 1u);
        EXPECT_EQ(sleeps.size(), 3u);  // one wait of 3 seconds between the two tries
        srv.stopping = true;
    }
}

// A port that refuses the connection answered: each try says the host refused, and
// the host is not kept among the silent ones of the run, so its next file is asked
// again and refused again, never said to come from a host that "did not answer".
TEST_F(DownloaderTest, ARefusingHostIsSaidToRefuseAndAskedForTheNextFile) {
    server.start();
    const int port = server.port;
    const std::string base = server.base("m");
    server.stop();
    auto hosts = std::make_shared<SilentHosts>();
    for (const std::string file : {"a", "b"}) {
        SCOPED_TRACE(file);
        downloads.retryCount = 1;
        auto d = Downloader::create(file, downloads);
        d->addMirror(base);
        d->rememberSilentHostsIn(hosts);
        try {
            fetch(*d);
            ADD_FAILURE() << "no error";
        } catch (const download_error& e) {
            EXPECT_EQ(e.cause, DownloadCause::hostRefused);
            EXPECT_FALSE(e.notAsked);
            EXPECT_EQ(e.getMessage(), refusedConnection(base + "/" + file, port));
        }
        // Tried again after its wait, as any failure that is no definite refusal of the file.
        EXPECT_EQ(d->getAttempts()->value, 1u);
        EXPECT_FALSE(hosts->find(base + "/" + file).has_value());
    }
}

// A mirror that takes the connection and never answers is given up after that one
// try, whatever the count of retries (each further try would wait the silence out
// again): alone, the download fails at once, its cause the silence; before another
// mirror, that one serves the file after the first wait. In a network of the test's
// own; the silence passes on the downloader's clock, which moves on by it once the
// host has taken the connection.
TEST_F(DownloaderTest, SilentMirrorIsDroppedAfterOneTry) {
    testsupport::Sandbox::expect(
        [this] {
            testsupport::SilentListener silent;
            testsupport::TestHttpServer good;
            good.server.Get("/m/file", [](const httplib::Request&, httplib::Response& res) {
                res.set_content("payload", "application/octet-stream");
            });
            good.start();
            auto& timing = downloader_internal::timing();
            // libcurl's own stall detection stays out of the way of the silence.
            timing.lowSpeedTimeSeconds = 30;
            const std::chrono::seconds silence(timing.silenceSeconds);
            timing.now = silent.clockMovingBy(silence);
            downloads.retryCount = 3;

            auto alone = Downloader::create("file", downloads);
            alone->addMirror(silent.base("m"));
            http_error raised(errkind::unclassified);
            EXPECT_RAISES_INTO(
                raised, fetch(*alone), mirrorFailed,
                downloadFailed(silent.base("m/file") + " (127.0.0.1)", testsupport::silenceWords(silent.base("m/file"), silence.count())));
            EXPECT_EQ(raised.cause, DownloadCause::hostSilent);
            EXPECT_EQ(raised.code, 0);
            EXPECT_EQ(silent.connectionCount(), 1u);
            EXPECT_TRUE(sleeps.empty());
            EXPECT_TRUE(alone->getMirrors().empty());

            auto two = Downloader::create("file", downloads);
            two->addMirror(silent.base("m"));
            two->addMirror(good.base("m"));
            EXPECT_EQ(fetch(*two), "payload");
            EXPECT_EQ(silent.connectionCount(), 2u);
            EXPECT_EQ(sleeps.size(), 3u);
            EXPECT_EQ(two->getMirrors(), std::vector<std::string>{good.base("m/")});
        },
        testsupport::SandboxNetwork::ownLoopback);
}

// While nothing has come back for a few seconds, the file's line says which host the
// installer waits for and how long at most: once in the log, and in place of the
// bare "0%" on the screen. The downloader's clock stands five seconds after the
// connect here, so the notice gives the rest of the silence; the try ends on
// libcurl's own stall detection instead, and the notice goes with it.
TEST_F(DownloaderTest, SilentHostIsShownAsWaitedFor) {
    testsupport::Sandbox::expect(
        [this] {
            // The seconds left choose the form of their noun: "1 more second", "2 more seconds".
            const std::pair<long, std::string> rows[] = {
                {30, "at most 25 more seconds..."}, {7, "at most 2 more seconds..."}, {6, "at most 1 more second..."}};
            for (const auto& [silence, shown] : rows) {
                testsupport::SilentListener silent;
                auto& timing = downloader_internal::timing();
                timing.silenceSeconds = silence;
                const auto connect = std::chrono::steady_clock::now();
                const std::chrono::seconds waited(5);
                bool first = true;
                timing.now = [connect, waited, &first] {
                    const bool atConnect = first;
                    first = false;
                    return atConnect ? connect : connect + waited;
                };
                timing.lowSpeedTimeSeconds = 1;
                downloads.retryCount = 1;
                auto renderer = DownloadProgressRenderer::create();
                auto d = Downloader::create("file", downloads);
                d->addMirror(silent.base("m"));
                testing::internal::CaptureStderr();
                {
                    auto scope = DownloadProgressRenderer::beginFile(renderer, "file");
                    renderer->attachValues(d->getBytes(), d->getAttempts());
                    try {
                        fetch(*d);
                        ADD_FAILURE() << "no error";
                    } catch (const download_error& e) {
                        EXPECT_EQ(e.cause, DownloadCause::hostSilent);
                    }
                }
                const std::string console = testing::internal::GetCapturedStderr();
                const std::string waiting = Messages::getMessage(msg::download_file) +
                                            "file: waiting for 127.0.0.1:" + std::to_string(silent.port) +
                                            " to answer, " + shown;
                const std::string log = Log::record.str();
                EXPECT_NE(log.find(waiting + "\n"), std::string::npos) << log;
                EXPECT_EQ(log.find(waiting), log.rfind(waiting)) << log;
                EXPECT_NE(console.find(waiting), std::string::npos) << console;
                EXPECT_EQ(silent.connectionCount(), 1u);
                EXPECT_FALSE(d->getBytes()->label);
            }
        },
        testsupport::SandboxNetwork::ownLoopback);
}

// A file tried once gives up after its first failure, without a wait, whatever the
// count of retries; a success is a success.
TEST_F(DownloaderTest, SingleTryGivesUpWithoutWaiting) {
    std::atomic<int> calls{0};
    server.server.Get("/m/file", [&calls](const httplib::Request&, httplib::Response& res) { ++calls, res.status = 500; });
    server.server.Get("/m/good", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("payload", "application/octet-stream");
    });
    server.start();
    auto d = Downloader::create("file", downloads);
    d->addMirror(server.base("m"));
    d->setSingleTry();
    http_error raised(errkind::unclassified);
    EXPECT_RAISES_INTO(raised, fetch(*d), mirrorFailed,
                       downloadFailed(server.base("m/file") + " (127.0.0.1)", statusWords(500)));
    EXPECT_EQ(calls.load(), 1);
    EXPECT_TRUE(sleeps.empty());
    auto good = Downloader::create("good", downloads);
    good->addMirror(server.base("m"));
    good->setSingleTry();
    EXPECT_EQ(fetch(*good), "payload");
}

TEST_F(DownloaderTest, NoMirrorIsInternalSetupError) {
    auto d = Downloader::create("file", downloads);
    EXPECT_RAISES(fetch(*d), errkind::internal, Messages::getMessage(msg::err_srcs_empty) + "\n");
}

TEST_F(DownloaderTest, DownloadUrlBoundsBodyAndStall) {
    const DownloadProxy noProxy;
    const std::string big = pattern(1048576 + 65536);
    server.server.Get("/small",
                      [](const httplib::Request&, httplib::Response& res) { res.set_content("icon", "image/png"); });
    server.server.Get("/big",
                      [&](const httplib::Request&, httplib::Response& res) { res.set_content(big, "image/png"); });
    server.server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
        server.stallAfter(res, 1000, "x", "image/png");
    });
    server.start();
    auto small = downloadUrl(server.base("small"), noProxy);
    EXPECT_EQ(std::string(small.begin(), small.end()), "icon");
    // The server's error page is no icon.
    EXPECT_RAISES(downloadUrl(server.base("missing"), noProxy), errkind::system,
                  downloadFailed(server.base("missing"), statusWords(404)));
    // The text of the key ends in a line break of its own.
    EXPECT_RAISES(downloadUrl(server.base("big"), noProxy), errkind::system,
                  Messages::getMessage(msg::err_no_space2) + "\n");
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_RAISES(downloadUrl(server.base("stall"), noProxy), errkind::system, downloadFailed(server.base("stall"), tooSlow()));
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - begin).count(), 8);
    server.stopping = true;
    // Only the web's own schemes: no local files through a catalogue-supplied icon URL.
    EXPECT_RAISES(
        downloadUrl("file:///etc/hostname", noProxy), errkind::system,
        downloadFailed("file:///etc/hostname", format_message(msg::err_transfer_protocol, "file:///etc/hostname")));
    // The place is part of the text operators report, so it is pinned here.
    EXPECT_RAISES(downloadUrl("", noProxy), errkind::internal, testsupport::internalErrorAt("installer/Downloader"));
}

// The web wizard waits while a product icon is fetched, and a summary page asks one
// icon per product. A host that stays silent, however it does (it takes the
// connection and never answers the request, or never answers the TLS handshake, or
// its connection attempts are dropped unanswered; or the connect times out first),
// costs one silence, counted from the opening of the socket; a later icon of that
// host fails at once, saying so, without a connection. A host that
// answers, if only with a 404 or a refusal, is asked again. In a network of the
// row's own. Where the silence ends the try, it passes on the downloader's clock,
// which moves on by it with each connection the host takes (or, where it takes
// none, with each connection begun), and libcurl's own time-outs, which that clock
// does not drive, are left long enough not to come first; the clock stands still
// where libcurl's connect time-out is to end the try, and where the host answers,
// so that no answer races it.
TEST_F(DownloaderTest, SilentIconHostCostsOneSilenceForTheRun) {
    enum Host { mute, noHandshake, dropping, notFound, refusing };
    const struct Row {
        const char* name;
        Host host;
        long connectTimeoutSeconds;
        bool silent;          // the host is given up for the run
        bool silenceRunsOut;  // by the downloader's silence, not by libcurl's connect time-out
    } rows[] = {
        {"plain http, the request never answered", mute, 10, true, true},
        {"https, the handshake never answered", noHandshake, 10, true, true},
        {"the connection attempt dropped", dropping, 10, true, true},
        {"the connect timing out before the silence", dropping, 1, true, false},
        {"an answer of 404", notFound, 10, false, false},
        {"the connection refused", refusing, 10, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::Sandbox::expect(
            [&row] {
                testsupport::SilentListener silentHost;
                testsupport::DroppingListener droppingHost;
                testsupport::TestHttpServer answeringHost;  // 404 for every path
                answeringHost.start();
                testsupport::TestHttpServer closed;
                closed.start();
                const std::string refusingBase = closed.base();
                closed.stop();
                const std::string bases[] = {silentHost.base(), silentHost.secureBase(), droppingHost.base(),
                                             answeringHost.base(), refusingBase};
                const std::string first = bases[row.host] + "a.png";
                const std::string second = bases[row.host] + "b.png";

                auto& timing = downloader_internal::timing();
                timing.connectTimeoutSeconds = row.connectTimeoutSeconds;
                timing.lowSpeedTimeSeconds = 10;
                const std::chrono::seconds silence(timing.silenceSeconds);
                const auto stillAt = std::chrono::steady_clock::now();
                const std::function<std::chrono::steady_clock::time_point()> clocks[] = {
                    silentHost.clockMovingBy(silence), silentHost.clockMovingBy(silence),
                    droppingHost.clockMovingBy(silence)};
                if (row.silenceRunsOut)
                    timing.now = clocks[row.host];
                else
                    timing.now = [stillAt] { return stillAt; };
                // The error's text, or empty for an icon.
                auto ask = [](const std::string& url) {
                    try {
                        downloadUrl(url, DownloadProxy());
                    } catch (const error& e) {
                        return e.getMessage();
                    }
                    return std::string();
                };

                const std::size_t begun = testsupport::connectionsBegun();
                const std::string firstError = ask(first);
                EXPECT_EQ(testsupport::connectionsBegun(), begun + 1);
                if (row.silenceRunsOut) {
                    EXPECT_EQ(firstError, downloadFailed(first, testsupport::silenceWords(first, silence.count())));
                }
                const std::string secondError = ask(second);
                if (row.silent) {
                    ASSERT_FALSE(firstError.empty());
                    EXPECT_EQ(testsupport::connectionsBegun(), begun + 1);
                    EXPECT_EQ(secondError, downloadFailed(second, format_message(msg::err_host_not_asked_again,
                                                                                 SilentHosts::hostOf(second))));
                } else {
                    EXPECT_EQ(testsupport::connectionsBegun(), begun + 2) << "not asked again";
                }
                if (row.host == notFound) {
                    EXPECT_EQ(answeringHost.requestCount(), 2u);
                }
                if (row.host == mute || row.host == noHandshake) {
                    EXPECT_EQ(silentHost.connectionCount(), 1u);
                }
            },
            testsupport::SandboxNetwork::ownLoopback);
    }
}

// A host that stays silent costs one silence and is asked once, whatever answered
// on the way to it: a product icon through a proxy that opens the tunnel at once
// (its "200 Connection established" is the proxy's word, not the host's), a file
// whose mirror answers at once with a redirect to it, a later file of a source that
// served the one before it and then keeps silent. Each fails within the silence
// and a margin, with what the operator can act on: the silence's own words for an
// icon (the page shows its default icon), the source's hint for a file. In a
// network of the row's own. The silence passes on the downloader's clock, which
// moves on by it once the silent host has the connection (for the icon, once it has
// the client's first bytes, sent after the proxy's answer; for the later file, once
// it has the request); libcurl's own time-outs, which that clock does not drive,
// are left long enough not to come first.
TEST_F(DownloaderTest, ASilentHostCostsOneSilenceWhateverAnsweredOnTheWay) {
    enum Way { iconThroughProxy, redirectedFile, laterFile };
    const struct Row {
        const char* name;
        Way way;
    } rows[] = {
        {"a product icon through a proxy", iconThroughProxy},
        {"a file redirected to a silent host", redirectedFile},
        {"a later file of a source gone silent", laterFile},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::Sandbox::expect(
            [this, &row] {
                testsupport::SilentListener silent;
                testsupport::ConnectProxy proxy(silent.port);
                testsupport::TestHttpServer mirror;
                std::atomic<unsigned> laterAsked{0};
                mirror.server.Get("/cat/file", [&silent](const httplib::Request&, httplib::Response& res) {
                    res.set_redirect(silent.base("elsewhere/file"));
                });
                mirror.server.Get("/cat/first.inf3", [](const httplib::Request&, httplib::Response& res) {
                    res.set_content("<vendors/>", "application/xml");
                });
                // Takes the request and sends nothing back until the test is over.
                mirror.server.Get("/cat/later.inf3", [&mirror, &laterAsked](const httplib::Request&,
                                                                            httplib::Response& res) {
                    ++laterAsked;
                    for (int i = 0; i < 100 && !mirror.stopping; ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    res.status = 500;
                });
                mirror.start();

                auto& timing = downloader_internal::timing();
                timing.connectTimeoutSeconds = 10;
                timing.lowSpeedTimeSeconds = 10;
                const std::chrono::seconds silence(timing.silenceSeconds);
                const auto start = std::chrono::steady_clock::now();
                if (row.way == laterFile)
                    timing.now = [start, silence, &laterAsked] {
                        return laterAsked.load() == 0 ? start : start + silence;
                    };
                else if (row.way == iconThroughProxy)
                    // Once the host has the handshake's first message: the client
                    // has read the proxy's answer by then.
                    timing.now = [start, silence, &silent] {
                        return silent.bytesReceived() == 0 ? start : start + silence;
                    };
                else
                    timing.now = silent.clockMovingBy(silence);
                const auto begun = timing.now();
                downloads.retryCount = 3;
                const auto silenceText = [&silence](const std::string& url) {
                    return testsupport::silenceWords(url, silence.count());
                };

                std::string failure;
                std::string expected;
                std::size_t asked = 0;
                if (row.way == iconThroughProxy) {
                    // A name only the proxy knows the way to.
                    const std::string icon = "https://icons.example.test/tavix.png";
                    try {
                        downloadUrl(icon, {"127.0.0.1", proxy.port, "", ""});
                    } catch (const error& e) {
                        failure = e.getMessage();
                    }
                    expected = downloadFailed(icon, silenceText(icon));
                    EXPECT_EQ(proxy.tunnels(), std::vector<std::string>{"icons.example.test:443"});
                    asked = silent.connectionCount();
                } else {
                    FileFetcher fetcher(mirror.base("cat/"), (home / "target").string(), downloads);
                    const std::string file = row.way == laterFile ? "later.inf3" : "file";
                    if (row.way == laterFile) fetcher.getFile("first.inf3");
                    try {
                        fetcher.getFile(file);
                    } catch (const error& e) {
                        failure = e.getMessage();
                    }
                    // The host that kept silent is named: for a redirect, the one it
                    // led to, not the mirror that answered with it at once.
                    if (row.way == laterFile)
                        expected = format_message(msg::err_pkg_dwnld, mirror.base("cat/" + file) + " (127.0.0.1)",
                                                  silenceText(mirror.base("cat/" + file))) +
                                   "\n" + format_message(msg::err_source_silent, mirror.base("cat/")) + "\n";
                    else
                        expected = format_message(msg::err_pkg_dwnld, silent.base("elsewhere/file") + " (127.0.0.1)",
                                                  silenceText(silent.base("elsewhere/file"))) +
                                   "\n" +
                                   format_message(msg::err_redirect_silent, mirror.base("cat/"),
                                                  SilentHosts::hostOf(silent.base())) +
                                   "\n";
                    asked = row.way == laterFile ? laterAsked.load() : silent.connectionCount();
                }
                mirror.stopping = true;
                EXPECT_EQ(failure, expected);
                EXPECT_LE(timing.now() - begun, silence + std::chrono::seconds(5));
                EXPECT_EQ(asked, 1u);
                EXPECT_TRUE(sleeps.empty());
            },
            testsupport::SandboxNetwork::ownLoopback);
    }
}

// A mirror that answers at once with a redirect to a host that keeps silent answered:
// the silence is the host's, recorded for it alone. The mirror is asked again for the
// run's next file and serves it; a later redirect of it to the silent host fails at
// once, naming that host, without a second connection to it. In a network of its own.
TEST_F(DownloaderTest, ARedirectToASilentHostBlamesThatHostAndNotTheMirror) {
    testsupport::Sandbox::expect(
        [this] {
            testsupport::SilentListener silent;
            testsupport::TestHttpServer mirror;
            mirror.server.Get("/cat/first", [&silent](const httplib::Request&, httplib::Response& res) {
                res.set_redirect(silent.base("elsewhere/first"));
            });
            mirror.server.Get("/cat/second", [](const httplib::Request&, httplib::Response& res) {
                res.set_content("second", "application/octet-stream");
            });
            mirror.server.Get("/cat/third", [&silent](const httplib::Request&, httplib::Response& res) {
                res.set_redirect(silent.base("elsewhere/third"));
            });
            mirror.start();
            auto& timing = downloader_internal::timing();
            timing.connectTimeoutSeconds = 10;
            timing.lowSpeedTimeSeconds = 10;
            timing.now = silent.clockMovingBy(std::chrono::seconds(timing.silenceSeconds));
            const std::string silentHost = SilentHosts::hostOf(silent.base());
            auto hosts = std::make_shared<SilentHosts>();
            auto fetchFile = [&](const std::string& file) {
                auto d = Downloader::create(file, downloads);
                d->addMirror(mirror.base("cat"));
                d->rememberSilentHostsIn(hosts);
                return fetch(*d);
            };

            download_error first(errkind::unclassified);
            try {
                fetchFile("first");
            } catch (const download_error& e) {
                first = e;
            }
            EXPECT_EQ(first.getMessage(),
                      downloadFailed(silent.base("elsewhere/first") + " (127.0.0.1)",
                                     testsupport::silenceWords(silent.base("elsewhere/first"), timing.silenceSeconds)));
            EXPECT_EQ(first.cause, DownloadCause::hostSilent);
            EXPECT_EQ(first.awaitedUrl, silent.base("elsewhere/first"));
            EXPECT_TRUE(hosts->find(silent.base("any")).has_value());
            EXPECT_FALSE(hosts->find(mirror.base("any")).has_value()) << "the mirror answered";

            EXPECT_EQ(fetchFile("second"), "second");

            download_error third(errkind::unclassified);
            try {
                fetchFile("third");
            } catch (const download_error& e) {
                third = e;
            }
            EXPECT_TRUE(third.notAsked);
            EXPECT_EQ(third.getMessage(), downloadFailed(silent.base("elsewhere/third"),
                                                         format_message(msg::err_host_not_asked_again, silentHost)));
            EXPECT_EQ(mirror.requests(), (std::vector<std::string>{"/cat/first", "/cat/second", "/cat/third"}));
            EXPECT_EQ(silent.connectionCount(), 1u);
            EXPECT_TRUE(sleeps.empty());
        },
        testsupport::SandboxNetwork::ownLoopback);
}

TEST_F(DownloaderTest, RedirectToAnotherSchemeIsRefused) {
    server.server.Get(
        "/m/file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    server.start();
    downloads.retryCount = 1;
    auto d = Downloader::create("file", downloads);
    d->addMirror(server.base("m"));
    std::string got;
    // The redirect's own status was read; no server answered for the refused target,
    // so the text names the server that sent the redirect.
    http_error raised(errkind::unclassified);
    EXPECT_RAISES_INTO(raised, got = fetch(*d), mirrorFailed,
                       downloadFailed(server.base("m/file") + " (127.0.0.1)",
                                      format_message(msg::err_transfer_protocol, server.base("m/file"))));
    EXPECT_EQ(raised.code, 302);
    EXPECT_EQ(got, "");
}

// A download onto a full file system must fail with "err_no_space2", not leave a
// truncated file behind a success. The tiny file system lives in a private mount
// namespace of a child process, so the machine's mounts stay untouched.
TEST_F(DownloaderTest, FullDiskGivesNoSpaceError) {
    const std::string body = pattern(1048576);
    server.server.Get("/m/file", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "application/octet-stream");
    });
    server.start();
    const fs::path mnt = home / "tiny";
    fs::create_directories(mnt);
    const std::string base = server.base("m");
    // Private mounts with /tmp as it is: the home under it holds the mount point.
    testsupport::expectIsolated(testsupport::Isolation{true, false, false, false}, [&] {
        ASSERT_EQ(mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=64k"), 0);
        auto d = Downloader::create("file", downloads);
        d->addMirror(base);
        EXPECT_RAISES(d->downloadToFile((mnt / "sub" / "file").string()), errkind::system,
                      Messages::getMessage(msg::err_no_space2) + "\n");
    });
    EXPECT_FALSE(fs::exists(mnt / "sub"));  // the parent never saw the tiny file system
}

TEST_F(DownloaderTest, DownloadToFileReportsUnusableTargets) {
    std::ofstream(home / "plain") << "a file where a directory is wanted";
    fs::create_directories(home / "dir");
    struct Case {
        fs::path target;
        std::string expected;
    };
    const std::string blocked = (home / "plain" / "sub").string();
    const Case cases[] = {
        {home / "plain" / "sub" / "x", format_message(msg::err_download_mkdir, blocked, std::strerror(ENOTDIR))},
        {home / "dir", format_message(msg::err_filewrite1, (home / "dir").string(), std::strerror(EISDIR))},
    };
    for (const Case& c : cases) {
        auto d = Downloader::create("x", downloads);
        d->addMirror("http://127.0.0.1:1/");
        EXPECT_RAISES(d->downloadToFile(c.target.string()), errkind::system, c.expected + "\n") << c.target;
    }
}

TEST_F(DownloaderTest, DownloadToFileCreatesParentsAndReplacesContent) {
    server.server.Get("/m/x.inf3",
                      [](const httplib::Request&, httplib::Response& res) { res.set_content("new", "text/plain"); });
    server.start();
    const fs::path target = home / "a" / "b" / "x.inf3";
    fs::create_directories(target.parent_path());
    std::ofstream(target) << "old and longer";
    auto d = Downloader::create("x.inf3", downloads);
    d->addMirror(server.base("m"));
    d->downloadToFile(target.string());
    EXPECT_EQ(testsupport::readFile(target), "new");
}

}  // namespace
