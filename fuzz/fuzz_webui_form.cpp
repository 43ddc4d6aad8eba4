// A form body as a browser, or anyone, posts it to the wizard's pages, and the requests
// the page server builds of it for the back end, read back as the back end reads them.
// Whatever arrives: a field is found the same by every way the pages read one; a
// form is refused with an error or becomes a request the back end reads whole, with
// every value as it was posted, whatever its bytes; and nothing built for a refused
// form is left behind (the address checker's leak check sees to that).

#include <tinyxml.h>

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/foundation/TextLists.h"
#include "common/foundation/TinyBind.h"
#include "common/foundation/WebUiTransport.h"
#include "installer/webui/backend/BackendProtocol.h"
#include "installer/webui/pageserver/ComponentPages.h"
#include "installer/webui/pageserver/ComponentSettingsPage.h"
#include "installer/webui/pageserver/ExaminationPage.h"
#include "installer/webui/pageserver/FormVariables.h"
#include "installer/webui/pageserver/PreferencesPage.h"
#include "installer/webui/pageserver/ProductPages.h"
#include "installer/webui/protocol/ProtocolNames.h"

namespace {

// The names the form's own fields have, as written (up to the first "=").
std::vector<std::string> namesIn(const std::string& body) {
    std::vector<std::string> names;
    for (const std::string& field : fuzz::pieces(body, '&')) {
        names.push_back(field.substr(0, field.find('=')));
        if (names.size() == 16) break;
    }
    return names;
}

// Builds a request of the form; false when the form is refused with an error.
template <typename Build>
bool built(std::string& request, const Build& build) {
    try {
        request = build();
        return true;
    } catch (const error& e) {
        fuzz::refuse_internal(e);
        return false;
    }
}

// The request as the back end reads it; the command must be the one the page sent.
std::unique_ptr<tinybind::Document> readBack(const std::string& request, const char* command) {
    FUZZ_CHECK(request.size() <= WebUiTransport::maxRequestLength);
    FUZZ_CHECK(WebUiTransport::markupCount(request) <= WebUiTransport::maxRequestMarkup);
    std::string name;
    std::unique_ptr<tinybind::Document> document = BackendProtocol::parseRequest(request, name);
    FUZZ_CHECK(name == command);
    return document;
}

void settingsRoundTrip(const std::string& body) {
    std::string request;
    if (!built(request, [&body] { return pageserver::componentParamsRequest(body); })) return;
    const auto document = readBack(request, protocol::command::setComponentParams);
    BackendProtocol protocol;
    const BackendProtocol::ParamValues values = protocol.parseComponentParams(document->RootElement());
    const pageserver::PostedForm form(body);
    for (const auto& product : values)
        for (const auto& setting : product.second) {
            // Every value comes back as posted, bytes above 0x7F and control bytes too;
            // a value with a NUL is cut there by the reader's C strings.
            const std::string posted = form.field(product.first + "_" + setting.first);
            FUZZ_CHECK(setting.second == posted.substr(0, posted.find('\0')));
        }
}

void selectionRoundTrip(const std::string& body) {
    std::string request;
    if (!built(request, [&body] { return pageserver::componentSelectionRequest(body); })) return;
    const auto document = readBack(request, protocol::command::componentSelection);
    BackendProtocol protocol;
    protocol.parseComponentSelection(document->RootElement());
}

void productsRoundTrip(const std::string& body) {
    std::string request;
    if (!built(request, [&body] { return pageserver::productSelectionRequest(body); })) return;
    std::string name;
    const auto document = BackendProtocol::parseRequest(request, name);
    FUZZ_CHECK(name == protocol::command::productSelection || name == protocol::command::installationTypeSelection);
    // The feedback choice is applied to the machine as it is read: not here.
    TiXmlElement* products = document->RootElement()->FirstChildElement("products");
    FUZZ_CHECK(products != nullptr);
    products->RemoveAttribute("customer_feedback_enabled");
    BackendProtocol protocol;
    const pageserver::PostedForm form(body);
    for (const BackendProtocol::ProductSelection& choice : protocol.parseProductSelection(document->RootElement())) {
        const std::string release = form.rawField("rel_" + choice.id);
        FUZZ_CHECK(choice.release_id == release.substr(0, release.find('\0')));
    }
}

void preferencesRoundTrip(const std::string& body) {
    const pageserver::PreferencesForm posted = pageserver::preferencesFromPost(body);
    std::string request;
    if (!built(request, [&posted] { return pageserver::setPreferencesRequest(posted); })) return;
    const auto document = readBack(request, protocol::command::setPreferences);
    BackendProtocol protocol;
    protocol.reset();
    BackendProtocol::Preferences preferences;
    try {
        // Credentials count only with the proxy in use: an unticked proxy box is the
        // operator's "no proxy", and the back end keeps none of its fields.
        if (protocol.parsePreferences(preferences, document->RootElement()->FirstChildElement("preferences")) &&
            posted.useProxy && posted.proxyAuthentication)
            FUZZ_CHECK(preferences.proxy.password == posted.proxyPassword.substr(0, posted.proxyPassword.find('\0')));
    } catch (const error& e) {
        fuzz::refuse_internal(e);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body = fuzz::text_of(data, size);

    // The form read once finds what a walk over the body finds, for every name.
    const pageserver::PostedForm form(body);
    std::vector<std::string> names = namesIn(body);
    for (const char* fixed : {"product_list", "csrf_token", "a", ""}) names.push_back(fixed);
    for (const std::string& name : names) {
        if (name.find('\0') != std::string::npos) continue;
        FUZZ_CHECK(form.rawField(name) == pageserver::wholeFormValue(body, name.c_str()));
        FUZZ_CHECK(form.field(name) == pageserver::postedField(body, name));
        FUZZ_CHECK(pageserver::hasFormVariable(body, name.c_str()) ||
                   pageserver::wholeFormValue(body, name.c_str()).empty());
    }

    settingsRoundTrip(body);
    selectionRoundTrip(body);
    productsRoundTrip(body);
    preferencesRoundTrip(body);
    std::string request;
    if (built(request, [&body] { return pageserver::preExamineRequest(body); }))
        readBack(request, protocol::command::setPreExamine);
    return 0;
}
