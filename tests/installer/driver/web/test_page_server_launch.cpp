/*
 * These tests check what happens before the web interface's page server runs: which certificate
 * path the options end up with, and how a start is refused while port 8447 is taken. Each case
 * first rebuilds the options from a command line, because the driver calls work on those options.
 * The port cases then hold 8447, once from the test process itself and once from a forked child,
 * and compare the whole text of the error thrown by the start.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/UniqueFd.h"
#include "installer/driver/web/PageServerLaunch.h"
#include "installer/options/Options.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/OptionStore.h"

namespace {

// The certificate is made under the real home folder: each case runs in a child with a
// private, empty tmpfs over it.
Options& webOptions(const char* extra) {
    std::vector<std::string> commandLine{"installer", "--web-interface"};
    // An empty extra adds no word at all, so webOptions("") parses just "installer
    // --web-interface".
    if (extra[0]) commandLine.push_back(extra);
    return testsupport::rebuildOptions(commandLine);
}

// Three rounds share one home folder, so their order matters: the run without SSL must come first,
// while no certificate exists, and the last round needs the file the second one made. The equal
// modification time then shows that the file was reused.
TEST(PageServerLaunch, CertificateDefaultOfWebMode) {
    testsupport::expectIsolated(testsupport::privateMountsNoTmpfs, [] {
        testsupport::quietLog();
        const std::string home = get_home_dir();
        testsupport::mountTmpfs(home.c_str());
        const std::string expected = home + "/.omnisetup/omnisetup.pem";

        Options& withoutSsl = webOptions("--without-ssl");
        driver::fillCertificateDefault(withoutSsl);
        EXPECT_EQ("", withoutSsl.sslCertificate);
        EXPECT_FALSE(fileops::exists(expected));

        Options& plain = webOptions("");
        driver::fillCertificateDefault(plain);
        EXPECT_EQ(expected, plain.sslCertificate);
        struct stat st {};
        ASSERT_EQ(0, ::stat(expected.c_str(), &st));
        EXPECT_EQ(0600u, st.st_mode & 0777);
        const time_t made = st.st_mtime;

        Options& again = webOptions("");
        driver::fillCertificateDefault(again);
        EXPECT_EQ(expected, again.sslCertificate);
        ASSERT_EQ(0, ::stat(expected.c_str(), &st));
        EXPECT_EQ(made, st.st_mtime) << "made once";
    });
}

// The wizard's port held by another program: the start says so at once, naming the
// holder, before any certificate is made or child started, and nothing about packages.
TEST(PageServerLaunch, APortInUseIsSaidAtOnceWithItsHolder) {
    testsupport::expectIsolated(testsupport::privateMountsNoTmpfs, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        const std::string home = get_home_dir();
        testsupport::mountTmpfs(home.c_str());
        // The holder is this very process, which is why the expected message carries its own pid
        // and the name read from /proc/self/comm.
        const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        sin.sin_port = htons(8447);
        sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(0, ::bind(holder, reinterpret_cast<sockaddr*>(&sin), sizeof sin));
        ASSERT_EQ(0, ::listen(holder, 1));
        std::string comm;
        std::getline(std::ifstream("/proc/self/comm"), comm);

        // SSL stays on here, so a start that reached the certificate step would leave
        // omnisetup.pem behind; the check after the catch relies on that.
        webOptions("");
        try {
            driver::start_page_server();
            ADD_FAILURE() << "started";
        } catch (const error& e) {
            EXPECT_EQ("The web interface cannot start: port 8447 is in use by " + comm + " (pid " +
                          std::to_string(::getpid()) + "). Stop it, then start the installer again.\n",
                      e.getMessage());
            EXPECT_EQ(errkind::blockedStart, e.kind());
        }
        EXPECT_FALSE(fileops::exists(home + "/.omnisetup/omnisetup.pem")) << "said before anything else";
        ::close(holder);
    });
}

// How a program holds the wizard's port.
struct Hold {
    const char* name;
    int family;
    const char* address;
    // False leaves the socket bound without listening, which is enough to make another bind to the
    // port fail.
    bool listens;
};

// A local user's program (nobody, named portkeeper) that holds the wizard's port as the
// case has it; it writes its pid on report once it does.
pid_t startHolding(const Hold& hold, int report) {
    const pid_t pid = ::fork();
    // The parent returns here, with -1 if the fork failed. The child never returns to the test's
    // code: it either leaves through _exit or pauses until it is killed.
    if (pid != 0) return pid;
    const gid_t nobodyGroup = 65534;
    const uid_t nobody = 65534;
    // The groups go before the user id, since a process that has given up root may no longer
    // change them.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(nobodyGroup, nobodyGroup, nobodyGroup) != 0 ||
        ::setresuid(nobody, nobody, nobody) != 0 || ::prctl(PR_SET_NAME, "portkeeper") != 0)
        ::_exit(126);
    const int socket = ::socket(hold.family, SOCK_STREAM, 0);
    // Large enough for either family; length records how much of it the chosen address really
    // uses, as bind expects.
    sockaddr_storage where{};
    socklen_t length = 0;
    if (hold.family == AF_INET6) {
        auto& sin6 = reinterpret_cast<sockaddr_in6&>(where);
        sin6.sin6_family = AF_INET6;
        sin6.sin6_port = htons(8447);
        ::inet_pton(AF_INET6, hold.address, &sin6.sin6_addr);
        length = sizeof sin6;
    } else {
        auto& sin = reinterpret_cast<sockaddr_in&>(where);
        sin.sin_family = AF_INET;
        sin.sin_port = htons(8447);
        ::inet_pton(AF_INET, hold.address, &sin.sin_addr);
        length = sizeof sin;
    }
    if (::bind(socket, reinterpret_cast<sockaddr*>(&where), length) != 0 || (hold.listens && ::listen(socket, 1) != 0))
        ::_exit(125);
    // Written only after bind and listen succeeded, so the parent's read doubles as the signal
    // that the port is held.
    const std::string line = std::to_string(::getpid()) + "\n";
    if (::write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(124);
    ::close(report);
    for (;;) ::pause();
}

// The wizard's port held by a local user's program, whichever way it holds it (listening
// on every address or on one, or only bound, which no table of /proc lists): the start
// names the program and its pid every time it is tried, never "another program".
TEST(PageServerLaunch, APortHeldByAnotherProgramIsNamedWithItsHolderEveryTime) {
    testsupport::expectIsolated(testsupport::privateMountsNoTmpfs, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        testsupport::mountTmpfs(get_home_dir().c_str());
        webOptions("--without-ssl");
        const Hold holds[] = {
            {"listening on every address", AF_INET6, "::", true},
            {"listening on 127.0.0.1", AF_INET, "127.0.0.1", true},
            {"bound to every address, not listening", AF_INET, "0.0.0.0", false},
            {"bound to ::1, not listening", AF_INET6, "::1", false},
        };
        // Each holder is killed and reaped before the next round, because the next one binds the
        // same port.
        for (const Hold& hold : holds) {
            SCOPED_TRACE(hold.name);
            int ends[2];
            ASSERT_EQ(0, ::pipe2(ends, O_CLOEXEC));
            UniqueFd reading(ends[0]);
            UniqueFd writing(ends[1]);
            const pid_t holder = startHolding(hold, writing.get());
            ASSERT_GT(holder, 0);
            // The parent's copy of the write end must close, or a child that died before reporting
            // would leave the read below waiting forever instead of seeing end of file.
            writing.reset();
            char said[32] = {};
            const ssize_t n = ::read(reading.get(), said, sizeof said - 1);
            EXPECT_GT(n, 0) << "the program could not hold the port";
            // A plain condition rather than a fatal assertion, so that the child is still killed
            // and reaped when it reported nothing.
            if (n > 0) {
                for (int attempt = 1; attempt <= 3; ++attempt) {
                    SCOPED_TRACE("start " + std::to_string(attempt));
                    try {
                        driver::start_page_server();
                        ADD_FAILURE() << "started";
                    } catch (const error& e) {
                        EXPECT_EQ("The web interface cannot start: port 8447 is in use by portkeeper (pid " +
                                      std::to_string(holder) + "). Stop it, then start the installer again.\n",
                                  e.getMessage());
                    }
                }
            }
            ::kill(holder, SIGKILL);
            ::waitpid(holder, nullptr, 0);
        }
    });
}

}  // namespace
