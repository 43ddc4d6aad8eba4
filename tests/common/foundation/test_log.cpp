#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/Messages.h"
#include "support/Commands.h"
#include "support/ErrorChecks.h"
#include "support/LogForTesting.h"
#include "support/Scratch.h"

namespace {

using testsupport::readFile;

// Everything written to standard error while it lives.
class StderrCapture {
public:
    StderrCapture() {
        std::fflush(stderr);
        file = std::tmpfile();
        saved = ::dup(2);
        ::dup2(::fileno(file), 2);
    }
    ~StderrCapture() { restore(); }
    std::string text() {
        restore();
        std::rewind(file);
        std::string out;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) out.append(buf, n);
        return out;
    }

private:
    void restore() {
        if (saved >= 0) {
            std::fflush(stderr);
            ::dup2(saved, 2);
            ::close(saved);
            saved = -1;
        }
    }
    FILE* file;
    int saved;
};

const std::string prefixRe = R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{6}\] )";

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Messages::setLocale("en_US");
        Log::resetForTesting();
    }
    void TearDown() override { Log::resetForTesting(); }
    testsupport::ScratchDir scratch{"omnisetup-log-test"};
    const std::string dir = scratch.path;
    const std::string path = dir + "/omnisetup3.log";
};

}  // namespace

TEST_F(LogTest, LinesBeforeOpenLandAtTheHeadOfTheFileWithTheirPrefixes) {
    LogLineForTesting(2) << "first";
    LogLineForTesting(2) << "second " << 2;
    Log::openFile(path, true);
    LogLineForTesting(2) << "third";
    EXPECT_TRUE(std::regex_match(readFile(path),
                                 std::regex(prefixRe + "first\n" + prefixRe + "second 2\n" + prefixRe + "third\n")))
        << readFile(path);
    EXPECT_EQ(Log::getFileName(), path);
    EXPECT_EQ(Log::preOpenBuffer.str(), "");
}

TEST_F(LogTest, FileIsCreatedPrivateAndAppendedUnlessTruncated) {
    ::umask(022);
    Log::openFile(path, true);
    LogLineForTesting(2) << "one";
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(::umask(022), 022u);  // the previous mask is restored
    Log::openFile(path, false);
    LogLineForTesting(2) << "two";
    EXPECT_TRUE(std::regex_match(readFile(path), std::regex(prefixRe + "one\n" + prefixRe + "two\n")));
    Log::openFile(path, true);
    LogLineForTesting(2) << "three";
    EXPECT_TRUE(std::regex_match(readFile(path), std::regex(prefixRe + "three\n")));
}

TEST_F(LogTest, ChildProcessesDoNotInheritTheLogFile) {
    Log::openFile(path, true);
    LogLineForTesting(2) << "open";
    // A command run by the installer lists its own descriptors: the log must not be among them.
    EXPECT_EQ(testsupport::descriptorsInACommand(path), "0\n");
}

// The file is written a statement at a time: whatever way a process ends right after
// a statement (an _exit that runs no destructor, a kill), every finished statement
// is in the file, raw parts and status lines included, and nothing is written twice.
TEST_F(LogTest, EveryFinishedStatementSurvivesAnAbruptEnd) {
    struct Ending {
        const char* name;
        void (*end)();
    };
    const Ending endings[] = {
        {"_exit", [] { ::_exit(0); }},
        {"kill", [] { ::kill(::getpid(), SIGKILL); }},
    };
    for (const Ending& ending : endings) {
        Log::openFile(path, true);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LogLineForTesting(2) << "first " << 1 << " line";
            LogLineForTesting(2, Log::raw) << "raw part";
            LogLineForTesting(2, Log::status) << "status";
            ending.end();
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(std::regex_match(readFile(path), std::regex(prefixRe + "first 1 line\n" + prefixRe +
                                                                "raw part" + "status\n")))
            << ending.name << ": " << readFile(path);
    }
}

