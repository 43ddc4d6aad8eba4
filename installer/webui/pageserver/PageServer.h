#pragma once

#include <sys/types.h>

#include <csignal>
#include <string>
#include <vector>

#include "common/foundation/WebUiTransport.h"
#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/kit/TlsSettings.h"
#include "installer/webui/pageserver/PageServerState.h"

namespace pageserver {

namespace kit {
class HttpKit;
}  // namespace kit

// The port the web wizard is served on.
constexpr int webWizardPort = 8447;

struct PageServerSettings {
    int port = webWizardPort;
    kit::TlsSettings tls;
    // Ends the serving loop when it becomes non-zero; nullptr serves until killed.
    const volatile std::sig_atomic_t* stopFlag = nullptr;
    // Once the server serves, its port goes here in decimal and the descriptor is
    // closed; closed without a port when it cannot start. -1: nobody is waiting.
    int readyFd = -1;
    // Internal seam for tests: the address to listen on (127.0.0.1); empty: all.
    std::string listenAddress;
    // A listening socket of the port taken before the page server starts (kit::takePort),
    // served instead of one it opens itself; the launcher hands it to the child and
    // closes its own. -1: none.
    int listener = -1;
    // The installer process the page server was forked from (the launcher sets it): once
    // the page server has another parent, the installer has ended, and every page says
    // so. 0: none (a page server run inside a test program).
    pid_t installerPid = 0;
    // How long each request to the back end may take (a seam for tests).
    WebUiTransport::Deadlines backendDeadlines;
};

// How long a page server whose installer has ended goes on answering that it stopped:
// long enough for the operator's browser to be told. It never stands in the way of the
// installer started again, which takes its port over and ends it at once
// (kit::takeOverFromLeftBehind); this only keeps it from serving for ever when nobody
// does.
constexpr int pagesAfterTheInstallerSeconds = 300;

// The argument vector of the HTTP kit: the program name, "-ports" with the port ("s"
// after it with a certificate), then, with a certificate only, "-ssl_cert" and those TLS
// texts that are not empty.
std::vector<std::string> kitArguments(int port, const kit::TlsSettings& tls);

// The body of the page-server child: serves until the process is killed or the stop
// flag is set (then returns 0). A fatal start-up problem has been printed and ends the
// process with status 1.
int runWebServer(const PageServerSettings& settings);

// The pages of this room; the page handlers of the wizard's other pages join them.
void registerPages(kit::HttpKit& kit, PageServerState& state);
// The static assets, answered to every method without the session gate.
void registerAssets(kit::HttpKit& kit);

void handleRoot(PageServerState& state, kit::HandlerArg& arg);
void handleClear(PageServerState& state, kit::HandlerArg& arg);

}  // namespace pageserver
