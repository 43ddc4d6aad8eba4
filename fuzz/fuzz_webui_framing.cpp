// The framing of the web wizard's local socket: a decimal length, one separator and
// the payload. Whatever arrives, the server must know whether a request is whole,
// and no prefix of a whole request may pass for one.

#include <string>

#include "FuzzSupport.h"
#include "common/foundation/WebUiTransport.h"

namespace {

std::string framed(const std::string& payload) { return std::to_string(payload.size()) + "\n" + payload; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::text_of(data, size);

    // A whole message is whole only at its end: one more byte makes it bad, not
    // another whole message, and the server reads byte runs as they come.
    if (WebUiTransport::isMessageComplete(text)) {
        FUZZ_CHECK(!WebUiTransport::isMessageComplete(text + "x"));
        for (std::size_t cut = 0; cut < text.size() && cut < 512; ++cut)
            FUZZ_CHECK(!WebUiTransport::isMessageComplete(text.substr(0, cut)));
    }

    // What the sender frames is whole, and none of its prefixes is.
    const std::string message = framed(text);
    FUZZ_CHECK(WebUiTransport::isMessageComplete(message));
    FUZZ_CHECK(WebUiTransport::isMessageComplete(" \t\n" + message));
    if (message.size() <= 512)
        for (std::size_t cut = 0; cut < message.size(); ++cut)
            FUZZ_CHECK(!WebUiTransport::isMessageComplete(message.substr(0, cut)));
    return 0;
}
