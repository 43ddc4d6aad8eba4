/*
 * Shows the preferences page and passes what is posted on it to the back end. PreferencesForm
 * stands in the middle of both directions: the back end's XML is parsed into it and then turned
 * into template variables, and a posted body is read into it and then written as a request.
 * handlePreferences gives askForPage one request for showing the page and one callback for a post,
 * and renders whatever preferences element comes back, so field errors after a post take the same
 * path as a first view.
 */
#include "installer/webui/pageserver/PreferencesPage.h"

#include <tinyxml.h>

#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Text.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/FormVariables.h"
#include "installer/webui/pageserver/PageRender.h"
#include "installer/webui/pageserver/PageSteps.h"
#include "installer/webui/protocol/PageServerNames.h"
#include "installer/webui/protocol/ProtocolNames.h"
#include "installer/webui/protocol/ProtocolXml.h"

namespace pageserver {
namespace {

// Source types: the form's words, the protocol's words.
const struct {
    // An entry's position is the value of PreferencesForm::sourceType. The order must stay 0
    // official, 1 mirror, 2 local, because preferencesFromPost and setPreferencesRequest use these
    // numbers directly.
    const char* formWord;
    const char* protocolWord;
} sourceTypes[] = {{"official", "tavix"}, {"mirror", "mirror"}, {"local", "local"}};

// The field's error as markup; whether the field is valid. The back end's text may
// quote what was posted, so it is text here.
bool readFieldError(const TiXmlElement& element, std::string& errorText, PreferencesForm& form) {
    // Only a direct child named error counts, so an error inside the proxy's auth element does not
    // mark the proxy itself as wrong.
    const TiXmlElement* error = element.FirstChildElement("error");
    if (error == nullptr) return true;
    // Set to false here and not set back by a later valid field, so one bad field is enough for
    // the page's validation warning. An error element without text still makes the field invalid,
    // with an empty description.
    form.allValid = false;
    if (const char* text = error->GetText())
        errorText = "<div class=\"form-error-description\">" + escapeHtmlLines(text) + "</div>\n";
    return false;
}

// A missing attribute leaves the form's value as it was; one that is present but empty overwrites
// it with an empty string.
void readIfPresent(const TiXmlElement& element, const char* name, std::string& into) {
    if (const char* value = element.Attribute(name)) into = value;
}

std::string postPreferences(PageServerState& state, kit::HandlerArg& arg) {
    // Both locales are compared without what follows the first dot, so de_DE and de_DE.UTF-8 count
    // as the same language and cause no switch. A post without the field changes nothing either.
    const std::string posted = cut_at_first_dot(wholeFormValue(arg.body, "login_locale"));
    if (!posted.empty() && posted != cut_at_first_dot(Messages::getLocale())) state.backend.switchLocale(posted);
    PreferencesForm form = preferencesFromPost(arg.body);
    // A locked source is posted without its controls (a browser leaves disabled ones
    // out): it is sent back as the back end has it, never reset to the default server.
    if (!hasFormVariable(arg.body, "srctype")) {
        tinybind::Document current;
        protocol::readDocument(current, state.backend.sendToBackend(commandRequest(protocol::command::getPreferences)));
        const TiXmlElement* root = current.RootElement();
        const TiXmlElement* preferences = root ? root->FirstChildElement("preferences") : nullptr;
        if (preferences) {
            // A second form takes the stored answer, and only the three source values are copied
            // from it. The target path and the proxy fields stay as they were posted.
            PreferencesForm kept;
            parsePreferencesAnswer(*preferences, kept);
            form.sourceType = kept.sourceType;
            form.mirrorUrl = kept.mirrorUrl;
            form.sourcePath = kept.sourcePath;
        }
    }
    return state.backend.sendToBackend(setPreferencesRequest(form));
}

const char* statusClass(bool valid) { return valid ? "label" : "label form-error"; }

void setFormVariables(TemplateVariables& v, const PreferencesForm& form) {
    // The bound is the size of sourceTypes. Every variable is set, the unselected ones to an empty
    // string.
    for (int i = 0; i < 3; ++i)
        v[std::string("source_type_") + sourceTypes[i].formWord + "_selected"] = form.sourceType == i ? "selected" : "";
    v["show_validation_warning"] = form.allValid ? "no" : "yes";
    v["source_controls_disabled"] = form.locked ? "disabled" : "";
    // The table holds references to the form's strings, not copies; it is valid only while form
    // lives.
    const struct {
        const char* name;
        const std::string& value;
    } texts[] = {
        {"mirror_url", form.mirrorUrl},    {"source_path", form.sourcePath}, {"target_path", form.targetPath},
        {"proxy_host", form.proxyHost},    {"proxy_port", form.proxyPort},   {"proxy_user", form.proxyUser},
        {"proxy_pwd", form.proxyPassword},
    };
    // These are plain values, as the operator typed them or the back end sent them, and need
    // escaping before they stand in the template.
    for (const auto& t : texts) v[t.name] = escapeHtmlLines(t.value);
    const struct {
        const char* field;
        bool valid;
        const std::string& error;
    } fields[] = {
        {"mirror_url", form.mirrorUrlValid, form.mirrorUrlError},
        {"source_path", form.sourcePathValid, form.sourcePathError},
        {"target_path", form.targetPathValid, form.targetPathError},
        {"proxy", form.proxyValid, form.proxyError},
        {"proxy_auth", form.authenticationValid, form.authenticationError},
    };
    for (const auto& f : fields) {
        v[std::string(f.field) + "_status"] = statusClass(f.valid);
        // Not escaped again: readFieldError has already escaped the text and put it in a div, and
        // a second pass would show the tags on the page.
        v[std::string(f.field) + "_errmsg"] = f.valid ? "" : f.error;
    }
    v["use_proxy"] = form.useProxy ? "checked" : "";
    v["proxy_auth"] = form.proxyAuthentication ? "checked" : "";
}

}  // namespace

// Changes only what the element carries, so the form should come in with its defaults. Children
// other than source and proxy are ignored, and their order does not matter.
void parsePreferencesAnswer(const TiXmlElement& preferences, PreferencesForm& form) {
    for (const TiXmlElement* e = preferences.FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (e->ValueStr() == "source") {
            const char* type = e->Attribute("type");
            // Without a type the whole source element is passed over, its lock and its paths
            // included. A type that is not in the table is different: the rest is read and
            // sourceType keeps its earlier value.
            if (type == nullptr) continue;
            for (int i = 0; i < 3; ++i)
                if (std::string(type) == sourceTypes[i].protocolWord) form.sourceType = i;
            form.locked = attributeIsTrue(*e, "locked");
            for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
                // The child named source inside the outer source element is the local folder;
                // mirror and target are its siblings.
                if (c->ValueStr() == "mirror") {
                    readIfPresent(*c, "src", form.mirrorUrl);
                    form.mirrorUrlValid = readFieldError(*c, form.mirrorUrlError, form);
                } else if (c->ValueStr() == "source") {
                    readIfPresent(*c, "path", form.sourcePath);
                    form.sourcePathValid = readFieldError(*c, form.sourcePathError, form);
                } else if (c->ValueStr() == "target") {
                    readIfPresent(*c, "path", form.targetPath);
                    form.targetPathValid = readFieldError(*c, form.targetPathError, form);
                }
            }
        } else if (e->ValueStr() == "proxy") {
            // Without the attribute the form's value stands, whereas attributeIsTrue alone could
            // not tell a missing attribute from a false one.
            if (e->Attribute("use")) form.useProxy = attributeIsTrue(*e, "use");
            readIfPresent(*e, "host", form.proxyHost);
            readIfPresent(*e, "port", form.proxyPort);
            if (const TiXmlElement* auth = e->FirstChildElement("auth")) {
                // The back end sends credentials only while they are in use.
                form.proxyAuthentication = auth->Attribute("use") ? attributeIsTrue(*auth, "use") : true;
                readIfPresent(*auth, "user", form.proxyUser);
                readIfPresent(*auth, "password", form.proxyPassword);
                form.authenticationValid = readFieldError(*auth, form.authenticationError, form);
            }
            form.proxyValid = readFieldError(*e, form.proxyError, form);
        }
    }
}

