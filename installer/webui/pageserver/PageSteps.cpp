#include "installer/webui/pageserver/PageSteps.h"

#include <tinyxml.h>

#include "common/foundation/Error.h"
#include "common/foundation/Messages.h"
#include "common/foundation/TextLists.h"
#include "installer/webui/pageserver/AccessGate.h"
#include "installer/webui/pageserver/FormVariables.h"
#include "installer/webui/protocol/PageServerNames.h"

namespace pageserver {

bool askForPage(PageServerState& state, HandlerArg& arg, const std::string& request, const Backend::PostHandler& post,
                PageAnswer& answer) {
    if (!checkAccess(state, arg)) return false;
    try {
        answer.reply =
            state.backend.requestBackend(arg, answer.document, request, answer.status, answer.warnings, post);
    } catch (const error& e) {
        answer.errorText = e.getMessage();
        answer.reply = nullptr;
        arg.written = 0;
        arg.flags = 0;
    }
    return answer.status != protocol::pageserver::statusRedirect && answer.status != protocol::status::badPage;
}

std::string dialogText(const char* key) {
    std::string text = Messages::getMessage(key);
    for (std::size_t pos = 0; (pos = text.find("\\n", pos)) != std::string::npos;) text.replace(pos, 2, "\n");
    return escapeScriptString(text);
}

TiXmlElement* postedProducts(const std::string& body, const char* listSuffix, const char* container,
                             const PostedItem& item) {
    auto* products = new TiXmlElement("products");
    for (const std::string& productId : split_words(postedField(body, "product_list"))) {
        auto* product = new TiXmlElement("product");
        product->SetAttribute("id", productId);
        auto* items = new TiXmlElement(container);
        for (const std::string& word : split_words(postedField(body, productId + listSuffix)))
            if (TiXmlElement* element = item(productId, word)) items->LinkEndChild(element);
        product->LinkEndChild(items);
        products->LinkEndChild(product);
    }
    return products;
}

}  // namespace pageserver
