#include "support/CatalogueTest.h"

#include <unistd.h>

#include "common/foundation/Log.h"
#include "installer/options/Options.h"

namespace testsupport {

void CatalogueTest::setUpStore(const std::string& homePrefix, int retries, int recordLevel) {
    Log::resetForTesting();
    Log::recordLevel = recordLevel;
    home = std::filesystem::temp_directory_path() / (homePrefix + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    Options::setHomeDirForTesting(home.string());
    char arg0[] = "omnisetup";
    char* argv[] = {arg0, nullptr};
    try {
        Options::rebuildForTesting(1, argv);
    } catch (...) {
        // a store with the defaults is in place either way
    }
    Options::instance().downloadRetryCount = retries;
    downloads.retryCount = static_cast<std::uint32_t>(retries);
    saved = downloader_internal::timing();
    downloader_internal::timing().sleep = [](unsigned) {};
}

void CatalogueTest::TearDown() {
    downloader_internal::timing() = saved;
    server.stop();
    std::filesystem::remove_all(home);
    Log::resetForTesting();
}

}  // namespace testsupport
