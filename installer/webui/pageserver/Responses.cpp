/*
 * Writes HTTP replies into the handler's output buffer. The typed replies share writeTypedReply,
 * which sends the status line and the headers from a ReplyKind row, copies the body and marks the
 * end of the output. writeHtmlHeader and writeAttachmentHeader stop after the blank line without
 * that mark, so the body and the end of the output are left to whoever calls them.
 */
#include "installer/webui/pageserver/Responses.h"

#include <cstring>

#include "common/messagestore/Messages.h"

namespace pageserver {
namespace {

// One row per typed reply: its content type and whether it announces its length.
struct ReplyKind {
    // Carries its own CRLF, so it is sent as it stands and a new row must include it.
    const char* contentTypeLine;
    bool withLength;
};
constexpr ReplyKind gifReply{"Content-Type: image/gif\r\n", true};
constexpr ReplyKind pngReply{"Content-Type: image/png\r\n", true};
constexpr ReplyKind cssReply{"Content-Type: text/css\r\n", true};
constexpr ReplyKind javaScriptReply{"Content-Type: text/javascript\r\n", true};
constexpr ReplyKind textReply{"Content-Type: text/plain\r\n", false};

void writeTypedReply(kit::HandlerArg& arg, const ReplyKind& kind, const void* bytes, std::size_t length) {
    kit::sendf(arg, "HTTP/1.1 200 OK\r\n");
    kit::sendf(arg, "%s", kind.contentTypeLine);
    if (kind.withLength) kit::sendf(arg, "Content-length: %d\r\n", static_cast<int>(length));
    kit::sendf(arg, "\r\n");
    writeRawBytes(arg, bytes, length);
    arg.flags |= kit::HandlerArg::endOfOutput;
}

}  // namespace

std::size_t writeRawBytes(kit::HandlerArg& arg, const void* bytes, std::size_t length) {
    // Checked before the copy, so a body is never cut in the middle: with 100 bytes left, 100 fit
    // and 101 are refused.
    if (length > arg.spaceLeft()) {
        arg.flags |= kit::HandlerArg::endOfOutput;
        return 0;
    }
    // memcpy must not get a null pointer even for zero bytes, so an empty body skips it.
    if (length > 0) std::memcpy(arg.out.data() + arg.written, bytes, length);
    arg.written += length;
    return length;
}

void writeImageReply(kit::HandlerArg& arg, const void* bytes, std::size_t length) {
    writeTypedReply(arg, gifReply, bytes, length);
}
void writePngReply(kit::HandlerArg& arg, const void* bytes, std::size_t length) {
    writeTypedReply(arg, pngReply, bytes, length);
}
void writeCssReply(kit::HandlerArg& arg, const void* bytes, std::size_t length) {
    writeTypedReply(arg, cssReply, bytes, length);
}
void writeJavaScriptReply(kit::HandlerArg& arg, const void* bytes, std::size_t length) {
    writeTypedReply(arg, javaScriptReply, bytes, length);
}
void writeTextReply(kit::HandlerArg& arg, const void* bytes, std::size_t length) {
    writeTypedReply(arg, textReply, bytes, length);
}

void writeHtmlHeader(kit::HandlerArg& arg) {
    kit::sendf(arg, "HTTP/1.1 200 OK\r\n");
    kit::sendf(arg, "Content-Type: text/html\r\n");
    kit::sendf(arg, "\r\n");
}

void writeAttachmentHeader(kit::HandlerArg& arg, const std::string& fileName, const std::string& contentType) {
    kit::sendf(arg, "HTTP/1.1 200 OK\r\n");
    kit::sendf(arg, "Content-Type: %s\r\n", contentType.c_str());
    kit::sendf(arg, "Content-Disposition: attachment; filename=%s\r\n", fileName.c_str());
    kit::sendf(arg, "\r\n");
}

void writeRefreshToSummary(kit::HandlerArg& arg) {
    kit::sendf(arg, "\r\n\r\n");
    kit::sendf(arg, "<!DOCTYPE html><html>\r\n");
    kit::sendf(arg, "<head>\r\n");
    kit::sendf(arg, "  <meta charset=\"utf-8\">\r\n");
    // The leading 0 is the delay in seconds, so the browser moves on at once.
    kit::sendf(arg, "  <meta http-equiv=\"refresh\" content=\"0; url=%s\"/>", "/summary.html");
    kit::sendf(arg, "</head><body>\r\n");
    kit::sendf(arg, "</body></html>\r\n");
    arg.flags |= kit::HandlerArg::endOfOutput;
}

}  // namespace pageserver