TEST_F(LogTest, ConsoleMessagesOnAnAppendedFileStartAtItsEnd) {
    Log::openFile(path, true);
    LogLineForTesting(2) << "earlier run";
    Log::openFile(path, false);
    Log::ConsoleMessages cm;
    LogLineForTesting(2) << "this run";
    std::string all = cm.get_log(100000);
    EXPECT_TRUE(std::regex_match(all, std::regex(prefixRe + "this run\n"))) << all;
}

TEST_F(LogTest, PrefixHasMicrosecondsAndNestingMarks) {
    Log::openFile(path, true);
    Log::nesting = 2;
    LogLineForTesting(2) << "nested";
    Log::nesting = 0;
    EXPECT_TRUE(std::regex_match(readFile(path), std::regex(prefixRe + "##nested\n"))) << readFile(path);
}

TEST_F(LogTest, EmptyPartsShowAsTilde) {
    Log::openFile(path, true);
    LogLineForTesting(2) << "a" << std::string() << "b";
    LogLineForTesting(2) << "";
    EXPECT_TRUE(std::regex_match(readFile(path), std::regex(prefixRe + "a~emptyb\n" + prefixRe + "~empty\n")));
}

TEST_F(LogTest, LevelsRouteToConsoleFileAndRecord) {
    Log::openFile(path, true);
    StderrCapture err;
    LogLineForTesting(0) << "zero";
    LogLineForTesting(1) << "one";
    LogLineForTesting(2) << "two";
    DebugLog() << "three";
    EXPECT_EQ(err.text(), "zero\n");
    EXPECT_EQ(Log::record.str(), "zero\none\n");
    EXPECT_TRUE(
        std::regex_match(readFile(path), std::regex(prefixRe + "zero\n" + prefixRe + "one\n" + prefixRe + "two\n")));
    Log::fileLevel = 3;
    DebugLog() << "dbg";
    EXPECT_NE(readFile(path).find("] dbg\n"), std::string::npos);
}

TEST_F(LogTest, SkippedDebugLineKeepsLineStartAndRawChunkNeverRearmsIt) {
    Log::openFile(path, true);
    DebugLog() << "hidden";  // above the file level: no file text, line start unchanged
    LogLineForTesting(2) << "shown";
    { LogLineForTesting(2, false) << "raw "; }
    DebugLog() << "hidden again";  // ends no line in the file
    LogLineForTesting(2) << "continued";
    LogLineForTesting(2) << "next";
    EXPECT_TRUE(std::regex_match(readFile(path),
                                 std::regex(prefixRe + "shown\n" + prefixRe + "raw continued\n" + prefixRe + "next\n")))
        << readFile(path);
}

TEST_F(LogTest, ConsoleStatusLinesEraseThemselves) {
    Log::statusLineEnabled = true;
    Log::openFile(path, true);
    StderrCapture err;
    { LogLineForTesting(0, Log::console_status) << "0123456789"; }
    { LogLineForTesting(0, Log::console_status) << "abcd"; }
    EXPECT_EQ(err.text(), "0123456789\r\x1b[Jabcd");
    EXPECT_EQ(readFile(path), "");  // kind 2 never reaches the file
    EXPECT_EQ(Log::record.str(), "");
}

