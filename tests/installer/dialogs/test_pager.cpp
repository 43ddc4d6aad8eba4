// The pager's process: started from an argument vector, fed through a pipe, and a
// reader that quits early ends the writing but never the installer.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <string>

#include "common/foundation/Progress.h"
#include "installer/dialogs/Pager.h"
#include "installer/dialogs/TextDlgPackages.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"

namespace {

// A reader that leaves before the text is half written: the write meets a closed
// pipe, which must not end this process with SIGPIPE.
TEST(Pager, AReaderThatQuitsEarlyDoesNotEndTheInstaller) {
    const std::string listing(4 << 20, 'x');
    EXPECT_EQ(run_program({"true"}, &listing, true), 0);
    EXPECT_EQ(run_program({"head", "-c", "1"}, &listing, true), 0);
}

// Arguments reach the program as they are: nothing passes through a shell.
TEST(Pager, ArgumentsStayArguments) {
    const std::string odd = "$(touch /nonexistent); 'q' `x` *";
    EXPECT_EQ(run_program({"sh", "-c", "test \"$1\" = \"$2\"", "sh", odd, odd}, nullptr, true), 0);
    const std::string input = "line one\nline two\n";
    EXPECT_EQ(run_program({"sh", "-c", "test \"$(cat)\" = \"$1\"", "sh", "line one\nline two"}, &input, true), 0);
}

TEST(Pager, ExitCodesAndProgramsThatCannotStart) {
    EXPECT_EQ(run_program({"sh", "-c", "exit 7"}, nullptr, true), 7);
    EXPECT_EQ(run_program({"sh", "-c", "kill -TERM $$"}, nullptr, true), 128 + 15);
    EXPECT_EQ(run_program({"no-such-pager-anywhere"}, nullptr, true), -1);
    EXPECT_EQ(run_program({}, nullptr, true), -1);
}

// The terminal's interrupt reaches its whole foreground group, the installer with the
// program it waits for: while a program of ours has the terminal, Ctrl-C is the run's
// interruption all the same. A program that ends of it, and one that takes it for its
// own and goes on, as a pager does, which the run then ends: either way the
// interruption is raised once the program has ended, and the program does not go on.
TEST(Pager, AnInterruptWhileTheProgramRunsIsTheRunsInterruption) {
    const testsupport::ScratchDir scratch("pager-interrupt");
    const struct {
        const char* what;
        const char* script;  // $1: the file the program writes what became of it to
        const char* left;
    } programs[] = {
        {"a program that ends of it", "kill -INT $PPID; kill -INT $$; echo went on > \"$1\"", ""},
        {"a program that goes on",
         "trap '' INT; trap 'echo stopped > \"$1\"; exit 0' TERM; kill -INT $PPID; kill -INT $$; "
         "i=0; while [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done; echo went on > \"$1\"",
         "stopped\n"},
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(program.what);
        const std::string left = scratch.path + "/left";
        ::unlink(left.c_str());
        testsupport::expectIsolated({}, [&] {
            testsupport::quietLog();
            struct sigaction action {};
            action.sa_handler = [](int sig) { Progress::setTerminationSignal(sig); };
            ASSERT_EQ(::sigaction(SIGINT, &action, nullptr), 0);
            try {
                run_program({"sh", "-c", program.script, "sh", left}, nullptr, true);
                ADD_FAILURE() << "the program's end passed without the interruption";
            } catch (const Progress::Interrupted& interrupted) {
                EXPECT_EQ(interrupted.signal, SIGINT);
            }
        });
        EXPECT_EQ(testsupport::readFile(left), program.left);
    }
}

// The pagers' command lines, each word an argument of its own.
TEST(Pager, PagerCommandLines) {
    EXPECT_EQ(TextDlgPackages::lessCommand(),
              (std::vector<std::string>{"less", "-m", "-C",
                                        "-PmUse arrow keys for navigation and 'q' to return to installer"}));
    EXPECT_EQ(TextDlgPackages::moreCommand(), (std::vector<std::string>{"/bin/more", "-d"}));
}

}  // namespace
