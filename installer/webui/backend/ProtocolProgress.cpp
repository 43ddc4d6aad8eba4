// The examination answer, the operator's answer to it, the progress of the
// installation and its log.

#include <tinyxml.h>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/StillWorking.h"
#include "common/foundation/Text.h"
#include "common/foundation/TinyBind.h"
#include "common/messagestore/MessageFormat.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentsExamine.h"
#include "installer/pkgmanager/ProductsProgress.h"
#include "installer/webui/backend/AnswerXml.h"
#include "installer/webui/backend/BackendProtocol.h"
#include "installer/webui/protocol/ProtocolNames.h"

// Each pre-check result becomes a warning entry, and the warnings element goes out even when there
// are no results. The status written here is provisional: parseExamineAnswer calls this method as
// well and then replaces it.
void BackendProtocol::sendExamine(const ComponentsExamine& examine) {
    TiXmlElement* root = rootElement();
    root->SetAttribute(protocol::statusAttribute, protocol::status::ok);
    TiXmlElement* warningsElement = appendElement(*appendElement(*root, "examine"), "warnings");
    for (const auto& result : examine.getPreResults()) {
        TiXmlElement* warning = appendElement(*warningsElement, "warning");
        warning->SetAttribute("name", result.name);
        appendTextElement(*warning, "output", result.output);
        appendTextElement(*warning, "error", result.error);
    }
}

// Returns true when the operator chose to ignore the warnings. On false the answer has already
// been filled with the same warnings again, so the caller has the page's reply ready. A request
// without an examine element is treated as an internal error, not as a refusal.
bool BackendProtocol::parseExamineAnswer(const TiXmlElement* root, const ComponentsExamine& examine) {
    const TiXmlElement* element = root ? root->FirstChildElement("examine") : nullptr;
    if (!element) throw OM_INTERNAL_ERROR();
    const bool ignore = tinybind::get_bool_attribute(element, "ignore");
    if (!ignore) {
        sendExamine(examine);
        // This must follow sendExamine, which writes the status ok. SetAttribute replaces the
        // value of an existing attribute, so in the opposite order the page would be told ok.
        rootElement()->SetAttribute(protocol::statusAttribute, protocol::status::warning);
    }
    return ignore;
}

namespace {

// Gives null for a state that has no row here; sendProgress has to test for that before it writes
// the attribute.
const char* progressStatus(std::int32_t state) {
    static const struct {
        std::int32_t state;
        const char* status;
    } table[] = {
        {ProductProgress::WAITING, "waiting"},     {ProductProgress::STARTED, "started"},
        {ProductProgress::IN_PROGRESS, "in_progress"}, {ProductProgress::COMPLETED, "completed"},
        {ProductProgress::FAILED, "failed"},
    };
    for (const auto& row : table)
        if (row.state == state) return row.status;
    return nullptr;
}

// Returns the nested progress element, not the product, because the callers put the percentage and
// the status there.
TiXmlElement* appendProgressProduct(TiXmlElement& products, const BackendProtocol::ProgressProduct& p) {
    TiXmlElement* product = appendElement(products, "product");
    product->SetAttribute("id", p.id);
    product->SetAttribute("name", p.name);
    product->SetAttribute("action", p.action);
    product->SetAttribute("version", p.version);
    product->SetAttribute("codename", p.codename);
    return appendElement(*product, "progress");
}

}  // namespace

// The products come from the snapshot the loop took when the job started, looked up
// by release: the installation thread may meanwhile be detecting the installed
// releases again, and the answer must not read the catalogue under it.
void BackendProtocol::sendProgress(const std::string& console, bool finished, bool succeeded,
                                   const std::vector<ProductProgress>& progress,
                                   const std::vector<ProgressProduct>& selected) {
    TiXmlElement* root = rootElement();
    // Held by a unique_ptr until the list is complete, so the throw further down neither leaks it
    // nor leaves a half-filled list in the answer.
    auto products = std::make_unique<TiXmlElement>("products");
    const char* finalStatus = succeeded ? "completed" : "failed";
    // Without progress entries the selected products stand in for them at 0 percent. A job that
    // ended in failure before any entry appeared thus shows every selected product as failed at 0,
    // not as waiting.
    if (progress.empty()) {
        for (const auto& p : selected) {
            TiXmlElement* element = appendProgressProduct(*products, p);
            element->SetAttribute("percentage", 0);
            element->SetAttribute("status", finished ? finalStatus : "waiting");
        }
    } else {
        // From the first entry on, the progress list decides what is shown, and selected serves
        // just as a lookup for the names and the action.
        for (const auto& entry : progress) {
            if (!entry.release) throw OM_INTERNAL_ERROR();
            ProgressProduct shown;
            // The search doesn't stop at a match, so the last of several entries with the same
            // release_id would win.
            for (const auto& p : selected)
                if (p.release_id == entry.release->getId()) shown = p;
            // An empty release_id means that the snapshot had no match. The fields are then taken
            // from the release itself, while action keeps its initial value.
            if (shown.release_id.empty()) {
                shown.id = entry.release->prod()->getId();
                shown.name = entry.release->prod()->getName();
                shown.version = std::string(entry.release->getVersion().getVersion());
                shown.codename = entry.release->getCodename();
            }
            TiXmlElement* element = appendProgressProduct(*products, shown);
            // Once the job has finished, its overall result overrides the state of the single
            // products: with succeeded false, even an entry in state COMPLETED is sent as failed.
            // The percentage is still the entry's own.
            const char* status = finished ? finalStatus : progressStatus(entry.state);
            if (status) {
                element->SetAttribute("status", status);
            } else {
                // An unknown state costs the answer one status attribute and leaves a log line;
                // the percentage and the other products are still sent.
                DebugLog() << "ERROR: Internal error: product progress state=" << entry.state;
            }
            element->SetAttribute("percentage", entry.percentage);
        }
    }
    // LinkEndChild takes ownership of the node, hence the release().
    root->LinkEndChild(products.release());
    appendTextElement(*root, "console", console);
    // The sign of a step that goes on long without a word: the browser's progress
    // shows it under the console, as a terminal shows it in place.
    if (const std::string working = StillWorking::shown(); !working.empty())
        appendTextElement(*root, "working", working);
}

// An empty size is an internal error, since the page is expected to send one, whereas text that is
// no plain number is reported with a message of its own.
unsigned long BackendProtocol::parseLogSize(const TiXmlElement* root) const {
    const std::string size = tinybind::get_attribute(tinybind::get_required_child(root, protocol::commandElement), "size");
    if (size.empty()) throw OM_INTERNAL_ERROR();
    // Only digits: a sign or a huge number must not turn into a size that wraps.
    if (size.find_first_not_of("0123456789") != std::string::npos || size.size() > 18)
        throw keyed_error(errkind::unclassified, msg::err_non_digit);
    // Eighteen digits reach at most 999999999999999999, which is below the limit of a 64-bit long,
    // about 9.2 * 10^18. The limit counts characters, so nineteen zeros are refused as well.
    return static_cast<unsigned long>(to_long(size));
}

void BackendProtocol::sendLog(const std::string& text) { appendTextElement(*rootElement(), "log", text); }
