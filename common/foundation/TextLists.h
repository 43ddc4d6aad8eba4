#pragma once

#include <string>
#include <unordered_set>
#include <vector>

// The tags of a release ("stable", "beta", "rc" ...), trimmed and in lower case.
// An empty set made with the default flag counts as the single tag "stable".
class TagSet {
public:
    explicit TagSet(bool defaultStable = true);

    // Replaces the tags by the comma-separated pieces of text; an empty piece is
    // kept as the empty tag. The default flag is not changed.
    void parse(const std::string& text);
    bool contains(const std::string& tag) const;
    std::string toString() const;
    // The tags the set counts as held: "stable" alone in the default state, else
    // every tag but the empty one, sorted.
    std::vector<std::string> items() const;
    // No tag was ever set, or none is left: the default state counts as "stable" but holds nothing explicit.
    bool empty() const { return tags.empty(); }

    // Trims white space at both ends and lowers the case, in the process's default locale.
    static std::string normalize(const std::string& tag);

private:
    std::unordered_set<std::string> tags;
    bool defaultFlag;
};

// Fields of a comma-separated list: double quotes group, backslash escapes "\\",
// "\,", "\"" and "\n"; each field is trimmed and empty fields are dropped.
// Another escape or a trailing backslash raises boost::escaped_list_error.
std::vector<std::string> split_list(const std::string& text);

// Words of a command-like line with shell-like single and double quotes.
// A closing quote not followed by white space raises errkind::badText "err_spsepval".
std::vector<std::string> split_words(const std::string& text);
