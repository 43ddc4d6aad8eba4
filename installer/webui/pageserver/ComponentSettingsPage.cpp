/*
 * Draws the settings form from the back end's `products` answer and turns the posted form back
 * into a request. One SettingsForm goes through the products in document order and collects
 * markup, hidden id lists and script side by side. Both directions rest on one naming rule,
 * product id, underscore, setting id: drawing gives a field that name and the request reads the
 * value back by it. The hidden lists travel with the form and name the products and settings it
 * holds. handleComponentSettings joins the two halves through askForPage and then fills the page
 * template.
 */
#include "installer/webui/pageserver/ComponentSettingsPage.h"

#include <tinyxml.h>

#include <vector>

#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/FormVariables.h"
#include "installer/webui/pageserver/PageRender.h"
#include "installer/webui/pageserver/PageSteps.h"
#include "installer/webui/pageserver/RefusalPages.h"
#include "installer/webui/pageserver/RunWords.h"
#include "installer/webui/protocol/PageServerNames.h"

namespace pageserver {
namespace {

// The first text node of the first child of that name, or empty.
std::string childText(const TiXmlElement& element, const char* name) {
    const TiXmlElement* child = element.FirstChildElement(name);
    // A missing child gives the same empty string as a child without text. Nodes before the first
    // text, such as a comment, are passed over, and text after it is not read.
    for (const TiXmlNode* node = child ? child->FirstChild() : nullptr; node; node = node->NextSibling())
        if (node->ToText()) return node->Value();
    return std::string();
}

bool isTextFieldType(const std::string& type) {
    static const char* const types[] = {"integer",     "string",    "float", "email",
                                        "domain-name", "host-name", "path",  "url"};
    for (const char* t : types)
        if (type == t) return true;
    return false;
}

std::string attribute(const std::string& text) { return escapeHtmlAttribute(text); }

// The generated script names a field's handler after the field; the id goes into a
// name only through scriptIdentifier, and into a script string only escaped.
std::string handlerName(const std::string& fieldName) { return "handleClick_" + scriptIdentifier(fieldName); }
std::string scriptString(const std::string& text) { return "'" + escapeScriptString(text) + "'"; }

// The public strings only grow, over all products, while productId and parameters belong to the
// product being drawn and are set anew by product(). Markup and script are already escaped piece
// by piece and must not be escaped again; productList holds raw ids and still needs it.
class SettingsForm {
public:
    std::string markup, productList, parameterLists, checkingCode, recheckCode;

    void product(const TiXmlElement& product) {
        const std::string id = attributeText(product, "id");
        if (product.Attribute("id") == nullptr) return;
        productId = id;
        // Must be emptied before the walks, or this product's hidden list would also carry the
        // settings of the product before it.
        parameters.clear();
        markup += "<h3>" + escapeHtmlLines(attributeText(product, "name")) + "</h3>\n";
        productList += id + " ";
        if (const TiXmlElement* settings = product.FirstChildElement("settings")) {
            markup += "<fieldset class=\"no-legend\">\n";
            walk(*settings);
            markup += "</fieldset>\n";
        }
        if (const TiXmlElement* components = product.FirstChildElement("components")) {
            for (const TiXmlElement* c = components->FirstChildElement("component"); c;
                 c = c->NextSiblingElement("component")) {
                const TiXmlElement* settings = c->FirstChildElement("settings");
                // Skipped before the fieldset is opened, so a component with nothing to set leaves
                // no empty box.
                if (c->Attribute("id") == nullptr || settings == nullptr) continue;
                std::string legend = attributeText(*c, "description");
                if (legend.empty()) legend = attributeText(*c, "id");
                markup += "<fieldset><legend>" + escapeHtmlLines(legend) + "</legend>\n";
                walk(*settings);
                markup += "</fieldset>\n";
            }
        }
        // Comes after the walks because setting() fills parameters as it draws. Component settings
        // share the list with the product's own: for product web with settings port and root,
        // web_parameters holds "port root ".
        parameterLists += "<input type=\"hidden\" name=\"" + attribute(id + "_parameters") + "\" value=\"" +
                          attribute(parameters) + "\">\n";
    }

private:
    // Groups are flattened: their settings appear in document order without a frame or heading.
    // Settings nested in a check box or a choice are walked by boolean() and enumeration(), after
    // their own control is drawn.
    void walk(const TiXmlElement& settings) {
        for (const TiXmlElement* e = settings.FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (e->ValueStr() == "group")
                walk(*e);
            else if (e->ValueStr() == "setting")
                setting(*e);
        }
    }

    // The ids of the settings a check box switches: through groups, not into branches.
    void dependentIds(const TiXmlElement& settings, std::vector<std::string>& ids) {
        for (const TiXmlElement* e = settings.FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (e->ValueStr() == "group")
                dependentIds(*e, ids);
            else if (e->ValueStr() == "setting" && e->Attribute("id"))
                ids.push_back(attributeText(*e, "id"));
        }
    }

