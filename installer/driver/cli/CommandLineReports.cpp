/*
 * Answers each listing command by building a temporary reporter over the objects the caller passes
 * in and printing it in the requested form. The reports on releases, products and components also
 * take settings read from the shared option store at the time of the call, so the options must
 * have their final values before these run.
 */
#include "installer/driver/cli/CommandLineReports.h"

#include <iostream>

#include "installer/options/Options.h"
#include "installer/reports/CatalogueReporters.h"
#include "installer/reports/ComponentsReporter.h"
#include "installer/reports/InstallationTypesReporter.h"
#include "installer/reports/PackagesReporter.h"
#include "installer/reports/SourcesReporter.h"

namespace driver {

namespace {
// The const reference lets callers pass a temporary reporter, which lives until this call has
// returned.
void print(const Reporter& report, OutputForm form) { report.print(form); }

ListingSettings listing_settings(const Options& options) {
    ListingSettings listing;
    listing.upgradeCommand = options.verb == VERB_UPGRADE;
    // A selection with an empty product id is not filtered out; its empty string is inserted like
    // the others.
    for (const auto& selection : options.releaseSelections) listing.products.insert(selection.productId);
    // Both component listings can go through print_components with the same arguments, so the
    // command kind read here tells them apart.
    listing.upgradableOnly = options.commandKind == CMD_SHOW_UPGRADABLE_COMPONENTS;
    listing.showOptions = options.showOptions;
    return listing;
}
}  // namespace

void print_releases(BuildManager& builds, bool updateCheck, OutputForm form) {
    print(ReleasesReporter(&builds, updateCheck ? ReleasesReporter::UPDATES : ReleasesReporter::LIST,
                           listing_settings(Options::instance())),
          form);
}
void print_products(BuildManager& builds, OutputForm form) {
    print(ProductsReporter(&builds, listing_settings(Options::instance())), form);
}
void print_os_list(BuildManager& builds, OutputForm form) { print(OSListReporter(&builds), form); }
void print_installation_types(ComponentManager& components, OutputForm form) {
    print(InstallationTypesReporter(&components), form);
}
void print_sources(SourceManager& sources, OutputForm form) { print(SourcesReporter(&sources), form); }
void print_components(BuildManager& builds, ComponentManager& components, ParamManager& params, OutputForm form) {
    print(ComponentsReporter(&builds, &components, &params, listing_settings(Options::instance())), form);
}
void print_packages(const std::vector<const Package*>& planned, Repository& repository, OutputForm form) {
    print(PackagesReporter(&planned, &repository), form);
}

}  // namespace driver
