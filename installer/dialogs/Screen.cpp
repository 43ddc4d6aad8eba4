#include "installer/dialogs/Screen.h"

#include <algorithm>
#include <utility>

namespace {

// Fewer rows leave no room for a line of text above the question.
constexpr int fewestHeldRows = 3;

}  // namespace

ScreenBuf::ScreenBuf(std::function<std::streambuf*()> sinkOf, std::function<Size()> sizeOf, std::function<bool()> wait)
    : sink(std::move(sinkOf)),
      size(std::move(sizeOf)),
      waitForReader(std::move(wait)),
      breaker([this](const std::string& text) { onRow(text); }, [this] { endRow(); }) {
    newScreen();
}

void ScreenBuf::newScreen() {
    breaker.flush();
    if (!held.empty()) send(held);
    held.clear();
    screen = size ? size() : Size();
    if (screen.columns < 0) screen.columns = 0;
    if (screen.waitRows < 1) screen.waitRows = 1;
    if (screen.rows < fewestHeldRows + screen.waitRows - 1) screen.rows = 0;
    row = 0;
    lastRowShown = false;
    holding = true;
    LineBreaker::Rules rules;
    rules.columns = screen.columns;
    breaker.restart(rules);
}

void ScreenBuf::questionFollows() {
    // Flushed before the question's first byte, a held line feed has nothing after it
    // to join, and ends its row.
    breaker.flush();
}

int ScreenBuf::overflow(int c) {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    put(static_cast<char>(c));
    return c;
}

int ScreenBuf::sync() {
    // A question's blank before the answer stays.
    breaker.flush();
    // A question follows: its row shows as it stands.
    if (!held.empty()) {
        send(held);
        held.clear();
        lastRowShown = true;
    }
    std::streambuf* out = sink();
    return out ? out->pubsync() : 0;
}

void ScreenBuf::put(char c) {
    if (screen.columns == 0 && screen.rows == 0) {
        // Nothing to lay out: as written.
        if (std::streambuf* out = sink()) out->sputc(c);
        return;
    }
    breaker.put(c);
}

bool ScreenBuf::inHeldRows() const {
    return screen.rows && holding && row >= screen.rows - screen.waitRows && !lastRowShown;
}

void ScreenBuf::onRow(const std::string& text) {
    if (inHeldRows()) {
        held += text;
        return;
    }
    send(text);
}

void ScreenBuf::endRow() {
    if (!screen.rows || !holding || row < screen.rows - 1) {
        if (inHeldRows())
            held += "\n";
        else
            send("\n");
        ++row;
        return;
    }
    // The screen is full and more follows: the last rows ask for Enter, and the rows
    // held back open the next screen. A row already shown scrolls one line away.
    if (lastRowShown) send("\n");
    holding = waitForReader ? waitForReader() : false;
    std::string opening;
    opening.swap(held);
    lastRowShown = false;
    send(opening);
    send("\n");
    row = 1 + static_cast<int>(std::count(opening.begin(), opening.end(), '\n'));
}

void ScreenBuf::send(const std::string& text) {
    if (std::streambuf* out = sink()) out->sputn(text.data(), static_cast<std::streamsize>(text.size()));
}