// A status line wider than the console (the wait for a silent host names the host and
// its seconds): laid out at blanks as the console's lines are, and wiped whole, every
// row of it, by the next status line, by any other line, or when cleared. A word too
// long for a row goes on in the rows the terminal wraps it to, and those go too. Kept,
// it stays, and the console goes on below it.
TEST_F(LogTest, StatusLinesWiderThanTheConsoleGoWhole) {
    const std::string waiting = "Downloading file a: waiting for host to answer";
    const std::string shown = "Downloading file a:\n  waiting for host\n  to answer";
    const std::string threeRowsUp = "\r\x1b[A\x1b[A\x1b[J";
    const struct {
        const char* what;
        std::string status;
        std::string laidOut;
        std::function<void()> after;
        std::string then;
    } rows[] = {
        {"another status line", waiting, shown, [] { LogLineForTesting(0, Log::console_status) << "short"; }, threeRowsUp + "short"},
        {"a line", waiting, shown, [] { LogLineForTesting(0) << "next"; }, threeRowsUp + "next\n"},
        {"a program's output", waiting, shown, [] { LogLineForTesting(0, false).writeRaw("out\n", 4); }, threeRowsUp + "out\n"},
        {"cleared", waiting, shown, [] { Log::clearStatusLine(); }, threeRowsUp},
        {"kept", waiting, shown, [] { Log::keepStatusLine(); LogLineForTesting(0) << "next"; }, "\nnext\n"},
        {"a word wider than a row", std::string(45, 'w'), std::string(45, 'w'), [] { Log::clearStatusLine(); },
         threeRowsUp},
    };
    for (const auto& row : rows) {
        Log::resetForTesting();
        Log::statusLineEnabled = true;
        Log::consoleColumns = 20;
        StderrCapture err;
        { LogLineForTesting(0, Log::console_status) << row.status; }
        row.after();
        EXPECT_EQ(err.text(), row.laidOut + row.then) << row.what;
    }
}

// Status lines are drawn in place wherever the console is a terminal (the driver
// enables them), whatever the language: they are laid out and wiped by the rows they
// take in cells, so no script is left out.
TEST_F(LogTest, StatusLinesAreDrawnInEveryLanguage) {
    for (const auto& [name, language] : Messages::getLanguageList()) {
        Messages::setLocale(language);
        Log::statusLineEnabled = false;
        EXPECT_FALSE(Log::isStatusLineSupported()) << language;
        Log::statusLineEnabled = true;
        EXPECT_TRUE(Log::isStatusLineSupported()) << language;
    }
}

// A status line of a script drawn two columns a character (the sign of work in
// Japanese) on a console narrower than it: laid out in rows of the console's cells,
// and wiped whole, both rows, by the next status line and by the line after it.
TEST_F(LogTest, AStatusLineOfWideCharactersIsLaidOutAndWipedByItsCells) {
    Messages::setLocale("ja_JP");
    Log::statusLineEnabled = true;
    Log::consoleColumns = 20;
    Log::openFile(path, true);
    StderrCapture err;
    { LogLineForTesting(0, Log::console_status) << "まだ処理中です（経過 12 秒）..."; }
    { LogLineForTesting(0, Log::console_status) << "まだ処理中です（経過 13 秒）..."; }
    LogLineForTesting(0) << "after";
    EXPECT_EQ(err.text(),
              "まだ処理中です（経過\n  12 秒）...\r\x1b[A\x1b[J"
              "まだ処理中です（経過\n  13 秒）...\r\x1b[A\x1b[Jafter\n");
    // The console's own: the file keeps the line after it alone.
    EXPECT_TRUE(std::regex_match(readFile(path), std::regex(prefixRe + "after\n"))) << readFile(path);
}

// Where the console is no terminal, a status line is a line like any other, and a
// line for the console alone is not written at all.
TEST_F(LogTest, StatusLinesAreLinesWhereTheConsoleIsNoTerminal) {
    Log::openFile(path, true);
    StderrCapture err;
    { LogLineForTesting(0, Log::status) << "progress"; }
    { LogLineForTesting(0, Log::console_status) << "hidden"; }
    LogLineForTesting(0) << "after";
    EXPECT_EQ(err.text(), "progress\nafter\n");
    EXPECT_EQ(Log::record.str(), "progress\nafter\n");
    EXPECT_TRUE(std::regex_match(readFile(path), std::regex(prefixRe + "progress\n" + prefixRe + "after\n")));
}

