#include "installer/reports/ChangeReporters.h"

#include <memory>
#include <ostream>
#include <string>

#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmComponent.h"

namespace {

class BuildReporter : public BuildManager::Visitor {
public:
    explicit BuildReporter(std::ostream& os) : os(os) {}

    void visitRelease(std::shared_ptr<Release> release) override {
        const char* state = nullptr;
        if (release->isSelected())
            state = "selected ";
        else if (release->isCurrent())
            state = "installed";
        else
            return;
        // A release that cannot be installed here has no update mode; asking for
        // one would replace the report of the run's failure by an internal error.
        const bool actual = release->isActual();
        os << state << " " << release->prod()->getId() << " " << release->getId() << " "
           << (actual ? release->getUpdateModeName() : std::string("none")) << " "
           << (actual ? "" : "(not installable)") << std::endl;
    }
    void visitAddon(Addon&) override {}
    void visitBuild(Build&) override {}

private:
    std::ostream& os;
};

class ChangeLines : public ComponentManager::Visitor {
public:
    explicit ChangeLines(std::ostream& os) : os(os) {}

    void visit(const std::shared_ptr<OmComponent>& component) override {
        const OmComponent::request_mode_t request = component->getRequestMode();
        const std::string mode = component->getInstallModeText();
        std::string action = mode;
        char letter = 'L';
        if (request == OmComponent::REQ_REMOVE) {
            letter = 'R';
            action = mode == "install" ? "noop" : "remove";  // removing what is not installed does nothing
        } else if (request == OmComponent::REQ_INSTALL) {
            letter = 'I';
        } else if (mode == "upgrade" || mode == "install") {
            action = "noop";  // left as it is, though it could be installed or upgraded
        }
        os << letter << " [" << component->getStatusMark() << "] " << component->name << " " << action << " '"
           << component->getLocalVersion() << " => " << component->getServerVersion() << "'" << std::endl;
    }

private:
    std::ostream& os;
};

}  // namespace

ToInstallReleasesReporter::ToInstallReleasesReporter(BuildManager* c) : Reporter(ok), catalogue(c) {}

// Lines for the error report: text whatever the form.
std::ostream& ToInstallReleasesReporter::put(std::ostream& os, OutputForm) const {
    BuildReporter reporter(os);
    catalogue->accept(reporter);
    return os;
}

ToInstallComponentsReporter::ToInstallComponentsReporter(const ComponentManager* c) : Reporter(ok), components(c) {}

std::ostream& ToInstallComponentsReporter::put(std::ostream& os, OutputForm) const {
    ChangeLines reporter(os);
    components->accept(reporter);
    return os;
}
