// The settings answer and the operator's values for the settings.

#include <tinyxml.h>

#include <map>
#include <utility>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/TinyBind.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/OmComponent.h"
#include "installer/components/Param.h"
#include "installer/components/ParamManager.h"
#include "installer/webui/backend/AnswerXml.h"
#include "installer/webui/backend/BackendProtocol.h"
#include "installer/webui/protocol/ProtocolNames.h"

// Writes every setting to ask where the walk meets it. The containers of a product,
// of a component and of a setting are kept by key as they are made, so a thousand
// settings are placed without searching the answer for their parents.
class BackendProtocol::ParamSender : public ParamManager::Visitor {
public:
    explicit ParamSender(TiXmlElement* root) : root(root) { products = appendElement(*root, "products"); }

    // Groups are skipped because enterSubParams writes their element. For any other setting this
    // must run before enterSubParams or enterBranch is called for it, since both look up what is
    // stored here.
    void visit(const param_ptr& param) override {
        if (dynamic_cast<const ParamGroup*>(param.get())) return;
        TiXmlElement* setting = appendElement(*findCurrentElement(*param), "setting");
        settingElements[param.get()] = setting;
        std::string value;
        // The qualified call runs Param's own isDefined even where a derived class overrides it. A
        // defined setting shows its value, an undefined one its default, and one with neither an
        // empty string.
        if (param->Param::isDefined()) {
            value = param->getValue();
        } else if (param->hasDefaultValue()) {
            value = param->getDefault();
        }
        const auto* choices = dynamic_cast<const ParamEnum*>(param.get());
        const bool refused = !param->isValid();
        setting->SetAttribute("id", param->getId());
        setting->SetAttribute("type", param->getTypeName());
        // A refused setting gives back what was entered, so that it can be corrected. If an
        // enumeration refuses "x" while the value worked out above is "a", the answer has value
        // "x" and default "a".
        setting->SetAttribute("value", refused ? param->getInput() : value);
        if (choices && !choices->getChoices().empty()) setting->SetAttribute("default", value);
        appendTextElement(*setting, "name", param->getName());
        appendTextElement(*setting, "description", param->getDescription());
        const std::string errorText = param->getErrorMessage();
        appendTextElement(*setting, "error-message", errorText);
        if (refused) {
            // One refused setting marks the whole answer, and valid settings visited later do not
            // reset it. With this status the queued warnings stay in the queue.
            root->SetAttribute(protocol::statusAttribute, protocol::status::badValues);
            appendTextElement(*setting, "error", errorText);
        }
        if (choices) {
            // The choices have to be written now: enterBranch later finds the right one by this id
            // and hangs the branch's settings under it.
            for (const auto& choice : choices->getChoices()) {
                TiXmlElement* element = appendElement(*setting, "choice");
                element->SetAttribute("id", choice.first);
                appendTextElement(*element, "name", choice.second);
            }
        }
        // Made even if no setting follows, so a yes/no setting has the container in every case;
        // enterSubParams opens this one rather than adding another.
        if (dynamic_cast<const ParamBool*>(param.get())) appendElement(*setting, "settings");
    }

    // Pushes the container for the nested settings: a new `group`, or the `settings` that visit
    // gave a yes/no setting. An enumeration pushes nothing here, because its nested settings
    // belong to single choices and enterBranch opens those.
    void enterSubParams(const param_ptr& param) override {
        if (dynamic_cast<const ParamGroup*>(param.get())) {
            TiXmlElement* group = appendElement(*findCurrentElement(*param), "group");
            appendTextElement(*group, "description", param->getDescription());
            open.push_back(group);
        } else if (dynamic_cast<const ParamBool*>(param.get())) {
            open.push_back(settingElement(*param)->LastChild("settings")->ToElement());
        }
    }

    void enterBranch(const param_ptr& param, const std::string& branchValue) override {
        if (!dynamic_cast<const ParamEnum*>(param.get())) return;
        // The handle starts at the setting and find_child moves it to the matching `choice`; the
        // container is then appended there. Unlike a yes/no setting's, it exists only for a choice
        // whose branch is walked.
        tinybind::element choice(settingElement(*param));
        tinybind::find_child(choice, "choice", "id", branchValue);
        if (!choice) {
            DebugLog() << "in iterate tag stack: can't find node <choice[id]='" << branchValue << "'>";
            throw OM_INTERNAL_ERROR();
        }
        open.push_back(appendElement(*choice.elem, "settings"));
    }

    // Must test for the same types as enterBranch, or the stack gets out of step. For an
    // enumeration with one branch, enterBranch pushes and this pops, while enterSubParams and
    // leaveSubParams leave the stack alone.
    void leaveBranch(const param_ptr& param, const std::string&) override {
        if (dynamic_cast<const ParamEnum*>(param.get())) pop();
    }

