#include "support/RowBreaks.h"

#include <algorithm>
#include <cstddef>

#include "common/foundation/Wrap.h"
#include "support/LineStarts.h"

namespace testsupport {

namespace {

// The marks as a reader of each script names them, written out rather than taken from
// the breaker: Japanese and Chinese punctuation with its full-width and half-width
// forms, Latin, Greek and Arabic punctuation, the quotation marks and the guillemets.
const std::u32string closing =
    U"!),.:;?]}\u00BB\u037E\u0387\u060C\u061B\u061F\u06D4\u2019\u201D\u2025\u2026\u203A"
    U"、。〉》」』】〕〗〙〛〞〟・！），．：；？］｝｠｡｣､";
const std::u32string opening = U"([{\u00A1\u00AB\u00BF\u2018\u201A\u201C\u201E\u2039〈《「『【〔〖〘〚〝（［｛｟｢";

bool closesPhrase(char32_t c) { return closing.find(c) != std::u32string::npos; }
bool opensPhrase(char32_t c) { return opening.find(c) != std::u32string::npos; }

std::u32string decoded(const std::string& text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (at + length > text.size()) {
            out.push_back(0xFFFD);
            ++at;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        out.push_back(c);
        at += length;
    }
    return out;
}

std::string encoded(const std::u32string& text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\n' || c == U'\t'; }
bool isWide(char32_t c) { return displayWidth(c) == 2; }

// A word of the text: a run of characters between blanks that holds no wide character,
// or one wide character; and what stands between it and the word before it.
struct Word {
    std::size_t first, last;  // its characters, [first, last), among the text's visible ones
    int width;
    enum Joint { none, touching, blank, textsOwn } joint;
    int blanks;  // the blanks between it and the word before, for a joint of blanks
};

std::vector<Word> wordsOf(const std::u32string& text, std::u32string& visible) {
    std::vector<Word> words;
    Word::Joint joint = Word::none;
    int blanks = 0;
    bool inNarrowWord = false;
    for (const char32_t c : text) {
        if (isSpace(c) || c == U'\r') {
            inNarrowWord = false;
            if (c == U' ') {
                ++blanks;
                if (joint == Word::touching || joint == Word::none) joint = words.empty() ? Word::none : Word::blank;
            } else {
                joint = words.empty() ? Word::none : Word::textsOwn;
            }
            if (c == U'\r') visible.push_back(c);
            continue;
        }
        if (inNarrowWord && !isWide(c)) {
            ++words.back().last;
            words.back().width += displayWidth(c);
        } else {
            words.push_back(
                {visible.size(), visible.size() + 1, displayWidth(c), words.empty() ? Word::none : joint, blanks});
            inNarrowWord = !isWide(c);
        }
        visible.push_back(c);
        joint = Word::touching;
        blanks = 0;
    }
    return words;
}

bool every(const std::u32string& visible, const Word& word, bool (*is)(char32_t)) {
    for (std::size_t i = word.first; i < word.last; ++i)
        if (!is(visible[i])) return false;
    return true;
}

// Whether no row may end between the word and the one before it, and by which mark:
// the closing one at the word's start, or the opening one at the end of the word before.
enum class Held { no, closing, opening };
Held heldToTheWordBefore(const std::u32string& visible, const Word& before, const Word& word) {
    if (word.joint == Word::touching) {
        if (closesPhrase(visible[word.first])) return Held::closing;
        if (opensPhrase(visible[before.last - 1])) return Held::opening;
    } else if (word.joint == Word::blank) {
        if (every(visible, word, closesPhrase)) return Held::closing;
        if (every(visible, before, opensPhrase)) return Held::opening;
    }
    return Held::no;
}

std::vector<std::u32string> rowsOf(const std::u32string& laidOut) {
    std::vector<std::u32string> rows(1);
    for (const char32_t c : laidOut) {
        if (c == U'\n')
            rows.emplace_back();
        else
            rows.back() += c;
    }
    return rows;
}

}  // namespace

std::vector<std::string> rowBreakFaults(const std::string& text, const std::string& laidOut, int columns) {
    std::u32string visible;
    const std::vector<Word> words = wordsOf(decoded(text), visible);
    const std::vector<std::u32string> rows = rowsOf(decoded(laidOut));

    // The rows hold the text's characters in its order; where they start, each row's.
    std::vector<std::size_t> rowStarts;
    std::size_t at = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rowStarts.push_back(at);
        for (const char32_t c : rows[r]) {
            if (isSpace(c)) continue;
            if (at >= visible.size() || visible[at] != c)
                return {"the rows leave the text at its character " + std::to_string(at) + ": " + encoded(rows[r])};
            ++at;
        }
    }
    if (at != visible.size()) return {"the rows lose the text's end: " + encoded(visible.substr(at))};

    std::vector<std::string> faults;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto word =
            std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.first == rowStarts[r]; });
        // A row that starts inside a word: a long word broken at the edge.
        if (word == words.end() || word == words.begin()) continue;
        const Held held = heldToTheWordBefore(visible, *(word - 1), *word);
        if (held == Held::no) continue;
        // The run the mark holds to, through every joint no row may end at.
        auto first = word - 1;
        while (first != words.begin() && heldToTheWordBefore(visible, *(first - 1), *first) != Held::no) --first;
        auto last = word;
        while (last + 1 != words.end() && heldToTheWordBefore(visible, *last, *(last + 1)) != Held::no) ++last;
        int width = first->width;
        for (auto w = first + 1; w <= last; ++w) width += w->blanks + w->width;
        if (width > columns) continue;
        if (held == Held::closing)
            faults.push_back("row " + std::to_string(r + 1) + " begins with \"" +
                             encoded(visible.substr(word->first, 1)) + "\": " + encoded(rows[r]));
        else
            faults.push_back("row " + std::to_string(r) + " ends with \"" +
                             encoded(visible.substr((word - 1)->last - 1, 1)) + "\": " + encoded(rows[r - 1]));
    }
    return faults;
}

std::vector<std::string> screenRowsAtAMark(const std::string& screen) {
    std::vector<std::string> faults;
    const std::vector<std::u32string> rows = rowsOf(decoded(screen));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t first = rows[r].find_first_not_of(U' ');
        if (first == std::u32string::npos) continue;
        if (closesPhrase(rows[r][first]) || beginsNoLine(rows[r][first]) ||
            opensPhrase(rows[r][rows[r].find_last_not_of(U' ')]))
            faults.push_back(std::to_string(r + 1) + ": " + encoded(rows[r]));
    }
    return faults;
}

}  // namespace testsupport
