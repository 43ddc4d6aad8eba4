#pragma once

// What the tests of one translation share: the texts a language's own fillers write,
// lines and columns as the console shows them, the option names and sample lines a
// text carries, the use of a glossary's terms, and the check bodies that several
// languages run, each with its own parameters.

#include <gtest/gtest.h>

#include <map>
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
// example values; blanks at a line's end count, for one past the last column wraps. A text of one
// line is printed as it stands and is not measured, nor is a line that stands as it is
// in the English text of the key, at whatever depth (a sample command line).
std::vector<std::string> usageLinesWiderThan(const MessageMap& translation, const MessageMap& english, size_t limit);
// The cells a line takes on a terminal, as the console lays it out (the foundation's
// displayWidth): two for a wide character (Han, kana, Hangul, full-width forms), none for
// a combining mark (the Thai vowel and tone marks above and below a consonant) nor for a
// mark of writing direction, one for anything else.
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
    // Longer terms that hold this one ("release notes" beside "release"), with renderings of
    // their own: where English uses one of them, this term's rendering is not asked for.
    std::vector<std::string> compounds = {};
    // Every form the term takes in English ("upgrade", "upgrades", "upgrading", "upgraded"),
    // each found as a whole word; none: the term and its plural in "s".
    std::vector<std::string> englishForms = {};
    // The renderings are the forms of the language's word for the term, each found as a
    // whole word; otherwise each is found anywhere in the text (a stem: "aktualisier").
    bool wholeWords = false;
};

// Whether the English text uses the term (one of its English forms), outside its compounds.
bool usesTerm(const std::string& english, const Term& term);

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
// The English text a key of a translation renders: the key's own, or for a row of a
// plural form English has no row of ("<key>_few", "<key>_two"), the counted key's.
const std::string& englishTwin(const MessageMap& english, const std::string& key);
// A command-help text filled as the help command fills it (product, version, release id).
std::string commandHelp(const std::string& text);
// The keys whose text holds `what`.
std::set<std::string> keysHolding(const MessageMap& texts, const std::string& what);
// How often `what` stands in the text, not overlapping.
size_t count(const std::string& text, const std::string& what);
// Whether the text ends with `end`.
bool endsWith(const std::string& text, const std::string& end);
// The text without the blanks and line ends at its end.
std::string trimmedEnd(const std::string& text);
// The text with its ASCII capitals made small.
std::string lowerAscii(std::string text);
// The texts with their line breaks and the indentation after them read as one blank,
// so that a term broken over two lines of a usage text still reads as the term.
MessageMap runOn(const MessageMap& texts);
// The sample lines of an English usage text, trimmed, in order: its lines at the depth
// where English sets command lines.
std::vector<std::string> englishSamples(const std::string& key);
// The sample command lines of `text`, the usage text of `key` as English lays it out,
// without their indent.
std::vector<std::string> samplesIn(const std::string& key, const std::string& text);
// The same lines as a set.
std::set<std::string> englishSampleLines(const std::string& key);
// Full-width punctuation: "、", "。", "「", "（", "：", "？", the ideographic space...
bool isFullWidthMark(char32_t c);
// Latin text that a blank parts from the letters of a language that sets no blanks
// between its words: letters, digits, fields and quotes.
bool isLatinRun(char32_t c);
// The keys of the usage texts that end with a sample command line.
extern const char* const exampleTails[4];
// The text with its line breaks read as blanks: the sentences a reader follows across lines.
std::string flowed(const std::string& text);
// A text broken into lines the way English breaks its long texts: no line wider than
// `width` cells, no blank before a break, no compound split with its hyphen on the next line.
void expectBrokenWithin(const std::string& key, const std::string& text, size_t width = 80);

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

// ---------------------------------------------------------------------------
// Check bodies that several languages share. Each asserts with gtest, once for every
// key, line or term as the tests it came from did, and names the check it runs with a
// SCOPED_TRACE; what differs between languages comes in as a parameter, and what one
// language checks beyond it stays in that language's test.

// One of the three catalogues of a `Written`.
using Catalogue = MessageMap Written::*;
extern const std::vector<Catalogue> everyCatalogue;             // console, web and errors
extern const std::vector<Catalogue> consoleAndErrorCatalogues;  // all but the web texts

