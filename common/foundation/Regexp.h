#pragma once

#include <memory>
#include <string>
#include <vector>

// A POSIX extended regular expression, compiled once and shared by copies.
//
// The expression is compiled newline-sensitive: "^" and "$" match at every line
// end and "." never matches a newline, so match() accepts a text when any one of
// its lines matches. That is what the repository's ignore patterns rely on, but it
// is wrong for validating a single value: "^[a-z]+$" would accept "ok\n; rm -rf /".
// Every validation of an operator-supplied value (component settings, web forms)
// therefore uses matchWhole().
class Regexp {
public:
    // Compiles the pattern; raises errkind::badText "err_bad_regexp" when it does not compile.
    // Without subs, sub-match reporting is switched off and the sub-match calls are refused.
    explicit Regexp(const char* pattern, bool subs = false);
    Regexp(const std::string& pattern, bool subs = false) : Regexp(pattern.c_str(), subs) {}
    Regexp(const Regexp&) = default;
    Regexp& operator=(const Regexp&) = default;
    ~Regexp();

    // Whether the expression matches somewhere in the text (newline-sensitive, see above).
    bool match(const char* text) const;
    bool match(const std::string& text) const { return match(text.c_str()); }

    // The validation form: a text holding any control character (a byte below 0x20
    // or 0x7F: newline, carriage return, tab, NUL ...) never matches; otherwise as
    // match(). Since such a text is a single line, an anchored "^...$" pattern has
    // to cover the whole text.
    bool matchWhole(const char* text) const;
    bool matchWhole(const std::string& text) const { return matchWhole(text.c_str()); }

    // True as soon as one expression of the list matches, in list order.
    static bool matchAny(const std::vector<Regexp>& list, const char* text);
    static bool matchAny(const std::vector<Regexp>& list, const std::string& text) {
        return matchAny(list, text.c_str());
    }

    // Number of parenthesised sub-expressions plus one (only with sub-matches).
    std::size_t getNumSubexpr() const;
    // Matches and stores one text per sub-expression, the whole match first
    // (only with sub-matches).
    bool matchSub(const char* text);
    bool matchSub(const std::string& text) { return matchSub(text.c_str()); }
    // A stored sub-match; std::out_of_range beyond the stored ones.
    std::string getMatch(std::size_t index) const;

    class Compiled;

private:
    std::shared_ptr<Compiled> pattern;
    std::vector<std::string> subMatches;
};
