#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <tinyxml.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "common/foundation/Error.h"
#include "common/foundation/WebUiTransport.h"
#include "common/messagestore/MessageFormat.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"

// The socket lives at a fixed path under /tmp: this whole test program runs in a
// private mount namespace with its own empty /tmp.
namespace {
class PrivateTmp : public ::testing::Environment {
public:
    void SetUp() override {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0) {
            std::perror("private /tmp");
            std::abort();  // never touch the machine's real /tmp
        }
    }
};
::testing::Environment* const privateTmp = ::testing::AddGlobalTestEnvironment(new PrivateTmp);

// In a client process: where it tells the test that it has connected.
int connectedSignal = -1;

int connectRaw() {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, WebUiTransport::socketPath);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        std::perror("connect");
        ::_exit(10);
    }
    // Connected means queued in the listener's backlog, in order.
    if (connectedSignal >= 0 && ::write(connectedSignal, "c", 1) != 1) ::_exit(12);
    return fd;
}

void sendAll(int fd, const std::string& bytes) {
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) ::_exit(11);
}

std::string readToEnd(int fd) {
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    return out;
}

// A client process; what it read back arrives on the returned descriptor.
struct Client {
    pid_t pid;
    int result;
    int connected;
    std::string collect() {
        ::close(connected);
        std::string got = readToEnd(result);
        ::close(result);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return got;
    }
};

Client spawnClient(const std::function<std::string()>& body) {
    int fds[2];
    int signal[2];
    if (::pipe(fds) != 0 || ::pipe(signal) != 0) throw std::runtime_error("pipe");
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::close(signal[0]);
        connectedSignal = signal[1];
        std::string got;
        try {
            got = body();
        } catch (const error& e) {
            got = "error: " + e.getMessage();
        } catch (...) {
            got = "exception";
        }
        sendAll(fds[1], got);
        ::_exit(0);
    }
    ::close(fds[1]);
    ::close(signal[1]);
    return Client{pid, fds[0], signal[0]};
}

