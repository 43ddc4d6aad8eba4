#include "installer/webui/backend/LogMasking.h"

#include <tinyxml.h>

#include <map>
#include <memory>
#include <set>

#include "common/foundation/TinyBind.h"
#include "installer/components/OmComponent.h"
#include "installer/components/Param.h"
#include "installer/components/ParamManager.h"
#include "installer/webui/protocol/ProtocolNames.h"
#include "installer/webui/protocol/ProtocolXml.h"

namespace {

// The attributes that hold a secret wherever they stand.
const char* const secretAttributes[] = {
    "session_id",  // get_releases_list
    "password",    // the proxy's, in set_preferences and its answer
};

using PasswordSettings = std::map<std::string, std::set<std::string>>;  // product id -> setting ids

class PasswordFinder : public ParamManager::Visitor {
public:
    explicit PasswordFinder(PasswordSettings& found) : found(found) {}
    void visit(const param_ptr& param) override {
        if (param->getTypeName() != "password" || param->getComponents().empty()) return;
        found[param->getComponents().front()->getProductId()].insert(param->getId());
    }

private:
    PasswordSettings& found;
};

void maskAttribute(TiXmlElement& element, const char* name) {
    if (element.Attribute(name) != nullptr) element.SetAttribute(name, protocol::maskedInLog);
}

// Masks every secret of the tree under element; isSecretSetting says it of a `setting`.
template <typename SecretSetting>
void mask(TiXmlElement& element, const SecretSetting& isSecretSetting) {
    // TinyXML prints a declaration's attributes as it read them, quotes and brackets
    // unescaped: read again, the copy could hold elements the masker never saw, a
    // setting with its value in the clear among them. No request or answer needs a
    // declaration inside its root, so the copy leaves them out.
    for (TiXmlNode* child = element.FirstChild(); child != nullptr;) {
        TiXmlNode* next = child->NextSibling();
        if (child->ToDeclaration() != nullptr) element.RemoveChild(child);
        child = next;
    }
    for (const char* name : secretAttributes) maskAttribute(element, name);
    if (element.ValueStr() == "setting" && isSecretSetting(element)) {
        maskAttribute(element, "value");
        maskAttribute(element, "default");
    }
    for (TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        mask(*child, isSecretSetting);
}

std::string printed(const TiXmlNode& node) {
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    node.Accept(&printer);
    return printer.Str();
}

// The id of the product whose settings hold this setting (set_component_params).
std::string productIdOf(const TiXmlElement& setting) {
    for (const TiXmlNode* n = setting.Parent(); n; n = n->Parent())
        if (const TiXmlElement* e = n->ToElement())
            if (e->ValueStr() == "product") return e->Attribute("id") ? e->Attribute("id") : "";
    return std::string();
}

}  // namespace

std::string requestForLog(const std::string& request, ParamManager* params) {
    tinybind::Document document;
    protocol::readDocument(document, request);
    TiXmlElement* root = document.RootElement();
    if (root == nullptr) return "(no XML request, " + std::to_string(request.size()) + " bytes)";
    PasswordSettings passwords;
    if (params != nullptr) {
        PasswordFinder finder(passwords);
        params->accept(finder);
    }
    mask(*root, [params, &passwords](const TiXmlElement& setting) {
        if (params == nullptr) return true;
        const auto product = passwords.find(productIdOf(setting));
        const char* id = setting.Attribute("id");
        return product != passwords.end() && id != nullptr && product->second.count(id) != 0;
    });
    return printed(*root);
}

std::string answerForLog(const TiXmlNode& answer) {
    const std::unique_ptr<TiXmlNode> copy(answer.Clone());
    TiXmlElement* root = copy->ToDocument() ? copy->ToDocument()->RootElement() : copy->ToElement();
    if (root == nullptr) return printed(*copy);
    mask(*root, [](const TiXmlElement& setting) {
        const char* type = setting.Attribute("type");
        return type != nullptr && std::string(type) == "password";
    });
    return printed(*root);
}
