#include "common/foundation/Wrap.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace {

constexpr int tabStop = 8;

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

// The marks no row may begin with: those that close a bracket or a quotation, and
// those that end a phrase, of the Latin, Greek, Arabic and East Asian scripts, with
// the full-width and half-width forms. Japanese and Chinese never begin a row with
// one; French sets a blank before ":", ";", "!", "?" and "»", and a mark alone after
// that blank must not stand at a row's start either. A mark that closes in one
// language and opens in another ("»" in French and in German) is told by the blank:
// only a word of such marks alone is held to the word before it.
constexpr std::u32string_view closingMarks =
    U"!),.:;?]}\u00BB\u203A"           // Latin, with the guillemets that close in French
    U"\u2019\u201D\u2025\u2026"        // the closing quotation marks and the ellipses
    U"\u037E\u0387"                    // Greek's question mark and upper stop
    U"\u060C\u061B\u061F\u06D4"        // Arabic's comma, semicolon, question mark and full stop
    U"\u3001\u3002\u30FB"              // the ideographic comma and full stop, the katakana middle dot
    U"\u3009\u300B\u300D\u300F\u3011"  // the ideographic closing brackets
    U"\u3015\u3017\u3019\u301B\u301E\u301F"
    U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A"  // their full-width forms
    U"\uFF1B\uFF1F\uFF3D\uFF5D\uFF60"
    U"\uFF61\uFF63\uFF64";  // and half-width ones
// The marks no row may end with: those that open a bracket or a quotation.
constexpr std::u32string_view openingMarks =
    U"([{\u00AB\u2039\u00A1\u00BF"                                   // Latin, with the Spanish inverted marks
    U"\u2018\u201A\u201C\u201E"                                      // the opening quotation marks
    U"\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D"  // the ideographic opening brackets
    U"\uFF08\uFF3B\uFF5B\uFF5F\uFF62";                               // their full-width and half-width forms

bool among(char32_t c, std::u32string_view marks) { return marks.find(c) != std::u32string_view::npos; }

// A list item's mark: a bullet, or a number that counts the items.
bool isItemMark(const std::string& word) {
    if (word == "*" || word == "-" || word == "\xE2\x80\xA2") return true;
    if (word.size() < 2 || word.size() > 4) return false;
    const char last = word.back();
    if (last != '.' && last != ')') return false;
    for (std::size_t i = 0; i + 1 < word.size(); ++i)
        if (word[i] < '0' || word[i] > '9') return false;
    return true;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The character of a whole sequence, its length as its lead byte tells.
char32_t decode(const char* bytes, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(bytes[i])); };
    switch (length) {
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

int displayWidth(char32_t c) {
    if (c < 0x0300) return 1;
    if (within(c, combining)) return 0;
    return within(c, wide) ? 2 : 1;
}

std::size_t displayWidth(const std::string& text) {
    std::size_t width = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
        std::size_t have = 1;
        while (have < length && at + have < text.size() && isContinuation(static_cast<unsigned char>(text[at + have])))
            ++have;
        width += have == length ? static_cast<std::size_t>(displayWidth(decode(text.data() + at, length))) : 1;
        at += have;
    }
    return width;
}

std::string leftOfColumn(const std::string& text, std::size_t column) {
    std::size_t width = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        width += displayWidth(text.substr(at, length));
        if (width > column) break;
        at += length;
    }
    return text.substr(0, at);
}

LineBreaker::LineBreaker(std::function<void(const std::string&)> placeText, std::function<void()> endOfRow)
    : place(std::move(placeText)), endRow(std::move(endOfRow)) {}

void LineBreaker::restart(const Rules& given) {
    sourceLine.clear();
    breakPending = false;
    lookahead.clear();
    rules = given;
    if (rules.columns < 0) rules.columns = 0;
    column = 0;
    lineStarted = false;
    itemMarked = false;
    indent = 0;
}

void LineBreaker::put(const std::string& bytes) {
    for (char c : bytes) put(c);
}

