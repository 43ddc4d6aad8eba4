// The terminal the console tests stand on: a wait for what a key brings does not take
// the page still shown from before the key, only the page drawn after it; and the rule
// every wait of the wizard's is held to refuses each way a wait can hide its question.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "common/foundation/ShellQuote.h"
#include "common/messagestore/Messages.h"
#include "support/MessagesForTesting.h"
#include "support/Scratch.h"
#include "support_tmux.h"

namespace {

TEST(TmuxPane, AWaitAfterAKeyTakesOnlyWhatIsWrittenAfterIt) {
    testsupport::ScratchDir scratch("tmux-pane");
    // The command draws its page again, the screen cleared, only once the test lets it.
    const std::string go = scratch.path + "/go";
    ASSERT_EQ(::mkfifo(go.c_str(), 0600), 0);
    const std::string page = "printf '\\033[H\\033[2J\\033[3JPage\\nSelect [F/b]: '";
    tmuxtest::Pane pane(page + "; read answer; read word < " + shell_quote(go) + "; " + page + "; read answer");

    // Before any key: since the start, the prompt's line ended and its last space gone.
    ASSERT_TRUE(pane.waitForSinceKeys("Page\nSelect [F/b]:\n"));
    pane.type("b");
    ASSERT_TRUE(pane.waitForSinceKeys("b\n"));
    // The old page is still on the screen, but was written before the key.
    EXPECT_NE(pane.screen().find("Page\nSelect [F/b]: b\n"), std::string::npos) << pane.screen();
    EXPECT_FALSE(pane.waitForSinceKeys("Page", std::chrono::seconds(0))) << pane.writtenSinceKeys();

    std::ofstream(go) << "again\n";
    EXPECT_TRUE(pane.waitForSinceKeys("b\nPage\nSelect [F/b]:\n")) << pane.writtenSinceKeys();
}

// The sign of work as a language writes it, with its seconds.
std::string sign(const std::string& language, int seconds) {
    std::string text = MessagesForTesting::textIn(language, msg::still_working.name());
    text.replace(text.find("%s"), 2, std::to_string(seconds));
    return text;
}

// A page's question and its hold as a language writes them, printf's format.
std::string questionIn(const std::string& language) {
    return "Page\\n" + Messages::getMessageIn(language, msg::wizard_prompt_action) + " [F/q]: ";
}
std::string holdIn(const std::string& language) {
    return "Page\\n" + Messages::getMessageIn(language, msg::message_press_enter);
}
// The Japanese hold as a narrow terminal shows it: broken before its closing mark, a
// character two columns wide as the one before it, with no blank between them.
std::string japaneseHoldBrokenBeforeItsLastCharacter() {
    std::string hold = holdIn("ja_JP");
    const std::size_t lastCharacter = hold.size() - 3;
    return hold.insert(lastCharacter, "\\n");
}

// A command that writes its screen and then blocks reading the terminal, as the wizard
// does at a wait: the rule is held at that read, and must find each planted fault in a
// real terminal, at the widths the wizard's films use, and pass the two forms it allows.
// The terminal gives the cursor in columns: in a script whose characters take more
// bytes than columns (wide East Asian ones, Arabic, Thai with its marks above and
// below) the row up to the cursor is the whole question, not its first bytes.
TEST(TmuxPane, TheRuleOfAWaitRefusesEveryWayAWaitHidesItsQuestion) {
    const std::string question = "Page\\nSelect an action [F/q]: ";
    const struct {
        const char* name;
        std::string screen;  // printf's format, as the command writes it before its read
        int columns;
        const char* fault;  // empty: the wait holds
    } cases[] = {
        {"a Japanese question", questionIn("ja_JP"), 80, ""},
        {"an Arabic question", questionIn("ar"), 80, ""},
        {"a Thai question", questionIn("th_TH"), 80, ""},
        {"a Japanese hold", holdIn("ja_JP"), 80, ""},
        {"a Japanese hold broken between two wide characters", japaneseHoldBrokenBeforeItsLastCharacter(), 80, ""},
        // The password asked again ends in the full-width colon of East Asian text.
        {"a Japanese password asked again", "Page\\n" + Messages::getMessageIn("ja_JP", msg::retype_password), 80, ""},
        {"a Japanese line of a command where the question belongs", "Page\\nパッケージ一覧を読み込んでいます", 80,
         "holds neither a question nor a hold"},
        {"the page's question", question, 80, ""},
        {"a hold", "Page\\n(press Enter to continue)", 80, ""},
        {"a hold at 40 columns, broken over rows", "Page\\n(press Enter to\\ncontinue)", 40, ""},
        // The question written, then wiped with the row it stood on.
        {"the question wiped", question + "\\r\\033[2K", 80, "the cursor stands on an empty row"},
        {"the cursor on the row after it", question + "\\n", 80, "the cursor stands on an empty row"},
        {"a sign above the question", sign("en_US", 4) + "\\n" + question, 80, "the sign of work stands"},
        {"a sign after the question", question + "\\n" + sign("en_US", 4) + "\\033[A\\r\\033[24C", 80,
         "the sign of work stands"},
        // A language's sign broken over two rows by a narrow terminal.
        {"a German sign at 40 columns", sign("de_DE", 43) + "\\n" + question, 40, "the sign of work stands"},
        {"a command's line where the question belongs", "Reading package lists...", 80,
         "holds neither a question nor a hold"},
    };
    for (const auto& planted : cases) {
        SCOPED_TRACE(planted.name);
        // A process of its own, as the wizard is, below the pane's shell.
        tmuxtest::Pane pane("sh -c " + shell_quote("printf " + shell_quote(planted.screen) + "; read answer"),
                            planted.columns, 24);
        if (*planted.fault) {
            EXPECT_NONFATAL_FAILURE(pane.holdsTheWaitRule(), planted.fault);
            EXPECT_EQ(pane.waitsHeld(), 1);
            continue;
        }
        // Held once by hand, once more by the key that answers the read.
        pane.holdsTheWaitRule();
        pane.type("");
        EXPECT_EQ(pane.waitsHeld(), 2);
        EXPECT_EQ(pane.waitForExit(), 0) << pane.screen();
    }
}

// Asks a page's question in a real terminal: the language, then "number" (the number
// asked again after a refused answer) or "hold" (the wait for Enter after a text).
const std::string questionProbe = OMNISETUP_BINARY_DIR "/tests/console_question_probe";

// A question whose last row ends exactly at the terminal's right edge, asked by the
// pages themselves at every width from two columns short of that edge to two past it:
// at each, the rule of the wait holds (the question on the cursor's row, the cursor
// after it, never alone on the row below), and the answer typed there is the one read.
TEST(TmuxPane, AQuestionEndingAtTheRightEdgeWaitsOnItsRow) {
    const struct {
        const char* language;
        const char* kind;
        // The width at which the question's last row fills the row, its blank left out.
        int edge;
        const char* answer;
        const char* said;  // what the probe says once it has read the answer
    } questions[] = {
        {"en_US", "number", 58, "2", "read 2"},
        // As seen: the German number asked again in a terminal of 40 columns.
        {"de_DE", "number", 40, "2", "read 2"},
        {"ja_JP", "number", 61, "2", "read 2"},
        // The Japanese hold ends in a character two columns wide.
        {"ja_JP", "hold", 26, "", "held"},
    };
    for (const auto& asked : questions) {
        for (int columns = asked.edge - 2; columns <= asked.edge + 2; ++columns) {
            SCOPED_TRACE(std::string(asked.language) + " " + asked.kind + " at " + std::to_string(columns) +
                         " columns");
            tmuxtest::Pane pane(shell_quote(questionProbe) + " " + shell_quote(asked.language) + " " +
                                    shell_quote(asked.kind),
                                columns, 24);
            pane.type(asked.answer);
            EXPECT_EQ(pane.waitsHeld(), 1);
            EXPECT_TRUE(pane.waitForSinceKeys(std::string(asked.said) + "\n")) << pane.writtenSinceKeys();
            EXPECT_EQ(pane.waitForExit(), 0) << pane.screen();
        }
    }
}

// A wizard whose shell is slow to start it: the keys typed at once wait until its
// question does, where they were typed before the wizard was there to wait.
TEST(TmuxPane, KeysTypedAtOnceWaitForTheQuestionOfACommandStartedLate) {
    tmuxtest::Pane pane("i=0; while [ $i -lt 200000 ]; do i=$((i+1)); done; " + shell_quote(questionProbe) +
                        " en_US number");
    pane.type("2");
    EXPECT_EQ(pane.waitsHeld(), 1);
    EXPECT_EQ(pane.waitForExit(), 0) << pane.screen();
}

// A termination whose signal another thread took, recorded as the question begins
// to wait: the wait wakes and the run ends as interrupted, at a page's question and
// at a hold, where a wait that looked at the state only before its read would wait
// for the operator's next line.
TEST(TmuxPane, AWaitEndsForATerminationAnotherThreadRecorded) {
    for (const char* kind : {"number", "hold"}) {
        SCOPED_TRACE(kind);
        tmuxtest::Pane pane(shell_quote(questionProbe) + " en_US " + kind + " elsewhere");
        ASSERT_TRUE(pane.waitForSinceKeys("recording\n")) << pane.screen();
        EXPECT_EQ(pane.waitForExit(std::chrono::seconds(20)), 2) << pane.screen();
        EXPECT_NE(pane.screen().find("interrupted by signal 2\n"), std::string::npos) << pane.screen();
    }
}

}  // namespace
