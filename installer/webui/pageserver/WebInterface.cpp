#include "installer/webui/pageserver/WebInterface.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/Hosts.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/UniqueFd.h"
#include "common/foundation/WebUiTransport.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/kit/WebLibraries.h"

namespace pageserver {
namespace {

// Longest wait for a child that neither serves nor ends: loading a large certificate
// on a loaded machine takes a while, a hung child is reported as not started.
constexpr int readyWaitMilliseconds = 60000;

error notStarted() {
    return keyed_error(ErrorKind{ErrorClass::system, RetryAdvice::again, SystemState::stable, SupportAdvice::maybe},
                       msg::err_web_server_start);
}

// Reads the child's port from the ready descriptor: the number once it serves, 0 when
// the descriptor closed without one (the child failed), -1 on time-out.
int readReadyPort(int fd) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(readyWaitMilliseconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return -1;
        pollfd pfd{fd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return -1;
        char buffer[32];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return text.empty() ? 0 : std::atoi(text.c_str());
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.find('\n') != std::string::npos) return std::atoi(text.c_str());
    }
}

}  // namespace

WebInterface::WebInterface(const LaunchSettings& settings) : settings(settings) { start(); }

WebInterface::~WebInterface() {
    try {
        stop(500);
    } catch (...) {
        // a destructor does not throw; the child has been signalled either way
    }
}

void WebInterface::start() {
    // The port's socket is the child's alone: the installer keeps no copy of it, which
    // would hold the port, its queue filling unanswered, after the child ended.
    UniqueFd listener(settings.server.listener);
    settings.server.listener = -1;
    // Before the fork, so that a missing library is this run's error and not a child
    // that ends without a word.
    kit::load_web_libraries();
    UniqueFd pipeFds[2];
    if (process_detail::make_pipe(pipeFds) != 0)
        throw keyed_error(ErrorKind{}, msg::err_web_server_fork, std::strerror(errno));
    const pid_t installer = ::getpid();
    const int logFd = Log::fileDescriptor();
    childPid = ::fork();
    if (childPid < 0) throw keyed_error(ErrorKind{}, msg::err_web_server_fork, std::strerror(errno));
    if (childPid == 0) {
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGTERM, SIG_DFL);
        pipeFds[0].reset();
        // The child holds nothing of the installer's but its own side of what they share:
        // had it kept the back end's listening socket, a request of its own would be
        // accepted into that socket's backlog after the installer ended, and wait there
        // for an answer that never comes. Its log lines go on into the installer's log.
        WebUiTransport::dropInheritedServer();
        process_detail::close_inherited_except({pipeFds[1].get(), logFd, listener.get()});
        PageServerSettings server = settings.server;
        server.listener = listener.release();
        server.stopFlag = nullptr;
        server.readyFd = pipeFds[1].release();
        server.installerPid = installer;
        try {
            runWebServer(server);
        } catch (...) {
            // Never back into the installer's code from the child.
            ::_exit(1);
        }
        ::_exit(0);
    }
    stopped = false;
    pipeFds[1].reset();
    listener.reset();
    DebugLog() << "DEBUG: web server PID: " << childPid;
    // The child says when it serves (or closes the pipe when it cannot start): no fixed
    // wait that a slow machine could overrun or a fast one waste.
    listeningPort = readReadyPort(pipeFds[0].get());
    int status = 0;
    if (listeningPort == 0 || ::waitpid(childPid, &status, WNOHANG) == childPid) {
        if (listeningPort == 0) ::waitpid(childPid, &status, 0);
        stopped = true;
        throw notStarted();
    }
    if (listeningPort < 0) listeningPort = settings.server.port;
}

std::string WebInterface::address() const {
    const std::string scheme = settings.server.tls.certificatePath.empty() ? "http://" : "https://";
    return scheme + get_host_name() + ":" + std::to_string(listeningPort) + "/";
}

void WebInterface::announce() {
    const std::string url = address();
    if (settings.openBrowser && !get_env("DISPLAY").empty())
        check_exit_status("xdg-open " + shell_quote(url), false, false);
    if (settings.xmlOutput) {
        if (settings.printOkStatus) settings.printOkStatus();
    } else {
        Log::say(Log::error, said(msg::goto_webinterface_url, url));
    }
    std::lock_guard<std::recursive_mutex> guard(Log::mutex());
    Log::consoleLevel = -1;
}

bool WebInterface::stop(int) {
    if (stopped) return true;
    ::kill(childPid, SIGTERM);
    int status = 0;
    while (::waitpid(childPid, &status, 0) < 0 && errno == EINTR) {
    }
    stopped = true;
    DebugLog() << "DEBUG: web server PID=" << childPid << " was stopped.";
    return true;
}

std::unique_ptr<WebInterface> launchPageServer(const LaunchSettings& settings) {
    auto webInterface = std::make_unique<WebInterface>(settings);
    webInterface->announce();
    return webInterface;
}

}  // namespace pageserver
