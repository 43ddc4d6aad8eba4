#include "common/foundation/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/foundation/Text.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

extern char** environ;

namespace {

// Every failure to run a command names the command line after the reason.
error exec_error(const ErrorKind& kind, const Said& text, const std::string& command) {
    return text_error(kind, text) << said(msg::err_exec_cmd, command);
}

void set_nonblocking(int fd) {
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

const char* const cgroupFiles[] = {"/sys/fs/cgroup/unified/system.slice/cgroup.procs",
                                   "/sys/fs/cgroup/systemd/system.slice/tasks"};
const int cgroupFileCount = 2;

// Moves the calling process into the first writable group file. Async-signal-safe,
// so that a freshly forked child can use it too. Returns the index of the file
// written, or -1; failedMask gets bit i for a writable file i whose write failed.
int move_to_service_group(unsigned& failedMask) {
    failedMask = 0;
    for (int i = 0; i < cgroupFileCount; ++i) {
        if (::access(cgroupFiles[i], W_OK) != 0) continue;
        UniqueFd fd(::open(cgroupFiles[i], O_WRONLY | O_CLOEXEC));
        bool ok = false;
        if (fd) {
            ok = ::write(fd.get(), "0\n", 2) == 2;
            if (fd.closeChecked() != 0) ok = false;
        }
        if (ok) return i;
        failedMask |= 1u << i;
    }
    return -1;
}

void log_group_move(int written, unsigned failedMask) {
    DebugLog() << "DEBUG: detaching from current cgroups";
    for (int i = 0; i < cgroupFileCount; ++i)
        if (failedMask & (1u << i)) DebugLog() << "Error writing file " << cgroupFiles[i];
    if (written >= 0) return;
    // Where neither group file exists (only the unified hierarchy, a container, the
    // sandbox) there is no group of this kind to leave, on every run: the operator can
    // do nothing about it, so it is no warning of theirs. A group file that is there
    // and refused the move is one.
    bool groupFileThere = false;
    for (int i = 0; i < cgroupFileCount; ++i)
        if (::access(cgroupFiles[i], F_OK) == 0) groupFileThere = true;
    if (!groupFileThere)
        DebugLog() << "DEBUG: no service group file to move into, the installer stays in its group";
    else
        DebugLog() << "Warning: Failed to detach from parents cgroup, installer might be unexpectedly killed "
                      "later by the system";
}

}  // namespace

// ---------------------------------------------------------------- building blocks

namespace process_detail {

ExecPlan::ExecPlan(const std::string& command, const char* argv0, const std::vector<std::string>& cLocale)
    : args{argv0, "-c", command} {
    prepare(cLocale);
}

ExecPlan::ExecPlan(const std::string& path, const std::vector<std::string>& argv,
                   const std::vector<std::string>& cLocale)
    : program(path), args(argv) {
    prepare(cLocale);
}

void ExecPlan::prepare(const std::vector<std::string>& cLocale) {
    for (char** e = environ; e && *e; ++e) {
        bool replaced = false;
        for (const std::string& name : cLocale)
            if (std::strncmp(*e, name.c_str(), name.size()) == 0 && (*e)[name.size()] == '=') replaced = true;
        if (!replaced) env.emplace_back(*e);
    }
    for (const std::string& name : cLocale) env.push_back(name + "=C");
    for (std::string& a : args) argPointers.push_back(&a[0]);
    argPointers.push_back(nullptr);
    for (std::string& v : env) envPointers.push_back(&v[0]);
    envPointers.push_back(nullptr);
}

int make_pipe(UniqueFd fds[2]) {
    int raw[2];
    if (::pipe2(raw, O_CLOEXEC) != 0) return -1;
    UniqueFd ends[2] = {UniqueFd(raw[0]), UniqueFd(raw[1])};
    for (UniqueFd& end : ends) {
        if (end.get() > 2) continue;
        int moved = ::fcntl(end.get(), F_DUPFD_CLOEXEC, 3);
        if (moved < 0) return -1;
        end.reset(moved);
    }
    fds[0] = std::move(ends[0]);
    fds[1] = std::move(ends[1]);
    return 0;
}

int close_inherited_except(std::vector<int> keep) {
    keep.push_back(0);
    keep.push_back(1);
    keep.push_back(2);
    keep.erase(std::remove_if(keep.begin(), keep.end(), [](int fd) { return fd < 0; }), keep.end());
    std::sort(keep.begin(), keep.end());
    // The numbers are read first and closed after: closing while the folder is read
    // would change what it lists, its own descriptor among them.
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr) return -1;
    std::vector<int> open;
    const int own = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == own) continue;
        open.push_back(static_cast<int>(fd));
    }
    ::closedir(folder);
    for (const int fd : open)
        if (!std::binary_search(keep.begin(), keep.end(), fd)) ::close(fd);
    return 0;
}

