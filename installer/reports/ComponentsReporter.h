#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "headers/checked_pointer"
#include "installer/components/ParamManager.h"
#include "installer/reports/ListingSettings.h"
#include "installer/reports/Reporter.h"

class BuildManager;
class ComponentManager;
class OmComponent;

// The components of the selected releases (`--show-components`), or only those an
// upgrade would change (`--show-upgradable-components`): a line per component, with
// `--show-options` followed by its settings; in XML one `release` element per
// selected release with its components, their versions, build times and relations.
class ComponentsReporter : public Reporter {
public:
    // The settings manager is read only with `--show-options`.
    ComponentsReporter(const BuildManager* catalogue, const ComponentManager* components, ParamManager* settings,
                       ListingSettings listing = ListingSettings());

    // Prints the settings of one component, in the order the settings manager walks
    // them; settings of other components are passed over, with their branches.
    class OptionsPrinter : public ParamManager::Visitor {
    public:
        OptionsPrinter(std::shared_ptr<OmComponent> component, std::ostream& os);

        void visit(const param_ptr& param) override;
        void enterBranch(const param_ptr& param, const std::string& branchValue) override;
        void leaveBranch(const param_ptr& param, const std::string& branchValue) override;

        // The settings printed with an "Option: " line.
        int getCount() const { return count; }

    private:
        void printValue(const Param& param);

        std::shared_ptr<OmComponent> component;
        std::ostream& os;
        int indent = 4;
        bool printing = false;
        int count = 0;
        // Per branch entered, whether it indented: a branch is left at the indent
        // it was entered at, whichever setting the walk visited last inside it.
        std::vector<bool> indented;
    };

private:
    void list(ListingOut& out) const override;
    checked_pointer<const BuildManager> catalogue;
    checked_pointer<const ComponentManager> components;
    checked_pointer<ParamManager> settings;
    ListingSettings listing;
};
