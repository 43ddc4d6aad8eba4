// The pager's process: started from an argument vector, fed through a pipe, and a
// reader that quits early ends the writing but never the installer.
#include <gtest/gtest.h>

#include <signal.h>

#include <csignal>
#include <cstring>
#include <string>

#include "installer/dialogs/Pager.h"
#include "installer/dialogs/TextDlgPackages.h"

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

volatile std::sig_atomic_t interrupts = 0;
void countInterrupt(int) { interrupts = interrupts + 1; }

// The terminal's interrupt key reaches the whole foreground group: while the pager
// runs, it is the pager's, and the installer's own handler neither sees it then nor
// loses its place afterwards. The pager itself gets it as from a shell.
TEST(Pager, AnInterruptWhileTheProgramRunsIsTheProgramsAlone) {
    struct sigaction counting {
    }, saved{};
    counting.sa_handler = &countInterrupt;
    sigemptyset(&counting.sa_mask);
    ASSERT_EQ(::sigaction(SIGINT, &counting, &saved), 0);
    interrupts = 0;
    // The group's interrupt, as the terminal sends it: to the installer and the pager.
    EXPECT_EQ(run_program({"sh", "-c", "kill -INT $PPID; kill -INT $$; exit 0"}, nullptr, true), 128 + SIGINT);
    EXPECT_EQ(interrupts, 0);
    ::raise(SIGINT);
    EXPECT_EQ(interrupts, 1);
    ::sigaction(SIGINT, &saved, nullptr);
}

// The pagers' command lines, each word an argument of its own.
TEST(Pager, PagerCommandLines) {
    EXPECT_EQ(TextDlgPackages::lessCommand(),
              (std::vector<std::string>{"less", "-m", "-C",
                                        "-PmUse arrow keys for navigation and 'q' to return to installer"}));
    EXPECT_EQ(TextDlgPackages::moreCommand(), (std::vector<std::string>{"/bin/more", "-d"}));
}

}  // namespace
