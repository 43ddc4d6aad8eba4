/*
 * Shows the warnings of the check made before the run and sends back whether the user chose to
 * ignore them. handleExamine hands askForPage the request for a posted form and the command for
 * the page's data, then renders the answer. The answer's status decides whether the page insists
 * on the check box.
 */
#include "installer/webui/pageserver/ExaminationPage.h"

#include <tinyxml.h>

#include "common/foundation/TinyBind.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/FormVariables.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/PageRender.h"
#include "installer/webui/pageserver/PageSteps.h"
#include "installer/webui/pageserver/RunWords.h"
#include "installer/webui/protocol/PageServerNames.h"

namespace pageserver {

std::string examineAnswer(const TiXmlElement* examine) {
    std::string box = "<div class=\"msg-warning\">\n";
    // Without an examine element or its warnings the box is still returned, only empty.
    const TiXmlElement* warnings = examine ? examine->FirstChildElement("warnings") : nullptr;
    for (const TiXmlElement* w = warnings ? warnings->FirstChildElement("warning") : nullptr; w;
         w = w->NextSiblingElement("warning")) {
        box += "<div class=\"warning-name\">" + escapeHtmlLines(attributeText(*w, "name")) + "</div>\n";
        // The description's text as written, its lines kept; should it come in pieces
        // (around an element or a comment), the pieces one after the other.
        std::string text;
        if (const TiXmlElement* description = w->FirstChildElement("error"))
            for (const TiXmlNode* n = description->FirstChild(); n; n = n->NextSibling())
                if (n->Type() == TiXmlNode::TINYXML_TEXT) text += n->ValueStr();
        // The pieces are joined before this call, so escaping and link marking see the whole text
        // at once.
        if (!text.empty()) box += "<div>" + escapedWithLinks(text) + "</div>\n";
    }
    return box + "</div>\n";
}

std::string preExamineRequest(const std::string& body) {
    std::unique_ptr<TiXmlElement> root = newRequestRoot(protocol::command::setPreExamine);
    // Only a strong_yes field posted as exactly "true" sets ignore; a missing field sends an
    // explicit "false".
    appendChild(*root, "examine")->SetAttribute("ignore", postedField(body, "strong_yes") == "true" ? "true" : "false");
    return printRequest(std::move(root));
}

void handleExamine(PageServerState& state, kit::HandlerArg& arg) {
    PageAnswer answer;
    const auto post = [&state](kit::HandlerArg& posted) {
        return state.backend.sendToBackend(preExamineRequest(posted.body));
    };
    if (!askForPage(state, arg, commandOnly(protocol::command::getPreExamine), post, answer)) return;

    TemplateVariables variables;
    setVersionVariable(variables);
    variables["examine_answer"] = examineAnswer(answer.reply);
    // A warning status marks the check box label as an error and adds the text asking for the
    // tick; with another status must_checked_errmsg stays unset.
    const bool mustTick = answer.status == protocol::status::warning;
    variables["status"] = mustTick ? "label form-error" : "label";
    if (mustTick)
        variables["must_checked_errmsg"] = "<div class=\"error-description\">" +
                                           Messages::getMessage(msg::web_select_checkbox_to_continue) + "</div>\n";
    setRunWords(answer.runKind, variables);
    variables["csrf_token"] = getCsrfToken(state);
    finishPage(arg, "examine.html", variables, answer.warnings, answer.errorText);
}

}  // namespace pageserver
