/*
 * Measures the message texts of one language, compares them with the English ones and turns the
 * findings into gtest expectations. Texts come in through writtenBy, which runs a language's own
 * fillers into three maps, and english() keeps the en_US result for the comparisons. Plain helpers
 * cut texts into lines, measure them and pick out option names, sample lines and glossary terms;
 * they return keys or "<key>: <line>" strings, so that a failed expectation prints what is wrong.
 * The expect functions run these helpers over whole catalogues. The joined texts are read from the
 * message store instead, so its locale must be set first, as LanguageStore does around each test.
 */
#include "messages/support_language_checks.h"

#include <algorithm>
#include <boost/format.hpp>
#include <regex>

#include "common/foundation/Log.h"
#include "common/foundation/Wrap.h"
#include "common/messagestore/Messages.h"
#include "messages/Addresses.h"
#include "support/LogCapture.h"
#include "support/MessagesForTesting.h"

namespace langcheck {

// Two bytes in UTF-8, so code that looks for it before a position must step back two bytes, not
// one.
const std::string nbsp = "\xC2\xA0";

// An unknown code gives three empty maps, and a null filler leaves its map empty. Nothing is
// filled in from English, so a key found here is one the language writes itself.
Written writtenBy(const char* code) {
    const Language* lang = findLanguage(code);
    Written w;
    if (!lang) return w;
    if (lang->ui) lang->ui(w.ui);
    if (lang->web) lang->web(w.web);
    if (lang->errors) lang->errors(w.errors);
    return w;
}

// Empty lines in the middle are kept: "a\n\nb\n" gives "a", "" and "b". An empty text gives no
// lines at all, so callers that index the first line need a text that is not empty.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::string::size_type start = 0, end;
    while ((end = text.find('\n', start)) != std::string::npos) {
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
}

namespace {

// East Asian wide and full-width characters, which a terminal shows in two columns.
bool isWide(char32_t c) {
    // Half-width katakana (from U+FF61) fall outside the ranges and count one column, as does
    // everything above U+FFFF.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
}

}  // namespace

// Decodes the UTF-8 by hand and adds one or two for each code point. Unlike cells(), it gives a
// combining mark a column of its own, so the two differ for Thai, for example. The text must be
// well-formed UTF-8, since the length of a character is read from its first byte alone.
size_t columns(const std::string& line) {
    size_t n = 0;
    for (size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the first byte; the loop below adds six bits for each
        // following byte. "é" is C3 A9: 0x03, then (0x03 << 6) | 0x29 = 0xE9, one column. "あ" is
        // E3 81 82 and becomes 0x3042, two columns.
        char32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        // The second bound keeps a character cut off at the end of the line from being read past
        // it.
        for (size_t k = 1; k < len && i + k < line.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        n += isWide(cp) ? 2 : 1;
        i += len;
    }
    return n;
}

// Decodes in the same way as columns(), so a change to one belongs in the other too. The result
// holds one element per character, which lets isFullWidthMark and isLatinRun be asked about
// neighbours by index.
std::u32string codePoints(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        for (int k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

size_t cells(const std::string& line) { return displayWidth(line); }

// Only the ASCII blank counts, not a tab or a no-break space. A line of nothing but blanks is as
// deep as it is long.
size_t indent(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    return first == std::string::npos ? line.size() : first;
}

std::string trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    // Without this return, substr would be given npos as its start and throw on an empty or blank
    // line.
    if (first == std::string::npos) return "";
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

// Repeated names stay in the result, because expectEnglishOptionNames compares whole vectors: a
// name used twice in English must appear twice in the translation. The hyphen inside a name
// belongs to it, so "--list-all" is one name.
std::vector<std::string> optionNames(const std::string& text) {
    static const std::regex option("--[a-z][a-z0-9-]*");
    std::vector<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) out.push_back(it->str());
    return out;
}

std::set<std::string> sameAsEnglish(const MessageMap& translation, const MessageMap& english) {
    std::set<std::string> out;
    for (const auto& [key, text] : translation) {
        auto en = english.find(key);
        // A key English does not have is passed over, so the extra plural rows of a translation
        // never count as the same.
        if (en != english.end() && en->second == text) out.insert(key);
    }
    return out;
}

namespace {

// Spelled out for ASCII, so the answer does not depend on the C locale. The bytes of a multi-byte
// character are not word characters and therefore end a word.
bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The English text without what stays English in every language: option names,
// single-quoted literals ('list', 'testing'), web addresses and the upper-case words
// of the syntax lines (COMPONENTS, PRODUCT).
std::string proseOf(const std::string& english) {
    // The last alternative needs the capitals, so this has to run before the text is made lower
    // case. It takes two letters or more, which leaves a single "A" or "I" in the prose.
    static const std::regex literals("--[a-z][a-z0-9-]*|'[^'\\n]*'|https?://[^ )\\n]*|\\b[A-Z]{2,}\\b");
    // A blank takes the place of each match, so the words on either side do not grow together into
    // a new one.
    return std::regex_replace(english, literals, " ");
}

}  // namespace

bool usesTerm(const std::string& english, const Term& term) {
    std::string prose = lowerAscii(proseOf(english));
    // Compounds go first, or the shorter term would be found inside them. With "release notes" as
    // a compound of "release", "See the release notes" no longer uses the term, while "The release
    // notes of this release" still does through its last word.
    for (const auto& compound : term.compounds) {
        const std::string c = lowerAscii(compound);
        for (auto p = prose.find(c); p != std::string::npos; p = prose.find(c, p + 1)) prose.replace(p, c.size(), " ");
    }
    // With no forms listed, the term itself is the only form and a plural "s" is accepted after
    // it. Listed forms are matched exactly as given, so their plurals must be listed too.
    const bool plainPlural = term.englishForms.empty();
    for (const auto& form : plainPlural ? std::vector<std::string>{term.english} : term.englishForms) {
        const std::string t = lowerAscii(form);
        for (auto p = prose.find(t); p != std::string::npos; p = prose.find(t, p + 1)) {
            size_t end = p + t.size();
            if (plainPlural && end < prose.size() && prose[end] == 's') ++end;  // the plural
            // Both neighbours must be no word characters. For "release", the text "releases"
            // matches because the end has moved past the "s"; "released" does not, since a "d"
            // follows. A failed place does not end the search: the loop goes on from the next
            // character.
            if ((p == 0 || !isWordChar(prose[p - 1])) && (end == prose.size() || !isWordChar(prose[end])))
                return true;
        }
    }
    return false;
}

std::vector<std::string> keysMissingTerm(const MessageMap& translation, const MessageMap& english, const Term& term) {
    std::vector<std::string> out;
    for (const auto& [key, text] : translation) {
        auto en = english.find(key);
        // Keys without an English row, such as extra plural forms, are not judged, since nothing
        // tells whether they should hold the term.
        if (en == english.end() || !usesTerm(en->second, term)) continue;
        // A term the usage flows over two lines is still the term.
        static const std::regex lineBreak("\n *");
        // Only ASCII letters are folded here and in the renderings. A rendering that starts with a
        // letter such as "Ä" must be listed in each case the translation writes it in.
        const std::string lower = lowerAscii(std::regex_replace(text, lineBreak, " "));
        const bool rendered = std::any_of(term.renderings.begin(), term.renderings.end(), [&](const std::string& r) {
            return lower.find(lowerAscii(r)) != std::string::npos;
        });
        if (!rendered) out.push_back(key);
    }
    return out;
}

// The search in the translation is for the inner words alone, so each language may put its own
// quotation marks around them. A literal that English uses twice is reported twice when it is
// missing.
std::vector<std::string> literalsMissing(const MessageMap& translation, const MessageMap& english) {
    static const std::regex literal("'([^'\\n]+)'");
    std::vector<std::string> out;
    for (const auto& [key, text] : translation) {
        auto en = english.find(key);
        if (en == english.end()) continue;
        for (std::sregex_iterator it(en->second.begin(), en->second.end(), literal), end; it != end; ++it)
            if (text.find((*it)[1].str()) == std::string::npos) out.push_back(key + ": " + it->str());
    }
    return out;
}

std::vector<std::string> marksWithoutBlankBefore(const MessageMap& texts, const std::string& marks) {
    std::vector<std::string> out;
    for (const auto& [key, text] : texts) {
        // Starts at the second byte, as a mark at the very start has nothing before it. Text and
        // marks are compared byte by byte, so `marks` should hold ASCII characters only.
        for (size_t i = 1; i < text.size(); ++i) {
            const char c = text[i];
            if (marks.find(c) == std::string::npos) continue;
            // A colon only closes a phrase before a blank or at the end: "host:port",
            // "https://" and "C:\" are no punctuation.
            if (c == ':' && i + 1 < text.size() && text[i + 1] != ' ' && text[i + 1] != '\n') continue;
            // Either an ordinary blank or the two bytes of the no-break space will do. The test
            // for i >= 2 keeps i - 2 from wrapping below zero.
            const bool blank = text[i - 1] == ' ' || (i >= 2 && text.compare(i - 2, 2, nbsp) == 0);
            if (!blank) out.push_back(key + ": " + text.substr(0, i + 1));
        }
    }
    return out;
}

const Written& english() {
    // Filled on the first call and kept until the program ends, so references into its maps, such
    // as those englishTwin returns, stay valid.
    static const Written w = writtenBy("en_US");
    return w;
}

std::string commandHelp(const std::string& text) {
    boost::format f(text);
    // A text need not use all three values, so surplus arguments are let through. Other errors
    // still throw, for example a malformed field or a field number above three that gets no value.
    f.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
    return (f % "tavix" % "12.5.30" % "TAVIX_12_5_30").str();
}

std::set<std::string> keysHolding(const MessageMap& texts, const std::string& what) {
    std::set<std::string> out;
    for (const auto& [key, text] : texts)
        if (text.find(what) != std::string::npos) out.insert(key);
    return out;
}

std::vector<std::string> usageLinesWiderThan(const MessageMap& translation, const MessageMap& english, size_t limit) {
    std::vector<std::string> out;
    for (const auto& [key, text] : translation) {
        // rfind with position 0 can match only at the start, which makes it a test for the prefix.
        if (key.rfind("usage_", 0) != 0 || key.rfind("usage_opt_", 0) == 0 || key.rfind("usage_hdr_", 0) == 0) continue;
        const auto shown = lines(commandHelp(text));
        if (shown.size() < 2) continue;
        const auto en = english.find(key);
        // The English lines are filled with the same values before they are compared, so a sample
        // line that holds a field still matches. Both sides are trimmed, which is why the depth
        // does not matter.
        std::set<std::string> samples;
        if (en != english.end())
            for (const auto& line : lines(commandHelp(en->second))) samples.insert(trimmed(line));
        for (const auto& line : shown) {
            if (columns(line) <= limit || samples.count(trimmed(line))) continue;
            out.push_back(key + ": " + line);
        }
    }
    return out;
}

// `what` must hold at least one character, because the search moves on by its length. "aaa" holds
// "aa" once.
size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
    return n;
}

bool endsWith(const std::string& text, const std::string& end) {
    // The length test comes first: with a longer `end` the subtraction would wrap and compare
    // would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// If the text is all blanks and line ends, find_last_not_of gives npos, and npos + 1 wraps to 0,
// so the result is empty.
std::string trimmedEnd(const std::string& text) { return text.substr(0, text.find_last_not_of(" \n") + 1); }

std::string lowerAscii(std::string text) {
    // Bytes outside A to Z stay as they are, so UTF-8 sequences survive and every position in the
    // text stays the same.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return text;
}

MessageMap runOn(const MessageMap& texts) {
    // Blanks before the break are taken in as well as those after it. Each break becomes its own
    // blank, so an empty line between two paragraphs leaves two.
    static const std::regex lineBreak(" *\\n *");
    MessageMap out;
    for (const auto& [key, text] : texts) out[key] = std::regex_replace(text, lineBreak, " ");
    return out;
}

std::vector<std::string> samplesIn(const std::string& key, const std::string& text) {
    // The depth follows from the key: 2 for the components help, 4 for the command helps, 27 for
    // any other key. A line must sit at exactly that depth; one indented further is not a sample.
    const size_t depth = key == "usage_components" ? 2 : key.rfind("usage_cmd_", 0) == 0 ? 4 : 27;
    std::vector<std::string> out;
    for (const auto& line : lines(text))
        if (indent(line) == depth) out.push_back(trimmed(line));
    return out;
}

const std::string& englishTwin(const MessageMap& english, const std::string& key) {
    const auto own = english.find(key);
    if (own != english.end()) return own->second;
    const auto form = key.rfind('_');
    // Reached only when English lacks the key. For "<key>_few" the ending is cut off at the last
    // underscore; if English has "<key>_one", the pair is a counted text and "<key>" is returned.
    if (form != std::string::npos && english.count(key.substr(0, form) + "_one")) return english.at(key.substr(0, form));
    // The key is known to be absent here, so at() throws and a key with no English counterpart
    // stops the test.
    return english.at(key);
}

std::vector<std::string> englishSamples(const std::string& key) { return samplesIn(key, english().ui.at(key)); }

// For membership tests only: order and repeated lines are lost. Use englishSamples where they
// matter.
std::set<std::string> englishSampleLines(const std::string& key) {
    const std::vector<std::string> samples = englishSamples(key);
    return {samples.begin(), samples.end()};
}

bool isFullWidthMark(char32_t c) { return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF60); }

bool isLatinRun(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '%' || c == '\'' ||
           c == '"' || c == '`' || c == '_';
}

// englishSampleRows names the same four keys itself, so a change to this list belongs there too.
const char* const exampleTails[4] = {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail",
                                     "usage_cmd_update_tail"};

// Swaps one character for one, so offsets in the result are offsets in the text. Unlike in runOn,
// the indentation after a break stays.
std::string flowed(const std::string& text) {
    std::string out = text;
    std::replace(out.begin(), out.end(), '\n', ' ');
    return out;
}

void expectBrokenWithin(const std::string& key, const std::string& text, size_t width) {
    for (const auto& line : lines(text)) {
        EXPECT_LE(cells(line), width) << key << ": " << line;
        // Catches "list-all" broken into "list" and "-all". A line that opens with an option such
        // as "--list" passes, and so does a lone "-".
        EXPECT_FALSE(line.size() > 1 && line[0] == '-' && line[1] != '-') << key << ": a word split across lines";
    }
    EXPECT_EQ(text.find(" \n"), std::string::npos) << key;
}

std::vector<std::string> usageLinesWiderThan(const MessageMap& ui, size_t limit) {
    // Gathers the lines of all English console texts, not only those of the same key. They are
    // compared with their indent and with fields unfilled, so a translated sample line is excused
    // only if it is identical, unlike in the overload that takes the English map.
    std::set<std::string> englishLines;
    for (const auto& [key, text] : english().ui)
        for (const auto& line : lines(text)) englishLines.insert(line);
    std::vector<std::string> out;
    for (const auto& [key, text] : ui) {
        if (key.rfind("usage_", 0) != 0 || key.rfind("usage_opt_", 0) == 0 || key.rfind("usage_hdr_", 0) == 0) continue;
        for (const auto& line : lines(text))
            if (columns(line) > limit && !englishLines.count(line)) out.push_back(key + ": " + line);
    }
    return out;
}

std::vector<std::string> sampleLinesMissing(const MessageMap& ui, const std::string& key, size_t depth) {
    std::vector<std::string> translated;
    for (const auto& line : lines(ui.at(key))) translated.push_back(trimmed(line));
    std::vector<std::string> out;
    // Moves forward only when a sample is found, so one missing line does not make the later ones
    // fail. With A, B, C in English and A, C in the translation, only B is reported; with A, C, B,
    // it is C, since the search for it starts at B.
    auto at = translated.begin();
    for (const auto& line : lines(english().ui.at(key))) {
        if (indent(line) != depth) continue;
        const auto found = std::find(at, translated.end(), trimmed(line));
        if (found == translated.end())
            out.push_back(key + ": " + trimmed(line));
        else
            at = found;
    }
    return out;
}

std::string joined(const std::vector<const char*>& keys, const std::vector<std::string>& values) {
    std::string text;
    for (const char* key : keys) text += MessagesForTesting::text(key);
    // Built only after all the texts are joined, so the field numbers run over the whole: "%1%" in
    // the second text takes the same value as in the first. The number of values must fit the
    // fields exactly, as boost::format throws by default on too few or too many.
    boost::format fmt(text);
    for (const auto& v : values) fmt % v;
    return fmt.str();
}

// Pointers to members, so that one loop variable picks the same catalogue from the translation and
// from English.
const std::vector<Catalogue> everyCatalogue = {&Written::ui, &Written::web, &Written::errors};
const std::vector<Catalogue> consoleAndErrorCatalogues = {&Written::ui, &Written::errors};

const char* const usageSections[17] = {
    "usage_install",  "usage_remove",   "usage_upgrade",    "usage_selectors", "usage_list",       "usage_feedback",
    "usage_download", "usage_proxy",    "usage_override",   "usage_no_warn",   "usage_automation", "usage_web",
    "usage_console",  "usage_obsolete", "usage_deprecated", "usage_logging",   "usage_help"};

const char* const continueOutros[5] = {"web_bestwith_outtro", "web_components_deps_outtro",
                                       "web_components_deps_remove_outtro", "web_components_deps_denied_remove_outro",
                                       "web_components_deps_conflict_outro"};

const std::set<std::string> webNamesAndAddresses = {"web_caption", "web_intro2", "web_copyright",
                                                    "web_selfupgrade_autorefresh3", "web_warn_server_end"};

// A differing text is recorded and the loop goes on, but a key absent from `texts` makes at()
// throw and ends the check.
void expectTexts(const MessageMap& texts, const std::map<std::string, std::string>& expected) {
    SCOPED_TRACE("texts fixed word for word");
    for (const auto& [key, text] : expected) EXPECT_EQ(texts.at(key), text) << key;
}

// The sets must be equal, which works both ways: an unlisted text left in English fails, and so
// does a listed key that has since been translated.
void expectSameAsEnglishOnly(const Written& translation, const std::set<std::string>& ui,
                             const std::set<std::string>& web, const std::set<std::string>& errors) {
    SCOPED_TRACE("texts the same as English");
    EXPECT_EQ(sameAsEnglish(translation.ui, english().ui), ui);
    EXPECT_EQ(sameAsEnglish(translation.web, english().web), web);
    EXPECT_EQ(sameAsEnglish(translation.errors, english().errors), errors);
}

// Goes through englishTwin, so a plural row that English lacks is held to the options of the
// counted text.
void expectEnglishOptionNames(const Written& translation, const std::vector<Catalogue>& catalogues) {
    SCOPED_TRACE("the option names of English");
    for (auto catalogue : catalogues)
        for (const auto& [key, text] : translation.*catalogue)
            EXPECT_EQ(optionNames(text), optionNames(englishTwin(english().*catalogue, key))) << key;
}

void expectGlossary(const Written& translation, const std::vector<GlossaryRow>& glossary) {
    SCOPED_TRACE("glossary");
    for (const auto& row : glossary)
        for (auto catalogue : row.catalogues) {
            auto missing = keysMissingTerm(translation.*catalogue, english().*catalogue, row.term);
            // The exemptions of a row hold for all of its catalogues. What remains is compared
            // with an empty vector rather than counted, so a failure prints the keys.
            missing.erase(std::remove_if(missing.begin(), missing.end(),
                                         [&](const std::string& key) {
                                             return std::count(row.exempt.begin(), row.exempt.end(), key) > 0;
                                         }),
                          missing.end());
            EXPECT_EQ(missing, std::vector<std::string>{}) << row.term.english;
        }
}

void expectGlossary(const MessageMap& translation, const MessageMap& english, const std::vector<Term>& glossary) {
    SCOPED_TRACE("glossary");
    for (const auto& term : glossary)
        EXPECT_EQ(keysMissingTerm(translation, english, term), std::vector<std::string>{}) << term.english;
}

// Each case needs at least one key, as the first one labels the failure. The texts come in the
// language the store is set to at that moment.
void expectJoined(const std::vector<JoinedCase>& cases) {
    SCOPED_TRACE("joined texts");
    for (const auto& c : cases) EXPECT_EQ(joined(c.keys, c.values), c.expected) << c.keys.front();
}

void expectHelpLines(const MessageMap& ui, const std::vector<HelpCase>& cases, size_t width) {
    SCOPED_TRACE("command help lines");
    for (const auto& c : cases) {
        const auto help = lines(commandHelp(ui.at(c.key)));
        auto at = help.begin();
        for (const auto& line : c.expected) {
            // Other lines may stand between the expected ones. Once a line is not found, `at`
            // stays at the end, so every expected line after it is reported too; the first failure
            // is the one to look at.
            at = std::find(at, help.end(), line);
            EXPECT_NE(at, help.end()) << c.key << ": " << line;
        }
        for (const auto& line : help) EXPECT_LE(columns(line), width) << line;
    }
}

void expectCommandListInEnglishColumns(const MessageMap& ui) {
    SCOPED_TRACE("command list");
    const auto commands = lines(ui.at("usage_commands"));
    const char* words[] = {"list",   "list-all", "install", "update",  "add",
                           "remove", "upgrade",  "stop",    "version", "help"};
    size_t found = 0;
    for (const char* word : words)
        for (const auto& line : commands)
            if (line.rfind(std::string("    ") + word + " ", 0) == 0) {
                ++found;
                // The description starts where English starts its own, in column 15.
                EXPECT_EQ(line.find_first_not_of(' ', 4 + std::string(word).size()), 14u) << line;
            }
    // Without this count a missing command would go unnoticed, since the loop checks only the rows
    // it finds. The number must follow the length of `words`.
    EXPECT_EQ(found, 10u);
    for (const auto& line : commands) EXPECT_LE(cells(line), 80u) << line;
}

void expectHelpPointersAsTyped(const MessageMap& ui) {
    SCOPED_TRACE("help pointers");
    EXPECT_NE(ui.at("usage_commands").find("'installer help COMMAND'"), std::string::npos);
    EXPECT_NE(ui.at("usage_commands").find("'installer --help-options'"), std::string::npos);
    EXPECT_NE(ui.at("usage_end").find("'installer help'"), std::string::npos);
}

std::vector<SampleRow> sectionSampleRows() {
    std::vector<SampleRow> rows;
    for (const char* key : usageSections) rows.push_back({key, 27});
    return rows;
}

std::vector<SampleRow> englishSampleRows(size_t tailDepth) {
    std::vector<SampleRow> rows = {{"usage_components", 2}};
    for (auto& row : sectionSampleRows()) rows.push_back(std::move(row));
    for (const char* key :
         {"usage_cmd_list_tail", "usage_cmd_install_tail", "usage_cmd_upgrade_tail", "usage_cmd_update_tail"})
        rows.push_back({key, tailDepth});
    return rows;
}

void expectSampleLinesInOrder(const MessageMap& ui, const std::vector<SampleRow>& rows, Indents indents) {
    SCOPED_TRACE("sample lines of English");
    // The mode decides which side is trimmed. asEnglish trims neither, so indents must agree;
    // flushLeft trims only the English sample, so it matches a translated line that starts in the
    // first column; ignored trims both.
    for (const auto& [key, depth] : rows) {
        std::vector<std::string> samples, translated;
        for (const auto& line : lines(english().ui.at(key)))
            if (indent(line) == depth) samples.push_back(indents == Indents::asEnglish ? line : trimmed(line));
        for (const auto& line : lines(ui.at(key)))
            translated.push_back(indents == Indents::ignored ? trimmed(line) : line);
        auto at = translated.begin();
        for (const auto& sample : samples) {
            // Searches on from the last match, which enforces the English order. After a miss `at`
            // is the end, so the remaining samples of this key fail as well, while the next key
            // starts afresh.
            at = std::find(at, translated.end(), sample);
            EXPECT_NE(at, translated.end()) << key << ": " << sample;
        }
    }
}

void expectDownloadSamples(const MessageMap& ui) {
    SCOPED_TRACE("download samples");
    for (const char* value : {OM_UPDATE_SERVER_URL, "/root/helvarine/", OM_UPDATE_SERVER_WINDOWS_URL,
                              "C:\\HelvarineInstaller\\helvarine", "products.inf3"})
        EXPECT_NE(ui.at("usage_download").find(value), std::string::npos) << value;
}

// Needs a text with a first line and at least two characters: rows[0] and the substr below do not
// check for less.
void expectSectionFrame(const MessageMap& ui, const std::string& key) {
    SCOPED_TRACE("frame of " + key);
    const std::string& text = ui.at(key);
    const auto rows = lines(text);
    EXPECT_EQ(rows[0][0], ' ');
    EXPECT_NE(rows[0][1], ' ');
    // The first of the two breaks ends the last row, the second makes the empty line.
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}

// With a null locale the store is left as it is, and the test sets the locale itself. A fixture
// that overrides this or TearDown must call the one here too.
void LanguageStore::SetUp() {
    testsupport::quietLog();
    if (locale_) Messages::setLocale(locale_);
}

void LanguageStore::TearDown() {
    // The locale outlives the test object, so it is put back for the tests that follow. The log is
    // reset after that, which also drops anything written during the switch.
    Messages::setLocale("en_US");
    Log::resetForTesting();
}

// Uses depth 27 whatever the key, where englishSamples picks the depth from the key.
std::vector<std::string> englishSectionSamples(const std::string& key) {
    std::vector<std::string> samples;
    for (const auto& line : lines(english().ui.at(key)))
        if (indent(line) == 27) samples.push_back(trimmed(line));
    return samples;
}

bool expectOptionRow(const std::string& line) {
    if (line.compare(0, 6, "    --") != 0) return false;
    // Two blanks in a row mark the end of the option; a single one, as before an argument, does
    // not. A row without such a gap has no description beside it and is not measured.
    const auto gap = line.find("  ", 6);
    if (gap != std::string::npos) {
        // Measures everything before the description, which must fill 25 columns: four blanks,
        // "--verbose" with nine characters, then twelve blanks.
        EXPECT_EQ(columns(line.substr(0, line.find_first_not_of(' ', gap))), 25u) << line;
    }
    // Tells only that the line is an option row; it is true even when the expectation above has
    // failed.
    return true;
}

}  // namespace langcheck
