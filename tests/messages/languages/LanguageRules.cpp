/*
 * Turns line-based rule text into sections of tokenised entries, and writes a text back in the
 * quoted form that the tokeniser reads. parseLanguageRules lends its table of section kinds to
 * parseRuleSyntax, which walks the lines, checks each header against the table and has tokensOf
 * split the rest. What an entry means is not checked here; it keeps its line number so that a
 * later check can name the place. The first fault thrown ends the parse, with no partial result.
 * quotedRuleText and tokensOf have to change together, since one reads what the other writes.
 */
#include "messages/languages/LanguageRules.h"

#include <cstdio>
#include <map>
#include <stdexcept>

namespace langcheck {

namespace {

// What a section's header takes; the shapes of the entries are checked where they are read.
const SectionShapes& ruleShapes() {
    // Each pair is the fewest and the most arguments after the kind: {1, 3} takes [glossary a] up
    // to [glossary a b c]. A kind that is not in this table is refused by the parser as unknown.
    static const SectionShapes table = {
        {"texts", {1, 1}},           {"holds", {1, 1}},
        {"lacks", {1, 1}},           {"starts", {1, 1}},
        {"same-as-english", {1, 1}}, {"literals", {1, 1}},
        {"glossary", {1, 3}},        {"option-names", {1, 3}},
        {"sample-lines", {1, 1}},    {"download-samples", {0, 0}},
        {"command-list", {0, 0}},    {"usage-width", {1, 1}},
        {"usage-width-raw", {1, 1}}, {"joined", {1, 1}},
        {"help-lines", {1, 1}},      {"mends", {1, 1}},
        {"nowhere", {1, 3}},         {"retired", {1, 3}},
        {"program-name", {1, 3}},    {"no-blank-at-line-end", {1, 3}},
        {"register", {1, 3}},
    };
    return table;
}

std::runtime_error fault(int line, const std::string& what) {
    return std::runtime_error("line " + std::to_string(line) + ": " + what);
}


// The words and texts of one line; a text is between double quotes, with \n, \t, \",
// \\ and \u{hex} for what cannot stand as itself.
std::vector<RuleToken> tokensOf(const std::string& line, int number) {
    std::vector<RuleToken> out;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] != '"') {
            // A bare word runs to the next blank and knows no escapes. A quotation mark inside it
            // is refused, so that a missing blank in key"text" is not taken for one word.
            const size_t end = line.find_first_of(" \t", i);
            const std::string word = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
            if (word.find('"') != std::string::npos) throw fault(number, "a quotation mark inside a word: " + word);
            out.push_back({word, false});
            i = end == std::string::npos ? line.size() : end;
            continue;
        }
        std::string text;
        ++i;
        // Left only at the closing quotation mark or by a fault, so a text never goes on into the
        // next line. An empty pair of marks still gives a token, quoted and without text.
        for (;;) {
            if (i >= line.size()) throw fault(number, "a text without its closing quotation mark");
            const char c = line[i++];
            if (c == '"') break;
            if (c != '\\') {
                text += c;
                continue;
            }
            if (i >= line.size()) throw fault(number, "a backslash at the end of the line");
            const char e = line[i++];
            if (e == 'n') {
                text += '\n';
            } else if (e == 't') {
                text += '\t';
            } else if (e == '"' || e == '\\') {
                text += e;
            } else if (e == 'u' && i < line.size() && line[i] == '{') {
                const size_t close = line.find('}', i);
                if (close == std::string::npos) throw fault(number, "\\u{ without its }");
                appendUtf8(text, std::stoul(line.substr(i + 1, close - i - 1), nullptr, 16));
                i = close + 1;
            } else {
                throw fault(number, std::string("an unknown escape \\") + e);
            }
        }
        // Without this check "a"b or "a""b" would pass as two tokens; a closing mark has to be
        // followed by a blank or the end of the line.
        if (i < line.size() && line[i] != ' ' && line[i] != '\t')
            throw fault(number, "a text runs into what follows it");
        out.push_back({text, true});
    }
    return out;
}

