#pragma once

// How the tests read rows a text was laid out in for a terminal, by the Unicode
// line-breaking algorithm's classes as ICU gives them, not by the breaker's own reading:
// that the rows are whole UTF-8, no wider than the terminal in display cells, and that
// none begins with a character the algorithm lets no line begin with.

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

// Whether the Unicode line-breaking algorithm (UAX #14) lets no line begin with the
// character: a combining mark (of the class CM, or of Thai and the other scripts of
// complex context, which the algorithm reads as CM: general categories Mn, Mc and Me;
// the invisible marks of writing direction, CM too, begin a word as the algorithm's
// rule LB10 reads them), a mark Japanese and Chinese never begin a line with (NS, and CJ
// as strict line breaking reads it: "ー" and the small kana), and a mark that closes or
// ends a phrase (CL, CP, EX, IS).
bool beginsNoLine(char32_t c);

// Whether the bytes are well-formed UTF-8 (no sequence cut short or cut in two, no
// overlong form, no surrogate).
bool isWholeUtf8(const std::string& text);

// How many cells a terminal draws a row of UTF-8 text in, by ICU's properties: two for
// East Asian Width W and F, none for the marks of general categories Mn, Me and Cf,
// one for any other character.
std::size_t cellsOf(const std::string& row);

// The rows of a text laid out for a terminal, its line feeds left out (a text ending in a
// line feed ends in an empty row).
std::vector<std::string> rowsOf(const std::string& laidOut);

// The faults of `laidOut`, the rows `text` was laid out in at `columns` (each row but
// the last ended by a line feed), as "<what>: <row>":
// - a row that is not whole UTF-8;
// - rows that do not hold the text's characters in its order (blanks, line feeds and
//   tabs aside);
// - a row wider than `columns` cells; where `wordsKeptWhole` (the log's lines, which
//   keep a path or an address whole to be copied), but a row whose first word alone,
//   after the row's blanks, is wider than what the row has left;
// - a row that begins, after its blanks, with a character no line begins with
//   (`beginsNoLine`), where the text does not begin one of its own lines with it.
std::vector<std::string> laidOutRowFaults(const std::string& text, const std::string& laidOut, int columns,
                                          bool wordsKeptWhole = false);

// The faults of what a program showed on a terminal of `columns` columns, whose text is
// known only as shown, as "<line's number>: <what>: <line>": a line that is not whole
// UTF-8, one wider than `columns` cells, one that begins, after its blanks, with a
// character no line begins with.
std::vector<std::string> shownLineFaults(const std::string& shown, int columns);

}  // namespace testsupport
