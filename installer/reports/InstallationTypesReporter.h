#pragma once

#include <iosfwd>

#include "headers/checked_pointer"
#include "installer/reports/Reporter.h"

class ComponentManager;

// The installation types of each product the component manager loaded builds for,
// in the order the build loader met them.
class InstallationTypesReporter : public Reporter {
public:
    explicit InstallationTypesReporter(const ComponentManager* components);

private:
    void list(ListingOut& out) const override;
    checked_pointer<const ComponentManager> components;
};
