/*
 * Checks text helpers against fixed inputs: Regexp matching, the tags held by TagSet, and the
 * splitters split_list and split_words. Many tests walk a local table and stream the input into
 * the failure message, so a failing row identifies itself. A Regexp built with true as its second
 * argument also stores groups: matchSub fills them and getMatch reads them, so the match has to
 * come first. Errors raised by the program are compared by kind and full text, while those from
 * Boost or the standard library are compared by type.
 */
#include <gtest/gtest.h>

#include <boost/token_functions.hpp>
#include <stdexcept>

#include "common/foundation/Error.h"
#include "common/foundation/Regexp.h"
#include "common/foundation/TextLists.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "support/ErrorChecks.h"

namespace {
// A pattern or a text list the program was given that cannot be read; the caller
// knows who gave it and classifies it.
constexpr ErrorKind unreadable{ErrorClass::unset, RetryAdvice::none, SystemState::stable, SupportAdvice::maybe};
}  // namespace

// The search covers the whole text, and "^" and "$" anchor at every line, so "xyz\nabc" matches
// through its second line. An unanchored pattern may match in the middle, as "b" does in "abc",
// and the empty pattern matches too.
TEST(Regexp, MatchIsNewlineSensitive) {
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"^a.c$", "abc", true},
        {"^a.c$", "xyz\nabc", true},  // one line matching is enough
        {"^a.c$", "abc\nxyz", true},
        {"^a.c$", "a\nc", false},  // "." never takes a newline
        {"^a.c$", "abcd", false},
        {"b", "abc", true},
        {"^(foo|bar)-[0-9]+$", "bar-12", true},
        {"^(foo|bar)-[0-9]+$", "baz-12", false},
        {"", "anything", true},
    };
    for (const Case& c : cases) {
        Regexp re(c.pattern);
        EXPECT_EQ(re.match(c.text), c.match) << c.pattern << " on " << c.text;
    }
}

// matchWhole is for checking values, where one good line must not vouch for the rest: match would
// accept "example.com\n; rm -rf /" by its first line. Control characters are refused even if the
// pattern allows them, so "^.*$" rejects "del\x7f".
TEST(Regexp, ValidationMatchRefusesSmuggledLines) {
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"^[a-z0-9.-]+$", "example.com", true},
        {"^[a-z0-9.-]+$", "example.com\n; rm -rf /", false},
        {"^[a-z0-9.-]+$", "; rm -rf /\nexample.com", false},
        {"^[a-z0-9.-]+$", "example.com\r", false},
        {"^[0-9]+$", "12\t", false},
        {"^.*$", "one\ntwo", false},
        {"^.*$", "one two", true},
        {"^.*$", "del\x7f", false},
        {"^[^;]*$", "caf\xc3\xa9", true},  // bytes above 0x7F are ordinary characters
        {"^$", "", true},
    };
    for (const Case& c : cases) {
        Regexp re(c.pattern);
        EXPECT_EQ(re.matchWhole(c.text), c.match) << c.pattern << " on " << c.text;
    }
}

// The pattern is compiled in the constructor, so the error comes before any match is tried.
TEST(Regexp, BadPatternRaisesWithTheLibraryDescription) {
    // Filled with the pattern and the library's description (the build pins the
    // library's version, and with it these words).
    EXPECT_RAISES(Regexp("a(b"), unreadable,
                  format_message(msg::err_bad_regexp, "a(b", "Unmatched marking parenthesis ( or \\(.") + "\n");
}

// An empty list matches nothing. "abc" fails "^x" but is accepted through "^ab"; "zzz" fails all
// three patterns.
TEST(Regexp, MatchAnyInListOrder) {
    std::vector<Regexp> none;
    EXPECT_FALSE(Regexp::matchAny(none, "abc"));
    std::vector<Regexp> list{Regexp("^x"), Regexp("^ab"), Regexp("c$")};
    EXPECT_TRUE(Regexp::matchAny(list, "abc"));
    EXPECT_FALSE(Regexp::matchAny(list, "zzz"));
}

TEST(Regexp, SubMatches) {
    Regexp re("^([a-z]+)-([0-9]+)(-(rc))?$", true);
    // The count includes the whole match as group 0: four pairs of parentheses give 5, so valid
    // indexes run from 0 to 4 and getMatch(5) throws.
    EXPECT_EQ(re.getNumSubexpr(), 5u);
    ASSERT_TRUE(re.matchSub("pkg-42"));
    EXPECT_EQ(re.getMatch(0), "pkg-42");
    EXPECT_EQ(re.getMatch(1), "pkg");
    EXPECT_EQ(re.getMatch(2), "42");
    EXPECT_EQ(re.getMatch(3), "");  // took no part in the match
    EXPECT_EQ(re.getMatch(4), "");
    EXPECT_THROW(re.getMatch(5), std::out_of_range);

    // A new match replaces the stored groups: group 4, empty after "pkg-42", now holds "rc".
    ASSERT_TRUE(re.matchSub("pkg-42-rc"));
    EXPECT_EQ(re.getMatch(4), "rc");

    // A failed match leaves nothing stored.
    EXPECT_FALSE(re.matchSub("no match"));
    EXPECT_RAISES(re.getMatch(0), errkind::internal, format_message(msg::err_badmatch) + "\n");

    // Copies share the compiled pattern and stay usable after the original goes.
    Regexp* original = new Regexp("^(a)b$", true);
    Regexp copy(*original);
    delete original;
    ASSERT_TRUE(copy.matchSub("ab"));
    EXPECT_EQ(copy.getMatch(1), "a");
}

