/*
 * Checks three ways of quoting a value for the shell, each in two steps: the exact quoted text is
 * compared with a table, then a real shell prints the value back and the bytes must be unchanged.
 * The first step pins the form, the second proves that the shell reads it as intended. The three
 * suites share QuoteCase and differ in where the quoted text is placed: as an argument, in an
 * assignment, or as a word that may stay bare.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "common/foundation/ShellQuote.h"
#include "support/Commands.h"

namespace {
// What /bin/sh makes of one quoted word: printf %s prints it byte for byte.
std::string through_sh(const std::string& value) {
    // The value is quoted twice: first as the argument of printf, then as part of the script,
    // which must reach sh -c as a single argument. The outer call therefore also has to quote the
    // quotes made by the inner one.
    const std::string script = "printf %s " + shell_quote(value);
    const std::string cmd = "/bin/sh -c " + shell_quote(script);
    int rc = 0;
    std::string out = testsupport::commandOutput(cmd, &rc);
    // Tested before the wait macros, because -1 is not a wait status.
    if (rc == -1) return "<popen failed>";
    // A failed shell adds its raw wait status to the output, so the comparison fails even if the
    // printed bytes were right.
    if (!WIFEXITED(rc) || WEXITSTATUS(rc) != 0) out += "<exit " + std::to_string(rc) + ">";
    return out;
}
}  // namespace

// One table row: the raw value and the exact text expected from the function under test.
struct QuoteCase {
    std::string value;
    std::string quoted;
};

// Empty, but a separate fixture type per suite lets each one have its own table.
class ShellQuote : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(ShellQuote, QuotesAndReachesTheShellUnchanged) {
    const QuoteCase& c = GetParam();
    EXPECT_EQ(shell_quote(c.value), c.quoted);
    EXPECT_EQ(through_sh(c.value), c.value);
}

// Inside single quotes only the single quote itself needs work: "it's" closes the quotes, adds an
// escaped quote and opens them again, giving 'it'\''s'. The empty value becomes '' because
// otherwise the argument would vanish.
INSTANTIATE_TEST_SUITE_P(Table, ShellQuote,
                         ::testing::Values(QuoteCase{"", "''"}, QuoteCase{"plain", "'plain'"},
                                           QuoteCase{"two words", "'two words'"}, QuoteCase{"it's", "'it'\\''s'"},
                                           QuoteCase{"''", "''\\'''\\'''"}, QuoteCase{"\"double\"", "'\"double\"'"},
                                           QuoteCase{"a\nb\n", "'a\nb\n'"},
                                           QuoteCase{"$HOME ${PATH} $(id) `id`", "'$HOME ${PATH} $(id) `id`'"},
                                           QuoteCase{"x; rm -rf /tmp/nothing && echo | cat > y",
                                                     "'x; rm -rf /tmp/nothing && echo | cat > y'"},
                                           QuoteCase{"\xC3\xA4\xE2\x82\xAC\xFF\x80", "'\xC3\xA4\xE2\x82\xAC\xFF\x80'"},
                                           QuoteCase{"back\\slash\\", "'back\\slash\\'"}, QuoteCase{"-n", "'-n'"},
                                           QuoteCase{"*?[a]~", "'*?[a]~'"}, QuoteCase{"tab\there", "'tab\there'"}));

// A value inside double quotes in an assignment that a script sources: the shell
// gives back every byte, and nothing in it is expanded or run.
class ShellDoubleQuote : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(ShellDoubleQuote, QuotesAndReadsBackFromAnAssignment) {
    const QuoteCase& c = GetParam();
    EXPECT_EQ(shell_double_quote(c.value), c.quoted);
    int rc = 0;
    // "$v" is itself quoted, since a bare $v would be split at blanks and expanded as a file
    // pattern, changing values such as "a\nb\n".
    const std::string out =
        testsupport::commandOutput("v=" + shell_double_quote(c.value) + " && printf %s \"$v\"", &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(out, c.value);
}

// Dollar, backquote, double quote and backslash get a backslash; the rest stays as it is. In the
// backslash-newline row the backslash must be doubled, or the shell would remove the pair as a
// line continuation.
INSTANTIATE_TEST_SUITE_P(Table, ShellDoubleQuote,
                         ::testing::Values(QuoteCase{"", "\"\""}, QuoteCase{"plain words", "\"plain words\""},
                                           QuoteCase{"$HOME ${PATH} $(id)", "\"\\$HOME \\${PATH} \\$(id)\""},
                                           QuoteCase{"`id`", "\"\\`id\\`\""},
                                           QuoteCase{"say \"hi\"", "\"say \\\"hi\\\"\""},
                                           QuoteCase{"back\\slash\\", "\"back\\\\slash\\\\\""},
                                           QuoteCase{"a\nb\n", "\"a\nb\n\""}, QuoteCase{"\\\n", "\"\\\\\n\""},
                                           QuoteCase{"it's", "\"it's\""}, QuoteCase{"\xC3\xA4\xFF", "\"\xC3\xA4\xFF\""},
                                           QuoteCase{"*?[a]~!", "\"*?[a]~!\""}));

// A word left bare only when the shell cannot read anything else into it.
class ShellWord : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(ShellWord, BareOnlyWhenNothingIsSpecial) {
    const QuoteCase& c = GetParam();
    EXPECT_EQ(shell_word(c.value), c.quoted);
    int rc = 0;
    // The word goes into the command without further quotes, so one wrongly left bare would be
    // split, expanded or run here.
    const std::string out = testsupport::commandOutput("printf %s " + shell_word(c.value), &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(out, c.value);
}

// Package names with versions, and paths, stay bare. A tilde forces quotes wherever it stands, as
// in "a=1.0~rc1", and the empty value needs them to remain a word.
INSTANTIATE_TEST_SUITE_P(Table, ShellWord,
                         ::testing::Values(QuoteCase{"", "''"}, QuoteCase{"libfoo:i386", "libfoo:i386"},
                                           QuoteCase{"tavix-core=2:1.0+b1-3", "tavix-core=2:1.0+b1-3"},
                                           QuoteCase{"g++-12:amd64-", "g++-12:amd64-"},
                                           QuoteCase{"/usr/bin/dpkg", "/usr/bin/dpkg"},
                                           QuoteCase{"a=1.0~rc1", "'a=1.0~rc1'"}, QuoteCase{"~", "'~'"},
                                           QuoteCase{"x;touch y", "'x;touch y'"}, QuoteCase{"$(id)", "'$(id)'"},
                                           QuoteCase{"bookworm*", "'bookworm*'"}, QuoteCase{"it's", "'it'\\''s'"},
                                           QuoteCase{"two words", "'two words'"}, QuoteCase{"a\nb", "'a\nb'"}));
