#pragma once

#include <map>
#include <memory>
#include <string>

#include "installer/components/InstTypes.h"
#include "installer/components/OmComponent.h"

class OmRadioGroup;
class OmSubGroup;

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

    InstTypes inst_types;
    // The top-level nodes of every loaded release's tree, in the order the build loader appended them.
    comp_nodes_t roots;
    // The installation type chosen per product id; the examinations read it.
    std::map<std::string, std::string> chosen_inst_types;

private:
    void walk(const std::shared_ptr<OmCompNode>& node, Visitor& visitor) const;
};
