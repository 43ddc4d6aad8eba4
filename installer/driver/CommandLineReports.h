#pragma once

#include <string>
#include <vector>

class BuildManager;
class ComponentManager;
class Package;
class Repository;
class SourceManager;

namespace driver {

struct RunContext;

// The answers of the command-line queries: one report with status ok on standard
// output, as text or as the XML status document.
void print_releases(BuildManager& builds, bool updateCheck);
void print_products(BuildManager& builds);
void print_os_list(BuildManager& builds);
void print_installation_types(ComponentManager& components);
void print_sources(SourceManager& sources);
void print_components(RunContext& run, bool upgradableOnly);
void print_packages(const std::vector<const Package*>& planned, Repository& repository);

// The planned changes as the error report records them.
std::string describe_packages(const std::vector<const Package*>& planned);

}  // namespace driver