void LineBreaker::put(char c) {
    if (breakPending) {
        lookahead += c;
        decideBreak(false);
        return;
    }
    if (rules.columns && c == '\n') {
        endSourceLine();
        if (breakPending) return;
    } else if (rules.columns) {
        sourceLine += c;
    }
    const unsigned char byte = static_cast<unsigned char>(c);
    if (!partial.empty()) {
        if (isContinuation(byte)) {
            partial += c;
            if (partial.size() == partialLength) {
                std::string whole;
                whole.swap(partial);
                putCharacter(whole, displayWidth(decode(whole.data(), whole.size())));
            }
            return;
        }
        putCutShort();
    }
    if (byte >= 0xC0) {
        partial.assign(1, c);
        partialLength = sequenceLength(byte);
        return;
    }
    if (c == '\n') {
        hardBreak();
    } else if (c == ' ') {
        endWord();
        ++blanksAfterWords();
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

void LineBreaker::hardBreak() {
    flushWord();
    // Blanks at the end of a row show nothing.
    blanks = 0;
    newRow();
    lineStarted = false;
    itemMarked = false;
    indent = 0;
}

namespace {

// The last character of a text, whole; empty for an empty text.
std::string lastCharacter(const std::string& text) {
    std::size_t at = text.size();
    while (at > 0 && isContinuation(static_cast<unsigned char>(text[at - 1]))) --at;
    if (at > 0) --at;
    return text.substr(at);
}

bool isWide(const std::string& character) {
    if (character.empty()) return false;
    const std::size_t length = sequenceLength(static_cast<unsigned char>(character[0]));
    return character.size() == length && displayWidth(decode(character.data(), length)) == 2;
}

// The characters of a UTF-8 text in turn, while `go` says so; a broken sequence
// reads as a character no mark is.
template <typename Go>
bool everyCharacter(const std::string& text, Go go) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
        const bool whole = at + length <= text.size();
        if (!go(whole ? decode(text.data() + at, length) : char32_t{0xFFFD})) return false;
        at += whole ? length : 1;
    }
    return true;
}

char32_t firstCharacter(const std::string& text) {
    char32_t first = 0;
    everyCharacter(text, [&first](char32_t c) {
        first = c;
        return false;
    });
    return first;
}

char32_t lastOf(const std::string& text) {
    const std::string last = lastCharacter(text);
    return last.empty() ? 0 : firstCharacter(last);
}

bool closes(char32_t c) { return among(c, closingMarks); }
bool opens(char32_t c) { return among(c, openingMarks); }

// Where a sentence, or a clause that introduces what follows, ends: ASCII's marks
// and the full-width ones of East Asian text.
bool endsSentence(const std::string& character) {
    static const char* const marks[] = {".", ":", "!", "?", ";", "\xE3\x80\x82", "\xEF\xBC\x9A", "\xEF\xBC\x81",
                                        "\xEF\xBC\x9F", "\xEF\xBC\x9B"};
    for (const char* mark : marks)
        if (character == mark) return true;
    return false;
}

}  // namespace

// A line feed of a line written on as a paragraph's line is held; any other is the
// text's structure at once.
void LineBreaker::endSourceLine() {
    std::string line;
    line.swap(sourceLine);
    const std::size_t end = line.find_last_not_of(" \t\r");
    if (end == std::string::npos || isBlank(line[0]) || line.find('\r') != std::string::npos) return;
    line.erase(end + 1);
    const std::string last = lastCharacter(line);
    if (endsSentence(last) || isItemMark(line.substr(0, line.find_first_of(" \t")))) return;
    breakPending = true;
    lookahead.clear();
    heldLineWidth = static_cast<int>(displayWidth(line));
    heldLineEndsWide = isWide(last);
}

void LineBreaker::decideBreak(bool textEnds) {
    const char first = lookahead[0];
    if (first == '\n' || first == '\r' || isBlank(first)) return resolveBreak(false);
    const std::size_t wordEnd = lookahead.find_first_of(" \t\r\n");
    const std::size_t length = sequenceLength(static_cast<unsigned char>(first));
    const bool firstWide = lookahead.size() >= length && isWide(lookahead.substr(0, length));
    // East Asian text has no blanks: its first character is its first word.
    std::string word;
    if (firstWide)
        word = lookahead.substr(0, length);
    else if (wordEnd != std::string::npos)
        word = lookahead.substr(0, wordEnd);
    else if (textEnds)
        word = lookahead;
    else
        return;
    const int joint = heldLineEndsWide || firstWide ? 0 : 1;
    const bool full = heldLineWidth + joint + static_cast<int>(displayWidth(word)) > softBreakColumns;
    // A word of marks alone (a rule of "=" under a title, a row of dashes) is no text.
    const bool text = std::any_of(word.begin(), word.end(), [](char c) {
        const unsigned char byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || std::isalnum(byte);
    });
    resolveBreak(full && text && !isItemMark(word));
}

