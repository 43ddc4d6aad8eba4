#include "installer/dialogs/Screen.h"

#include <utility>

namespace {

constexpr int tabStop = 8;
// Fewer rows leave no room for a line of text above the question.
constexpr int fewestHeldRows = 3;

struct Range {
    char32_t first;
    char32_t last;
};

// Marks drawn over the character before them: the accents of Latin, Greek and
// Cyrillic, Hebrew points, Arabic vowel signs, Thai vowels and tones above and
// below, and the invisible direction and joining marks.
constexpr Range combining[] = {{0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
                               {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
                               {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0E31, 0x0E31},
                               {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064},
                               {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}};
// Characters a terminal draws two columns wide: Hangul, the CJK ideographs with
// their punctuation, kana and symbols, and the full-width forms.
constexpr Range wide[] = {{0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
                          {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
                          {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD}};

template <std::size_t N>
bool within(char32_t c, const Range (&ranges)[N]) {
    for (const Range& r : ranges)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

char32_t decode(const std::string& bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(bytes[i])); };
    switch (bytes.size()) {
        case 2:
            return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
        case 3:
            return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        case 4:
            return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
        default:
            return byte(0);
    }
}

}  // namespace

ScreenBuf::ScreenBuf(std::function<std::streambuf*()> sinkOf, std::function<Size()> sizeOf, std::function<bool()> wait)
    : sink(std::move(sinkOf)), size(std::move(sizeOf)), waitForReader(std::move(wait)) {
    newScreen();
}

int ScreenBuf::widthOf(char32_t c) {
    if (c < 0x0300) return 1;
    if (within(c, combining)) return 0;
    return within(c, wide) ? 2 : 1;
}

void ScreenBuf::newScreen() {
    flushWord();
    placeBlanks();
    if (!held.empty()) send(held);
    held.clear();
    screen = size ? size() : Size();
    if (screen.columns < 0) screen.columns = 0;
    if (screen.rows < fewestHeldRows) screen.rows = 0;
    column = 0;
    row = 0;
    lastRowShown = false;
    holding = true;
    lineStarted = false;
    indent = 0;
}

int ScreenBuf::overflow(int c) {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    put(static_cast<char>(c));
    return c;
}

int ScreenBuf::sync() {
    flushWord();
    // A question's blank before the answer stays.
    placeBlanks();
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
    const unsigned char byte = static_cast<unsigned char>(c);
    if (!partial.empty()) {
        if ((byte & 0xC0) == 0x80) {
            partial += c;
            if (partial.size() == partialLength) {
                std::string whole;
                whole.swap(partial);
                putCharacter(whole, widthOf(decode(whole)));
            }
            return;
        }
        // A sequence cut short: what came of it goes on as one column.
        std::string broken;
        broken.swap(partial);
        putCharacter(broken, 1);
    }
    if (byte >= 0xC0) {
        partial.assign(1, c);
        partialLength = sequenceLength(byte);
        return;
    }
    if (c == '\n') {
        flushWord();
        // Blanks at the end of a row show nothing.
        blanks = 0;
        endRow();
        lineStarted = false;
        indent = 0;
    } else if (c == ' ') {
        flushWord();
        ++blanks;
    } else if (c == '\t') {
        flushWord();
        placeBlanks();
        onRow("\t", tabStop - column % tabStop);
    } else if (c == '\r') {
        flushWord();
        placeBlanks();
        onRow("\r", -column);
    } else if (byte < 0x20 || byte == 0x7F) {
        word += c;
    } else {
        putCharacter(std::string(1, c), 1);
    }
}

void ScreenBuf::putCharacter(const std::string& bytes, int width) {
    // East Asian text has no blanks: a line may break before and after each wide character.
    if (width == 2) flushWord();
    // A word wider than a whole row is broken where the row ends.
    if (screen.columns && wordWidth + width > screen.columns) flushWord();
    word += bytes;
    wordWidth += width;
    if (width == 2) flushWord();
}

void ScreenBuf::flushWord() {
    if (word.empty()) return;
    // The first word of a line sets the indent its continuation rows keep.
    if (!lineStarted) {
        lineStarted = true;
        indent = column + blanks;
    }
    // The word goes to the next row, and the blanks before it with the row they end;
    // the next row starts at the line's indent, where the word still fits there.
    if (screen.columns && column > 0 && column + blanks + wordWidth > screen.columns) {
        endRow();
        blanks = indent + wordWidth <= screen.columns ? indent : 0;
    }
    placeBlanks();
    std::string placed;
    placed.swap(word);
    const int width = wordWidth;
    wordWidth = 0;
    onRow(placed, width);
}

void ScreenBuf::placeBlanks() {
    if (blanks == 0) return;
    const int count = blanks;
    blanks = 0;
    onRow(std::string(static_cast<std::size_t>(count), ' '), count);
}

void ScreenBuf::onRow(const std::string& text, int width) {
    column += width;
    if (screen.rows && holding && row == screen.rows - 1 && !lastRowShown) {
        held += text;
        return;
    }
    send(text);
}

void ScreenBuf::endRow() {
    column = 0;
    if (!screen.rows || !holding || row < screen.rows - 1) {
        send("\n");
        ++row;
        return;
    }
    // The screen is full and more follows: the last row asks for Enter, and the row
    // held back opens the next screen. A row already shown scrolls one line away.
    if (lastRowShown) send("\n");
    holding = waitForReader ? waitForReader() : false;
    std::string opening;
    opening.swap(held);
    lastRowShown = false;
    row = 0;
    send(opening);
    send("\n");
    row = 1;
}

void ScreenBuf::send(const std::string& text) {
    if (std::streambuf* out = sink()) out->sputn(text.data(), static_cast<std::streamsize>(text.size()));
}
