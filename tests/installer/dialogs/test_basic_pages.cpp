// The welcome, message, prompt and yes/no pages and the factory that makes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/messagestore/Messages.h"
#include "installer/dialogs/DlgMaker.h"
#include "installer/dialogs/TextBasicPages.h"
#include "messages/Addresses.h"
#include "support/LogForTesting.h"
#include "support_dialogs.h"

using dialogtest::ScriptedTerminal;

namespace {

// The welcome page as the operator sees it.
std::string helloPage() {
    // The title has two lines, and the rule that header() adds stands below the second. Unlike
    // page() in the advanced settings test, the result already includes the options, as they are
    // the same in every case.
    return dialogtest::header(
               "The Tavix Installation and Upgrade Wizard will guide you through\n"
               "the installation or upgrade process.") +
           "------ IMPORTANT ------\n"
           "\n"
           "* New installation of product(s) should be performed on clean servers only.\n"
           "\n"
           "* Before upgrading Tavix, be sure to back up your data.\n"
           "\n"
           "* By using this Wizard you agree to the terms and conditions described at\n"
           "  " OM_LEGAL_TERMS_URL
           " and those of the Tavix End User\n"
           "  License Agreement.\n"
           "\n" +
           dialogtest::legendHeader + dialogtest::forwardLine + dialogtest::quitLine + "\nSelect an action [F/q]: ";
}

// An empty line, "f" and "n" all go forward. In "b\n3\n?\nQ\n" the first three lines are refused,
// back included, and Q quits after 3 retries.
TEST(WelcomePage, AcceptsForwardAndQuitOnly) {
    const struct {
        const char* typed;
        Dialog::Result result;
        int retries;
    } cases[] = {
        {"\n", Dialog::Forward, 0},  {"f\n", Dialog::Forward, 0}, {"n\n", Dialog::Forward, 0},
        {"N\n", Dialog::Forward, 0}, {"q\n", Dialog::Quit, 0},    {"b\n3\n?\nQ\n", Dialog::Quit, 3},
    };
    for (const auto& c : cases) {
        ScriptedTerminal t(c.typed);
        const auto page = DlgMaker::create()->createHello();
        EXPECT_EQ(page->show(), c.result) << c.typed;
        std::string expected = helloPage();
        // One retry text with the options for each refused line; the page itself is printed once.
        for (int i = 0; i < c.retries; ++i) expected += dialogtest::actionRetry + " [F/q]: ";
        EXPECT_EQ(t.printed(), expected) << c.typed;
    }
}

// A locale whose language the pages cannot speak: the welcome page says, below its
// text, that they are in English and why.
TEST(WelcomePage, SaysWhyThePagesAreInEnglish) {
    ScriptedTerminal t("q\n");
    Messages::setLocale("de_DE.ISO-8859-1");
    const auto page = DlgMaker::create()->createHello();
    EXPECT_EQ(page->show(), Dialog::Quit);
    // The locale is set for the whole process, so it is put back for the tests that follow. The
    // check before it is an EXPECT, which does not return on failure, so this line is still
    // reached.
    Messages::setLocale("en_US");
    std::string expected = helloPage();
    // The notice belongs directly before the legend, with an empty line after it. If the legend
    // header were not in the page, find() would give npos and insert() would throw.
    expected.insert(expected.find(dialogtest::legendHeader),
                    "The texts are shown in English: the locale de_DE.ISO-8859-1 does not use UTF-8.\n\n");
    EXPECT_EQ(t.printed(), expected);
}

// The welcome page in German at 40 columns: each bullet's text goes on under its
// text, not under the bullet.
TEST(WelcomePage, InANarrowTerminalBulletsGoOnUnderTheirText) {
    // 40 columns and no row count: one nonzero number is enough for the terminal to report a size.
    ScriptedTerminal t("q\n", {}, {40, 0});
    Messages::setLocale("de_DE");
    EXPECT_EQ(DlgMaker::create()->createHello()->show(), Dialog::Quit);
    Messages::setLocale("en_US");
    // The line breaks are part of the searched text, so each break has to fall exactly here. "*
    // Neuinstallationen von Produkten" takes 33 columns, and a space with "sollten" would make it
    // 41, so that word moves to the next line, indented by two.
    for (const char* bullet : {"\n* Neuinstallationen von Produkten\n  sollten nur auf sauberen Servern\n  erfolgen.\n",
                               "\n* Sichern Sie Ihre Daten, bevor Sie ein\n  Upgrade von Tavix durchf\xC3\xBChren.\n"})
        EXPECT_NE(t.printed().find(bullet), std::string::npos) << bullet << "\n" << t.printed();
}

// Letters and whole words count in any case, but blanks are not trimmed: "yes " and " y" are asked
// again. An empty line means Yes only where yes is the default. On the other page it is refused
// rather than taken as No, so "\n\nYes\n" gives Yes after 2 retries.
TEST(YesNoPage, AnswersByDefault) {
    const struct {
        bool defaultYes;
        const char* typed;
        Dialog::Result result;
        int retries;
    } cases[] = {
        {true, "\n", Dialog::Yes, 0},      {true, "Y\n", Dialog::Yes, 0},       {true, "YES\n", Dialog::Yes, 0},
        {true, "yEs\n", Dialog::Yes, 0},   {true, "N\n", Dialog::No, 0},        {true, "No\n", Dialog::No, 0},
        {true, "yep\nn\n", Dialog::No, 1}, {true, "yes \ny\n", Dialog::Yes, 1}, {true, " y\ny\n", Dialog::Yes, 1},
        {false, "\nn\n", Dialog::No, 1},   {false, "y\n", Dialog::Yes, 0},      {false, "\n\nYes\n", Dialog::Yes, 2},
    };
    for (const auto& c : cases) {
        ScriptedTerminal t(c.typed);
        const auto maker = DlgMaker::create();
        const auto page = c.defaultYes ? maker->createYesNo(SaidForTesting::text("Go on?"))
                                       : maker->createYesNoDefaultNo(SaidForTesting::text("Go on?"));
        EXPECT_EQ(page->defaultYes, c.defaultYes);
        EXPECT_EQ(page->show(), c.result) << c.typed;
        // There is no capital in [y/n] because an empty line has no answer there.
        const std::string options = c.defaultYes ? " [Y/n]: " : " [y/n]: ";
        std::string expected = "\nGo on?" + options;
        for (int i = 0; i < c.retries; ++i) expected += "Type Y for yes or N for no" + options;
        EXPECT_EQ(t.printed(), expected) << c.typed;
    }
}

// The typed line is read and dropped. An empty text keeps the same frame: two line breaks, the
// text, then the request for Enter on a line of its own.
TEST(MessagePage, ReturnsDoneAfterEnterWhateverWasTyped) {
    for (const char* text : {"", "A notice\nof two lines"}) {
        ScriptedTerminal t("whatever\n");
        EXPECT_EQ(DlgMaker::create()->createMessage(SaidForTesting::text(text))->show(), Dialog::Done);
        EXPECT_EQ(t.printed(), "\n\n" + std::string(text) + "\n(press Enter to continue) ");
    }
}

// Both prompts read from one terminal: the first takes the empty line, the second takes "typed".
TEST(PromptPage, StoresTheLineOrTheDefault) {
    ScriptedTerminal t("\ntyped\n");
    const auto maker = DlgMaker::create();
    const auto withDefault = maker->createPrompt(SaidForTesting::text("Directory"), SaidForTesting::setting("/opt"));
    // The default is not stored in advance: answer stays empty until show() has read a line.
    EXPECT_EQ(withDefault->answer, "");
    EXPECT_EQ(withDefault->show(), Dialog::Done);
    EXPECT_EQ(withDefault->answer, "/opt");
    const auto typed = maker->createPrompt(SaidForTesting::text("Directory"), SaidForTesting::setting("/opt"));
    EXPECT_EQ(typed->show(), Dialog::Done);
    EXPECT_EQ(typed->answer, "typed");
    // The prompts stand on one line because the operator's Enter is not echoed to the output. The
    // default is shown both times, also where it is not used.
    EXPECT_EQ(t.printed(), "Directory [/opt]: Directory [/opt]: ");
}

// Every creator makes a new text page of its kind.
TEST(DialogFactory, EveryCreatorMakesANewTextPage) {
    // One maker serves all the calls, so that a page it kept and handed out twice would be
    // noticed.
    const auto maker = DlgMaker::create();
    const auto hello1 = maker->createHello();
    const auto hello2 = maker->createHello();
    // Both pages are still alive here, so equal addresses could only mean the same object.
    EXPECT_NE(hello1.get(), hello2.get());
    EXPECT_NE(dynamic_cast<TextDlgHello*>(hello1.get()), nullptr);
    // The unnamed page lives until the end of the full expression, so the pointer from get() is
    // valid during the cast and the comparison.
    EXPECT_NE(dynamic_cast<TextDlgMessage*>(maker->createMessage(SaidForTesting::text("m")).get()), nullptr);
    EXPECT_NE(dynamic_cast<TextDlgPrompt*>(maker->createPrompt(SaidForTesting::text("p"), SaidForTesting::setting("d")).get()), nullptr);
    const auto yes = maker->createYesNo(SaidForTesting::text("q"));
    const auto no = maker->createYesNoDefaultNo(SaidForTesting::text("q"));
    EXPECT_NE(dynamic_cast<TextDlgYesNo*>(yes.get()), nullptr);
    EXPECT_NE(dynamic_cast<TextDlgYesNo*>(no.get()), nullptr);
    EXPECT_EQ(yes->question.text(), "q");
    // Both yes/no creators make the same class; only defaultYes tells their pages apart.
    EXPECT_TRUE(yes->defaultYes);
    EXPECT_FALSE(no->defaultYes);
    DownloadSettings settings;
    settings.source = "/media/x/";
    const auto advanced = maker->createAdvSettings(settings);
    EXPECT_EQ(advanced->settings.source, "/media/x/");
    // A new page offers the way back; a caller that wants only Quit sets the flag before show().
    EXPECT_FALSE(advanced->quitOnly);
}

}  // namespace
