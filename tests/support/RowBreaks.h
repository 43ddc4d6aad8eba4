#pragma once

// How the tests judge rows a line breaker laid out: that they hold the text, and that no
// row begins with a mark that closes or ends a phrase, nor ends with one that opens.
// Its own list of the marks and its own reading of the text, so that a mark the breaker
// forgets, or a word it drops, shows here.

#include <string>
#include <vector>

namespace testsupport {

// The faults of `laidOut`, the rows of `text` laid out at `columns` (each row but the
// last ended by a line feed), as "<what>: <row>":
// - the rows do not hold the text's characters in its order (blanks, line feeds and
//   tabs aside, which the breaker adds, drops and turns into one another);
// - a row begins with a closing or phrase-ending mark ("）", "。", "」", ")", or a word
//   of such marks alone after a blank, the French " :" or " »"), or ends with an
//   opening mark ("（", "「", or a word of opening marks alone before a blank, the
//   French "« "), where the run that mark holds to (the word or wide character beside
//   it, and on through marks) fits a row. A run wider than the row breaks as a long
//   word does, and a break where the text itself has a line feed, a tab or a carriage
//   return is the text's own.
std::vector<std::string> rowBreakFaults(const std::string& text, const std::string& laidOut, int columns);

// The rows of a screen (as a terminal shows it, its rows ended by line feeds) that begin
// with a mark closing or ending a phrase or with a character the Unicode line-breaking
// algorithm begins no line with (`beginsNoLine`: a Japanese "ー" or small kana, a
// combining mark), or end with a mark that opens, their blanks aside, as "<row's
// number>: <row>": where the text laid out there is not known, any such mark counts.
std::vector<std::string> screenRowsAtAMark(const std::string& screen);

}  // namespace testsupport
