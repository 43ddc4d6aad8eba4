#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/SystemCmd.h"
#include "common/messagestore/Messages.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"

using testsupport::LogFile;

namespace {
std::string readAll(FILE* stream) {
    std::string out;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, stream)) out += buf;
    return out;
}

// A command that ran and failed: trying again may help, and what it changed is unknown.
constexpr ErrorKind commandFailed{ErrorClass::system, RetryAdvice::again, SystemState::unsure, SupportAdvice::maybe};
}  // namespace

TEST(SystemCmd, OutputOnStreamStandardErrorInLogAndConsole) {
    LogFile log;
    testing::internal::CaptureStderr();
    std::string out;
    int code;
    {
        SystemCmd cmd("echo \"$LC_ALL/$LANG\"; echo x >&2; echo done", SystemCmd::read);
        out = readAll(cmd.getStream());
        code = cmd.wait();
    }
    std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "C/C\ndone\n");
    EXPECT_EQ(code, 0);
    EXPECT_NE(console.find("x\n"), std::string::npos) << console;
    std::string text = log.text();
    EXPECT_NE(text.find("omnisetup: read output of echo"), std::string::npos);
    // The command's own line, marked as such after its time.
    EXPECT_NE(text.find("] | x\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Warning"), std::string::npos) << text;
}

// Started from an argument vector, every word reaches the program as it is, with
// no shell to read quotes, variables or separators in it, in the locale of every
// system command; the log and the messages name it as a shell line would.
TEST(SystemCmd, ArgumentVectorReachesTheProgramWordForWord) {
    LogFile log;
    std::string out;
    {
        SystemCmd cmd(std::vector<std::string>{"printf", "%s|%s|%s\\n", "$LC_ALL;`false` *", "it's", ""},
                      SystemCmd::read);
        out = readAll(cmd.getStream());
        EXPECT_EQ(cmd.wait(), 0);
    }
    EXPECT_EQ(out, "$LC_ALL;`false` *|it's|\n");
    {
        SystemCmd cmd(std::vector<std::string>{"env"}, SystemCmd::read);
        out = readAll(cmd.getStream());
        EXPECT_EQ(cmd.wait(), 0);
    }
    EXPECT_NE(out.find("\nLC_ALL=C\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\nLANG=C\n"), std::string::npos) << out;
    EXPECT_NE(log.text().find("omnisetup: read output of printf '%s|%s|%s\\n' '$LC_ALL;`false` *' 'it'\\''s' ''\n"),
              std::string::npos)
        << log.text();
    {
        SystemCmd cmd(std::vector<std::string>{"false", "--"}, SystemCmd::read);
        EXPECT_RAISES(cmd.check(), commandFailed, "Error 1 in execution of false\n");
    }
}

// A program that is nowhere on the PATH ends as the shell's "not found" does: 127,
// and the installer's warning that it could not start.
TEST(SystemCmd, ArgumentVectorWithAMissingProgram) {
    LogFile log;
    {
        SystemCmd cmd(std::vector<std::string>{"omnisetup_no_such_command_here", "x"}, SystemCmd::read);
        EXPECT_EQ(cmd.wait(), 127);
    }
    EXPECT_NE(log.text().find(Messages::getMessage(msg::err_exec_execfail) + " (" + std::strerror(ENOENT) + ")\n"),
              std::string::npos)
        << log.text();
}

TEST(SystemCmd, ExitCodes) {
    struct Case {
        const char* command;
        int code;
    } cases[] = {
        {"true", 0},
        {"exit 3", 3},
        {"exit 255", 255},
        {"kill -KILL $$", 127},  // ended by a signal
        {"kill -TERM $$", 127},
        {"omnisetup_no_such_command_here", 127},  // the shell's own code
    };
    LogFile log;
    for (const Case& c : cases) {
        SystemCmd cmd(c.command, SystemCmd::read);
        EXPECT_EQ(cmd.wait(), c.code) << c.command;
        EXPECT_EQ(cmd.wait(), c.code) << c.command << " (second wait)";
    }
}

TEST(SystemCmd, CheckNamesTheProgram) {
    struct Case {
        const char* command;
        const char* text;
    } cases[] = {
        {"env A=1 false", "Error 1 in execution of false"},
        {"kill -KILL $$", "Error 127 in execution of kill"},
        {"B=2 sh -c 'exit 5'", "Error 5 in execution of -c"},
    };
    LogFile log;
    for (const Case& c : cases) {
        SystemCmd cmd(c.command, SystemCmd::read);
        EXPECT_RAISES(cmd.check(), commandFailed, std::string(c.text) + "\n") << c.command;
    }
    SystemCmd ok("true", SystemCmd::read);
    EXPECT_NO_THROW(ok.check());
}

TEST(SystemCmd, UncheckedExitCodeWarnsTwice) {
    LogFile log;
    { SystemCmd cmd("exit 3", SystemCmd::read); }
    std::string text = log.text();
    EXPECT_NE(text.find("Warning: SystemCmd exit code was not checked. (Command was: 'exit 3')."), std::string::npos)
        << text;
    EXPECT_NE(text.find("Warning: unhandled error in execution of command (3) : exit 3"), std::string::npos) << text;

    LogFile quiet;
    { SystemCmd cmd("true", SystemCmd::read); }
    text = quiet.text();
    EXPECT_NE(text.find("exit code was not checked"), std::string::npos);
    EXPECT_EQ(text.find("unhandled error"), std::string::npos) << text;
}

