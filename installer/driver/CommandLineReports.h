#pragma once

#include <string>
#include <vector>

class BuildManager;
class ComponentManager;
class Package;
class ParamManager;
class Repository;
class SourceManager;

namespace driver {

// The answers of the command-line queries: one report with status ok on standard
// output, as text or as the XML status document.
void print_releases(BuildManager& builds, bool updateCheck);
void print_products(BuildManager& builds);
void print_os_list(BuildManager& builds);
void print_installation_types(ComponentManager& components);
void print_sources(SourceManager& sources);
void print_components(BuildManager& builds, ComponentManager& components, ParamManager& params);
void print_packages(const std::vector<const Package*>& planned, Repository& repository);

// What the error report records of the selection and of the planned packages.
void record_selection(BuildManager& builds, const ComponentManager& components);
void record_packages(const std::vector<const Package*>& planned, Repository& repository);

}  // namespace driver
