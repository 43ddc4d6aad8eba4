/*
 * Compares the MD5 sum of a fetched file at the start and at the end of a scope. The constructor
 * fetches the file and stores its sum; the destructor fetches it again through checkForNewBuild,
 * unless the run is terminating or an exception is unwinding the scope. A difference is logged and
 * raises the process-wide flag newBuildAvailable.
 */
#include "installer/catalogue/ProductInf3FileGuard.h"

#include <exception>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Md5.h"
#include "common/foundation/Progress.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

std::atomic<bool> ProductInf3FileGuard::newBuildAvailable{false};

ProductInf3FileGuard::ProductInf3FileGuard(const FileFetcher& f, const std::string& name)
    : fetcher(f), fileName(name), uncaughtAtStart(std::uncaught_exceptions()) {
    localPath = fetcher.getFile(fileName);
    checksum = get_file_md5(localPath);
    // A throw here leaves the object unconstructed, so its destructor, and with it the end check,
    // does not run.
    if (checksum.empty()) throw keyed_error(errkind::system, msg::err_md5_pre, localPath);
}

ProductInf3FileGuard::~ProductInf3FileGuard() {
    if (Progress::isTerminating() || std::uncaught_exceptions() > uncaughtAtStart) return;
    // An exception leaving a destructor would end the process, so a failed check becomes a debug
    // line.
    try {
        checkForNewBuild();
    } catch (const error& e) {
        DebugLog() << "Error during checking for build updates at download site: " << rtrim(e.getMessage());
    } catch (const std::exception& e) {
        DebugLog() << "std::exception during checking for build updates at download site: " << e.what();
    } catch (...) {
        DebugLog() << "Unexpected exception during checking for build updates at download site.";
    }
}

void ProductInf3FileGuard::checkForNewBuild() {
    const Progress::CancelUnsafeScope unsafe;
    // The operator is past the downloads: a second progress line would only confuse.
    if (fetcher.getRenderer()) fetcher.getRenderer()->quiet = true;
    const std::string again = fetcher.getFile(fileName);
    const std::string sum = get_file_md5(again);
    // The stored sum is not empty once construction succeeded, so an empty one here would differ
    // from it and pass for a new build.
    if (sum.empty()) {
        Log::say(Log::error, said(msg::err_chk_md5, again));
        return;
    }
    if (sum != checksum) {
        Log::say(Log::error, said(msg::new_build_avail));
        newBuildAvailable = true;
    }
    DebugLog() << "ProductInf3FileGuard destroyed. Build " << (newBuildAvailable ? "changed" : "didn't change");
}
