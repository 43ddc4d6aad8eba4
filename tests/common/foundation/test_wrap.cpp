// How many columns a terminal draws a text in, which both the log's console lines
// and the console wizard's pages are broken by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/foundation/Wrap.h"
#include "common/messagestore/Messages.h"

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

// The rows of a text written up to a wait for the operator, as the console's screen
// flushes it before the read; the cursor stands after the last.
std::vector<std::string> rowsUpToAWait(const std::string& text, int columns) {
    LineBreaker::Rules rules;
    rules.columns = columns;
    std::vector<std::string> rows(1);
    for (const char c : wrapQuestion(text, rules)) {
        if (c == '\n')
            rows.emplace_back();
        else
            rows.back() += c;
    }
    return rows;
}

std::string withoutEndingBlanks(std::string row) {
    while (!row.empty() && row.back() == ' ') row.pop_back();
    return row;
}

// A question whose last row ends exactly at the right edge keeps the cursor on that
// row: its blank before the answer, with no room left, is not written past the edge,
// where a terminal would draw it alone on the next row and the cursor after it. Each
// question is laid out at every width from two columns short of its edge to two past
// it; where the blank has room it stays.
TEST(LineBreaker, AQuestionEndingAtTheEdgeKeepsTheCursorOnItsRow) {
    const auto numberAgain = [](const char* language) {
        return Messages::getMessageIn(language, msg::wizard_prompt_number_retry) + " [1-2]: ";
    };
    const struct {
        const char* what;
        std::string question;
        // What the cursor's row ends in, its blanks left out.
        std::string end;
        // The width at which the question's last row, its blank left out, fills the row.
        int edge;
    } questions[] = {
        {"English, one row", numberAgain("en_US"), "[1-2]:", 58},
        // As seen: the German number asked again in a terminal of 40 columns.
        {"German, its second row", numberAgain("de_DE"), "[1-2]:", 40},
        {"Japanese, of characters two columns wide", numberAgain("ja_JP"), "[1-2]:", 61},
        // A hold ends in a wide character (a full-width parenthesis), whose two columns
        // end at the edge.
        {"a Japanese hold", Messages::getMessageIn("ja_JP", msg::message_press_enter) + " ", "\xEF\xBC\x89", 26},
    };
    for (const auto& asked : questions) {
        SCOPED_TRACE(asked.what);
        // The table's widths stand around an edge only while the catalogue's text is
        // as it was measured.
        const std::vector<std::string> atTheEdge = rowsUpToAWait(withoutEndingBlanks(asked.question), asked.edge);
        ASSERT_EQ(displayWidth(atTheEdge.back()), static_cast<std::size_t>(asked.edge)) << atTheEdge.back();
        for (int columns = asked.edge - 2; columns <= asked.edge + 2; ++columns) {
            SCOPED_TRACE(std::to_string(columns) + " columns");
            const std::vector<std::string> rows = rowsUpToAWait(asked.question, columns);
            for (const std::string& row : rows) EXPECT_LE(displayWidth(row), static_cast<std::size_t>(columns)) << row;
            const std::string cursorRow = withoutEndingBlanks(rows.back());
            const bool endsTheQuestion = cursorRow.size() >= asked.end.size() &&
                                         cursorRow.compare(cursorRow.size() - asked.end.size(), asked.end.size(),
                                                           asked.end) == 0;
            EXPECT_TRUE(endsTheQuestion) << "the cursor's row: '" << rows.back() << "'";
            // The blank before the answer shows wherever the row has room for it.
            if (columns > asked.edge) {
                EXPECT_TRUE(!rows.back().empty() && rows.back().back() == ' ') << rows.back();
            }
        }
    }
}

}  // namespace
