// The back end's reader of the page server's requests: the envelope, every parser of
// a command's data, and the request as the debug log shows it. Whatever arrives, a
// request is read or refused with an error, never more; and the log's copy holds no
// session id, no password and no setting's value.

#include <tinyxml.h>

#include <string>

#include "FuzzSupport.h"
#include "common/foundation/TinyBind.h"
#include "installer/webui/backend/BackendProtocol.h"
#include "installer/webui/backend/LogMasking.h"
#include "installer/webui/protocol/ProtocolNames.h"
#include "installer/webui/protocol/ProtocolXml.h"

namespace {

// Runs one parser; the binding layer's errors and ours are its ways of saying no.
template <typename Parse>
void tryParser(const Parse& parse) {
    try {
        parse();
    } catch (const error&) {
        // A request without the element a command needs is an internal error by design.
    } catch (const tinybind::err&) {
    }
}

// Every secret of the log's copy is masked, in the copy read back.
void checkMasked(const TiXmlElement& element) {
    for (const char* name : {"session_id", "password"})
        if (const char* value = element.Attribute(name)) FUZZ_CHECK(std::string(value) == protocol::maskedInLog);
    if (element.ValueStr() == "setting")
        if (const char* value = element.Attribute("value")) FUZZ_CHECK(std::string(value) == protocol::maskedInLog);
    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        checkMasked(*child);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::text_of(data, size);

    // Without settings to ask, every setting's value is masked. The copy is read back
    // as the masker read the request: another reader (another encoding, other
    // entities) would see other attributes than the ones it masked.
    const std::string logged = requestForLog(text, nullptr);
    tinybind::Document copy;
    protocol::readDocument(copy, logged);
    if (const TiXmlElement* root = copy.RootElement()) checkMasked(*root);

    std::string command;
    std::unique_ptr<tinybind::Document> document;
    try {
        document = BackendProtocol::parseRequest(text, command);
    } catch (const error&) {
        return 0;  // no root, or a root of another name
    } catch (const tinybind::err&) {
        return 0;  // no command
    }
    TiXmlElement* root = document->RootElement();
    FUZZ_CHECK(root != nullptr && root->ValueStr() == protocol::requestRoot);

    BackendProtocol reader;
    reader.reset();
    tryParser([&] { reader.parseSetLocale(root); });
    tryParser([&] {
        BackendProtocol::Preferences preferences;
        reader.parsePreferences(preferences, root->FirstChildElement("preferences"));
    });
    tryParser([&] {
        // The feedback choice is applied to the machine as it is read: not here.
        if (TiXmlElement* products = root->FirstChildElement("products"))
            products->RemoveAttribute("customer_feedback_enabled");
        reader.parseProductSelection(root);
    });
    tryParser([&] { reader.parseProductIconRequest(root); });
    tryParser([&] { reader.parseComponentSelection(root); });
    tryParser([&] { reader.parseLogSize(root); });
    tryParser([&] { reader.parseComponentParams(root); });
    // The answer the parsers may have written into is still one the loop can send.
    FUZZ_CHECK(reader.getResponse().RootElement() != nullptr);
    return 0;
}