TEST(SystemCmd, WriteModeFeedsStandardInput) {
    LogFile log;
    testsupport::ScratchDir dir;
    const std::string file = dir.path + "/fed";
    SystemCmd cmd("cat > " + shell_quote(file), SystemCmd::write);
    std::fputs("line one\nline two\n", cmd.getStream());
    EXPECT_EQ(cmd.wait(), 0);
    EXPECT_EQ(testsupport::readFile(file), "line one\nline two\n");
}

TEST(SystemCmd, StopsReadingEarlyWithoutBlocking) {
    LogFile log;
    SystemCmd cmd("exec yes", SystemCmd::read);
    char buf[16];
    ASSERT_TRUE(std::fgets(buf, sizeof buf, cmd.getStream()));
    // Closing the stream makes yes meet a broken pipe instead of blocking forever.
    EXPECT_EQ(cmd.wait(), 127);
}

// A daemon started by a command inherits the command's standard error. The
// destructor must not wait for it to end.
TEST(SystemCmd, DaemonHoldingStandardErrorDoesNotHangDestruction) {
    LogFile log;
    std::string daemonPid;
    auto done = std::async(std::launch::async, [&] {
        SystemCmd cmd("sleep 300 >/dev/null & echo $!; echo started >&2", SystemCmd::read);
        daemonPid = readAll(cmd.getStream());
        return cmd.wait();
    });
    bool finished = done.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!daemonPid.empty()) ::kill(std::stoi(daemonPid), SIGKILL);
    ASSERT_TRUE(finished) << "SystemCmd waited for the daemon";
    EXPECT_EQ(done.get(), 0);
    EXPECT_NE(log.text().find("started"), std::string::npos);
}

// Pipe ends are close-on-exec: a process started while another command runs must
// not hold that command's input open, or the command never sees its end of input.
TEST(SystemCmd, PipesAreNotInheritedByOtherCommands) {
    LogFile log;
    std::string daemonPid;
    auto done = std::async(std::launch::async, [&] {
        SystemCmd reader("cat > /dev/null", SystemCmd::write);
        {
            SystemCmd other("sleep 300 >/dev/null 2>&1 & echo $!", SystemCmd::read);
            daemonPid = readAll(other.getStream());
            other.wait();
        }
        return reader.wait();
    });
    bool finished = done.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!daemonPid.empty()) ::kill(std::stoi(daemonPid), SIGKILL);
    ASSERT_TRUE(finished) << "cat never saw the end of its input";
    EXPECT_EQ(done.get(), 0);
}

TEST(Pipe, ClosedEndsAreRefused) {
    Pipe p;
    EXPECT_GT(p.out(), 2);
    EXPECT_GT(p.in(), 2);
    p.closeOut();
    p.closeOut();  // closing twice is harmless
    // The program's own misuse, yet with the advice to try again, unlike errkind::internal.
    const ErrorKind closedEnd{ErrorClass::internal, RetryAdvice::again, SystemState::stable, SupportAdvice::need};
    EXPECT_RAISES(p.out(), closedEnd, "Pipe: out() end is already closed\n");
    p.closeIn();
    EXPECT_RAISES(p.in(), closedEnd, "Pipe: in() end is already closed\n");
}

// Without a shell the child cannot run; the exit code is 127 and the installer
// (not the child) writes the warning line.
TEST(SystemCmd, ShellThatCannotStart) {
    testsupport::expectIsolated(testsupport::privateMountsNoTmpfs, [] {
        testsupport::mountTmpfs("/usr/bin");
        LogFile log;
        {
            SystemCmd cmd("true", SystemCmd::read);
            EXPECT_EQ(cmd.wait(), 127);
        }
        EXPECT_NE(log.text().find(Messages::getMessage(msg::err_exec_execfail) + " (" + std::strerror(ENOENT) + ")\n"),
                  std::string::npos)
            << log.text();
    });
}

// With SIGCHLD ignored the child's status is gone: the code must not read as success.
TEST(SystemCmd, LostExitStatusIsNotSuccess) {
    testsupport::expectIsolated(testsupport::Isolation{false, true}, [] {
        ::signal(SIGCHLD, SIG_IGN);
        LogFile log;
        SystemCmd cmd("true", SystemCmd::read);
        EXPECT_EQ(cmd.wait(), 127);
        EXPECT_RAISES(cmd.check(), commandFailed, "Error 127 in execution of true\n");
        EXPECT_NE(log.text().find("Warning: exit status of 'true' is lost"), std::string::npos) << log.text();
    });
}

// Bytes still buffered in the stream go out when wait() closes it; a command that
// ended without reading must cost the installer an EPIPE, not a SIGPIPE that kills it.
TEST(SystemCmd, WaitOnACommandThatStoppedReading) {
    testsupport::expectIsolated(testsupport::Isolation{false, true}, [] {
        LogFile log;
        SystemCmd cmd("exit 4", SystemCmd::write);
        std::fputs("never read\n", cmd.getStream());  // buffered, not yet written
        // The write end reports an error once the command and its reading end are gone.
        struct pollfd gone = {fileno(cmd.getStream()), POLLOUT, 0};
        for (int i = 0; i < 200; ++i) {
            ASSERT_GE(::poll(&gone, 1, 0), 0);
            if (gone.revents & POLLERR) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(gone.revents & POLLERR);
        EXPECT_EQ(cmd.wait(), 4);
        sigset_t pending;
        sigpending(&pending);
        EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "a SIGPIPE was left pending";
    });
}
