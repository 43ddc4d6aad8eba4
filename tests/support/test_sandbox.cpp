// The sandbox the package tests stand on: what is written inside stays inside, what
// the machine holds is seen inside, and nothing started inside outlives it.

#include "support/Sandbox.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/foundation/ShellQuote.h"
#include "support/Commands.h"
#include "support/Scratch.h"

using testsupport::commandOutput;
using testsupport::readFile;
using testsupport::Sandbox;
using testsupport::SandboxNetwork;
using testsupport::ScratchDir;
using testsupport::writeFile;

namespace {

const std::string marker = "omnisetup-sandbox-test-" + std::to_string(::getpid());

// Places the installer and the package managers write, one in each covered folder.
const char* const writtenPlaces[] = {"/etc/apt/sources.list.d",
                                     "/var/lib/dpkg",
                                     "/var/helvarine",
                                     "/usr/local/tvx/bin",
                                     "/opt",
                                     "/tmp",
                                     "/root",
                                     "/run"};

TEST(Sandbox, WritesStayInsideAndTheMachineIsSeen) {
    ScratchDir dir("sandbox-test");
    writeFile(dir.path + "/seen", "machine");
    const std::string verdict = Sandbox::run([&] {
        std::string failures;
        if (readFile(dir.path + "/seen") != "machine") failures += "a file of the machine is not seen; ";
        writeFile(dir.path + "/seen", "sandbox");
        for (const char* place : writtenPlaces) {
            const std::string file = std::string(place) + "/" + marker;
            if (std::system(("mkdir -p " + shell_quote(place) + " && echo x > " + shell_quote(file)).c_str()) != 0 ||
                readFile(file) != "x\n")
                failures += "cannot write " + file + "; ";
        }
        // Relative paths from a folder below an overlay lead into the overlay too.
        if (::chdir(dir.path.c_str()) != 0 || std::system("echo x > relative") != 0)
            failures += "cannot write a relative path; ";
        if (std::system("/usr/bin/dpkg --add-architecture armel") != 0) failures += "dpkg cannot write its database; ";
        return failures;
    });
    EXPECT_EQ(verdict, "");
    EXPECT_EQ(readFile(dir.path + "/seen"), "machine");
    for (const char* place : writtenPlaces) EXPECT_NE(::access((std::string(place) + "/" + marker).c_str(), F_OK), 0);
    EXPECT_NE(::access((dir.path + "/relative").c_str(), F_OK), 0);
    EXPECT_NE(::access("/var/helvarine", F_OK), 0) << "a folder made inside is left on the machine";
    EXPECT_EQ(commandOutput("dpkg --print-foreign-architectures | grep -c armel"), "0\n");
}

// The installer's log folder starts empty in a sandbox, whatever the machine's log
// holds, so that a test reads only what was run inside. The machine here is itself a
// sandbox, whose log holds an earlier run's lines: a sandbox made inside it sees the
// rest of /var/log but no installer's log, and the outer one's stays as it was.
TEST(Sandbox, TheInstallersLogFolderStartsEmpty) {
    Sandbox::expect([] {
        ASSERT_EQ(std::system("mkdir -p /var/log/tavix/install"), 0);
        writeFile("/var/log/tavix/install/omnisetup3.log", "an earlier run\n");
        writeFile("/var/log/" + marker, "seen\n");
        const std::string inside = commandOutput(
            "sh " + shell_quote(Sandbox::script()) + " sh -c " +
            shell_quote("cat /var/log/" + marker + "; ls -A /var/log/tavix 2>/dev/null | sed 's/^/left: /'; "
                        "mkdir -p /var/log/tavix/install && echo new > /var/log/tavix/install/omnisetup3.log"));
        EXPECT_EQ(inside, "seen\n");
        EXPECT_EQ(readFile("/var/log/tavix/install/omnisetup3.log"), "an earlier run\n");
    });
}

TEST(Sandbox, CommandsRunInsideWithTheirStatus) {
    int status = -1;
    const std::string out =
        Sandbox::commandOutput("echo inside > /etc/" + marker + " && cat /etc/" + marker + " && exit 3", &status);
    EXPECT_EQ(out, "inside\n");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_NE(::access(("/etc/" + marker).c_str(), F_OK), 0);
}

TEST(Sandbox, NothingStartedInsideOutlivesIt) {
    const std::string sleeper = "sleep 86" + std::to_string(::getpid() % 1000);
    Sandbox::expect([&] { ASSERT_EQ(std::system(("setsid " + sleeper + " >/dev/null 2>&1 &").c_str()), 0); });
    int status = -1;
    Sandbox::commandOutput("setsid " + sleeper + " >/dev/null 2>&1 &", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(commandOutput("pgrep -c -f -x " + shell_quote(sleeper)), "0\n");
}

TEST(Sandbox, PrivateSystemVIpc) {
    const std::string before = commandOutput("ipcs -m | wc -l");
    Sandbox::expect([] { ASSERT_EQ(std::system("ipcmk -M 4096 >/dev/null"), 0); });
    EXPECT_EQ(commandOutput("ipcs -m | wc -l"), before);
}

// A stream socket on 127.0.0.1: listening on port (0: the system's choice), or
// connected to it. -1 when that cannot be done.
int loopbackSocket(int port, bool listening) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_port = htons(static_cast<uint16_t>(port));
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* address = reinterpret_cast<sockaddr*>(&sin);
    const bool done = listening ? ::bind(fd, address, sizeof sin) == 0 && ::listen(fd, 4) == 0
                                : ::connect(fd, address, sizeof sin) == 0;
    if (done) return fd;
    ::close(fd);
    return -1;
}

int portOf(int fd) {
    sockaddr_in sin{};
    socklen_t length = sizeof sin;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sin), &length);
    return ntohs(sin.sin_port);
}

// A port the machine's program holds is taken in the machine's network and free in a
// sandbox's own, where loopback works for what the body serves itself.
TEST(Sandbox, TheMachinesNetworkOrOneOfItsOwn) {
    const int held = loopbackSocket(0, true);
    ASSERT_GE(held, 0);
    const int port = portOf(held);
    struct Case {
        SandboxNetwork network;
        bool machineSeen;
    };
    for (const Case& c : {Case{SandboxNetwork::host, true}, Case{SandboxNetwork::ownLoopback, false}}) {
        SCOPED_TRACE(c.machineSeen ? "the machine's network" : "a network of its own");
        Sandbox::expect(
            [&] {
                const int toMachine = loopbackSocket(port, false);
                EXPECT_EQ(toMachine >= 0, c.machineSeen) << "the machine's listener reached";
                const int own = loopbackSocket(port, true);
                EXPECT_EQ(own >= 0, !c.machineSeen) << "the machine's port free";
                if (own >= 0) {
                    const int client = loopbackSocket(port, false);
                    EXPECT_GE(client, 0) << "loopback is up";
                    ::close(client);
                    ::close(own);
                }
                ::close(toMachine);
            },
            c.network);
    }
    ::close(held);
}

}  // namespace
