#include "installer/webui/pageserver/Responses.h"

#include <cstring>

#include "common/foundation/Messages.h"

namespace pageserver {
namespace {

// One row per typed reply: its content type and whether it announces its length.
struct ReplyKind {
    const char* contentTypeLine;
    bool withLength;
};
constexpr ReplyKind gifReply{"Content-Type: image/gif\r\n", true};
constexpr ReplyKind pngReply{"Content-Type: image/png\r\n", true};
constexpr ReplyKind cssReply{"Content-Type: text/css\r\n", true};
constexpr ReplyKind javaScriptReply{"Content-Type: text/javascript\r\n", true};
constexpr ReplyKind textReply{"Content-Type: text/plain\r\n", false};

void writeTypedReply(HandlerArg& arg, const ReplyKind& kind, const void* bytes, std::size_t length) {
    kitPrintf(arg, "HTTP/1.1 200 OK\r\n");
    kitPrintf(arg, "%s", kind.contentTypeLine);
    if (kind.withLength) kitPrintf(arg, "Content-length: %d\r\n", static_cast<int>(length));
    kitPrintf(arg, "\r\n");
    writeRawBytes(arg, bytes, length);
    arg.flags |= HandlerArg::endOfOutput;
}

}  // namespace

std::size_t writeRawBytes(HandlerArg& arg, const void* bytes, std::size_t length) {
    if (length > arg.spaceLeft()) {
        arg.flags |= HandlerArg::endOfOutput;
        return 0;
    }
    if (length > 0) std::memcpy(arg.out.data() + arg.written, bytes, length);
    arg.written += length;
    return length;
}

void writeImageReply(HandlerArg& arg, const void* bytes, std::size_t length) {
    writeTypedReply(arg, gifReply, bytes, length);
}
void writePngReply(HandlerArg& arg, const void* bytes, std::size_t length) {
    writeTypedReply(arg, pngReply, bytes, length);
}
void writeCssReply(HandlerArg& arg, const void* bytes, std::size_t length) {
    writeTypedReply(arg, cssReply, bytes, length);
}
void writeJavaScriptReply(HandlerArg& arg, const void* bytes, std::size_t length) {
    writeTypedReply(arg, javaScriptReply, bytes, length);
}
void writeTextReply(HandlerArg& arg, const void* bytes, std::size_t length) {
    writeTypedReply(arg, textReply, bytes, length);
}

void writeHtmlHeader(HandlerArg& arg) {
    kitPrintf(arg, "HTTP/1.1 200 OK\r\n");
    kitPrintf(arg, "Content-Type: text/html\r\n");
    kitPrintf(arg, "\r\n");
}

void writeAttachmentHeader(HandlerArg& arg, const std::string& fileName, const std::string& contentType) {
    kitPrintf(arg, "HTTP/1.1 200 OK\r\n");
    kitPrintf(arg, "Content-Type: %s\r\n", contentType.c_str());
    kitPrintf(arg, "Content-Disposition: attachment; filename=%s\r\n", fileName.c_str());
    kitPrintf(arg, "\r\n");
}

void writeRefreshToSummary(HandlerArg& arg) {
    kitPrintf(arg, "\r\n\r\n");
    kitPrintf(arg, "<!DOCTYPE html><html>\r\n");
    kitPrintf(arg, "<head>\r\n");
    kitPrintf(arg, "  <meta charset=\"utf-8\">\r\n");
    kitPrintf(arg, "  <meta http-equiv=\"refresh\" content=\"0; url=%s\"/>", "/summary.html");
    kitPrintf(arg, "</head><body>\r\n");
    kitPrintf(arg, "</body></html>\r\n");
    arg.flags |= HandlerArg::endOfOutput;
}

}  // namespace pageserver