    // The id of a setting's label, by which its field is named: the label stands in a
    // span beside the field, not around it, so a screen reader needs the link.
    static std::string labelId(const std::string& field) { return "label_" + field; }
    static std::string labelledBy(const std::string& field) {
        return " aria-labelledby=\"" + attribute(labelId(field)) + "\"";
    }

    // field: the setting's form field, whose label this is; empty for a text without one.
    void labelBlock(const std::string& label, const std::string& control, const std::string& errorText,
                    const std::string& field = std::string()) {
        markup += std::string("<div class=\"label") + (errorText.empty() ? "" : " form-error") + "\">";
        markup += "<span class=\"field-name\"" +
                  (field.empty() ? std::string() : " id=\"" + attribute(labelId(field)) + "\"") + ">" +
                  escapeHtmlLines(label) + "</span>";
        markup += "<span class=\"field-value\">" + control + "</span></div>\n";
        if (!errorText.empty())
            markup += "<div class=\"form-error-description\">" + escapeHtmlLines(errorText) + "</div>\n";
    }

    // Draws one setting by its type; without a type or an id it leaves no trace in the form.
    // Setting port of product web becomes field web_port, which is the posted name, the element id
    // used by the generated script and the name componentParamsRequest looks up, so these must
    // change together.
    void setting(const TiXmlElement& setting) {
        if (setting.Attribute("type") == nullptr || setting.Attribute("id") == nullptr) return;
        const std::string type = attributeText(setting, "type"), id = attributeText(setting, "id");
        const std::string value = attributeText(setting, "value");
        const std::string field = productId + "_" + id;
        const std::string nameAndId = " name=\"" + attribute(field) + "\" id=\"" + attribute(field) + "\"";
        // Only a missing name element falls back to the id; an empty one leaves the label empty.
        std::string label = setting.FirstChildElement("name") ? childText(setting, "name") : id;
        const bool hasError = setting.FirstChildElement("error") != nullptr;
        std::string errorText = hasError ? childText(setting, "error") : std::string();
        // A setting whose catalogue gives no error text of its own, refused by a check
        // that explains nothing (a number that is none), comes back with an empty error:
        // the marker alone would not say what is wrong, so the general text names the
        // setting and the refused value.
        if (hasError && errorText.find_first_not_of(" \t\r\n") == std::string::npos)
            errorText = format_message(msg::err_param_invalid, label, value);
        // Static text has no input and so nothing to post. Hidden settings are listed like visible
        // ones, so their values go back too.
        if (type != "static-text") parameters += id + " ";

        if (isTextFieldType(type) || type == "password") {
            const char* inputType = type == "password" ? "password" : "text";
            labelBlock(label,
                       std::string("<input class=\"input-text\" type=\"") + inputType + "\"" + nameAndId +
                           labelledBy(field) + " value=\"" + attribute(value) + "\">",
                       errorText, field);
        } else if (type == "static-text") {
            labelBlock(label, "<span class=\"param\">" + escapeHtmlLines(value) + "</span>", std::string());
        } else if (type == "hidden") {
            markup += "<input type=\"hidden\"" + nameAndId + " value=\"" + attribute(value) + "\">\n";
        } else if (type == "boolean") {
            boolean(setting, field, nameAndId, label, errorText, value == "true");
        } else if (type == "enum") {
            enumeration(setting, field, nameAndId, label, errorText, value);
        }
    }

    // A nested `settings` element makes the box a switch: its handler disables those fields while
    // the box is clear. A ticked box posts "true", the same text setting() compares the stored
    // value with.
    void boolean(const TiXmlElement& setting, const std::string& field, const std::string& nameAndId,
                 const std::string& label, const std::string& errorText, bool checked) {
        const TiXmlElement* dependent = setting.FirstChildElement("settings");
        std::string box =
            "<input class=\"chbox\" type=\"checkbox\"" + nameAndId + labelledBy(field) + " value=\"true\"";
        if (checked) box += " checked";
        if (dependent) box += " onclick=\"" + handlerName(field) + "(this)\"";
        labelBlock(label, box + ">", errorText, field);
        if (!dependent) return;
        std::vector<std::string> ids;
        dependentIds(*dependent, ids);
        // dstatus is the reverse of the box: ticked gives false and enables the fields, cleared
        // gives true and disables them.
        checkingCode += "function " + handlerName(field) + "(ctl) {\n\tvar dstatus = ctl.checked ? false : true;\n";
        for (const std::string& id : ids)
            checkingCode += "\tsetDisabled(" + scriptString(productId + "_" + id) + ", dstatus);\n";
        checkingCode += "}\n";
        // The dependent fields are drawn enabled, so the handler also has to run once without a
        // click to match a box that starts clear.
        recheckCode += "\t" + handlerName(field) + "(document.getElementById(" + scriptString(field) + "));\n";
        // Must follow the closing brace above: nested settings append their own functions to
        // checkingCode, which would otherwise land inside this one.
        walk(*dependent);
    }

