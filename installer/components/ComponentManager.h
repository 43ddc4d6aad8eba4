#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/messagestore/SaidSources.h"
#include "installer/components/InstTypes.h"
#include "installer/components/OmComponent.h"

class ComponentsChangeset;
namespace component_relations {
class RelationIndex;
}
class OmRadioGroup;
class OmSubGroup;
class Package;
class Repository;
class SystemSpecificConfigurator;

// The component trees of the releases loaded for a run, the installation types of
// their products and the packages that join every package list of a selection.
// Every walk over the trees is a Visitor run by accept; selection, dependency
// resolution and the package lists are operations of this class.
class ComponentManager {
public:
    // Plain pointers to packages the repository owns.
    using packages_t = std::vector<const Package*>;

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

    class SelectedCounter;
    class MarkSpecifiedNamesComponents;
    class ShriveledRadioGroupsRemover;
    class MarkComponentsForUpgrade;
    class MarkNeedForRequired;

    // Leaves the recursion of the tree editing at the first match; never escapes the manager.
    struct done {};

    ComponentManager() = default;
    ComponentManager(const ComponentManager&) = delete;
    ComponentManager& operator=(const ComponentManager&) = delete;

    // Walks every root in order, the alternatives of a radio group and the children
    // of a subgroup in theirs, then calls the visitor's finish.
    void accept(Visitor& visitor) const;

    // The root component named "base" of the product (any product for ""), else its
    // first root component; "err_binf3_nocomps2" without roots.
    std::shared_ptr<OmComponent> getBaseComponent(const std::string& productId) const;
    // Selects the base component and makes it required, unless its build may be uninstalled.
    void markBaseForInstall();
    // Sets the request mode of the components of the range directly, without the
    // checks of the marks; of a radio group only the selected or default alternative.
    static void setRequestModeForAll(comp_nodes_t::const_iterator first, comp_nodes_t::const_iterator last,
                                     OmComponent::request_mode_t request, const std::string& productFilter,
                                     bool skipHidden);
    static void setRequestModeForAll(const comp_nodes_t& nodes, OmComponent::request_mode_t request,
                                     const std::string& productFilter, bool skipHidden) {
        setRequestModeForAll(nodes.begin(), nodes.end(), request, productFilter, skipHidden);
    }
    // Writes a resolved change set into the components' own request modes, for
    // every product that the change set names.
    void applyChangeset(const ComponentsChangeset& changeset);
    // Remembers the type as the product's choice and selects its components.
    // Strict: a component the type names that the trees lack is an error (MarkComponentsByName).
    void selectByInstallationType(const std::string& typeName, const std::string& productId, bool strict);
    // Fills the change set (not null) with what the components' own states ask for.
    void getCurrentChanges(ComponentsChangeset* changeset) const;
    // "product/name" of every component to install, in walk order.
    std::vector<std::string> getSelection() const;
    // What is asked of every component, in walk order: "install product/name" or
    // "remove product/name" for each component not left as it is. Two equal lists
    // ask for the same changes, so a plan made for one holds for the other.
    std::vector<std::string> getRequests() const;
    bool isAllInstalled() const;
    bool isAnySelected() const;
    void markAdditionalPackagesForUpgrade(const packages_t& packages);

    // Tree editing for ShriveledRadioGroupsRemover: the first group node that is
    // `group`, searched depth first, is erased, or replaced by `component`.
    void edit_components_tree_remove(const std::shared_ptr<OmRadioGroup>& group);
    void edit_components_tree_replace(const std::shared_ptr<OmRadioGroup>& group,
                                      const std::shared_ptr<OmComponent>& component);

    // Extends the change set (not null) by the changes that the components'
    // relations imply and marks its conflicts; true when there are none. Only the
    // change set changes.
    bool resolveComponents(ComponentsChangeset* changeset) const;
    // resolveComponents, then applyChangeset; a conflict raises and applies nothing.
    void resolveAndApply(ComponentsChangeset& changeset);
    // Resolves and applies the change of one component; a conflict raises.
    void changeState(const std::shared_ptr<OmComponent>& component, OmComponent::request_mode_t request);
    // Names of the components that the component needs, directly or through others,
    // and that are not yet requested for installation.
    std::vector<std::string> getComponentsForCheckWith(const comp_cptr_t& component) const;
    // Names of the components not selected whose build packages the planned
    // transaction installs anyway; sorted, each once.
    std::vector<std::string> needAlsoInstall(const packages_t& planned) const;
    // The same as the operator reads them after a lead-in of the catalogue (said_names).
    ShownNames shownAlsoInstall(const packages_t& planned) const;
    // The installed components whose key packages the planned transaction removes;
    // with `denied`, only those that refuse an implicit removal when there are any
    // (and *denied tells which of the two the answer is).
    std::vector<comp_cptr_t> needAlsoRemove(const packages_t& planned, Repository& repository, bool* denied) const;

