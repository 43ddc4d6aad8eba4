#include "installer/driver/cli/CommandLineReports.h"

#include <iostream>

#include "installer/reports/CatalogueReporters.h"
#include "installer/reports/ComponentsReporter.h"
#include "installer/reports/InstallationTypesReporter.h"
#include "installer/reports/PackagesReporter.h"
#include "installer/reports/SourcesReporter.h"

namespace driver {

namespace {
void print(const Reporter& report, OutputForm form) { report.put(std::cout, form) << std::flush; }
}  // namespace

void print_releases(BuildManager& builds, bool updateCheck, const ListingRequest& request, OutputForm form) {
    print(ReleasesReporter(&builds, updateCheck ? ReleasesReporter::UPDATES : ReleasesReporter::LIST, request), form);
}
void print_products(BuildManager& builds, const ListingRequest& request, OutputForm form) {
    print(ProductsReporter(&builds, request), form);
}
void print_os_list(BuildManager& builds, OutputForm form) { print(OSListReporter(&builds), form); }
void print_installation_types(ComponentManager& components, OutputForm form) {
    print(InstallationTypesReporter(&components), form);
}
void print_sources(SourceManager& sources, OutputForm form) { print(SourcesReporter(&sources), form); }
void print_components(BuildManager& builds, ComponentManager& components, ParamManager& params,
                      ComponentsReporter::Shown shown, OutputForm form) {
    print(ComponentsReporter(&builds, &components, &params, shown), form);
}
void print_packages(const std::vector<const Package*>& planned, Repository& repository, OutputForm form) {
    print(PackagesReporter(&planned, &repository), form);
}

}  // namespace driver
