// The answers and requests of the first pages: releases, preferences, the product
// choice and the product icons.

#include <tinyxml.h>

#include "common/foundation/Base64.h"
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Opsys.h"
#include "common/foundation/Text.h"
#include "common/foundation/TinyBind.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/OmComponent.h"
#include "installer/reports/Feedback.h"
#include "installer/webui/backend/AnswerXml.h"
#include "installer/webui/backend/BackendProtocol.h"
#include "installer/webui/protocol/ProtocolNames.h"

namespace {

// Counts, per release, the components that the catalogue offers and that are not
// installed: one walk for the whole answer instead of one per release.
class NotInstalledCounter : public ComponentManager::Visitor {
public:
    // Components in another install mode, and those whose build has no release, are left out of
    // the count.
    void visit(const std::shared_ptr<OmComponent>& component) override {
        if (component->getInstallMode() != OmComponent::INSTALL) return;
        const auto& release = component->getBuild()->getRelease();
        if (release) ++counts[release.get()];
    }
    // Keyed by the address of the release, so a lookup has to use the same Release object that the
    // component's build refers to.
    std::map<const Release*, int> counts;
};

// One build with uninstall support is enough for the release; a release without builds gives
// false.
bool anyBuildUninstalls(const Release& release) {
    for (const auto& build : release.getBuilds())
        if (build->hasUninstallSupport()) return true;
    return false;
}

// The caller owns the returned element and must link or delete it. Optional attributes are written
// just when they have something to say: a product without current_version is not installed.
TiXmlElement* openProduct(const BuildManager& builds, const Product& product) {
    auto* element = new TiXmlElement("product");
    element->SetAttribute("name", product.getName());
    element->SetAttribute("id", product.getId());
    const std::string installed = builds.getInstalledVersion(product.getId());
    if (!installed.empty()) element->SetAttribute("current_version", installed);
    if (builds.isProductSelected(product.getId())) element->SetAttribute("selected", "true");
    if (!product.getProductSite().empty())
        appendElement(*element, "product_site")->SetAttribute("src", product.getProductSite());
    return element;
}

}  // namespace

// Builds the list in one pass and starts a new product element whenever the product id changes.
// This relies on getReleases returning the releases of a product next to each other; otherwise the
// product would appear twice. components may be null, and the answer then carries no installation
// types.
void BackendProtocol::sendReleasesList(const BuildManager& builds, const ComponentManager* components) {
    TiXmlElement* root = rootElement();
    auto products = std::make_unique<TiXmlElement>("products");
    NotInstalledCounter notInstalled;
    // Without components the map stays empty, and an installed release is sent with a count of 0.
    if (components) components->accept(notInstalled);
    const Opsys running;

    std::unique_ptr<TiXmlElement> product;
    std::unique_ptr<TiXmlElement> releases;
    std::string productId;
    // Moves the open product into the list. The releases have to be linked first, while product
    // still owns its element. With no open product it does nothing, which covers the first release
    // and an empty catalogue.
    auto closeProduct = [&] {
        if (!product) return;
        product->LinkEndChild(releases.release());
        products->LinkEndChild(product.release());
    };
    for (const auto& release : builds.getReleases(true)) {
        const auto& owner = release->prod();
        // For releases A1, A2, B1 the first opens A, the second joins it, and B1 closes A and
        // opens B. The test of product comes first because productId means nothing before the
        // first product is opened.
        if (!product || owner->getId() != productId) {
            closeProduct();
            productId = owner->getId();
            product.reset(openProduct(builds, *owner));
            releases = std::make_unique<TiXmlElement>("releases");
        }
        // Checked after the product was opened, so a product whose releases all lack a build for
        // this system is still listed, with an empty releases element.
        if (!release->hasSupportedBuild(running)) continue;

        auto element = std::make_unique<TiXmlElement>("release");
        element->SetAttribute("id", release->getId());
        element->SetAttribute("version", std::string(release->getVersion().getVersion()));
        element->SetAttribute("name", release->getName());
        element->SetAttribute("codename", release->getCodename());
        if (release->isVisible(Release::UI_WEB, builds.settings()))
            element->SetAttribute("display_tag", builds.shownLabel(*release).text());
        // An explicit choice wins; without one the product's latest release is preselected, so the
        // page has a default to show.
        std::string selectedId = builds.getSelectedReleaseId(productId);
        if (selectedId.empty()) selectedId = builds.getLatestReleaseId(productId);
        const bool selected = release->getId() == selectedId;
        if (selected) element->SetAttribute("selected", "true");
        element->SetAttribute("action", release->getOperationName());
        if (release->isCurrent()) {
            // The index operator yields 0 for a release that the walk never counted.
            element->SetAttribute("num_of_not_installed_components", notInstalled.counts[release.get()]);
            if (anyBuildUninstalls(*release)) element->SetAttribute("uninstall_support", "true");
        }
        if (!release->getDetailsUrl().empty()) element->SetAttribute("details_url", release->getDetailsUrl());
        // Installation types are sent for the selected release alone; the product's other releases
        // go out without them.
        if (components && selected) {
            try {
                appendReleaseInstallTypes(element.get(), release.get(), components);
            } catch (const error& e) {
                // One release whose types cannot be read must not hide the others.
                DebugLog() << "Can't get installation types for " << release->getId() << "\n: " << e.getMessage();
                // The element isn't linked yet and is still owned by its unique_ptr, so this step
                // frees it and drops the whole release from the answer, not just its types.
                continue;
            }
        }
        releases->LinkEndChild(element.release());
    }
    // The last product has no successor in the loop that would close it.
    closeProduct();
    if (feedback::is_undecided()) products->SetAttribute("customer_feedback_required", "true");
    root->LinkEndChild(products.release());
}