    // Draws a list whose choices may carry settings of their own. Each such branch becomes a block
    // named field, underscore, choice id; the handler hides them all, then shows the one for the
    // current value. With ssl chosen in field web_mode, that is web_mode_ssl.
    void enumeration(const TiXmlElement& setting, const std::string& field, const std::string& nameAndId,
                     const std::string& label, const std::string& errorText, const std::string& value) {
        std::string select = "<select" + nameAndId + labelledBy(field) + " onclick=\"" + handlerName(field) +
                             "()\" onchange=\"" + handlerName(field) + "()\">";
        std::vector<const TiXmlElement*> branches;
        for (const TiXmlElement* c = setting.FirstChildElement("choice"); c; c = c->NextSiblingElement("choice")) {
            // Leaves before anything is added to markup or script, so a choice without an id drops
            // the whole list and not just a part of it.
            if (c->Attribute("id") == nullptr) return;
            const std::string choice = attributeText(*c, "id");
            select += "<option value=\"" + attribute(choice) + "\"" + (choice == value ? " selected" : "") + ">" +
                      escapeHtmlLines(childText(*c, "name")) + "</option>";
            if (c->FirstChildElement("settings")) branches.push_back(c);
        }
        labelBlock(label, select + "</select>", errorText, field);
        // Written and called even for a list without branches, because the select names the
        // handler in its attributes; the function body is then empty.
        recheckCode += "\t" + handlerName(field) + "();\n";
        checkingCode += "function " + handlerName(field) + "() {\n";
        if (!branches.empty()) {
            checkingCode += "\tvar ctlval = document.getElementById(" + scriptString(field) + ").value;\n";
            for (const TiXmlElement* c : branches)
                checkingCode += "\tsetDisplay(" + scriptString(field + "_" + attributeText(*c, "id")) + ", 'none');\n";
            // Has to come after the hiding, so that the chosen block ends up visible. The browser
            // appends the value, which is why the literal stops at the underscore.
            checkingCode += "\tsetDisplay(" + scriptString(field + "_") + " + ctlval, 'block');\n";
        }
        checkingCode += "}\n";
        for (const TiXmlElement* c : branches) {
            // Every branch is walked, whatever the current value, so the settings of choices not
            // taken are in the parameter list as well. Hiding a block does not keep its fields
            // from being posted.
            markup += "<div style=\"display: none\" id=\"" + attribute(field + "_" + attributeText(*c, "id")) + "\">\n";
            walk(*c->FirstChildElement("settings"));
            markup += "</div>\n";
        }
    }

    std::string productId;
    std::string parameters;
};

}  // namespace

// A null products, or one without a product, gives an empty form and true. The variables are
// filled only after the loop, so a nameless product late in the list still leaves them untouched.
bool renderSettingsForm(const TiXmlElement* products, TemplateVariables& variables) {
    SettingsForm form;
    for (const TiXmlElement* p = products ? products->FirstChildElement("product") : nullptr; p;
         p = p->NextSiblingElement("product")) {
        if (p->Attribute("name") == nullptr) return false;
        form.product(*p);
    }
    variables["components_settings"] = form.markup;
    variables["product_list"] = escapeHtmlAttribute(form.productList);
    variables["parameter_lists"] = form.parameterLists;
    variables["checking_code"] = form.checkingCode;
    variables["initial_recheck_code"] = form.recheckCode;
    return true;
}

std::string componentParamsRequest(const std::string& body) {
    std::unique_ptr<TiXmlElement> root = newRequestRoot(protocol::command::setComponentParams);
    // The suffix is the one product() gives its hidden list, and the callback joins the two ids
    // again as setting() did, so web and port read field web_port.
    appendPostedProducts(*root, body, "_parameters", "settings",
                         [](const PostedForm& form, const std::string& productId, const std::string& settingId) {
                             auto setting = std::make_unique<TiXmlElement>("setting");
                             setting->SetAttribute("id", settingId);
                             // A cleared box or a disabled field is not posted: empty.
                             setting->SetAttribute("value", form.field(productId + "_" + settingId));
                             return setting;
                         });
    return printRequest(std::move(root));
}

void handleComponentSettings(PageServerState& state, kit::HandlerArg& arg) {
    PageAnswer answer;
    const auto post = [&state](kit::HandlerArg& posted) {
        return state.backend.sendToBackend(componentParamsRequest(posted.body));
    };
    if (!askForPage(state, arg, commandOnly(protocol::command::getComponentsSettings), post, answer)) return;

    TemplateVariables variables;
    setVersionVariable(variables);
    const TiXmlElement* products = siblingNamed(answer.reply, "products");
    if (!renderSettingsForm(products, variables)) {
        writeInternalErrorPage(arg, Messages::getMessage(msg::web_err_pl_responce_no_prodname));
        return;
    }
    // With an error the form is still rendered, but submitting is marked disabled and the caption
    // and note stay unset.
    if (!answer.errorText.empty()) {
        variables["allow_submit"] = "disabled";
    } else {
        variables["web_params_caption"] = Messages::getMessage(msg::web_components_params);
        variables["web_params_note"] = Messages::getMessage(msg::web_params_note);
    }
    setRunWords(answer.runKind, variables);
    variables["csrf_token"] = getCsrfToken(state);
    finishPage(arg, "install-components-parameters.html", variables, answer.warnings, answer.errorText);
}

}  // namespace pageserver