    void leaveSubParams(const param_ptr& param) override {
        if (dynamic_cast<const ParamGroup*>(param.get()) || dynamic_cast<const ParamBool*>(param.get())) pop();
    }

    // Inside an open container a setting goes there, whatever components it has. At the top level
    // the number of components decides: a setting of x alone goes under x's `component`, while one
    // of x and y is written once, in the product's own `settings`. The product is taken from the
    // first component.
    TiXmlElement* findCurrentElement(const Param& param) {
        if (!open.empty()) return open.back();
        const auto& components = param.getComponents();
        // A setting of no component has no product to go under.
        if (components.empty()) throw OM_INTERNAL_ERROR();
        const OmComponent& first = *components.front();
        const auto& release = first.getBuild()->getRelease();
        if (!release) throw OM_INTERNAL_ERROR();
        const Product& owner = *release->prod();
        Containers& product = productContainers(owner);
        if (components.size() != 1) {
            if (!product.shared) product.shared = appendElement(*product.element, "settings");
            return product.shared;
        }
        // A reference to the map's slot, so the assignment below also stores the element for the
        // component's next setting.
        TiXmlElement*& settings = product.ofComponent[first.name];
        if (!settings) {
            if (!product.components) product.components = appendElement(*product.element, "components");
            TiXmlElement* component = appendElement(*product.components, "component");
            component->SetAttribute("id", first.name);
            component->SetAttribute("description", first.getDescription());
            settings = appendElement(*component, "settings");
        }
        return settings;
    }

private:
    // A null pointer means that the element is not written yet. They are created on first need, so
    // a product without shared settings has no `settings` of its own.
    struct Containers {
        TiXmlElement* element = nullptr;
        TiXmlElement* components = nullptr;
        TiXmlElement* shared = nullptr;
        std::map<std::string, TiXmlElement*> ofComponent;
    };

    Containers& productContainers(const Product& owner) {
        // operator[] adds an empty record for a new product, recognised by its null element. The
        // returned reference stays valid as more products come in, since std::map does not move
        // its entries.
        Containers& found = byProduct[owner.getId()];
        if (!found.element) {
            found.element = appendElement(*products, "product");
            found.element->SetAttribute("id", owner.getId());
            found.element->SetAttribute("name", owner.getName());
        }
        return found;
    }

    // Finds by address, so the walk has to pass the same Param object here that it passed to
    // visit; one that was not visited is an internal error.
    TiXmlElement* settingElement(const Param& param) const {
        auto found = settingElements.find(&param);
        if (found == settingElements.end()) throw OM_INTERNAL_ERROR();
        return found->second;
    }

    void pop() {
        if (open.empty()) throw OM_INTERNAL_ERROR();
        open.pop_back();
    }

    TiXmlElement* root;
    TiXmlElement* products;
    std::map<std::string, Containers> byProduct;
    std::map<const Param*, TiXmlElement*> settingElements;
    // The containers opened and not yet closed, innermost last. While it is empty, settings are
    // placed by product and component.
    std::vector<TiXmlElement*> open;
};

void BackendProtocol::sendComponentParams(ParamManager* params) {
    DebugLog() << "DEBUG: BackendProtocol::sendComponentParams entry";
    if (!params) throw OM_INTERNAL_ERROR();
    ParamSender sender(rootElement());
    params->accept(sender, param_ptr(), true);
}

// Expects a flatter shape than sendComponentParams writes: the settings are read from one
// `settings` directly under each `product`, and those below `components`, groups or choices are
// not looked at.
BackendProtocol::ParamValues BackendProtocol::parseComponentParams(const TiXmlElement* root) const {
    const TiXmlElement* products = root ? root->FirstChildElement("products") : nullptr;
    if (!products) throw OM_INTERNAL_ERROR();
    ParamValues values;
    for (tinybind::child_iterator p(products, "product"); p != tinybind::child_iterator(); ++p) {
        const std::string productId = tinybind::get_attribute(*p, "id");
        const TiXmlElement* settings = p->FirstChildElement("settings");
        if (!settings) throw OM_INTERNAL_ERROR();
        // Creates the product's entry even when no setting follows, and lets a second `product`
        // with the same id add to the first.
        auto& ofProduct = values[productId];
        for (tinybind::child_iterator s(settings, "setting"); s != tinybind::child_iterator(); ++s)
            ofProduct[tinybind::get_attribute(*s, "id")] = tinybind::get_attribute(*s, "value");
    }
    return values;
}
