#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "common/foundation/Error.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/kit/PortHolder.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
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
                const std::string expected =
                    format_text(Messages::getMessageIn(locale, msg::err_port_in_use), port,
                                format_text(Messages::getMessageIn(locale, msg::err_port_holder_unnamed), pid));
                EXPECT_EQ(expected + "\n", portInUseError(port).getMessage()) << locale;
            }
            Messages::setLocale("en_US");
        },
        testsupport::SandboxNetwork::ownLoopback);
}

// Who holds a port while takeOverFromLeftBehind looks at it, and how the holder came to be.
enum class Holder {
    thisProcess,             // the caller itself
    childOfThisProgram,      // this program, its parent this process: an installer's page server
    anotherProgram,          // another program, its parent another program
    thisProgramAnotherUser,  // this program as another user, its parent another program
    leftBehind,              // this program as this user, its parent another program
};

// The processes of one case: the holder, and the parent it was given (none when it is
// this process's own child or this process).
struct HolderTree {
    pid_t holder = -1;
    pid_t parent = -1;
    int port = 0;
    ~HolderTree() {
        for (const pid_t pid : {holder, parent})
            if (pid > 0 && pid != ::getpid()) ::kill(pid, SIGKILL);
        if (parent > 0) ::waitpid(parent, nullptr, 0);
        if (holder > 0 && parent <= 0 && holder != ::getpid()) ::waitpid(holder, nullptr, 0);
    }
};

[[noreturn]] void runAnotherProgram() {
    ::execlp("sleep", "sleep", "1000", static_cast<char*>(nullptr));
    ::_exit(127);
}

// In a child: listens on a loopback port (the descriptor kept across an exec), writes
// "pid port" on report, then goes on as the case has it.
[[noreturn]] void becomeHolder(Holder kind, int report) {
    if (kind == Holder::thisProgramAnotherUser) {
        const gid_t nobodyGroup = 65534;
        const uid_t nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobodyGroup, nobodyGroup, nobodyGroup) != 0 ||
            ::setresuid(nobody, nobody, nobody) != 0)
            ::_exit(126);
    }
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof sin;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&sin), sizeof sin) != 0 ||
        ::listen(listener, 1) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&sin), &length) != 0)
        ::_exit(125);
    const std::string line = std::to_string(::getpid()) + " " + std::to_string(ntohs(sin.sin_port)) + "\n";
    if (::write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(124);
    if (kind == Holder::anotherProgram) runAnotherProgram();
    ::close(report);
    for (;;) ::pause();
}

// Makes the case's holder. Waits until every process of it is as the case has it: the
// report's descriptor closes (on exec, or by hand) once each has got there.
void makeHolder(Holder kind, HolderTree& tree, UniqueFd& own) {
    if (kind == Holder::thisProcess) {
        tree.holder = ::getpid();
        tree.port = listenOnSomePort(own);
        return;
    }
    int ends[2];
    ASSERT_EQ(0, ::pipe2(ends, O_CLOEXEC));
    UniqueFd reading(ends[0]);
    UniqueFd writing(ends[1]);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        reading.reset();
        if (kind == Holder::childOfThisProgram) becomeHolder(kind, writing.get());
        // The holder's parent: it starts the holder, then runs another program, as an
        // installer's page server is handed to a process of another program when the
        // installer ends.
        const pid_t holder = ::fork();
        if (holder < 0) ::_exit(123);
        if (holder == 0) becomeHolder(kind, writing.get());
        runAnotherProgram();
    }
    (kind == Holder::childOfThisProgram ? tree.holder : tree.parent) = child;
    writing.reset();
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = ::read(reading.get(), buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    int pid = 0;
    ASSERT_EQ(2, std::sscanf(text.c_str(), "%d %d", &pid, &tree.port)) << "the holder said: " << text;
    tree.holder = pid;
}

// The process has not ended: neither gone nor a zombie.
bool running(pid_t pid) {
    std::string stat;
    std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/stat"), stat);
    const std::size_t name = stat.rfind(')');
    return name != std::string::npos && name + 2 < stat.size() && stat[name + 2] != 'Z';
}

// A connection to the port that nobody has accepted yet: it waits in the listener's
// queue.
UniqueFd connectTo(int port) {
    UniqueFd client(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sin.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(client.get(), reinterpret_cast<sockaddr*>(&sin), sizeof sin) != 0) client.reset();
    return client;
}

// An installer killed leaves its page server on the wizard's port; the installer started
// again takes its listener over and ends it (and only it). Only a holder that runs this
// very program, as this user, whose parent runs another program is ended, and then its
// listener is this process's: the same socket, never closed, with the connection that
// waited in its queue; this process itself, this program's child (a running installer's
// page server), another program, and this program run by another user are never
// signalled: the port stays theirs.
TEST(PortHolder, OnlyAPageServerThisProgramLeftBehindIsTakenOverAndEnded) {
    testsupport::expectIsolated(testsupport::Isolation{}, [] {
        testsupport::enterPrivateNetwork();
        testsupport::quietLog();
        const struct {
            const char* name;
            Holder kind;
            bool ended;
        } cases[] = {
            {"this process", Holder::thisProcess, false},
            {"a child of this process running this program", Holder::childOfThisProgram, false},
            {"another program, its parent another program", Holder::anotherProgram, false},
            {"this program as another user, its parent another program", Holder::thisProgramAnotherUser, false},
            {"this program as this user, its parent another program", Holder::leftBehind, true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            HolderTree tree;
            UniqueFd own;
            ASSERT_NO_FATAL_FAILURE(makeHolder(c.kind, tree, own));
            ASSERT_GT(tree.port, 0);
            ASSERT_FALSE(portIsFree(tree.port));
            EXPECT_EQ(c.ended, heldByLeftBehindOnly(tree.port));
            const UniqueFd waiting = connectTo(tree.port);
            ASSERT_TRUE(waiting);
            const ListeningSocket taken = takeOverFromLeftBehind(tree.port);
            EXPECT_EQ(c.ended, static_cast<bool>(taken.fd));
            EXPECT_EQ(!c.ended, running(tree.holder));
            EXPECT_FALSE(portIsFree(tree.port));
            const std::optional<PortHolder> now = findPortHolder(tree.port);
            ASSERT_TRUE(now);
            if (!c.ended) {
                EXPECT_EQ(EADDRINUSE, taken.problem);
                EXPECT_EQ(std::to_string(tree.holder), now->pid);
                continue;
            }
            EXPECT_EQ(std::to_string(::getpid()), now->pid);
            // The connection that came before the hand-over is accepted from the socket
            // taken over: the listener was never closed.
            pollfd ready{taken.fd.get(), POLLIN, 0};
            ASSERT_EQ(1, ::poll(&ready, 1, 10000));
            const UniqueFd accepted(::accept4(taken.fd.get(), nullptr, nullptr, SOCK_CLOEXEC));
            EXPECT_TRUE(accepted);
        }
    });
}

}  // namespace
