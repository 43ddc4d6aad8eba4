#include "common/foundation/Wrap.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/foundation/UnicodeLibrary.h"

namespace {

constexpr int tabStop = 8;
// A line that grows this long without ending is laid out a part at a time, the part
// up to a place a row may end that has this many bytes after it: the line-breaking
// algorithm looks no further than a few characters past a place (Thai's dictionary
// past the word), so no later text moves it.
constexpr std::size_t longestHeldLine = 4096;
constexpr std::size_t settledAfter = 64;
// ICU's locale for the line break iterator: the root's rules with strict line
// breaking, under which the small kana and "ー" begin no row.
constexpr char strictLineBreaking[] = "@lb=strict";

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

// The length of the sequence at `at`: as its lead byte tells where its continuation
// bytes follow, else one (a broken sequence reads a byte at a time).
std::size_t lengthAt(const std::string& text, std::size_t at) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
    return length;
}

// The character at `at` (U+FFFD for a broken sequence).
char32_t characterAt(const std::string& text, std::size_t at) {
    const std::size_t length = lengthAt(text, at);
    if (length == 1 && static_cast<unsigned char>(text[at]) >= 0x80) return 0xFFFD;
    return decode(text.data() + at, length);
}

// Where the character that ends at `at` begins.
std::size_t characterBefore(const std::string& text, std::size_t at) {
    std::size_t start = at - 1;
    while (start > 0 && at - start < 4 && isContinuation(static_cast<unsigned char>(text[start]))) --start;
    return start + lengthAt(text, start) == at ? start : at - 1;
}

// How many bytes at the end of a text are a sequence that its next bytes will complete.
std::size_t unfinishedSequence(const std::string& text) {
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, text.size()); ++back) {
        const unsigned char byte = static_cast<unsigned char>(text[text.size() - back]);
        if (isContinuation(byte)) continue;
        return byte >= 0xC0 && sequenceLength(byte) > back ? back : 0;
    }
    return 0;
}

int lineBreakClass(const UnicodeLibrary& unicode, char32_t c) {
    return unicode.intProperty(static_cast<UChar32>(c), UCHAR_LINE_BREAK);
}

// A character the Unicode line-breaking algorithm lets no row begin with, as it lets
// no row end before it: a mark that closes or ends a phrase (CL, CP, EX, IS), one
// Japanese and Chinese never start a row with under strict breaking (NS, CJ), a mark
// that combines with the character before it (CM, ZWJ, and the vowels and tones of
// Thai, which the algorithm reads as such), and the joiners (GL, WJ).
bool beginsNoRow(char32_t c) {
    const UnicodeLibrary* unicode = unicode_library();
    if (!unicode) return false;
    switch (lineBreakClass(*unicode, c)) {
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
        case U_LB_NONSTARTER:
        case U_LB_CONDITIONAL_JAPANESE_STARTER:
        case U_LB_COMBINING_MARK:
        case U_LB_ZWJ:
        case U_LB_GLUE:
        case U_LB_WORD_JOINER:
            return true;
        case U_LB_COMPLEX_CONTEXT: {
            const int category = unicode->charType(static_cast<UChar32>(c));
            return category == U_NON_SPACING_MARK || category == U_COMBINING_SPACING_MARK;
        }
        default:
            return false;
    }
}

// A character the algorithm lets no row end with: a mark that opens a bracket or a
// quotation (OP), and the joiners (GL, WJ, ZWJ).
bool endsNoRow(char32_t c) {
    const UnicodeLibrary* unicode = unicode_library();
    if (!unicode) return false;
    switch (lineBreakClass(*unicode, c)) {
        case U_LB_OPEN_PUNCTUATION:
        case U_LB_GLUE:
        case U_LB_WORD_JOINER:
        case U_LB_ZWJ:
            return true;
        default:
            return false;
    }
}

// A character of a script written without blanks between its words, between which
// the algorithm's places a row may end stand for blanks: the wide characters of East
// Asian scripts, and Thai, Lao, Khmer and Myanmar (the algorithm's complex context,
// which ICU breaks by its dictionaries).
bool writtenWithoutBlanks(const UnicodeLibrary& unicode, char32_t c) {
    return displayWidth(c) == 2 || lineBreakClass(unicode, c) == U_LB_COMPLEX_CONTEXT;
}

// The places a row of the text may end at blanks alone: before each word after one.
std::vector<std::size_t> endsAtBlanks(const std::string& text) {
    std::vector<std::size_t> ends;
    for (std::size_t at = 1; at < text.size(); ++at)
        if (text[at - 1] == ' ' && text[at] != ' ') ends.push_back(at);
    return ends;
}

