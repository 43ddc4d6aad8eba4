// The solve output of the dnf/yum wrapper ("+ name:arch=epoch:version-release" to
// install, "- name:arch=..." to remove, anything else skipped) as the installer
// turns it into its install list, over a repository that offers one package of
// its own.
//
// Input: the wrapper's standard output.

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "FuzzSupport.h"
#include "common/foundation/Error.h"
#include "common/packages/Package.h"
#include "common/packages/Repository.h"
#include "installer/components/ComponentManager.h"
#include "installer/transaction/dnf/InstallYum.h"

namespace {

std::string removedName(const Package* p) { return p->getObsoletes().front()->getName(); }

// Only the reading of the output: no wrapper is run, so no configurator is needed.
class Reader : public InstallYum {
public:
    explicit Reader(Repository* repository) : InstallYum(repository, &components, nullptr) {}

private:
    ComponentManager components;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Repository repository;
    auto* offered = new Package("tavix-core", std::string("18.0-1"));
    offered->setArch("noarch");
    offered->setType('b');
    repository.addPackage(offered, nullptr);

    // The repository lists packages it does not own (in a run they live to its end).
    struct Owned {
        Repository& repository;
        ~Owned() {
            for (Package* p : repository.getPackages()) delete p;
        }
    } owned{repository};

    Reader reader(&repository);
    std::istringstream output(fuzz::text_of(data, size));
    try {
        reader.readSolveOutput(output);
    } catch (const error& e) {
        // A version the package model cannot read is the reader's to refuse.
        fuzz::refuse_internal(e);
        return 0;
    }

    // Each package once, an installation by name and architecture, a removal by the
    // name and architecture it removes; and nothing that no solve line names.
    std::set<std::pair<std::string, std::string>> installs, removals;
    const std::string text = fuzz::text_of(data, size);
    for (const Package* p : reader.getPackages()) {
        FUZZ_CHECK(p != nullptr);
        if (p->getType() == 'd') {
            FUZZ_CHECK(removals.emplace(removedName(p), p->getArch()).second);
            FUZZ_CHECK(text.find("- " + removedName(p) + ":") != std::string::npos);
        } else {
            FUZZ_CHECK(installs.emplace(p->getName(), p->getArch()).second);
            FUZZ_CHECK(text.find(std::string("+ ") + p->getName() + ":") != std::string::npos);
            FUZZ_CHECK(p == offered || p->getType() == 'u');
        }
    }
    return 0;
}