void LineBreaker::resolveBreak(bool soft) {
    breakPending = false;
    std::string replay;
    replay.swap(lookahead);
    if (!soft) {
        hardBreak();
    } else if (!heldLineEndsWide && !replay.empty() &&
               !isWide(replay.substr(0, sequenceLength(static_cast<unsigned char>(replay[0]))))) {
        // One blank between the lines, however many the line ended in.
        endWord();
        blanksAfterWords() = std::max(blanksAfterWords(), 1);
    }
    put(replay);
}

void LineBreaker::flush() {
    // A question follows: the line feed held before it ends its line.
    if (breakPending) {
        if (lookahead.empty())
            resolveBreak(false);
        else
            decideBreak(true);
    }
    flushWord();
    // The question's blank before the answer shows where the row has room for it, and
    // no further. A terminal that has drawn a row's last column keeps the cursor there,
    // on that row, until the next character comes, which it draws at the next row's
    // start: the operator's answer then wraps as any typed text does, and a line feed
    // after the wait ends the full row without an empty one. A blank written past the
    // edge would instead open a row of its own and leave the cursor alone on it.
    if (rules.columns) blanks = std::min(blanks, std::max(rules.columns - column, 0));
    placeBlanks();
}

void LineBreaker::finish() {
    if (breakPending) {
        if (lookahead.empty())
            resolveBreak(false);
        else
            decideBreak(true);
    }
    if (!partial.empty()) putCutShort();
    flushWord();
    blanks = 0;
}

void LineBreaker::putCutShort() {
    // What came of the sequence goes on as one column.
    std::string broken;
    broken.swap(partial);
    putCharacter(broken, 1);
}

void LineBreaker::putCharacter(const std::string& bytes, int width) {
    // East Asian text has no blanks: a line may break before and after each wide character.
    if (width == 2) endWord();
    word += bytes;
    wordWidth += width;
    if (width == 2) endWord();
}

bool LineBreaker::keptTogether() const {
    // Between a wide character and what touches it, the marks either side decide; across
    // a blank, a word of marks alone: "« Suivant »" is kept whole, while the German
    // "»Weiter«" after a blank starts a word as any other does.
    const bool joined = gap == 0 ? runEndsOpening || closes(firstCharacter(word))
                                 : runEndsInOpeningWord || everyCharacter(word, closes);
    // A run wider than a row breaks where a long word would: at the edge, or nowhere.
    return joined && (!rules.breakLongWords || !rules.columns || runWidth + gap + wordWidth <= rules.columns);
}

void LineBreaker::endWord() {
    if (word.empty()) return;
    if (!run.empty() && !keptTogether()) placeRun();
    if (!run.empty()) {
        run.append(static_cast<std::size_t>(gap), ' ');
        runWidth += gap;
        gap = 0;
    }
    run += word;
    runWidth += wordWidth;
    runEndsOpening = opens(lastOf(word));
    runEndsInOpeningWord = everyCharacter(word, opens);
    word.clear();
    wordWidth = 0;
}

void LineBreaker::flushWord() {
    endWord();
    placeRun();
}

