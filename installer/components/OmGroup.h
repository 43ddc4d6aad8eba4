#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "installer/components/OmComponent.h"

class Build;
class ComponentsChangeset;

// A named group of nodes of a release's component tree.
class OmGroup : public OmCompNode {
public:
    // The build, its release and the release's product exist for every group.
    OmGroup(const std::string& name, const std::string& description, std::shared_ptr<Build> build);
    ~OmGroup() override;

    std::string getDescription() const override;
    std::string getProductId() const override;
    virtual bool isEmpty() const = 0;
    // The group's name and description as the catalogue spells them, as the operator
    // reads them in the components page's rows and headers (said_names).
    ShownNames shownName() const;
    ShownNames shownDescription() const;

    const std::shared_ptr<Build>& getBuild() const { return build; }

    // Also the name by which `requires` lists and change-set name lists refer to a radio group.
    std::string name;
    std::string description;

private:
    std::shared_ptr<Build> build;
};

// Alternative components of which at most one is installed.
class OmRadioGroup : public OmGroup {
public:
    using alternatives_t = std::vector<std::shared_ptr<OmComponent>>;
    using switch_rule_t = std::pair<std::string, std::string>;  // (from, to)

    OmRadioGroup(const std::string& name, const std::string& description, std::shared_ptr<Build> build);
    ~OmRadioGroup() override;

    Kind kind() const override { return Kind::radioGroup; }
    // '*' when an alternative will be installed as the components stand.
    char getStatusMark() const override;
    bool isEmpty() const override { return alternatives.empty(); }

    // Appends an alternative and points it back at this group.
    void addComponent(const std::shared_ptr<OmComponent>& component);
    // Takes an alternative out of the group; false when it is none of its alternatives.
    bool removeComponent(const std::shared_ptr<OmComponent>& component);
    void addSwitchRule(const std::string& from, const std::string& to);

    const alternatives_t& getAlternatives() const { return alternatives; }
    const std::vector<switch_rule_t>& getSwitchRules() const { return switch_rules; }

    // The first alternative that will be installed under the change set (null: the
    // default change set, which answers from the components' own state), or null.
    std::shared_ptr<OmComponent> getSelected(const ComponentsChangeset* changeset) const;
    bool hasSelected(const ComponentsChangeset* changeset) const;
    // The alternative named default_name, else the first; an internal error without alternatives.
    std::shared_ptr<OmComponent> getDefault() const;
    std::shared_ptr<OmComponent> getSelectedOrDefault(const ComponentsChangeset* changeset) const;

    // Removes the alternatives to which the installed one may not be switched by
    // the switch rules; a group without a switch-rules element keeps them all.
    void drop_not_allowed_switches();

    // The alternative marked as default in the build description; "" when none is.
    std::string default_name;
    // The build description gave the group a switch-rules element, even an empty one.
    bool has_switch_rules = false;

private:
    alternatives_t alternatives;
    std::vector<switch_rule_t> switch_rules;
};

// A group that only gathers nodes under a common name for display.
class OmSubGroup : public OmGroup {
public:
    OmSubGroup(const std::string& name, const std::string& description, std::shared_ptr<Build> build);
    ~OmSubGroup() override;

    Kind kind() const override { return Kind::subGroup; }
    // The children's common mark, '.' when they differ, ' ' without children.
    char getStatusMark() const override;
    bool isEmpty() const override { return children.empty(); }

    // Member components first, then nested groups, as the loader appends them.
    comp_nodes_t children;
};
