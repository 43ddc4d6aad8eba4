// How many columns a terminal draws a text in, which both the log's console lines
// and the console wizard's pages are broken by.
#include <gtest/gtest.h>

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Wrap.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "support/LineStarts.h"
#include "support/RowBreaks.h"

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

using testsupport::rowsOf;

// The rows of a text written up to a wait for the operator, as the console's screen
// flushes it before the read; the cursor stands after the last.
std::vector<std::string> rowsUpToAWait(const std::string& text, int columns) {
    LineBreaker::Rules rules;
    rules.columns = columns;
    return rowsOf(wrapQuestion(text, rules));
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

// A French text as a catalogue might write it: a plain blank where ours has a no-break
// one (before ":", "?", "!"), and guillemets with their blanks inside where ours has
// plain quotation marks, each field filled with `value`.
std::string withPlainFrenchBlanks(const std::string& text, const std::string& value) {
    std::string out;
    bool opened = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 2, "\xC2\xA0") == 0) {
            out += ' ';
            ++at;
        } else if (text[at] == '"') {
            out += opened ? " \xC2\xBB" : "\xC2\xAB ";
            opened = !opened;
        } else if (text.compare(at, 2, "%s") == 0) {
            out += value;
            ++at;
        } else {
            out += text[at];
        }
    }
    return out;
}

// No row begins with a mark that closes or ends a phrase nor ends with one that opens:
// the breaker ends the row before the character or word the mark holds to. Each text is
// laid out at every width from its longest run's to its own, so every place where a
// row may end falls at an edge once; the rows hold the text and stay within the width.
TEST(LineBreaker, NoRowBeginsWithAClosingMarkNorEndsWithAnOpeningOne) {
    const std::string pressEnter = Messages::getMessageIn("ja_JP", msg::message_press_enter) + " ";
    const struct {
        const char* what;
        std::string text;
        // The widths from the narrowest that holds its longest run.
        int narrowest;
        bool question;
    } texts[] = {
        // As seen: at 24 and 25 columns the hold's "）" stood alone on its row.
        {"the Japanese hold", pressEnter, 10, true},
        {"the Chinese hold", Messages::getMessageIn("zh_CN", msg::message_press_enter) + " ", 10, true},
        {"the Chinese hold, traditional", Messages::getMessageIn("zh_TW", msg::message_press_enter) + " ", 10, true},
        // An opening bracket after a wide character, and "）。" closing the sentence.
        {"Japanese brackets and a full stop", Messages::getMessageIn("ja_JP", msg::dry_run_nothing_installed), 6,
         false},
        {"Chinese brackets and a full stop", Messages::getMessageIn("zh_CN", msg::dry_run_nothing_installed), 6, false},
        {"Chinese brackets and a full stop, traditional",
         Messages::getMessageIn("zh_TW", msg::dry_run_nothing_installed), 6, false},
        {"a French question with a blank before its mark",
         withPlainFrenchBlanks(Messages::getMessageIn("fr_FR", msg::question_continue), ""), 13, true},
        {"French guillemets with blanks inside, and a blank before a colon",
         withPlainFrenchBlanks(Messages::getMessageIn("fr_FR", msg::pkg_select_reason), "tavix-web"), 19, false},
    };
    for (const auto& laid : texts) {
        SCOPED_TRACE(laid.what);
        const int widest = static_cast<int>(displayWidth(laid.text));
        for (int columns = laid.narrowest; columns <= widest + 1; ++columns) {
            SCOPED_TRACE(std::to_string(columns) + " columns");
            LineBreaker::Rules rules;
            rules.columns = columns;
            const std::string rows = laid.question ? wrapQuestion(laid.text, rules) : wrapText(laid.text, rules);
            EXPECT_EQ(testsupport::rowBreakFaults(laid.text, rows, columns), std::vector<std::string>{});
            for (const std::string& row : rowsUpToAWait(laid.text, columns))
                EXPECT_LE(displayWidth(withoutEndingBlanks(row)), static_cast<std::size_t>(columns)) << row;
        }
    }
}

// Where ICU's own line break iterator lets a line of the text end, as offsets of the
// text: the tests' reading, apart from the breaker's.
std::set<std::size_t> icuLineBreaks(const std::string& text) {
    std::set<std::size_t> breaks;
    UErrorCode status = U_ZERO_ERROR;
    UText* source = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    UBreakIterator* iterator = ubrk_open(UBRK_LINE, "th@lb=strict", nullptr, 0, &status);
    ubrk_setUText(iterator, source, &status);
    for (int32_t at = ubrk_first(iterator); U_SUCCESS(status) && at != UBRK_DONE; at = ubrk_next(iterator))
        breaks.insert(static_cast<std::size_t>(at));
    ubrk_close(iterator);
    utext_close(source);
    return breaks;
}

