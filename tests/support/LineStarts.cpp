/*
 * Checks how text was broken into terminal rows. Rows are split at line feeds and decoded into
 * code points, which ICU property lookups then measure in cells and test as line beginnings.
 * laidOutRowFaults walks the source text and the rows side by side, while shownLineFaults has only
 * the output to go by; both return their faults as text, and an empty list means none was found.
 */
#include "support/LineStarts.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace testsupport {

namespace {

// The characters of a text, read as ICU reads UTF-8; a negative one where a sequence
// is broken.
std::vector<UChar32> utf8Characters(const std::string& text) {
    std::vector<UChar32> out;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    // U8_NEXT moves `at` past what it read, broken or not, so the loop ends on broken input too.
    for (int32_t at = 0; at < length;) {
        UChar32 c;
        U8_NEXT(bytes, at, length, c);
        out.push_back(c);
    }
    return out;
}

std::string utf8Of(const std::vector<UChar32>& characters, std::size_t from = 0) {
    std::string out;
    for (std::size_t i = from; i < characters.size(); ++i) {
        // A broken sequence is written as U+FFFD, so that a fault can still quote it.
        const UChar32 c = characters[i] < 0 ? 0xFFFD : characters[i];
        uint8_t bytes[U8_MAX_LENGTH];
        int32_t length = 0;
        UBool failed = false;
        U8_APPEND(bytes, length, U8_MAX_LENGTH, c, failed);
        if (failed) continue;
        out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    }
    return out;
}

int characterCells(UChar32 c) {
    if (c < 0) return 1;
    switch (u_charType(c)) {
        case U_NON_SPACING_MARK:
        case U_ENCLOSING_MARK:
        case U_FORMAT_CHAR:
            return 0;
        default:
            break;
    }
    // Ambiguous width counts as one cell. "日本" measures 4, and "e" followed by U+0301 measures 1,
    // as the mark adds nothing.
    const int width = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

bool isBlankOrBreak(UChar32 c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }


// For a row of blanks alone the search gives npos, and the minimum turns it into the row's length,
// which substr accepts.
std::size_t blanksBefore(const std::string& row) { return std::min(row.find_first_not_of(' '), row.size()); }

}  // namespace

bool beginsNoLine(char32_t c) {
    const UChar32 character = static_cast<UChar32>(c);
    // The category is asked first because the class alone would miss some marks: the Thai vowel
    // sign U+0E34 is Mn but has the class SA, which is not listed below.
    switch (u_charType(character)) {
        case U_NON_SPACING_MARK:
        case U_COMBINING_SPACING_MARK:
        case U_ENCLOSING_MARK:
            return true;
        default:
            break;
    }
    switch (u_getIntPropertyValue(character, UCHAR_LINE_BREAK)) {
        case U_LB_NONSTARTER:
        case U_LB_CONDITIONAL_JAPANESE_STARTER:
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
            return true;
        default:
            return false;
    }
}

bool isWholeUtf8(const std::string& text) {
    for (const UChar32 c : utf8Characters(text))
        if (c < 0) return false;
    return true;
}

std::size_t cellsOf(const std::string& row) {
    std::size_t cells = 0;
    for (const UChar32 c : utf8Characters(row)) cells += static_cast<std::size_t>(characterCells(c));
    return cells;
}

std::vector<std::string> laidOutRowFaults(const std::string& text, const std::string& laidOut, int columns,
                                          bool wordsKeptWhole) {
    // The text's characters but its blanks, each with whether the text begins a line
    // with it.
    std::vector<UChar32> visible;
    std::vector<bool> beginsTextLine;
    // Stays true over blanks, so in "a\n  )" the parenthesis counts as beginning a line of the
    // text.
    bool lineStart = true;
    for (const UChar32 c : utf8Characters(text)) {
        if (isBlankOrBreak(c)) {
            if (c == '\n' || c == '\r') lineStart = true;
            continue;
        }
        visible.push_back(c);
        beginsTextLine.push_back(lineStart);
        lineStart = false;
    }
    std::vector<std::string> faults;
    std::size_t at = 0;
    const std::vector<std::string> rows = rowsOf(laidOut);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& row = rows[r];
        const std::string where = "row " + std::to_string(r + 1);
        if (!isWholeUtf8(row)) faults.push_back(where + " is not whole UTF-8: " + row);
        const std::size_t indent = blanksBefore(row);
        const std::size_t cells = cellsOf(row);
        if (cells > static_cast<std::size_t>(columns)) {
            const std::string words = row.substr(indent);
            const std::string firstWord = words.substr(0, words.find(' '));
            // At 10 columns "  /usr/share/x" passes, as 2 blanks and a word of 12 cells cannot
            // fit; "  ab /usr/share" is a fault, since its first word ends at cell 4.
            const bool keptWhole = wordsKeptWhole && indent + cellsOf(firstWord) > static_cast<std::size_t>(columns);
            if (!keptWhole)
                faults.push_back(where + " is " + std::to_string(cells) + " cells wide, wider than " +
                                 std::to_string(columns) + ": " + row);
        }
        bool first = true;
        for (const UChar32 c : utf8Characters(row)) {
            if (isBlankOrBreak(c)) continue;
            // After a mismatch the two walks are out of step and later comparisons would mean
            // nothing, so this fault is returned alone, without those gathered before it.
            if (at >= visible.size() || visible[at] != c)
                return {where + " leaves the text at its character " + std::to_string(at) + ": " + row};
            // The first row begins where the text does, so only later rows are tested.
            if (first && r > 0 && beginsNoLine(static_cast<char32_t>(c)) && !beginsTextLine[at])
                faults.push_back(where + " begins with \"" + utf8Of({c}) + "\": " + row);
            first = false;
            ++at;
        }
    }
    if (at != visible.size()) faults.push_back("the rows lose the text's end: " + utf8Of(visible, at));
    return faults;
}

std::vector<std::string> shownLineFaults(const std::string& shown, int columns) {
    std::vector<std::string> faults;
    const std::vector<std::string> lines = rowsOf(shown);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::string& line = lines[l];
        const std::string where = std::to_string(l + 1) + ": ";
        if (!isWholeUtf8(line)) faults.push_back(where + "not whole UTF-8: " + line);
        const std::size_t cells = cellsOf(line);
        if (cells > static_cast<std::size_t>(columns))
            faults.push_back(where + std::to_string(cells) + " cells wide: " + line);
        const std::vector<UChar32> characters = utf8Characters(line.substr(blanksBefore(line)));
        // The text's own line beginnings are unknown here, so a line the program itself began with
        // such a mark is reported too.
        if (!characters.empty() && characters.front() >= 0 && beginsNoLine(static_cast<char32_t>(characters.front())))
            faults.push_back(where + "begins with \"" + utf8Of({characters.front()}) + "\": " + line);
    }
    return faults;
}

std::vector<std::string> rowsOf(const std::string& laidOut) {
    // Starting from one empty row, empty text gives one row and "a\n" gives "a" and "". Splitting
    // by bytes is enough, as no multi-byte UTF-8 sequence holds the byte of a line feed.
    std::vector<std::string> rows(1);
    for (const char c : laidOut) {
        if (c == '\n')
            rows.emplace_back();
        else
            rows.back() += c;
    }
    return rows;
}

}  // namespace testsupport
