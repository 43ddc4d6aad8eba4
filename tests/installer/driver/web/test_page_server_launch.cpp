#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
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
    if (extra[0]) commandLine.push_back(extra);
    return testsupport::rebuildOptions(commandLine);
}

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
        const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        sin.sin_port = htons(8447);
        sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(0, ::bind(holder, reinterpret_cast<sockaddr*>(&sin), sizeof sin));
        ASSERT_EQ(0, ::listen(holder, 1));
        std::string comm;
        std::getline(std::ifstream("/proc/self/comm"), comm);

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

}  // namespace