// Where in the text each row after the first begins, where that is inside a run of the
// text (no blank or line feed of the text before it); the rows hold the text's bytes,
// blanks aside, in its order.
std::vector<std::size_t> rowStartsInsideRuns(const std::string& text, const std::string& laidOut) {
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    bool rowBegins = false;
    for (const char c : laidOut) {
        if (c == '\n') rowBegins = true;
        if (c == ' ' || c == '\n') continue;
        while (at < text.size() && text[at] != c) ++at;
        if (rowBegins && at > 0 && text[at - 1] != ' ' && text[at - 1] != '\n') starts.push_back(at);
        rowBegins = false;
        ++at;
    }
    return starts;
}

// Where a row may end is the Unicode line-breaking algorithm's. As seen: at 24 to 26
// columns Japanese rows began with the long-vowel mark ("ードの問題など"), which strict
// line breaking, as Japanese sets a text, never lets a row begin with, nor a small kana;
// Thai, which sets no blank between its words, breaks between the words of its
// dictionary and begins no row with a vowel or tone mark. Each text is laid out as a page
// and as a log line at every width from 6 columns to its own, its rows read by the
// algorithm's classes apart from the breaker (testsupport::laidOutRowFaults); where no
// word of the text is wider than the row, each row the breaker begins inside a run of
// Thai begins where ICU's own iterator lets a line begin.
TEST(LineBreaker, RowsEndWhereTheLineBreakingAlgorithmLetsThem) {
    const struct {
        const char* what;
        std::string text;
        bool thai;
    } texts[] = {
        {"the Japanese feedback question", Messages::getMessageIn("ja_JP", msg::ask_customer_feedback), false},
        {"a Japanese step of the run", said_in("ja_JP", msg::dpkg_register_new_arch, "i386").text(), false},
        {"the Thai feedback question", Messages::getMessageIn("th_TH", msg::ask_customer_feedback), true},
        {"a Thai step of the run", said_in("th_TH", msg::dpkg_register_new_arch, "i386").text(), true},
    };
    LineBreaker::Rules page;
    LineBreaker::Rules logLine;
    logLine.hangingIndent = 2;
    logLine.breakLongWords = false;
    for (const auto& laid : texts) {
        SCOPED_TRACE(laid.what);
        const std::set<std::size_t> breaks = icuLineBreaks(laid.text);
        std::size_t widestWord = 0;
        for (auto at = breaks.begin(); std::next(at) != breaks.end(); ++at)
            widestWord = std::max(widestWord, displayWidth(laid.text.substr(*at, *std::next(at) - *at)));
        const int widest = static_cast<int>(displayWidth(laid.text));
        for (int columns = 6; columns <= widest + 1; ++columns)
            for (LineBreaker::Rules* rules : {&page, &logLine}) {
                SCOPED_TRACE(std::to_string(columns) + " columns, " + (rules == &page ? "page" : "log line"));
                rules->columns = columns;
                const std::string rows = wrapText(laid.text, *rules);
                EXPECT_EQ(testsupport::laidOutRowFaults(laid.text, rows, columns, !rules->breakLongWords),
                          std::vector<std::string>{})
                    << rows;
                if (!laid.thai || static_cast<std::size_t>(columns) < widestWord + 2) continue;
                for (const std::size_t start : rowStartsInsideRuns(laid.text, rows))
                    EXPECT_TRUE(breaks.count(start)) << "a row begins inside a word at " << start << ":\n" << rows;
            }
    }
}

// A mark and the word it holds to that together are wider than a row break as a long
// word does: the console's pages cut it at the edge, so that the mark begins the next
// row; the log's lines keep a word whole past the edge (an address stays one piece to
// be copied), and with it the mark after it.
TEST(LineBreaker, ARunWiderThanTheRowBreaksAsALongWord) {
    LineBreaker::Rules page;
    page.columns = 20;
    LineBreaker::Rules narrowPage;
    narrowPage.columns = 3;
    LineBreaker::Rules log = page;
    log.hangingIndent = 2;
    log.breakLongWords = false;
    const struct {
        const char* what;
        LineBreaker::Rules rules;
        std::string text, rows;
    } runs[] = {
        {"a page", page, "see /var/lib/tavix/cache :", "see\n/var/lib/tavix/cache\n:"},
        // "（行）" in three columns.
        {"a page, wide characters", narrowPage, "\xEF\xBC\x88\xE8\xA1\x8C\xEF\xBC\x89",
         "\xEF\xBC\x88\n\xE8\xA1\x8C\n\xEF\xBC\x89"},
        {"a log line", log, "see /var/lib/tavix/cache :", "see\n  /var/lib/tavix/cache :"},
        {"a log line, guillemets", log, "see \xC2\xAB /var/lib/tavix/cache \xC2\xBB",
         "see\n  \xC2\xAB /var/lib/tavix/cache \xC2\xBB"},
    };
    for (const auto& run : runs) EXPECT_EQ(wrapText(run.text, run.rules), run.rows) << run.what;
}

