#include "installer/driver/web/InstallationJob.h"

#include <string>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/driver/run/FlowSteps.h"
#include "installer/driver/run/Run.h"
#include "installer/driver/run/RunRecords.h"
#include "installer/driver/run/SystemExit.h"
#include "installer/reports/ErrorReport.h"

namespace driver {

InstallationJob::InstallationJob(RunContext& run) : runContext(run) {}

InstallationJob::~InstallationJob() {
    if (thread.joinable()) thread.join();
    DebugLog() << "DEBUG: ~InstallationThread(), after join";
}

void InstallationJob::start() { thread = std::thread([this] { run(); }); }

// Never lets an exception out: an error is the browser's to read in the log and the
// progress, and only the ends of the whole run cross to the loop's thread.
void InstallationJob::run() {
    DebugLog() << "DEBUG: InstallationThread: do_job() entry.";
    try {
        runContext.resolvePlan();
        // What changed, as the other front ends print it after the run: the browser's
        // console shows it, not only the log it may download.
        if (runContext.install()) capture.show(runContext.appliedChanges().text());
        success.store(true, std::memory_order_release);
        Progress::checkTermination();
    } catch (error& e) {
        report_failure(e);
        log_selinux_status();
        ask_support_for_missing_update_file(e);
        if (!e.hasFlag(error::noFinalErrorLine)) Log::say(Log::error, Log::Mark::error, said_report(e));
    } catch (const SystemExit&) {
        DebugLog() << "Background installation job was terminated by SystemExit exception";
        saved = std::current_exception();
    } catch (const Progress::Interrupted&) {
        DebugLog() << "Background installation job was cancelled by user";
        saved = std::current_exception();
    } catch (const std::exception& e) {
        DebugLog() << "Unexpected exception: " << e.what();
    } catch (...) {
        DebugLog() << "Unexpected exception caught";
    }
    if (saved) DebugLog() << "The exception from background installation thread was saved to be re-thrown into main";
    done.store(true, std::memory_order_release);
}

}  // namespace driver
