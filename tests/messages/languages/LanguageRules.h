#pragma once

// The rules a language's catalogues keep, read from its <code>.rules file beside this
// header (the format: README.md here). A rules file is data a translator can extend
// without writing a test; what one language checks beyond it is a LANGUAGE_TEST in
// its <code>.cpp.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace langcheck {

// A bare word (a key, a field name, a number) or a text that stood between quotation marks.
struct RuleToken {
    std::string text;
    bool quoted = false;
};

// One line of a section, with the lines that go on with it: its words and texts in order.
struct RuleEntry {
    std::vector<RuleToken> tokens;
    int line = 0;
};

// "[kind arg...]" and the lines up to the next section.
struct RuleSection {
    std::string kind;
    std::vector<std::string> args;
    std::vector<RuleEntry> entries;
    int line = 0;
};

struct LanguageRules {
    std::string code;
    std::vector<RuleSection> sections;
};

// The rules of the file's text; throws std::runtime_error naming the line of a fault
// (an unknown section, a text left open, an entry of the wrong shape).
LanguageRules parseLanguageRules(const std::string& code, const std::string& text);

// The kinds of section a file of this syntax may open, each with how many arguments its
// header takes. The rules files take the kinds of the checks; a language's record of
// what its readers read (read/<code>.read) takes its own.
struct SectionShape {
    size_t minArgs, maxArgs;
};
using SectionShapes = std::map<std::string, SectionShape>;
LanguageRules parseRuleSyntax(const std::string& code, const std::string& text, const SectionShapes& shapes);

// A text as a file of this syntax writes it, between its quotation marks: a line break as
// \n, a tab as \t, the quotation mark and the backslash after a backslash, and a
// character that cannot be seen (a control, a blank other than U+0020, a mark of writing
// direction, a soft hyphen, a joiner) as \u{hex}; the parser reads it back byte for byte.
std::string quotedRuleText(const std::string& text);

// The character's UTF-8 bytes added to out (a \u{hex} of a rules file, a character the
// checks cut out of a decoded text).
void appendUtf8(std::string& out, unsigned long cp);

}  // namespace langcheck
