#include <exception>
#include <iostream>

#include "common/foundation/BuildInfo.h"
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Messages.h"
#include "installer/options/Options.h"

// Builds the option store and answers the modes that need nothing else.
int main(int argc, char** argv) {
    saved_argc = argc;
    saved_argv = argv;
    try {
        Options& options = Options::instance();
        switch (options.workMode) {
        case WM_BARE_VERSION:
            std::cout << build::version << std::endl;
            return 0;
        case WM_VERSION:
            std::cout << Messages::getMessage("Omnisetup") << " " << build::version << " (revision "
                      << build::revision << ")" << std::endl;
            return 0;
        case WM_USAGE:
            options.printUsage();
            return 0;
        case WM_COMMAND_HELP:
            options.printCommandHelp();
            return 0;
        case WM_COMMAND_LIST:
            options.printCommands();
            return 0;
        default:
            std::cerr << "This run mode is not available in this build." << std::endl;
            return 1;
        }
    } catch (const error& e) {
        std::cerr << e.getMessage();
    } catch (const std::exception& e) {
        // The option library's errors (and the command checks raised as such)
        // say what is wrong but not where to look: point at the command's help.
        Log(1) << "Options parsing error: " << e.what();
        std::cerr << e.what() << "\n"
                  << fill_message(Messages::getMessage("err_opt_parse_add"), {argc > 1 ? argv[1] : ""})
                  << std::endl;
    }
    return 1;
}