void LineBreaker::placeRun() {
    if (run.empty()) return;
    const bool passesEdge = rules.columns && column > 0 && column + blanks + runWidth > rules.columns;
    const bool cutsAtEdge = rules.breakLongWords && rules.columns;
    // At a row's start, the text's own blanks before a word that fits a row give way
    // to it rather than the edge cutting it.
    if (cutsAtEdge && column == 0 && blanks + runWidth > rules.columns && runWidth <= rules.columns) blanks = 0;
    // The first word of a line sets the indent its continuation rows keep; that of a
    // list item, the word after its mark.
    if (!lineStarted) {
        lineStarted = true;
        indent = column + blanks;
        itemMarked = isItemMark(run);
    } else if (itemMarked) {
        itemMarked = false;
        if (!passesEdge) indent = column + blanks;
    }
    // The word goes to the next row, and the blanks before it with the row they end.
    if (passesEdge) {
        newRow();
        blanks = continuationBlanks(runWidth);
    }
    // A word wider than what is left of its row is cut where the row ends, counting
    // the column it starts at; the rest goes on as a continuation row.
    while (cutsAtEdge && !run.empty() && column + blanks + runWidth > rules.columns) {
        std::string piece = leftOfColumn(run, static_cast<std::size_t>(std::max(rules.columns - column - blanks, 0)));
        if (piece.empty() && blanks > 0) {
            blanks = 0;
            continue;
        }
        // A character wider than the whole row goes on a row of its own.
        if (piece.empty()) piece = run.substr(0, sequenceLength(static_cast<unsigned char>(run[0])));
        placeBlanks();
        const int pieceWidth = static_cast<int>(displayWidth(piece));
        onRow(piece, pieceWidth);
        newRow();
        run.erase(0, piece.size());
        runWidth = std::max(runWidth - pieceWidth, 0);
        // A row begins with no blank of the run it goes on with.
        const std::size_t text = std::min(run.find_first_not_of(' '), run.size());
        run.erase(0, text);
        runWidth = std::max(runWidth - static_cast<int>(text), 0);
        blanks = continuationBlanks(runWidth);
    }
    placeBlanks();
    std::string placed;
    placed.swap(run);
    const int width = runWidth;
    runWidth = 0;
    onRow(placed, width);
    // The blanks after the run stand before the next one.
    blanks = gap;
    gap = 0;
}

int LineBreaker::continuationBlanks(int width) const {
    const int continuation = indent + rules.hangingIndent;
    // A word that fits a row only from its start (an address of nearly the terminal's
    // width) starts there: the indent is lost rather than the word cut by the edge.
    // One wider than any row keeps the hanging indent where it is not cut, and else
    // is cut from the row's start.
    if (continuation + width <= rules.columns) return continuation;
    if (rules.hangingIndent + width <= rules.columns || (width > rules.columns && !rules.breakLongWords))
        return rules.hangingIndent;
    return 0;
}

void LineBreaker::placeBlanks() {
    if (blanks == 0) return;
    const int count = blanks;
    blanks = 0;
    onRow(std::string(static_cast<std::size_t>(count), ' '), count);
}

void LineBreaker::onRow(const std::string& text, int width) {
    column += width;
    place(text);
}

void LineBreaker::newRow() {
    column = 0;
    endRow();
}

namespace {

// The text laid out in the rules, ended as a line (LineBreaker::finish) or before a
// wait (LineBreaker::flush).
std::string laidOut(const std::string& text, const LineBreaker::Rules& rules, void (LineBreaker::*end)()) {
    std::string out;
    LineBreaker breaker([&out](const std::string& placed) { out += placed; }, [&out] { out += '\n'; });
    breaker.restart(rules);
    breaker.put(text);
    (breaker.*end)();
    return out;
}

}  // namespace

std::string wrapText(const std::string& text, const LineBreaker::Rules& rules) {
    return laidOut(text, rules, &LineBreaker::finish);
}

std::string wrapQuestion(const std::string& text, const LineBreaker::Rules& rules) {
    return laidOut(text, rules, &LineBreaker::flush);
}

std::string fold_carriage_returns(const std::string& text) {
    if (text.find('\r') == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        const std::size_t feed = text.find('\n', lineStart);
        const std::size_t lineEnd = feed == std::string::npos ? text.size() : feed;
        // The last part between carriage returns that holds anything.
        std::size_t partEnd = lineEnd;
        std::size_t partStart = lineStart;
        for (;;) {
            const std::size_t cr = partEnd == lineStart ? std::string::npos : text.rfind('\r', partEnd - 1);
            partStart = cr == std::string::npos || cr < lineStart ? lineStart : cr + 1;
            if (partStart < partEnd || partStart == lineStart) break;
            partEnd = partStart - 1;
        }
        out.append(text, partStart, partEnd - partStart);
        if (feed == std::string::npos) break;
        out += '\n';
        lineStart = feed + 1;
    }
    return out;
}