PreferencesForm preferencesFromPost(const std::string& body) {
    PreferencesForm form;
    const std::string type = wholeFormValue(body, "srctype");
    // Any word other than mirror and local, and also a missing field, gives 0, the default server.
    // postPreferences therefore checks separately whether srctype was posted at all.
    form.sourceType = type == "mirror" ? 1 : type == "local" ? 2 : 0;
    form.mirrorUrl = trim(wholeFormValue(body, "mirror_url"));
    form.sourcePath = trim(wholeFormValue(body, "source_path"));
    form.targetPath = trim(wholeFormValue(body, "target_path"));
    // The proxy fields go as posted, ticked or not: the boxes' "use" attributes tell
    // the back end what is in force, and it drops what an unticked box stands for.
    form.useProxy = wholeFormValue(body, "use_proxy") == "true";
    // Host and paths are trimmed, but port, user name and password are taken as posted, so blanks
    // that belong to a password are kept.
    form.proxyHost = trim(wholeFormValue(body, "proxy_host"));
    form.proxyPort = wholeFormValue(body, "proxy_port");
    form.proxyAuthentication = wholeFormValue(body, "proxy_auth") == "true";
    form.proxyUser = wholeFormValue(body, "proxy_user");
    form.proxyPassword = wholeFormValue(body, "proxy_pwd");
    return form;
}

