#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "installer/components/InstTypes.h"
#include "installer/components/OmComponent.h"

class OmRadioGroup;
class OmSubGroup;
class Package;
class Repository;
class SystemSpecificConfigurator;

// The component trees of the releases loaded for a run and the installation types
// of their products. Every walk over the trees is a Visitor run by accept.
class ComponentManager {
public:
    class Visitor {
    public:
        virtual ~Visitor();
        virtual void visit(const std::shared_ptr<OmComponent>& component) = 0;
        virtual void enterRadioGroup(const std::shared_ptr<OmRadioGroup>& group);
        virtual void enterSubGroup(const std::shared_ptr<OmSubGroup>& group);
        virtual void leaveSubGroup(const std::shared_ptr<OmSubGroup>& group);
        virtual void leaveRadioGroup(const std::shared_ptr<OmRadioGroup>& group);
        virtual void finish();
    };

    ComponentManager() = default;
    ComponentManager(const ComponentManager&) = delete;
    ComponentManager& operator=(const ComponentManager&) = delete;

    // Walks every root in order, the alternatives of a radio group and the children
    // of a subgroup in theirs, then calls the visitor's finish.
    void accept(Visitor& visitor) const;

    using packages_t = std::vector<const Package*>;

    // Appends the packages of the selection: build and key packages of the
    // components to install, removers for those to remove, then the additional
    // packages. Packages already in the list (by name) are not added again.
    void getPackagesToInstall(packages_t& packages, Repository& repository,
                              SystemSpecificConfigurator* configurator) const;
    // Appends the bootstrapper packages of the components to install and, once per
    // product, of its build.
    void getBootstrapperPackagesToInstall(packages_t& packages, Repository& repository) const;

    InstTypes inst_types;
    // The top-level nodes of every loaded release's tree, in the order the build loader appended them.
    comp_nodes_t roots;
    // The installation type chosen per product id; the examinations read it.
    std::map<std::string, std::string> chosen_inst_types;

private:
    void walk(const std::shared_ptr<OmCompNode>& node, Visitor& visitor) const;
};
