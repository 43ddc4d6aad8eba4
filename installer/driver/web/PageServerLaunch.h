#pragma once

#include <functional>
#include <memory>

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

// Starts the page server and announces the wizard's address: the one call through
// which the web flow reaches the page-server library.
std::unique_ptr<PageServer> start_page_server();

// Internal seam for tests: the back end alone, or a stand-in child. A starter that
// returns null means no page server at all.
void set_page_server_starter_for_testing(std::function<std::unique_ptr<PageServer>()> starter);

}  // namespace driver
