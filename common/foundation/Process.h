#pragma once

#include <sys/types.h>

#include <cstdio>
#include <atomic>
#include <functional>
#include <iosfwd>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/UniqueFd.h"
#include "common/messagestore/SaidSources.h"

// A child process ("/bin/sh -c" command, LC_ALL/LANG/LANGUAGE=C) with pipes on its
// three standard streams, fed from inputStream and drained into outputSink and
// errorSink by wait(). Whether the shell itself started travels on a close-on-exec
// pipe of its own (startError()), so every exit status belongs to the command.
// Values taken from data must enter the command through shell_quote().
class POpen {
public:
    // The streams must outlive the POpen.
    static std::unique_ptr<POpen> start(const std::string& command, std::istream& inputStream, std::ostream& outputSink,
                                        std::ostream& errorSink);
    static std::unique_ptr<POpen> start(const std::string& command, std::istream& inputStream, std::ostream& outputSink,
                                        std::ostream& errorSink, const std::string& workingDirectory);
    // The same with the error output collected as the command's own words, which a said
    // text may show as they stand (said_by_command).
    static std::unique_ptr<POpen> start(const std::string& command, std::istream& inputStream, std::ostream& outputSink,
                                        CommandOutput& errors) {
        return start(command, inputStream, outputSink, errors.collected_);
    }
    POpen(const POpen&) = delete;
    POpen& operator=(const POpen&) = delete;

    // When set, a pending termination of the installer stops the child's process
    // group with SIGTERM, and wait() ends with Progress::checkTermination once every
    // process of the group has ended: a package manager must never go on alone.
    void setCancelable(bool flag) { cancelable = flag; }

    // While deferWhile(group) answers true, stopping the child would cut a change
    // short (a package manager amid its transaction): the termination then waits
    // for the child to end by itself. The group is held still while it is asked, so
    // the answer cannot go stale before the stop.
    void setStopDeferredWhile(std::function<bool(pid_t group)> deferWhile) {
        stopDeferredWhile = std::move(deferWhile);
    }

    // What a termination did to the child: nothing, stopped its group, or let it finish.
    enum class StopOutcome { none, stopped, deferred };
    StopOutcome stopOutcome() const { return outcome; }
    // The wait status, also when wait() ended with an interruption after the child ended.
    int waitStatus() const { return status; }

    // Feeds and drains the pipes until the child has ended and its output has been
    // taken; returns the wait status as the system reports it. Sleeps in poll()
    // while nothing happens. With echo, input goes to the installer's standard
    // error and output to the log as well.
    int wait(bool echo);

    pid_t getPid() const { return pid; }

    // 0 when the shell was started; else the errno of the failed exec. A command
    // may end with any status, 251 among them, so the status cannot tell this.
    int startError() const { return execErrno; }

private:
    POpen(std::istream& inputStream, std::ostream& outputSink, std::ostream& errorSink);
    void launch(const std::string& command, const std::string& workingDirectory);
    bool reapNoHang();
    void statusLost(int err);
    void stopGroup();
    void reapGroup();

    UniqueFd input[2];
    UniqueFd output[2];
    UniqueFd errors[2];
    pid_t pid = -1;
    std::istream& inputStream;
    std::ostream& outputSink;
    std::ostream& errorSink;
    bool cancelable = false;
    std::function<bool(pid_t)> stopDeferredWhile;
    StopOutcome outcome = StopOutcome::none;

    std::string command;  // for the warning when the exit status is lost
    UniqueFd pidFd;       // becomes readable when the child ends (where the kernel offers it)
    int status = 0;
    bool reaped = false;
    int execErrno = 0;
};

// The program name of a command line for messages: the first blank-separated word
// that is neither "env" nor "sh" and holds no '='; the whole line when there is none.
std::string command_program_name(const std::string& command);

// How check_exit_status stops its child on a termination (see POpen): the test
// that defers the stop, and what the termination did.
struct ChildStop {
    std::function<bool(pid_t group)> deferWhile;
    POpen::StopOutcome outcome = POpen::StopOutcome::none;
    int status = -1;  // the wait status of a child that was let finish
};

// Waits for child as one that a termination of the installer stops (setCancelable)
// and returns its wait status. With stop, the stop is deferred as stop says, and
// what the termination did is recorded there before the interruption passes on.
int wait_stoppable(POpen& child, bool echo, ChildStop* stop = nullptr);

// Runs command, waits for it and returns its exit code (0 to 255, each the
// command's own). A signal or a shell that failed to start always raise; with raiseOnFailure, 127 and any other
// non-zero code raise too.
int check_exit_status(const std::string& command, bool echo = false, bool raiseOnFailure = true,
                      std::ostream* outputSink = nullptr, std::ostream* errorSink = nullptr, ChildStop* stop = nullptr);

// The same, with what the command wrote to its error output collected as its own words,
// which the log may show as they stand (Log::commandOutput).
int check_exit_status(const std::string& command, bool raiseOnFailure, std::ostream* outputSink,
                      CommandOutput& errors);
// The same, with both its streams collected as its own words in the order written.
int check_exit_status(const std::string& command, bool raiseOnFailure, CommandOutput& output);

// The trimmed output lines of command + " " + arguments, run by the C library's
// popen() in the installer's own environment.
std::vector<std::string> get_command_output(const std::string& command, const std::string& arguments = "");
// The first line of get_command_output; raises "err_empty_output" when there is none.
std::string get_command_output_checked(const std::string& command, const std::string& arguments = "");

