// The Host header of a plain-HTTP request on the wizard's TLS port, and the HTTPS
// address it is sent to. Whatever the header holds: the address is the listener's
// address or a validated host, always with the listener's port, and nothing of a
// header that is no host reaches it.
//
// Input: the header's value.

#include <string>

#include "FuzzSupport.h"
#include "installer/webui/kit/RedirectTarget.h"

namespace {

bool isHostByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == ':' || c == '[' || c == ']';
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string header = fuzz::text_of(data, size);
    const std::string host = pageserver::kit::validatedHost(header);
    for (char c : host) FUZZ_CHECK(isHostByte(c));
    FUZZ_CHECK(host.size() <= header.size());
    // A valid host is valid again, and the same.
    if (!host.empty()) FUZZ_CHECK(pageserver::kit::validatedHost(host) == host);

    const std::string listener = "192.0.2.10";
    const std::string target = pageserver::kit::redirectTarget(header, listener, 8447);
    const std::string expectedHost = host.empty() ? listener : host;
    FUZZ_CHECK(target == "https://" + expectedHost + ":8447/");
    // Without a usable listener address, only a valid host makes an address.
    FUZZ_CHECK(pageserver::kit::redirectTarget(header, "", 443).empty() == host.empty());
    return 0;
}
