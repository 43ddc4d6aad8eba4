/*
 * Turns delimited text into tag sets and word lists. TagSet puts stored and queried tags through
 * the same normalize, so lookups ignore case and outer blanks, and its readers check for the
 * default state before they look at the set. The splitters keep no state: split_list leaves
 * quoting to Boost's tokenizer, while split_words scans by hand.
 */
#include "common/foundation/TextLists.h"

#include <algorithm>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <boost/tokenizer.hpp>
#include <locale>

#include "common/foundation/Error.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"

TagSet::TagSet(bool defaultStable) : defaultFlag(defaultStable) {}

std::string TagSet::normalize(const std::string& tag) {
    const std::locale loc;
    return boost::algorithm::to_lower_copy(boost::algorithm::trim_copy(tag, loc), loc);
}

// Even empty text stores one piece, the empty tag, so after any parse the default no longer
// applies: parse("") makes contains("stable") false.
void TagSet::parse(const std::string& text) {
    tags.clear();
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type comma = text.find(',', start);
        tags.insert(normalize(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

bool TagSet::contains(const std::string& tag) const {
    if (tags.empty() && defaultFlag) return normalize(tag) == "stable";
    return tags.count(normalize(tag)) != 0;
}

std::string TagSet::toString() const {
    if (tags.empty() && defaultFlag) return "stable";
    std::string out;
    // A flag, not out.empty(), decides on the comma, because an empty tag adds no characters. The
    // set is unordered, so the order of the tags is unspecified.
    bool first = true;
    for (const std::string& t : tags) {
        if (!first) out += ',';
        out += t;
        first = false;
    }
    return out;
}

std::vector<std::string> TagSet::items() const {
    if (tags.empty() && defaultFlag) return {"stable"};
    std::vector<std::string> out;
    // A `tags=""` leaves the empty tag, which no word of a command line can mean.
    for (const std::string& t : tags)
        if (!t.empty()) out.push_back(t);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> split_list(const std::string& text) {
    typedef boost::tokenizer<boost::escaped_list_separator<char>> Tokens;
    boost::escaped_list_separator<char> separator('\\', ',', '"');
    Tokens tokens(text, separator);
    std::vector<std::string> fields;
    for (const std::string& token : tokens) {
        // Trimming comes after the quotes are removed, so blanks at the ends of a quoted field go
        // too.
        std::string field = boost::algorithm::trim_copy(token);
        if (!field.empty()) fields.push_back(field);
    }
    return fields;
}

std::vector<std::string> split_words(const std::string& text) {
    std::vector<std::string> words;
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (;;) {
        while (i < n && is_space(text[i])) ++i;
        if (i >= n) return words;
        std::string word;
        const char quote = text[i];
        // A quote counts only at the start of a word: a"b c" gives the words a"b and c".
        if (quote == '\'' || quote == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = text[i++];
                if (c == quote) {
                    closed = true;
                    break;
                }
                // Within single quotes a backslash is an ordinary character.
                if (quote == '"' && c == '\\') {
                    // A backslash at the very end has nothing to escape: the word ends with the text.
                    if (i >= n) break;
                    c = text[i++];
                }
                word += c;
            }
            if (closed && i < n && !is_space(text[i])) {
                throw keyed_error(errkind::badText, msg::err_spsepval, text);
            }
        } else {
            while (i < n && !is_space(text[i])) word += text[i++];
        }
        // Reached for empty quotes too, so '' yields an empty word.
        words.push_back(word);
    }
}
