#pragma once

#include <functional>
#include <streambuf>
#include <string>

#include "common/foundation/Wrap.h"

// What the console pages write, laid out for the terminal: lines broken at blanks
// before the right edge instead of inside a word (the foundation's LineBreaker, a
// word wider than a row broken where the row ends), and a screenful held until the
// operator has read it, so that the top of a long list (releases, components, the
// package listing without a pager) does not scroll away unseen.
//
// A screen starts where the operator last answered or the screen was cleared: from
// there, all rows but the last fill; when more follows, the last row asks for Enter
// instead (the last rows, where its text takes more than one), and the text goes on
// after it. The text of those rows itself is held until it is known whether more follows, so that a page whose prompt stands on the
// last row is never interrupted. With no size known (not a terminal) the text passes
// through untouched.
class ScreenBuf : public std::streambuf {
public:
    struct Size {
        int columns = 0;  // 0: lines are not broken
        int rows = 0;     // 0: nothing is held
        // The rows the wait for the operator takes, laid out in the columns: that many
        // last rows of a full screen are kept for it.
        int waitRows = 1;
    };

    // sink: where the text goes now; size: the terminal's, asked at every new screen;
    // waitForReader: shows that more follows and waits for the operator, false when
    // nobody can answer any more (the input ended, a signal came), after which the
    // rest of the screen passes without holding.
    ScreenBuf(std::function<std::streambuf*()> sink, std::function<Size()> size, std::function<bool()> waitForReader);

    // The operator answered, or the screen was cleared: the cursor stands at the
    // start of a line and everything before was read.
    void newScreen();
    // A question that starts a row of its own is written next: a line feed the breaker
    // still holds ends the row before it.
    void questionFollows();

protected:
    int overflow(int c) override;
    int sync() override;

private:
    void put(char c);
    // The breaker's text for the current row, and the end of a row.
    void onRow(const std::string& text);
    void endRow();
    void send(const std::string& text);

    std::function<std::streambuf*()> sink;
    std::function<Size()> size;
    std::function<bool()> waitForReader;

    Size screen;
    int row = 0;
    LineBreaker breaker;
    // The last rows of a full screen, as many as the wait takes, kept back until it is
    // known whether more follows.
    std::string held;
    // Whether the row written now is one of them.
    bool inHeldRows() const;
    // The start of the last row is on the screen already (it preceded a question).
    bool lastRowShown = false;
    bool holding = true;
};