// ICU's line break iterator of this thread, opened on its first use; null where ICU
// cannot give one. An iterator serves one text at a time, and each breaker asks it
// for one text and is done before it asks again, so a thread's breakers share one.
UBreakIterator* lineIterator(const UnicodeLibrary& unicode) {
    struct Iterator {
        UBreakIterator* opened = nullptr;
        bool tried = false;
        ~Iterator() {
            if (opened) unicode_library()->breakClose(opened);
        }
    };
    thread_local Iterator iterator;
    if (!iterator.tried) {
        iterator.tried = true;
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* opened = unicode.breakOpen(UBRK_LINE, strictLineBreaking, nullptr, 0, &status);
        if (U_SUCCESS(status))
            iterator.opened = opened;
        else if (opened)
            unicode.breakClose(opened);
    }
    return iterator.opened;
}

// Where the Unicode line-breaking algorithm lets a row of the text end, before the
// character at each offset (the text's start and end left out).
std::vector<std::size_t> algorithmsEnds(const UnicodeLibrary& unicode, UBreakIterator& iterator,
                                        const std::string& text) {
    std::vector<std::size_t> ends;
    UErrorCode status = U_ZERO_ERROR;
    UText source = UTEXT_INITIALIZER;
    unicode.textOpenUtf8(&source, text.data(), static_cast<int64_t>(text.size()), &status);
    unicode.breakSetText(&iterator, &source, &status);
    if (U_SUCCESS(status)) {
        unicode.breakFirst(&iterator);
        for (int32_t at = unicode.breakNext(&iterator); at != UBRK_DONE; at = unicode.breakNext(&iterator))
            if (static_cast<std::size_t>(at) < text.size()) ends.push_back(static_cast<std::size_t>(at));
    }
    unicode.textClose(&source);
    return ends;
}

// Two rules of the algorithm that came after the version of ICU this system may have
// (LB15a and LB15b of Unicode 15.1), so that French guillemets with their blanks
// inside ("« Suivant »") keep their words: no row ends after an opening quotation
// mark (Pi) that stands after a blank or at the start, however many blanks follow it;
// and none before a closing one (Pf) that a blank, a mark or the end follows. With a
// newer ICU they hold already, and this finds nothing to hold.
bool heldByQuotationMarks(const UnicodeLibrary& unicode, const std::string& text, std::size_t at) {
    std::size_t before = at;
    while (before > 0 && text[before - 1] == ' ') --before;
    if (before > 0) {
        const std::size_t start = characterBefore(text, before);
        const char32_t mark = characterAt(text, start);
        if (lineBreakClass(unicode, mark) == U_LB_QUOTATION && unicode.charType(mark) == U_INITIAL_PUNCTUATION) {
            if (start == 0) return true;
            const char32_t previous = characterAt(text, characterBefore(text, start));
            switch (lineBreakClass(unicode, previous)) {
                case U_LB_SPACE:
                case U_LB_OPEN_PUNCTUATION:
                case U_LB_QUOTATION:
                case U_LB_GLUE:
                case U_LB_ZWSPACE:
                case U_LB_MANDATORY_BREAK:
                case U_LB_CARRIAGE_RETURN:
                case U_LB_LINE_FEED:
                case U_LB_NEXT_LINE:
                    return true;
                default:
                    break;
            }
        }
    }
    const char32_t mark = characterAt(text, at);
    if (lineBreakClass(unicode, mark) != U_LB_QUOTATION || unicode.charType(mark) != U_FINAL_PUNCTUATION) return false;
    const std::size_t next = at + lengthAt(text, at);
    if (next >= text.size()) return true;
    switch (lineBreakClass(unicode, characterAt(text, next))) {
        case U_LB_SPACE:
        case U_LB_GLUE:
        case U_LB_WORD_JOINER:
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_QUOTATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
        case U_LB_BREAK_SYMBOLS:
        case U_LB_MANDATORY_BREAK:
        case U_LB_CARRIAGE_RETURN:
        case U_LB_LINE_FEED:
        case U_LB_NEXT_LINE:
        case U_LB_ZWSPACE:
            return true;
        default:
            return false;
    }
}

