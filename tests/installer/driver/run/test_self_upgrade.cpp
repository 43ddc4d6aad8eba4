/*
 * Checks how the installer replaces itself with the version a catalogue demands, from reading the
 * demand through the cache folder and the download to the restart. A followed demand shows itself
 * as a NeedSelfUpgrade exception and leaves its values in state shared by the whole process, which
 * download, find_cached_binaries and restart then work from; so the tests that fetch or restart
 * raise a demand first and swallow that exception. Tests that touch the cache run their body in a
 * forked child and hand back a text of failures, where an empty text means success. Small shell
 * scripts play the part of installer binaries, with a local folder or a test HTTP server as the
 * mirror.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/Md5.h"
#include "common/foundation/Progress.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "common/packages/Repository.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/driver/run/SelfUpgrade.h"
#include "installer/options/Options.h"
#include "installer/options/SourceUrl.h"
#include "support/CatalogueFiles.h"
#include "support/CatalogueTest.h"
#include "support/Checks.h"
#include "support/ErrorChecks.h"
#include "support/HttpServer.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"

namespace {

// Every check runs in a child with a private /var/cache, where the cache folder lives.
std::string inPrivateCache(const std::function<std::string()>& body) {
    // The body runs in another process, so a gtest expectation inside it would be recorded there
    // and lost. Bodies therefore return their failures as text, and the caller compares that text
    // with the empty string.
    return testsupport::runIsolated(testsupport::privateMountsNoTmpfs, [&] {
        // Mounted before the body runs, so each body starts with an empty /var/cache and what it
        // leaves there does not reach the next one.
        testsupport::mountTmpfs("/var/cache");
        return body();
    });
}

// A stand-in installer binary: a script that prints its version when asked.
std::string fakeInstaller(const std::string& version) {
    // Called with another argument or none, the script prints nothing and ends with status 1,
    // because the failed test is its last command. fakeInstaller("9.0.0") asked for its version
    // prints 9.0.0 and ends with 0.
    return "#!/bin/sh\n[ \"$1\" = --print-version-of-this-binary ] && echo " + version + "\n";
}

// Raises a demand from a document made in memory, which has no file name. The attributes are
// pasted into the XML as they stand, so the caller supplies the quotes and any character
// references. It returns quietly when nothing has to be done, throws NeedSelfUpgrade when the
// demand is followed, and lets a refusal through as error.
void demand(const std::string& attributes, bool upgradeAllowed = true) {
    tinybind::Document doc;
    doc.Parse(("<vendors><exact_required_omnisetup " + attributes + "/></vendors>").c_str());
    SelfUpgrade::check_required_OM_version(doc.RootElement(), upgradeAllowed);
}

// Gives the tests a catalogue store, English messages and no demand left over. The demand is
// process-wide state, so it is reset on both sides of a test: before, to be independent of earlier
// tests, and after, so that none is left for tests of other fixtures.
class SelfUpgradeTest : public testsupport::CatalogueTest {
protected:
    void SetUp() override {
        setUpStore("om_self_upgrade_", 1, 3);
        // Several tests compare refusals and log lines with English text, so the locale is fixed
        // here whatever the environment says.
        Messages::setLocale("en_US");
        SelfUpgrade::testing::reset();
    }
    void TearDown() override {
        SelfUpgrade::testing::reset();
        Options::instance().disableSelfUpgrade = false;
        CatalogueTest::TearDown();
    }
};

// A missing version, an empty one and the running one all mean that nothing has to be done; any
// other well-formed version raises the upgrade.
TEST_F(SelfUpgradeTest, OnlyAnotherVersionIsDemanded) {
    const std::string running = SelfUpgrade::installer_version();
    EXPECT_NO_THROW(demand(""));
    EXPECT_NO_THROW(demand("version=\"\""));
    EXPECT_NO_THROW(demand("version=\"" + running + "\""));
    // Equality, not order: an older demand is honoured as well.
    EXPECT_THROW(demand("version=\"3.0.1\""), SelfUpgrade::NeedSelfUpgrade);
    EXPECT_THROW(demand("version=\"9.0.0\""), SelfUpgrade::NeedSelfUpgrade);
    // The demand for 3.0.1 two lines up was recorded first, so this also shows that a later demand
    // takes the place of an earlier one in the same process.
    EXPECT_EQ(SelfUpgrade::testing::required_version(), "9.0.0");

    // A run with self-upgrade disabled, whatever the option store says.
    testsupport::LogFile log;
    // The second argument is the run's own decision, while the option store is left alone here.
    // The demand is then passed over with a log line instead of an exception.
    EXPECT_NO_THROW(demand("version=\"9.0.1\"", false));
    EXPECT_NE(log.text().find("Current omnisetup version '" + running +
                              "', required = '9.0.1', but won't upgrade self due --disable-self-upgrade"),
              std::string::npos)
        << log.text();
}

// The demand names the cached binary's file, the mirror's file and the mirror's
// folder: one that would lead out of the cache or the mirror, or a sum that is none,
// is refused before anything is fetched or written, and nothing of it is kept.
TEST_F(SelfUpgradeTest, ADemandThatWouldLeadOutOfTheCacheOrTheMirrorIsRefused) {
    // The first row is followed, the others are refused for one fault each. The control character
    // in a name must come out as the visible text \x1b, so that a catalogue cannot send escape
    // sequences to the terminal through the message. The last sum has 31 hexadecimal digits where
    // an MD5 sum has 32.
    const struct {
        const char* attributes;
        const char* problem;  // empty: followed
    } rows[] = {
        {"version=\"9.0.0\" binary_name=\"inst\" binary_directory=\"a/Tavix_Installer\" "
         "md5=\"0123456789ABCDEF0123456789abcdef\"",
         ""},
        {"version=\"9.0.0/../../../../etc/cron.d/x\"", "the version '9.0.0/../../../../etc/cron.d/x' is not three numbers"},
        {"version=\"9.0\"", "the version '9.0' is not three numbers"},
        {"version=\"9.0.0\" binary_name=\"../inst\"", "the binary name '../inst' is no file name"},
        {"version=\"9.0.0\" binary_name=\"..\"", "the binary name '..' is no file name"},
        {"version=\"9.0.0\" binary_name=\"a&#x1b;[2J\"", "the binary name 'a\\x1b[2J' is no file name"},
        {"version=\"9.0.0\" binary_directory=\"../../elsewhere\"",
         "the binary directory '../../elsewhere' is no folder below the catalogue's"},
        {"version=\"9.0.0\" binary_directory=\"/srv\"", "the binary directory '/srv' is no folder below the catalogue's"},
        {"version=\"9.0.0\" md5=\"d41d8cd98f00b204e9800998ecf8427\"",
         "the MD5 sum 'd41d8cd98f00b204e9800998ecf8427' is no MD5 sum"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.attributes);
        // Without this reset the 9.0.0 kept from the first row would still be there, and the check
        // that a refused demand leaves no version behind would fail for the wrong reason.
        SelfUpgrade::testing::reset();
        try {
            demand(row.attributes);
            // Reached when demand returns normally, which no row allows.
            ADD_FAILURE() << "neither followed nor refused";
        } catch (const SelfUpgrade::NeedSelfUpgrade&) {
            EXPECT_STREQ(row.problem, "");
            EXPECT_EQ(SelfUpgrade::testing::required_version(), "9.0.0");
            // The row gives the sum partly in capitals and it is kept in lower case, the form the
            // other sums in these tests have.
            EXPECT_EQ(SelfUpgrade::testing::required_md5(), "0123456789abcdef0123456789abcdef");
        } catch (const error& e) {
            // The closing full stop belongs to the searched text, so the reason has to end there
            // and cannot be the mere beginning of a longer one.
            EXPECT_NE(e.getMessage().find(std::string("cannot be followed: ") + row.problem + "."), std::string::npos)
                << e.getMessage();
            EXPECT_EQ(SelfUpgrade::testing::required_version(), "");
        }
    }
}

// A German run hears the demands it cannot follow in German: each refusal is the
// German catalogue's text filled with the demand's values and its file, nothing of it
// English.
TEST_F(SelfUpgradeTest, ARefusedDemandIsSaidInTheRunsLanguage) {
    // The expected text is a function, not a string, because format_message answers in the locale
    // set at the moment of the call. The loop calls it once in English and once in German.
    const struct {
        const char* file;  // the catalogue file that demands; empty: a document made in memory
        const char* attributes;
        const char* earlier;  // the demand this process was started for, if any
        std::function<std::string()> expected;
    } rows[] = {
        {"/mirror/tavix.inf3", "version=\"9.0\"", "",
         [] {
             return format_message(msg::err_selfupg_demand, "/mirror/tavix.inf3",
                                   format_message(msg::err_selfupg_demand_version, "9.0"));
         }},
        {"", "version=\"9.0.0\" binary_name=\"../inst\"", "",
         [] {
             return format_message(msg::err_selfupg_demand_unnamed,
                                   format_message(msg::err_selfupg_demand_name, "../inst"));
         }},
        {"/mirror/products.inf3", "version=\"9.0.0\" binary_directory=\"/srv\"", "",
         [] {
             return format_message(msg::err_selfupg_demand, "/mirror/products.inf3",
                                   format_message(msg::err_selfupg_demand_folder, "/srv"));
         }},
        {"/mirror/products.inf3", "version=\"9.0.0\" md5=\"d41d8\"", "",
         [] {
             return format_message(msg::err_selfupg_demand, "/mirror/products.inf3",
                                   format_message(msg::err_selfupg_demand_md5, "d41d8"));
         }},
        {"/mirror/tavix.inf3", "version=\"3.0.1\"", "9.0.0\n/mirror/products.inf3",
         [] {
             return format_message(msg::err_selfupg_second, "9.0.0", "/mirror/products.inf3", "3.0.1",
                                   "/mirror/tavix.inf3");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.attributes);
        SelfUpgrade::testing::reset();
        // The variable carries the demand that started this process, as the version, a newline and
        // the catalogue file. Rows with an empty text leave it unset, so they are judged as a
        // first demand.
        if (*row.earlier) set_env("OMNISETUP_SELF_UPGRADED_FOR", row.earlier);
        const std::string english = row.expected();
        Messages::setLocale("de_DE.UTF-8");
        const std::string expected = row.expected();
        // The German row indeed: the English one reads otherwise.
        EXPECT_NE(expected, english);
        std::string said;
        try {
            tinybind::Document doc;
            // The document's value is the file name that the refusal quotes. With an empty one the
            // message without a file is expected, as in the second row.
            doc.SetValue(row.file);
            doc.Parse((std::string("<product><exact_required_omnisetup ") + row.attributes + "/></product>").c_str());
            SelfUpgrade::check_required_OM_version(doc.RootElement());
        } catch (const error& e) {
            // The refusal's own line; a handler on the way up says what it meant for the run.
            said = e.texts().front();
        } catch (const SelfUpgrade::NeedSelfUpgrade&) {
            // Keeps a wrongly followed demand apart from a refusal: the comparison below then
            // fails with this word instead of an empty text.
            said = "followed";
        }
        // Both settings go back before the next row. A variable left behind would turn the next
        // demand into a second upgrade, and a German locale would make the row's English text
        // equal to its German one.
        unset_env("OMNISETUP_SELF_UPGRADED_FOR");
        Messages::setLocale("en_US");
        EXPECT_EQ(said, expected);
    }
}

// With no demand the newest well-formed name wins; with one, the demanded version is named even if
// a newer binary waits beside it.
TEST_F(SelfUpgradeTest, CacheOffersTheNewestOrTheDemandedBinary) {
    const std::string verdict = inPrivateCache([] {
        testsupport::Checks c;
        // The call also makes the folder, as the check on its mode below relies on. The path ends
        // in a slash, so a file name can be appended directly.
        const std::string dir = SelfUpgrade::get_cache_dir();
        struct stat st {};
        c.yes(::stat("/var/cache/helvarine_installer", &st) == 0 && (st.st_mode & 0777) == 0700, "private cache");
        c.eq(dir, "/var/cache/helvarine_installer/", "cache path");
        const std::string base = SelfUpgrade::get_binary_name();
        // Versions compare as numbers: 3.60.0 beats 3.9.99 since 60 is more than 9, though as text
        // it would sort lower. 4.0 has two numbers and x.1.2 a letter, so neither counts as a
        // version.
        for (const char* v : {"3.54.1", "3.60.0", "3.9.99", "4.0", "x.1.2"})
            testsupport::writeFile(dir + base + "_" + v, "binary");
        // A higher version under another base name, which must not be picked.
        testsupport::writeFile(dir + "other_3.99.0", "binary");
        c.eq(SelfUpgrade::find_cached_binaries(), base + "_3.60.0", "newest cached");
        // A demand names the file, whatever else waits there and whatever the catalogue calls the binary.
        try {
            // The version decides the cached file's name. The catalogue's binary_name does not
            // enter into it, so the result below still begins with the installer's own base name.
            demand("version=\"3.54.1\" binary_name=\"custom\"");
        } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        }
        c.eq(SelfUpgrade::find_cached_binaries(), base + "_3.54.1", "demanded");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// A local mirror holding the demanded binary and its sum: the binary arrives in
// the cache, checked and executable by root only, and the mirror keeps its copy.
TEST_F(SelfUpgradeTest, DownloadFromALocalMirrorCopiesAndChecks) {
    // The mirror lies outside /var/cache, so the private mount does not hide it from the child.
    testsupport::ScratchDir mirror("omnisetup-self-upgrade-mirror");
    const std::string image = fakeInstaller("9.0.0");
    ::mkdir((mirror.path + "/Tavix_Installer").c_str(), 0755);
    testsupport::writeFile(mirror.path + "/Tavix_Installer/inst", image);
    // The mirror's file has the layout of md5sum, the digits followed by the file name, while the
    // cached copy checked below holds the digits alone.
    testsupport::writeFile(mirror.path + "/Tavix_Installer/inst.md5sum", md5_hex(image) + "  inst\n");
    // No catalogue is written at this path. The download takes the folder from it and looks in
    // Tavix_Installer below that, since the demand names no binary_directory.
    const std::string source = mirror.path + "/products.inf3";

    const std::string verdict = inPrivateCache([&] {
        testsupport::Checks c;
        try {
            demand("version=\"9.0.0\" binary_name=\"inst\"");
        } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        }
        try {
            // Needs the demand raised just above: the version and the binary's name come from
            // there, not from the arguments.
            SelfUpgrade::download(source, DownloadPolicy{});
        } catch (const error& e) {
            return "download failed: " + e.getMessage();
        }
        const std::string cached = SelfUpgrade::get_cache_dir() + SelfUpgrade::find_cached_binaries();
        struct stat st {};
        // The mask 07777 takes in the set-user, set-group and sticky bits as well, so an extra one
        // of those fails the check along with any write permission.
        c.yes(::stat(cached.c_str(), &st) == 0 && (st.st_mode & 07777) == 0500, "mode 0500");
        c.eq(testsupport::readFile(cached), image, "cached binary");
        c.eq(testsupport::readFile(cached + ".md5sum"), md5_hex(image), "cached sum");
        c.eq(testsupport::readFile(mirror.path + "/Tavix_Installer/inst"), image, "mirror keeps its copy");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// The operator's Ctrl-C reaches the whole foreground group, so it ends the downloaded
// binary's version check too: the run ends as interrupted, not with the claim that the
// server's binary has no fitting version.
TEST_F(SelfUpgradeTest, AVersionCheckEndedByTheOperatorsInterruptIsTheInterruption) {
    testsupport::ScratchDir mirror("omnisetup-self-upgrade-mirror");
    ::mkdir((mirror.path + "/Tavix_Installer").c_str(), 0755);
    const std::string verdict = inPrivateCache([&] {
        // Records the signal instead of dying from it, so that the download can notice the
        // interruption and raise it. The lambda captures nothing, which lets it serve as a plain C
        // handler.
        struct sigaction action {};
        action.sa_handler = [](int sig) { Progress::setTerminationSignal(sig); };
        ::sigaction(SIGINT, &action, nullptr);
        // Built inside the child because the script must signal the process that does the
        // download, and getpid gives that number only here. The script interrupts that process and
        // then itself, as a Ctrl-C would reach both. Were its own interrupt without effect, it
        // would go on to print the fitting version 9.0.0.
        const std::string image =
            "#!/bin/sh\nkill -INT " + std::to_string(::getpid()) + "\nkill -INT $$\necho 9.0.0\n";
        testsupport::writeFile(mirror.path + "/Tavix_Installer/inst", image);
        testsupport::writeFile(mirror.path + "/Tavix_Installer/inst.md5sum", md5_hex(image) + "  inst\n");
        try {
            demand("version=\"9.0.0\" binary_name=\"inst\"");
        } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        }
        try {
            SelfUpgrade::download(mirror.path + "/products.inf3", DownloadPolicy{});
        } catch (const Progress::Interrupted& interrupted) {
            // An empty text is success here. The conversion to std::string gives the lambda's
            // return statements one common type, which deduction needs.
            return std::string(interrupted.signal == SIGINT ? "" : "another signal");
        } catch (const error& e) {
            return "raised as the download's failure: " + e.getMessage();
        }
        return std::string("the check passed");
    });
    EXPECT_EQ(verdict, "");
}

// Offers binaries that fail one check each and expects a refusal with the fitting text. The first
// three rows fail on the sum; in the fourth the sum fits the binary, so the refusal has to come
// from the version it prints.
TEST_F(SelfUpgradeTest, AWrongBinaryIsNeverMadeExecutable) {
    struct Row {
        const char* what;
        std::string sumFile;  // the .md5sum beside the binary in the mirror
        const char* installedVersion;
        const char* expected;
    };
    const std::string image = fakeInstaller("9.0.0");
    const std::string tooLow = fakeInstaller("8.0.0");
    // The first text begins in the middle of a path, because the scratch folder in front of it
    // differs from run to run.
    const Row rows[] = {
        {"sum of other contents", md5_hex(std::string("something else")), "9.0.0",
         "/Tavix_Installer/inst file does not match the value specified in the configuration file."},
        {"empty sum file", "", "9.0.0", "Unable to download the MD5 sum for the new Tavix Installer binary."},
        {"an error page instead of the sum", "<html><body>Not found</body></html>\n", "9.0.0",
         "Unable to download the MD5 sum for the new Tavix Installer binary."},
        {"another version inside", md5_hex(tooLow), "8.0.0",
         "The version 8.0.0 that was downloaded is not suitable for installation of the product you selected."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        testsupport::ScratchDir mirror("omnisetup-self-upgrade-mirror");
        ::mkdir((mirror.path + "/Tavix_Installer").c_str(), 0755);
        // The binary's contents follow the row's version, so in the last row contents and sum both
        // come from the 8.0.0 script.
        testsupport::writeFile(mirror.path + "/Tavix_Installer/inst",
                               std::string(row.installedVersion) == "8.0.0" ? tooLow : image);
        testsupport::writeFile(mirror.path + "/Tavix_Installer/inst.md5sum", row.sumFile);
        const std::string verdict = inPrivateCache([&] {
            testsupport::Checks c;
            try {
                demand("version=\"9.0.0\" binary_name=\"inst\"");
            } catch (const SelfUpgrade::NeedSelfUpgrade&) {
            }
            // The checks inside the handler do not run if download returns normally. This flag
            // turns such a silent success into a failure.
            bool raised = false;
            try {
                SelfUpgrade::download(mirror.path + "/products.inf3", DownloadPolicy{});
            } catch (const error& e) {
                raised = true;
                c.yes(e.getMessage().find(row.expected) != std::string::npos, "text: " + e.getMessage());
                c.yes(e.getMessage().find("9.0.0") != std::string::npos, "names the demanded version");
            }
            c.yes(raised, "raised");
            const std::string cached = SelfUpgrade::get_cache_dir() + SelfUpgrade::find_cached_binaries();
            struct stat st {};
            // A file that is absent passes as well as one without execute bits. The 8.0.0 row is
            // left out: its sum is right, so the binary is run to ask its version.
            if (std::string(row.installedVersion) != "8.0.0")
                c.yes(::stat(cached.c_str(), &st) != 0 || (st.st_mode & 0111) == 0, "not executable");
            return c.failures;
        });
        EXPECT_EQ(verdict, "");
    }
}

// The body's failures, from a child of its own: a body that the code under test
// replaced by another program never says it is done, and that is a failure too.
std::string inChild(const std::function<std::string()>& body) {
    int fds[2];
    // Close-on-exec is what makes a replaced child visible: the exec closes its write end, and the
    // parent reads to the end without having seen the marker.
    if (::pipe2(fds, O_CLOEXEC) != 0) return "pipe failed";
    const pid_t child = ::fork();
    // The child leaves through _exit, so it does not run the parent's exit handlers or carry on
    // with the remaining tests.
    if (child == 0) {
        ::close(fds[0]);
        // The marker is sent after the body has returned. A body without failures gives "done:",
        // from which the parent makes an empty text.
        const std::string verdict = "done:" + body();
        ssize_t ignored = ::write(fds[1], verdict.data(), verdict.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string verdict;
    char buffer[4096];
    // Reading ends when the last write end is closed, so the parent had to close its own first. It
    // reads before it waits for the child, since a verdict larger than the pipe's buffer would
    // otherwise leave both waiting for each other.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) verdict.append(buffer, n);
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    // A child that died before writing ends up here too, as it sent no marker either.
    if (verdict.compare(0, 5, "done:") != 0) return "the child was replaced by another program";
    return verdict.substr(5);
}

// The search goes on one character after each hit, so overlapping hits count: "aa" occurs twice in
// "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The fetch of the demanded installer tries as often as the run says, whatever the
// option store holds.
TEST_F(SelfUpgradeTest, TheFetchTriesAsOftenAsTheRunSays) {
    // Set apart from the policy's 1 below, so that the number of requests tells which of the two
    // was used.
    Options::instance().downloadRetryCount = 5;
    testsupport::TestHttpServer server;
    server.server.Get(R"(/m/Tavix_Installer/(.*))",
                      [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.start();
    const downloader_internal::Timing saved = downloader_internal::timing();
    // Pauses between tries become no-ops, which keeps the test quick. The change is made before
    // the child is forked, so the child has it too; the saved copy is put back afterwards for
    // later tests.
    downloader_internal::timing().sleep = [](unsigned) {};
    const std::string source = server.base("m/") + "products.inf3";
    const std::string verdict = inPrivateCache([&] {
        try {
            demand("version=\"9.0.0\"");
        } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        }
        try {
            SelfUpgrade::download(source, DownloadPolicy{1, {}});
        } catch (const error&) {
            // The failure is what is wanted, as the server answers 500 to each request for the
            // installer.
            return std::string();
        }
        return std::string("a server answering 500 gave the binary");
    });
    downloader_internal::timing() = saved;
    EXPECT_EQ(verdict, "");
    // The server lives in this process, so its count includes what the child asked for. Two
    // requests belong to the policy's 1; a fetch guided by the store's 5 would have made more.
    EXPECT_EQ(server.requestCount(), 2u);
}

// A cache folder that anyone but root could change, or that is not itself a folder,
// is never used: a newer binary waiting there is not started at start-up, the
// download fails saying why, and the log says it once. A folder that cannot be made
// says that, with the system's reason.
TEST_F(SelfUpgradeTest, ACacheFolderOthersCouldChangeIsNeverUsed) {
    const std::string cache = "/var/cache/helvarine_installer";
    struct Row {
        const char* what;
        std::function<std::string()> prepare;  // makes the folder; where a binary may wait
        std::string reason;
    };
    // The steps run inside the private mount, so neither the modes nor the read-only remount touch
    // the real /var/cache. The chmod after mkdir is needed because the umask may take bits away
    // from the mode given to mkdir. For the link, the folder behind it belongs to root and has
    // mode 0700, so the link itself is the one thing to object to.
    const Row rows[] = {
        {"open to everyone",
         [&] {
             ::mkdir(cache.c_str(), 0700);
             ::chmod(cache.c_str(), 0777);
             return cache;
         },
         "is not used for the new Tavix Installer: users other than root may write to it"},
        {"writable by its group",
         [&] {
             ::mkdir(cache.c_str(), 0700);
             ::chmod(cache.c_str(), 0770);
             return cache;
         },
         "is not used for the new Tavix Installer: users other than root may write to it"},
        {"another user's",
         [&] {
             ::mkdir(cache.c_str(), 0700);
             if (::chown(cache.c_str(), 65534, 65534) != 0) return std::string();
             return cache;
         },
         "is not used for the new Tavix Installer: it belongs to the user with id 65534, not to root"},
        {"a link to a folder of root's",
         [&] {
             ::mkdir("/var/cache/elsewhere", 0700);
             if (::symlink("elsewhere", cache.c_str()) != 0) return std::string();
             return std::string("/var/cache/elsewhere");
         },
         "is not used for the new Tavix Installer: it is a symbolic link"},
        {"on a read-only file system",
         [&] {
             ::mount(nullptr, "/var/cache", nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
             return std::string();
         },
         "could not be made: Read-only file system"},
    };
    // Started without the version question, this script prints nothing and ends. A process
    // replaced by it thus never sends inChild's marker, which is how a wrongly started binary is
    // found out.
    const std::string waiting = "#!/bin/sh\n[ \"$1\" = --print-version-of-this-binary ] && { echo 9.0.0; exit 0; }\n";
    testsupport::ScratchDir mirror("omnisetup-self-upgrade-mirror");
    ::mkdir((mirror.path + "/Tavix_Installer").c_str(), 0755);
    testsupport::writeFile(mirror.path + "/Tavix_Installer/inst", waiting);
    testsupport::writeFile(mirror.path + "/Tavix_Installer/inst.md5sum", md5_hex(waiting));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string verdict = inPrivateCache([&] {
            testsupport::Checks c;
            const std::string folder = row.prepare();
            if (!folder.empty()) {
                // The waiting binary has a fitting name, version, mode and sum, so the folder
                // remains the one reason not to start it. On the read-only file system there is no
                // folder to fill.
                const std::string binary = folder + "/" + SelfUpgrade::get_binary_name() + "_9.0.0";
                testsupport::writeFile(binary, waiting);
                ::chmod(binary.c_str(), 0500);
                testsupport::writeFile(binary + ".md5sum", md5_hex(waiting));
            }
            testsupport::LogFile log;
            // A further child is needed because run_cached may replace the process that calls it,
            // which would take the verdict with it.
            return inChild([&] {
                // Called twice, and followed by a download, so that the folder is met several
                // times; the log must still hold the complaint once.
                SelfUpgrade::run_cached();
                SelfUpgrade::run_cached();
                try {
                    demand("version=\"9.0.0\" binary_name=\"inst\"");
                } catch (const SelfUpgrade::NeedSelfUpgrade&) {
                }
                try {
                    SelfUpgrade::download(mirror.path + "/products.inf3", DownloadPolicy{});
                    // Reached when the download did not object to the folder at all.
                    c.yes(false, "downloaded into the folder");
                } catch (const error& e) {
                    c.yes(e.getMessage().find("The folder " + cache + " " + row.reason + ".") != std::string::npos,
                          "download: " + e.getMessage());
                }
                c.eq(occurrences(log.text(), "cache directory is unsecure"), 1u, "said once in: " + log.text());
                c.yes(log.text().find(row.reason) != std::string::npos, "the log says why: " + log.text());
                return c.failures;
            });
        });
        EXPECT_EQ(verdict, "");
    }
}

// The binary that passed the checks is the one that starts: a file renamed over it
// after the checks is not run; and a termination asked for during the self-upgrade
// ends the run instead of starting the new installer.
TEST_F(SelfUpgradeTest, WhatWasCheckedIsWhatStarts) {
    const std::string verdict = inPrivateCache([] {
        testsupport::Checks c;
        const std::string dir = SelfUpgrade::get_cache_dir();
        try {
            demand("version=\"9.0.0\"");
        } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        }
        // The name comes from the demand, before a file of that name exists; the binary is then
        // written to where restart will look for it.
        const std::string path = dir + SelfUpgrade::find_cached_binaries();
        // Both scripts write to the same file, whose contents later tell which of them ran.
        const std::string checked = "#!/bin/sh\necho checked > /var/cache/started\n";
        const std::string swapped = "#!/bin/sh\necho swapped > /var/cache/started\n";
        testsupport::writeFile(path, checked);
        ::chmod(path.c_str(), 0500);
        testsupport::writeFile(path + ".md5sum", md5_hex(checked));
        // Called between the checks and the start. The rename puts another file under the same
        // path, while the checked one lives on for whoever holds it open; starting by path would
        // therefore run the swapped script. The hook refers to local variables, so it is taken out
        // before they go out of scope.
        SelfUpgrade::testing::setBeforeStart([&] {
            testsupport::writeFile(dir + "swap", swapped);
            ::chmod((dir + "swap").c_str(), 0500);
            ::rename((dir + "swap").c_str(), path.c_str());
        });
        // Each restart in a child of its own, which it replaces; status 3 when it returned.
        auto restartInChild = [](bool terminating) {
            const pid_t child = ::fork();
            if (child == 0) {
                // Set in the child, so the parent and the later restart know nothing of it.
                if (terminating) Progress::setTerminationSignal(SIGTERM);
                char program[] = "installer";
                char* arguments[] = {program, nullptr};
                try {
                    SelfUpgrade::restart(arguments);
                } catch (const Progress::Interrupted&) {
                    ::_exit(4);
                } catch (...) {
                }
                ::_exit(3);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        };
        // The terminating run comes first, while the started file does not exist yet, so its
        // absence proves that nothing ran. It must also stop before the swap hook, or the second
        // restart would no longer find the checked contents.
        c.eq(restartInChild(true), 4, "interrupted");
        c.yes(::access("/var/cache/started", F_OK) != 0, "nothing started while terminating");
        c.eq(restartInChild(false), 0, "started");
        c.eq(testsupport::readFile("/var/cache/started"), "checked\n", "what started");
        // Shows that the hook did its work; without a swap, the check on what started would prove
        // nothing.
        c.eq(testsupport::readFile(path), swapped, "the file was swapped");
        SelfUpgrade::testing::setBeforeStart(nullptr);
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// A Ctrl-C between the last look at the run's signals and the new installer's own
// handlers is held back across the restart: it waits, pending, for the new installer,
// rather than ending the process without a word.
TEST_F(SelfUpgradeTest, AnInterruptDuringTheRestartWaitsForTheNewInstaller) {
    const std::string verdict = inPrivateCache([] {
        testsupport::Checks c;
        try {
            demand("version=\"9.0.0\"");
        } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        }
        const std::string path = SelfUpgrade::get_cache_dir() + SelfUpgrade::find_cached_binaries();
        // The new installer's first look at its signals, those held back and those waiting,
        // by a program that leaves them as it found them (a shell would let them through).
        const std::string binary = "#!/bin/cat /proc/self/status\n";
        testsupport::writeFile(path, binary);
        ::chmod(path.c_str(), 0500);
        testsupport::writeFile(path + ".md5sum", md5_hex(binary));
        // The process number is asked for when the hook runs, so the signal goes to the forked
        // child that is restarting and not to the process that set the hook.
        SelfUpgrade::testing::setBeforeStart([] { ::kill(::getpid(), SIGINT); });
        const pid_t child = ::fork();
        // Standard output goes to a file before the restart. The descriptor survives the exec, so
        // what the new program prints can be read afterwards.
        if (child == 0) {
            ::dup2(::open("/var/cache/signals", O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
            char program[] = "installer";
            char* arguments[] = {program, nullptr};
            try {
                SelfUpgrade::restart(arguments);
            } catch (...) {
            }
            ::_exit(3);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        SelfUpgrade::testing::setBeforeStart(nullptr);
        // An interrupt that was not held back would have killed the child, which makes WIFEXITED
        // false; a restart that returned gives status 3.
        c.yes(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the new installer ran to its end");
        const std::string signals = testsupport::readFile("/var/cache/signals");
        // Reads one hexadecimal mask from the status text. The leading newline ties the name to
        // the start of a line. For SigBlk the number is read from 8 characters after the hit, 6
        // for the name and 2 for newline and colon; stoull skips the tab. A field that is not
        // found gives 0 and fails the comparisons below.
        auto maskOf = [&signals](const std::string& field) {
            const std::size_t at = signals.find("\n" + field + ":");
            return at == std::string::npos ? 0ULL : std::stoull(signals.substr(at + field.size() + 2), nullptr, 16);
        };
        // Signal n is bit n-1 in these masks. SIGINT is 2 and gives 0x2; with SIGHUP as 1 and
        // SIGTERM as 15, the three together are 0x4003.
        const unsigned long long sigint = 1ULL << (SIGINT - 1);
        const unsigned long long stops = sigint | 1ULL << (SIGHUP - 1) | 1ULL << (SIGTERM - 1);
        c.eq(maskOf("SigBlk") & stops, stops, "held back");
        // kill addresses the process and not a single thread, so the waiting signal shows in the
        // shared mask ShdPnd. The other bits are masked out, since they do not matter here.
        c.eq(maskOf("ShdPnd") & sigint, sigint, "the interrupt waits");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

// A process that a self-upgrade started and that is asked for yet another version
// refuses, naming both demands and their files; the version it is passes.
TEST_F(SelfUpgradeTest, ARunUpgradesItselfOnce) {
    // Stands for what a self-upgrade hands to the process it starts: the version, a newline and
    // the demanding file.
    set_env("OMNISETUP_SELF_UPGRADED_FOR", "9.0.0\n/mirror/products.inf3");
    // Unlike demand, this gives the document a file name, which the refusal has to quote.
    auto demandIn = [](const std::string& file, const std::string& version) {
        tinybind::Document doc;
        doc.SetValue(file);
        doc.Parse(("<product><exact_required_omnisetup version=\"" + version + "\"/></product>").c_str());
        SelfUpgrade::check_required_OM_version(doc.RootElement());
    };
    // The running version needs no upgrade, so it passes although the variable names another
    // version.
    EXPECT_NO_THROW(demandIn("/mirror/tavix.inf3", SelfUpgrade::installer_version()));
    try {
        demandIn("/mirror/tavix.inf3", "3.0.1");
        ADD_FAILURE() << "a second self-upgrade";
    } catch (const SelfUpgrade::NeedSelfUpgrade&) {
        ADD_FAILURE() << "a second self-upgrade";
    } catch (const error& e) {
        EXPECT_NE(e.getMessage().find("The catalogue demands two versions of Tavix Installer: 9.0.0 in "
                                      "/mirror/products.inf3, which this run has already upgraded itself to, and "
                                      "3.0.1 in /mirror/tavix.inf3. A run upgrades itself only once."),
                  std::string::npos)
            << e.getMessage();
    }
    unset_env("OMNISETUP_SELF_UPGRADED_FOR");
    // The same demand is followed once the variable is gone, so the refusal above came from the
    // variable and not from the demand.
    EXPECT_THROW(demandIn("/mirror/tavix.inf3", "3.0.1"), SelfUpgrade::NeedSelfUpgrade);
}

// Pins down the exact argument list for a restarted installer: the original command line, then the
// current source, target and proxy, the selected releases, and last the switches for the user
// interface.
TEST_F(SelfUpgradeTest, RestartArgumentsRepeatTheCommandLineThenTheSelection) {
    cataloguetest::CatalogueDir dir;
    auto rel = [](const std::string& id) {
        return "<release id=\"" + id + "\" name=\"" + id + "\" version=\"1.0\" upgrade_allowed_from=\"0.1\">" +
               cataloguetest::hostBuild(id + ".inf3") + "</release>";
    };
    dir.write("tavix.inf3", cataloguetest::productFile("tavix", rel("t-1")));
    dir.write("pagesmith.inf3", cataloguetest::productFile("pagesmith", rel("p-1")));
    dir.write("products.inf3",
              cataloguetest::vendorsFile("<product id=\"tavix\" name=\"T\" reference=\"tavix.inf3\"/>"
                                         "<product id=\"pagesmith\" name=\"P\" reference=\"pagesmith.inf3\"/>"));
    auto builds = dir.load();
    Repository repository;
    // The repository is empty, so nothing counts as installed and the two selections below are the
    // only state to pass on.
    builds->detectInstalledReleases(repository);
    builds->selectRelease("tavix", "t-1");
    builds->selectRelease("pagesmith", "p-1");

    char arg0[] = "/usr/sbin/installer";
    char arg1[] = "--source";
    char arg2[] = "first";
    // The closing null ends the list as in a real argv, and the count set below leaves it out. The
    // strings are writable arrays because argv holds pointers to non-const char.
    char* argv[] = {arg0, arg1, arg2, nullptr};
    const int savedArgc = saved_argc;
    char** savedArgv = saved_argv;
    saved_argc = 3;
    saved_argv = argv;
    DownloadProxy proxy;
    proxy.host = "proxy.example";
    proxy.port = 8080;
    char** args = SelfUpgrade::get_arguments_with_state("webUI", SourceUrl("http://mirror.example/products.inf3"),
                                                        "/tmp/target", proxy, builds.get());
    // Put back before the comparison, since argv lives on this test's stack and the globals must
    // not point there after it ends.
    saved_argc = savedArgc;
    saved_argv = savedArgv;
    std::vector<std::string> got;
    for (char** a = args; *a; ++a) got.push_back(*a);
    // The old "--source first" stays and the current source follows it. The release of tavix
    // stands without a product, while that of pagesmith is preceded by its product id.
    const std::vector<std::string> expected = {"/usr/sbin/installer",
                                               "--source",
                                               "first",
                                               "--source",
                                               "http://mirror.example/products.inf3",
                                               "--target",
                                               "/tmp/target",
                                               "--proxy-host",
                                               "proxy.example",
                                               "--proxy-port",
                                               "8080",
                                               "--select-release-id",
                                               "t-1",
                                               "--select-product-id",
                                               "pagesmith",
                                               "--select-release-id",
                                               "p-1",
                                               "--disable-browser",
                                               "--set-user-interaction-mode",
                                               "webUI"};
    EXPECT_EQ(got, expected);
}

}  // namespace
