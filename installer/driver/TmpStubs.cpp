/*
 * Gives the print functions of the listing commands empty bodies: a call to one links, writes
 * nothing and returns normally.
 */
#include "installer/driver/CommandLineReports.h"
#include "installer/driver/SystemExit.h"
namespace driver {
void print_releases(BuildManager&, bool) {}
void print_products(BuildManager&) {}
void print_os_list(BuildManager&) {}
void print_installation_types(ComponentManager&) {}
void print_sources(SourceManager&) {}
void print_components(RunContext&, bool) {}
void print_packages(const std::vector<const Package*>&, Repository&) {}
}
