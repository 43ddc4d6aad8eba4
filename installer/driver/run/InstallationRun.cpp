/*
 * Carries out one planned installation and settles what surrounds the package transaction.
 * Parameters are exported, a visitor activates the repositories, the packages are installed, and
 * then the configuration is committed, the catalogue looks again at what is installed and the
 * final examination runs. A failure from activation onwards passes through one handler, which runs
 * the failure examination and hands the same error on. A process-wide flag records that an
 * installation was entered.
 */
#include "installer/driver/run/InstallationRun.h"

#include <atomic>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/foundation/Stopwatch.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsExamine.h"
#include "installer/components/ParamManager.h"
#include "installer/components/RunTexts.h"
#include "installer/driver/run/FlowSteps.h"
#include "installer/driver/run/PackageSystem.h"
#include "installer/driver/run/Run.h"
#include "installer/driver/run/RunRecords.h"
#include "installer/driver/run/TimeReport.h"
#include "installer/reports/ErrorReport.h"
#include "installer/transaction/Installer.h"
#include "installer/transaction/RepositoryProcessor.h"

namespace driver {

namespace {

const char* const installedPackagesCache = "/tmp/omnisetup_system_packages.cache";

constexpr ErrorKind examinationFailed{ErrorClass::packages, RetryAdvice::none, SystemState::stable,
                                      SupportAdvice::maybe};

// The results' lines are the examinations' own output.
std::string listedResults(const ExamineResults& results) {
    return formatExamineResults(ExamineResultFormatter(), results);
}

// The results under the catalogue's lead-in, when there is anything to list: a lead-in
// over an empty list tells the operator nothing.
void logCheckResults(const ExamineResults& results) {
    const std::string listed = listedResults(results);
    if (trim(listed).empty()) return;
    Log::say(Log::error, said(msg::examine_post_results, listed));
}

}  // namespace

void after_install(Installer& installer, ComponentsExamine& examine, const RunSettings& settings) {
    // Committed before the examination, so a raise below cannot keep the configuration changes
    // from being kept.
    installer.commitSystemConfiguration();
    if (!examine.doPostExamine(settings.skipComponentsCheck)) {
        // A failed examination raises only when a result counts as unpassed; otherwise the results
        // are just logged and the clean-up still follows.
        if (hasUnpassedExaminations(examine.getPostResults()))
            throw text_error(examinationFailed, unpassed_examinations(listedResults(examine.getPostResults())));
        logCheckResults(examine.getPostResults());
    }
    if (!settings.skipCleanup) fileops::remove(installedPackagesCache);
}

namespace {
// Never cleared, so it stays true after the installation has ended, whether well or badly.
std::atomic<bool> begun{false};
}  // namespace

bool installation_begun() { return begun.load(); }

void run_installation(BuildManager& builds, ComponentManager& components, ComponentsExamine& examine,
                      FileFetcher& fetcher, Installer& installer, ParamManager& params, Repository& repository,
                      FlowSinks& sources, ConfiguratorHolder& configurator, const RunSettings& settings) {
    // Set before any other step, so an interruption from here on counts as one during an
    // installation.
    begun.store(true);
    // A SIGHUP (a closed terminal) must not cut the package transaction short;
    // SIGINT and SIGTERM still stop it at its next termination check.
    Progress::CancelUnsafeScope unsafe;
    params.exportFiles();
    // Logs its own failure and never raises: a missing sender never stops an installation.
    ReportError::prepare_sender_tool();
    // Started after the export and the sender's preparation, so the time logged at the end leaves
    // both out.
    Stopwatch watch;
    watch.start();
    TimeReport timeReport;
    try {
        RepositoryProcessor activation(&repository, &fetcher, &sources, configurator.get());
        components.accept(activation);
        // Only a failure of the install call itself is reported as an unsuccessful transaction.
        // One in activation skips the report, and one after the transaction comes when success has
        // already been reported.
        try {
            installer.install();
        } catch (...) {
            timeReport.report(&builds, &components, false);
            throw;
        }
        timeReport.report(&builds, &components, true);
        installer.commitSystemConfiguration();
        // Finished before the examination: if that raises, the holder's destructor finds its work
        // done and does not roll back the repository configuration of packages that are now
        // installed.
        configurator.finish();
        builds.detectInstalledReleases(repository);
        after_install(installer, examine, settings);
    } catch (...) {
        // The results are logged only when this examination fails too; the bare throw keeps the
        // original error.
        if (!examine.doFailurePostExamine()) logCheckResults(examine.getPostResults());
        throw;
    }
    Log::say(Log::info, said(runTextsOf(installer.runKind()).timeKey, watch.elapsed()));
    Log::say(Log::error, said_apart(said(msg::install_ok)));
}

}  // namespace driver
