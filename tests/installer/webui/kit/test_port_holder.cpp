#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "common/foundation/Error.h"
#include "common/foundation/UniqueFd.h"
#include "installer/webui/kit/PortHolder.h"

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
        const std::string described = describePortHolder(port);
        const std::string message = portInUseError(port).getMessage();
        ::prctl(PR_SET_NAME, saved);
        EXPECT_EQ(std::string(c.shown) + " (pid " + std::to_string(::getpid()) + ")", described) << c.shown;
        EXPECT_EQ(std::string::npos, message.find('\x1b')) << c.shown;
        EXPECT_EQ(std::string::npos, message.find("\xc2\x9b")) << c.shown;
        EXPECT_EQ(std::string::npos, message.find("\xc2\x9d")) << c.shown;
    }
}

}  // namespace
