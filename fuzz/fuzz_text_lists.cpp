// The text helpers: tag sets, comma lists and command-like words, and the quoting
// helpers, each held to the inverse or the shape it promises.

#include <boost/tokenizer.hpp>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/foundation/Error.h"
#include "common/foundation/Regexp.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/Text.h"
#include "common/foundation/TextLists.h"

namespace {

// Splits at commas, then sorts and drops repeats, so that two lists can be compared as sets:
// "b,a,b" and "a,b" both give a, b.
std::vector<std::string> sorted_pieces(const std::string& text) {
    std::vector<std::string> out = fuzz::pieces(text, ',');
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The cast matters because std::isspace is undefined for a negative char, which a byte from 0x80
// up can be.
bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void check_tags(const std::string& text) {
    TagSet tags;
    tags.parse(text);
    for (const std::string& piece : fuzz::pieces(text, ',')) FUZZ_CHECK(tags.contains(piece));
    // The round trip is compared as a set, so toString may choose its own order without failing
    // the check.
    TagSet again;
    again.parse(tags.toString());
    FUZZ_CHECK(sorted_pieces(again.toString()) == sorted_pieces(tags.toString()));
}

void check_list(const std::string& text) {
    // Text the tokenizer rejects as badly escaped is an accepted outcome; any other exception
    // leaves the function.
    try {
        for (const std::string& field : split_list(text)) {
            // Must come before the next check, since front() and back() are undefined on an empty
            // string.
            FUZZ_CHECK(!field.empty());
            FUZZ_CHECK(!is_blank(field.front()) && !is_blank(field.back()));
        }
    } catch (const boost::escaped_list_error&) {
    }
}

void check_words(const std::string& text) {
    try {
        // The words themselves are not judged here; splitting may only succeed or raise an error
        // of the badText class.
        for (const std::string& word : split_words(text)) (void)word;
    } catch (const error& e) {
        FUZZ_CHECK(e.e_class == static_cast<int>(errkind::badText.cls));
    }
    // A value without single quotes is one word, quoted for the shell or not.
    if (text.find('\'') == std::string::npos) {
        // Empty text counts too: its quoted form must split into one empty word, not into none.
        const std::vector<std::string> words = split_words(shell_quote(text));
        FUZZ_CHECK(words.size() == 1 && words[0] == text);
    }
}

void check_shell_quote(const std::string& text) {
    const std::string quoted = shell_quote(text);
    // The size test rules out a lone quote, which would pass as both front and back and make
    // size() - 2 below wrap around.
    FUZZ_CHECK(quoted.size() >= 2 && quoted.front() == '\'' && quoted.back() == '\'');
    // Undoing the one escape gives the value back; no other quote is left open.
    std::string back;
    const std::string inner = quoted.substr(1, quoted.size() - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '\'') {
            // For it's the inner text is it'\''s: at index 2 the four characters '\'' stand for
            // one quote, and i += 3 plus the loop's own step passes them.
            FUZZ_CHECK(inner.compare(i, 4, "'\\''") == 0);
            back += '\'';
            i += 3;
        } else {
            back += inner[i];
        }
    }
    FUZZ_CHECK(back == text);
}

// Upper-case digits give -1, so check_c_string accepts only lower-case hex escapes.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void check_c_string(const std::string& text) {
    const std::string quoted = quote_c_string(text);
    FUZZ_CHECK(quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"');
    std::string back;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(quoted[i]);
        FUZZ_CHECK(c >= 0x20 && c <= 0x7E);
        FUZZ_CHECK(c != '"');
        if (c != '\\') {
            back += static_cast<char>(c);
            continue;
        }
        // Keeps the closing quote from being taken as the escaped character: a quoted form of just
        // "\" has size 3, and 1 + 2 < 3 fails.
        FUZZ_CHECK(i + 2 < quoted.size());
        const char next = quoted[++i];
        if (next == 'x') {
            // Here i stands on the x, and both digits must lie before the closing quote. The
            // escape \x0a gives 0 * 16 + 10 = 10.
            FUZZ_CHECK(i + 3 < quoted.size() && hex_value(quoted[i + 1]) >= 0 && hex_value(quoted[i + 2]) >= 0);
            back += static_cast<char>(hex_value(quoted[i + 1]) * 16 + hex_value(quoted[i + 2]));
            i += 2;
        } else {
            FUZZ_CHECK(next == '\\' || next == '"');
            back += next;
        }
    }
    FUZZ_CHECK(back == text);
}

void check_html(const std::string& text) {
    const std::string quoted = quote_json_html(text);
    FUZZ_CHECK(quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"');
    const std::string inner = quoted.substr(1, quoted.size() - 2);
    for (char c : inner) {
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20);
        FUZZ_CHECK(c != '"' && c != '\'');
    }
    // Markup only where a line ended; every other special character as an entity.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    std::size_t breaks = 0;
    for (std::size_t at = inner.find('<'); at != std::string::npos; at = inner.find('<', at + 1)) {
        // The six characters are <br> and then a backslash and an n, JSON's escape for the
        // newline, so the break survives inside the string literal.
        FUZZ_CHECK(inner.compare(at, 6, "<br>\\n") == 0);
        ++breaks;
    }
    FUZZ_CHECK(breaks == lines);
    // Each break brings exactly one '>', so a higher count means that one from the text got
    // through unescaped.
    FUZZ_CHECK(static_cast<std::size_t>(std::count(inner.begin(), inner.end(), '>')) == lines);
    for (std::size_t at = inner.find('&'); at != std::string::npos; at = inner.find('&', at + 1)) {
        bool entity = false;
        for (const char* e : {"&quot;", "&amp;", "&apos;", "&lt;", "&gt;"})
            entity = entity || inner.compare(at, std::char_traits<char>::length(e), e) == 0;
        FUZZ_CHECK(entity);
    }

    // Unlike the JSON form, this one keeps real newlines: "a\r\nb" must lose its '\r' and still
    // hold one '\n'.
    const std::string br = nl_to_br(text);
    FUZZ_CHECK(br.find('\r') == std::string::npos);
    FUZZ_CHECK(static_cast<std::size_t>(std::count(br.begin(), br.end(), '\n')) == lines);
}

void check_regex_quote(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return;  // matchWhole refuses those texts
    const Regexp literal("^" + quote_regex(text) + "$");
    FUZZ_CHECK(literal.matchWhole(text));
    // Catches metacharacters left active: unquoted, a.* would match both a.* and a.*x, and only
    // this second check would notice.
    FUZZ_CHECK(!literal.matchWhole(text + "x"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

// Only check_list and check_words catch exceptions, so one thrown by a helper under the other
// checks escapes to libFuzzer and ends the run as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::text_of(data, size);
    check_tags(text);
    check_list(text);
    check_words(text);
    check_shell_quote(text);
    check_c_string(text);
    check_html(text);
    check_regex_quote(text);
    return 0;
}