// Whether the code point cannot be seen where it stands: a control, a blank other than
// U+0020, a format character (marks of writing direction, joiners, the soft hyphen, the
// byte order mark), a line or paragraph separator.
bool unseen(unsigned long cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;
    // First and last code point of each range, both included; a single character stands as a range
    // of one.
    static const unsigned long ranges[][2] = {
        {0x00A0, 0x00A0}, {0x00AD, 0x00AD}, {0x061C, 0x061C}, {0x1680, 0x1680}, {0x180E, 0x180E},
        {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x2064}, {0x2066, 0x206F}, {0x3000, 0x3000},
        {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB},
    };
    for (const auto& r : ranges)
        if (cp >= r[0] && cp <= r[1]) return true;
    return false;
}

}  // namespace

std::string quotedRuleText(const std::string& text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        // The lead byte gives the character's length in bytes and the first bits of its code
        // point, and each further byte adds six: E2 80 8B goes 0x2, 0x80, 0x200B. The bound on i +
        // k keeps a character cut off at the end from being read past the text.
        const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        unsigned long cp = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
        for (size_t k = 1; k < length && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (unseen(cp)) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "\\u{%04lX}", cp);
            out += hex;
        } else {
            out.append(text, i, length);
        }
        i += length;
    }
    return out + "\"";
}

LanguageRules parseLanguageRules(const std::string& code, const std::string& text) {
    return parseRuleSyntax(code, text, ruleShapes());
}

LanguageRules parseRuleSyntax(const std::string& code, const std::string& text, const SectionShapes& shapes) {
    LanguageRules rules{code, {}};
    int number = 0;
    size_t start = 0;
    while (start < text.size()) {
        // The last line may lack its line break; end is then the text's size, and start moves past
        // it and ends the loop.
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // Blank lines and comment lines are counted before they are skipped, so the numbers in
        // faults match the file. They do not close an entry either: an indented line after a
        // comment still continues the entry above the comment.
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        // Only a bracket in the first column opens a section; an indented one is read as part of
        // an entry.
        if (line[0] == '[') {
            const size_t close = line.find(']');
            if (close == std::string::npos || line.find_first_not_of(" \t", close + 1) != std::string::npos)
                throw fault(number, "a section header runs past its ]");
            std::vector<std::string> words;
            // The quoted flag is dropped here, so an argument may be written bare or between
            // quotation marks, which it needs if it holds a blank.
            for (auto& token : tokensOf(line.substr(1, close - 1), number)) words.push_back(std::move(token.text));
            if (words.empty()) throw fault(number, "an empty section header");
            const auto shape = shapes.find(words[0]);
            if (shape == shapes.end()) throw fault(number, "an unknown section [" + words[0] + "]");
            // The kind itself is no argument: [glossary a b] has three words and two arguments.
            const size_t args = words.size() - 1;
            if (args < shape->second.minArgs || args > shape->second.maxArgs)
                throw fault(number, "[" + words[0] + "] takes " + std::to_string(shape->second.minArgs) + " to " +
                                        std::to_string(shape->second.maxArgs) + " arguments");
            rules.sections.push_back({words[0], {words.begin() + 1, words.end()}, {}, number});
            continue;
        }
        if (rules.sections.empty()) throw fault(number, "an entry before the first section");
        // A line that begins with blanks goes on with the entry above it.
        auto tokens = tokensOf(line, number);
        auto& entries = rules.sections.back().entries;
        // The joined entry keeps the number of its first line. An indented line right after a
        // header has no entry to continue and opens one itself.
        if (first > 0 && !entries.empty()) {
            entries.back().tokens.insert(entries.back().tokens.end(), tokens.begin(), tokens.end());
        } else {
            entries.push_back({std::move(tokens), number});
        }
    }
    return rules;
}

void appendUtf8(std::string& out, unsigned long cp) {
    // The limits are what 7, 11 and 16 bits can hold, the payload of one, two and three bytes.
    // U+20AC falls in the third case and gives E2 82 AC.
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace langcheck
