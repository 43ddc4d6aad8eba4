// The installer with the web flow's page server left out: the back end alone, for
// tests that talk to it over the local socket as the page server would.

#include <memory>

#include "installer/driver/Driver.h"
#include "installer/driver/web/PageServerLaunch.h"

int main(int argc, char** argv) {
    driver::set_page_server_starter_for_testing([] { return std::unique_ptr<driver::PageServer>(); });
    return driver::program_entry(argc, argv);
}
