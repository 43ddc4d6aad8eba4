#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/Progress.h"
#include "common/foundation/ShellQuote.h"
#include "common/foundation/SystemCmd.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "support/Blocked.h"
#include "support/Checks.h"
#include "support/ErrorChecks.h"
#include "support/Isolated.h"
#include "support/LogCapture.h"
#include "support/Scratch.h"

using testsupport::LogFile;

namespace {
struct ChildRun {
    int status;
    std::string out;
    std::string err;
};

ChildRun run(const std::string& command, const std::string& input = "", bool cancelable = false) {
    std::istringstream in(input);
    std::ostringstream out, err;
    std::unique_ptr<POpen> child = POpen::start(command, in, out, err);
    child->setCancelable(cancelable);
    int status = child->wait(false);
    return ChildRun{status, out.str(), err.str()};
}

// A failed command's error is one line: what went wrong, then the whole command.
std::string execErrorText(const std::string& what, const std::string& command) {
    return what + format_message(msg::err_exec_cmd, command) + "\n";
}

// Kinds of the command errors that no common kind names: the system state is left
// to the caller, who knows what the command was changing.
constexpr ErrorKind commandMissing{ErrorClass::system, RetryAdvice::none, SystemState::unset, SupportAdvice::need};
constexpr ErrorKind commandKilled{ErrorClass::system, RetryAdvice::again, SystemState::unset, SupportAdvice::maybe};
constexpr ErrorKind outputFailed{ErrorClass::system, RetryAdvice::again, SystemState::unsure, SupportAdvice::maybe};

bool waitForFile(const std::string& path, const std::string& content) {
    for (int i = 0; i < 600; ++i) {
        if (testsupport::readFile(path) == content) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}
}  // namespace

TEST(ProcessHelpers, ProgramName) {
    struct Case {
        const char* command;
        const char* name;
    } cases[] = {
        {"env LANG=C sh -c foo", "-c"}, {"FOO=1 bar --x", "bar"}, {"sh", "sh"},
        {"env A=1", "env A=1"},         {"  rpm   -qa", "rpm"},   {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(command_program_name(c.command), c.name) << c.command;
}

// With the standard descriptors closed, pipe2 hands out 0 and 1. The ends must move
// above 2, or putting one on a child's standard stream would overwrite the other,
// and the low numbers must be free again; a move that fails leaves nothing open.
TEST(ProcessHelpers, PipeEndsLieAboveTheStandardDescriptors) {
    const std::string verdict = testsupport::runIsolated(testsupport::Isolation{}, [] {
        testsupport::Checks c;
        auto lowNumbersFree = [&c](const std::string& when) {
            for (int fd = 0; fd <= 2; ++fd) {
                const bool closed = ::fcntl(fd, F_GETFD) == -1 && errno == EBADF;
                c.yes(closed, when + ": descriptor " + std::to_string(fd) + " closed");
            }
        };
        for (int fd = 0; fd <= 2; ++fd) ::close(fd);
        UniqueFd ends[2];
        c.eq(process_detail::make_pipe(ends), 0, "make_pipe");
        for (const UniqueFd& end : ends) {
            c.yes(end.get() > 2, "end " + std::to_string(end.get()) + " above 2");
            c.eq(::fcntl(end.get(), F_GETFD), FD_CLOEXEC, "close-on-exec");
        }
        lowNumbersFree("after the move");
        char got = 0;
        c.yes(::write(ends[1].get(), "x", 1) == 1 && ::read(ends[0].get(), &got, 1) == 1 && got == 'x',
              "the ends are one pipe");

        // No number above 2 is allowed: the move fails, and neither end stays open.
        struct rlimit onlyThree = {3, 3};
        if (::setrlimit(RLIMIT_NOFILE, &onlyThree) != 0) return std::string("setrlimit failed");
        UniqueFd refused[2];
        errno = 0;
        c.eq(process_detail::make_pipe(refused), -1, "make_pipe without room above 2");
        c.eq(errno, EINVAL, "errno of the failed move");
        c.yes(!refused[0] && !refused[1], "no end handed out");
        lowNumbersFree("after the failed move");
        return c.failures;
    });
    EXPECT_EQ(verdict, "");
}

TEST(POpen, StreamsEnvironmentAndStatus) {
    LogFile log;
    ChildRun r = run("echo \"$LC_ALL/$LANG/$LANGUAGE\"; echo oops >&2; exit 4");
    EXPECT_TRUE(WIFEXITED(r.status));
    EXPECT_EQ(WEXITSTATUS(r.status), 4);
    EXPECT_EQ(r.out, "C/C/C\n");
    EXPECT_EQ(r.err, "oops\n");
    EXPECT_NE(log.text().find("POpen (child pid="), std::string::npos);
}

TEST(POpen, LargeInputAndOutputGoThroughWhole) {
    // More than any pipe buffer in both directions at once.
    std::string input;
    for (int i = 0; i < 40000; ++i) input += "line " + std::to_string(i) + "\n";
    ChildRun r = run("tr a-z A-Z; echo end >&2", input);
    std::string expected = input;
    for (char& c : expected) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(r.out.size(), expected.size());
    EXPECT_TRUE(r.out == expected);
    EXPECT_EQ(r.err, "end\n");
    EXPECT_EQ(WEXITSTATUS(r.status), 0);
}

TEST(POpen, OutputWrittenJustBeforeTheEndIsKept) {
    for (int i = 0; i < 5; ++i) {
        ChildRun r = run("head -c 300000 /dev/zero; printf last >&2");
        EXPECT_EQ(r.out.size(), 300000u);
        EXPECT_EQ(r.err, "last");
    }
}

TEST(POpen, WorkingDirectory) {
    testsupport::ScratchDir dir;
    std::istringstream in;
    std::ostringstream out, err;
    auto child = POpen::start("pwd", in, out, err, dir.path);
    child->wait(false);
    EXPECT_EQ(out.str(), dir.path + "\n");
}

TEST(POpen, ChildThatIgnoresItsInputDoesNotStopTheWait) {
    std::string input(1 << 20, 'x');
    ChildRun r = run("exec true", input);
    EXPECT_EQ(WEXITSTATUS(r.status), 0);
}

// Waiting for a child that sleeps must sleep as well: a handful of wake-ups and
// next to no CPU, not a poll every millisecond.
TEST(POpen, WaitDoesNotSpin) {
    for (bool cancelable : {false, true}) {
        struct rusage before, after;
        ASSERT_EQ(getrusage(RUSAGE_THREAD, &before), 0);
        ChildRun r = run("sleep 2", "", cancelable);
        ASSERT_EQ(getrusage(RUSAGE_THREAD, &after), 0);
        EXPECT_EQ(WEXITSTATUS(r.status), 0);
        long switches = after.ru_nvcsw - before.ru_nvcsw;
        double cpu = (after.ru_utime.tv_sec - before.ru_utime.tv_sec) +
                     (after.ru_stime.tv_sec - before.ru_stime.tv_sec) +
                     (after.ru_utime.tv_usec - before.ru_utime.tv_usec) / 1e6 +
                     (after.ru_stime.tv_usec - before.ru_stime.tv_usec) / 1e6;
        // A 1 ms poll loop wakes about 2,000 times in two seconds.
        EXPECT_LT(switches, cancelable ? 100 : 20) << "cancelable=" << cancelable;
        EXPECT_LT(cpu, 0.2) << "cancelable=" << cancelable;
    }
}

// A termination recorded while a cancelable child runs reaches the child as SIGTERM;
// once it has ended, the wait ends with the interruption. (In a child process: the
// termination state never goes back within a run.)
TEST(POpen, TerminationIsPassedToACancelableChild) {
    // The interruption publishes progress, which takes the lock file in /tmp.
    testsupport::expectIsolated(testsupport::privateMountsNoTmpfs, [] {
        testsupport::mountTmpfs("/tmp");
        LogFile log;
        std::istringstream in;
        std::ostringstream out, err;
        auto child = POpen::start("exec sleep 30", in, out, err);
        child->setCancelable(true);
        // The termination comes once the wait sleeps, so that it is one during the wait.
        const pid_t waiter = ::gettid();
        std::atomic<bool> returned{false};
        std::thread signaller([waiter, &returned] {
            testsupport::waitUntilBlockedIn(::getpid(), waiter, {SYS_poll, SYS_ppoll},
                                            [&returned] { return returned.load(); });
            Progress::setTerminationSignal(SIGTERM);
        });
        try {
            child->wait(false);
            ADD_FAILURE() << "the wait was not interrupted";
        } catch (const Progress::Interrupted& interrupted) {
            EXPECT_EQ(interrupted.signal, SIGTERM);
        }
        returned = true;
        signaller.join();
        EXPECT_NE(log.text().find("DEBUG: send SIGTERM to child process " + std::to_string(child->getPid()) +
                                  " because Tavix Installer was canceled by user."),
                  std::string::npos)
            << log.text();
    });
}

// Polls until cond holds, within a bound generous enough for a loaded machine.
template <typename F>
bool waitUntil(F cond) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Whether a process is stopped or has a stop signal pending, which it acts on
// before it runs any instruction of its own again.
bool heldStill(pid_t pid) {
    const std::string status = testsupport::readFile("/proc/" + std::to_string(pid) + "/status");
    const std::string stat = testsupport::readFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    if (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'T') return true;
    for (const char* field : {"\nSigPnd:\t", "\nShdPnd:\t"}) {
        const std::size_t at = status.find(field);
        if (at == std::string::npos) continue;
        const unsigned long long pending = std::stoull(status.substr(at + std::strlen(field), 16), nullptr, 16);
        if (pending & (1ULL << (SIGSTOP - 1))) return true;
    }
    return false;
}

// What a process's stat file says of its state ('T' stopped), or '?' when it is gone.
char processState(pid_t pid) {
    const std::string stat = testsupport::readFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// A termination stops the child's whole process group and waits until every member
// is gone: a grandchild that still has its parent, one whose parent ended before
// the stop (adopted elsewhere), and one whose parent the stop itself ends.
TEST(POpen, TerminationStopsTheWholeGroupAndWaitsForIt) {
    const struct {
        const char* name;
        const char* command;
    } rows[] = {
        {"grandchild under a waiting shell", "sleep 300 & echo $! > pid; wait"},
        {"grandchild adopted before the stop", "(sleep 300 & echo $! > pid.new; mv pid.new pid); sleep 300"},
        {"grandchild of a nested shell", "sh -c 'sleep 300 & echo $! > pid; sleep 300'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::expectIsolated(testsupport::privateMountsNoTmpfs, [&] {
            testsupport::mountTmpfs("/tmp");
            ASSERT_EQ(::chdir("/tmp"), 0);
            std::istringstream in;
            std::ostringstream out, err;
            auto child = POpen::start(row.command, in, out, err);
            child->setCancelable(true);
            ASSERT_TRUE(waitUntil([] { return !testsupport::readFile("/tmp/pid").empty(); }));
            const pid_t grandchild = std::stoi(testsupport::readFile("/tmp/pid"));
            Progress::setTerminationSignal(SIGINT);
            try {
                child->wait(false);
                ADD_FAILURE() << "the wait was not interrupted";
            } catch (const Progress::Interrupted& interrupted) {
                EXPECT_EQ(interrupted.signal, SIGINT);
            }
            EXPECT_EQ(child->stopOutcome(), POpen::StopOutcome::stopped);
            // The group is empty once the wait is over, without waiting further.
            EXPECT_TRUE(processGone(grandchild)) << "state " << processState(grandchild);
            EXPECT_TRUE(processGone(child->getPid()));
        });
    }
}

// A child amid changes that must not be cut short is let finish: the group is held
// still while it is judged, goes on afterwards, and the wait ends with the
// interruption once the child has ended by itself.
TEST(POpen, DeferredStopLetsTheChildFinish) {
    testsupport::expectIsolated(testsupport::privateMountsNoTmpfs, [] {
        testsupport::mountTmpfs("/tmp");
        ASSERT_EQ(::chdir("/tmp"), 0);
        LogFile log;
        std::istringstream in;
        std::ostringstream out, err;
        auto child = POpen::start("touch begun; while [ ! -e go ]; do sleep 0.05; done; echo finished; exit 3", in,
                                  out, err);
        child->setCancelable(true);
        bool stillWhileJudged = false;
        child->setStopDeferredWhile([&](pid_t group) {
            stillWhileJudged = heldStill(group);
            testsupport::writeFile("/tmp/go", "");
            return true;
        });
        ASSERT_TRUE(waitUntil([] { return ::access("/tmp/begun", F_OK) == 0; }));
        Progress::setTerminationSignal(SIGTERM);
        EXPECT_THROW(child->wait(false), Progress::Interrupted);
        EXPECT_TRUE(stillWhileJudged);
        EXPECT_EQ(child->stopOutcome(), POpen::StopOutcome::deferred);
        EXPECT_EQ(out.str(), "finished\n");
        EXPECT_TRUE(WIFEXITED(child->waitStatus()) && WEXITSTATUS(child->waitStatus()) == 3);
        EXPECT_NE(log.text().find("The termination waits until 'touch' has finished the changes it has begun."),
                  std::string::npos)
            << log.text();
    });
}

// check_exit_status hands the outcome of a termination to its caller.
TEST(CheckExitStatus, TellsWhatATerminationDid) {
    for (const bool defer : {false, true}) {
        SCOPED_TRACE(defer ? "deferred" : "stopped");
        testsupport::expectIsolated(testsupport::privateMountsNoTmpfs, [defer] {
            testsupport::mountTmpfs("/tmp");
            ASSERT_EQ(::chdir("/tmp"), 0);
            ChildStop stop;
            stop.deferWhile = [defer](pid_t) {
                testsupport::writeFile("/tmp/go", "");
                return defer;
            };
            std::thread signaller([] {
                waitUntil([] { return ::access("/tmp/begun", F_OK) == 0; });
                Progress::setTerminationSignal(SIGINT);
            });
            EXPECT_THROW(check_exit_status("touch begun; while [ ! -e go ]; do sleep 0.05; done",
                                           false, true, nullptr, nullptr, &stop),
                         Progress::Interrupted);
            signaller.join();
            EXPECT_EQ(stop.outcome, defer ? POpen::StopOutcome::deferred : POpen::StopOutcome::stopped);
        });
    }
}

TEST(CheckExitStatus, Codes) {
    LogFile log;
    EXPECT_EQ(check_exit_status("true"), 0);
    EXPECT_EQ(check_exit_status("false", false, false), 1);
    EXPECT_EQ(check_exit_status("omnisetup_no_such_command_here", false, false), 127);

    // The program name and the code fill the first text, the command the second.
    EXPECT_RAISES(check_exit_status("false"), errkind::unclassified,
                  execErrorText(format_message(msg::err_exec_non_zero, "false", 1), "false"));
    EXPECT_RAISES(check_exit_status("env A=1 omnisetup_no_such_command_here --flag"), commandMissing,
                  execErrorText(format_message(msg::err_exec_cmd_not_found, "omnisetup_no_such_command_here"),
                                "env A=1 omnisetup_no_such_command_here --flag"));
    // A signal raises whatever raiseOnFailure says.
    for (bool raise : {true, false})
        EXPECT_RAISES(check_exit_status("kill -TERM $$", false, raise), commandKilled,
                      execErrorText(Messages::getMessage(msg::err_exec_signal), "kill -TERM $$"))
            << "raiseOnFailure " << raise;
    EXPECT_NE(log.text().find(Messages::getMessage(msg::err_exec_signal) + " (15)\n"), std::string::npos) << log.text();

    std::ostringstream out, err;
    EXPECT_EQ(check_exit_status("echo to-out; echo to-err >&2", false, true, &out, &err), 0);
    EXPECT_EQ(out.str(), "to-out\n");
    EXPECT_EQ(err.str(), "to-err\n");
}

// A command that ran owns every exit status, also those a runner could take for its
// own ("could not start" 251, "not found" 127): POpen reports a started shell, and
// check_exit_status returns the code or names it in its error.
TEST(CheckExitStatus, EveryExitStatusOfACommandThatRanIsItsOwn) {
    LogFile log;
    for (int code : {0, 1, 2, 126, 127, 250, 251, 252, 255}) {
        const std::string command = "exit " + std::to_string(code);
        std::istringstream in;
        std::ostringstream out, err;
        auto child = POpen::start(command, in, out, err);
        const int status = child->wait(false);
        EXPECT_EQ(child->startError(), 0) << code;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == code) << code;
        EXPECT_EQ(check_exit_status(command, false, false), code);
        if (code == 0 || code == 127) continue;
        EXPECT_RAISES(check_exit_status(command), errkind::unclassified,
                      execErrorText(format_message(msg::err_exec_non_zero, "exit", code), command));
    }
}

// A started command must not cost the installer a page fault on its next write of
// every page it holds (what a fork does): 8,192 pages are written, a command is run
// and they are written again.
TEST(StartChild, CallersMemoryStaysWritable) {
    LogFile log;
    const std::size_t bytes = std::size_t(32) << 20;
    std::vector<char> held(bytes, 1);
    auto faultsRewriting = [&](const std::function<void()>& start) {
        start();
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        for (std::size_t i = 0; i < bytes; i += 4096) held[i] = static_cast<char>(held[i] + 1);
        getrusage(RUSAGE_SELF, &after);
        return after.ru_minflt - before.ru_minflt;
    };
    EXPECT_LT(faultsRewriting([] { EXPECT_EQ(check_exit_status("true"), 0); }), 1000) << "POpen";
    EXPECT_LT(faultsRewriting([] {
                  SystemCmd cmd("true", SystemCmd::read);
                  EXPECT_EQ(cmd.wait(), 0);
              }),
              1000)
        << "SystemCmd";
}

// No handler of the installer runs in the child before it execs: the child borrows
// the installer's memory, which a handler would change. A signal the child takes
// before exec meets the default action.
TEST(StartChild, InstallersHandlersDoNotRunInTheChild) {
    static volatile sig_atomic_t handled = 0;
    struct sigaction catcher {
    }, old{};
    catcher.sa_handler = [](int) { handled = 1; };
    ASSERT_EQ(sigaction(SIGUSR1, &catcher, &old), 0);
    auto child = [] {
        process_detail::child_reset_signals();
        ::kill(::getpid(), SIGUSR1);
        ::_exit(0);
    };
    const pid_t pid = process_detail::start_child(child);
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGUSR1) << status;
    EXPECT_EQ(handled, 0) << "the installer's handler ran in the child";
    sigaction(SIGUSR1, &old, nullptr);
}

TEST(CheckExitStatus, EchoCopiesOutputIntoTheLog) {
    LogFile log;
    testing::internal::CaptureStderr();
    check_exit_status("echo echoed-line", true);
    testing::internal::GetCapturedStderr();
    EXPECT_NE(log.text().find("echoed-line"), std::string::npos);
}

TEST(CommandOutput, LinesAreTrimmed) {
    LogFile log;
    EXPECT_EQ(get_command_output("printf", "'  a  \\n\\nb\\n'"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(get_command_output("echo $LC_ALL-marker"),
              (std::vector<std::string>{std::string(getenv("LC_ALL") ? getenv("LC_ALL") : "") + "-marker"}));
    EXPECT_NE(log.text().find("Get output from command 'printf '  a"), std::string::npos);
    EXPECT_EQ(get_command_output_checked("printf", "'first\\nsecond\\n'"), "first");
}

TEST(CommandOutput, Failures) {
    LogFile log;
    EXPECT_RAISES(get_command_output("env X=1 false"), outputFailed, "Error in execution of 'false'\n");
    EXPECT_NE(log.text().find("Execution of 'false' via popen() failed - pclose() returned 256"), std::string::npos)
        << log.text();
    EXPECT_RAISES(get_command_output_checked("true"), errkind::unclassified,
                  execErrorText(format_message(msg::err_empty_output, "true"), "true"));
}

// A terminal's Ctrl-C reaches the whole foreground group: the installer and the command
// it waits for. The command's failure is then the interruption's doing, and each door
// that judges a command's outcome ends the run with the interruption, as the operator
// asked, rather than with a command failure and its advice.
TEST(CommandOutput, ACommandEndedByTheRunsInterruptIsTheInterruption) {
    const struct {
        const char* door;
        std::function<void(const std::string&)> run;
    } doors[] = {
        {"get_command_output", [](const std::string& c) { get_command_output(c); }},
        {"get_command_output_checked", [](const std::string& c) { get_command_output_checked(c); }},
        {"CommandOutputAhead", [](const std::string& c) { CommandOutputAhead(c).lines(); }},
        {"SystemCmd", [](const std::string& c) { SystemCmd(c, SystemCmd::read).check(); }},
    };
    for (const auto& door : doors) {
        SCOPED_TRACE(door.door);
        testsupport::expectIsolated({}, [&door] {
            testsupport::quietLog();
            struct sigaction action {};
            action.sa_handler = [](int sig) { Progress::setTerminationSignal(sig); };
            ASSERT_EQ(::sigaction(SIGINT, &action, nullptr), 0);
            // The signal reaches the installer before its command ends of it.
            const std::string ctrlC = "kill -INT " + std::to_string(::getpid()) + "; kill -INT $$";
            try {
                door.run(ctrlC);
                ADD_FAILURE() << "the command's end passed for success";
            } catch (const Progress::Interrupted& interrupted) {
                EXPECT_EQ(interrupted.signal, SIGINT);
            } catch (const error& e) {
                ADD_FAILURE() << "raised as the command's failure: " << e.getMessage();
            }
        });
    }
    // Without an interruption a command that ends of a signal is a failure as before.
    LogFile log;
    EXPECT_THROW(get_command_output("kill -INT $$"), error);
}

// A command started ahead answers, when taken, as get_command_output of it would;
// one never taken is stopped and reaped with the object.
TEST(CommandOutputAhead, AnswersAsTheCommandRunNowWouldAndStopsWhenDropped) {
    LogFile log;
    {
        CommandOutputAhead ahead("printf '  a  \\n\\nb\\n'");
        EXPECT_EQ(log.text().find("Get output from command"), std::string::npos);
        EXPECT_EQ(ahead.lines(), get_command_output("printf '  a  \\n\\nb\\n'"));
    }
    {
        CommandOutputAhead failing("env X=1 false");
        EXPECT_RAISES(failing.lines(), outputFailed, "Error in execution of 'false'\n");
    }
    testsupport::ScratchDir dir;
    const std::string pidFile = dir.path + "/pid";
    pid_t pid = 0;
    {
        CommandOutputAhead dropped("echo $$ > " + shell_quote(pidFile + ".part") + " && mv " +
                                   shell_quote(pidFile + ".part") + " " + shell_quote(pidFile) + " && exec sleep 600");
        // Its pid, once the shell has written it (the rename makes the file whole).
        for (int i = 0; i < 6000 && pid == 0; ++i) {
            std::FILE* f = std::fopen(pidFile.c_str(), "r");
            if (f) {
                if (std::fscanf(f, "%d", &pid) != 1) pid = 0;
                std::fclose(f);
            }
            if (pid == 0) ::poll(nullptr, 0, 10);
        }
        ASSERT_GT(pid, 0);
    }
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(ExecuteDetached, RunsWithInputAndWritableOutput) {
    LogFile log;
    testsupport::ScratchDir dir;
    const std::string file = dir.path + "/detached";
    // Standard output must be writable (/dev/null): with a read-only one, echo fails
    // and cat never runs.
    execute_detached("echo to-nowhere && cat > " + shell_quote(file + ".part") + " && mv " +
                         shell_quote(file + ".part") + " " + shell_quote(file),
                     std::string("fed text\n"));
    EXPECT_TRUE(waitForFile(file, "fed text\n"));
    EXPECT_NE(log.text().find("Execute command echo to-nowhere"), std::string::npos);
}

TEST(ExecuteDetached, ReturnsWhileTheCommandRuns) {
    LogFile log;
    testsupport::ScratchDir dir;
    const std::string pidFile = dir.path + "/pid";
    execute_detached("echo $$ > " + shell_quote(pidFile + ".part") + "; mv " + shell_quote(pidFile + ".part") + " " +
                     shell_quote(pidFile) + "; exec sleep 300");
    std::string pid;
    for (int i = 0; i < 600 && pid.empty(); ++i) {
        pid = testsupport::readFile(pidFile);
        if (pid.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_FALSE(pid.empty());
    pid_t daemon = std::stoi(pid);
    // Still running, and not a child of the installer (nothing for it to reap).
    EXPECT_EQ(::kill(daemon, 0), 0);
    EXPECT_EQ(::waitpid(daemon, nullptr, WNOHANG), -1);
    ::kill(daemon, SIGKILL);
}

// Moving into the service's group, with the group files replaced by a private tmpfs.
TEST(DetachFromCgroup, GroupFiles) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool warned;
        const char* errorLine;
        const char* written;
    } cases[] = {
        // Nothing to leave on a host without such groups: no warning for the operator.
        {"neither file", [] {}, false, nullptr, nullptr},
        {"unified unwritable, no legacy",
         [] {
             ::mkdir("/sys/fs/cgroup/unified", 0755);
             ::mkdir("/sys/fs/cgroup/unified/system.slice", 0755);
             ::mkdir("/sys/fs/cgroup/unified/system.slice/cgroup.procs", 0755);  // writable, but no file
         },
         true, "Error writing file /sys/fs/cgroup/unified/system.slice/cgroup.procs", nullptr},
        {"unified",
         [] {
             ::mkdir("/sys/fs/cgroup/unified", 0755);
             ::mkdir("/sys/fs/cgroup/unified/system.slice", 0755);
             std::ofstream("/sys/fs/cgroup/unified/system.slice/cgroup.procs");
         },
         false, nullptr, "/sys/fs/cgroup/unified/system.slice/cgroup.procs"},
        {"unified unwritable, legacy",
         [] {
             ::mkdir("/sys/fs/cgroup/unified", 0755);
             ::mkdir("/sys/fs/cgroup/unified/system.slice", 0755);
             ::mkdir("/sys/fs/cgroup/unified/system.slice/cgroup.procs", 0755);  // writable, but no file
             ::mkdir("/sys/fs/cgroup/systemd", 0755);
             ::mkdir("/sys/fs/cgroup/systemd/system.slice", 0755);
             std::ofstream("/sys/fs/cgroup/systemd/system.slice/tasks");
         },
         false, "Error writing file /sys/fs/cgroup/unified/system.slice/cgroup.procs",
         "/sys/fs/cgroup/systemd/system.slice/tasks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool detached : {false, true}) {
            SCOPED_TRACE(detached ? "execute_detached" : "detach_from_cgroup");
            testsupport::expectIsolated(testsupport::privateMountsNoTmpfs, [&] {
                testsupport::mountTmpfs("/sys/fs/cgroup");
                c.prepare();
                LogFile log;
                if (detached) {
                    testsupport::ScratchDir dir;
                    execute_detached("touch " + shell_quote(dir.path + "/ran"));
                    EXPECT_TRUE(waitForFile(dir.path + "/ran", ""));
                } else {
                    detach_from_cgroup();
                }
                std::string text = log.text();
                EXPECT_NE(text.find("DEBUG: detaching from current cgroups"), std::string::npos) << text;
                EXPECT_EQ(text.find("Warning: Failed to detach from parents cgroup") != std::string::npos, c.warned)
                    << text;
                EXPECT_EQ(text.find("DEBUG: no service group file to move into") != std::string::npos,
                          !c.warned && !c.written)
                    << text;
                EXPECT_EQ(text.find("Error writing file") != std::string::npos, c.errorLine != nullptr) << text;
                if (c.errorLine) {
                    EXPECT_NE(text.find(c.errorLine), std::string::npos) << text;
                }
                if (c.written) {
                    EXPECT_EQ(testsupport::readFile(c.written), "0\n");
                }
            });
        }
    }
}

// Without a shell: POpen's child ends with 251 and check_exit_status says so.
TEST(POpen, ShellThatCannotStart) {
    testsupport::expectIsolated(testsupport::privateMountsNoTmpfs, [] {
        testsupport::mountTmpfs("/usr/bin");
        LogFile log;
        ChildRun r = run("true");
        EXPECT_TRUE(WIFEXITED(r.status));
        EXPECT_EQ(WEXITSTATUS(r.status), 251);
        EXPECT_EQ(r.err.rfind("execl: ", 0), 0u) << r.err;
        {
            std::istringstream in;
            std::ostringstream out, err;
            auto child = POpen::start("true", in, out, err);
            child->wait(false);
            EXPECT_EQ(child->startError(), ENOENT);
        }
        for (bool raise : {true, false})
            EXPECT_RAISES(check_exit_status("true", false, raise), commandMissing,
                          execErrorText(Messages::getMessage(msg::err_exec_execfail), "true"))
                << "raiseOnFailure " << raise;
        execute_detached("true");
        EXPECT_NE(log.text().find(Messages::getMessage(msg::err_exec_execfail) + " (" + std::strerror(ENOENT) + ")\n"),
                  std::string::npos)
            << log.text();
    });
}

// With SIGCHLD ignored the system reaps the child itself and its status is gone:
// that must never pass for success.
TEST(POpen, LostExitStatusIsNotSuccess) {
    testsupport::expectIsolated(testsupport::Isolation{false, true}, [] {
        ::signal(SIGCHLD, SIG_IGN);
        LogFile log;
        for (bool cancelable : {false, true}) {
            ChildRun r = run("exit 0", "", cancelable);
            EXPECT_FALSE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << "cancelable=" << cancelable;
        }
        EXPECT_NE(log.text().find("Warning: exit status of 'exit 0' is lost"), std::string::npos) << log.text();
        // The lost status reads as 255.
        EXPECT_RAISES(check_exit_status("true"), errkind::unclassified,
                      execErrorText(format_message(msg::err_exec_non_zero, "true", 255), "true"));
    });
}
