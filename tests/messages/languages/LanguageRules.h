#pragma once

// The rules a language's catalogues keep, read from its <code>.rules file beside this
// header (the format: README.md here). A rules file is data a translator can extend
// without writing a test; what one language checks beyond it is a LANGUAGE_TEST in
// its <code>.cpp.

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

}  // namespace langcheck
