/*
 * Log, options and downloader timing are process-wide, so setUpStore sets them for one test and
 * TearDown puts them back. TearDown writes back the saved timing, so setUpStore has to run first.
 */
#include "support/CatalogueTest.h"

#include "common/foundation/Log.h"

namespace testsupport {

void CatalogueTest::setUpStore(const std::string& homePrefix, int retries, int recordLevel) {
    Log::resetForTesting();
    Log::recordLevel = recordLevel;
    store = std::make_unique<ScratchOptionStore>(homePrefix, ScratchOptionStore::defaults, "omnisetup");
    home = store->path;
    Options::instance().downloadRetryCount = retries;
    downloads.retryCount = static_cast<std::uint32_t>(retries);
    // Copied before sleep is replaced, or TearDown would restore the empty wait.
    saved = downloader_internal::timing();
    downloader_internal::timing().sleep = [](unsigned) {};
}

void CatalogueTest::TearDown() {
    downloader_internal::timing() = saved;
    server.stop();
    store.reset();
    Log::resetForTesting();
}

}  // namespace testsupport
