/*
 * Takes a form page from its request to the back end's answer, and builds the product lists of
 * posted forms. askForPage passes the gate, sends the request and fills a PageAnswer, which
 * carries either the reply or an error text to show. appendPostedProducts turns posted fields into
 * XML, checking ids and counting bytes as it goes, while dialogText prepares catalogue texts for
 * scripts.
 */
#include "installer/webui/pageserver/PageSteps.h"

#include <tinyxml.h>

#include "common/foundation/Error.h"
#include "common/foundation/TextLists.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/FormVariables.h"
#include "installer/webui/pageserver/PageRender.h"
#include "installer/webui/protocol/PageServerNames.h"

namespace pageserver {

PageRequest commandOnly(const char* command) {
    // Only the pointer is captured, so the command text must outlive the returned request, as a
    // string literal does.
    return [command](const Session&) { return commandRequest(command); };
}

bool askForPage(PageServerState& state, kit::HandlerArg& arg, const PageRequest& request,
                const Backend::PostHandler& post, PageAnswer& answer) {
    const Session* accepted = checkAccess(state, arg);
    if (accepted == nullptr) return false;
    try {
        answer.reply = state.backend.requestBackend(arg, answer.document, request(*accepted), answer.status,
                                                    answer.warnings, post);
        const TiXmlElement* root = answer.document.RootElement();
        const char* kind = root ? root->Attribute(protocol::runKindAttribute) : nullptr;
        if (kind) answer.runKind = kind;
    } catch (const error& e) {
        answer.errorText = e.getMessage();
        answer.reply = nullptr;
        arg.written = 0;
        arg.flags = 0;
    }
    // After a caught error the status is what the request had left there; if still empty, this is
    // true and the page shows errorText.
    return answer.status != protocol::pageserver::statusRedirect && answer.status != protocol::status::badPage;
}

std::string dialogText(MessageKey key) {
    std::string text = Messages::getMessage(key);
    for (std::size_t pos = 0; (pos = text.find("\\n", pos)) != std::string::npos;) text.replace(pos, 2, "\n");
    // After the erase pos stands on the apostrophe, and ++pos steps past it. Escaping comes last,
    // so that it works on the real characters.
    for (std::size_t pos = 0; (pos = text.find("\\'", pos)) != std::string::npos; ++pos) text.erase(pos, 1);
    return escapeScriptString(text);
}

namespace {

// A posted id with a control byte in it (a NUL above all, which the request's writer
// would take as the id's end) names nothing of the catalogue: the form is refused
// rather than sent with an id cut short.
const std::string& checkedId(const std::string& id) {
    // Without the cast, UTF-8 bytes would be negative where char is signed and count as control
    // characters.
    for (const char c : id)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            throw keyed_error(errkind::user, msg::err_web_form_control_char);
    return id;
}

}  // namespace

void appendPostedProducts(TiXmlElement& parent, const std::string& body, const char* listSuffix, const char* container,
                          const PostedItem& item) {
    const PostedForm form(body);
    TiXmlElement* products = appendChild(parent, "products");
    std::size_t taken = 0;
    for (const std::string& productId : split_words(form.field("product_list"))) {
        TiXmlElement* product = appendChild(*products, "product");
        product->SetAttribute("id", checkedId(productId));
        // One count runs through the whole form, not one per product. The product is counted while
        // still childless; its items follow one by one.
        countFormBytes(*product, taken);
        TiXmlElement* items = appendChild(*product, container);
        for (const std::string& word : split_words(form.field(productId + listSuffix))) {
            std::unique_ptr<TiXmlElement> element = item(form, productId, checkedId(word));
            if (!element) continue;
            // Counted before it is linked: if this throws, the unique_ptr still owns the element
            // and frees it.
            countFormBytes(*element, taken);
            items->LinkEndChild(element.release());
        }
    }
}

}  // namespace pageserver