// A piece of a word cut at the edge, and a word the edge must not cut, is measured
// from the column it starts at: the line's own indent, or a continuation row's.
TEST(LineBreaker, NoRowPassesTheEdgeAfterAnIndent) {
    const auto rules = [](int columns, int hangingIndent) {
        LineBreaker::Rules made;
        made.columns = columns;
        made.hangingIndent = hangingIndent;
        return made;
    };
    const struct {
        const char* what;
        LineBreaker::Rules rules;
        std::string text, rows;
    } texts[] = {
        // As seen: the web wizard's address on the Japanese welcome page at 24 columns
        // ran 2 columns past the edge, and the terminal left its last 2 alone on a row.
        {"an address after the line's indent", rules(24, 0), "  http://192.168.10.20:8080/wizard",
         "  http://192.168.10.20:8\n  080/wizard"},
        {"a path after the line's indent, going on at the hanging indent", rules(20, 2),
         "    /srv/tavix/cache/packages/base", "    /srv/tavix/cache\n      /packages/base"},
        {"a word wider than two rows after the line's indent", rules(10, 0), "   abcdefghijklmnopqrstu",
         "   abcdefg\nhijklmnopq\n   rstu"},
        // A word that fits a row is not cut: the indent before it gives way.
        {"a word that fits a row only without its indent", rules(10, 0), "      abcdefgh ij", "abcdefgh\nij"},
        {"wide characters after a deep indent", rules(7, 0), "      \xE6\xBC\xA2\xE5\xAD\x97",
         "\xE6\xBC\xA2\xE5\xAD\x97"},
        // "（tavix-web）" kept together with its brackets fills the row alone.
        {"a run kept together with its marks", rules(13, 0), "  \xEF\xBC\x88tavix-web\xEF\xBC\x89",
         "\xEF\xBC\x88tavix-web\xEF\xBC\x89"},
    };
    for (const auto& laid : texts) {
        SCOPED_TRACE(laid.what);
        EXPECT_EQ(wrapText(laid.text, laid.rules), laid.rows);
    }
}

// A text of lines made at random from what a page holds: indents, list items, words
// wider than a row, wide characters, marks that close and open, accents.
std::string madeText(std::mt19937& random) {
    const auto below = [&random](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    static const char* const marks[] = {"-", "*", "\xE2\x80\xA2", "1.", "12)"};
    static const char* const wideWords[] = {"\xE6\xBC\xA2\xE5\xAD\x97", "\xE3\x81\x8B\xE3\x81\xAA",
                                            "\xEC\x84\xA4\xEC\xB9\x98"};
    static const char* const closing[] = {"\xEF\xBC\x89", "\xE3\x80\x82", "\xE3\x80\x8D", ")", ".", ":", "\xC2\xBB"};
    static const char* const opening[] = {"\xEF\xBC\x88", "\xE3\x80\x8C", "(", "\xC2\xAB"};
    std::string text;
    const int lines = 1 + below(4);
    for (int line = 0; line < lines; ++line) {
        if (line > 0) text += below(3) == 0 ? "\n\n" : "\n";
        text.append(static_cast<std::size_t>(below(7)), ' ');
        if (below(3) == 0) text += std::string(marks[below(5)]) + " ";
        const int words = 1 + below(8);
        for (int w = 0; w < words; ++w) {
            if (w > 0 && below(4) != 0) text.append(static_cast<std::size_t>(1 + below(2)), ' ');
            if (below(6) == 0) text += opening[below(4)];
            switch (below(4)) {
                case 0:
                    text += wideWords[below(3)];
                    break;
                case 1: {
                    // A word up to twice the widest row, as an address or a path is.
                    const int length = 1 + below(160);
                    for (int c = 0; c < length; ++c) text += static_cast<char>('a' + below(26));
                    break;
                }
                default: {
                    const int length = 1 + below(10);
                    for (int c = 0; c < length; ++c) text += c == 1 ? "e\xCC\x81" : std::string(1, 'a' + below(26));
                }
            }
            if (below(5) == 0) text += closing[below(7)];
        }
    }
    return text;
}

// Whatever a page holds, no row the breaker writes is wider than the terminal when it
// cuts long words, and its rows hold the whole text in its order.
TEST(LineBreaker, NoRowOfMadeTextsPassesTheEdge) {
    std::mt19937 random(20261216);
    for (int made = 0; made < 3000; ++made) {
        const std::string text = madeText(random);
        LineBreaker::Rules rules;
        rules.columns = 10 + static_cast<int>(random() % 71);
        rules.hangingIndent = static_cast<int>(random() % 5);
        SCOPED_TRACE("'" + text + "' at " + std::to_string(rules.columns) + " columns, hanging " +
                     std::to_string(rules.hangingIndent));
        for (const bool question : {false, true}) {
            const std::string rows = question ? wrapQuestion(text, rules) : wrapText(text, rules);
            for (const std::string& row : rowsOf(rows))
                ASSERT_LE(displayWidth(row), static_cast<std::size_t>(rules.columns)) << row;
            ASSERT_EQ(testsupport::rowBreakFaults(text, rows, rules.columns), std::vector<std::string>{});
        }
    }
}

}  // namespace
