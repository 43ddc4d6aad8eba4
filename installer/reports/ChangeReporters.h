#pragma once

#include <iosfwd>

#include "headers/checked_pointer"
#include "installer/reports/Reporter.h"

class BuildManager;
class ComponentManager;

// What an installation run set out to change, for the error report: plain text,
// one line per release or component, without a status frame.

// Each selected or installed release: "selected " or "installed", the product id,
// the release id, its update mode, and "(not installable)" when it cannot be installed here.
class ToInstallReleasesReporter : public Reporter {
public:
    explicit ToInstallReleasesReporter(BuildManager* catalogue);
    std::ostream& put(std::ostream& os, OutputForm form) const override;

private:
    checked_pointer<BuildManager> catalogue;
};

// Each component: the request letter (I, R, or L for leave), its status mark, its
// name, the action the request means for it, and its installed and offered versions.
class ToInstallComponentsReporter : public Reporter {
public:
    explicit ToInstallComponentsReporter(const ComponentManager* components);
    std::ostream& put(std::ostream& os, OutputForm form) const override;

private:
    checked_pointer<const ComponentManager> components;
};
