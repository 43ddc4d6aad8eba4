#pragma once

#include <vector>

class BuildManager;
class ComponentManager;
class Package;
class Repository;

namespace driver {

// What the error report records of the selection and of the planned packages, so
// that a failure later in the run still tells support what was being installed.
void record_selection(BuildManager& builds, const ComponentManager& components);
void record_packages(const std::vector<const Package*>& planned, Repository& repository);

}  // namespace driver
