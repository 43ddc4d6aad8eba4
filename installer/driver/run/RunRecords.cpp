/*
 * Passes what a run is doing, and how it fails, to ReportError and ReportLog. RunContext records
 * the selection and the planned packages as rendered text while the plan is made; the two report
 * functions write their details to the log and then send one report.
 */
#include "installer/driver/run/RunRecords.h"

#include <ostream>
#include <sstream>
#include <string>

#include "common/foundation/Error.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/reports/ChangeReporters.h"
#include "installer/reports/ErrorReport.h"
#include "installer/reports/PackagesReporter.h"

namespace driver {

namespace {
// Renders to a string at once, so a temporary reporter can be passed and the stored text does not
// depend on it afterwards.
template <typename R>
std::string text(const R& report) {
    std::ostringstream os;
    report.put(os, OutputForm::text);
    return os.str();
}
}  // namespace

void record_selection(BuildManager& builds, const ComponentManager& components) {
    ReportError::set_selection_texts(text(ToInstallReleasesReporter(&builds)),
                                     text(ToInstallComponentsReporter(&components)));
}
void record_packages(const std::vector<const Package*>& planned, Repository& repository) {
    ReportError::set_packages_text(text(PackagesReporter(&planned, &repository)));
}

void report_failure(const error& failure) {
    // A flagged error leaves neither a log entry nor a second report.
    if (failure.hasFlag(error::noErrorReport)) return;
    // The full text goes to the log before send is called; the report's summary carries the short
    // message alone.
    ReportLog() << errorBlockMark << std::endl << failure.getReport() << std::endl;
    ReportError::Details details;
    details.severity = 0;
    details.component = "installer";
    details.summary = failure.getMessage();
    ReportError::send(details);
}

Said unpassed_examinations(const std::string& results) { return said(msg::err_examine_unpassed, results); }

void report_unpassed_examination(const std::string& results, ExaminationAnswer answer) {
    const std::string& unpassed = Messages::getMessage(msg::examine_unpassed);
    // The results are written here, as the summary sent below holds just the general message.
    ReportLog() << unpassed_examinations(results) << std::endl;
    ReportError::Details details;
    details.severity = 1;
    details.component = "precheck";
    details.summary = unpassed;
    if (answer != ExaminationAnswer::notAsked) {
        const bool stopped = answer == ExaminationAnswer::stopped;
        ReportLog() << "User continued installation: " << (stopped ? "No" : "Yes") << std::endl;
        details.userContinued = stopped ? 1 : 0;
    }
    ReportError::send(details);
}

}  // namespace driver