// Without the second constructor argument each sub-match call raises an internal error with a
// message of its own. The table holds callables so that the call runs inside EXPECT_RAISES and not
// while the table is built.
TEST(Regexp, SubMatchCallsRefusedWithoutSubMatches) {
    Regexp re("^(a)$");
    struct Case {
        std::function<void()> call;
        MessageKey key;
    } cases[] = {
        {[&] { re.getNumSubexpr(); }, msg::err_bad_subexpr},
        {[&] { re.matchSub("a"); }, msg::err_bad_subexpr2},
        {[&] { re.getMatch(0); }, msg::err_bad_submatch},
    };
    for (const Case& c : cases)
        EXPECT_RAISES(c.call(), errkind::internal, format_message(c.key) + "\n") << c.key.name();
    // The cast gives the null argument the type const char*, which settles the overload. Null is
    // refused with an error of its own.
    EXPECT_RAISES(re.match(static_cast<const char*>(nullptr)), errkind::internal,
                  format_message(msg::err_bad_match_arg) + "\n");
}

// Lookup trims blanks and ignores case, so "  Stable " finds "stable".
TEST(TagSet, DefaultStateCountsAsStable) {
    TagSet tags(true);
    EXPECT_TRUE(tags.contains("  Stable "));
    EXPECT_FALSE(tags.contains("beta"));
    EXPECT_EQ(tags.toString(), "stable");

    TagSet plain(false);
    EXPECT_FALSE(plain.contains("stable"));
    EXPECT_EQ(plain.toString(), "");
}

TEST(TagSet, ParseReplacesTags) {
    TagSet tags(true);
    tags.parse("Beta, RC");
    EXPECT_TRUE(tags.contains("beta"));
    EXPECT_TRUE(tags.contains(" rc"));
    EXPECT_FALSE(tags.contains("stable"));
    std::string text = tags.toString();
    // The order of tags in the text is not fixed, so both are accepted.
    EXPECT_TRUE(text == "beta,rc" || text == "rc,beta") << text;

    // Duplicates are dropped after trimming and lowering case: three spellings leave one tag.
    tags.parse("beta,BETA , beta");
    EXPECT_EQ(tags.toString(), "beta");

    // The empty text is one empty tag: no longer the default state.
    tags.parse("");
    EXPECT_FALSE(tags.contains("stable"));
    EXPECT_TRUE(tags.contains(""));
    EXPECT_EQ(tags.toString(), "");
}

// Commas separate fields unless quoted or escaped, and blank fields are dropped: the first row
// gives "a", "b,c", ",d" and "e", with nothing for ",,". Trimming comes after the quotes are
// removed, so " padded " loses its blanks despite them.
TEST(SplitList, Fields) {
    struct Case {
        std::string text;
        std::vector<std::string> fields;
    } cases[] = {
        {"a, \"b,c\",\\,d ,, e", {"a", "b,c", ",d", "e"}},
        {"", {}},
        {" , ,,  ", {}},
        {"one", {"one"}},
        {"x\\\\y,\\\"q\\\"", {"x\\y", "\"q\""}},
        {"line\\nbreak", {"line\nbreak"}},
        {"  \" padded \"  ", {"padded"}},
    };
    for (const Case& c : cases) EXPECT_EQ(split_list(c.text), c.fields) << c.text;
}

// An unknown escape and a backslash at the end of the text both let Boost's own exception through.
TEST(SplitList, BadEscapesRaiseTheTokenizerError) {
    EXPECT_THROW(split_list("a\\qb"), boost::escaped_list_error);
    EXPECT_THROW(split_list("ab\\"), boost::escaped_list_error);
}

// A quote is special only at the start of a word, so "it's" stays whole. Backslash escapes work
// inside double quotes but are literal inside single ones. An unclosed quote runs to the end of
// the text, and an empty pair still yields an empty word.
TEST(SplitWords, Words) {
    struct Case {
        std::string text;
        std::vector<std::string> words;
    } cases[] = {
        {"install 'a b' \"c\\\"d\" e", {"install", "a b", "c\"d", "e"}},
        {"\"abc", {"abc"}},
        {"", {}},
        {" \t\n ", {}},
        {"'' \"\"", {"", ""}},
        {"plain\"quote it's", {"plain\"quote", "it's"}},
        {"'no \\escape'", {"no \\escape"}},
        {"\"ends with backslash\\", {"ends with backslash"}},
        {"'x'\ty", {"x", "y"}},
    };
    for (const Case& c : cases) EXPECT_EQ(split_words(c.text), c.words) << c.text;
}

// Unlike a shell, split_words does not join "ab"cd into one word; it raises an error that carries
// the entire text.
TEST(SplitWords, ClosingQuoteMustBeFollowedBySpace) {
    for (const char* text : {"\"ab\"cd", "x 'y'z"})
        EXPECT_RAISES(split_words(text), unreadable, format_message(msg::err_spsepval, text) + "\n") << text;
}