// Adds nothing when the product is unknown to inst_types or has no types, so the page sees no
// installation_types element instead of an empty one. Null arguments are internal errors; the
// caller has to check components beforehand.
void BackendProtocol::appendReleaseInstallTypes(TiXmlElement* releaseElement, const Release* release,
                                                const ComponentManager* components) {
    if (!release || !components || !releaseElement) throw OM_INTERNAL_ERROR();
    const auto product = components->inst_types.findProduct(release->prod()->getId());
    if (product == components->inst_types.end() || product->types.empty()) return;
    DebugLog() << "DEBUG: BackendProtocol::appendReleaseInstallTypes: release " << release->getId()
                    << " has filled in installation types, appending them to response.";
    TiXmlElement* list = appendElement(*releaseElement, "installation_types");
    for (const auto& type : product->types) {
        TiXmlElement* entry = appendElement(*list, "type");
        // A type can have several names and the first one is sent. front() requires that names is
        // not empty.
        entry->SetAttribute("name", type.names.front());
        entry->SetAttribute("description", type.description);
    }
}

// The status is warning, so the page can tell this answer from a plain ok. A product without
// suggestions still gets its element, just with no bestwith children.
void BackendProtocol::sendBestwithInfo(const std::vector<BestwithProduct>& products) {
    TiXmlElement* root = rootElement();
    root->SetAttribute(protocol::statusAttribute, protocol::status::warning);
    TiXmlElement* info = appendElement(*root, "bestwith_info");
    for (const auto& p : products) {
        TiXmlElement* product = appendElement(*info, "product");
        product->SetAttribute("id", p.id);
        product->SetAttribute("description", p.description);
        product->SetAttribute("version", p.version);
        for (const auto& s : p.suggestions) {
            TiXmlElement* suggestion = appendElement(*product, "bestwith");
            suggestion->SetAttribute("id", s.id);
            suggestion->SetAttribute("description", s.description);
            suggestion->SetAttribute("version", s.version);
            suggestion->SetAttribute("instead_of", s.instead_of);
        }
    }
}

