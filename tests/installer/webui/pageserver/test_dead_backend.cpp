// The installer behind the page server ends (killed, as by a crash or the OOM killer)
// or stops answering: every page says so within seconds instead of hanging, and the
// page server forked from the installer holds nothing of the installer's but its own
// side of what they share.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <tinyxml.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/foundation/Environment.h"
#include "common/foundation/UniqueFd.h"
#include "common/foundation/WebUiTransport.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/WebInterface.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support_page_server.h"

using namespace pageserver;

namespace {

using Clock = std::chrono::steady_clock;
const char* const secret = "zyxwvutsrqponmlkjihg";

// What the stand-in installer does with the summary page's request.
enum class Answers { always, holdTheReleases };

// The installer as the page server meets it: a process that opens the back end's socket
// first, forks the page server as the launcher does, and answers its requests. It says
// on events "h" when it holds a request unanswered.
struct Installer {
    pid_t pid = -1;
    pid_t pageServer = -1;
    int port = 0;
    UniqueFd events;
};

[[noreturn]] void serveAsTheInstaller(Answers answers, const WebUiTransport::Deadlines& deadlines, int report,
                                      int events) {
    try {
        WebUiTransport server(WebUiTransport::server);
        WebUiTransport::setWaitLimitForTesting(std::chrono::minutes(10));
        LaunchSettings launch;
        launch.server.port = 0;
        launch.server.listenAddress = "127.0.0.1";
        launch.server.backendDeadlines = deadlines;
        launch.openBrowser = false;
        WebInterface web(launch);
        const std::string line = std::to_string(web.port()) + " " + std::to_string(web.pid()) + "\n";
        if (::write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(2);
        for (;;) {
            server.wait();
            TiXmlDocument request;
            request.Parse(server.getRequest().c_str());
            const TiXmlElement* root = request.RootElement();
            const TiXmlElement* command = root ? root->FirstChildElement("command") : nullptr;
            const std::string name = command && command->Attribute("value") ? command->Attribute("value") : "";
            if (answers == Answers::holdTheReleases && name == "get_releases_list") {
                // Taken, read, and never answered: the loop stops here for good.
                if (::write(events, "h", 1) != 1) ::_exit(3);
                for (;;) ::pause();
            }
            TiXmlDocument answer;
            auto* top = new TiXmlElement("omnisetup");
            top->SetAttribute("status", "ok");
            auto* page = new TiXmlElement("page");
            page->SetAttribute("id", "summary");
            top->LinkEndChild(page);
            answer.LinkEndChild(top);
            server.sendAnswer(answer);
        }
    } catch (...) {
        ::_exit(1);
    }
}

Installer startInstaller(Answers answers, const WebUiTransport::Deadlines& deadlines) {
    int report[2], events[2];
    if (::pipe2(report, O_CLOEXEC) != 0 || ::pipe2(events, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    std::fflush(nullptr);
    Installer installer;
    installer.pid = ::fork();
    if (installer.pid == 0) {
        ::close(report[0]);
        ::close(events[0]);
        serveAsTheInstaller(answers, deadlines, report[1], events[1]);
    }
    ::close(report[1]);
    ::close(events[1]);
    installer.events.reset(events[0]);
    std::string line;
    char c;
    while (::read(report[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(report[0]);
    std::istringstream(line) >> installer.port >> installer.pageServer;
    return installer;
}

// A page asked as a browser asks it, with a bound far above any answer a page server
// owes (a failure, never a pace); how long it took.
struct Timed {
    pagetest::HttpResponse response;
    long milliseconds = 0;
};

Timed ask(int port, const std::string& method, const std::string& target, const std::string& cookie = std::string()) {
    std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!cookie.empty()) request += "Cookie: " + cookie + "\r\n";
    request += method == "POST" ? "Content-Length: 0\r\n\r\n" : "\r\n";
    const auto start = Clock::now();
    UniqueFd fd(pagetest::connectTo(port));
    std::string raw;
    if (::send(fd.get(), request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        const auto bound = start + std::chrono::seconds(20);
        char buffer[65536];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(bound - Clock::now()).count();
            pollfd pfd{fd.get(), POLLIN, 0};
            if (left <= 0 || ::poll(&pfd, 1, static_cast<int>(left)) <= 0) break;
            const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
            if (n <= 0) break;
            raw.append(buffer, static_cast<std::size_t>(n));
        }
    }
    Timed timed;
    timed.milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    timed.response = pagetest::parseResponse(raw);
    return timed;
}

// The page that says the installer stopped, in English.
void expectInstallerStopped(const pagetest::HttpResponse& response) {
    EXPECT_EQ(503, response.status) << response.raw.substr(0, 300);
    EXPECT_NE(std::string::npos,
              response.body.find(escapeHtmlLines(Messages::getMessageIn("en_US", msg::web_installer_stopped))))
        << response.body;
    const std::string text = escapeHtmlLines(Messages::getMessageIn("en_US", msg::web_installer_stopped_text));
    EXPECT_NE(std::string::npos, response.body.find(text)) << response.body;
}

// What each descriptor of a process refers to ("socket:[123]", "pipe:[45]", a path),
// by its number.
std::map<int, std::string> descriptorsOf(pid_t pid) {
    std::map<int, std::string> targets;
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    for (int fd = 0; fd < 4096; ++fd) {
        char target[512];
        const ssize_t n = ::readlink((folder + "/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
        if (n > 0) targets[fd] = std::string(target, static_cast<std::size_t>(n));
    }
    return targets;
}

// The inode of the socket listening at the back end's path, as the kernel lists it.
std::string listenerInode() {
    std::ifstream table("/proc/net/unix");
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string num, refs, protocol, flags, type, state, inode, path;
        fields >> num >> refs >> protocol >> flags >> type >> state >> inode >> path;
        // Flags 00010000: __SO_ACCEPTCON, the listening socket.
        if (path == WebUiTransport::socketPath && flags == "00010000") return inode;
    }
    return "";
}

void endPageServer(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// The installer started with its page server in this test's own network, the pages in
// English behind the one-time secret; the page server, orphaned when the installer
// ends, comes to this process to be ended.
void startBehindPageServer(Answers answers, const WebUiTransport::Deadlines& deadlines, Installer& installer) {
    testsupport::enterPrivateNetwork();
    testsupport::quietLog();
    ::signal(SIGPIPE, SIG_IGN);
    Messages::setLocale("en_US");
    set_env("WEB_SECRET", secret);
    ASSERT_EQ(0, ::prctl(PR_SET_CHILD_SUBREAPER, 1));
    installer = startInstaller(answers, deadlines);
    ASSERT_GT(installer.port, 0);
    ASSERT_GT(installer.pageServer, 0);
}

// The operator logged in through the one-time link: its session's cookie.
void logIn(const Installer& installer, std::string& cookie) {
    const Timed in = ask(installer.port, "GET", "/?secret=" + std::string(secret));
    ASSERT_EQ(303, in.response.status) << in.response.raw;
    cookie = "sessionID=" + pagetest::sessionCookieOf(in.response);
}

// The installer killed: the login page, the logged-in operator's pages and a plain GET /
// each say within 5 s that the installer stopped (they hung before, the login page
// too); the assets, which never ask it, are served as ever. Before it is killed, the
// page server holds no descriptor the installer holds: above all not the back end's
// listening socket, which kept its connections waiting in a backlog nobody accepts from.
TEST(DeadBackend, EveryPageSaysTheInstallerStoppedWithinSeconds) {
    testsupport::expectIsolated(testsupport::privateTmp, [] {
        Installer installer;
        ASSERT_NO_FATAL_FAILURE(startBehindPageServer(Answers::always, WebUiTransport::Deadlines(), installer));

        {
            SCOPED_TRACE("the page server's descriptors after the fork");
            const std::string listener = listenerInode();
            ASSERT_FALSE(listener.empty());
            const std::map<int, std::string> own = descriptorsOf(installer.pid);
            std::set<std::string> installers;
            for (const auto& fd : own) installers.insert(fd.second);
            ASSERT_TRUE(installers.count("socket:[" + listener + "]")) << "the installer listens";
            for (const auto& fd : descriptorsOf(installer.pageServer)) {
                if (fd.first <= 2) continue;  // the standard ones are the page server's output
                EXPECT_NE("socket:[" + listener + "]", fd.second) << "descriptor " << fd.first;
                EXPECT_FALSE(installers.count(fd.second)) << "descriptor " << fd.first << ": " << fd.second;
            }
        }

        std::string cookie;
        ASSERT_NO_FATAL_FAILURE(logIn(installer, cookie));
        EXPECT_EQ(200, ask(installer.port, "GET", "/summary.html", cookie).response.status) << "served while it runs";

        ASSERT_EQ(0, ::kill(installer.pid, SIGKILL));
        ASSERT_EQ(installer.pid, ::waitpid(installer.pid, nullptr, 0));

        const struct {
            const char* name;
            const char* method;
            const char* target;
            bool loggedIn;
        } pages[] = {
            {"the login page", "GET", "/", false},
            {"a login posted", "POST", "/", false},
            {"a plain GET / of the operator", "GET", "/", true},
            {"the summary page", "GET", "/summary.html", true},
            {"the preferences page", "GET", "/preferences.html", true},
            {"the progress feed", "GET", "/percentage.html", true},
        };
        for (const auto& page : pages) {
            SCOPED_TRACE(page.name);
            const Timed answer = ask(installer.port, page.method, page.target, page.loggedIn ? cookie : "");
            std::cout << "[ figures  ] " << page.name << ": " << answer.milliseconds << " ms\n";
            EXPECT_LT(answer.milliseconds, 5000);
            expectInstallerStopped(answer.response);
        }
        const Timed asset = ask(installer.port, "GET", "/css/style.css");
        std::cout << "[ figures  ] a static asset: " << asset.milliseconds << " ms\n";
        EXPECT_EQ(200, asset.response.status) << "an asset never asks the installer";
        EXPECT_LT(asset.milliseconds, 5000);
        endPageServer(installer.pageServer);
    });
}

// An installer that takes the summary page's request and never answers: that page says
// so once the answer's deadline has passed, not before (the installer may be at work),
// and meanwhile the login page and the assets are answered, the pages' lock not held
// across the wait.
TEST(DeadBackend, ASilentInstallerHoldsOnlyThePageThatAsksIt) {
    testsupport::expectIsolated(testsupport::privateTmp, [] {
        WebUiTransport::Deadlines deadlines;
        deadlines.answer = std::chrono::seconds(6);
        Installer installer;
        ASSERT_NO_FATAL_FAILURE(startBehindPageServer(Answers::holdTheReleases, deadlines, installer));
        std::string cookie;
        ASSERT_NO_FATAL_FAILURE(logIn(installer, cookie));

        std::future<Timed> summary = std::async(std::launch::async, [&] {
            Timed answer = ask(installer.port, "GET", "/summary.html", cookie);
            return answer;
        });
        pollfd held{installer.events.get(), POLLIN, 0};
        ASSERT_EQ(1, ::poll(&held, 1, 30000)) << "the installer never took the summary's request";
        const auto heldAt = Clock::now();

        const Timed login = ask(installer.port, "GET", "/");
        const auto loginDone = Clock::now();
        EXPECT_EQ(200, login.response.status) << login.response.raw.substr(0, 300);
        EXPECT_NE(std::string::npos, login.response.body.find("name=\"password\"")) << login.response.body;
        const Timed asset = ask(installer.port, "GET", "/css/style.css");
        EXPECT_EQ(200, asset.response.status);

        const Timed stuck = summary.get();
        const auto stuckDone = Clock::now();
        std::cout << "[ figures  ] the held page: " << stuck.milliseconds << " ms, the login page meanwhile: "
                  << login.milliseconds << " ms\n";
        expectInstallerStopped(stuck.response);
        EXPECT_GE(stuckDone - heldAt, deadlines.answer - std::chrono::milliseconds(100)) << "not before its deadline";
        EXPECT_LT(stuck.milliseconds, 6000 + 5000);
        EXPECT_LT(loginDone, stuckDone) << "the login page waited for the held one";

        ::kill(installer.pid, SIGKILL);
        ::waitpid(installer.pid, nullptr, 0);
        endPageServer(installer.pageServer);
    });
}

}  // namespace