namespace {
// In the child, before its signal mask is emptied: the installer's handlers must not
// run in memory the child only borrows. exec would reset them anyway.
void child_default_handlers() {
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction current;
        if (::sigaction(sig, nullptr, &current) != 0) continue;
        if (current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN) continue;
        struct sigaction dfl;
        std::memset(&dfl, 0, sizeof dfl);
        dfl.sa_handler = SIG_DFL;
        ::sigaction(sig, &dfl, nullptr);
    }
}
}  // namespace

pid_t start_child_raw(void (*run)(void*), void* context) {
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);
    const pid_t pid = ::vfork();
    if (pid == 0) {
        child_default_handlers();
        run(context);
        ::_exit(127);
    }
    const int err = errno;
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = err;
    return pid;
}

void child_use_fd(int fd, int target) {
    if (fd == target)
        ::fcntl(fd, F_SETFD, 0);
    else
        ::dup2(fd, target);
}

void child_reset_signals() {
    struct sigaction dfl;
    std::memset(&dfl, 0, sizeof dfl);
    dfl.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &dfl, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

void child_report_errno(int reportFd, int err) {
    ssize_t ignored = ::write(reportFd, &err, sizeof err);
    (void)ignored;
}

int read_exec_report(int reportFd) {
    int err = 0;
    std::size_t got = 0;
    char* p = reinterpret_cast<char*>(&err);
    while (got < sizeof err) {
        ssize_t n = ::read(reportFd, p + got, sizeof err - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got == sizeof err ? err : 0;
}

namespace {
// Runs a write that may meet a reader gone with SIGPIPE blocked on this thread, and
// takes back the SIGPIPE it raised before the old mask returns. failed(result) says
// whether the write ended with EPIPE.
template <typename Write, typename Failed>
auto without_sigpipe(Write write, Failed failed) -> decltype(write()) {
    sigset_t pipeOnly, old;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    bool alreadyPending = false;
    {
        sigset_t pending;
        if (sigpending(&pending) == 0) alreadyPending = sigismember(&pending, SIGPIPE) == 1;
    }
    pthread_sigmask(SIG_BLOCK, &pipeOnly, &old);
    errno = 0;
    auto result = write();
    int err = errno;
    // A reader that leaves in the middle of a write raises SIGPIPE even when the write
    // returns the part it did write, so a pending signal is looked for, not the result.
    sigset_t pendingAfter;
    const bool raised = (failed(result) && err == EPIPE) ||
                        (sigpending(&pendingAfter) == 0 && sigismember(&pendingAfter, SIGPIPE) == 1);
    if (raised && !alreadyPending) {
        struct timespec zero = {0, 0};
        while (sigtimedwait(&pipeOnly, nullptr, &zero) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = err;
    return result;
}
}  // namespace

ssize_t write_no_sigpipe(int fd, const void* data, std::size_t length) {
    return without_sigpipe([&] { return ::write(fd, data, length); }, [](ssize_t n) { return n < 0; });
}

int fclose_no_sigpipe(std::FILE* stream) {
    return without_sigpipe([&] { return std::fclose(stream); }, [](int rc) { return rc != 0; });
}

}  // namespace process_detail

using namespace process_detail;

// ---------------------------------------------------------------- POpen

POpen::POpen(std::istream& in, std::ostream& out, std::ostream& err)
    : inputStream(in), outputSink(out), errorSink(err) {}

std::unique_ptr<POpen> POpen::start(const std::string& command, std::istream& inputStream, std::ostream& outputSink,
                                    std::ostream& errorSink) {
    return start(command, inputStream, outputSink, errorSink, std::string());
}

std::unique_ptr<POpen> POpen::start(const std::string& command, std::istream& inputStream, std::ostream& outputSink,
                                    std::ostream& errorSink, const std::string& workingDirectory) {
    std::unique_ptr<POpen> p(new POpen(inputStream, outputSink, errorSink));
    p->launch(command, workingDirectory);
    return p;
}

void POpen::launch(const std::string& commandLine, const std::string& workingDirectory) {
    command = commandLine;
    if (make_pipe(input) != 0 || make_pipe(output) != 0 || make_pipe(errors) != 0)
        throw exec_error(errkind::cannotRunCommand, said(msg::err_exec_pipefail), command);
    ExecPlan plan(command, "sh", {"LC_ALL", "LANG", "LANGUAGE"});
    UniqueFd report[2];
    if (make_pipe(report) != 0) throw exec_error(errkind::cannotRunCommand, said(msg::err_exec_pipefail), command);
    const char* dir = workingDirectory.empty() ? nullptr : workingDirectory.c_str();

    auto child = [&] {
        // Child: system calls only, never a throw (see start_child).
        child_use_fd(input[0].get(), 0);
        child_use_fd(output[1].get(), 1);
        child_use_fd(errors[1].get(), 2);
        child_reset_signals();
        // A group of its own: a terminal's Ctrl-C reaches the installer alone, which
        // decides how to stop the child, and the stop reaches everything it started.
        ::setpgid(0, 0);
        if (dir && ::chdir(dir) != 0) {
            // A working directory that cannot be entered is ignored.
        }
        ::execve(plan.path(), plan.argv(), plan.envp());
        child_report_errno(report[1].get(), errno);
        ::_exit(251);
    };
    pid = start_child(child);
    int forkErrno = errno;
    report[1].reset();
    if (pid < 0) {
        Log::say(Log::warning, said_with_cause(said(msg::err_exec_forkfail), SystemCause::ofErrno(forkErrno)));
        throw exec_error(errkind::cannotRunCommand, said(msg::err_exec_forkfail), command);
    }
    // Also from this side, so that the group exists whichever of the two runs first.
    ::setpgid(pid, pid);
    // The child's ends belong to the child alone: once it and everything it started
    // have closed them, the output pipes report their end.
    input[0].reset();
    output[1].reset();
    errors[1].reset();
    set_nonblocking(input[1].get());
    set_nonblocking(output[0].get());
    set_nonblocking(errors[0].get());
    execErrno = read_exec_report(report[0].get());
    report[0].reset();
    if (execErrno != 0) errorSink << "execl: " << std::strerror(execErrno) << "\n";
#ifdef SYS_pidfd_open
    long fd = ::syscall(SYS_pidfd_open, static_cast<long>(pid), 0L);
    if (fd >= 0) {
        pidFd.reset(static_cast<int>(fd));
        ::fcntl(pidFd.get(), F_SETFD, FD_CLOEXEC);
    }
#endif
    DebugLog() << "POpen (child pid=" << pid << "): " << command;
}

bool POpen::reapNoHang() {
    if (reaped) return true;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) {
        reaped = true;
    } else if (r < 0 && errno == ECHILD) {
        statusLost(ECHILD);
    }
    return reaped;
}

// Someone else took the child's status (SIGCHLD ignored, or a wait for any child
// elsewhere): the outcome is unknown, which must not pass for success.
void POpen::statusLost(int err) {
    DebugLog() << "Warning: exit status of '" << command << "' is lost: " << std::strerror(err);
    status = 255 << 8;
    reaped = true;
}

int POpen::wait(bool echo) {
    char inBuf[4096];
    std::size_t pendingOffset = 0, pendingLength = 0;
    char outBuf[8192];

    // Reads one chunk of a child pipe into its sink; false when the pipe is done.
    auto drainOnce = [&](UniqueFd& fd, std::ostream& sink) -> bool {
        ssize_t n = ::read(fd.get(), outBuf, sizeof outBuf);
        if (n > 0) {
            sink.write(outBuf, n);
            if (echo) Log::commandBytes(Log::error, outBuf, static_cast<std::size_t>(n));
            return true;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
        fd.reset();
        return false;
    };

    for (;;) {
        if (!input[1] && !output[0] && !errors[0] && !cancelable) {
            while (!reaped) {
                pid_t r = ::waitpid(pid, &status, 0);
                if (r == pid)
                    reaped = true;
                else if (r < 0 && errno != EINTR)
                    statusLost(errno);
            }
            break;
        }

        struct pollfd fds[4];
        int count = 0;
        int inIdx = -1, outIdx = -1, errIdx = -1, pidIdx = -1;
        if (input[1]) fds[inIdx = count++] = {input[1].get(), POLLOUT, 0};
        if (output[0]) fds[outIdx = count++] = {output[0].get(), POLLIN, 0};
        if (errors[0]) fds[errIdx = count++] = {errors[0].get(), POLLIN, 0};
        if (pidFd && !reaped) fds[pidIdx = count++] = {pidFd.get(), POLLIN, 0};
        // Sleep until something happens. Without a process descriptor the child's end
        // is only found by asking, and a cancelable child needs the termination state
        // looked at: then wake up ten times a second.
        int timeoutMs = (pidFd && !reaped && !cancelable) ? -1 : 100;
        int ready = ::poll(fds, static_cast<nfds_t>(count), timeoutMs);
        if (ready < 0 && errno != EINTR) {
            throw keyed_error(errkind::cannotRunCommand, msg::err_exec_poll, std::strerror(errno));
        }

        if (ready > 0 && inIdx >= 0 && fds[inIdx].revents) {
            if (fds[inIdx].revents & POLLOUT) {
                if (pendingOffset == pendingLength) {
                    pendingOffset = pendingLength = 0;
                    if (!inputStream.good()) {
                        input[1].reset();
                    } else {
                        inputStream.read(inBuf, sizeof inBuf);
                        pendingLength = static_cast<std::size_t>(inputStream.gcount());
                        if (pendingLength == 0) input[1].reset();
                    }
                }
                if (input[1] && pendingOffset < pendingLength) {
                    ssize_t n = write_no_sigpipe(input[1].get(), inBuf + pendingOffset, pendingLength - pendingOffset);
                    if (n < 0 && errno != EAGAIN && errno != EINTR) {
                        input[1].reset();
                    } else if (n > 0) {
                        if (echo) {
                            ssize_t ignored = write_no_sigpipe(2, inBuf + pendingOffset, static_cast<std::size_t>(n));
                            (void)ignored;
                        }
                        pendingOffset += static_cast<std::size_t>(n);
                    }
                }
            } else {
                input[1].reset();  // hang-up or error: the child no longer reads
            }
        }
        if (ready > 0 && outIdx >= 0 && fds[outIdx].revents) drainOnce(output[0], outputSink);
        if (ready > 0 && errIdx >= 0 && fds[errIdx].revents) drainOnce(errors[0], errorSink);

        if (cancelable && outcome == StopOutcome::none && Progress::isTerminationPending()) stopGroup();

        if (reapNoHang()) {
            if (outcome == StopOutcome::stopped) reapGroup();
            // What the child wrote before it ended is in the pipes already; take that,
            // but do not wait for a process it left running with the pipes open.
            for (int i = 0; i < 1024 && output[0] && drainOnce(output[0], outputSink); ++i) {
            }
            for (int i = 0; i < 1024 && errors[0] && drainOnce(errors[0], errorSink); ++i) {
            }
            input[1].reset();
            output[0].reset();
            errors[0].reset();
            break;
        }
    }
    if (cancelable) Progress::checkTermination();
    return status;
}

void POpen::stopGroup() {
    // Held still while the caller judges it, so that no step of the group can begin
    // between the answer and the stop: once kill() has returned, every member has
    // the stop pending and runs no instruction of its own any more (a system call
    // under way ends first; a fork under way is undone). Waiting until each shows as
    // stopped could wait for ever: a shell that started a command by vfork sleeps
    // until the command, stopped before its exec, goes on.
    ::kill(-pid, SIGSTOP);
    if (stopDeferredWhile && stopDeferredWhile(pid)) {
        ::kill(-pid, SIGCONT);
        outcome = StopOutcome::deferred;
        Log::say(Log::error, said(msg::log_termination_waits, command_program_name(command)));
        return;
    }
    DebugLog() << "DEBUG: send SIGTERM to child process " << pid << " because Tavix Installer was canceled by user.";
    // Members of the group whose parent ends are handed to the installer from here
    // on, so that reapGroup can wait for each of them.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1L, 0L, 0L, 0L);
    ::kill(-pid, SIGTERM);
    ::kill(-pid, SIGCONT);
    outcome = StopOutcome::stopped;
}

// Waits until no process of the stopped group is left. A member that ignores
// SIGTERM gets SIGKILL after a grace period; one adopted by another process than
// the installer (before the stop) is waited for by asking whether the group still
// exists, which a member that nobody reaps would answer for ever: that wait is bounded.
void POpen::reapGroup() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto grace = std::chrono::seconds(30);
    bool killed = false;
    for (;;) {
        int memberStatus;
        const pid_t r = ::waitpid(-pid, &memberStatus, WNOHANG);
        if (r > 0 || (r < 0 && errno == EINTR)) continue;
        if (::kill(-pid, 0) != 0 && errno == ESRCH) break;
        const auto waited = Clock::now() - start;
        if (!killed && waited >= grace) {
            DebugLog() << "Warning: processes of '" << command_program_name(command)
                       << "' outlived SIGTERM; sending SIGKILL.";
            ::kill(-pid, SIGKILL);
            killed = true;
        } else if (killed && waited >= 2 * grace) {
            DebugLog() << "Warning: processes of '" << command_program_name(command)
                       << "' are still present after SIGKILL.";
            break;
        }
        ::poll(nullptr, 0, 20);
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0L, 0L, 0L, 0L);
}

// ---------------------------------------------------------------- helpers on POpen

std::string command_program_name(const std::string& command) {
    std::istringstream words(command);
    std::string word;
    while (words >> word) {
        if (word == "env" || word == "sh" || word.find('=') != std::string::npos) continue;
        return word;
    }
    return command;
}

int wait_stoppable(POpen& child, bool echo, ChildStop* stop) {
    child.setCancelable(true);
    if (stop) child.setStopDeferredWhile(stop->deferWhile);
    try {
        const int status = child.wait(echo);
        Progress::checkTermination();
        return status;
    } catch (const Progress::Interrupted&) {
        if (stop) {
            stop->outcome = child.stopOutcome();
            stop->status = child.waitStatus();
        }
        throw;
    }
}

int check_exit_status(const std::string& command, bool echo, bool raiseOnFailure, std::ostream* outputSink,
                      std::ostream* errorSink, ChildStop* stop) {
    std::istringstream noInput;
    std::ostringstream ownOutput, ownErrors;
    std::unique_ptr<POpen> child =
        POpen::start(command, noInput, outputSink ? *outputSink : ownOutput, errorSink ? *errorSink : ownErrors);
    const int status = wait_stoppable(*child, echo, stop);

    if (child->startError() != 0) throw exec_error(errkind::commandNotFound, said(msg::err_exec_execfail), command);
    if (WIFSIGNALED(status)) {
        Log::say(Log::warning, said_with_cause(said(msg::err_exec_signal), SystemCause::ofSignal(WTERMSIG(status))));
        throw exec_error(errkind::commandKilled, said(msg::err_exec_signal), command);
    }
    int code = WEXITSTATUS(status);
    if (!raiseOnFailure) return code;
    if (code == 0) return 0;
    const std::string program = command_program_name(command);
    if (code == 127) throw exec_error(errkind::commandNotFound, said(msg::err_exec_cmd_not_found, program), command);
    throw exec_error(errkind::unclassified, said(msg::err_exec_non_zero, program, code), command);
}

int check_exit_status(const std::string& command, bool raiseOnFailure, std::ostream* outputSink,
                      CommandOutput& errors) {
    return check_exit_status(command, false, raiseOnFailure, outputSink, &errors.collected_);
}

int check_exit_status(const std::string& command, bool raiseOnFailure, CommandOutput& output) {
    return check_exit_status(command, false, raiseOnFailure, &output.collected_, &output.collected_);
}

void raise_interruption_over() { Progress::checkTermination(); }

std::vector<std::string> get_command_output(const std::string& command, const std::string& arguments) {
    const std::string full = arguments.empty() ? command : command + " " + arguments;
    const std::string program = command_program_name(full);
    DebugLog() << "Get output from command '" << full << "'";

    errno = 0;
    FILE* pipe = ::popen(full.c_str(), "re");
    if (!pipe) {
        DebugLog() << "popen() error: " << std::strerror(errno);
        throw keyed_error(errkind::commandFailed, msg::err_exec_popen, program);
    }
    std::vector<std::string> lines;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, pipe)) {
        trim_in_place(buf);
        lines.emplace_back(buf);
    }
    errno = 0;
    int rc = ::pclose(pipe);
    if (rc != 0) {
        if (errno != 0) DebugLog() << "pclose() error: " << std::strerror(errno);
        DebugLog() << "Execution of '" << program << "' via popen() failed - pclose() returned " << rc;
        raise_interruption_over();
        throw keyed_error(errkind::commandFailed, msg::err_exec_error, program);
    }
    return lines;
}

CommandOutputAhead::CommandOutputAhead(std::string command) : commandLine(std::move(command)) {
    child = POpen::start(commandLine, noInput, output, errors);
    // The drain takes no signal: a signal meant to interrupt the installer's own
    // waits must find one of the threads that wait for it.
    sigset_t all, previous;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &previous);
    try {
        drain = std::thread([this] {
            status = child->wait(false);
            ended = true;
        });
    } catch (...) {
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        ::kill(-child->getPid(), SIGTERM);
        child->wait(false);
        throw;
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

CommandOutputAhead::~CommandOutputAhead() {
    if (!drain.joinable()) return;
    // Its own group (POpen): the stop reaches what the shell started.
    if (!ended) ::kill(-child->getPid(), SIGTERM);
    drain.join();
}

std::vector<std::string> CommandOutputAhead::lines() {
    DebugLog() << "Get output from command '" << commandLine << "'";
    if (!drain.joinable()) throw OM_INTERNAL_ERROR();
    drain.join();
    const std::string program = command_program_name(commandLine);
    if (child->startError() != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        DebugLog() << "Execution of '" << program << "' failed - wait status " << status;
        raise_interruption_over();
        throw keyed_error(errkind::commandFailed, msg::err_exec_error, program);
    }
    // Line by line as get_command_output reads them, each trimmed.
    std::vector<std::string> result;
    const std::string text = output.str();
    std::vector<char> line;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        line.assign(text.begin() + static_cast<std::ptrdiff_t>(at), text.begin() + static_cast<std::ptrdiff_t>(end));
        line.push_back('\0');
        trim_in_place(line.data());
        result.emplace_back(line.data());
        at = end;
    }
    return result;
}

std::string get_command_output_checked(const std::string& command, const std::string& arguments) {
    std::vector<std::string> lines = get_command_output(command, arguments);
    if (lines.empty())
        throw exec_error(errkind::unclassified, said(msg::err_empty_output, command_program_name(command)), command);
    return lines.front();
}

// ---------------------------------------------------------------- detached commands

void execute_detached(const std::string& command, const std::string* input) {
    DebugLog() << "Execute command " << command;
    ExecPlan plan(command, "/bin/sh", {});

    // Everything the children need is made here, so that a failure is raised by the
    // installer itself and never by a forked copy of it. /dev/null is opened for
    // writing as well: it becomes the command's standard output and error.
    UniqueFd devNull(::open("/dev/null", O_RDWR | O_CLOEXEC));
    if (!devNull) {
        throw keyed_error(errkind::cannotRunCommand, msg::err_devnull_read);
    }
    if (devNull.get() <= 2) devNull.reset(::fcntl(devNull.get(), F_DUPFD_CLOEXEC, 3));
    UniqueFd in[2];
    if (input && make_pipe(in) != 0) {
        throw exec_error(errkind::cannotRunCommand, said(msg::err_exec_pipefail), command);
    }
    // The grandchild reports on this pipe: 'G' + index of the group file written (or
    // 'N' and a filler when none was), 'F' + index of one it failed to write, then
    // 'X' + errno when the shell did not start.
    UniqueFd report[2];
    if (make_pipe(report) != 0) {
        throw exec_error(errkind::cannotRunCommand, said(msg::err_exec_pipefail), command);
    }

    pid_t child = ::fork();
    if (child == 0) {
        // Child and grandchild: async-signal-safe calls only, never a throw.
        child_use_fd(devNull.get(), 1);
        child_use_fd(devNull.get(), 2);
        if (in[0]) child_use_fd(in[0].get(), 0);
        child_reset_signals();
        if (::fork() != 0) ::_exit(0);
        unsigned failed = 0;
        int written = move_to_service_group(failed);
        for (int i = 0; i < cgroupFileCount; ++i) {
            if (failed & (1u << i)) {
                char msg[2] = {'F', static_cast<char>(i)};
                ssize_t ignored = ::write(report[1].get(), msg, 2);
                (void)ignored;
            }
        }
        {
            char msg[2] = {written >= 0 ? 'G' : 'N', static_cast<char>(written >= 0 ? written : 0)};
            ssize_t ignored = ::write(report[1].get(), msg, 2);
            (void)ignored;
        }
        ::execve(plan.path(), plan.argv(), plan.envp());
        int err = errno;
        char msg[1 + sizeof err];
        msg[0] = 'X';
        std::memcpy(msg + 1, &err, sizeof err);
        ssize_t ignored = ::write(report[1].get(), msg, sizeof msg);
        (void)ignored;
        ::_exit(251);
    }
    int forkErrno = errno;
    devNull.reset();
    in[0].reset();
    report[1].reset();
    if (child < 0) {
        Log::say(Log::warning, said_with_cause(said(msg::err_exec_forkfail), SystemCause::ofErrno(forkErrno)));
        throw exec_error(errkind::cannotRunCommand, said(msg::err_exec_forkfail), command);
    }
    if (in[1]) {
        std::size_t done = 0;
        while (done < input->size()) {
            ssize_t n = write_no_sigpipe(in[1].get(), input->data() + done, input->size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        in[1].reset();
    }
    int ignoredStatus;
    while (::waitpid(child, &ignoredStatus, 0) < 0 && errno == EINTR) {
    }

    // The report ends when the grandchild has reached the command (close-on-exec) or given up.
    std::string got;
    char buf[64];
    for (;;) {
        ssize_t n = ::read(report[0].get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got.append(buf, static_cast<std::size_t>(n));
    }
    report[0].reset();
    if (got.empty()) {
        // The first child died before its fork, or the fork failed: nothing runs.
        Log::say(Log::warning, said_joined(said(msg::err_exec_forkfail), said(msg::err_exec_cmd, command)));
        return;
    }
    int written = -1;
    unsigned failed = 0;
    int execErrno = 0;
    for (std::size_t i = 0; i < got.size();) {
        if (got[i] == 'X' && i + 1 + sizeof execErrno <= got.size()) {
            std::memcpy(&execErrno, got.data() + i + 1, sizeof execErrno);
            i += 1 + sizeof execErrno;
        } else if ((got[i] == 'G' || got[i] == 'F' || got[i] == 'N') && i + 1 < got.size()) {
            int index = got[i + 1];
            if (got[i] == 'G')
                written = index;
            else if (got[i] == 'F')
                failed |= 1u << index;
            i += 2;
        } else {
            break;
        }
    }
    log_group_move(written, failed);
    if (execErrno != 0)
        Log::say(Log::warning, said_with_cause(said(msg::err_exec_execfail), SystemCause::ofErrno(execErrno)));
}

void detach_from_cgroup() {
    unsigned failed = 0;
    int written = move_to_service_group(failed);
    log_group_move(written, failed);
}
