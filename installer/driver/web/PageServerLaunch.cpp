#include "installer/driver/web/PageServerLaunch.h"

#include <utility>

#include "installer/driver/run/SystemExit.h"

namespace driver {

namespace {

std::function<std::unique_ptr<PageServer>()>& starterForTesting() {
    static std::function<std::unique_ptr<PageServer>()> starter;
    return starter;
}

}  // namespace

PageServer::~PageServer() = default;

void set_page_server_starter_for_testing(std::function<std::unique_ptr<PageServer>()> starter) {
    starterForTesting() = std::move(starter);
}

std::unique_ptr<PageServer> start_page_server() {
    if (starterForTesting()) return starterForTesting()();
    // The page-server library does not offer its launch in this build yet: a web
    // wizard nobody can open must fail where the operator sees it, not wait for
    // requests that never come.
    not_in_this_build();
}

}  // namespace driver