// Before a command's failure is raised: when the run is being interrupted, the command
// most likely ended of the same interrupt (a terminal's Ctrl-C reaches the whole
// foreground group), so the run ends with the interruption (Progress::Interrupted),
// not with the command's failure. Nothing while no interruption is pending.
void raise_interruption_over();

// A command whose output is wanted later: it starts at once and runs beside the
// caller's other work (a thread of its own drains its pipes, with every signal
// blocked so that the installer's signals still reach the threads that wait for
// them). lines() waits for its end and then is get_command_output of the same
// command, as if it had run only then: the same log line, the same trimmed lines,
// the same error. The log says nothing else of it meanwhile. A command whose output
// is never taken is stopped (SIGTERM to its process group) when the object goes.
class CommandOutputAhead {
public:
    explicit CommandOutputAhead(std::string command);
    ~CommandOutputAhead();
    CommandOutputAhead(const CommandOutputAhead&) = delete;
    CommandOutputAhead& operator=(const CommandOutputAhead&) = delete;

    const std::string& command() const { return commandLine; }
    // Once only.
    std::vector<std::string> lines();

private:
    std::string commandLine;
    std::istringstream noInput;
    std::ostringstream output;
    std::ostringstream errors;
    std::unique_ptr<POpen> child;
    int status = 0;
    std::atomic<bool> ended{false};
    std::thread drain;
};

// Starts command in the background, outside the service's control group, with
// standard output and error on /dev/null and input (when given) on its standard
// input; returns once the command has been started.
void execute_detached(const std::string& command, const std::string* input = nullptr);
inline void execute_detached(const std::string& command, const std::string& input) {
    execute_detached(command, &input);
}

// Moves the calling process out of the service manager's control group.
void detach_from_cgroup();

// Building blocks shared by POpen, SystemCmd and execute_detached. Between fork
// and exec a child of a process with other threads may only make async-signal-safe
// calls (a logger or allocator lock held by another thread at fork time would never
// be released), so everything it needs is prepared before the fork.
namespace process_detail {

// Program, argument and environment arrays for execve.
class ExecPlan {
public:
    // "/bin/sh" with argv0, "-c" and command; the installer's environment with each
    // variable of cLocale set to "C".
    ExecPlan(const std::string& command, const char* argv0, const std::vector<std::string>& cLocale);
    // program (a path) with the arguments argv, argv[0] included, and the same environment.
    ExecPlan(const std::string& program, const std::vector<std::string>& argv, const std::vector<std::string>& cLocale);
    const char* path() const { return program.c_str(); }
    char* const* argv() { return argPointers.data(); }
    char* const* envp() { return envPointers.data(); }

private:
    void prepare(const std::vector<std::string>& cLocale);

    std::string program = "/bin/sh";
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::vector<char*> argPointers;
    std::vector<char*> envPointers;
};

// pipe2 with both ends close-on-exec and numbered above 2, so that moving them onto
// the standard descriptors in a child never overwrites one another. fds[0] gets the
// read end, fds[1] the write end; -1 with errno, and nothing left open, on failure.
int make_pipe(UniqueFd fds[2]);
// In a child forked to go on without exec (the page server): closes every descriptor it
// inherited but 0, 1, 2 and those of keep (negative entries are ignored), so that it
// holds nothing of its parent's that would outlive the parent in it: a listening
// socket, a connection, a lock file. What the child still uses of its parent's must be
// on keep; an object of the parent's that owns a closed descriptor must not be used in
// the child. 0, or -1 with errno.
int close_inherited_except(std::vector<int> keep);
// Starts a child that runs inChild, which must end in execve or _exit, without
// copying the installer's address space: a fork write-protects every page of the
// caller, which then takes a fault on its next write of each, and by the time
// packages are read or installed the installer holds hundreds of megabytes. The
// child borrows the caller's memory and stack until it execs (vfork), so inChild
// may only make system calls on values prepared before; the caller's thread waits
// meanwhile. All signals stay blocked until the child has put every caught signal
// back to its default, so no handler of the installer ever runs in the borrowed
// memory. The child's pid, or -1 with errno.
pid_t start_child_raw(void (*run)(void*), void* context);
template <typename Child>
pid_t start_child(Child& inChild) {
    return start_child_raw([](void* c) { (*static_cast<Child*>(c))(); }, &inChild);
}
// Child side: put fd on target (clearing close-on-exec); async-signal-safe.
void child_use_fd(int fd, int target);
// Child side: default SIGPIPE and an empty signal mask for the program to come.
void child_reset_signals();
// Child side: report errno on the close-on-exec report pipe.
void child_report_errno(int reportFd, int err);
// Parent side: reads the report pipe to its end (close the write end first);
// 0 when the child reached exec, else the child's errno.
int read_exec_report(int reportFd);
// write() that turns a reader gone into EPIPE instead of a SIGPIPE for the installer.
ssize_t write_no_sigpipe(int fd, const void* data, std::size_t length);
// fclose() of a writing stream whose buffered bytes may meet a reader that is gone:
// EPIPE instead of a SIGPIPE for the installer.
int fclose_no_sigpipe(std::FILE* stream);

}  // namespace process_detail