// The sections of the long usage, in the order the help prints them.
extern const char* const usageSections[17];

// The web texts that end by telling the user to press Continue, naming the button by
// its label.
extern const char* const continueOutros[5];

// The web texts that are the product's name, its copyright and the server's address,
// which many languages leave as English writes them.
extern const std::set<std::string> webNamesAndAddresses;

// Every key of `expected` has that text in `texts`.
void expectTexts(const MessageMap& texts, const std::map<std::string, std::string>& expected);

// The keys of each catalogue whose text is byte for byte the English one are these and
// no others.
void expectSameAsEnglishOnly(const Written& translation, const std::set<std::string>& ui,
                             const std::set<std::string>& web, const std::set<std::string>& errors);

// Every text of the catalogues names the options of its English twin, in its order.
void expectEnglishOptionNames(const Written& translation, const std::vector<Catalogue>& catalogues = everyCatalogue);

// A glossary row over several catalogues: the keys in `exempt` use the English word as a
// name in the source and need no rendering.
struct GlossaryRow {
    Term term;
    std::vector<Catalogue> catalogues;
    std::vector<std::string> exempt = {};
};
void expectGlossary(const Written& translation, const std::vector<GlossaryRow>& glossary);
// Every term of the glossary rendered wherever its English text uses it, in one catalogue.
void expectGlossary(const MessageMap& translation, const MessageMap& english, const std::vector<Term>& glossary);

// Texts a raiser joins, filled with `values`, read `expected` in the store's language.
struct JoinedCase {
    std::vector<const char*> keys;
    std::vector<std::string> values;
    std::string expected;
};
void expectJoined(const std::vector<JoinedCase>& cases);

// The command help of `key`, filled, holds the `expected` lines in that order, and none
// of its lines is wider than `width` columns.
struct HelpCase {
    const char* key;
    std::vector<std::string> expected;
};
void expectHelpLines(const MessageMap& ui, const std::vector<HelpCase>& cases, size_t width = 80);

// The command list of the short usage in the English columns: every command word four
// blanks in, its description in column 15, no line wider than 80 cells.
void expectCommandListInEnglishColumns(const MessageMap& ui);
// The help commands the short usage points to, as the user types them.
void expectHelpPointersAsTyped(const MessageMap& ui);

// Where English sets the sample command lines of a usage text: `depth` blanks in.
struct SampleRow {
    std::string key;
    size_t depth;
};
// 27 blanks in the usage sections.
std::vector<SampleRow> sectionSampleRows();
// Two blanks in the help of COMPONENTS, 27 in the usage sections, `tailDepth` in the
// help of the list, install, upgrade and update commands.
std::vector<SampleRow> englishSampleRows(size_t tailDepth = 4);
// The sample lines English sets under a section's options (27 columns in), trimmed.
std::vector<std::string> englishSectionSamples(const std::string& key);
// An option row of a usage section ("    --name  description"): where it holds a
// description, that starts in column 26 as in English. Whether line is such a row.
bool expectOptionRow(const std::string& line);
// Where the translation sets a sample line: as far in as English, at the line start,
// or anywhere (only its words are compared).
enum class Indents { asEnglish, flushLeft, ignored };
// Every sample line of the English text stands in the translation, in the English order.
void expectSampleLinesInOrder(const MessageMap& ui, const std::vector<SampleRow>& rows, Indents indents);

// The addresses, paths and file name of the download section's samples, which no
// language translates.
void expectDownloadSamples(const MessageMap& ui);

// A usage section opens with a heading one blank in and ends with an empty line.
void expectSectionFrame(const MessageMap& ui, const std::string& key);

// The message store under one language for a test, and under English again after it;
// the log is quiet during the test and emptied after it, so that a test can assert
// that nothing was logged.
class LanguageStore : public ::testing::Test {
protected:
    // `locale`: the one the store is set to before every test; none where each test
    // sets its own spelling of it.
    explicit LanguageStore(const char* locale = nullptr) : locale_(locale) {}
    void SetUp() override;
    void TearDown() override;

private:
    const char* locale_;
};

}  // namespace langcheck
