// The back end's answers as the debug log shows them. Whatever an answer holds, the
// log's copy, read back as the masker read it, has every session id, every password
// and the value and default of every setting of the password type masked.
//
// Input: the answer's XML text.

#include <tinyxml.h>

#include <string>

#include "FuzzSupport.h"
#include "common/foundation/TinyBind.h"
#include "installer/webui/backend/LogMasking.h"
#include "installer/webui/protocol/ProtocolNames.h"
#include "installer/webui/protocol/ProtocolXml.h"

namespace {

bool masked(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value == nullptr || std::string(value) == protocol::maskedInLog;
}

void checkMasked(const TiXmlElement& element) {
    FUZZ_CHECK(masked(element, "session_id"));
    FUZZ_CHECK(masked(element, "password"));
    const char* type = element.Attribute("type");
    if (element.ValueStr() == "setting" && type != nullptr && std::string(type) == "password") {
        FUZZ_CHECK(masked(element, "value"));
        FUZZ_CHECK(masked(element, "default"));
    }
    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        checkMasked(*child);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tinybind::Document answer;
    protocol::readDocument(answer, fuzz::text_of(data, size));
    if (answer.RootElement() == nullptr) return 0;
    const std::string logged = answerForLog(answer);
    tinybind::Document copy;
    protocol::readDocument(copy, logged);
    FUZZ_CHECK(copy.RootElement() != nullptr);
    checkMasked(*copy.RootElement());
    return 0;
}
