#pragma once

// What the tests of one translation share: the texts a language's own fillers write,
// lines and columns as the console shows them, the option names and sample lines a
// text carries, and the use of a glossary's terms.

#include <set>
#include <string>
#include <vector>

#include "messages/Catalogues.h"
#include "messages/Languages.h"

namespace langcheck {

// The three catalogues as one language's fillers alone write them.
struct Written {
    MessageMap ui, web, errors;
};
Written writtenBy(const char* code);

// The pieces between line breaks; a final line break ends the last line, it does not
// open another.
std::vector<std::string> lines(const std::string& text);

// The columns a line takes on the console: one per UTF-8 character, two for a wide one
// (kana, kanji, hangul, full-width forms).
size_t columns(const std::string& line);

// The lines of the usage and help texts (the "usage_" keys but the one-line option
// descriptions and group headings that the option table lays out) that are wider than
// `limit` columns, as "<key>: <line>". The command help is measured filled with its
// example values; blanks at a line's end show nothing and do not count. A text of one
// line is printed as it stands and is not measured, nor is a line that stands as it is
// in the English text of the key, at whatever depth (a sample command line).
std::vector<std::string> usageLinesWiderThan(const MessageMap& translation, const MessageMap& english, size_t limit);
// The cells a line takes on a terminal: two for a wide character (Han, kana, Hangul,
// full-width forms), none for a combining mark (the Thai vowel and tone marks above and
// below a consonant), one for anything else.
size_t cells(const std::string& line);

// The code points of a UTF-8 text.
std::u32string codePoints(const std::string& text);

// The blanks a line begins with, and the line without them and without trailing blanks.
size_t indent(const std::string& line);
std::string trimmed(const std::string& line);

// Every "--name" in the text, in order: the option names a user would type.
std::vector<std::string> optionNames(const std::string& text);

// Keys whose text is byte for byte the English text of the key.
std::set<std::string> sameAsEnglish(const MessageMap& translation, const MessageMap& english);

// A glossary row: an English term and the renderings a translation uses for it. Both are
// matched without regard to ASCII case; the English term only as a word or its plural in
// "s" ("release", "releases", not "released"), outside what stays English in every
// language: option names, single-quoted literals, web addresses, upper-case words.
struct Term {
    std::string english;
    std::vector<std::string> renderings;
};

// The keys whose English text uses the term while the translation uses none of its
// renderings.
std::vector<std::string> keysMissingTerm(const MessageMap& translation, const MessageMap& english, const Term& term);

// The single-quoted literals of the English texts ('list', 'yes', '--verbose') that the
// translation lacks, as "<key>: <literal>". The quotation marks around them are the
// language's; the words between them are the English ones.
std::vector<std::string> literalsMissing(const MessageMap& translation, const MessageMap& english);

// Where a punctuation mark that closes a phrase (":" before a blank or the end of the
// text, "?" or "!") has no blank before it: "<key>: <the text up to the mark>".
std::vector<std::string> marksWithoutBlankBefore(const MessageMap& texts, const std::string& marks);

// The English catalogues as their own fillers write them.
const Written& english();
// A command-help text filled as the help command fills it (product, version, release id).
std::string commandHelp(const std::string& text);
// The keys whose text holds `what`.
std::set<std::string> keysHolding(const MessageMap& texts, const std::string& what);
// How often `what` stands in the text, not overlapping.
size_t count(const std::string& text, const std::string& what);

// The lines of the usage and help texts (keys "usage_" but for the one-line option
// descriptions and headings, which the option table printer wraps) wider than `limit`
// columns, as "<key>: <line>"; a line that English itself holds, a sample command line
// English runs past the limit, does not count.
std::vector<std::string> usageLinesWiderThan(const MessageMap& ui, size_t limit);

// The lines that English indents by `depth` blanks in the text of `key` (its sample command
// lines), each as "<key>: <line>", that the translation lacks in the same order; indents
// are not compared.
std::vector<std::string> sampleLinesMissing(const MessageMap& ui, const std::string& key, size_t depth);

// The texts of the keys, joined as a raiser joins them, then filled with the values
// the way the message formatter fills them: what the operator reads, in the store's language.
std::string joined(const std::vector<const char*>& keys, const std::vector<std::string>& values);

// The no-break space, U+00A0.
extern const std::string nbsp;

}  // namespace langcheck