TEST_F(LogTest, SupportedStatusLineIsErasedOnConsoleAndKeptInFile) {
    Log::statusLineEnabled = true;
    Log::openFile(path, true);
    StderrCapture err;
    { LogLineForTesting(0, Log::status) << "abc"; }
    LogLineForTesting(0) << "x";
    EXPECT_EQ(err.text(), "abc\r\x1b[Jx\n");
    EXPECT_TRUE(std::regex_match(readFile(path), std::regex(prefixRe + "abc\n" + prefixRe + "x\n")));
}

TEST_F(LogTest, WriteRawKeepsConsoleBytesAndFiltersTheOthers) {
    Log::openFile(path, true);
    Log::ConsoleMessages capture;
    StderrCapture err;
    const char bytes[] = {'a', '\t', 'b', '\n', '\xC3', '1', '\r', '2', '\n'};
    { LogLineForTesting(0, false).writeRaw(bytes, sizeof bytes); }
    EXPECT_EQ(err.text(), std::string(bytes, sizeof bytes));
    EXPECT_TRUE(std::regex_match(readFile(path), std::regex(prefixRe + "\\| ab\n" + prefixRe + "\\| 2\n"))) << readFile(path);
    EXPECT_EQ(Log::record.str(), "ab\n2\n");
    // The console view keeps the return: it shows the redrawn line's last state.
    EXPECT_EQ(capture.get_head(), "ab\n1\r2\n");
}

// dpkg redraws its line in place, a state at a time, each read a chunk of its own:
// the file gets the line's last state alone, not every state glued into one line. A
// line cut short by another line of the installer's comes out before it, as it was,
// ended. Each line of the command's is marked as its own after its time.
TEST_F(LogTest, WriteRawKeepsTheLastStateOfALineRedrawnOverSeveralChunks) {
    Log::openFile(path, true);
    Log::consoleLevel = -1;
    const std::string chunks[] = {"Unpacking\n(Reading database ... ",
                                  "\r(Reading database ... 5%",
                                  "\r(Reading database ... 100%\r",
                                  "(Reading database ... 7 files and directories currently installed.)\nSetting",
                                  " up x\n",
                                  "50%\r",
                                  "\n",
                                  "cut ",
                                  "\rshort"};
    for (const std::string& chunk : chunks) LogLineForTesting(0, false).writeRaw(chunk.data(), chunk.size());
    LogLineForTesting(2) << " then a line";
    EXPECT_TRUE(std::regex_match(readFile(path),
                                 std::regex(prefixRe + "\\| Unpacking\n" + prefixRe +
                                            "\\| \\(Reading database \\.\\.\\. 7 files and directories currently "
                                            "installed\\.\\)\n" +
                                            prefixRe + "\\| Setting up x\n" + prefixRe + "\\| 50%\n" + prefixRe +
                                            "\\| short\n" + prefixRe + " then a line\n")))
        << readFile(path);
}

