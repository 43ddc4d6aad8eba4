/*
 * Drives the two steps that read a request's head: findHeadEnd looks for the blank line that
 * closes it, and parseRequestHead takes exactly those bytes and fills a RequestHead or returns an
 * HTTP error status. A table runs both steps in that order. A second test covers input that is
 * still incomplete, and a body that follows the head.
 */
#include <gtest/gtest.h>

#include <string>

#include "installer/webui/pageserver/RequestHead.h"

using namespace pageserver;

namespace {

struct HeadCase {
    std::string head;
    // Zero stands for an accepted head; path, query and length are compared only then, so rows
    // with an error status leave them at their defaults.
    int status;
    std::string path = "";
    std::string query = "";
    std::size_t length = 0;
};

TEST(RequestHead, Table) {
    const HeadCase cases[] = {
        {"GET / HTTP/1.1\r\n\r\n", 0, "/"},
        {"\r\nGET /a%20b?x=%41&y HTTP/1.0\n\n", 0, "/a b", "x=%41&y"},
        {"GET http://host:8447/summary.html?q HTTP/1.1\r\nHost: h\r\n\r\n", 0, "/summary.html", "q"},
        {"POST /cp.html HTTP/1.1\r\nContent-Length: 12\r\ncontent-length:12\r\n\r\n", 0, "/cp.html", "", 12},
        {"GET / HTTP/2.0\r\n\r\n", 505},
        {"GET / HTTX/1.1\r\n\r\n", 400},
        {"GET  / HTTP/1.1\r\n\r\n", 400},
        {"GET / HTTP/1.1 x\r\n\r\n", 400},
        {"G\"T / HTTP/1.1\r\n\r\n", 400},
        {"GET relative HTTP/1.1\r\n\r\n", 400},
        {"GET /a%zz HTTP/1.1\r\n\r\n", 400},
        {"GET /a%0 HTTP/1.1\r\n\r\n", 400},
        {"GET /a%00b HTTP/1.1\r\n\r\n", 400},
        {std::string("GET / HTTP/1.1\r\nCookie: a\0b\r\n\r\n", 31), 400},
        {"GET / HTTP/1.1\r\nName : value\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nNo colon\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nA: b\r\n folded\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nA: b\rc\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 1 2\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 501},
        {"POST / HTTP/1.1\r\nExpect: something\r\n\r\n", 417},
    };
    for (const HeadCase& c : cases) {
        // The end must be found in refused heads too, since a malformed line is for the parser to
        // report. The assertion stops the whole table, because the parser is handed this end as
        // its length.
        const std::size_t end = findHeadEnd(c.head.data(), c.head.size());
        ASSERT_EQ(c.head.size(), end) << c.head;
        RequestHead head;
        EXPECT_EQ(c.status, parseRequestHead(c.head.data(), end, head)) << c.head;
        if (c.status != 0) continue;
        EXPECT_EQ(c.path, head.path) << c.head;
        EXPECT_EQ(c.query, head.query) << c.head;
        EXPECT_EQ(c.length, head.contentLength) << c.head;
    }
}

TEST(RequestHead, EndOnlyAfterTheBlankLine) {
    for (const std::string partial : {"", "GET / HTTP/1.1", "GET / HTTP/1.1\r\n", "GET / HTTP/1.1\r\nA: b\r\n\r",
                                      "\r\n\r\n"})
        EXPECT_EQ(std::string::npos, findHeadEnd(partial.data(), partial.size())) << partial;
    // Bare line feeds end lines too. The head takes 16 + 18 + 1 = 35 of the 38 bytes, so the three
    // of the body stay outside it.
    const std::string withBody = "POST / HTTP/1.1\nContent-Length: 3\n\nabc";
    EXPECT_EQ(withBody.size() - 3, findHeadEnd(withBody.data(), withBody.size()));
}

}  // namespace
