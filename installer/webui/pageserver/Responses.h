#pragma once

#include <cstddef>
#include <string>

#include "installer/webui/kit/HandlerArg.h"

namespace pageserver {

// The page server writes every response by hand, whole, in one handler call. Header
// lines go through printf (cut at the capacity); bodies through writeRawBytes (all
// or nothing). HTML and plain-text bodies carry no length: the response ends with the
// connection.

// Appends the bytes when they fit into the space left and returns the length;
// otherwise ends the output, writes nothing and returns 0.
std::size_t writeRawBytes(kit::HandlerArg& arg, const void* bytes, std::size_t length);

void writeImageReply(kit::HandlerArg& arg, const void* bytes, std::size_t length);
void writePngReply(kit::HandlerArg& arg, const void* bytes, std::size_t length);
void writeCssReply(kit::HandlerArg& arg, const void* bytes, std::size_t length);
void writeJavaScriptReply(kit::HandlerArg& arg, const void* bytes, std::size_t length);
void writeTextReply(kit::HandlerArg& arg, const void* bytes, std::size_t length);

// Header blocks that leave the output open for the page's body.
void writeHtmlHeader(kit::HandlerArg& arg);
void writeAttachmentHeader(kit::HandlerArg& arg, const std::string& fileName, const std::string& contentType);

// After a header block: a document that sends the browser to "/summary.html".
void writeRefreshToSummary(kit::HandlerArg& arg);

}  // namespace pageserver
