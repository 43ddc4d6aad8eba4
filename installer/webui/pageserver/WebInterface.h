#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>

#include "installer/webui/pageserver/PageServer.h"

namespace pageserver {

// What the web flow hands the launcher, taken from its options.
struct LaunchSettings {
    PageServerSettings server;  // port, TLS settings (stop flag and ready descriptor are the launcher's)
    bool openBrowser = true;    // unless --disable-browser
    bool xmlOutput = false;
    // With XML output the announcement is the ok status document, written by the caller's reporter.
    std::function<void()> printOkStatus;
};

// The running page-server child as the back end sees it: forked from this program,
// started, announced, and stopped (SIGTERM, then reaped) exactly once.
class WebInterface {
public:
    // Forks the child and waits until it serves; raises the catalogue's
    // err_web_server_start when it ends instead.
    explicit WebInterface(const LaunchSettings& settings);
    ~WebInterface();
    WebInterface(const WebInterface&) = delete;
    WebInterface& operator=(const WebInterface&) = delete;

    // Shows the wizard's address (or the ok status with XML output), opens a browser on
    // the local display, and keeps the back end's log off the console from then on.
    void announce();
    // Ends the child; a second call does nothing (its pid may belong to another process
    // by then). The wait time is accepted for the callers' sake and not used.
    bool stop(int waitTime = 500);

    pid_t pid() const { return childPid; }
    // The port the child listens on.
    int port() const { return listeningPort; }
    // "https://host:8447/" or "http://host:8447/".
    std::string address() const;

private:
    void start();

    LaunchSettings settings;
    pid_t childPid = -1;
    int listeningPort = 0;
    bool stopped = true;
};

// The one launch of the web wizard's page server: start, then announce.
std::unique_ptr<WebInterface> launchPageServer(const LaunchSettings& settings);

}  // namespace pageserver
