#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Text laid out in a terminal's columns: how many columns a character is drawn in,
// and lines broken at blanks before the right edge instead of inside a word. The
// console wizard's pages and the log's console lines share this one rule, so that a
// warning between two pages is laid out as the pages are, in every script.

// How many columns a terminal draws a character in: none for combining marks, two
// for the wide characters of East Asian scripts, else one.
int displayWidth(char32_t c);
// How many columns a UTF-8 text of one row takes: the sum of its characters, each
// byte a character of its own where a sequence is broken.
std::size_t displayWidth(const std::string& text);
// The bytes of a UTF-8 text of one row that a terminal draws left of a column, whole
// characters only (a terminal counts its cursor in columns, not bytes).
std::string leftOfColumn(const std::string& text, std::size_t column);

// Lines broken at blanks before the right edge, fed a byte at a time as a stream
// writes them. A word that would pass the edge goes to the next row, and the blanks
// before it end with the row they stand on (blanks at the end of a row show
// nothing). East Asian text has no blanks: a row may end before and after each wide
// character. No row begins with a mark that closes a bracket or a quotation or ends a
// phrase ("）", "。", "」", a French " :" or " »"), nor ends with one that opens
// ("（", "「", a French "« "): the row ends before the word or the wide character
// next to the mark instead, unless that run is wider than a row, which then breaks
// as a long word does. A row a line goes on in starts at the column of the line's
// first word, plus the hanging indent; where the word would not fit after that, at
// the hanging indent alone, and where not even there, at the row's start: a word
// that fits a row is never cut by the edge, and the line's own indent before its
// first word gives way to it the same. A word cut because it is wider than a row is
// cut where its row ends, counting the column it starts at. A line that is an item of a list (its
// first word a bullet, "*", "-" or "•", or a number ending in "." or ")") goes on
// under the item's text instead, so that the marks stand out on their own.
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
class LineBreaker {
public:
    struct Rules {
        int columns = 0;  // 0: lines are not broken
        // How much further in than the line's first word its continuation rows stand.
        int hangingIndent = 0;
        // A word wider than what is left of its row breaks where the row ends, counting
        // the indent it starts at, and no row passes the edge; else it stays whole and
        // passes the edge (a path or an address that must stay one piece to be copied).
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
    // A whole character (UTF-8 sequence) of the given width.
    void putCharacter(const std::string& bytes, int width);
    // The character begun in partial, cut short by a byte that cannot continue it.
    void putCutShort();
    // Places the run held and, first, the word read so far.
    void flushWord();
    void placeRun();
    // The word read so far is whole: it joins the run before it where no row may end
    // between them, and else that run is placed.
    void endWord();
    // Whether no row may end between the run held and the word just read.
    bool keptTogether() const;
    // The blanks written after the last word read: before the run held, or in it.
    int& blanksAfterWords() { return run.empty() ? blanks : gap; }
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
    // The word being read (a run of non-blank characters, or one wide character), and its width.
    std::string word;
    int wordWidth = 0;
    // The words read whole but not placed, with the blanks between them, and their width:
    // held until the next word tells whether a row may end after them.
    std::string run;
    int runWidth = 0;
    // How the run ends: in a mark that opens, and in a word of opening marks alone.
    bool runEndsOpening = false;
    bool runEndsInOpeningWord = false;
    // Blanks written after the last word placed: shown only before a word on the same row.
    int blanks = 0;
    // Blanks written after the run held: inside it if the next word joins it.
    int gap = 0;
    // A character whose UTF-8 sequence is not complete yet, and how long it will be.
    std::string partial;
    std::size_t partialLength = 0;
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
