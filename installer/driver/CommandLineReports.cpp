/*
 * Gives the command-line flow its listings and keeps texts for error reports. Each print function
 * wraps its data in a reporter and sends it to standard output, while the record functions render
 * reporters to strings and hand them to ReportError.
 */
#include "installer/driver/CommandLineReports.h"

#include <iostream>
#include <sstream>

#include "installer/options/Options.h"
#include "installer/reports/CatalogueReporters.h"
#include "installer/reports/ChangeReporters.h"
#include "installer/reports/ComponentsReporter.h"
#include "installer/reports/ErrorReport.h"
#include "installer/reports/InstallationTypesReporter.h"
#include "installer/reports/PackagesReporter.h"
#include "installer/reports/SourcesReporter.h"

namespace driver {

namespace {
// Flushed at once, because the flow ends the process right after a listing.
void print(const Reporter& report) { std::cout << report << std::flush; }

template <typename R>
std::string text(const R& report) {
    // Rendered in memory, so nothing of a recorded text reaches standard output.
    std::ostringstream os;
    report.put(os);
    return os.str();
}
}  // namespace

void print_releases(BuildManager& builds, bool updateCheck) {
    print(ReleasesReporter(&builds, updateCheck ? ReleasesReporter::UPDATES : ReleasesReporter::LIST));
}
void print_products(BuildManager& builds) { print(ProductsReporter(&builds)); }
void print_os_list(BuildManager& builds) { print(OSListReporter(&builds)); }
void print_installation_types(ComponentManager& components) { print(InstallationTypesReporter(&components)); }
void print_sources(SourceManager& sources) { print(SourcesReporter(&sources)); }
void print_components(BuildManager& builds, ComponentManager& components, ParamManager& params) {
    print(ComponentsReporter(&builds, &components, &params));
}
void print_packages(const std::vector<const Package*>& planned, Repository& repository) {
    // The listing follows the run's output form, whereas record_packages passes false whatever
    // that form is.
    print(PackagesReporter(&planned, &repository, xml_output));
}

void record_selection(BuildManager& builds, const ComponentManager& components) {
    // Both texts are made now, so later changes to the components do not alter what a report
    // shows.
    ReportError::set_selection_texts(text(ToInstallReleasesReporter(&builds)),
                                     text(ToInstallComponentsReporter(&components)));
}
void record_packages(const std::vector<const Package*>& planned, Repository& repository) {
    ReportError::set_packages_text(text(PackagesReporter(&planned, &repository, false)));
}

}  // namespace driver
