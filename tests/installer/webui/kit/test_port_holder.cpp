#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "common/foundation/Error.h"
#include "common/foundation/MessageFormat.h"
#include "common/foundation/Messages.h"
#include "common/foundation/UniqueFd.h"
#include "installer/webui/kit/PortHolder.h"
#include "support/Sandbox.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

// A loopback listener on a port the system picks; its port.
int listenOnSomePort(UniqueFd& socket) {
    socket = UniqueFd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(socket.get(), reinterpret_cast<sockaddr*>(&sin), sizeof sin) != 0) return -1;
    if (::listen(socket.get(), 1) != 0) return -1;
    socklen_t length = sizeof sin;
    ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&sin), &length);
    return ntohs(sin.sin_port);
}

// Any local user names their process as they like: the name of the port's holder reaches
// root's terminal with its control bytes written out, never as escape sequences.
TEST(PortHolder, ControlBytesInTheHoldersNameAreShownEscaped) {
    char saved[17] = {};
    ASSERT_EQ(0, ::prctl(PR_GET_NAME, saved));
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"a\rb\x7f" "c", "a\\x0db\\x7fc"},
        // The C1 controls CSI and OSC, as a UTF-8 terminal reads them.
        {"\xc2\x9b" "2J\xc2\x9d" "0;x\x07", "\\xc2\\x9b2J\\xc2\\x9d0;x\\x07"},
        {"plain-name", "plain-name"},
    };
    UniqueFd holder;
    const int port = listenOnSomePort(holder);
    ASSERT_GT(port, 0);
    for (const auto& c : cases) {
        ASSERT_EQ(0, ::prctl(PR_SET_NAME, c.name));
        const std::optional<PortHolder> found = findPortHolder(port);
        const std::string message = portInUseError(port).getMessage();
        ::prctl(PR_SET_NAME, saved);
        ASSERT_TRUE(found) << c.shown;
        EXPECT_EQ(c.shown, found->name);
        EXPECT_EQ(std::to_string(::getpid()), found->pid);
        EXPECT_NE(std::string::npos, message.find(std::string(c.shown) + " (pid " + found->pid + ")")) << message;
        EXPECT_EQ(std::string::npos, message.find('\x1b')) << c.shown;
        EXPECT_EQ(std::string::npos, message.find("\xc2\x9b")) << c.shown;
        EXPECT_EQ(std::string::npos, message.find("\xc2\x9d")) << c.shown;
    }
}

// A holder without a name is told in the run's language, with its pid: the operator
// can end it by that.
TEST(PortHolder, ANamelessHolderIsSaidInTheRunsLanguage) {
    testsupport::Sandbox::expect(
        [] {
            UniqueFd holder;
            const int port = listenOnSomePort(holder);
            ASSERT_GT(port, 0);
            ASSERT_EQ(0, ::prctl(PR_SET_NAME, ""));
            const std::string pid = std::to_string(::getpid());
            for (const char* locale : {"en_US", "de_DE"}) {
                Messages::setLocale(locale);
                const std::string expected = format_text(
                    Messages::getMessageIn(locale, "err_port_in_use"), port,
                    format_text(Messages::getMessageIn(locale, "err_port_holder_unnamed"), pid));
                EXPECT_EQ(expected + "\n", portInUseError(port).getMessage()) << locale;
            }
            Messages::setLocale("en_US");
        },
        testsupport::SandboxNetwork::ownLoopback);
}

}  // namespace
