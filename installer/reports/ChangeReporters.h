#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "common/messagestore/MessageKeys.h"
#include "common/messagestore/Said.h"
#include "headers/checked_pointer"
#include "installer/reports/Reporter.h"

class BuildManager;
class ComponentManager;
class Package;

// What an installation run set out to change, for the error report: plain text,
// one line per release or component, without a status frame.

// Each selected or installed release: "selected " or "installed", the product id,
// the release id, its update mode, and "(not installable)" when it cannot be installed here.
class ToInstallReleasesReporter : public Reporter {
public:
    explicit ToInstallReleasesReporter(BuildManager* catalogue);

private:
    void list(ListingOut& out) const override;
    checked_pointer<BuildManager> catalogue;
};

// Each component: the request letter (I, R, or L for leave), its status mark, its
// name, the action the request means for it, and its installed and offered versions.
class ToInstallComponentsReporter : public Reporter {
public:
    explicit ToInstallComponentsReporter(const ComponentManager* components);

private:
    void list(ListingOut& out) const override;
    checked_pointer<const ComponentManager> components;
};

// What an installation run changes, told to the operator after it succeeded: the
// products installed, upgraded or removed and the components, each with its old and
// new version. Taken from the plan when the reporter is made, before the run, as the
// run's end makes the new versions the installed ones. Text only: the XML form of a
// run's end is its status document.
class AppliedChangesReporter : public Reporter {
public:
    // The components' new versions are those of their key packages in the plan.
    AppliedChangesReporter(BuildManager& catalogue, const ComponentManager& components,
                           const std::vector<const Package*>& planned);
    // The same text as the log says it, when anything changed: its headings and states
    // the catalogue's, its names and versions the packages'.
    std::optional<Said> said() const;

    struct Change {
        enum Kind { installed, upgraded, removed } kind;
        std::string name;
        std::string from;  // empty for an installation
        std::string to;    // empty for a removal
    };
    const std::vector<Change>& products() const { return productChanges; }
    const std::vector<Change>& components() const { return componentChanges; }

private:
    void list(ListingOut& out) const override;
    std::vector<Change> productChanges;
    std::vector<Change> componentChanges;
    MessageKey newerComponentKey;  // the run's word for a component's newer version
};
