/*
 * Checks the bytes that the page server's reply writers put into a HandlerArg, whose buffer, count
 * of bytes written and flags are the state they share. Writers of a header alone leave the flags
 * at zero so that a body can follow, while writers of a whole reply set endOfOutput. The last two
 * tests move the count close to the buffer's end to show what happens when the room runs out.
 */
#include <gtest/gtest.h>

#include <string>

#include "installer/webui/pageserver/RefusalPages.h"
#include "installer/webui/pageserver/Responses.h"
#include "support/LogCapture.h"

using namespace pageserver;
using namespace pageserver::kit;

namespace {

// An error inside the page server: its own text (passed escaped) after the title, on
// a page of the wizard's (the refusal pages' table covers the rest of its look).
TEST(Responses, InternalErrorPageShowsItsMessage) {
    testsupport::quietLog();
    HandlerArg arg;
    writeInternalErrorPage(arg, "Too many sessions.");
    const std::string out = arg.output();
    EXPECT_EQ(0u, out.find("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n<!DOCTYPE html>")) << out;
    EXPECT_NE(std::string::npos, out.find("<div class=\"msg-error\">Too many sessions.</div>")) << out;
    EXPECT_EQ(HandlerArg::endOfOutput, arg.flags);
}

TEST(Responses, RefreshToSummaryAfterHeader) {
    HandlerArg arg;
    writeHtmlHeader(arg);
    EXPECT_EQ(0u, arg.flags);
    writeRefreshToSummary(arg);
    // Four line ends stand before the doctype: the first closes the Content-Type line, the second
    // closes the head, and the other two already belong to the body, ahead of the markup.
    EXPECT_EQ(
        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n"
        "\r\n\r\n<!DOCTYPE html><html>\r\n<head>\r\n  <meta charset=\"utf-8\">\r\n"
        "  <meta http-equiv=\"refresh\" content=\"0; url=/summary.html\"/></head><body>\r\n</body></html>\r\n",
        arg.output());
    EXPECT_EQ(HandlerArg::endOfOutput, arg.flags);
}

TEST(Responses, TypedRepliesCarryTypeAndLength) {
    struct Row {
        void (*writer)(HandlerArg&, const void*, std::size_t);
        const char* head;
    };
    const std::string body(100, 'x');
    // One signature lets the table call the five writers alike. The plain text reply is the
    // exception in its head: it states no length.
    const Row rows[] = {
        {writePngReply, "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-length: 100\r\n\r\n"},
        {writeImageReply, "HTTP/1.1 200 OK\r\nContent-Type: image/gif\r\nContent-length: 100\r\n\r\n"},
        {writeCssReply, "HTTP/1.1 200 OK\r\nContent-Type: text/css\r\nContent-length: 100\r\n\r\n"},
        {writeJavaScriptReply, "HTTP/1.1 200 OK\r\nContent-Type: text/javascript\r\nContent-length: 100\r\n\r\n"},
        {writeTextReply, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n"},
    };
    for (const Row& row : rows) {
        HandlerArg arg;
        row.writer(arg, body.data(), body.size());
        EXPECT_EQ(std::string(row.head) + body, arg.output());
        EXPECT_EQ(HandlerArg::endOfOutput, arg.flags);
    }
}

TEST(Responses, AttachmentHeader) {
    HandlerArg arg;
    writeAttachmentHeader(arg, "installer.log", "text/plain");
    EXPECT_EQ(
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Disposition: attachment; filename=installer.log\r\n\r\n",
        arg.output());
    EXPECT_EQ(0u, arg.flags);
}

TEST(Responses, RawBytesAllOrNothing) {
    HandlerArg exact;
    // Moving the count leaves ten bytes free without filling the buffer. Ten bytes then fit
    // exactly, and a full buffer alone does not set endOfOutput.
    exact.written = exact.out.size() - 10;
    EXPECT_EQ(10u, writeRawBytes(exact, "0123456789", 10));
    EXPECT_EQ(exact.out.size(), exact.written);
    EXPECT_EQ(0u, exact.flags);

    HandlerArg over;
    // Eleven bytes for ten free ones: none is taken, the count stays where it was, and the flag
    // ends the output.
    over.written = over.out.size() - 10;
    EXPECT_EQ(0u, writeRawBytes(over, "0123456789A", 11));
    EXPECT_EQ(over.out.size() - 10, over.written);
    EXPECT_EQ(HandlerArg::endOfOutput, over.flags);
}

TEST(Responses, HeaderLinesAreCutAtTheCapacity) {
    HandlerArg arg;
    // Unlike raw bytes, formatted text is cut: of 17 characters the five that fit are stored, and
    // the return value counts those stored, so a full buffer gives 0.
    arg.written = arg.out.size() - 5;
    EXPECT_EQ(5, kit::sendf(arg, "HTTP/1.1 200 OK\r\n"));
    EXPECT_EQ("HTTP/", std::string(arg.out.data() + arg.out.size() - 5, 5));
    EXPECT_EQ(0, kit::sendf(arg, "more"));
}

}  // namespace