    // Appends the packages of the selection: build and key packages of the
    // components to install, removers for those to remove, then the additional
    // packages. Packages already in the list (by name) are not added again.
    void getPackagesToInstall(packages_t& packages, Repository& repository,
                              SystemSpecificConfigurator* configurator) const;
    // Appends the bootstrapper packages of the components to install and, once per
    // product, of its build.
    void getBootstrapperPackagesToInstall(packages_t& packages, Repository& repository) const;

    // The installation actions of each loaded build's `bootstrapper` element, by build.
    std::map<const Build*, Bootstrapper::ActionList> buildActions;
    // Those of one build; none for a build without the element.
    const Bootstrapper::ActionList& getBuildActions(const Build* build) const;

    InstTypes inst_types;
    // The top-level nodes of every loaded release's tree, in the order the build loader appended them.
    comp_nodes_t roots;
    // Removers of packages the operator named for removal; they join every package list.
    packages_t package_removers;
    // Filled only by markAdditionalPackagesForUpgrade.
    packages_t upgrade_packages;
    // Product id to the name of the installation type last chosen for it.
    std::map<std::string, std::string> chosen_inst_types;

private:
    void walk(const std::shared_ptr<OmCompNode>& node, Visitor& visitor) const;

    // Which components may be related to which, as the last resolution built it;
    // built again when the trees no longer hold what it was built from.
    std::shared_ptr<const component_relations::RelationIndex> relationIndex() const;
    mutable std::mutex relationMutex;
    mutable std::shared_ptr<const component_relations::RelationIndex> relationCache;
};

// Per subgroup, how many visible components of one product there are and how many
// of them will be installed; a radio group counts as one item. counts[""] holds the
// product's totals once the walk is done.
class ComponentManager::SelectedCounter : public Visitor {
public:
    explicit SelectedCounter(const std::string& productId);

    void visit(const std::shared_ptr<OmComponent>& component) override;
    void enterRadioGroup(const std::shared_ptr<OmRadioGroup>& group) override;
    void enterSubGroup(const std::shared_ptr<OmSubGroup>& group) override;
    void leaveSubGroup(const std::shared_ptr<OmSubGroup>& group) override;
    void leaveRadioGroup(const std::shared_ptr<OmRadioGroup>& group) override;

    std::string productId;
    // Group name to (selected, total).
    std::map<std::string, std::pair<int, int>> counts;
    std::vector<std::string> path{std::string()};
    bool in_radio_group = false;
};

// Marks the components and radio groups of the given names with the marks of the
// components (which refuse what cannot be done); names left over are logged.
class ComponentManager::MarkSpecifiedNamesComponents : public Visitor {
public:
    MarkSpecifiedNamesComponents(ComponentManager* manager, const std::string& productFilter,
                                 const std::vector<std::string>& names, OmComponent::request_mode_t request);

    void visit(const std::shared_ptr<OmComponent>& component) override;
    void enterRadioGroup(const std::shared_ptr<OmRadioGroup>& group) override;
    void finish() override;

    ComponentManager* manager;
    std::string productFilter;
    OmComponent::request_mode_t request;
    std::set<std::string> names;
};

// Drops the radio groups that drop_not_allowed_switches leaves empty and replaces
// one left with a single alternative by that component, under the group's name.
class ComponentManager::ShriveledRadioGroupsRemover : public Visitor {
public:
    explicit ShriveledRadioGroupsRemover(ComponentManager* manager);

    void visit(const std::shared_ptr<OmComponent>& component) override;
    void enterRadioGroup(const std::shared_ptr<OmRadioGroup>& group) override;
    void finish() override;

    ComponentManager* manager;
    std::shared_ptr<OmRadioGroup> pending;
    std::vector<std::shared_ptr<OmRadioGroup>> empty_groups;
    std::vector<std::pair<std::shared_ptr<OmRadioGroup>, std::shared_ptr<OmComponent>>> lone_alternatives;
};

// Requests the upgrade of the upgradable components of the given classes (all of
// them for an empty list); of the others, only their build packages of those
// classes are upgraded.
class ComponentManager::MarkComponentsForUpgrade : public Visitor {
public:
    explicit MarkComponentsForUpgrade(const std::vector<std::string>& classes);
    ~MarkComponentsForUpgrade() override;

    void visit(const std::shared_ptr<OmComponent>& component) override;
    // Resolves and applies the collected requests, then adds the collected packages.
    virtual void applyForUpgrade(ComponentManager* manager);

    std::vector<std::string> classes;
    // Held by pointer so that this header needs no change-set definition.
    std::unique_ptr<ComponentsChangeset> changeset;
    packages_t collected;
};

// Selects for installation what every required component needs.
class ComponentManager::MarkNeedForRequired : public Visitor {
public:
    explicit MarkNeedForRequired(ComponentManager* manager);

    void visit(const std::shared_ptr<OmComponent>& component) override;

    ComponentManager* manager;
};
