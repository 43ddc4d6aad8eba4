#pragma once

// In-memory packages for tests and benchmarks of the package model: a package
// described in one line, listed in a repository the way the readers list theirs.

#include <string>
#include <vector>

#include "common/packages/Repository.h"

namespace testsupport {

struct PackageSpec {
    std::string name;
    std::string version;
    char type = 'u';
    std::vector<std::string> needs = {};
    std::vector<std::string> provides = {};
    std::vector<std::string> conflicts = {};
    std::vector<std::string> obsoletes = {};
    std::string arch = "x86_64";
    // "" gives name-version.arch.rpm.
    std::string file = "";
};

// The package, listed in the repository with no source, with "name = version"
// first among its provides, as rpm lists a package's own name.
Package* addPackage(Repository& repo, const PackageSpec& spec);

// A repository of the packages, in order.
std::vector<Package*> addPackages(Repository& repo, const std::vector<PackageSpec>& specs);

}  // namespace testsupport
