// The components answer, the component choice and the dependencies answer.

#include <tinyxml.h>

#include <map>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/TinyBind.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/ComponentsChangeset.h"
#include "installer/components/OmComponent.h"
#include "installer/components/OmGroup.h"
#include "installer/webui/backend/AnswerXml.h"
#include "installer/webui/backend/BackendProtocol.h"
#include "installer/webui/protocol/ProtocolNames.h"

// Writes the trees as the walk meets them. The element a node goes into is the
// innermost open group, or its product's `components`: both are kept at hand, so a
// tree of thousands of components is written without searching the answer.
class BackendProtocol::ComponentSender : public ComponentManager::Visitor {
public:
    // `products` is created before the walk, so an answer with nothing to show still has it, and
    // with it a first child that accepts warnings. The change set and the presets are held by
    // reference and must outlive the walk.
    ComponentSender(TiXmlElement* root, const ComponentsChangeset& changeset, const std::set<std::string>& presets)
        : changeset(changeset), presets(presets) {
        products = appendElement(*root, "products");
    }

    // The filters run before findParentElement, which creates a product's element on first use, so
    // a component that is left out does not bring an empty product into the answer.
    void visit(const std::shared_ptr<OmComponent>& component) override {
        const std::string productId = component->getProductId();
        if (presets.count(productId)) return;
        // A hidden component is shown only if it is both flagged show_installed_hidden and
        // installed; with the flag but not installed it stays out.
        if (component->hidden && !(component->show_installed_hidden && component->isInstalled())) return;
        const comp_cptr_t c = component;
        TiXmlElement* element = appendElement(*findParentElement(component->getBuild()), "component");
        element->SetAttribute("id", component->name);
        element->SetAttribute("action", component->getInstallModeText());
        element->SetAttribute("serverbuildtime", std::to_string(component->getServerBuildTime()));
        element->SetAttribute("localbuildtime", std::to_string(component->getLocalBuildTime()));
        element->SetAttribute("serverversion", component->getServerVersion());
        element->SetAttribute("localversion", component->getLocalVersion());
        element->SetAttribute("markedForInstall", trueFalse(changeset.isMarkedForInstall(c)));
        // Asked with the same second argument as in the dependencies answer, where a false result
        // turns "remove" into "denied-remove".
        element->SetAttribute("markedForRemove", trueFalse(changeset.isMarkedForRemove(c, true)));
        element->SetAttribute("installed", trueFalse(component->isInstalled()));
        element->SetAttribute("uninstall_support", trueFalse(component->uninstall_support));
        // Written only when true, so a reader must take its absence as false, unlike the flags
        // above.
        if (component->isRequired()) element->SetAttribute("required", "true");
        element->SetAttribute("description", component->getDescription());
    }

    // openGroup leaves the new element on the stack, so whatever the walk meets until
    // leaveRadioGroup is written inside it.
    void enterRadioGroup(const std::shared_ptr<OmRadioGroup>& group) override {
        TiXmlElement* element = openGroup("alternative_components", *group);
        element->SetAttribute("selected", trueFalse(group->hasSelected(nullptr)));
    }
    void enterSubGroup(const std::shared_ptr<OmSubGroup>& group) override { openGroup("group", *group); }
    void leaveSubGroup(const std::shared_ptr<OmSubGroup>&) override {
        // pop_back on an empty vector is undefined behaviour, so a leave without its enter is
        // raised as an internal error instead.
        if (openGroups.empty()) throw OM_INTERNAL_ERROR();
        openGroups.pop_back();
    }
    // Both kinds of group share one stack, and leaveSubGroup ignores its argument, which is why
    // null will do. Leaves must come in the reverse order of the enters.
    void leaveRadioGroup(const std::shared_ptr<OmRadioGroup>&) override { leaveSubGroup(nullptr); }

    // An open group wins without a look at the build; the build matters only at the top level,
    // where it leads to the product. For the first top-level node of product "a" this creates
    // `product` and its `components`; later ones get the same `components` back from the map.
    TiXmlElement* findParentElement(const std::shared_ptr<Build>& build) {
        if (!openGroups.empty()) return openGroups.back();
        if (!build || !build->getRelease()) throw OM_INTERNAL_ERROR();
        const Release& release = *build->getRelease();
        const std::string& productId = release.prod()->getId();
        auto found = componentsOf.find(productId);
        if (found != componentsOf.end()) return found->second;
        TiXmlElement* product = appendElement(*products, "product");
        // The map is keyed by product id, so if several builds share an id, the name, action and
        // uninstall support come from the build met first.
        product->SetAttribute("id", productId);
        product->SetAttribute("name", release.prod()->getName());
        product->SetAttribute("action", release.getOperationName());
        product->SetAttribute("uninstall_support", trueFalse(build->hasUninstallSupport()));
        // The pointer can be kept because linking further nodes into a TinyXML tree does not move
        // the existing ones.
        return componentsOf[productId] = appendElement(*product, "components");
    }

private:
    TiXmlElement* openGroup(const char* elementName, const OmGroup& group) {
        // The parent is looked up before the push below. The other way round the group would
        // become its own parent.
        TiXmlElement* element = appendElement(*findParentElement(group.getBuild()), elementName);
        element->SetAttribute("name", group.name);
        element->SetAttribute("description", group.getDescription());
        openGroups.push_back(element);
        return element;
    }