// Where a row of the text may end, before the character at each offset: where the
// algorithm lets it, at a blank, or beside a character of a script written without
// blanks. Between two characters of scripts that set blanks between their words the
// algorithm's other places (after a hyphen or a slash, "tavix-" "web", "/var/" "log")
// are not taken: the word is a name to copy whole. And where a blank stands before a
// slash, a path begins, which may begin a row: the algorithm holds a slash to what
// stands before it even across a blank, as in "and/or".
std::vector<std::size_t> rowEnds(const std::string& text) {
    const UnicodeLibrary* unicode = unicode_library();
    UBreakIterator* iterator = unicode ? lineIterator(*unicode) : nullptr;
    if (!iterator) return endsAtBlanks(text);
    std::vector<std::size_t> found = algorithmsEnds(*unicode, *iterator, text);
    for (std::size_t at = 1; at < text.size(); ++at)
        if (text[at] == '/' && text[at - 1] == ' ') found.push_back(at);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<std::size_t> ends;
    for (const std::size_t at : found) {
        bool taken;
        if (text[at - 1] == ' ') {
            taken = !heldByQuotationMarks(*unicode, text, at);
        } else {
            // The character before, with the marks that combine with it.
            std::size_t base = characterBefore(text, at);
            while (base > 0 && displayWidth(characterAt(text, base)) == 0) base = characterBefore(text, base);
            taken = writtenWithoutBlanks(*unicode, characterAt(text, base)) ||
                    writtenWithoutBlanks(*unicode, characterAt(text, at));
        }
        if (taken) ends.push_back(at);
    }
    return ends;
}

// Where a run wider than what is left of its row (`room` columns) is cut, as an offset
// after `from`: at its last blank the row holds, so that the word after it goes on
// whole (one that a row may begin with first). Where words are cut (`wordRoom` 0),
// else at the edge, moved back where the row would end with a mark that opens or the
// next begin with one that closes or combines. Where words are kept whole, only at a blank before a word no
// wider than `wordRoom`, the room of the row it goes on in: words the algorithm holds
// together with a word too wide for any row stay with it. 0 where the row takes
// nothing of the run so.
std::size_t cutOfRun(const std::string& run, std::size_t from, int room, int wordRoom) {
    const std::size_t fits = leftOfColumn(run.substr(from), static_cast<std::size_t>(room)).size();
    std::size_t anyBlank = 0;
    for (std::size_t at = std::min(from + fits, run.size() - 1); at > from; --at) {
        if (run[at] != ' ' || run[at - 1] == ' ') continue;
        const std::size_t next = run.find_first_not_of(' ', at);
        if (next == std::string::npos) return at - from;
        if (wordRoom > 0 && static_cast<int>(displayWidth(run.substr(next, run.find(' ', next) - next))) > wordRoom)
            continue;
        if (!beginsNoRow(characterAt(run, next))) return at - from;
        if (!anyBlank) anyBlank = at - from;
    }
    if (anyBlank || wordRoom > 0) return anyBlank;
    std::size_t cut = from + fits;
    while (cut > from && cut < run.size() &&
           (beginsNoRow(characterAt(run, cut)) || endsNoRow(characterAt(run, characterBefore(run, cut)))))
        cut = characterBefore(run, cut);
    return cut - from;
}

}  // namespace