// Sends raw bytes (in pieces of the given size), then reads the answer to the end.
Client rawClient(const std::string& bytes, std::size_t piece = 0, bool closeEarly = false) {
    return spawnClient([=] {
        int fd = connectRaw();
        if (piece == 0) {
            sendAll(fd, bytes);
        } else {
            for (std::size_t i = 0; i < bytes.size(); i += piece) {
                sendAll(fd, bytes.substr(i, piece));
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        if (closeEarly) {
            ::close(fd);
            return std::string();
        }
        ::shutdown(fd, SHUT_WR);
        std::string answer = readToEnd(fd);
        ::close(fd);
        return answer;
    });
}

TiXmlDocument answer(const char* status) {
    TiXmlDocument doc;
    doc.Parse((std::string("<omnisetup>\n  <status>") + status + "</status>\n</omnisetup>").c_str());
    return doc;
}

// Returns once a client just forked is in the backlog, so that the next one started
// connects after it and the order of connections is known.
void letClientConnect(const Client& client) {
    char c = 0;
    ASSERT_EQ(::read(client.connected, &c, 1), 1) << "the client ended without connecting";
}
}  // namespace

TEST(WebUiTransport, FramingBothWaysAndOwnerOnlySocket) {
    testsupport::LogFile log;
    mode_t old = ::umask(022);
    WebUiTransport server(WebUiTransport::server);
    ::umask(old);
    struct stat st;
    ASSERT_EQ(::stat(WebUiTransport::socketPath, &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    const std::string payload = "<request><x/>1234</request>";  // 27 bytes, one at a time
    ASSERT_EQ(payload.size(), 27u);
    Client client = rawClient("27\n" + payload, 1);
    server.wait();
    EXPECT_EQ(server.getRequest(), payload);
    server.sendAnswer(answer("ok"));
    const std::string printed = "<omnisetup><status>ok</status></omnisetup>";
    EXPECT_EQ(client.collect(), std::to_string(printed.size()) + "\n" + printed);
    EXPECT_EQ(log.text().find("answer sent"), std::string::npos) << "its sender logs it, masked: " << log.text();
}

TEST(WebUiTransport, ClientRequestAgainstTheServer) {
    WebUiTransport server(WebUiTransport::server);
    Client client = spawnClient([] {
        WebUiTransport side(WebUiTransport::client);
        return side.request("<request/>");
    });
    server.wait();
    EXPECT_EQ(server.getRequest(), "<request/>");
    server.sendAnswer(answer("busy"));
    EXPECT_EQ(client.collect(), "<omnisetup><status>busy</status></omnisetup>");
}

// A request up to the bound is read whole; one byte more is refused by its length,
// unread, and the client still gets the refusal its server answers.
TEST(WebUiTransport, RequestsBeyondTheBoundAreRefusedUnreadWithAnAnswer) {
    WebUiTransport server(WebUiTransport::server);
    for (const std::size_t length : {WebUiTransport::maxRequestLength, WebUiTransport::maxRequestLength + 1}) {
        SCOPED_TRACE(length);
        const std::string request = "<request/>" + std::string(length - 10, ' ');
        Client client = spawnClient([&request] {
            WebUiTransport side(WebUiTransport::client);
            return side.request(request);
        });
        server.wait();
        if (length == WebUiTransport::maxRequestLength) {
            EXPECT_EQ(server.getRequest(), request);
            server.sendAnswer(answer("ok"));
            EXPECT_EQ(client.collect(), "<omnisetup><status>ok</status></omnisetup>");
            continue;
        }
        try {
            server.getRequest();
            ADD_FAILURE() << "not refused";
        } catch (const error& e) {
            EXPECT_EQ(e.getMessage(), WebUiTransport::requestTooLarge().getMessage());
            EXPECT_EQ(e.getMessage(),
                      "The request is larger than the 3145728 bytes the installer reads from a page.\n");
        }
        server.sendAnswer(answer("refused"));
        EXPECT_EQ(client.collect(), "<omnisetup><status>refused</status></omnisetup>");
    }
    // A length no request has: refused as soon as it passes the bound.
    Client absurd = rawClient("99999999999999999999\nx");
    server.wait();
    EXPECT_THROW(server.getRequest(), error);
    server.sendAnswer(answer("refused"));
    EXPECT_EQ(absurd.collect(), "47\n<omnisetup><status>refused</status></omnisetup>");
}

// A request within the length whose elements and attributes would cost its reader
// fifty times its length is refused before anything parses it; one at the bound of
// both is read.
TEST(WebUiTransport, RequestsOfNothingButMarkupAreRefusedBeyondTheirBound) {
    WebUiTransport server(WebUiTransport::server);
    const std::size_t bound = WebUiTransport::maxRequestMarkup;
    struct Row {
        const char* what;
        std::string request;
        bool read;
    } rows[] = {
        {"markup up to the bound", std::string(bound, '<'), true},
        {"one element more", std::string(bound + 1, '<'), false},
        {"attributes and elements mixed, one more", std::string(bound / 2, '<') + std::string(bound / 2 + 1, '='),
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_LE(row.request.size(), WebUiTransport::maxRequestLength);
        const std::string request = row.request;
        Client client = spawnClient([&request] {
            WebUiTransport side(WebUiTransport::client);
            return side.request(request);
        });
        server.wait();
        if (row.read) {
            EXPECT_EQ(server.getRequest(), request);
        } else {
            try {
                server.getRequest();
                ADD_FAILURE() << "not refused";
            } catch (const error& e) {
                EXPECT_EQ(e.getMessage(),
                          "The request holds more than the 262144 elements and attributes the installer reads from "
                          "a page.\n");
            }
        }
        server.sendAnswer(answer("done"));
        EXPECT_EQ(client.collect(), "<omnisetup><status>done</status></omnisetup>");
    }
}

TEST(WebUiTransport, EmptyRequestAndAnswerSentTwice) {
    testsupport::LogFile log;
    WebUiTransport server(WebUiTransport::server);
    Client client = rawClient("0\n");
    server.wait();
    EXPECT_EQ(server.getRequest(), "");
    server.sendAnswer(answer("ok"));
    server.sendAnswer(answer("again"));
    EXPECT_EQ(client.collect(), "42\n<omnisetup><status>ok</status></omnisetup>");
    const std::string again = "<omnisetup><status>again</status></omnisetup>";
    EXPECT_NE(
        log.text().find("Warning: XML answer is already sent (try to send " + std::to_string(again.size()) + " bytes)"),
        std::string::npos)
        << log.text();
    EXPECT_EQ(log.text().find(again), std::string::npos) << "what an answer holds is for its sender to mask";
}

TEST(WebUiTransport, TimeOutWithoutRequests) {
    WebUiTransport server(WebUiTransport::server);
    WebUiTransport::setWaitLimitForTesting(std::chrono::milliseconds(200));
    EXPECT_THROW(server.wait(), WebUiTransport::timeout);
    // A client that connects and then says nothing does not hold the server forever
    // either: it stays connected, silent, until the server has given up on it.
    int release[2];
    ASSERT_EQ(::pipe(release), 0);
    Client silent = spawnClient([release] {
        ::close(release[1]);
        int fd = connectRaw();
        char c;
        while (::read(release[0], &c, 1) > 0) {
        }
        ::close(fd);
        return std::string();
    });
    ::close(release[0]);
    letClientConnect(silent);
    EXPECT_THROW(server.wait(), WebUiTransport::timeout);
    ::close(release[1]);
    WebUiTransport::setWaitLimitForTesting(std::chrono::seconds(1800));
    silent.collect();
}

// Broken requests end their connection; the next client is served.
TEST(WebUiTransport, BrokenRequestsAreDropped) {
    struct Case {
        const char* name;
        std::string bytes;
        bool closeEarly;
    } cases[] = {
        {"ends before the payload", "10\nabc", true},
        {"ends inside the length", "12", true},
        {"not a length", "abc\n<request/>", false},
        {"more than announced", "3\nabcdef", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogFile log;
        WebUiTransport server(WebUiTransport::server);
        WebUiTransport::setWaitLimitForTesting(std::chrono::seconds(30));
        Client broken = rawClient(c.bytes, 0, c.closeEarly);
        letClientConnect(broken);
        Client good = rawClient("5\nhello");
        server.wait();
        EXPECT_EQ(server.getRequest(), "hello");
        server.sendAnswer(answer("ok"));
        EXPECT_EQ(good.collect(), "42\n<omnisetup><status>ok</status></omnisetup>");
        EXPECT_EQ(broken.collect(), "");  // dropped without an answer
        EXPECT_NE(log.text().find("ERROR: read xml_command to buf: "), std::string::npos) << log.text();
        WebUiTransport::setWaitLimitForTesting(std::chrono::seconds(1800));
    }
}

// A second client waits in the backlog while the first one's request trickles in;
// the server sleeps meanwhile instead of finding the listener ready again and again.
TEST(WebUiTransport, SecondClientWaitsWithoutSpinning) {
    WebUiTransport server(WebUiTransport::server);
    Client first = spawnClient([] {
        int fd = connectRaw();
        sendAll(fd, "10\nfirst");
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        sendAll(fd, "-half");
        ::shutdown(fd, SHUT_WR);
        std::string a = readToEnd(fd);
        ::close(fd);
        return a;
    });
    letClientConnect(first);
    Client second = rawClient("6\nsecond");
    letClientConnect(second);

    struct rusage before, after;
    getrusage(RUSAGE_THREAD, &before);
    server.wait();
    getrusage(RUSAGE_THREAD, &after);
    EXPECT_EQ(server.getRequest(), "first-half");
    long wakeups = after.ru_nvcsw - before.ru_nvcsw;
    double cpu = (after.ru_utime.tv_sec - before.ru_utime.tv_sec) + (after.ru_stime.tv_sec - before.ru_stime.tv_sec) +
                 (after.ru_utime.tv_usec - before.ru_utime.tv_usec) / 1e6 +
                 (after.ru_stime.tv_usec - before.ru_stime.tv_usec) / 1e6;
    EXPECT_LT(wakeups, 50);
    EXPECT_LT(cpu, 0.2);

    server.sendAnswer(answer("one"));
    server.wait();
    EXPECT_EQ(server.getRequest(), "second");
    server.sendAnswer(answer("two"));
    EXPECT_EQ(first.collect(), "43\n<omnisetup><status>one</status></omnisetup>");
    EXPECT_EQ(second.collect(), "43\n<omnisetup><status>two</status></omnisetup>");
}

// A socket file as an installer that ended without cleaning up leaves it: bound, then
// nobody listening. Owned by uid afterwards.
void leaveSocketFile(uid_t uid) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, WebUiTransport::socketPath);
    ASSERT_EQ(0, ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr));
    ::close(fd);
    ASSERT_EQ(0, ::lchown(WebUiTransport::socketPath, uid, uid));
}

TEST(WebUiTransport, StaleSocketFileAndLastHandle) {
    leaveSocketFile(0);
    {
        WebUiTransport server(WebUiTransport::server);
        struct stat st;
        ASSERT_EQ(::stat(WebUiTransport::socketPath, &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        {
            WebUiTransport second(WebUiTransport::client);  // the mode of later handles is not looked at
            WebUiTransport copy(second);
        }
        EXPECT_EQ(::stat(WebUiTransport::socketPath, &st), 0) << "released while a handle remains";
        Client client = rawClient("2\nhi");
        server.wait();
        EXPECT_EQ(server.getRequest(), "hi");
        server.sendAnswer(answer("ok"));
        client.collect();
    }
    struct stat st;
    EXPECT_NE(::stat(WebUiTransport::socketPath, &st), 0) << "socket file left behind";
}

// Anything else at the socket's path, put there by a local user or another program,
// stays where it is: the installer says what is in the way and stops at once.
TEST(WebUiTransport, WhatIsInTheWayIsNamedAndLeftAlone) {
    const std::string path = WebUiTransport::socketPath;
    const std::string advice = ". Remove it if no installer is running, then start the installer again.\n";
    testsupport::writeFile("/tmp/target", "secret of root");
    int listening = -1;
    const struct {
        const char* name;
        std::function<void()> plant;
        std::string what;
    } cases[] = {
        {"dangling link", [&] { ::symlink("/tmp/nowhere", path.c_str()); },
         "there is a symbolic link to /tmp/nowhere, owned by root (uid 0)"},
        {"link to a file", [&] { ::symlink("/tmp/target", path.c_str()); },
         "there is a symbolic link to /tmp/target, owned by root (uid 0)"},
        {"directory", [&] { ::mkdir(path.c_str(), 0777); }, "there is a directory, owned by root (uid 0)"},
        {"file", [&] { testsupport::writeFile(path, "x"); }, "there is a regular file, owned by root (uid 0)"},
        {"fifo", [&] { ::mkfifo(path.c_str(), 0666); }, "there is a special file, owned by root (uid 0)"},
        {"another user's socket", [&] { leaveSocketFile(65534); }, "there is a socket owned by nobody (uid 65534)"},
        {"a socket in use",
         [&] {
             leaveSocketFile(0);
             ::unlink(path.c_str());
             listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             std::strcpy(addr.sun_path, path.c_str());
             ::bind(listening, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
             ::listen(listening, 1);
         },
         "there is a socket on which another program listens"},
    };
    for (const auto& c : cases) {
        c.plant();
        struct stat before {};
        ASSERT_EQ(0, ::lstat(path.c_str(), &before)) << c.name;
        EXPECT_TRUE(testsupport::raisesError([] { WebUiTransport server(WebUiTransport::server); }, errkind::blockedStart,
                                             "The web interface cannot create its socket " + path + ": " + c.what + advice))
            << c.name;
        struct stat after {};
        ASSERT_EQ(0, ::lstat(path.c_str(), &after)) << c.name << ": removed";
        EXPECT_EQ(before.st_ino, after.st_ino) << c.name << ": replaced";
        if (S_ISDIR(after.st_mode))
            ::rmdir(path.c_str());
        else
            ::unlink(path.c_str());
        if (listening >= 0) ::close(listening);
        listening = -1;
    }
    EXPECT_EQ("secret of root", testsupport::readFile("/tmp/target"));
}

// The page server is a forked child of the installer and inherits its transport:
// when the child's handles go, the installer's socket file must stay.
TEST(WebUiTransport, ForkedChildKeepsTheServersSocketFile) {
    WebUiTransport server(WebUiTransport::server);
    Client child = spawnClient([&server] {
        { WebUiTransport side(WebUiTransport::client); }
        // A child that unwinds its stack ends the handle it inherited, and with the
        // last handle the child's copy of the transport (the child never returns here).
        server.~WebUiTransport();
        return std::string("done");
    });
    EXPECT_EQ(child.collect(), "done");
    struct stat st;
    ASSERT_EQ(::stat(WebUiTransport::socketPath, &st), 0) << "the child removed the socket file";
    Client client = rawClient("2\nhi");
    server.wait();
    EXPECT_EQ(server.getRequest(), "hi");
    server.sendAnswer(answer("ok"));
    EXPECT_EQ(client.collect(), "42\n<omnisetup><status>ok</status></omnisetup>");
}

// An installer running with its standard input closed accepts the connection on
// descriptor 0, which is a connection like any other and must not pass for "none".
TEST(WebUiTransport, ConnectionOnDescriptorZero) {
    testsupport::expectIsolated(testsupport::Isolation{false, true}, [] {
        WebUiTransport server(WebUiTransport::server);
        WebUiTransport::setWaitLimitForTesting(std::chrono::seconds(10));
        Client client = rawClient("2\nhi");
        ::close(0);  // after the client's result pipe is made: the next descriptor is 0
        try {
            server.wait();
        } catch (const WebUiTransport::timeout&) {
            ADD_FAILURE() << "the request on descriptor 0 was never read";
            ::kill(client.pid, SIGKILL);
            client.collect();
            return;
        }
        EXPECT_EQ(server.getRequest(), "hi");
        server.sendAnswer(answer("ok"));
        EXPECT_EQ(client.collect(), "42\n<omnisetup><status>ok</status></omnisetup>");
    });
}

TEST(WebUiTransport, ClientWithoutServer) {
    WebUiTransport client(WebUiTransport::client);
    // Nothing listens at the socket's path in this program's empty /tmp: what an
    // installer that ended leaves behind.
    WebUiTransport::noAnswer raised(false);
    EXPECT_RAISES_INTO(raised, client.request("<request/>"), errkind::systemTransient,
                       format_message(msg::err_webui_connect, std::strerror(ENOENT)) + "\n");
    EXPECT_TRUE(raised.nobodyListens);
}

// A server that takes the connection into its backlog and never answers (a back end
// that hangs): the client gives up once the answer's deadline has passed, not before,
// and does not take the server for gone: it may be at work.
TEST(WebUiTransport, ClientGivesUpOnASilentServerAtItsDeadline) {
    WebUiTransport server(WebUiTransport::server);
    WebUiTransport client(WebUiTransport::client);
    WebUiTransport::Deadlines deadlines;
    deadlines.answer = std::chrono::milliseconds(300);
    WebUiTransport::setClientDeadlines(deadlines);
    const auto start = std::chrono::steady_clock::now();
    WebUiTransport::noAnswer raised(true);
    EXPECT_RAISES_INTO(raised, client.request("<request/>"), errkind::systemTransient,
                       format_message(msg::err_webui_answer_timeout, 1) + "\n");
    EXPECT_GE(std::chrono::steady_clock::now() - start, deadlines.answer);
    EXPECT_FALSE(raised.nobodyListens);
    WebUiTransport::setClientDeadlines(WebUiTransport::Deadlines());
}

TEST(WebUiTransport, MessageCompleteness) {
    struct Case {
        std::string buffer;
        bool complete;
    } cases[] = {
        {"0\n", true}, {"5\nhello", true}, {" \t5\nhello", true}, {"5 hello", true},    {"5\nhell", false},
        {"5", false},  {"", false},        {"5\nhello!", false},  {"x5\nhello", false}, {"-1\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(WebUiTransport::isMessageComplete(c.buffer), c.complete) << c.buffer;
}
