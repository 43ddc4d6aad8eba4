#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Text laid out in a terminal's columns: how many columns a character is drawn in,
// and lines broken where the Unicode line-breaking algorithm lets a row end before the
// right edge instead of inside a word. The console wizard's pages, the log's console
// lines and the help's tables share this one rule, so that a warning between two pages
// is laid out as the pages are, in every script.

// How many columns a terminal draws a character in, as ICU's character properties
// tell: none for combining and format marks (general categories Mn, Me and Cf), two
// for the wide and full-width characters of East Asian scripts (East Asian Width W
// and F), else one.
int displayWidth(char32_t c);
// How many columns a UTF-8 text of one row takes: the sum of its characters, each
// byte a character of its own where a sequence is broken.
std::size_t displayWidth(const std::string& text);
// The bytes of a UTF-8 text of one row that a terminal draws left of a column, whole
// characters only (a terminal counts its cursor in columns, not bytes).
std::string leftOfColumn(const std::string& text, std::size_t column);

// Lines broken before the right edge, fed a byte at a time as a stream writes them.
// Where a row may end is the Unicode line-breaking algorithm's (UAX #14, ICU's line
// break iterator with strict line breaking, as CSS's "line-break: strict"): so no row
// begins with a mark that closes a bracket or a quotation or ends a phrase ("）",
// "。", "」", a French " :"), with a combining mark, or with the marks Japanese never
// starts a row with (the long-vowel mark "ー", the small kana), nor ends with one that
// opens ("（", "「"); Thai, written without blanks between its words, breaks between
// the words of ICU's dictionary, and East Asian text between its characters. Scripts
// that set blanks between their words break at those blanks only: a package name, an
// option or a path ("tavix-web", "--with", "/var/log/tavix") is never cut at its
// hyphen or slash, so that it can be copied whole. A word that would pass the edge goes
// to the next row, and the blanks before it end with the row they stand on (blanks at
// the end of a row show nothing). A row a line goes on in starts at the column of the
// line's first word, plus the hanging indent; where the word would not fit after that,
// at the hanging indent alone, and where not even there, at the row's start: a word
// that fits a row is never cut by the edge, and the line's own indent before its first
// word gives way to it the same. A word wider than a row (or words the algorithm holds
// together, wider than a row) is cut where its row ends, counting the column it starts
// at: at a blank inside it where there is one, else before a character a row may begin
// with. A line that is an item of a list (its first word a bullet, "*", "-" or "•", or
// a number ending in "." or ")") goes on under the item's text instead, so that the
// marks stand out on their own.
//
// The texts of the catalogues were written for 80 columns, their paragraphs broken
// by hand where a row of that width ended. Laid out in other columns (or at 80 where
// a translation's rows came out longer), those breaks would leave short rows, so a
// line feed inside a paragraph is taken for a blank: where the line before it is
// written on (no blank line, no indent, no list row), ends inside a sentence (on no
// ".", ":", "!", "?" or ";"), and was broken because it was full (with the next
// word it passes `softBreakColumns`), and the next line goes on as text (no blank
// line, indent, list mark or rule of marks). Every other line feed is the text's structure and
// stays: blank lines, indented sample lines, list rows, a short line of its own.
//
// A line is laid out once it ends (a line feed, a tab, a carriage return, `flush` or
// `finish`), when what comes after each place decides whether a row may end there; a
// line that never ends is laid out a part at a time as it grows.
class LineBreaker {
public:
    struct Rules {
        int columns = 0;  // 0: lines are not broken
        // How much further in than the line's first word its continuation rows stand.
        int hangingIndent = 0;
        // A word wider than what is left of its row breaks where the row ends, counting
        // the indent it starts at, and no row passes the edge; else it stays whole and
        // passes the edge (a path or an address that must stay one piece to be copied),
        // while words the algorithm holds together across a blank ("'stable' (all)")
        // part at that blank where the words before it fit the row and the word after
        // it a row of its own.
        bool breakLongWords = true;
    };

    // A line of a paragraph that passes this with its next word was broken by hand
    // because it was full; a shorter one ends where its writer meant it to.
    static constexpr int softBreakColumns = 60;

    // place: text for the current row; endRow: the row ends here.
    LineBreaker(std::function<void(const std::string&)> place, std::function<void()> endRow);

    // Lays out from the start of a row in these rules from now on. What was written
    // before is to be flushed first.
    void restart(const Rules& rules);
    void put(char byte);
    void put(const std::string& bytes);
    // Places the word written so far and the blanks after it: a question follows,
    // and the row shows as it stands. Blanks that would pass the right edge are left
    // out, so that the cursor stays on the question's row. A character whose
    // sequence is not complete yet waits for its other bytes.
    void flush();
    // The text ends: a character cut short counts as one column, the last word is
    // placed, and blanks after it show nothing, as at the end of any line.
    void finish();

private:
    // Places the pieces of the line held whose ends are known: all of them where the
    // text ends here, else those that what follows can no longer join.
    void settle(bool textEnds);
    // The piece of the held line between two places a row may end: its words, then
    // its blanks.
    void placePiece(std::size_t from, std::size_t to);
    void placeRun();
    // The blanks before the next word, once it is known to stay on the row.
    void placeBlanks();
    // The blanks a continuation row of the line begins with before a run this wide.
    int continuationBlanks(int width) const;
    void onRow(const std::string& text, int width);
    void newRow();

    std::function<void(const std::string&)> place;
    std::function<void()> endRow;
    Rules rules;
    int column = 0;
    // The line written since the last piece placed, not laid out yet: what comes after
    // a place decides whether a row may end there.
    std::string held;
    // How long the held line may grow before a part of it is laid out (a line that
    // never ends, a program's output without line feeds).
    std::size_t settleAt = 0;
    // The piece being placed: its words, with the blanks between them, and their width.
    std::string run;
    int runWidth = 0;
    // Blanks written after the last word placed: shown only before a word on the same row.
    int blanks = 0;
    // Blanks after the piece being placed.
    int gap = 0;
    // Whether the line written now has placed a word, and the column of its first
    // word: a row the line continues on starts there.
    bool lineStarted = false;
    int indent = 0;
    // The line's first word marks an item of a list: its second word sets the indent.
    bool itemMarked = false;

    // The line of the text being written as it was written, to judge its line feed.
    void endSourceLine();
    // The line feed held until the next line's first word tells whether it is a
    // paragraph's soft break (true) or the text's structure.
    void decideBreak(bool textEnds);
    void resolveBreak(bool soft);
    void hardBreak();
    std::string sourceLine;
    bool breakPending = false;
    // What came after the held line feed, replayed once it is decided.
    std::string lookahead;
    int heldLineWidth = 0;
    bool heldLineEndsWide = false;
};

// The text laid out in the rules at once: each row it breaks ends in a line feed.
std::string wrapText(const std::string& text, const LineBreaker::Rules& rules);
// The same for a text a wait for the operator follows: its last row shows as it
// stands, with the blanks before the answer that the row has room for
// (LineBreaker::flush).
std::string wrapQuestion(const std::string& text, const LineBreaker::Rules& rules);

// Output meant for a terminal, as a page should show it: a program that redraws a
// line in place ("5%", "\r", "10%", ...) writes each state after a carriage return,
// and only the last state belongs on the page. Each line keeps its last part that is
// not empty, so "50%\r\n" (a return before the line feed) keeps "50%"; the line
// feeds themselves all stay.
std::string fold_carriage_returns(const std::string& text);
