#pragma once

#include <functional>
#include <memory>

class Options;

namespace driver {

// The page server as the back end sees it: a child started from this binary that
// serves the browser and asks the back end over the local socket. Destroying the
// handle stops a child that is still running.
class PageServer {
public:
    virtual ~PageServer();
    // Asks the child to end and waits for it; whether it has ended.
    virtual bool stop() = 0;
};

// The web wizard is served over HTTPS unless --without-ssl: without --ssl-cert the
// certificate setting becomes the wizard's own self-signed certificate, made on first use.
void fillCertificateDefault(Options& options);

// Starts the page server from the options and announces the wizard's address: the one
// call through which the web flow reaches the page-server library. The web flow calls
// it once its back end can answer: after it has made the server side of the local
// socket, before it waits for the first request. The port is taken first, here
// (kit::takePort): a port another program holds is refused naming it, and the page
// server serves the very socket taken, so that no program binds the port between.
std::unique_ptr<PageServer> start_page_server();

// The check before the service launcher starts a web wizard: a port another program
// holds is said at once (with the program, when it can be seen), not after the time the
// launcher gives the wizard to answer, and not as a failed installation. A page server
// that an installer killed or crashed left behind is no such program: the wizard
// started takes the port over from it, and nothing is signalled here.
void refuse_taken_web_port();

// Internal seam for tests: the back end alone, or a stand-in child. A starter that
// returns null means no page server at all.
void set_page_server_starter_for_testing(std::function<std::unique_ptr<PageServer>()> starter);

}  // namespace driver
