#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "common/foundation/ShellQuote.h"
#include "support/Commands.h"

namespace {
// What /bin/sh makes of one quoted word: printf %s prints it byte for byte.
std::string through_sh(const std::string& value) {
    const std::string script = "printf %s " + shell_quote(value);
    const std::string cmd = "/bin/sh -c " + shell_quote(script);
    int rc = 0;
    std::string out = testsupport::commandOutput(cmd, &rc);
    if (rc == -1) return "<popen failed>";
    if (!WIFEXITED(rc) || WEXITSTATUS(rc) != 0) out += "<exit " + std::to_string(rc) + ">";
    return out;
}
}  // namespace

struct QuoteCase {
    std::string value;
    std::string quoted;
};

class ShellQuote : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(ShellQuote, QuotesAndReachesTheShellUnchanged) {
    const QuoteCase& c = GetParam();
    EXPECT_EQ(shell_quote(c.value), c.quoted);
    EXPECT_EQ(through_sh(c.value), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShellQuote,
    ::testing::Values(QuoteCase{"", "''"}, QuoteCase{"plain", "'plain'"}, QuoteCase{"two words", "'two words'"},
                      QuoteCase{"it's", "'it'\\''s'"}, QuoteCase{"''", "''\\'''\\'''"},
                      QuoteCase{"\"double\"", "'\"double\"'"}, QuoteCase{"a\nb\n", "'a\nb\n'"},
                      QuoteCase{"$HOME ${PATH} $(id) `id`", "'$HOME ${PATH} $(id) `id`'"},
                      QuoteCase{"x; rm -rf /tmp/nothing && echo | cat > y", "'x; rm -rf /tmp/nothing && echo | cat > y'"},
                      QuoteCase{"\xC3\xA4\xE2\x82\xAC\xFF\x80", "'\xC3\xA4\xE2\x82\xAC\xFF\x80'"},
                      QuoteCase{"back\\slash\\", "'back\\slash\\'"}, QuoteCase{"-n", "'-n'"},
                      QuoteCase{"*?[a]~", "'*?[a]~'"}, QuoteCase{"tab\there", "'tab\there'"}));
