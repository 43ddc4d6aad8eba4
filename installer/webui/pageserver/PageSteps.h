#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/foundation/TinyBind.h"
#include "common/messagestore/MessageKeys.h"
#include "installer/webui/kit/HandlerArg.h"
#include "installer/webui/pageserver/BackendRequests.h"
#include "installer/webui/pageserver/FormVariables.h"
#include "installer/webui/pageserver/Fragments.h"
#include "installer/webui/pageserver/PageServerState.h"

class TiXmlElement;

namespace pageserver {

// What a page's one back-end request brought: the answer's first child element (for
// "ok", "warning" and "bad_values"), its status and warnings, or the text of the error
// that the page shows instead.
struct PageAnswer {
    tinybind::Document document;
    TiXmlElement* reply = nullptr;
    std::string status;
    // The kind of run the back end named (protocol::runKind), or empty.
    std::string runKind;
    std::string errorText;
    std::vector<PageMessage> warnings;
};

// A page's display request, built from the session the gate accepted.
using PageRequest = std::function<std::string(const Session& accepted)>;
// The display request that is the command alone.
PageRequest commandOnly(const char* command);

// The steps every form page takes first: the gate, then the display request built
// from the session it accepted (or, for a POST, the form's request built by post).
// Nothing of a request is built before the gate has let it through. An error of the
// back end is caught into errorText and whatever was written for it is dropped, so
// the page goes on to show it. False: the page has answered already (the gate, a
// redirect, a bad page).
bool askForPage(PageServerState& state, kit::HandlerArg& arg, const PageRequest& request,
                const Backend::PostHandler& post, PageAnswer& answer);

// A catalogue text for a confirmation dialog, escaped for its script string: the
// catalogue writes the line breaks of such texts as "\n" and their apostrophes as "\'",
// which the dialog shows as line breaks and apostrophes, not with a backslash.
std::string dialogText(MessageKey key);

// Appends to parent the `products` element of a form's request: one `product` with its
// `id` per word of the posted "product_list", holding one `container` element with what
// item makes of each word of the posted field product id + listSuffix (nullptr: left
// out). Every field is read whole, from the form read once. A list that is no list
// raises its error, a form that would make more than the back end reads raises
// WebUiTransport::requestTooLarge; what was appended stays with parent.
using PostedItem = std::function<std::unique_ptr<TiXmlElement>(const PostedForm& form, const std::string& productId,
                                                               const std::string& word)>;
void appendPostedProducts(TiXmlElement& parent, const std::string& body, const char* listSuffix, const char* container,
                          const PostedItem& item);

}  // namespace pageserver
