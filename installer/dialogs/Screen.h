#pragma once

#include <functional>
#include <streambuf>
#include <string>

// What the console pages write, laid out for the terminal: lines broken at blanks
// before the right edge instead of inside a word, and a screenful held until the
// operator has read it, so that the top of a long list (releases, components, the
// package listing without a pager) does not scroll away unseen.
//
// A screen starts where the operator last answered or the screen was cleared: from
// there, all rows but the last fill; when more follows, the last row asks for Enter
// instead, and the text goes on after it. The text of the last row itself is held
// until it is known whether more follows, so that a page whose prompt stands on the
// last row is never interrupted. With no size known (not a terminal) the text passes
// through untouched.
class ScreenBuf : public std::streambuf {
public:
    struct Size {
        int columns = 0;  // 0: lines are not broken
        int rows = 0;     // 0: nothing is held
    };

    // sink: where the text goes now; size: the terminal's, asked at every new screen;
    // waitForReader: shows that more follows and waits for the operator, false when
    // nobody can answer any more (the input ended, a signal came), after which the
    // rest of the screen passes without holding.
    ScreenBuf(std::function<std::streambuf*()> sink, std::function<Size()> size, std::function<bool()> waitForReader);

    // The operator answered, or the screen was cleared: the cursor stands at the
    // start of a line and everything before was read.
    void newScreen();

    // How many columns a character takes: none for combining marks, two for the wide
    // characters of East Asian scripts, else one.
    static int widthOf(char32_t c);

protected:
    int overflow(int c) override;
    int sync() override;

private:
    void put(char c);
    // A whole character (UTF-8 sequence) of the given width.
    void putCharacter(const std::string& bytes, int width);
    void flushWord();
    // The blanks before the next word, once it is known to stay on the row.
    void placeBlanks();
    void onRow(const std::string& text, int width);
    void endRow();
    void send(const std::string& text);

    std::function<std::streambuf*()> sink;
    std::function<Size()> size;
    std::function<bool()> waitForReader;

    Size screen;
    int column = 0;
    int row = 0;
    // The run of non-blank characters not yet placed, and its width.
    std::string word;
    int wordWidth = 0;
    // Blanks written after the last word placed: shown only before a word on the same row.
    int blanks = 0;
    // A character whose UTF-8 sequence is not complete yet, and how long it will be.
    std::string partial;
    std::size_t partialLength = 0;
    // The last row of a full screen, kept back until it is known whether more follows.
    std::string held;
    // The start of the last row is on the screen already (it preceded a question).
    bool lastRowShown = false;
    bool holding = true;
    // Whether the line written now has placed a word, and the column of its first
    // word: a row the line continues on starts there.
    bool lineStarted = false;
    int indent = 0;
};
