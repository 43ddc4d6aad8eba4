// The pager's process: started from an argument vector, fed through a pipe, and a
// reader that quits early ends the writing but never the installer.
#include <gtest/gtest.h>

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

// The pagers' command lines, each word an argument of its own.
TEST(Pager, PagerCommandLines) {
    EXPECT_EQ(TextDlgPackages::lessCommand(),
              (std::vector<std::string>{"less", "-m", "-C",
                                        "-PmUse arrow keys for navigation and 'q' to return to installer"}));
    EXPECT_EQ(TextDlgPackages::moreCommand(), (std::vector<std::string>{"/bin/more", "-d"}));
}

}  // namespace
