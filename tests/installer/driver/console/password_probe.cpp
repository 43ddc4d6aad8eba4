// Asks for a password through the console pages' frame in a real terminal, with
// the driver's kind of signal handler (system calls not restarted), and says how
// it ended: the length of the password, never the password itself.
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iostream>

#include "common/foundation/Error.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/Messages.h"
#include "installer/dialogs/TextDialog.h"
#include "support/LogForTesting.h"

namespace {

void onSignal(int signal) { Progress::setTerminationSignal(signal); }

}  // namespace

int main(int argc, char** argv) {
    Messages::setLocale("en_US");
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    ::sigaction(SIGTERM, &action, nullptr);
    if (argc > 1) std::ofstream(argv[1]) << ::getpid() << "\n";
    try {
        const std::string password = TextDialog::askPassword(SaidForTesting::text("Password"), "");
        std::cout << "read " << password.size() << " characters" << std::endl;
        return 0;
    } catch (const Progress::Interrupted& i) {
        std::cout << "interrupted by signal " << i.signal << std::endl;
        return 2;
    } catch (const error& e) {
        std::cout << e.getMessage() << std::flush;
        return 1;
    }
}