namespace {

// A character's width as ICU's properties give it.
int widthByProperties(const UnicodeLibrary& unicode, char32_t c) {
    switch (unicode.charType(static_cast<UChar32>(c))) {
        case U_NON_SPACING_MARK:
        case U_ENCLOSING_MARK:
        case U_FORMAT_CHAR:
            return 0;
        default:
            break;
    }
    const int width = unicode.intProperty(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

}  // namespace

int displayWidth(char32_t c) {
    // Nothing below the combining marks combines or is drawn wide.
    if (c < 0x0300) return 1;
    const UnicodeLibrary* unicode = unicode_library();
    if (!unicode) return 1;
    if (c > 0xFFFF) return widthByProperties(*unicode, c);
    // The widths of the basic plane, where the catalogues write, as they are first
    // asked for: each character is measured for every row it may end, and ICU's two
    // lookups cost more than the rest of laying a character out. Width + 1, 0 while
    // not known; threads that measure a character at once store the same value.
    static std::atomic<std::int8_t> known[0x10000];
    std::atomic<std::int8_t>& slot = known[c];
    const int stored = slot.load(std::memory_order_relaxed);
    if (stored) return stored - 1;
    const int width = widthByProperties(*unicode, c);
    slot.store(static_cast<std::int8_t>(width + 1), std::memory_order_relaxed);
    return width;
}

std::size_t displayWidth(const std::string& text) {
    std::size_t width = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            ++width;
            ++at;
            continue;
        }
        const std::size_t length = sequenceLength(lead);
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
    : place(std::move(placeText)), endRow(std::move(endOfRow)), settleAt(longestHeldLine) {}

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
    if (c == '\n') {
        hardBreak();
    } else if (c == '\t') {
        settle(true);
        placeBlanks();
        onRow("\t", tabStop - column % tabStop);
    } else if (c == '\r') {
        settle(true);
        placeBlanks();
        onRow("\r", -column);
    } else {
        held += c;
        if (held.size() >= settleAt) {
            settle(false);
            settleAt = std::max(longestHeldLine, 2 * held.size());
        }
    }
}

void LineBreaker::hardBreak() {
    settle(true);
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
        if (held.empty())
            blanks = std::max(blanks, 1);
        else if (held.back() != ' ')
            held += ' ';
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
    // A character whose sequence is not complete yet waits for its other bytes.
    const std::size_t unfinished = unfinishedSequence(held);
    std::string rest = held.substr(held.size() - unfinished);
    held.resize(held.size() - unfinished);
    settle(true);
    held = std::move(rest);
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
    settle(true);
    blanks = 0;
}

void LineBreaker::settle(bool textEnds) {
    if (held.empty()) return;
    // A line that fits what is left of its row needs no places to end a row but its
    // blanks, which set its indent and its list mark: the algorithm is asked only
    // for a line that must be broken.
    const std::size_t shown = held.find_last_not_of(' ');
    const bool fits = !rules.columns || shown == std::string::npos ||
                      column + blanks + static_cast<int>(displayWidth(held.substr(0, shown + 1))) <= rules.columns;
    std::vector<std::size_t> ends = fits ? endsAtBlanks(held) : rowEnds(held);
    if (textEnds) {
        ends.push_back(held.size());
    } else {
        while (!ends.empty() && ends.back() + settledAfter > held.size()) ends.pop_back();
    }
    std::size_t from = 0;
    for (const std::size_t end : ends) {
        placePiece(from, end);
        from = end;
    }
    held.erase(0, from);
    if (held.empty()) settleAt = longestHeldLine;
}

void LineBreaker::placePiece(std::size_t from, std::size_t to) {
    std::size_t wordsEnd = to;
    while (wordsEnd > from && held[wordsEnd - 1] == ' ') --wordsEnd;
    const int after = static_cast<int>(to - wordsEnd);
    // Blanks before the line's first word, or before the words after a flush.
    if (wordsEnd == from) {
        blanks += after;
        return;
    }
    run.assign(held, from, wordsEnd - from);
    runWidth = static_cast<int>(displayWidth(run));
    gap = after;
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
    // the column it starts at; the rest goes on as a continuation row. Where words are
    // kept whole, words held together wider than the row part at their blanks only.
    std::size_t from = 0;
    while (rules.columns && from < run.size() && column + blanks + runWidth > rules.columns) {
        const int room = std::max(rules.columns - column - blanks, 0);
        std::size_t cut = cutOfRun(run, from, room, cutsAtEdge ? 0 : std::max(rules.columns - rules.hangingIndent, 1));
        if (!cutsAtEdge && cut == 0) break;
        if (cut == 0 && blanks > 0) {
            blanks = 0;
            continue;
        }
        // Where no place fits the rules, the edge; a character wider than the whole row
        // goes on a row of its own, with the marks that combine with it.
        if (cut == 0) cut = leftOfColumn(run.substr(from), static_cast<std::size_t>(room)).size();
        if (cut == 0) {
            cut = lengthAt(run, from);
            while (from + cut < run.size() && displayWidth(characterAt(run, from + cut)) == 0)
                cut += lengthAt(run, from + cut);
        }
        placeBlanks();
        const std::string piece = run.substr(from, cut);
        const int pieceWidth = static_cast<int>(displayWidth(piece));
        onRow(piece, pieceWidth);
        newRow();
        from += cut;
        runWidth = std::max(runWidth - pieceWidth, 0);
        // A row begins with no blank of the run it goes on with.
        const std::size_t text = std::min(run.find_first_not_of(' ', from), run.size());
        runWidth = std::max(runWidth - static_cast<int>(text - from), 0);
        from = text;
        blanks = continuationBlanks(runWidth);
    }
    placeBlanks();
    const std::string placed = run.substr(from);
    run.clear();
    const int width = runWidth;
    runWidth = 0;
    if (!placed.empty()) onRow(placed, width);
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
