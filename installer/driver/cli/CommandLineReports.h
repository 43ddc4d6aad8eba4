#pragma once

#include <vector>

#include "installer/reports/CatalogueReporters.h"
#include "installer/reports/ComponentsReporter.h"
#include "installer/reports/Reporter.h"

class BuildManager;
class ComponentManager;
class Package;
class ParamManager;
class Repository;
class SourceManager;

namespace driver {

// The answers of the command-line queries: one report with status ok on standard
// output, in the form asked for.
void print_releases(BuildManager& builds, bool updateCheck, const ListingRequest& request, OutputForm form);
void print_products(BuildManager& builds, const ListingRequest& request, OutputForm form);
void print_os_list(BuildManager& builds, OutputForm form);
void print_installation_types(ComponentManager& components, OutputForm form);
void print_sources(SourceManager& sources, OutputForm form);
void print_components(BuildManager& builds, ComponentManager& components, ParamManager& params,
                      ComponentsReporter::Shown shown, OutputForm form);
void print_packages(const std::vector<const Package*>& planned, Repository& repository, OutputForm form);

}  // namespace driver
