#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Md5.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/download/Downloader.h"
#include "installer/download/FileFetcher.h"
#include "installer/download/SilentHosts.h"
#include "installer/options/Options.h"
#include "support/CatalogueTest.h"
#include "support/ErrorChecks.h"
#include "support/HttpServer.h"
#include "support/Sandbox.h"
#include "support/Scratch.h"

namespace fs = std::filesystem;

namespace {

using testsupport::readFile;

// A file the source should hold but does not: passing, perhaps, and nothing for
// support to do.
constexpr ErrorKind fileMissing{ErrorClass::system, RetryAdvice::again, SystemState::stable, SupportAdvice::none};

// Writes the file, with the folders it needs.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class FileFetcherTest : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        setUpStore("om_ff_", 1);
        fs::create_directories(home / "target");
        server.server.Get(R"(/cat/(.*))", [](const httplib::Request& req, httplib::Response& res) {
            if (req.path == "/cat/products.inf3" || req.path == "/cat/dir/p.inf3" || req.path == "/cat/dir/x")
                res.set_content("body of " + req.target, "text/plain");
            else
                res.status = 404;
        });
        server.start();
    }
    std::string target() const { return (home / "target").string(); }
};

TEST_F(FileFetcherTest, DownloadsIntoTargetAndSkipsWhenSumMatches) {
    FileFetcher fetcher(server.base("cat/products.inf3"), target(), downloads);
    EXPECT_EQ(fetcher.getMirrors(), std::vector<std::string>{server.base("cat/")});
    const std::string expected = "body of /cat/dir/p.inf3";
    const std::string sum = md5_hex(expected);
    const std::string path = fetcher.getFile("dir/p.inf3", sum);
    EXPECT_EQ(path, target() + "/dir/p.inf3");
    EXPECT_EQ(readFile(path), expected);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_EQ(server.requestCount(), 1u);

    // The file is there with the expected sum: no request at all.
    EXPECT_EQ(fetcher.getFile("dir/p.inf3", sum), path);
    EXPECT_EQ(server.requestCount(), 1u);

    // Without a sum the file is always fetched again.
    EXPECT_EQ(fetcher.getFile("dir/p.inf3"), path);
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(FileFetcherTest, SkippedDownloadStillEndsItsFileAsCompleted) {
    Log::recordLevel = 1;
    FileFetcher fetcher(server.base("cat/"), target(), downloads);
    writeFile(home / "target" / "dir" / "p.inf3", "already here");
    const std::string completed =
        Messages::getMessage(msg::download_file) + "dir/p.inf3: " + Messages::getMessage(msg::download_completed);
    testing::internal::CaptureStderr();
    EXPECT_EQ(fetcher.getFile("dir/p.inf3", md5_hex(std::string("already here"))), target() + "/dir/p.inf3");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(fetcher.getRenderer()->files->value, 1u);
    EXPECT_NE(Log::record.str().find(completed), std::string::npos) << Log::record.str();
}

TEST_F(FileFetcherTest, SourceNamesFileOrDirectory) {
    struct Case {
        std::string source, mirror;
    };
    const Case cases[] = {
        {"http://mirror.example/dists/products.inf3", "http://mirror.example/dists/"},
        {"http://mirror.example/dists/", "http://mirror.example/dists/"},
        {"http://mirror.example/dists", "http://mirror.example/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileFetcher(c.source, target(), downloads).getMirrors().front(), c.mirror) << c.source;
}

TEST_F(FileFetcherTest, LocalSourceErrorsNameTheSourceFile) {
    const fs::path src = home / "srv";
    writeFile(src / "p.inf3", "local");
    FileFetcher fetcher((src / "products.inf3").string(), target(), downloads);
    const std::string wrong(32, 'f');
    EXPECT_RAISES(
        fetcher.getFile("p.inf3", wrong), errkind::system,
        format_message(msg::err_mk5check, (src / "p.inf3").string(), wrong, md5_hex(std::string("local"))) + "\n");
    EXPECT_RAISES(fetcher.getFile("missing.inf3"), fileMissing,
                  format_message(msg::err_misfile, (src / "missing.inf3").string()) + "\n");
}

TEST_F(FileFetcherTest, Md5MismatchLeavesResultUntouched) {
    FileFetcher fetcher(server.base("cat/"), target(), downloads);
    const fs::path result = home / "target" / "dir" / "p.inf3";
    writeFile(result, "previous good copy");
    const std::string wrong(32, '0');
    const std::string body = "body of /cat/dir/p.inf3";
    auto mismatch = [&](const std::string& expected) {
        return format_message(msg::err_mk5check, result.string() + ".tmp", expected, md5_hex(body)) + "\n";
    };
    EXPECT_RAISES(fetcher.getFile("dir/p.inf3", wrong), errkind::system, mismatch(wrong));
    EXPECT_EQ(readFile(result), "previous good copy");
    EXPECT_EQ(readFile(result.string() + ".tmp"), body);
    // Upper-case digits never match: sums are compared as texts.
    std::string upper = md5_hex(body);
    for (char& c : upper) c = static_cast<char>(toupper(c));
    EXPECT_RAISES(fetcher.getFile("dir/p.inf3", upper), errkind::system, mismatch(upper));
}

TEST_F(FileFetcherTest, RefusesPathsLeavingTheTargetDirectory) {
    FileFetcher fetcher(server.base("cat/"), target(), downloads);
    struct Case {
        std::string offset, path, localName;
    };
    const Case cases[] = {
        {"", "../escape", ""},
        {"", "dir/../../escape", ""},
        {"", "/etc/escape", ""},
        {"", "dir/..", ""},
        {"../", "p.inf3", ""},
        {"", "dir/p.inf3", "../../escape"},
        {"", "dir/p.inf3", "/tmp/escape"},
    };
    // The path comes from the catalogue: its source is to blame.
    const ErrorKind unsafe{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
    for (const Case& c : cases) {
        FileFetcher f(fetcher);
        f.setSubdirsOffset(c.offset);
        const std::string named = c.localName.empty() ? c.offset + c.path : c.localName;
        EXPECT_RAISES(f.getFile(c.path, "", c.localName), unsafe,
                      format_message(msg::err_unsafe_file_path, named) + "\n")
            << c.offset << c.path << " as " << c.localName;
    }
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(fs::exists(home / "escape"));
    // Names that only look alike are fine.
    EXPECT_NO_THROW(fetcher.getFile("dir/x", "", "..a..b"));
    EXPECT_TRUE(fs::exists(home / "target" / "..a..b"));
}

// An id the catalogue gives that becomes one file name under a system folder.
TEST(SafeFileName, OnlyOneNameInItsFolder) {
    const ErrorKind unsafe{ErrorClass::repository, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
    const std::string refused[] = {
        "",     "..",   ".",     "../../../../tmp/x", "a/b", "/tmp/x", "x/..", "x\nline", std::string("x\0y", 3),
        "x\ty", "x\ry", "x\x7f", "\x1b[31mred",
    };
    for (const std::string& name : refused)
        EXPECT_RAISES(refuseUnsafeFileName(name), unsafe, format_message(msg::err_unsafe_file_path, name) + "\n")
            << "'" << name << "'";
    // Names that only look alike, and the ids the catalogues use, are fine.
    for (const char* name : {"tavix", "tavix-19.1", "..a..b", "a..", "...", "lumen_2 0", "caf\xc3\xa9"})
        EXPECT_NO_THROW(refuseUnsafeFileName(name)) << name;
}

TEST_F(FileFetcherTest, ReplacesForbiddenCharactersOnlyInLocalName) {
    FileFetcher fetcher(server.base("cat/"), target(), downloads);
    const std::string path = fetcher.getFile("dir/x?y");
    EXPECT_EQ(path, target() + "/dir/x_y");
    EXPECT_EQ(readFile(path), "body of /cat/dir/x?y");
    EXPECT_EQ(server.requests().back(), "/cat/dir/x?y");
    EXPECT_EQ(fetcher.getFile("dir/x", "", "a:b*c"), target() + "/a_b_c");
}

TEST_F(FileFetcherTest, LocalSourceHandsOutItsOwnFile) {
    const fs::path src = home / "srv" / "catalogue";
    writeFile(src / "dists" / "p.inf3", "local");
    FileFetcher fetcher((src / "products.inf3").string(), target(), downloads);
    fetcher.setSubdirsOffset("dists");
    EXPECT_EQ(fetcher.getFile("p.inf3", md5_hex(std::string("local"))), (src / "dists" / "p.inf3").string());
    EXPECT_TRUE(fs::is_empty(home / "target"));
    EXPECT_RAISES(fetcher.getFile("missing.inf3"), fileMissing,
                  format_message(msg::err_misfile, (src / "dists" / "missing.inf3").string()) + "\n");
}

TEST_F(FileFetcherTest, DownloadFailurePassesThroughAndKeepsOldFile) {
    FileFetcher fetcher(server.base("cat/"), target(), downloads);
    writeFile(home / "target" / "gone.inf3", "old");
    // The downloader's refusal, as it raised it.
    http_error raised(errkind::unclassified);
    EXPECT_RAISES_INTO(raised, fetcher.getFile("gone.inf3"),
                       ErrorKind{ErrorClass::repository, RetryAdvice::again, SystemState::stable, SupportAdvice::maybe},
                       format_message(msg::err_pkg_dwnld, server.base("cat/gone.inf3") + " (127.0.0.1)",
                                      format_message(msg::err_transfer_http_status, "127.0.0.1", 404)) +
                           "\n");
    EXPECT_EQ(raised.code, 404);
    EXPECT_EQ(readFile(home / "target" / "gone.inf3"), "old");
}

// In a download folder that others may write, a link that an unprivileged user
// planted at the name the fetch writes first is refused and left as it is, and the
// file it leads to is neither written nor truncated; a plain file left there by an
// earlier try is replaced.
TEST_F(FileFetcherTest, APlantedLinkIsNeverWrittenThrough) {
    fs::permissions(home, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(home / "target", fs::perms::all | fs::perms::sticky_bit);
    writeFile(home / "precious", "root's own");
    fs::permissions(home / "precious", fs::perms::owner_read | fs::perms::owner_write);
    const std::string planted = target() + "/products.inf3.tmp";
    const std::string plant = "setpriv --reuid=65534 --regid=65534 --clear-groups ln -s " +
                              shell_quote((home / "precious").string()) + " " + shell_quote(planted);
    ASSERT_EQ(std::system(plant.c_str()), 0);

    FileFetcher fetcher(server.base("cat/"), target(), downloads);
    EXPECT_RAISES(fetcher.getFile("products.inf3"), errkind::system,
                  format_message(msg::err_filewrite1, planted, std::strerror(ELOOP)) + "\n");
    EXPECT_EQ(readFile(home / "precious"), "root's own");
    EXPECT_EQ(fs::status(home / "precious").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(fs::is_symlink(planted));
    EXPECT_FALSE(fs::exists(target() + "/products.inf3"));

    fs::remove(planted);
    writeFile(planted, "the longer half of an earlier try");
    EXPECT_EQ(readFile(fetcher.getFile("products.inf3")), "body of /cat/products.inf3");
    EXPECT_FALSE(fs::exists(planted));
}

TEST_F(FileFetcherTest, CopyGetsItsOwnRenderer) {
    FileFetcher a(server.base("cat/"), target(), downloads);
    FileFetcher b(a);
    EXPECT_NE(a.getRenderer(), b.getRenderer());
    EXPECT_EQ(a.getMirrors(), b.getMirrors());
    a.getFile("dir/x");
    EXPECT_EQ(a.getRenderer()->files->value, 1u);
    EXPECT_EQ(b.getRenderer()->files->value, 0u);
}

}  // namespace

// A host that stayed silent for one file is not asked for the next, by the fetcher
// or by a copy of it (the package sources download through copies, on threads of
// their own): the first file's error carries the hint for the source's silence; a
// later file fails at once with the first one's cause, saying that its host did not
// answer earlier, shows no progress line, and the host has taken one connection in
// all. In a network of the test's own; the silence passes on the downloader's clock,
// which moves on by it with each connection the host takes.
TEST_F(FileFetcherTest, ASilentHostIsNotAskedAgainByTheFetcherOrItsCopies) {
    testsupport::Sandbox::expect(
        [this] {
            testsupport::SilentListener silent;
            auto& timing = downloader_internal::timing();
            timing.now = silent.clockMovingBy(std::chrono::seconds(timing.silenceSeconds));
            FileFetcher fetcher(silent.base("cat/"), target(), downloads);
            const FileFetcher copy(fetcher);
            const std::string silence = testsupport::silenceWords(silent.base("cat/products.inf3"), timing.silenceSeconds);
            const auto failure = [](FileFetcher& f, const std::string& file, const std::string& text, bool notAsked) {
                http_error raised(errkind::unclassified);
                EXPECT_RAISES_INTO(raised, f.getFile(file), errkind::mirrorRefused, text + "\n");
                EXPECT_EQ(raised.cause, DownloadCause::hostSilent) << file;
                EXPECT_EQ(raised.code, 0) << file;
                EXPECT_EQ(raised.notAsked, notAsked) << file;
            };
            failure(fetcher, "products.inf3",
                    format_message(msg::err_pkg_dwnld, silent.base("cat/products.inf3") + " (127.0.0.1)", silence) +
                        "\n" + format_message(msg::err_source_silent, silent.base("cat/")),
                    false);
            const std::string host = "127.0.0.1:" + std::to_string(silent.port);
            const auto notAsked = [&silent, &host](const std::string& file) {
                return format_message(msg::err_pkg_dwnld, silent.base("cat/" + file),
                                      format_message(msg::err_host_not_asked_again, host));
            };
            failure(fetcher, "versions.inf3", notAsked("versions.inf3"), true);
            FileFetcher later(copy);
            failure(later, "dir/p.inf3", notAsked("dir/p.inf3"), true);
            EXPECT_EQ(silent.connectionCount(), 1u);
            // One file was begun; the two never asked show nothing.
            EXPECT_EQ(fetcher.getRenderer()->files->value + later.getRenderer()->files->value, 1u);
        },
        testsupport::SandboxNetwork::ownLoopback);
}

// The record of hosts names a host by its name and port as the URL gives them, the
// scheme's port when it gives none: one host whatever the file, the credentials or
// the case of its name; another port is another host.
TEST(SilentHostsKey, HostAndPortOfAUrl) {
    const struct Row {
        const char* url;
        const char* host;
    } rows[] = {
        {"http://mirror.example/cat/products.inf3", "mirror.example:80"},
        {"https://Mirror.Example/cat/", "mirror.example:443"},
        {"HTTPS://mirror.example:8443", "mirror.example:8443"},
        {"http://user:p@ss@mirror.example:81/x?y=1", "mirror.example:81"},
        {"ftp://mirror.example/pub/", "mirror.example:21"},
        {"http://[fd00::1]:8080/cat/", "[fd00::1]:8080"},
        {"https://[fd00::1]/cat/", "[fd00::1]:443"},
        {"http://127.0.0.1:3128?x", "127.0.0.1:3128"},
        {"/srv/catalogue/", ""},
        {"http:///cat/", ""},
        {"http://user@/cat/", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(SilentHosts::hostOf(row.url), row.host) << row.url;
}
