/*
 * Serves the three component selection pages from one handler and one template, and the
 * installation log as a download. componentsPage picks the row of its kind, lets askForPage do the
 * asking, and returns at once if that says no; otherwise it fills the template variables from the
 * row and the answer. A posted selection is turned into a request by componentSelectionRequest,
 * and its answer comes back through the same call. handleLog follows the same path but writes
 * plain text instead of a template.
 */
#include "installer/webui/pageserver/ComponentPages.h"

#include <tinyxml.h>

#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/ComponentsLiteral.h"
#include "installer/webui/pageserver/FormVariables.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/PageRender.h"
#include "installer/webui/pageserver/PageSteps.h"
#include "installer/webui/pageserver/Responses.h"
#include "installer/webui/pageserver/RunWords.h"
#include "installer/webui/protocol/PageServerNames.h"

namespace pageserver {
namespace {

// What sets the three pages apart; the template and the handler are the same.
struct PageRow {
    const char* command;
    MessageKey introKey;
    const char* backButtonVisibility;
    const char* headerClass;
    MessageKey cancelKey;
    MessageKey cancelConfirmKey;
    const char* showLegend;
    bool showLegendUpdates;
    const char* updateMode;
    const char* updateByDefault;
    MessageKey captionKey;
};

const PageRow& rowOf(ComponentPageKind kind) {
    static const PageRow rows[] = {
        {protocol::command::getComponentsList, msg::web_short_or_intro, "inline", "install_upgrade_product",
         msg::web_cancel_installation, msg::web_iup_cancel_confirm, "yes", true, "false", "true",
         msg::web_components_intro},
        {protocol::command::getComponentsForUpdate, msg::web_update_components_intro, "none", "update_components",
         msg::web_cancel_updating, msg::web_uc_cancel_confirm, "no", false, "true", "true", msg::web_components_update},
        {protocol::command::getComponentsForUpdate, msg::web_add_components_intro, "none", "add_remove_components",
         msg::web_cancel_modifying, msg::web_ac_cancel_confirm, "yes", false, "false", "false",
         msg::web_components_add},
    };
    // The kind's number is the index, so the rows must stay in the order of the enum, and a new
    // kind needs a row of its own here.
    return rows[static_cast<int>(kind)];
}

}  // namespace

std::string componentSelectionRequest(const std::string& body) {
    std::unique_ptr<TiXmlElement> root = newRequestRoot(protocol::command::componentSelection);
    appendPostedProducts(*root, body, "_components", "components",
                         [](const PostedForm& form, const std::string& productId, const std::string& componentId) {
                             std::unique_ptr<TiXmlElement> component;
                             // The field's name joins both ids: product "12" and component "db"
                             // are read from "12_db".
                             const std::string state = form.field(productId + "_" + componentId);
                             // An empty state gives a null pointer, not an element with an empty
                             // state.
                             if (state.empty()) return component;
                             component = std::make_unique<TiXmlElement>("component");
                             component->SetAttribute("id", componentId);
                             component->SetAttribute("state", state);
                             return component;
                         });
    return printRequest(std::move(root));
}

void componentsPage(PageServerState& state, kit::HandlerArg& arg, ComponentPageKind kind) {
    const PageRow& row = rowOf(kind);
    PageAnswer answer;
    // The request is built only when this handler is called, from the body of the request it is
    // given. A form that is too large therefore throws from in here, through countFormBytes or
    // printRequest.
    const auto post = [&state](kit::HandlerArg& posted) {
        return state.backend.sendToBackend(componentSelectionRequest(posted.body));
    };
    if (!askForPage(state, arg, commandOnly(row.command), post, answer)) return;

    TemplateVariables variables;
    setVersionVariable(variables);
    if (answer.status == protocol::status::warning)
        if (const TiXmlElement* info = siblingNamed(answer.reply, "dependencies_info"))
            addDependencyLists(*info, variables);
    // The page of the products chosen serves a first installation and an upgrade alike:
    // once the back end names the run, its words head the page and cancel it.
    MessageKey heading = row.introKey;
    const char* headerClass = row.headerClass;
    MessageKey cancel = row.cancelKey;
    MessageKey cancelConfirm = row.cancelConfirmKey;
    // Only the select page takes its words from the run, and only when the back end named one;
    // otherwise the row's words stay. The back button, legend and update settings come from the
    // row in either case.
    if (kind == ComponentPageKind::select && !answer.runKind.empty()) {
        const RunWords& words = runWordsOf(answer.runKind);
        heading = words.headingKey;
        headerClass = words.headerClass;
        cancel = words.cancelKey;
        cancelConfirm = words.cancelConfirmKey;
    }
    variables["select_components_intro"] = Messages::getMessage(heading);
    variables["back_button_visibility"] = row.backButtonVisibility;
    variables["header_class"] = headerClass;
    variables["web_cancel_something"] = Messages::getMessage(cancel);
    // The confirmation text goes into a script string of the cancel link.
    variables["cancel_confirm"] = dialogText(cancelConfirm);
    variables["show_legend"] = row.showLegend;
    if (row.showLegendUpdates) variables["show_legend_updates"] = "yes";
    variables["var_products_config"] = productsLiteral(answer.reply);
    variables["var_updateComponentsMode"] = row.updateMode;
    variables["var_updateComponentsByDefault"] = row.updateByDefault;
    // With an error text the submit button is disabled and the caption left out; without one
    // allow_submit is not set at all.
    if (!answer.errorText.empty())
        variables["allow_submit"] = "disabled";
    else
        variables["web_components_caption"] = Messages::getMessage(row.captionKey);
    // checkAccess accepts a POST only with the session's token, so the page has to carry it for
    // its form to be taken.
    variables["csrf_token"] = getCsrfToken(state);
    finishPage(arg, "install-select-components.html", variables, answer.warnings, answer.errorText);
}

void handleLog(PageServerState& state, kit::HandlerArg& arg) {
    const auto request = [](const Session&) {
        std::unique_ptr<TiXmlElement> root = newRequestRoot(protocol::command::getLog);
        // The size belongs to the command element, which is the only child newRequestRoot has
        // linked at this point.
        root->FirstChildElement()->SetAttribute("size", "1000000");
        return printRequest(std::move(root));
    };
    PageAnswer answer;
    if (!askForPage(state, arg, request, Backend::PostHandler(), answer)) return;
    // An error is written as a plain text reply and must return here, before the attachment
    // header, or the browser would save the error as the log file.
    if (!answer.errorText.empty()) {
        writeTextReply(arg, answer.errorText.data(), answer.errorText.size());
        return;
    }
    const TiXmlElement* log = siblingNamed(answer.reply, "log");
    // The log element may hold other nodes, such as comments, before its text; the loop stops at
    // the first text node, and only that one is sent.
    const TiXmlNode* text = log ? log->FirstChild() : nullptr;
    while (text && text->ToText() == nullptr) text = text->NextSibling();
    if (text) {
        writeAttachmentHeader(arg, "tavix-installation-log.txt", "text/plain");
        writeRawBytes(arg, text->Value(), text->ValueStr().size());
    }
    arg.flags |= kit::HandlerArg::endOfOutput;
}

}  // namespace pageserver
