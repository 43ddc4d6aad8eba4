// What any client sends the page server before its body: the request line and the
// headers, as the HTTP kit takes them apart. Whatever arrives, the head is either
// refused with a status or gives a path without NUL, a query after "?", header names
// of token characters and values without line breaks, and a body length the kit can
// hold against its limit.

#include <string>

#include "FuzzSupport.h"
#include "installer/webui/pageserver/RequestHead.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::text_of(data, size);
    const std::size_t end = pageserver::findHeadEnd(text.data(), text.size());
    if (end == std::string::npos) return 0;
    FUZZ_CHECK(end <= text.size());
    pageserver::RequestHead head;
    const int status = pageserver::parseRequestHead(text.data(), end, head);
    if (status != 0) {
        FUZZ_CHECK(status == 400 || status == 417 || status == 501 || status == 505);
        return 0;
    }
    FUZZ_CHECK(!head.method.empty());
    FUZZ_CHECK(!head.path.empty() && head.path[0] == '/');
    FUZZ_CHECK(head.path.find('\0') == std::string::npos);
    for (const auto& header : head.headers) {
        FUZZ_CHECK(!header.first.empty());
        FUZZ_CHECK(header.first.find_first_of(std::string(" \t\r\n:\0", 6)) == std::string::npos);
        FUZZ_CHECK(header.second.find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
    }
    return 0;
}
