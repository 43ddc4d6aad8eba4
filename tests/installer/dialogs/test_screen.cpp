// The pages' text laid out for the terminal: lines broken at blanks within its
// width, and a full screen held until the operator pressed Enter.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/messagestore/Messages.h"
#include "installer/dialogs/TextDialog.h"
#include "support/LogForTesting.h"
#include "support_dialogs.h"

using dialogtest::ScriptedTerminal;

namespace {

const std::string pause = "(press Enter to continue) ";

std::string written(const std::string& text, int columns, int rows = 0, const std::string& typed = std::string()) {
    ScriptedTerminal t(typed, {}, {columns, rows});
    TextDialog::out() << SaidForTesting::text(text) << std::flush;
    return t.printed();
}

TEST(Screen, LinesBreakAtBlanksWithinTheWidth) {
    const struct {
        const char* what;
        std::string text;
        int columns;
        std::string shown;
    } rows[] = {
        {"a line that fits", "Select an action [F/q]: ", 40, "Select an action [F/q]: "},
        {"broken before the word that passes the edge",
         "The Tavix Installation and Upgrade Wizard will guide you through\n", 40,
         "The Tavix Installation and Upgrade\nWizard will guide you through\n"},
        {"a word that ends on the last column stays", "aaaa bbbb\n", 9, "aaaa bbbb\n"},
        {"a blank at the edge ends the row instead", "aaaa bbbb cc\n", 9, "aaaa bbbb\ncc\n"},
        {"a word wider than a row breaks where the row ends", "x https://www.tavix.example/legal\n", 12,
         "x\nhttps://www.\ntavix.exampl\ne/legal\n"},
        {"indents and empty lines stay; a continuation keeps the indent", "\n  item one two\n\n", 10,
         "\n  item one\n  two\n\n"},
        // The marks of a list stand out on their own, the continuation under the item's text.
        {"a bullet's item goes on under its text", "\n  * item one two\n\n", 10, "\n  * item\n    one\n    two\n\n"},
        {"and a numbered one's", "12. (*) Alpha one two\n", 14, "12. (*) Alpha\n    one two\n"},
        {"an indent the next word does not fit after is dropped", "      aaa bbbbbb\n", 9, "      aaa\nbbbbbb\n"},
        {"a new line starts at its own indent", " aa bb\ncc dd\n", 5, " aa\n bb\ncc dd\n"},
        {"letters of two bytes take one column", "\xC3\xBC\xC3\xBC\xC3\xBC \xC3\xA4\xC3\xA4\n", 5,
         "\xC3\xBC\xC3\xBC\xC3\xBC\n\xC3\xA4\xC3\xA4\n"},
        // Six ideographs of two columns each in a row of seven: three fit, then the row ends.
        {"wide characters break between them",
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0\n", 7,
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\n\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0\n"},
    };
    for (const auto& row : rows) EXPECT_EQ(written(row.text, row.columns), row.shown) << row.what;
}

// The catalogues' paragraphs were broken by hand for 80 columns: laid out in other
// columns, a line feed inside a paragraph's sentence is a blank, and every other one
// is the text's structure and stays.
TEST(Screen, AParagraphsHandBreaksAreLaidOutAgainAndItsStructureStays) {
    // A line of 66 columns that a writer broke inside its sentence, and one of 41.
    const std::string full = "There are 5 packages required for the product to function properly";
    const std::string shortLine = "Refer to Tavix release notes for the list";
    std::string ideographs;
    for (int i = 0; i < 31; ++i) ideographs += "\xE6\x97\xA5";
    const std::string two = "\xE6\x9C\xAC\xE6\x9C\xAC";
    const struct {
        const char* what;
        std::string text;
        int columns;
        std::string shown;
    } rows[] = {
        {"a full line's break inside a sentence is a blank", full + "\nwhich were not found.\n", 40,
         "There are 5 packages required for the\nproduct to function properly which were\nnot found.\n"},
        {"and at 80 columns it joins the rows it was written in", full + "\nwhich were not found.\n", 80,
         full + " which were\nnot found.\n"},
        {"a line that ends its sentence keeps its break", full + ".\nWhich were not found.\n", 80,
         full + ".\nWhich were not found.\n"},
        {"a line that introduces what follows keeps it", full + ":\nwhich were not found.\n", 80,
         full + ":\nwhich were not found.\n"},
        {"a short line ends where its writer meant it to", shortLine + "\nof systems.\n", 80,
         shortLine + "\nof systems.\n"},
        {"a blank line stays", full + "\n\nwhich were not found.\n", 80, full + "\n\nwhich were not found.\n"},
        {"an indented sample line stays", full + "\n  installer --source /srv/tavix\n", 80,
         full + "\n  installer --source /srv/tavix\n"},
        {"an indented line's own break stays", "  " + full + "\n  which were not found.\n", 80,
         "  " + full + "\n  which were not found.\n"},
        {"a list row after it stays", full + "\n* which were not found.\n", 80, full + "\n* which were not found.\n"},
        {"a list row's own break stays", "1. " + full + "\nwhich were not found.\n", 80,
         "1. " + full + "\nwhich were not found.\n"},
        {"the text's last line feed stays", full + "\n", 80, full + "\n"},
        {"a blank the line ended in makes no second one", full + " \nwhich were not found.\n", 80,
         full + " which were\nnot found.\n"},
        {"a rule under a title stays", "Select the products to install and their versions\n" + std::string(79, '=') +
                                           "\n", 80,
         "Select the products to install and their versions\n" + std::string(79, '=') + "\n"},
        // 62 columns of ideographs, then two more: joined without a blank, as East
        // Asian text has none.
        {"East Asian text joins without a blank", ideographs + "\n" + two + "\n", 80, ideographs + two + "\n"},
    };
    for (const auto& row : rows) EXPECT_EQ(written(row.text, row.columns), row.shown) << row.what;
}

std::string lines(int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) text += "line " + std::to_string(i) + "\n";
    return text;
}

// A screen of five rows: four rows of text, and the last one asks for Enter when
// more follows; a page that ends on the last row, as a prompt does, asks nothing.
TEST(Screen, AFullScreenWaitsForEnter) {
    EXPECT_EQ(written(lines(1, 4) + "Select: ", 0, 5), lines(1, 4) + "Select: ");
    EXPECT_EQ(written(lines(1, 9) + "Select: ", 0, 5, "\n\n"),
              lines(1, 4) + pause + lines(5, 8) + pause + lines(9, 9) + "Select: ");
    // Broken rows count as the rows they take. (The paragraph ends its sentence: a line
    // broken inside one is laid out again with the next.) The wait fills the 25 columns
    // exactly, and its blank would pass the edge.
    EXPECT_EQ(written("one two three four five six seven eight nine ten eleven twelve.\nSelect: ", 25, 3, "\n"),
              "one two three four five\nsix seven eight nine ten\n(press Enter to continue)eleven twelve.\nSelect: ");
}

// The wait of a full screen whose words end exactly at the terminal's edge keeps the
// cursor on its row, as a page's question does: at every width from two columns short
// of that edge to two past it, no row it writes passes the edge, and its blank before
// the answer shows where the row has room for it.
TEST(Screen, AFullScreensWaitEndingAtTheEdgeKeepsTheCursorOnItsRow) {
    const std::string broken = "(press Enter to\ncontinue) ";
    const struct {
        int columns;
        std::string wait;
    } rows[] = {{23, broken}, {24, broken}, {25, "(press Enter to continue)"}, {26, pause}, {27, pause}};
    for (const auto& row : rows) {
        // The scripted terminal echoes no Enter: the next screen follows the wait at once.
        const std::string shown = written(lines(1, 9), row.columns, 5, "\n\n");
        const std::size_t begin = shown.find("(press");
        ASSERT_NE(begin, std::string::npos) << shown;
        EXPECT_EQ(shown.substr(begin, shown.find("line", begin) - begin), row.wait) << row.columns << " columns";
    }
}

// The wait in words wider than the terminal (German at 40 columns): broken at a blank
// as the page's own lines are, never cut inside a word, and the rows it takes kept for
// it, so that no row of the page above it scrolls away unread.
TEST(Screen, AWaitWiderThanTheTerminalBreaksAtABlankAndHasItsRows) {
    ScriptedTerminal t("\n\n\n", {}, {40, 5});
    Messages::setLocale("de_DE");
    // An answer starts the screen the German wait is measured for.
    TextDialog::readLine();
    TextDialog::out() << SaidForTesting::text(lines(1, 9)) << std::flush;
    Messages::setLocale("en_US");
    const std::string wait = "(dr\xC3\xBC" "cken Sie zum Fortfahren die\nEingabetaste) ";
    EXPECT_EQ(t.printed(), lines(1, 3) + wait + lines(4, 6) + wait + lines(7, 9));
}

// What the operator answers starts a new screen: the text before it was read.
TEST(Screen, AnAnswerStartsANewScreen) {
    ScriptedTerminal t("f\n", {}, {0, 5});
    TextDialog::out() << SaidForTesting::text(lines(1, 3) + "Select: ");
    EXPECT_EQ(TextDialog::readLine(), "f");
    TextDialog::out() << SaidForTesting::text(lines(4, 7) + "Select: ") << std::flush;
    EXPECT_EQ(t.printed(), lines(1, 3) + "Select: " + lines(4, 7) + "Select: ");
}

// An answer typed at a full screen's wait, before the question was shown, answers
// that question: it is shown after it and no second line is read. Enter alone
// keeps nothing.
TEST(Screen, AnAnswerTypedAtTheWaitAnswersTheQuestion) {
    const struct {
        const char* what;
        std::string typed;
        int number;  // the answer's number, -1 for the default F
        std::string shownAfter;
    } rows[] = {
        {"typed ahead", "3\n", 3, "3\n"},
        {"Enter at the wait, the answer after the question", "\n2\n", 2, ""},
        {"blanks at the wait keep nothing", "  \n\n", -1, ""},
    };
    for (const auto& row : rows) {
        ScriptedTerminal t(row.typed, {}, {0, 5});
        TextDialog::out() << SaidForTesting::text(lines(1, 6) + "Select");
        const TextDialog::Answer answer = dialogtest::PageFrame::askAction(TextDialog::makeOptions(TextDialog::letters({'F'}), 3), 'F');
        EXPECT_EQ(answer.isNumber(), row.number >= 0) << row.what;
        if (row.number >= 0) {
            EXPECT_EQ(answer.getNumber(), row.number) << row.what;
        }
        EXPECT_EQ(t.printed(), lines(1, 4) + pause + lines(5, 6) + "Select [F/1-3]: " + row.shownAfter) << row.what;
    }
}

// Whatever is typed at a hold (a digit, a letter, several characters) answers the next
// question: shown after it, as if typed there, and no second line is read for it (the
// input ends after it). Each kind of hold: a full screen's in the page's text; and the
// one the question's own last row brings, where that row fills the screen (here its
// hint goes to a row of its own, and the wait comes as the question is shown). A
// message's own wait for Enter is no hold: its line is its Enter, skipped whole.
TEST(Screen, WhateverIsTypedAtAHoldAnswersTheNextQuestion) {
    const std::string page = "one\ntwo\nthree\nfour\nfive\nsix\n\nSelect an action or a number";
    const struct {
        const char* what;
        std::pair<int, int> size;
        std::function<void()> before;
    } holds[] = {
        {"a full screen's hold in the page", {0, 5}, [] { TextDialog::out() << SaidForTesting::text(lines(1, 6) + "Select"); }},
        {"the hold the question's last row brings", {20, 9},
         [&page] { TextDialog::out() << SaidForTesting::text(page); }},
    };
    for (const auto& hold : holds) {
        for (const std::string typed : {"4", "q", "12", "yes"}) {
            SCOPED_TRACE(std::string(hold.what) + ", typed: " + typed);
            ScriptedTerminal t(typed + "\n", {}, hold.size);
            hold.before();
            std::string answer;
            try {
                answer = dialogtest::PageFrame::askLine(TextDialog::makeOptions(TextDialog::letters({'F', 'b', 'q', 's'}), 12));
            } catch (const InputEnded&) {
                ADD_FAILURE() << "the question read a line of its own:\n" << t.printed();
                continue;
            }
            EXPECT_EQ(answer, typed);
            const std::string shown = "[F/b/q/s/1-12]: " + typed + "\n";
            EXPECT_EQ(t.printed().substr(t.printed().size() - std::min(t.printed().size(), shown.size())), shown)
                << t.printed();
        }
    }
}

// The input ends at a wait: nothing is held any more, and the next question meets
// the end of the input as ever.
TEST(Screen, NoReaderLeftLetsTheRestPass) {
    EXPECT_EQ(written(lines(1, 12), 0, 5, ""), lines(1, 4) + pause + lines(5, 12));
}

// Nothing known of the terminal: the text as written, long lines and all.
TEST(Screen, WithoutASizeTheTextPassesAsWritten) {
    const std::string text = std::string(300, 'x') + " " + lines(1, 100);
    EXPECT_EQ(written(text, 0, 0), text);
}

}  // namespace
