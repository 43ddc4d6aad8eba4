/*
 * Checks the shared helper functions by feeding them literal tables of inputs and expected
 * results, or by comparing them with what a system tool prints for the same input. Tests that look
 * at logging read the text collected in Log::record, which is shared by the whole process, so they
 * empty it and set the level before the call under test. Tests that change PATH or the locale
 * variables put them back through a fixture or a scoped object. The host name cases go further and
 * run in their own mount and host name namespaces, because they replace /etc/hosts and the host
 * name.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <boost/thread/thread.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/foundation/Environment.h"
#include "common/foundation/Error.h"
#include "common/foundation/Hosts.h"
#include "common/foundation/Log.h"
#include "common/foundation/Mail.h"
#include "common/foundation/Md5.h"
#include "common/foundation/OutputCharset.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/Stopwatch.h"
#include "common/foundation/Terminal.h"
#include "common/foundation/Text.h"
#include "common/foundation/Wrap.h"
#include "common/messagestore/Messages.h"
#include "support/Checks.h"
#include "support/Commands.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"

namespace {
using testsupport::readFile;

// Fixture for tests that read the log or need files on disk. SetUp prepares the log and TearDown
// resets it, so levels and text set by one test do not reach the next.
class Utils : public ::testing::Test {
protected:
    void SetUp() override { testsupport::quietLog(2); }
    void TearDown() override { Log::resetForTesting(); }
    testsupport::ScratchDir scratch{"omnisetup-utils"};
    // Initialised from scratch, so it must stay declared after it: members are constructed in
    // declaration order.
    const std::string dir = scratch.path;
};
}  // namespace

TEST_F(Utils, ToBoolTable) {
    // The match is exact: case and surrounding blanks count, so "Yes" and " 1" are false. The
    // column logs separates the known words for false and the empty text, which convert silently,
    // from unknown words, which are also false but leave a line in the log.
    const struct {
        const char* text;
        bool value;
        bool logs;
    } cases[] = {{"true", true, false},   {"1", true, false},    {"yes", true, false}, {"on", true, false},
                 {"false", false, false}, {"0", false, false},   {"no", false, false}, {"off", false, false},
                 {"", false, false},      {"TRUE", false, true}, {"Yes", false, true}, {" 1", false, true},
                 {"2", false, true}};
    for (const auto& c : cases) {
        Log::recordLevel = Log::debug;  // the conversion is a debug line
        // The comparison below is with the whole record, so what the previous row left has to go
        // first.
        Log::record.str("");
        EXPECT_EQ(to_bool(std::string(c.text)), c.value) << c.text;
        EXPECT_EQ(to_bool(c.text), c.value) << c.text;
        const std::string line = std::string("Converting to boolean: '") + c.text + "' has been converted to 'false'\n";
        // Both overloads ran, and each logs once. For "TRUE" the record therefore holds the same
        // line twice, while for "off" it stays empty.
        EXPECT_EQ(Log::record.str(), c.logs ? line + line : "") << c.text;
    }
    // The cast picks the pointer overload; a null pointer counts as false.
    EXPECT_FALSE(to_bool(static_cast<const char*>(nullptr)));
}

TEST(UtilsText, ToLongTable) {
    // A sign is accepted in front, and a minus sign further on ends the number: "12-3" gives 12.
    // Text without digits, "" or "-", gives 0. The last two rows need the full 64 bits.
    const struct {
        const char* text;
        long long value;
    } cases[] = {{"", 0},
                 {"0", 0},
                 {"42", 42},
                 {"-17", -17},
                 {"+5", 5},
                 {"12-3", 12},
                 {"-", 0},
                 {"007", 7},
                 {"9223372036854775807", 9223372036854775807LL},
                 {"4294967296", 4294967296LL}};
    for (const auto& c : cases) EXPECT_EQ(to_long(c.text), c.value) << c.text;
    // Blanks, a decimal point and letters raise an error instead of ending the number, so "1e3" is
    // not read as 1.
    for (const char* bad : {"1e3", " 1", "1 ", "0x10", "1.5", "abc"})
        EXPECT_RAISES(to_long(bad), errkind::unclassified, Messages::getMessage(msg::err_non_digit) + "\n") << bad;
}

TEST(UtilsText, QuoteCStringTable) {
    // Control bytes, 0x7f and bytes such as 0xc3 become \x and two lower-case hex digits. The row
    // with a zero byte passes the length 5, because a string built from the bare literal would end
    // after "nul".
    const struct {
        std::string text, quoted;
    } cases[] = {{"", "\"\""},
                 {"plain text", "\"plain text\""},
                 {"a\tb\xC3", "\"a\\x09b\\xc3\""},
                 {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
                 {std::string("nul\0x", 5), "\"nul\\x00x\""},
                 {"\n\x7f~ ", "\"\\x0a\\x7f~ \""}};
    for (const auto& c : cases) EXPECT_EQ(quote_c_string(c.text), c.quoted) << c.text;
}

// The locale variables of the environment for one scope, and the output's
// character set asked again under them and after them.
class OutputLocale {
public:
    // A null argument unsets its variable. The old values are read first, before the three calls
    // of set overwrite them.
    OutputLocale(const char* all, const char* ctype, const char* lang) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // The flag tells an unset variable from one set to the empty string, which the
            // destructor must restore differently.
            saved.emplace_back(value != nullptr, value ? value : "");
        }
        set(0, all);
        set(1, ctype);
        set(2, lang);
        // The character set is remembered between calls, so a new environment counts only after
        // this.
        forget_output_charset();
    }
    ~OutputLocale() {
        // saved was filled in the order of names, so the same index fits both.
        for (std::size_t i = 0; i < saved.size(); ++i) set(i, saved[i].first ? saved[i].second.c_str() : nullptr);
        // Has to follow the restoring loop; otherwise an answer found under this scope's locale
        // would be kept by later tests.
        forget_output_charset();
    }

private:
    static void set(std::size_t i, const char* value) {
        if (value)
            ::setenv(names[i], value, 1);
        else
            ::unsetenv(names[i]);
    }
    // The constructor's calls set(0), set(1) and set(2) depend on this order.
    static constexpr const char* names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    std::vector<std::pair<bool, std::string>> saved;
};

// A value from outside in a log line: no control character gets through, nothing
// else changes, and two values that differ are never shown alike.
TEST(UtilsText, EscapeControlCharactersTable) {
    // Fixes the output as UTF-8, so the table does not depend on the locale the tests are started
    // in.
    const OutputLocale utf8("C.UTF-8", nullptr, nullptr);
    // A backslash in the input is doubled, which keeps values apart: a real line feed in "a\nb" is
    // shown as a\x0ab, while the literal text a\x0ab is shown as a\\x0ab. Some inputs are split
    // into two literals, such as "\xC2\x9B" "2J", because a hex escape takes in all hex digits
    // after it and would swallow the 2.
    const struct {
        std::string text, shown;
    } cases[] = {{"", ""},
                 {"plain value ./", "plain value ./"},
                 {"a\nb", "a\\x0ab"},
                 {"a\r\n[2026-01-01 00:00:00.000000] forged", "a\\x0d\\x0a[2026-01-01 00:00:00.000000] forged"},
                 {"\x1b[2K\b\t\x7f", "\\x1b[2K\\x08\\x09\\x7f"},
                 {std::string("nul\0x", 5), "nul\\x00x"},
                 {"a\\x0ab", "a\\\\x0ab"},
                 {"caf\xC3\xA9 \xE2\x80\x94 ok", "caf\xC3\xA9 \xE2\x80\x94 ok"},
                 // The C1 controls as UTF-8: CSI, OSC, NEL and the range's ends.
                 {"\xC2\x9B" "2J\xC2\x9D" "0;t\xC2\x9C", "\\xc2\\x9b2J\\xc2\\x9d0;t\\xc2\\x9c"},
                 {"a\xC2\x85" "b\xC2\x80\xC2\x9F", "a\\xc2\\x85b\\xc2\\x80\\xc2\\x9f"},
                 // Their neighbours and characters whose later bytes fall in 0x80-0x9f stay.
                 {"\xC2\xA0\xC2\xA9 \xC5\x9B \xE2\x80\x9B \xF0\x9F\x98\x80",
                  "\xC2\xA0\xC2\xA9 \xC5\x9B \xE2\x80\x9B \xF0\x9F\x98\x80"},
                 // Bytes that make no UTF-8: those of 0x80-0x9f are C1 controls to a byte terminal.
                 {"\x9B" "31m\xE9t\xE9", "\\x9b31m\xE9t\xE9"},
                 {"\xC2", "\xC2"},
                 {"\xC0\x9B\xE2\x9B" "x\xED\xA0\x80", "\xC0\\x9b\xE2\\x9bx\xED\xA0\\x80"}};
    for (const auto& c : cases) EXPECT_EQ(escape_control_characters(c.text), c.shown) << c.text;
    // Every byte: only the printable ones and those of UTF-8 stay as they are.
    for (int b = 0; b < 256; ++b) {
        // A byte from 0x80 on is incomplete UTF-8 when it stands alone. Of these, 0x80 to 0x9f
        // must be escaped and 0xa0 to 0xff must pass unchanged.
        const std::string one(1, static_cast<char>(b));
        const std::string shown = escape_control_characters(one);
        if (b < 0x20 || (b >= 0x7f && b <= 0x9f) || b == '\\')
            EXPECT_EQ(shown.front(), '\\') << b;
        else
            EXPECT_EQ(shown, one) << b;
        // A line break in the result would let one value spread over several log lines.
        EXPECT_EQ(shown.find_first_of("\n\r"), std::string::npos) << b;
    }
}

// Letters whose last UTF-8 byte is a C1 control to a terminal that reads bytes
// (0x9b opens a control sequence, 0x9d an operating-system command): under a locale
// that is not UTF-8 every byte from 0x80 on is escaped; under a UTF-8 one they stay.
TEST(UtilsText, EscapeControlCharactersFollowsTheOutputsLocale) {
    // The rows fix the precedence: LC_ALL decides over LC_CTYPE, and that over LANG. With LC_ALL
    // set to POSIX the two UTF-8 values below it do not count, and with LC_ALL set to C.utf8 the
    // LC_CTYPE of C does not. With none of them set the output is not taken as UTF-8.
    const struct {
        const char *all, *ctype, *lang;
        bool utf8;
    } locales[] = {{"C", nullptr, nullptr, false},
                   {"POSIX", "C.UTF-8", "C.UTF-8", false},
                   {nullptr, "C", "C.UTF-8", false},
                   {nullptr, nullptr, nullptr, false},
                   {"C.UTF-8", nullptr, nullptr, true},
                   {"C.utf8", "C", nullptr, true},
                   {nullptr, nullptr, "C.UTF-8", true}};
    // The column bytes is the form expected outside UTF-8. The last row is not valid UTF-8, yet
    // stays unchanged under a UTF-8 locale because 0xe9 lies outside 0x80 to 0x9f.
    const struct {
        std::string text, bytes;
    } letters[] = {{"\xC3\x9B", "\\xc3\\x9b"},                  // U+00DB
                   {"\xC4\x9D", "\\xc4\\x9d"},                  // U+011D
                   {"\xC5\x9B", "\\xc5\\x9b"},                  // U+015B
                   {"\xE2\x80\x9D", "\\xe2\\x80\\x9d"},          // U+201D
                   {"\xC3\xA9t\xC3\xA9", "\\xc3\\xa9t\\xc3\\xa9"},  // a letter without one
                   {"\xE9t\xE9", "\\xe9t\\xe9"}};               // Latin-1 letters, no UTF-8
    for (const auto& l : locales) {
        // Lives for one row; its destructor restores the environment before the next row sets its
        // own.
        const OutputLocale scope(l.all, l.ctype, l.lang);
        const std::string name = std::string(l.all ? l.all : "-") + " " + (l.ctype ? l.ctype : "-") + " " +
                                 (l.lang ? l.lang : "-");
        EXPECT_EQ(output_reads_utf8(), l.utf8) << name;
        for (const auto& letter : letters) {
            // The escape character at the end must be escaped under both kinds of locale, so only
            // the letter's form may differ between rows.
            const std::string value = "name " + letter.text + "\x1b[2J";
            const std::string shown = "name " + (l.utf8 ? letter.text : letter.bytes) + "\\x1b[2J";
            EXPECT_EQ(escape_control_characters(value), shown) << name << " " << letter.bytes;
        }
    }
}

TEST(UtilsText, QuoteJsonHtmlTable) {
    // HTML escaping and JSON escaping are both applied: a line feed becomes <br> followed by the
    // JSON escape \n, and a slash becomes \/. Tab and form feed keep a JSON escape, whereas the
    // other control characters below 0x20 in the table are dropped, so its seven-byte row leaves
    // just "z". The byte 0x7f passes.
    const struct {
        std::string text, quoted;
    } cases[] = {{"a<b>\n", "\"a&lt;b&gt;<br>\\n\""},
                 {"", "\"\""},
                 {"t\tf\f/\\", "\"t\\tf\\f\\/\\\\\""},
                 {"\"&'", "\"&quot;&amp;&apos;\""},
                 {std::string("\x01\x08\x0b\r\x1f\0z", 7), "\"z\""},
                 {"\xC3\xA4\x7f", "\"\xC3\xA4\x7f\""}};
    for (const auto& c : cases) EXPECT_EQ(quote_json_html(c.text), c.quoted) << c.text;
}

TEST(UtilsText, TrimChompCaseAndSuffixes) {
    EXPECT_EQ(trim(" \t \t"), "");
    EXPECT_EQ(trim("\f\n\r\t\v x y \v"), "x y");
    EXPECT_EQ(rtrim("  x y \n\t"), "  x y");
    EXPECT_EQ(rtrim(" \n"), "");
    // An array, not a pointer to a literal, because the function writes into its argument.
    char buf[] = " \t in place \n";
    trim_in_place(buf);
    EXPECT_STREQ(buf, "in place");
    char blank[] = "   ";
    trim_in_place(blank);
    EXPECT_STREQ(blank, "");
    // A null pointer is accepted and must not crash.
    trim_in_place(nullptr);
    char line[] = "line\n\n";
    // Takes one line feed per call: two calls empty "line\n\n" of both, and a third changes
    // nothing.
    chomp(line);
    EXPECT_STREQ(line, "line\n");
    chomp(line);
    EXPECT_STREQ(line, "line");
    chomp(line);
    EXPECT_STREQ(line, "line");
    std::string mixed = "MiXeD 1\xC3\x84";
    // The last two bytes are a capital A with diaeresis in UTF-8; lowering touches ASCII letters
    // and leaves them alone.
    EXPECT_EQ(to_lower(mixed), "mixed 1\xC3\x84");
    // The suffix is longer than the text, so a start position computed by plain subtraction would
    // wrap around.
    EXPECT_FALSE(ends_with("ab", "abc"));
    EXPECT_TRUE(ends_with("abc", ""));
    EXPECT_TRUE(ends_with("abc", "bc"));
    EXPECT_FALSE(ends_with("abc", "ab"));
    EXPECT_EQ(cut_at_first_dot("de_DE.UTF-8"), "de_DE");
    EXPECT_EQ(cut_at_first_dot("a.b.c"), "a");
    EXPECT_EQ(cut_at_first_dot("none"), "none");
}

TEST(UtilsText, NewlinesToBreaksAndRegexQuoting) {
    // A carriage return before the line feed is absorbed, so both kinds of line end give the same
    // break.
    EXPECT_EQ(nl_to_br("a\r\nb\nc"), "a<br />\nb<br />\nc");
    // The hyphen stays as it is, while the backslash itself is escaped.
    EXPECT_EQ(quote_regex("a.b^c$d|e(f)g[h]i{j}k*l+m?n\\o-p"),
              "a\\.b\\^c\\$d\\|e\\(f\\)g\\[h\\]i\\{j\\}k\\*l\\+m\\?n\\\\o-p");
}

// Terminal output folded for a page: each line keeps its last non-empty state, every
// line feed stays.
TEST(UtilsText, CarriageReturnRewritesFoldToTheirLastState) {
    // A state replaces the whole line, unlike on a real terminal, where "done" written over "100
    // files" would leave "donefiles". Empty states do not count: in "a\r\r\n" nothing follows the
    // returns, so "a" is kept.
    const struct {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"no return: unchanged", "a\nb\n", "a\nb\n"},
        {"states of one line", "(Reading database ... \r(Reading database ... 5%\r(Reading database ... 100%\n",
         "(Reading database ... 100%\n"},
        {"a shorter last state is the whole line", "100 files\rdone\n", "done\n"},
        {"a return before the line feed keeps the state", "50%\r\n", "50%\n"},
        {"returns at the end of a state are no state", "a\r\r\n", "a\n"},
        {"a line of returns only", "\r\r\n", "\n"},
        {"lines around a rewritten one stay", "one\n1%\r2%\rtwo\nthree\n", "one\ntwo\nthree\n"},
        {"every line feed stays", "\n\n\r\n", "\n\n\n"},
        {"an unfinished line folds too", "x\n3%\r4%", "x\n4%"},
        {"a return at the start", "\rabc\n", "abc\n"},
        {"UTF-8 states whole", "\xC3\xA9t\xC3\xA9 1\r\xC3\xA9t\xC3\xA9 2\n", "\xC3\xA9t\xC3\xA9 2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.out, fold_carriage_returns(c.in));
    }
}
TEST(UtilsMd5, KnownDigests) {
    const struct {
        std::string text, hex;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(md5_hex(c.text), c.hex) << c.text;
    // Lengths around the 56-byte padding boundary, fed in pieces.
    for (std::size_t len : {55u, 56u, 63u, 64u, 65u, 119u, 120u}) {
        // Padding adds one byte and an 8-byte length: 55 + 1 + 8 = 64 just fills a block, while 56
        // spills into a second one. 119 and 120 repeat this one block later. The 10-byte first
        // piece leaves a partly filled buffer for the second update.
        std::string text(len, 'q');
        Md5 m;
        m.update(text.data(), 10);
        m.update(text.data() + 10, len - 10);
        EXPECT_EQ(m.hexDigest(), md5_hex(text)) << len;
    }
}

TEST_F(Utils, FileMd5MatchesTheSystemTool) {
    std::string big(1 << 20, '\0');
    // The shifted term changes every 512 bytes, so neighbouring stretches differ and a block read
    // twice or skipped would change the digest.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 131) ^ (i >> 9));
    // The temporary stream closes at the end of this statement, so the file is complete before
    // md5sum reads it.
    std::ofstream(dir + "/f", std::ios::binary) << big;
    // md5sum prints the file name after the 32 digits. The size check below stops the test if the
    // tool gave no digest.
    const std::string expected = testsupport::commandOutput("md5sum " + dir + "/f").substr(0, 32);
    ASSERT_EQ(expected.size(), 32u);
    EXPECT_EQ(get_file_md5(dir + "/f"), expected);
    EXPECT_EQ(md5_hex(big), expected);
    // A file that cannot be read gives an empty string, not the digest of empty input.
    EXPECT_EQ(get_file_md5(dir + "/missing"), "");
    EXPECT_EQ(get_file_md5(dir), "");  // a directory cannot be read
}

TEST(UtilsEnv, SetGetUnset) {
    set_env("OMNISETUP_TEST_VAR", "one");
    EXPECT_EQ(get_env("OMNISETUP_TEST_VAR"), "one");
    set_env("OMNISETUP_TEST_VAR", "two");
    EXPECT_EQ(get_env("OMNISETUP_TEST_VAR"), "two");
    unset_env("OMNISETUP_TEST_VAR");
    EXPECT_EQ(get_env("OMNISETUP_TEST_VAR"), "");
    // get_env answers "" for an unset variable too, so only the C function shows that it is really
    // gone.
    EXPECT_EQ(::getenv("OMNISETUP_TEST_VAR"), nullptr);
}

namespace {
// At namespace scope, so the clock function below can read it without a capture.
std::time_t clockNow = 0;
}  // namespace

TEST(UtilsTime, StopwatchMeasuresFromTheSameStart) {
    Stopwatch w([] { return clockNow; });
    clockNow = 1700000000;
    w.start();
    EXPECT_EQ(w.elapsed(), 0.0);
    clockNow += 1;
    double first = w.elapsed();
    EXPECT_GE(first, 1.0);
    clockNow += 1;
    EXPECT_GE(w.elapsed(), first);
    // Counted from start(), not from the previous reading, which would give 1 here.
    EXPECT_EQ(w.elapsed(), 2.0);
    // A clock that cannot be read says so instead of a time.
    clockNow = static_cast<std::time_t>(-1);
    EXPECT_EQ(w.elapsed(), -1);
}

TEST(UtilsTime, MsleepIsAnInterruptionPoint) {
    bool interrupted = false;
    boost::thread t([&interrupted] {
        try {
            // Up to ten seconds of short sleeps. An interruption requested before the thread gets
            // here stays pending and is delivered at the next sleep, so the test does not depend
            // on timing.
            for (int i = 0; i < 1000; ++i) msleep(10);
        } catch (const boost::thread_interrupted&) {
            interrupted = true;
        }
    });
    t.interrupt();
    t.join();
    // Safe to read without a lock, because join() has ended the thread that writes it.
    EXPECT_TRUE(interrupted);
}

TEST(UtilsTerminal, NoTerminalGivesZero) {
    if (::isatty(STDOUT_FILENO)) GTEST_SKIP() << "standard output is a terminal";
    EXPECT_EQ(get_terminal_width(), 0);
    EXPECT_EQ(get_terminal_height(), 0);
}

// The terminal's own sequence that clears its screen, byte for byte what the system's
// clear program writes for that terminal: the screen and then the lines scrolled off
// it where the terminal can, padding left out (vt100 asks for 50 ms after its
// clearing). None for a terminal that cannot clear, for a name without a description
// and for no name at all.
TEST(UtilsTerminal, TheClearSequenceIsTheOneTheClearProgramWrites) {
    for (const char* name : {"xterm", "xterm-256color", "screen", "tmux-256color", "linux", "vt100", "dumb"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(terminal_clear_sequence(name), testsupport::commandOutput("clear -T " + shell_quote(name)));
    }
    // Written out as well, so the result is pinned even where the comparison above depends on the
    // installed terminal descriptions.
    EXPECT_EQ(terminal_clear_sequence("xterm"), "\x1b[H\x1b[2J\x1b[3J");
    EXPECT_EQ(terminal_clear_sequence("vt100"), "\x1b[H\x1b[J");
    EXPECT_EQ(terminal_clear_sequence("no-such-terminal"), "");
    EXPECT_EQ(terminal_clear_sequence(""), "");
    // A name is a name, never a path to a file of the caller's choosing.
    EXPECT_EQ(terminal_clear_sequence("../../../../etc/passwd"), "");
}

TEST_F(Utils, HomeDirOfRootComesFromTheUserDatabase) {
    Log::recordLevel = 3;
    const std::string home = get_home_dir();
    EXPECT_EQ(home, testsupport::commandOutput("getent passwd $(id -u) | cut -d: -f6 | tr -d '\\n'"));
    // The line is logged when the directory is looked up, so this needs the first call in the
    // process; an earlier one would already have stored the result.
    EXPECT_NE(Log::record.str().find("DEBUG: get_home_dir: return " + home + "\n"), std::string::npos);
    Log::record.str("");
    EXPECT_EQ(get_home_dir(), home);
    EXPECT_EQ(Log::record.str(), "");  // the stored result answers at once
}

TEST(UtilsNet, SocketAddressTexts) {
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    ::inet_pton(AF_INET, "192.0.2.7", &v4.sin_addr);
    EXPECT_EQ(sockaddr_to_string(reinterpret_cast<sockaddr*>(&v4)), "192.0.2.7");
    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    ::inet_pton(AF_INET6, "2001:db8::1", &v6.sin6_addr);
    EXPECT_EQ(sockaddr_to_string(reinterpret_cast<sockaddr*>(&v6)), "2001:db8::1");
    EXPECT_RAISES(sockaddr_to_string(nullptr), errkind::unclassified, "Socket address is NULL\n");
    sockaddr unix_addr{};
    // AF_UNIX is 1 on Linux, which is the number in both messages about the family.
    unix_addr.sa_family = AF_UNIX;
    EXPECT_RAISES(sockaddr_to_string(&unix_addr), errkind::unclassified, "Unexpected protocol family: 1\n");
    addrinfo* res = nullptr;
    addrinfo hints{};
    // Keeps getaddrinfo from asking a name server.
    hints.ai_flags = AI_NUMERICHOST;
    ASSERT_EQ(::getaddrinfo("127.0.0.1", nullptr, &hints, &res), 0);
    EXPECT_EQ(addrinfo_to_string(res), "127.0.0.1");
    // Only the family in the node changes; the address it points to is still IPv4. The error must
    // therefore come from ai_family.
    res->ai_family = AF_UNIX;
    EXPECT_RAISES(addrinfo_to_string(res), errkind::unclassified, "Unknown protocol family 1\n");
    ::freeaddrinfo(res);
}

TEST(UtilsNet, InterfacesOfThisHost) {
    // Starts at a value that is unlikely to be right, so a count left unwritten shows up.
    std::size_t count = 99;
    auto list = list_interfaces(&count);
    // The list ends with one extra entry whose name is empty, which the count leaves out.
    ASSERT_EQ(list.size(), count + 1);
    EXPECT_STREQ(list.back().name, "");
    for (std::size_t i = 0; i < count; ++i) {
        // rfind with position 0 tests for a prefix: it returns 0 just when the text starts with
        // "127.".
        EXPECT_NE(std::string(list[i].addressText).rfind("127.", 0), 0u) << "loopback listed";
        in_addr parsed{};
        EXPECT_EQ(::inet_pton(AF_INET, list[i].addressText, &parsed), 1);
        EXPECT_EQ(parsed.s_addr, list[i].address.s_addr);
    }
    // get_interfaces receives a bare pointer and no size, so the caller has to provide room enough
    // for the whole list.
    std::vector<ifaceinfo_compact> compact(16384);
    EXPECT_EQ(get_interfaces(compact.data()), count);
    const char* ip = get_primary_ip();
    if (count == 0) {
        EXPECT_EQ(ip, nullptr);
    } else {
        ASSERT_NE(ip, nullptr);
        EXPECT_NE(std::string(ip).rfind("127.", 0), 0u);
    }
    const std::string host = get_host_name();
    EXPECT_FALSE(host.empty());
    EXPECT_NE(host, "localhost.localdomain");
}

TEST(UtilsNet, CompareInterfaceAddressOrdersByNameAddressMask) {
    ifaceinfo_compact a{}, b{};
    std::strcpy(a.name, "eth0");
    std::strcpy(b.name, "eth1");
    EXPECT_TRUE(compareInterfaceAddress(a, b));
    std::strcpy(b.name, "eth0");
    a.address.s_addr = htonl(0x0a000002);
    b.address.s_addr = htonl(0x0b000001);  // numerically larger, though its first byte in memory is not
    EXPECT_TRUE(compareInterfaceAddress(a, b));
    EXPECT_FALSE(compareInterfaceAddress(b, a));
    b.address = a.address;
    a.netmask.s_addr = htonl(0xffffff00);
    b.netmask.s_addr = htonl(0xffff0000);
    EXPECT_TRUE(compareInterfaceAddress(b, a));
}

// A stand-in mail command on PATH records its arguments and its input.
class SendMail : public Utils {
protected:
    void SetUp() override {
        Utils::SetUp();
        oldPath = get_env("PATH");
        // The scratch directory goes in front, so its mail is found first, while the script still
        // finds cat and dirname in the old path.
        set_env("PATH", dir + ":" + oldPath);
    }
    void TearDown() override {
        set_env("PATH", oldPath);
        Utils::TearDown();
    }
    void fake_mail(const std::string& body) {
        // The stream is closed by the end of the statement, so the script is whole before it is
        // made executable and run.
        std::ofstream(dir + "/mail") << "#!/bin/sh\n" << body;
        ::chmod((dir + "/mail").c_str(), 0755);
    }
    std::string oldPath;
};

TEST_F(SendMail, SubjectAndRecipientsReachTheCommandUnchanged) {
    fake_mail(
        "for a in \"$@\"; do printf '[%s]' \"$a\" >> \"$(dirname \"$0\")/args\"; done\n"
        "cat > \"$(dirname \"$0\")/body\"\n");
    // Quotes, a variable, both forms of command substitution and a line break: a shell would
    // change or run these if they reached it unquoted.
    const std::string subject = "it's $HOME `id` $(id) \"q\"\nline2 \xC3\xA4";
    send_mail("root@localhost admin'x@localhost", subject, "the body\n");
    // The recipients are split at the blank into two arguments, and the apostrophe in the second
    // survives.
    EXPECT_EQ(readFile(dir + "/args"), "[-s][" + subject + "][root@localhost][admin'x@localhost]");
    EXPECT_EQ(readFile(dir + "/body"), "the body\n");
    EXPECT_EQ(Log::record.str(), "");
}

TEST_F(SendMail, CommandThatFailsWithoutReadingOnlyWarns) {
    fake_mail("exit 3\n");
    // Build the message store first: its locale warnings are not what this test is about.
    const std::string expected = Messages::getMessage(msg::err_send_mail) + "\n";
    Log::record.str("");
    Log::recordLevel = 1;
    // The command exits without reading, so the write cannot finish. The test process must survive
    // the broken pipe and log exactly one warning.
    send_mail("root@localhost", "subject", std::string(1 << 20, 'b'));  // more than a pipe holds
    EXPECT_EQ(Log::record.str(), expected);
}

// The host name from a private host name and a private hosts file: a proper
// canonical name is used, a loopback or dotless one gives way to the address.
TEST(UtilsNet, HostNameFollowsTheCanonicalName) {
    // The test covers the host's /etc/hosts with its own; a bare build root may have none.
    if (::access("/etc/hosts", F_OK) != 0) GTEST_SKIP() << "no /etc/hosts on this system";
    // In the second row get_fqdn still returns the loopback name and get_host_name is what turns
    // it down; in the third the name has no dot, so get_fqdn itself returns nothing and logs why.
    const struct {
        std::string hostsLine, fqdn;
        bool usesAddress;
        std::string logLine;
    } cases[] = {
        {"10.9.8.7 omnitest.example.org omnitest", "omnitest.example.org", false, ""},
        {"127.0.1.1 localhost.localdomain omnitest", "localhost.localdomain", true, ""},
        {"10.9.8.7 omnitest", "", true, "Canonname is not correct fqdn\n"},
    };
    for (const auto& tc : cases) {
        testsupport::Isolation opt;
        opt.mountNamespace = true;
        opt.utsNamespace = true;
        // The returned text is the verdict: empty for success, otherwise the failed checks or the
        // name of the setup step that failed.
        std::string verdict = testsupport::runIsolated(opt, [&tc] {
            testsupport::Checks c;
            testsupport::quietLog(Log::debug);  // why the name is what it is: debug lines
            // 8 is the length of the name without its terminating zero.
            if (::sethostname("omnitest", 8) != 0) return std::string("sethostname");
            std::ofstream("/tmp/hosts") << tc.hostsLine << "\n";
            if (::mount("/tmp/hosts", "/etc/hosts", nullptr, MS_BIND, nullptr) != 0) return std::string("bind hosts");
            c.eq(get_fqdn(), tc.fqdn, "fqdn");
            const char* ip = get_primary_ip();
            // Mirrors the fallback for a host with no interface to take an address from.
            const std::string address = ip ? ip : "localhost";
            c.eq(get_host_name(), tc.usesAddress ? address : tc.fqdn, "host name");
            if (!tc.logLine.empty())
                c.yes(Log::record.str().find(tc.logLine) != std::string::npos, "log: " + Log::record.str());
            return c.failures;
        });
        EXPECT_EQ(verdict, "") << tc.hostsLine;
    }
}