// Writes the form in the same element structure that parsePreferencesAnswer reads, without the
// lock and the validity flags, which only the back end sets.
std::string setPreferencesRequest(const PreferencesForm& form) {
    std::unique_ptr<TiXmlElement> root = newRequestRoot(protocol::command::setPreferences);
    TiXmlElement* preferences = appendChild(*root, "preferences");
    TiXmlElement* source = appendChild(*preferences, "source");
    // Keeps the index inside the table for any value: 0 gives the first entry, 1 the second, and
    // everything else the third, local.
    source->SetAttribute("type", sourceTypes[form.sourceType == 1 ? 1 : form.sourceType == 0 ? 0 : 2].protocolWord);
    // Mirror, folder and target are all sent whichever source type is chosen, so the values of the
    // types not in use reach the back end too.
    appendChild(*source, "mirror")->SetAttribute("src", form.mirrorUrl);
    appendChild(*source, "source")->SetAttribute("path", form.sourcePath);
    appendChild(*source, "target")->SetAttribute("path", form.targetPath);
    TiXmlElement* proxy = appendChild(*preferences, "proxy");
    proxy->SetAttribute("use", form.useProxy ? "true" : "false");
    proxy->SetAttribute("host", form.proxyHost);
    proxy->SetAttribute("port", form.proxyPort);
    TiXmlElement* auth = appendChild(*proxy, "auth");
    auth->SetAttribute("use", form.proxyAuthentication ? "true" : "false");
    auth->SetAttribute("user", form.proxyUser);
    auth->SetAttribute("password", form.proxyPassword);
    // The tree is handed over here. The raw pointers into it, such as proxy and auth, must not be
    // used after this call.
    return printRequest(std::move(root));
}

void handlePreferences(PageServerState& state, kit::HandlerArg& arg) {
    PageAnswer answer;
    // The first request is for showing the page, the callback for a post. When askForPage returns
    // false there is no answer to render, and nothing more is written here.
    if (!askForPage(
            state, arg, commandOnly(protocol::command::getPreferences),
            [&state](kit::HandlerArg& a) { return postPreferences(state, a); }, answer))
        return;
    TemplateVariables v;
    PreferencesForm form;
    setVersionVariable(v);
    // Without a preferences element the form shows its defaults. The submit button is then
    // disabled below, so that these defaults are not sent back as if they were the stored
    // settings.
    const TiXmlElement* preferences = siblingNamed(answer.reply, "preferences");
    if (preferences) parsePreferencesAnswer(*preferences, form);
    buildLanguageSelector(v["language_selector"], false);
    setFormVariables(v, form);
    v["submit_disabled"] = preferences ? "" : "disabled";
    v["csrf_token"] = getCsrfToken(state);
    finishPage(arg, "preferences.html", v, answer.warnings, answer.errorText);
}

}  // namespace pageserver
