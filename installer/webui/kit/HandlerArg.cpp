#include "installer/webui/kit/HandlerArg.h"

#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace pageserver::kit {

const char* HandlerArg::header(const char* name) const {
    for (const auto& entry : headers)
        if (::strcasecmp(entry.first.c_str(), name) == 0) return entry.second.c_str();
    return nullptr;
}

const char* HandlerArg::environment(const char* name) const {
    if (std::strcmp(name, "REQUEST_METHOD") == 0) return method.c_str();
    if (std::strcmp(name, "QUERY_STRING") == 0) return hasQuery ? query.c_str() : nullptr;
    if (std::strcmp(name, "HTTPS") == 0) return https ? "on" : nullptr;
    return nullptr;
}

void HandlerArg::clear() {
    method.clear();
    path.clear();
    hasQuery = false;
    query.clear();
    https = false;
    remoteAddress.clear();
    headers.clear();
    body.clear();
    clientLoggedIn = false;
    written = 0;
    flags = 0;
    answerLater = nullptr;
}

int sendf(HandlerArg& arg, const char* format, ...) {
    const std::size_t room = arg.spaceLeft();
    if (room == 0) return 0;
    va_list args;
    va_start(args, format);
    // vsnprintf needs one byte for its NUL; the output buffer holds no NUL, so the
    // text may use the whole room: format into a scratch copy when it would not fit.
    int n = std::vsnprintf(arg.out.data() + arg.written, room, format, args);
    va_end(args);
    if (n < 0) return 0;
    std::size_t len = static_cast<std::size_t>(n);
    if (len >= room) {
        std::vector<char> whole(len + 1);
        va_start(args, format);
        std::vsnprintf(whole.data(), whole.size(), format, args);
        va_end(args);
        std::memcpy(arg.out.data() + arg.written, whole.data(), room);
        len = room;
    }
    arg.written += len;
    return static_cast<int>(len);
}

}  // namespace pageserver::kit
