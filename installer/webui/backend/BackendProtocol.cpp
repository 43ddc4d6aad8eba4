/*
 * Turns request text into a document plus a command name, and builds one answer at a time as an
 * XML tree whose root carries the status. reset() starts that tree, the send methods then set
 * attributes on its root or append children to it through rootElement(), and getResponse() hands
 * it out. Warnings are queued beside the tree, so they outlive a reset() and reach an answer only
 * when its status and first child allow it. Building without a reset() first ends in an internal
 * error.
 */
#include "installer/webui/backend/BackendProtocol.h"

#include <tinyxml.h>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/options/SourceUrl.h"
#include "installer/webui/backend/AnswerXml.h"
#include "installer/webui/protocol/ProtocolNames.h"
#include "installer/webui/protocol/ProtocolXml.h"
#include "messages/Addresses.h"

BackendProtocol::BackendProtocol() = default;
BackendProtocol::~BackendProtocol() = default;

std::string BackendProtocol::defaultSource() { return SourceUrl(OM_UPDATE_SERVER_URL).url; }

// The returned document owns the nodes, so the caller must keep it for as long as it reads
// elements of the request.
std::unique_ptr<tinybind::Document> BackendProtocol::parseRequest(const std::string& text, std::string& command) {
    auto document = std::make_unique<tinybind::Document>();
    protocol::readDocument(*document, text);
    const TiXmlElement* root = document->RootElement();
    // Only the installer's own page server writes to the back end: a request it could
    // not have written is a fault of ours.
    if (!root) {
        DebugLog() << "BackendProtocol: no XML root node in the request";
        throw OM_INTERNAL_ERROR();
    }
    if (root->ValueStr() != protocol::requestRoot) {
        DebugLog() << "BackendProtocol: the request's root node is '" << root->ValueStr() << "', not '"
                   << protocol::requestRoot << "'";
        throw OM_INTERNAL_ERROR();
    }
    command =
        tinybind::get_attribute(tinybind::get_required_child(root, protocol::commandElement), protocol::commandName);
    return document;
}

// Destroys the previous answer, so element pointers taken from it are dead afterwards. The warning
// queue is left alone: a text that found no place in the last answer waits for this one.
void BackendProtocol::reset() {
    answer = std::make_unique<TiXmlDocument>();
    // LinkEndChild takes ownership of the node, so neither raw new needs a delete.
    answer->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
    auto* root = new TiXmlElement(protocol::answerRoot);
    // Starting as ok is what lets sendOk() do nothing; the other outcomes overwrite this
    // attribute.
    root->SetAttribute(protocol::statusAttribute, protocol::status::ok);
    answer->LinkEndChild(root);
}

// The reference is good until the next reset(). Calling this twice does not repeat warnings,
// because a flush that writes them also empties the queue.
const TiXmlDocument& BackendProtocol::getResponse() {
    if (!answer) throw OM_INTERNAL_ERROR();
    flushWarnings();
    return *answer;
}

TiXmlElement* BackendProtocol::rootElement() const {
    if (!answer) throw OM_INTERNAL_ERROR();
    TiXmlElement* root = answer->RootElement();
    if (!root) throw OM_INTERNAL_ERROR();
    return root;
}

void BackendProtocol::addWarning(const Said& text) { warnings.push_back(text.text()); }

// Unlike addWarning, this needs a started answer: rootElement() is called just for its check and
// raises before the text is queued.
void BackendProtocol::appendWarning(const Said& text) {
    rootElement();
    warnings.push_back(text.text());
}

// Changes attributes of the root only, so children appended earlier stay in the answer. The error
// status also makes flushWarnings keep its queue.
void BackendProtocol::sendError(const Said& said, ErrorClass errorClass) {
    // An error's text ends with a line break the page has no use for.
    std::string message = said.text();
    // Takes off a single line break: "a\nb\n" becomes "a\nb", and inner breaks stay.
    if (!message.empty() && message.back() == '\n') message.pop_back();
    DebugLog() << "BackendProtocol::sendError: " << message;
    TiXmlElement* root = rootElement();
    root->SetAttribute(protocol::statusAttribute, protocol::status::error);
    root->SetAttribute(protocol::errorMessageAttribute, message);
    root->SetAttribute(protocol::errorClassAttribute, error_class_name(errorClass));
}

void BackendProtocol::sendError(const error& e) { sendError(said_error(e), e.kind().cls); }

void BackendProtocol::sendPrepareSelfUpgrade() {
    rootElement()->SetAttribute(protocol::statusAttribute, protocol::status::prepareSelfUpgrade);
}

void BackendProtocol::sendStartSelfUpgrade() {
    rootElement()->SetAttribute(protocol::statusAttribute, protocol::status::startSelfUpgrade);
}

void BackendProtocol::sendCurrentPage(const std::string& page) {
    appendElement(*rootElement(), protocol::pageElement)->SetAttribute(protocol::pageId, page);
}

void BackendProtocol::sendBadPage(const std::string& page) {
    rootElement()->SetAttribute(protocol::statusAttribute, protocol::status::badPage);
    sendCurrentPage(page);
}

void BackendProtocol::sendRunKind(const char* kind) { rootElement()->SetAttribute(protocol::runKindAttribute, kind); }

// Judges by the root's first child alone, so a builder's content must be in place before the
// flush. A root that starts with `products` accepts warnings; an empty one or one that starts with
// `page` does not.
bool BackendProtocol::acceptsWarnings() const {
    const TiXmlElement* first = rootElement()->FirstChildElement();
    if (!first) return false;
    const std::string& name = first->ValueStr();
    return name != protocol::pageElement && name != "data" && name != "log";
}

// Warnings wait for an answer that lists something: a bare "ok", a page, an icon or
// a log has nowhere to show them, and a refusal must stay a refusal.
void BackendProtocol::flushWarnings() {
    if (warnings.empty()) return;
    TiXmlElement* root = rootElement();
    const std::string status = tinybind::get_attribute(root, protocol::statusAttribute);
    // A status of warning can already be set here, as by the dependencies answer, and such an
    // answer still takes the queued texts.
    if (status != protocol::status::ok && status != protocol::status::warning) return;
    if (!acceptsWarnings()) return;
    for (const auto& text : warnings) appendTextElement(*root, protocol::warningElement, text);
    // Reached only once the texts are in the answer; the early returns above keep them for a later
    // one.
    warnings.clear();
    root->SetAttribute(protocol::statusAttribute, protocol::status::warning);
}

std::string BackendProtocol::parseSetLocale(const TiXmlElement* root) const {
    tinybind::element locale(const_cast<TiXmlElement*>(root));
    // find_child moves the handle from the root to its `locale` child, so the name below is read
    // from that child.
    tinybind::find_child(locale, "locale");
    if (!locale) {
        DebugLog() << "BackendProtocol: invalid 'set_locale' request: " << locale.error;
        throw OM_INTERNAL_ERROR();
    }
    return tinybind::get_attribute(locale, "name");
}
