// How many columns a terminal draws a text in, which both the log's console lines
// and the console wizard's pages are broken by.
#include <gtest/gtest.h>

#include <string>

#include "common/foundation/Wrap.h"

namespace {

TEST(Wrap, WidthsOfCharacters) {
    EXPECT_EQ(displayWidth(U'a'), 1);
    EXPECT_EQ(displayWidth(U'\u00FC'), 1);
    EXPECT_EQ(displayWidth(U'\u0301'), 0);  // combining acute accent
    EXPECT_EQ(displayWidth(U'\u0E34'), 0);  // Thai vowel above
    EXPECT_EQ(displayWidth(U'\u65E5'), 2);
    EXPECT_EQ(displayWidth(U'\uAC00'), 2);
    EXPECT_EQ(displayWidth(U'\uFF01'), 2);
}

// A status line is erased by as many backspaces as its text's width, so the width
// of a text is that of its characters, whatever bytes they take.
TEST(Wrap, WidthOfATextIsThatOfItsCharacters) {
    const struct {
        const char* what;
        std::string text;
        std::size_t width;
    } rows[] = {
        {"empty", "", 0},
        {"letters of one byte", "abc", 3},
        {"letters of two bytes", "\xC3\xBC\xC3\xA4", 2},
        {"a combining accent", "e\xCC\x81", 1},
        {"ideographs of three bytes", "\xE6\x97\xA5\xE6\x9C\xAC", 4},
        {"a character of four bytes", "\xF0\xA0\x80\x80", 2},
        {"a sequence cut short before a letter", "\xE6\x97z", 2},
        {"a sequence cut short at the end", "a\xE6\x97", 2},
        {"a stray continuation byte", "\x80", 1},
    };
    for (const auto& row : rows) EXPECT_EQ(displayWidth(row.text), row.width) << row.what;
}

}  // namespace
