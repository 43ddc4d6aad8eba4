#include "installer/driver/run/RunRecords.h"

#include <sstream>
#include <string>

#include "installer/reports/ChangeReporters.h"
#include "installer/reports/ErrorReport.h"
#include "installer/reports/PackagesReporter.h"

namespace driver {

namespace {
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

}  // namespace driver