void BackendProtocol::sendPreferences(const std::string& source, bool locked, const std::string& target,
                                      const DownloadProxy& proxy) {
    TiXmlElement* preferences = appendElement(*rootElement(), "preferences");
    TiXmlElement* sourceElement = appendElement(*preferences, "source");
    // The order of the tests decides the type. The default source is recognised first, whatever
    // its form; then a leading slash makes it local, so /mnt/media is a local source. The rest is
    // a mirror, including an empty source, which is why the first character is read after the test
    // for empty.
    if (source == defaultSource()) {
        sourceElement->SetAttribute("type", "tavix");
    } else if (!source.empty() && source[0] == '/') {
        sourceElement->SetAttribute("type", "local");
    } else {
        sourceElement->SetAttribute("type", "mirror");
    }
    if (locked) sourceElement->SetAttribute("locked", "true");
    // Reads back the type just chosen. The default source gets no child with its location, as
    // parsePreferences fills that in from defaultSource() itself.
    const std::string type = tinybind::get_attribute(sourceElement, "type");
    if (type == "mirror") appendElement(*sourceElement, "mirror")->SetAttribute("src", source);
    if (type == "local") appendElement(*sourceElement, "source")->SetAttribute("path", source);
    appendElement(*sourceElement, "target")->SetAttribute("path", target);

    TiXmlElement* proxyElement = appendElement(*preferences, "proxy");
    // An empty host is how DownloadProxy says that no proxy is used; port and credentials are then
    // not sent.
    if (proxy.host.empty()) {
        proxyElement->SetAttribute("use", "false");
        return;
    }
    proxyElement->SetAttribute("use", "true");
    proxyElement->SetAttribute("host", proxy.host);
    proxyElement->SetAttribute("port", proxy.port);
    // Credentials count as set when there is a user name; a password without one is left out.
    if (proxy.user.empty()) return;
    TiXmlElement* auth = appendElement(*proxyElement, "auth");
    auth->SetAttribute("user", proxy.user);
    auth->SetAttribute("password", proxy.password);
}

namespace {

// Hangs the reason under the element it concerns, so the page can show it beside the value. The
// flag makes parsePreferences discard its result at the end, while the checks that follow still
// run and can add more reasons.
void refuse(TiXmlElement* where, const std::string& text, bool& refused) {
    appendTextElement(*where, "error", text);
    refused = true;
}

}  // namespace

// Refused values are shown back with their reasons and change nothing; a port that
// is no number fails the whole command, as the number conversion raises it.
bool BackendProtocol::parsePreferences(Preferences& preferences, const TiXmlElement* element) {
    if (!element) throw OM_INTERNAL_ERROR();
    // The request is const, yet the reasons for a refusal have to be attached to it. The copy
    // takes them and goes back to the page together with the values the operator entered.
    auto request = std::unique_ptr<TiXmlElement>(static_cast<TiXmlElement*>(element->Clone()));
    // Changes are collected in a copy that starts from the current preferences. A section that the
    // request leaves out therefore keeps its values, and an exception or a refusal leaves the
    // caller's object as it was.
    Preferences result = preferences;
    bool refused = false;

    if (TiXmlElement* source = request->FirstChildElement("source")) {
        try {
            const std::string type = tinybind::get_attribute(source, "type");
            if (type == "tavix") {
                result.source = defaultSource();
            } else if (type == "mirror") {
                result.source = tinybind::get_attribute(tinybind::get_required_child(source, "mirror"), "src");
            } else if (type == "local") {
                result.source = tinybind::get_attribute(tinybind::get_required_child(source, "source"), "path");
            } else if (type.empty()) {
                refuse(source, "Attribute 'type' is empty", refused);
            } else {
                refuse(source, "Invalid source type: " + type, refused);
            }
            // This runs after a refused type too, so one answer can carry both that reason and an
            // XML error about the target.
            result.target = tinybind::get_attribute(tinybind::get_required_child(source, "target"), "path");
        } catch (const tinybind::err& e) {
            refuse(source, "XML error: " + e.message, refused);
        }
    }

    if (TiXmlElement* proxy = request->FirstChildElement("proxy")) {
        try {
            // Unticking a box is the operator's "no proxy" or "no credentials": the
            // values behind it go, rather than staying in use while the page says done.
            result.proxy = DownloadProxy();
            // The comparison is exact: another spelling of the value counts as unticked. The port
            // is converted inside this branch, so text left in the port field does no harm while
            // the proxy is switched off.
            if (tinybind::get_attribute(proxy, "use") == "true") {
                result.proxy.host = tinybind::get_attribute(proxy, "host");
                result.proxy.port = static_cast<int>(to_long(tinybind::get_attribute(proxy, "port")));
                const TiXmlElement* auth = proxy->FirstChildElement("auth");
                // The credentials have a switch of their own. Without an auth element, or with the
                // box unticked, user and password stay empty as DownloadProxy() left them.
                if (auth && tinybind::get_attribute(auth, "use") == "true") {
                    result.proxy.user = tinybind::get_attribute(auth, "user");
                    result.proxy.password = tinybind::get_attribute(auth, "password");
                }
            }
        } catch (const tinybind::err& e) {
            refuse(proxy, "XML error: " + e.message, refused);
        }
    }

    // One refusal rejects both sections: with a good source and a refused proxy, neither is
    // stored. The copy passes into the answer, which owns it from then on.
    if (refused) {
        TiXmlElement* root = rootElement();
        root->SetAttribute(protocol::statusAttribute, protocol::status::badValues);
        root->LinkEndChild(request.release());
        return false;
    }
    preferences = result;
    return true;
}

