#pragma once

// The checks the suite runs over every translation whatever its rules file says: what
// the console shows must read and line up as English's does, in every language. Each
// returns its faults as "<key>: <what>", none where the texts keep it.

#include <functional>
#include <string>
#include <vector>

#include "common/messagestore/PluralRules.h"
#include "messages/Catalogues.h"
#include "messages/support_language_checks.h"

namespace langcheck {

// HTML entities ("&quot;", "&#39;", "&#x27;") a text holds that the English text of its
// key does not: nothing on the console decodes them, and the web pages pass on only the
// references English itself writes.
std::vector<std::string> entitiesBeyondEnglish(const MessageMap& translation, const MessageMap& english);

// The advanced-settings table of `key` against English's: one blank in, as many rows in
// the English order (a row's first column opens with the option English names there; a
// row whose first two columns are empty carries on the row above), every bar and every
// "+" of the rule under the heading in the same display cell on every line, no line
// wider than 80 cells, and the summary column either English on every row or on none.
std::vector<std::string> settingsTableFaults(const std::string& key, const std::string& translation,
                                             const std::string& english);

// Where a text's layout leaves English's: a first line set in by two blanks or more in
// one of the two and not by as many in the other; in a usage text, a line set in by a
// depth English does not use in it (but the column where a wrapped description goes on:
// 26 in the option sections, 15 in the command list); in a usage section, a heading that
// does not stand alone on its line, and an option row whose description does not start
// in column 26.
std::vector<std::string> indentFaults(const MessageMap& translation, const MessageMap& english);

// The lines that end in a blank before a line break where English's text of the key has
// no such line, as "<key>: <line>". Some catalogues end their error lines in a blank on
// purpose; a rules file asks for this check with [no-blank-at-line-end].
std::vector<std::string> blanksBeforeBreaks(const MessageMap& translation, const MessageMap& english);

// Where the lines of a console or error text leave English's, as "<key>: <what>: <line>".
// In a text with as many lines as English's text of the key, line by line: a line set
// in by other than English's blanks where either sets it in by two or more (one blank is
// the blank between two words, or joins the text to what comes before it); a line wider
// than `limit` display cells where English's fits, in a text English breaks into lines
// itself or that the help prints as it stands (a line of one flows into the terminal's
// width); a line that ends in a blank before its break where English's does not. In a
// text of another line count (lines joined or broken anew): more lines ending in a blank
// before the break than English's; a line wider than `limit` cells where every line of
// English's fits, in a text laid out as above; other depths of two blanks or more than
// English sets its lines in by (but the column where a usage text goes on with a wrapped
// description). In every text, a tab where English has none. In a usage text, a sample
// command line of English's after other text on its line, and a sample English shows on a
// line of its own (a command line, a value under "Sample values:", an option with its
// value after "For example:") shown whole on its line fewer times than English shows it.
// A line's width counts the blanks at its end: one past the last column wraps.
std::vector<std::string> lineLayoutFaults(const MessageMap& translation, const MessageMap& english, size_t limit = 80);

// Where the ends of a text leave English's, as "<key>: <what>": the raisers and the console
// join texts to values and to one another as they stand, so a text keeps English's line
// breaks at either end, and a blank at its very start or end (a plain or a no-break one)
// where English has one and only there. A script that sets no blank between its words may
// set a Han, kana or Hangul character or a full-width mark against what is joined to it; a
// text may open with the mark that closes the sentence before it (". Do you want..."), and
// end in a prefix that a hyphen joins to the next word.
std::vector<std::string> endFaults(const MessageMap& translation, const MessageMap& english);

// Where a text's paragraphs leave English's, as "<key>: <what>": the empty lines inside a
// console or error text part its paragraphs and a usage text's options, so a text keeps as
// many as English's text of the key. One more splits what belongs together (an option from
// the alias that shares its description, a sentence from its question), one fewer runs two
// paragraphs into one. Empty lines at either end are endFaults' to judge.
std::vector<std::string> paragraphFaults(const MessageMap& translation, const MessageMap& english);

// Where a value English sets in quotation marks (' or ") stands bare in the translation, as
// "<key>: <what>": a package, option or file name may be empty or hold blanks, and only
// its marks show where it ends. A field counts as marked between any quotation marks or
// brackets of a script (a mark of writing direction may stand inside them); the fields
// are compared in English's order, in a text with as many as English's.
std::vector<std::string> bareValueFaults(const MessageMap& translation, const MessageMap& english);

// The lines of the usage and help texts and of the settings page, filled as the help
// fills them, that are wider than `limit` display cells while English's lines of the key
// are not; a line English holds as it is does not count.
std::vector<std::string> linesWiderThanEnglish(const MessageMap& translation, const MessageMap& english,
                                               size_t limit = 80);

// The texts that hold `term` (compared byte for byte), as "<key>: <term>", but the keys
// in `exempt`.
std::vector<std::string> keysUsing(const MessageMap& texts, const std::string& term,
                                   const std::vector<std::string>& exempt = {});

// The keys whose English text names the program ("Tavix Installer") while the
// translation holds none of the language's forms of its one name.
std::vector<std::string> keysMissingProgramName(const MessageMap& translation, const MessageMap& english,
                                                const std::vector<std::string>& forms);

// Whether the text holds `words` (a word or several) as whole words, ASCII, Latin,
// Greek and Cyrillic case aside, its line breaks and the indent after them read as one
// blank: "tu" stands in "Se tu vuoi" and "Tu", not in "tutto". In the scripts that set no
// blank between words a word ends where its script gives way to another; a katakana word
// runs as far as its katakana ("ブラウザ" is not in "ブラウザー"), a Hangul word starts after
// a blank and takes its particles ("업데이트" is in "업데이트를"), and in Han, hiragana and
// Thai, where nothing tells a word's end, a word is found wherever it stands.
bool holdsWords(const std::string& text, const std::string& words);

// Whether the text holds `word` as a whole word as it is written, case counted, where no
// sentence starts. Danish and Norwegian tell the formal "De", "Dem", "Deres" from "de",
// "dem", "deres" (they, them, their) by the capital alone, and a sentence's first word
// takes a capital whichever it is: so only a capital inside a sentence tells. A sentence
// starts at the text's start, after a blank line, and after ".", "!", "?" or "…" (quotation
// marks and brackets between them aside); not after a colon, where both languages may go
// on in small letters, and a capital there would leave the two words one.
// "Tak. De kan gå" does not hold "De"; "Nu kan De gå", "Bemærk: De skal" do.
bool holdsCasedWordMidSentence(const std::string& text, const std::string& word);

// How `keysUsingWords` finds a word: case aside anywhere (`holdsWords`), or as written
// where no sentence starts (`holdsCasedWordMidSentence`).
enum class WordCase { aside, midSentence };

// The keys whose text holds one of `words` as whole words, as "<key>: <word>", but the
// keys in `exempt`: the words of the other register that no text of a catalogue may use.
std::vector<std::string> keysUsingWords(const MessageMap& texts, const std::vector<std::string>& words,
                                        const std::vector<std::string>& exempt = {},
                                        WordCase wordCase = WordCase::aside);

// The same over the keys whose English text uses the term (as the glossary finds it):
// the words that must not render it.
std::vector<std::string> keysUsingWordsFor(const MessageMap& translation, const MessageMap& english, const Term& term,
                                           const std::vector<std::string>& words,
                                           const std::vector<std::string>& exempt = {});

// The text a glossary reads in a translation: its line breaks and the indent after them
// read as one blank, less its option names, placeholders and web addresses, which name
// no term ("--select-release-latest" says no "release").
std::string glossaryProse(const std::string& translation);

// The keys whose English text uses the term (one of its English forms, outside its
// compounds) while the translation, read as glossaryProse reads it, holds none of its
// renderings: each as a whole word (ASCII, Latin, Greek and Cyrillic case aside) where
// the term's renderings are the forms of the language's word, else anywhere (a stem).
std::vector<std::string> keysMissingRendering(const MessageMap& translation, const MessageMap& english,
                                              const Term& term);

// The keys English counts with (it writes a "<key>_one" row beside the key).
std::vector<std::string> countedKeys(const MessageMap& english);

// Where the rows of the counted keys leave what the language's plural rule names, as
// "<row>: <what>": a row of a category the rule names missing, a row of a category it
// does not name ("_other" never: the key itself holds the last category), and a row
// whose category holds more numbers than one (Russian "one": 1, 21, 31...; French "one":
// 0 and 1) without the fields of the key itself, which show the count.
std::vector<std::string> pluralRowFaults(const MessageMap& translation, const MessageMap& english,
                                         const PluralRule& rule);

// A number the program fills into a text itself (a deadline, a limit), and the noun English
// counts with it ("seconds" for English's "90 s"). The program never asks the plural rule
// for it, so the text is written for that number: the form after it is the form the
// language's rule gives that number.
struct FixedCount {
    std::string key;
    unsigned long long value;
    std::string noun;
};

// The texts the program fills with a fixed number, each with the constant it comes from.
const std::vector<FixedCount>& fixedCounts();

// Where a fixed count stands before a form of its noun that the rule gives another number,
// as "<key>: <number> <form>, the form of <category>; <number> takes <category>". The forms
// are the language's own: the word after the count in each row of a counted key whose
// English counts the same noun. A number English writes in a text ("30 minutes") counts as
// fixed too. A word that is no form of the noun (a unit's symbol, a case the rows do not
// use) is not judged.
std::vector<std::string> fixedCountFaults(const MessageMap& translation, const MessageMap& english,
                                          const PluralRule& rule,
                                          const std::vector<FixedCount>& fixed = fixedCounts());

// Two texts that end in the same advice in English, so that a mend of one is a mend of both.
struct SiblingEnds {
    std::string first, second;
};
const std::vector<SiblingEnds>& siblingEnds();

// Where the second text of a pair does not end as the first ends, as "<second>: ends
// unlike <first>": the last three words of the first (case aside, any blanks one), or
// where those words hold a script written without blanks, its last twelve characters.
std::vector<std::string> siblingEndFaults(const MessageMap& translation,
                                          const std::vector<SiblingEnds>& pairs = siblingEnds());

// The texts that end in a colon (":" or "：", blanks and line breaks after it aside)
// where English's text of the key ends its sentence with a full stop: a colon promises
// what follows it, and the program appends nothing after such a text.
std::vector<std::string> colonsEnglishDoesNotPromise(const MessageMap& translation, const MessageMap& english);

// What a language writes for the faults that cross languages: the words by which a
// native reader tells each fault, written for every language of the catalogues.
struct LanguageWords {
    std::string code;
    // Words that say an action is done a second time ("once more", "anew"), where English's
    // "removed again" says that what was added is gone as it was before: not the words
    // that say a state comes back (German "wieder", Swedish "igen"), which read as
    // English's does.
    std::vector<std::string> secondTime;
    // The language's word-for-word renderings of English's "will stop working" for a
    // process that ends: they read as a process that breaks down.
    std::vector<std::string> stopWorking;
    // Where the language marks gender, the words that stand for "them" (or agree with the
    // noun "them" stands for); empty where it marks none.
    std::vector<std::string> pronounsForThem;
    // The alternations in brackets the language writes beside a value it cannot see, which
    // are no plural hedge: Hungarian's article "a(z)", Korean's particles "을(를)".
    std::vector<std::string> keptAlternations;
};

// One row for every language of the catalogues but English.
const std::vector<LanguageWords>& languageWords();
// The language's row; throws std::out_of_range for a language without one.
const LanguageWords& languageWordsOf(const std::string& code);

// The texts that say the removal of the sources registered for an answer
// (`answer_sources_*removed`) as a second removal, as "<code> <key>: <what>".
std::vector<std::string> secondRemovalFaults(const LanguageWords& words, const MessageMap& translation);

// The texts of the termination's log lines (`log_termination*`) that say English's "will
// stop working" word for word, as "<code> <key>: <what>".
std::vector<std::string> stopWorkingFaults(const LanguageWords& words, const MessageMap& translation);

// The texts that hedge a count with an ending in brackets ("produto(s)", "προϊόντος(-ων)",
// "bileşen(ler)i") where the text should say the number it counts or a form that holds one
// and many, as "<code> <key>: <what>"; the alternations the language keeps and an
// upper-case name's ("HTTP(S)") aside.
std::vector<std::string> pluralHedgeFaults(const LanguageWords& words, const MessageMap& translation);

// Where the usage's synopses name the command and its options in two languages, as
// "<code> <key>: <what>": the command's placeholder of `usage_commands`' synopsis
// ("installer COMMAND [OPTIONS]") and of its pointer ("'installer help COMMAND'"), and the
// options' placeholder of that synopsis and of `usage_header`'s ("installer [OPTIONS]"),
// must be one word each, and both English's or both the language's; a language given its
// two synopses each as it stands (Arabic) keeps that one pair of options' words.
std::vector<std::string> synopsisFaults(const std::string& code, const MessageMap& ui);

// Where `err_opt_selector_only_one`, which follows the texts of several callers each naming
// its own noun, holds a pronoun for them in a language that marks gender: it agrees with
// one caller's noun and not another's. As "<code> <key>: <what>".
std::vector<std::string> pronounFaults(const LanguageWords& words, const MessageMap& errors);

// How the console lays a text out at a width: the rows it breaks it into, each but the
// last ended by a line feed.
using Layout = std::function<std::string(const std::string& text, int columns)>;
// As the console wizard lays out its pages and the log its console lines (LineBreaker).
std::string consoleLayout(const std::string& text, int columns);

// Where `layout` of the texts, at every width from 20 to 80 columns, leaves a text (a
// character lost or out of its order) or begins a row with a mark that closes or ends a
// phrase, or ends one with a mark that opens, where the run the mark holds to fits the
// row (testsupport::rowBreakFaults), as "<key> at <n> columns: <what>". Japanese and
// Chinese never begin a row with "）" or "。" nor end one with "（"; French sets a blank
// before ":" and "»" and after "«" that must not be where its row breaks either.
std::vector<std::string> rowBreakFaults(const MessageMap& texts, const Layout& layout = consoleLayout);

// Where the console lays a text out, at every width from 24 to 120 columns, both as its
// pages do (`consoleLayout`: a word wider than the row cut at the edge) and as the log's
// lines do (`Log::wrapForConsole`, with `mark` before the text: the error block's
// "ERROR: " before an error), in rows that are not whole UTF-8, leave the text, pass the
// edge (but a word the log keeps whole) or begin with a character the Unicode
// line-breaking algorithm lets no line begin with (testsupport::laidOutRowFaults), as
// "<key> at <n> columns, <page|log line>: <what>". Japanese begins no row with "ー" or a
// small kana, no language one with a closing mark, Thai none with a vowel or tone mark.
std::vector<std::string> consoleRowFaults(const MessageMap& texts, const std::string& mark = std::string());

}  // namespace langcheck
