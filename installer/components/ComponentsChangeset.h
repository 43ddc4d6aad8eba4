#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/messagestore/SaidSources.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmComponent.h"

class OmRadioGroup;
class OmSubGroup;

// Requested changes per component, collected and checked before they are applied
// to the components: while a change set is being built, every question whether a
// component will be installed is asked through it. A component without an entry
// answers from its own state.
class ComponentsChangeset {
public:
    // Ordered by the identity of the component object.
    using requests_t = std::map<comp_cptr_t, OmComponent::request_mode_t>;
    using names_t = std::vector<std::string>;

    // The given change set, or the process-wide empty one.
    static const ComponentsChangeset& getDefault(const ComponentsChangeset* changeset);

    OmComponent::request_mode_t getRequest(const comp_cptr_t& component) const;
    bool hasRequest(const comp_cptr_t& component) const;
    void setRequest(const comp_cptr_t& component, OmComponent::request_mode_t request);
    void addExplicit(const comp_cptr_t& component);
    bool isExplicit(const comp_cptr_t& component) const;
    bool isConflicting(const comp_cptr_t& component) const;
    void addConflicting(const std::string& name) { conflicting_names.insert(name); }

    // The first four read the install mode: an internal error before the check.
    bool willBeInstalled(const comp_cptr_t& component) const;
    bool willBeInstalledOlder(const comp_cptr_t& component) const;
    bool willBeInstalledNew(const comp_cptr_t& component) const;
    bool willBeNotInstalled(const comp_cptr_t& component) const;
    bool isMarkedForInstall(const comp_cptr_t& component) const;
    // With respectDenial, a component that denies implicit removal counts only when
    // the operator named it.
    bool isMarkedForRemove(const comp_cptr_t& component, bool respectDenial) const;

    // Names of the entries of each request, sorted by byte value; a name of two
    // products occurs twice. What the operator sees change: a removal asked of a
    // component that is not installed takes nothing off the system, it only loses
    // its mark, so it counts among the leaves, not the removals.
    names_t getLeaves() const;
    names_t getInstalls() const;
    names_t getRemovals() const;
    // The same without every occurrence of an explicit name.
    names_t getImplicitLeaves() const;
    names_t getImplicitInstalls() const;
    names_t getImplicitRemovals() const;
    bool hasImplicitChanges() const;
    // Removals the operator did not ask for, of installed components that refuse them.
    std::vector<comp_cptr_t> getDeniedImplicitRemovals() const;

    // "ComponentsChangeset[ !+p/a, ~p/b (conflict) ] (! is explicit, ...)".
    void print(std::ostream& out) const;

    // The request an entry comes to for the system: a removal of a component that
    // is not installed leaves it as it is.
    static OmComponent::request_mode_t effectOf(const requests_t::value_type& entry);

    const requests_t& getRequests() const { return requests; }
    const std::set<std::string>& getExplicitNames() const { return explicit_names; }
    const std::set<std::string>& getConflictingNames() const { return conflicting_names; }

    // The same names as the operator reads them after a lead-in of the catalogue
    // (said_names): the conflicting ones, and the implicit changes of each kind, each
    // named by its description where its entry has one.
    ShownNames shownConflicting() const;
    enum class Implied { installs, removals, leaves };
    ShownNames shownImplied(Implied which) const;

    class MarkComponentsByName;
    class MarkAllComponents;

private:
    names_t namesOf(OmComponent::request_mode_t request) const;
    names_t withoutExplicit(names_t names) const;

    requests_t requests;
    std::set<std::string> explicit_names;
    std::set<std::string> conflicting_names;
};

// The names with each replaced by the description of the first change-set entry of
// that name, where it has one.
std::vector<std::string> describeComponentNames(std::vector<std::string> names, const ComponentsChangeset& changeset);

// Puts the components (and radio groups) of the given names into a change set,
// each name once; names left over are reported at the end of the walk, and
// refused in strict mode when they were to be installed.
class ComponentsChangeset::MarkComponentsByName : public ComponentManager::Visitor {
public:
    // Strict: names left over from an install request are the operator's error, not a warning.
    MarkComponentsByName(ComponentsChangeset* changeset, const std::string& productId,
                         const std::vector<std::string>& names, OmComponent::request_mode_t request, bool markExplicit,
                         bool strict);

    void visit(const std::shared_ptr<OmComponent>& component) override;
    void enterRadioGroup(const std::shared_ptr<OmRadioGroup>& group) override;
    void finish() override;

private:
    void mark(const comp_cptr_t& component);

    ComponentsChangeset* changeset;
    std::string productId;
    std::set<std::string> names;
    OmComponent::request_mode_t request;
    bool markExplicit;
    bool strict;
};

// Puts whole subtrees into a change set (the console wizard's select and clear).
class ComponentsChangeset::MarkAllComponents {
public:
    MarkAllComponents(ComponentsChangeset* changeset, const std::string& productId, OmComponent::request_mode_t request,
                      bool skipHidden, bool markExplicit);

    void run(comp_nodes_t::const_iterator first, comp_nodes_t::const_iterator last);
    void run(const comp_nodes_t& nodes) { run(nodes.begin(), nodes.end()); }

private:
    void mark(const comp_cptr_t& component);

    ComponentsChangeset* changeset;
    std::string productId;
    OmComponent::request_mode_t request;
    bool skipHidden;
    bool markExplicit;
};
