/*
 * Turns one-line package descriptions into packages listed in a repository, for tests that need a
 * dependency graph without package files.
 */
#include "support/PackageGraph.h"

#include "common/foundation/Error.h"

namespace testsupport {

Package* addPackage(Repository& repo, const PackageSpec& spec) {
    auto* p = new Package(spec.name, spec.version);
    p->setType(spec.type);
    p->setArch(spec.arch);
    // Name "a", version "1" and the default arch give "a-1.x86_64.rpm".
    p->setFile(spec.file.empty() ? spec.name + "-" + spec.version + "." + spec.arch + ".rpm" : spec.file);
    // Added before the loop over spec.provides, which keeps the package's own name first.
    p->addProvide(spec.name + " = " + spec.version);
    for (const auto& d : spec.needs) p->addRequire(d);
    for (const auto& d : spec.provides) p->addProvide(d);
    for (const auto& d : spec.conflicts) p->addConflict(d);
    for (const auto& d : spec.obsoletes) p->addObsolete(d);
    OM_ASSERT(repo.addPackage(p, nullptr));
    return p;
}

std::vector<Package*> addPackages(Repository& repo, const std::vector<PackageSpec>& specs) {
    std::vector<Package*> out;
    for (const auto& s : specs) out.push_back(addPackage(repo, s));
    return out;
}

}  // namespace testsupport
