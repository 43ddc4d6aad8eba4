#include "installer/webui/pageserver/ProgressPage.h"

#include <tinyxml.h>

#include <cctype>
#include <cstring>
#include <optional>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/PageRender.h"
#include "installer/webui/pageserver/PageSteps.h"
#include "installer/webui/pageserver/Responses.h"
#include "installer/webui/pageserver/RunWords.h"
#include "installer/webui/protocol/ProtocolNames.h"
#include "messages/Addresses.h"

namespace pageserver {
namespace {

// The status and percentage of a product: its last progress child gives both.
struct ProductState {
    std::string status, percentage;
    bool hasStatus = false, hasPercentage = false;
};

ProductState stateOf(const TiXmlElement& product) {
    ProductState s;
    for (const TiXmlElement* p = product.FirstChildElement("progress"); p; p = p->NextSiblingElement("progress")) {
        s = ProductState();
        if (const char* status = p->Attribute("status")) s.status = status, s.hasStatus = true;
        if (const char* percentage = p->Attribute("percentage")) s.percentage = percentage, s.hasPercentage = true;
    }
    return s;
}

// One row's state blocks: the element's id suffix, its class, the state it shows in,
// and its content.
struct StateBlock {
    const char* suffix;
    const char* cssClass;
    const char* state;
    std::optional<MessageKey> textKey;  // none: a mark without text
};

const StateBlock stateBlocks[] = {
    {"_waiting", "note-wait", "waiting", msg::web_progress_waiting},
    {"_ok", "note-ok", "completed", std::nullopt},
    {"_error", "note-error", "failed", std::nullopt},
    {"_inprogress", "note-wait", "started", msg::web_inprogress},
};

std::string gauge(const std::string& p, bool shown) {
    const std::string hidden = " style=\"display:none\"";
    const auto image = [](const std::string& id, const char* file, const char* alt, const std::string& style) {
        return std::string("<img src=\"images/gauge/") + file + "\" alt=\"" + alt + "\" id=\"" + id + "\"" + style +
               ">";
    };
    std::string out = "          <table width=\"100%\" cellspacing=\"0\" class=\"gauge\" id=\"" + p + "_progress\"" +
                      (shown ? "" : " style=\"display: none\"") + "><tbody><tr>\n";
    const std::string cell = "             ";
    out += cell + "<td>" + image(p + "_start_image_empty", "begin-empty.gif", "", "") +
           image(p + "_start_image_filled", "begin-filled.gif", "", " style=\"display: none\"") + "</td>\n";
    out += cell + "<td width=\"0%\" class=\"bar-filled\" id=\"" + p + "_filled_part\">" +
           image(p + "_empty_half1", "empty.gif", "0% completed", "") +
           image(p + "_filled_half1", "fill.gif", "0% completed", hidden) + "</td>\n";
    out += cell + "<td width=\"100%\" class=\"bar-empty\" id=\"" + p + "_empty_part\">" +
           image(p + "_empty_half2", "empty.gif", "100% to go", "") +
           image(p + "_filled_half2", "fill.gif", "100% to go", hidden) + "</td>\n";
    out += cell + "<td>" + image(p + "_end_image_empty", "end-empty.gif", "", "") +
           image(p + "_end_image_filled", "end-filled.gif", "", hidden) + "</td>\n";
    return out + "          </tr></tbody></table>\n";
}

// Whether the back end's console text is what it writes: escaped output whose only
// markup is the line break.
bool onlyLineBreaks(const std::string& html) {
    for (std::size_t at = html.find_first_of("<>"); at != std::string::npos; at = html.find_first_of("<>", at)) {
        if (html.compare(at, 4, "<br>") == 0)
            at += 4;
        else if (html.compare(at, 5, "<br/>") == 0)
            at += 5;
        else
            return false;
    }
    return true;
}

void appendConsoleContent(const TiXmlElement& console, TemplateVariables& v) {
    // The back end sends the output escaped, its line breaks made breaks; what holds
    // markup of another kind is shown as the text it is.
    if (const char* text = console.GetText())
        v["console_content"] += onlyLineBreaks(text) ? std::string(text) : escapeHtmlLines(text);
}

std::string progressRequest(const char* command) { return commandRequest(command); }

}  // namespace

void appendProgressRow(const TiXmlElement& product, TemplateVariables& v) {
    for (const char* needed : {"id", "name", "action", "version", "codename"})
        if (!product.Attribute(needed)) return;
    const ProductState s = stateOf(product);
    if (!s.hasStatus) return;
    if (s.status == "waiting" || s.status == "in_progress") v["successor_visibility"] = "style=\"display:none\"";
    // The id names elements and nothing else: as an attribute value it is text.
    const std::string id = escapeHtmlLines(attributeText(product, "id"));
    std::string row = "      <tr>\n        <th>" + productBlockOpening(attributeText(product, "id"), true) +
                      escapeHtmlLines(attributeText(product, "name")) + " " +
                      escapeHtmlLines(attributeText(product, "codename")) + " <span>" +
                      Messages::getMessage(msg::web_product_version) + " " +
                      escapeHtmlLines(attributeText(product, "version")) + "</span></div></th>\n                <td>";
    bool first = true;
    for (const StateBlock& b : stateBlocks) {
        row += std::string("<span class=\"") + b.cssClass + "\" id=\"" + id + b.suffix + "\"";
        if (s.status != b.state) row += " style=\"display: none\"";
        row += " >" + (b.textKey ? Messages::getMessage(*b.textKey) : std::string("&nbsp;")) + "</span>";
        if (!first) row += "\n";
        first = false;
    }
    row += gauge(id, s.status == "in_progress");
    row += "</td>\n      </tr>\n";
    v["products_status"] += row;
}

namespace {

// Whether text is exactly one JSON string: quotes around characters from the blank
// up, a backslash only before a JSON escape.
bool isOneJsonString(const std::string& text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == '"') return false;
        if (c != '\\') continue;
        if (++i + 1 >= text.size()) return false;
        if (text[i] == 'u') {
            for (int k = 0; k < 4; ++k)
                if (++i + 1 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
        } else if (std::strchr("\"\\/bfnrt", text[i]) == nullptr || text[i] == '\0') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string progressFeed(const TiXmlElement* first) {
    // The page reads the feed as [products, console]: the first of each the answer
    // has, in that order, whatever order and number the answer has them in.
    const TiXmlElement* products = nullptr;
    const TiXmlElement* console = nullptr;
    const TiXmlElement* working = nullptr;
    for (const TiXmlElement* e = first; e; e = e->NextSiblingElement()) {
        if (!products && e->ValueStr() == "products") products = e;
        if (!console && e->ValueStr() == "console") console = e;
        if (!working && e->ValueStr() == "working") working = e;
    }
    if (!products && !console) return "[]";
    std::string out = "[[";
    bool any = false;
    for (const TiXmlElement* p = products ? products->FirstChildElement("product") : nullptr; p;
         p = p->NextSiblingElement("product")) {
        const ProductState s = stateOf(*p);
        if (!p->Attribute("id") || !s.hasStatus) continue;
        // The separator goes before every entry but the first: a product without
        // an entry at the end used to leave "}, ]", which no JSON reader takes.
        if (any) out += ", ";
        any = true;
        out += "{ \"prodId\": \"" + escapeScriptString(attributeText(*p, "id")) + "\", \"status\": \"" +
               escapeScriptString(s.status) + "\" ";
        if (s.hasPercentage) out += ", \"percentage\": \"" + escapeScriptString(s.percentage) + "\"";
        out += "}";
    }
    out += "]";
    if (console) {
        out += ", [";
        // The back end writes the new lines as one JSON string, quotes included, of
        // escaped output with line breaks, which the page adds to its console. Text
        // that is anything else is sent as a string of what it shows: pasted as it
        // is, it could end the feed's structure (and the page would stop following
        // the run) or bring the page markup of its own.
        if (const char* text = console->GetText())
            out += std::string("{ \"output\": ") +
                   (isOneJsonString(text) && onlyLineBreaks(text)
                        ? std::string(text)
                        : "\"" + escapeScriptString(escapeHtmlLines(text)) + "\"") +
                   "}";
        out += "]";
        // Third: the sign that a step still works, a text the page shows in place
        // of the last one, or none.
        if (working) {
            const char* text = working->GetText();
            out += std::string(", [{ \"working\": \"") + escapeScriptString(escapeHtmlLines(text ? text : "")) + "\"}]";
        }
    }
    return out + "]";
}

std::string supportAdvice() {
    const std::string text = Messages::getMessage(msg::error_supp_need);
    const std::string address = OM_SUPPORT_URL;
    const std::size_t at = text.find(address);
    if (at == std::string::npos) return escapeHtmlLines(text);
    return escapeHtmlLines(text.substr(0, at)) + "<a href=\"" + escapeHtmlAttribute(address) + "\" target=\"_blank\">" +
           escapeHtmlLines(address) + "</a>" + escapeHtmlLines(text.substr(at + address.size()));
}

void handleInstallProgress(PageServerState& state, kit::HandlerArg& arg) {
    PageAnswer answer;
    if (!askForPage(state, arg, commandOnly(protocol::command::getProgress), Backend::PostHandler(), answer)) return;
    TemplateVariables v;
    setVersionVariable(v);
    setRunWords(answer.runKind, v);
    v["support_advice"] = supportAdvice();
    v["progress_caption"] = answer.errorText.empty() ? Messages::getMessage(msg::web_progress_caption) : "";
    for (const TiXmlElement* e = answer.reply; e; e = e->NextSiblingElement()) {
        if (e->ValueStr() == "products")
            for (const TiXmlElement* p = e->FirstChildElement("product"); p; p = p->NextSiblingElement("product"))
                appendProgressRow(*p, v);
        else if (e->ValueStr() == "console")
            appendConsoleContent(*e, v);
    }
    finishPage(arg, "install_progress.html", v, answer.warnings, answer.errorText);
}

void handlePercentage(PageServerState& state, kit::HandlerArg& arg) {
    if (!checkAccess(state, arg)) return;
    std::vector<PageMessage> messages;
    std::string status;
    tinybind::Document document;
    TiXmlElement* first = nullptr;
    try {
        first = state.backend.requestBackend(arg, document, progressRequest(protocol::command::getProgressDelta),
                                             status, messages);
    } catch (const error&) {
        first = nullptr;  // the feed answers "[]": the page stops polling and offers its button
    }
    if (status == protocol::status::badPage) return;
    kit::sendf(arg, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nPragma: No-cache\r\n");
    kit::sendf(arg,
                "Cache-Control: post-check=0, pre-check=0, no-store, no-cache, must-revalidate, post-check=0, "
                "pre-check=0\r\n\r\n");
    const std::string body = progressFeed(first);
    if (writeRawBytes(arg, body.data(), body.size()) != body.size()) return;
    arg.flags |= kit::HandlerArg::endOfOutput;
}

}  // namespace pageserver