// Besides reading the choices this applies the operator's feedback decision at once, before the
// products are parsed. A later error in a product therefore doesn't take it back.
std::vector<BackendProtocol::ProductSelection> BackendProtocol::parseProductSelection(const TiXmlElement* root) const {
    const tinybind::element products = tinybind::get_required_child(root, "products");
    // A missing attribute means that no answer was given, and it must not be read as a no; the
    // stored decision then stays as it is.
    if (products->Attribute("customer_feedback_enabled"))
        feedback::set_enabled(tinybind::get_bool_attribute(products, "customer_feedback_enabled"));
    std::vector<ProductSelection> choices;
    // A default-constructed iterator marks the end. A request without products gives an empty
    // vector, not an error.
    for (tinybind::child_iterator p(products, "product"); p != tinybind::child_iterator(); ++p) {
        ProductSelection choice;
        choice.id = tinybind::get_attribute(*p, "id");
        choice.release_id = tinybind::get_attribute(*p, "release_id");
        choice.installation_type = tinybind::get_attribute(*p, "installation_type");
        // When the attribute is missing, customize keeps the initial value that ProductSelection
        // gives it.
        if (p->Attribute("customize")) choice.customize = tinybind::get_bool_attribute(*p, "customize");
        choices.push_back(choice);
    }
    return choices;
}

BackendProtocol::ProductIconRequest BackendProtocol::parseProductIconRequest(const TiXmlElement* root) const {
    const tinybind::element command = tinybind::get_required_child(root, protocol::commandElement);
    ProductIconRequest request;
    request.prod_id = tinybind::get_attribute(command, "prod_id");
    request.enabled = tinybind::get_bool_attribute(command, "enabled");
    return request;
}

// The caller has to deal with a missing icon beforehand, because empty bytes are an internal error
// here.
void BackendProtocol::sendProductIcon(const std::vector<char>& bytes) {
    if (bytes.empty()) throw OM_INTERNAL_ERROR();
    TiXmlElement* data = appendTextElement(*rootElement(), "data", encodeBase64(bytes));
    data->SetAttribute("encoding", "base64");
}

// The string is built from the iterator range, so zero bytes inside the image are kept and don't
// end it early.
std::string encodeBase64(const std::vector<char>& bytes) {
    return mime_base64(std::string(bytes.begin(), bytes.end()), Base64Padding::afterLineCheck);
}
