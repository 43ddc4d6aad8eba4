// The terminal frame of the console pages: answers parsed from typed lines, the
// options text, text and password input, the wait for Enter, and the end of input
// or a termination signal while a page waits.
#include <gtest/gtest.h>

#include <signal.h>

#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "installer/dialogs/TextDialog.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/LogForTesting.h"
#include "support_dialogs.h"

using dialogtest::ScriptedTerminal;

namespace {

// The operator's own doing: one line, no advice about packages.
constexpr ErrorKind lostInput = errkind::user;
const std::string lostText = "You have just finished your session by pressing Ctrl + D.\n";

struct ParseCase {
    const char* typed;
    TextDialog::Answer::Kind kind;
    int value;
};

TEST(TextDialogAnswer, ParsesLettersAndNumbers) {
    const ParseCase cases[] = {
        {"f", TextDialog::Answer::Action, 'F'},
        {"F", TextDialog::Answer::Action, 'F'},
        {"q", TextDialog::Answer::Action, 'Q'},
        {"7", TextDialog::Answer::Number, 7},
        {"0", TextDialog::Answer::Number, 0},
        {"007", TextDialog::Answer::Number, 7},
        {"2147483647", TextDialog::Answer::Number, 2147483647},
        {"2147483648", TextDialog::Answer::Invalid, -1},
        {"99999999999999999999999", TextDialog::Answer::Invalid, -1},
        {"", TextDialog::Answer::Invalid, -1},
        {"?", TextDialog::Answer::Invalid, -1},
        {"ff", TextDialog::Answer::Invalid, -1},
        {" f", TextDialog::Answer::Invalid, -1},
        {"f ", TextDialog::Answer::Invalid, -1},
        {" 7", TextDialog::Answer::Invalid, -1},
        {"+7", TextDialog::Answer::Invalid, -1},
        {"-1", TextDialog::Answer::Invalid, -1},
        {"1a", TextDialog::Answer::Invalid, -1},
    };
    for (const auto& c : cases) {
        const TextDialog::Answer a = TextDialog::parseAnswer(c.typed);
        EXPECT_EQ(a.getKind(), c.kind) << '"' << c.typed << '"';
        EXPECT_EQ(a.isAction(), c.kind == TextDialog::Answer::Action) << c.typed;
        EXPECT_EQ(a.isNumber(), c.kind == TextDialog::Answer::Number) << c.typed;
        // An action carries its letter; anything else its number (-1 when invalid).
        const int carried = a.isAction() ? a.getAction() : a.getNumber();
        EXPECT_EQ(carried, c.value) << c.typed;
    }
}

TEST(TextDialogAnswer, OptionsTextOfNumberedPages) {
    const AnswerHint pages = TextDialog::letters({'F', 'b', 'q'});
    const AnswerHint releases = TextDialog::letters({'F', 'b', 'q', 's'});
    const struct {
        const AnswerHint& letters;
        int count;
        const char* expected;
    } cases[] = {
        {pages, 0, "b/q"},         {releases, 0, "b/q"},         {pages, 1, "F/b/q/1"},
        {pages, 12, "F/b/q/1-12"}, {releases, 3, "F/b/q/s/1-3"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextDialog::makeOptions(c.letters, c.count).text(), c.expected) << c.count;
    // The letters alone, and the numbers of a choice alone.
    EXPECT_EQ(TextDialog::letters({'Y', 'n'}).text(), "Y/n");
    EXPECT_EQ(TextDialog::letters({'Q'}).text(), "Q");
    EXPECT_EQ(TextDialog::letters({}).text(), "");
    EXPECT_EQ(TextDialog::numbers(1).text(), "1");
    EXPECT_EQ(TextDialog::numbers(4).text(), "1-4");
}

// An empty line is the default; the options follow a blank in brackets.
TEST(TextDialogInput, AskActionTakesTheDefaultForAnEmptyLine) {
    ScriptedTerminal t("\nn\n12\n");
    EXPECT_EQ(dialogtest::PageFrame::askAction(TextDialog::letters({'F', 'q'}), 'F').getAction(), 'F');
    EXPECT_EQ(dialogtest::PageFrame::askAction(TextDialog::letters({'F', 'q'}), 'F').getAction(), 'N');
    EXPECT_EQ(dialogtest::PageFrame::askAction(TextDialog::letters({}), 'F').getNumber(), 12);
    EXPECT_EQ(t.printed(), " [F/q]:  [F/q]: ");
}

// Ctrl+D before any character: the wizard ends with the lost-session text, from
// every kind of read.
TEST(TextDialogInput, EndOfInputEndsTheSession) {
    InputEnded ended;
    {
        ScriptedTerminal t("");
        EXPECT_RAISES_INTO(ended, dialogtest::PageFrame::askAction(TextDialog::letters({'F', 'q'}), 'F'), lostInput,
                           lostText);
    }
    {
        ScriptedTerminal t("");
        EXPECT_RAISES_INTO(ended, TextDialog::askText(SaidForTesting::text("Name"), SaidForTesting::setting("x")), lostInput, lostText);
    }
    {
        ScriptedTerminal t("half a line");
        EXPECT_RAISES_INTO(ended, TextDialog::pressEnter(SaidForTesting::text("Read me")), lostInput, lostText);
    }
    {
        ScriptedTerminal t("");
        EXPECT_RAISES_INTO(ended, TextDialog::readPassword(), lostInput, lostText);
    }
}

TEST(TextDialogInput, AskTextShowsTheDefaultAndTakesItForAnEmptyLine) {
    ScriptedTerminal t("\ntyped value\n");
    EXPECT_EQ(TextDialog::askText(SaidForTesting::text("Host"), SaidForTesting::setting("example")), "example");
    EXPECT_EQ(TextDialog::askText(SaidForTesting::text("Host"), SaidForTesting::setting("")), "typed value");
    EXPECT_EQ(t.printed(), "Host [example]: Host: ");
}

// A typed question starts a row of its own after a line of text that ends inside a
// sentence, such as a refused value's text or a setting's description: that line feed
// is the page's, not a paragraph's broken by hand, and the question does not run on
// after the text's last word where the row has room for it.
TEST(TextDialogInput, ATypedQuestionStartsItsOwnRowAfterAnUnfinishedLine) {
    const std::string refused = "Die Einstellung 'Backups' konnte wegen eines ungültigen Werts ('maybe') nicht "
                                "übernommen werden";
    const auto askText = +[](const Said& prompt, const std::string& offered) {
        return TextDialog::askText(prompt, SaidForTesting::setting(offered));
    };
    const struct {
        const char* what;
        int columns;
        std::vector<std::string> passwords;
        std::string (*ask)(const Said&, const std::string&);
        const char* printed;
    } cases[] = {
        {"a text at 40 columns", 40, {}, askText,
         "Die Einstellung 'Backups' konnte wegen\neines ungültigen Werts ('maybe') nicht\nübernommen werden\n"
         "Backups [yes]: "},
        {"a text at 80 columns", 80, {}, askText,
         "Die Einstellung 'Backups' konnte wegen eines ungültigen Werts ('maybe') nicht\nübernommen werden\n"
         "Backups [yes]: "},
        {"a password at 40 columns", 40, {"pw", "pw"}, &TextDialog::askPassword,
         "Die Einstellung 'Backups' konnte wegen\neines ungültigen Werts ('maybe') nicht\nübernommen werden\n"
         "Backups [***]: Retype password: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedTerminal t("no\n", c.passwords, {c.columns, 0});
        TextDialog::out() << SaidForTesting::text(refused) << lineBreak;
        c.ask(SaidForTesting::text("Backups"), c.passwords.empty() ? "yes" : "old");
        EXPECT_EQ(t.printed(), c.printed);
    }
}

TEST(TextDialogInput, PressEnterSkipsTheWholeLineAndLogsTheText) {
    ScriptedTerminal t("anything typed\nnext\n");
    TextDialog::pressEnter(SaidForTesting::text("Caution: read me"));
    EXPECT_EQ(t.printed(), "\n\nCaution: read me\n(press Enter to continue) ");
    EXPECT_EQ(TextDialog::readLine(), "next");
    EXPECT_NE(Log::record.str().find("Caution: read me"), std::string::npos) << Log::record.str();
}

TEST(TextDialogInput, HeaderClearsTheScreenUnlessTheNoClearSettingIsOn) {
    ScriptedTerminal t("");
    TextDialog::printHeader(SaidForTesting::text("Title"));
    EXPECT_EQ(t.clears, 0);
    TextDialog::setClearScreen(true);
    TextDialog::printHeader(SaidForTesting::text("Second"));
    EXPECT_EQ(t.clears, 1);
    EXPECT_EQ(t.printed(), dialogtest::header("Title") + "Second\n" + std::string(79, '=') + "\n\n");
}

// The rule under the title is 79 columns wide, or as wide as a narrower terminal:
// never broken over two rows.
TEST(TextDialogInput, TheRuleFitsTheTerminal) {
    const struct {
        int columns;
        std::size_t rule;
    } rows[] = {{0, 79}, {200, 79}, {79, 79}, {40, 40}};
    for (const auto& row : rows) {
        ScriptedTerminal t("", {}, {row.columns, 0});
        TextDialog::printHeader(SaidForTesting::text("Title"));
        TextDialog::out() << std::flush;
        EXPECT_EQ(t.printed(), "\n\n\n\n\nTitle\n" + std::string(row.rule, '=') + "\n\n") << row.columns;
    }
}

// A password typed twice alike; with a default, an empty entry takes it; the default
// shows as stars only; neither entry reaches the screen or the log.
TEST(TextDialogPassword, AsksTwiceAndNeverShowsOrLogsIt) {
    const struct {
        const char* defaultValue;
        std::vector<std::string> entries;
        const char* result;
        const char* printed;
    } cases[] = {
        {"", {"s3cret", "s3cret"}, "s3cret", "Password: Retype password: "},
        {"", {"", "", "s3cret", "s3cret"}, "s3cret", "Password: Password: Password: Retype password: "},
        {"",
         {"s3cret", "other", "s3cret", "s3cret"},
         "s3cret",
         "Password: Retype password: The specified passwords do not match\nPassword: Retype password: "},
        {"old-pw", {""}, "old-pw", "Password [******]: "},
        {"old-pw", {"s3cret", "s3cret"}, "s3cret", "Password [******]: Retype password: "},
    };
    for (const auto& c : cases) {
        ScriptedTerminal t("", c.entries);
        EXPECT_EQ(TextDialog::askPassword(SaidForTesting::text("Password"), c.defaultValue), c.result);
        EXPECT_EQ(t.printed(), c.printed);
        EXPECT_TRUE(t.passwords.empty()) << c.printed;
        EXPECT_EQ(Log::record.str().find("s3cret"), std::string::npos) << Log::record.str();
        EXPECT_EQ(Log::record.str().find("old-pw"), std::string::npos) << Log::record.str();
    }
}

// A password without a default once the input has ended: the session ends instead
// of asking for ever.
TEST(TextDialogPassword, EndOfInputEndsTheQuestion) {
    ScriptedTerminal t("", {"", ""});
    InputEnded ended;
    EXPECT_RAISES_INTO(ended, TextDialog::askPassword(SaidForTesting::text("Password"), ""), lostInput, lostText);
}

// Every way a page waits for the operator, and the page header, which checks first.
const struct WaitingRead {
    const char* what;
    void (*read)();
    bool reads;  // waits for input (the header does not)
} waitingReads[] = {
    {"askAction", [] { dialogtest::PageFrame::askAction(TextDialog::letters({'F', 'q'}), 'F'); }, true},
    {"askText", [] { TextDialog::askText(SaidForTesting::text("Name"), SaidForTesting::setting("")); }, true},
    {"pressEnter", [] { TextDialog::pressEnter(SaidForTesting::text("text")); }, true},
    {"readPassword", [] { TextDialog::readPassword(); }, true},
    {"printHeader", [] { TextDialog::printHeader(SaidForTesting::text("title")); }, false},
};

// The read must leave by the interruption of that signal, not by an error.
void expectInterrupted(const WaitingRead& r, int signal) {
    try {
        r.read();
        ADD_FAILURE() << r.what << " went on";
    } catch (const Progress::Interrupted& i) {
        EXPECT_EQ(i.signal, signal) << r.what;
    } catch (const error& e) {
        ADD_FAILURE() << r.what << ": " << e.getMessage();
    }
}

// A termination recorded while a page waits: the interruption leaves the page, not
// the lost-session error, even where the read found the input at its end.
TEST(TextDialogSignals, RecordedTerminationLeavesEveryRead) {
    testsupport::expectIsolated(testsupport::privateTmpAndIpc, [] {
        for (const auto& r : waitingReads) {
            ScriptedTerminal t("");
            Progress::setTerminationSignal(SIGTERM);
            expectInterrupted(r, SIGTERM);
        }
    });
}

// Input whose read a signal cuts short, as it does a blocked read when the handler
// does not restart system calls: the read ends without a line.
class InterruptedInput : public std::streambuf {
protected:
    int_type underflow() override {
        Progress::setTerminationSignal(SIGINT);
        return traits_type::eof();
    }
};

// A signal during the read is the interruption, never the end of the session.
TEST(TextDialogSignals, SignalDuringTheReadIsTheInterruption) {
    testsupport::expectIsolated(testsupport::privateTmpAndIpc, [] {
        for (const auto& r : waitingReads) {
            if (!r.reads) continue;
            InterruptedInput buffer;
            std::istream input(&buffer);
            std::ostringstream output;
            TextDialog::Terminal t;
            t.in = &input;
            t.out = &output;
            t.readSecret = [](std::string&) {
                Progress::setTerminationSignal(SIGINT);
                return false;
            };
            t.clearScreen = false;
            TextDialog::TerminalScope scope(t);
            expectInterrupted(r, SIGINT);
        }
    });
}

}  // namespace