    const ComponentsChangeset& changeset;
    const std::set<std::string>& presets;
    TiXmlElement* products;
    // Product id to that product's `components` element. These pointers, like those in openGroups,
    // belong to the answer and are not freed here.
    std::map<std::string, TiXmlElement*> componentsOf;
    // The groups entered and not yet left, innermost last; empty means the walk is at a product's
    // top level.
    std::vector<TiXmlElement*> openGroups;
};

// components must not be null, while changeset is handed on as a pointer and getDefault settles
// which change set is used.
void BackendProtocol::sendComponents(const ComponentManager* components, const std::set<std::string>& presetProductIds,
                                     const ComponentsChangeset* changeset) {
    {
        // One log object collects the whole line over the loop, and the enclosing block ends it
        // before the answer is built.
        DebugLog line;
        line << "DEBUG: BackendProtocol::sendComponents: show_prod_ids: ";
        for (const auto& id : presetProductIds) line << " '" << id << "'";
    }
    if (!components) throw OM_INTERNAL_ERROR();
    ComponentSender sender(rootElement(), ComponentsChangeset::getDefault(changeset), presetProductIds);
    components->accept(sender);
}

// Keeps the request's order of products and components. A product with an empty `components` list
// still yields an entry with two empty vectors, and two `product` elements with one id yield two
// entries, so the caller has to cope with both.
std::vector<BackendProtocol::ComponentSelection> BackendProtocol::parseComponentSelection(
    const TiXmlElement* root) const {
    const tinybind::element products = tinybind::get_required_child(root, "products");
    std::vector<ComponentSelection> choices;
    for (tinybind::child_iterator p(products, "product"); p != tinybind::child_iterator(); ++p) {
        ComponentSelection choice;
        choice.product_id = tinybind::get_attribute(*p, "id");
        // A product without `components` fails the whole request, whereas an unknown state further
        // down costs just that one component.
        const tinybind::element list = tinybind::get_required_child(*p, "components");
        for (tinybind::child_iterator c(list, "component"); c != tinybind::child_iterator(); ++c) {
            const std::string id = tinybind::get_attribute(*c, "id");
            const std::string state = tinybind::get_attribute(*c, "state");
            if (state == "install") {
                choice.install.push_back(id);
            } else if (state == "remove") {
                choice.remove.push_back(id);
            } else {
                // Such a component lands in neither list, so the caller sees no choice for it, and
                // parsing goes on with the next.
                DebugLog() << "DEBUG: BackendProtocol::parseComponentSelection : ignored state (" << state
                                << ") of component " << id;
            }
        }
        choices.push_back(choice);
    }
    return choices;
}

namespace {

void appendComponentInfo(TiXmlElement& parent, const char* type, const OmComponent& component) {
    TiXmlElement* element = appendElement(parent, "component");
    element->SetAttribute("id", component.name);
    element->SetAttribute("description", component.getDescription());
    element->SetAttribute("type", type);
}

// Conflicts are gathered by walking the components rather than the requests, since a component can
// conflict without a request of its own. One that has both can be listed twice, once for its
// change and once as "conflict".
class ConflictingComponentsCollector : public ComponentManager::Visitor {
public:
    ConflictingComponentsCollector(TiXmlElement& info, const ComponentsChangeset& changeset)
        : info(info), changeset(changeset) {}
    void visit(const std::shared_ptr<OmComponent>& component) override {
        if (changeset.isConflicting(component)) appendComponentInfo(info, "conflict", *component);
    }

private:
    TiXmlElement& info;
    const ComponentsChangeset& changeset;
};

}  // namespace

// Lists in one `dependencies_info` the changes that were not explicit, then the conflicts. The
// element is linked even when it ends up empty.
void BackendProtocol::sendComponentsDependenciesInfo(const ComponentManager* components,
                                                     const ComponentsChangeset& changeset) {
    TiXmlElement* root = rootElement();
    // Set directly rather than by way of the warning queue; flushWarnings accepts this status and
    // can add queued texts after the list.
    root->SetAttribute(protocol::statusAttribute, protocol::status::warning);
    // Held by a unique_ptr until it is linked, so an exception on the way frees it and leaves no
    // half-filled list in the answer.
    auto info = std::make_unique<TiXmlElement>("dependencies_info");
    for (const auto& request : changeset.getRequests()) {
        const comp_cptr_t& component = request.first;
        // Explicit requests are skipped, which leaves the changes that followed from them.
        if (changeset.isExplicit(component)) continue;
        // Told by what it does to the system, as the console tells it: a component
        // that was only marked is deselected, not removed.
        switch (ComponentsChangeset::effectOf(request)) {
            case OmComponent::REQ_INSTALL:
                appendComponentInfo(*info, "install", *component);
                break;
            case OmComponent::REQ_REMOVE:
                // A request whose effect is removal is checked against the change set once more:
                // if isMarkedForRemove says true the type is "remove", otherwise "denied-remove".
                appendComponentInfo(*info, changeset.isMarkedForRemove(component, true) ? "remove" : "denied-remove",
                                    *component);
                break;
            case OmComponent::REQ_LEAVE:
                appendComponentInfo(*info, "deselect", *component);
                break;
            // Any other effect is left out of the list.
            default:
                break;
        }
    }
    if (!components) throw OM_INTERNAL_ERROR();
    ConflictingComponentsCollector collector(*info, changeset);
    components->accept(collector);
    // LinkEndChild takes ownership, so the unique_ptr must let go here or the element would be
    // deleted twice.
    root->LinkEndChild(info.release());
}