// What a command wrote, collected whole, reaches the log as the command's lines, its
// last ended even where the command did not end it, so the installer's next line opens a
// line of its own; nothing collected writes nothing.
TEST_F(LogTest, ACommandsCollectedOutputIsItsLinesTheLastEnded) {
    const struct {
        const char* collected;
        std::vector<std::string> fileLines;  // patterns, each after its line's time
    } cases[] = {
        {"", {}},
        {"E: Unable to locate package x\n", {"\\| E: Unable to locate package x"}},
        {"gpg: no valid OpenPGP data found.\ngpg: Total number processed: 0",
         {"\\| gpg: no valid OpenPGP data found\\.", "\\| gpg: Total number processed: 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collected);
        Log::openFile(path, true);
        Log::consoleLevel = -1;
        Log::commandOutput(Log::error, SaidForTesting::command(c.collected));
        LogLineForTesting(2) << "next";
        std::string expected;
        for (const std::string& line : c.fileLines) expected += prefixRe + line + "\n";
        EXPECT_TRUE(std::regex_match(readFile(path), std::regex(expected + prefixRe + "next\n"))) << readFile(path);
    }
}

// A line the file does not take, written by another thread between two states of a
// redrawn line, leaves the line held whole.
TEST_F(LogTest, ADebugLineBetweenTwoStatesOfARedrawnLineLeavesItWhole) {
    Log::openFile(path, true);
    Log::consoleLevel = -1;
    const std::string chunks[] = {"(Reading database ... 60%", "\r(Reading database ... 7 files.)\n"};
    for (const std::string& chunk : chunks) {
        LogLineForTesting(0, false).writeRaw(chunk.data(), chunk.size());
        DebugLog() << "a poll of the progress feed";
    }
    EXPECT_TRUE(std::regex_match(readFile(path), std::regex(prefixRe + "\\| \\(Reading database \\.\\.\\. 7 files\\.\\)\n")))
        << readFile(path);
}

TEST_F(LogTest, WriteRawAboveFileLevelWritesNothing) {
    Log::openFile(path, true);
    Log::consoleLevel = 3;
    StderrCapture err;
    { DebugLog(false).writeRaw("abc", 3); }
    EXPECT_EQ(err.text(), "");
    EXPECT_TRUE(std::regex_match(readFile(path), std::regex("")));
}

TEST_F(LogTest, ConsoleMessagesGiveCompleteNewLines) {
    Log::openFile(path, true);
    Log::consoleLevel = -1;
    Log::ConsoleMessages cm;
    { LogLineForTesting(0, false) << "x\ny"; }
    EXPECT_EQ(cm.get_new_lines(), "x\n");
    EXPECT_EQ(cm.get_new_lines(), "");
    { LogLineForTesting(1) << "warning lines are not captured"; }
    { LogLineForTesting(0) << "z"; }
    EXPECT_EQ(cm.get_new_lines(), "yz\n");
}

TEST_F(LogTest, ConsoleMessagesHeadIsLimited) {
    Log::openFile(path, true);
    Log::consoleLevel = -1;
    Log::ConsoleMessages cm;
    { LogLineForTesting(0, false) << std::string(300000, 'q'); }
    EXPECT_EQ(cm.get_head(), std::string(262144, 'q'));
    { LogLineForTesting(0) << ""; }
    EXPECT_EQ(cm.get_new_lines(), std::string(300000 - 262144, 'q') + "~empty\n");
}

TEST_F(LogTest, ConsoleMessagesReadTheLogFromTheirStart) {
    Log::openFile(path, true);
    LogLineForTesting(2) << "before";
    Log::ConsoleMessages cm;
    LogLineForTesting(2) << "line one";
    LogLineForTesting(2) << "line two";
    std::string all = cm.get_log(100000);
    EXPECT_TRUE(std::regex_match(all, std::regex(prefixRe + "line one\n" + prefixRe + "line two\n"))) << all;
    // A cut stretch starts at the next whole line.
    std::string tail = cm.get_log(all.size() - 3);
    EXPECT_TRUE(std::regex_match(tail, std::regex(prefixRe + "line two\n"))) << tail;
}

TEST_F(LogTest, ConsoleMessagesCutSkipsAtMost300Characters) {
    Log::openFile(path, true);
    Log::ConsoleMessages cm;
    LogLineForTesting(2) << std::string(1000, 'w');
    // The last 500 bytes hold no newline before their end: 300 are skipped.
    EXPECT_EQ(cm.get_log(500), std::string(199, 'w') + "\n");
}

TEST_F(LogTest, ConsoleMessagesNeedAnOpenFile) {
    // The place is part of the text operators report, so it is pinned here.
    EXPECT_RAISES({ Log::ConsoleMessages cm; }, errkind::internal, testsupport::internalErrorAt("common/Log"));
}

TEST_F(LogTest, FileThatCannotBeOpenedLosesOnlyTheFileOutput) {
    LogLineForTesting(2) << "before";
    Log::openFile(dir + "/no/such/dir/omnisetup3.log", true);
    EXPECT_EQ(Log::getFileName(), dir + "/no/such/dir/omnisetup3.log");
    Log::ConsoleMessages cm;
    StderrCapture err;
    LogLineForTesting(0) << "still shown";
    EXPECT_EQ(err.text(), "still shown\n");
    EXPECT_EQ(Log::record.str(), "still shown\n");
    EXPECT_EQ(cm.get_new_lines(), "still shown\n");
    EXPECT_EQ(Log::preOpenBuffer.str(), "");  // nothing piles up in memory either
    EXPECT_FALSE(boost::filesystem::exists(dir + "/no"));
}

// The console's lines laid out as the console wizard lays out its pages: broken at
// blanks within its columns, continuation rows indented, the file left as written.
TEST_F(LogTest, ConsoleLinesAreBrokenAtBlanksWithinTheColumns) {
    const struct {
        const char* what;
        std::string text;
        int columns;
        std::string shown;
    } rows[] = {
        {"no columns: as written", "aaa bbb ccc ddd", 0, "aaa bbb ccc ddd"},
        {"a line that fits", "aaa bbb", 7, "aaa bbb"},
        {"broken at the blank before the word that passes the edge", "aaa bbb ccc ddd", 9,
         "aaa bbb\n  ccc ddd"},
        {"each line of several on its own", "aaa bbb ccc\nddd", 9, "aaa bbb\n  ccc\nddd"},
        {"a line's own indent stays, its continuation two further in", "  aaa bbb ccc dd", 10, "  aaa bbb\n    ccc dd"},
        {"a word longer than a row stays whole", "a wwwwwwwwwwww b", 8, "a\n  wwwwwwwwwwww\n  b"},
        // An address of nearly the terminal's width: cut by the edge if it stood indented.
        {"a word that fits a row only from its start starts there", "see www.example/abc b", 15,
         "see\nwww.example/abc\n  b"},
        {"and one that fits after the hanging indent alone stands there", "  aaa www.example/a b", 15,
         "  aaa\n  www.example/a\n    b"},
        {"letters of two bytes take one column", "\xC3\xBC\xC3\xBC\xC3\xBC \xC3\xA4\xC3\xA4 xy", 6,
         "\xC3\xBC\xC3\xBC\xC3\xBC \xC3\xA4\xC3\xA4\n  xy"},
        // Eight ideographs of two columns each in a row of ten: five fit, the row may end between two.
        {"wide characters take two columns, and a row may end between them",
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0\xE3\x81\xA7\xE3\x81\x99", 10,
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\n  \xE7\xAB\xA0\xE3\x81\xA7\xE3\x81\x99"},
        {"a word after wide characters is placed by their two columns", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E aaa", 8,
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\n  aaa"},
        {"a combining accent takes no column", "cafe\xCC\x81 bar", 8, "cafe\xCC\x81 bar"},
        {"a redrawn line is no text to break", "50%\r100% of aaa bbb", 6, "50%\r100% of aaa bbb"},
    };
    for (const auto& row : rows) EXPECT_EQ(Log::wrapForConsole(row.text, row.columns), row.shown) << row.what;

    Log::openFile(path, true);
    Log::consoleColumns = 20;
    StderrCapture console;
    LogLineForTesting(0) << "Warning: the sections " << "of the package sources were not read";
    LogLineForTesting(0, false) << "a raw part that is never broken at all\n";
    EXPECT_EQ(console.text(),
              "Warning: the\n  sections of the\n  package sources\n  were not read\n"
              "a raw part that is never broken at all\n");
    EXPECT_NE(readFile(path).find("Warning: the sections of the package sources were not read\n"), std::string::npos)
        << readFile(path);
}

// Every row of the file begins with its time, however its line was written: a
// script that reads the file by time loses no row. One row per case of how a row
// comes after a line feed inside one line or one raw run of text.
TEST_F(LogTest, EveryRowOfTheFileBeginsWithItsTime) {
    const struct Case {
        const char* name;
        std::function<void()> write;
        // The rows' texts after their times, in order.
        std::vector<std::string> rows;
    } cases[] = {
        {"a banner opened by blank lines, its arguments on a row of their own",
         [] { LogLineForTesting(1) << "\n\n" << "Started\nCommand line arguments: a b "; },
         {"Started", "Command line arguments: a b "}},
        {"a record of what changed, one row per component",
         [] { LogLineForTesting(2) << "Components changed:\n  core 19.1\n  web 19.1"; },
         {"Components changed:", "  core 19.1", "  web 19.1"}},
        {"a multi-line error with a blank row inside and a line feed of its own at the end",
         [] { LogLineForTesting(0) << "Error: first\nsecond\n\nthird\n"; },
         {"Error: first", "second", "third"}},
        {"an address under its sentence, written as two parts",
         [] { LogLineForTesting(0) << "Open this address:\n" << "  https://host:8080/"; },
         {"Open this address:", "  https://host:8080/"}},
        {"raw text whose line feed falls inside a part, and a raw run ended by a line",
         [] {
             { LogLineForTesting(2, false) << "one\ntwo "; }
             { LogLineForTesting(2, false) << "three\nfour"; }
             LogLineForTesting(2) << " five";
         },
         {"one", "two three", "four five"}},
        {"nested rows", [] {
             Log::nesting = 1;
             LogLineForTesting(2) << "outer\ninner";
             Log::nesting = 0;
         },
         {"#outer", "#inner"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::resetForTesting();
        Log::openFile(path, true);
        c.write();
        std::string expected;
        for (const std::string& row : c.rows) expected += prefixRe + std::regex_replace(row, std::regex(R"([\[\]().|*+?#\\])"), R"(\$&)") + "\n";
        EXPECT_TRUE(std::regex_match(readFile(path), std::regex(expected))) << readFile(path);
    }
}

// The web wizard's console view: a line that opens with line feeds for the
// terminal's spacing (the closing sentence of a run) opens no empty row there, and
// what the run changed, which the other front ends print apart from the log, is
// shown in it without reaching the file.
TEST_F(LogTest, TheConsoleViewHasNoEmptyRowsOpeningALineAndShowsWhatChanged) {
    Log::openFile(path, true);
    Log::ConsoleMessages capture;
    StderrCapture err;
    LogLineForTesting(0) << "\n\nfirst";
    LogLineForTesting(0) << "unpacked\n";
    LogLineForTesting(0) << "\n" << "The changes were applied successfully.";
    capture.show("Components changed:\n  core 19.1");
    EXPECT_EQ(capture.get_head(), "first\nunpacked\nThe changes were applied successfully.\n"
                                  "Components changed:\n  core 19.1\n");
    EXPECT_EQ(err.text(), "\n\nfirst\nunpacked\n\n\nThe changes were applied successfully.\n");
    EXPECT_EQ(readFile(path).find("Components changed"), std::string::npos);
}

// The rows a line goes on in carry the line's own time, so that a reader knows them for
// one line; the next line has a time of its own.
TEST_F(LogTest, TheRowsOfALineCarryItsTime) {
    Log::openFile(path, true);
    LogLineForTesting(2) << "Components changed:\n  core 19.1\n" << "  web 19.1";
    std::istringstream rows(readFile(path));
    std::vector<std::string> times;
    for (std::string row; std::getline(rows, row);) times.push_back(row.substr(0, row.find("] ") + 2));
    ASSERT_EQ(times.size(), 3u) << readFile(path);
    EXPECT_EQ(times[1], times[0]);
    EXPECT_EQ(times[2], times[0]);
    EXPECT_TRUE(std::regex_match(times[0], std::regex(prefixRe)));
}
