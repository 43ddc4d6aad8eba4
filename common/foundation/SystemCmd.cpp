#include "common/foundation/SystemCmd.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/ProgramPath.h"
#include "common/foundation/ShellQuote.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"

// ---------------------------------------------------------------- Pipe

Pipe::Pipe() {
    UniqueFd fds[2];
    if (process_detail::make_pipe(fds) != 0)
        throw keyed_error(errkind::systemBusy, msg::err_pipe_create, std::strerror(errno));
    fdOut = std::move(fds[0]);
    fdIn = std::move(fds[1]);
}

int Pipe::out() const {
    if (!fdOut) {
        throw keyed_error(errkind::closedPipe, msg::err_pipe_closed, "out()");
    }
    return fdOut.get();
}

int Pipe::in() const {
    if (!fdIn) {
        throw keyed_error(errkind::closedPipe, msg::err_pipe_closed, "in()");
    }
    return fdIn.get();
}

void Pipe::closeOut() {
    if (!fdOut) return;
    int fd = fdOut.get();
    if (fdOut.closeChecked() != 0) {
        const int err = errno;
        throw keyed_error(errkind::systemBusy, msg::err_pipe_close, static_cast<const void*>(this), "out", fd,
                          std::strerror(err));
    }
}

void Pipe::closeIn() {
    if (!fdIn) return;
    int fd = fdIn.get();
    if (fdIn.closeChecked() != 0) {
        const int err = errno;
        throw keyed_error(errkind::systemBusy, msg::err_pipe_close, static_cast<const void*>(this), "in", fd,
                          std::strerror(err));
    }
}

// ---------------------------------------------------------------- SystemCmd

namespace {

// The locale every system command runs in, shell or not.
const std::vector<std::string> kCommandLocale = {"LC_ALL", "LANG"};

// The argument vector as the command line a shell would split into it, for the log
// and the messages that name the command.
std::string joinedWords(const std::vector<std::string>& argv) {
    std::string out;
    for (const std::string& word : argv) out += (out.empty() ? "" : " ") + shell_word(word);
    return out;
}

// Where the program of an argument vector is: found on the PATH as the shell would
// find it, or the name itself, so that exec reports it missing as the shell would.
std::string programOf(const std::vector<std::string>& argv) {
    if (argv.empty()) throw OM_INTERNAL_ERROR();
    const std::string found = find_program(argv.front());
    return found.empty() ? argv.front() : found;
}

}  // namespace

SystemCmd::SystemCmd(const std::string& cmd, open_mode_t mode) : command(cmd) {
    DebugLog() << "omnisetup: read output of " << command;
    // Prepared before the child starts: it may only make system calls until it runs
    // the shell (see start_child).
    process_detail::ExecPlan plan(command, "sh", kCommandLocale);
    start(plan, mode);
}

SystemCmd::SystemCmd(const std::vector<std::string>& argv, open_mode_t mode) : command(joinedWords(argv)) {
    DebugLog() << "omnisetup: read output of " << command;
    process_detail::ExecPlan plan(programOf(argv), argv, kCommandLocale);
    start(plan, mode);
}

void SystemCmd::start(process_detail::ExecPlan& plan, open_mode_t mode) {
    stopFd.reset(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!stopFd) throw keyed_error(errkind::systemBusy, msg::err_exec_eventfd, std::strerror(errno));
    UniqueFd report[2];
    if (process_detail::make_pipe(report) != 0)
        throw keyed_error(errkind::systemBusy, msg::err_pipe_create, std::strerror(errno));
    const int childStderr = errorPipe.in();
    const int childData = mode == read ? dataPipe.in() : dataPipe.out();

    const int reportFd = report[1].get();
    auto inChild = [&] {
        // Every pipe end is close-on-exec, so only these copies reach the shell.
        process_detail::child_use_fd(childStderr, 2);
        process_detail::child_use_fd(childData, mode == read ? 1 : 0);
        process_detail::child_reset_signals();
        ::execve(plan.path(), plan.argv(), plan.envp());
        process_detail::child_report_errno(reportFd, errno);
        ::_exit(127);
    };
    pid_t child = process_detail::start_child(inChild);
    report[1].reset();
    if (child < 0) {
        error e(errkind::systemBusy);
        e << said(msg::err_exec_forkfail) << said(msg::err_exec_cmd, command);
        throw e;
    }
    pid = child;
    const int execErrno = process_detail::read_exec_report(report[0].get());
    report[0].reset();
    if (execErrno != 0)
        Log::say(Log::warning, said_with_cause(said(msg::err_exec_execfail), SystemCause::ofErrno(execErrno)));

    try {
        errorPipe.closeIn();
        int streamFd;
        if (mode == read) {
            dataPipe.closeIn();
            streamFd = dataPipe.out();
        } else {
            dataPipe.closeOut();
            streamFd = dataPipe.in();
        }
        stream = ::fdopen(streamFd, mode == read ? "r" : "w");
        if (!stream) throw keyed_error(errkind::systemBusy, msg::err_exec_fdopen, std::strerror(errno));
        // The stream owns the descriptor from here on.
        if (mode == read)
            dataPipe.releaseOut();
        else
            dataPipe.releaseIn();
        logger = new StderrLogger(errorPipe.out(), stopFd.get());
        // The installer's termination signals belong to the main thread, where the
        // handler records them and the long operations look: the logger starts
        // with them blocked, and this thread's mask is put back at once.
        sigset_t termination, previous;
        sigemptyset(&termination);
        sigaddset(&termination, SIGINT);
        sigaddset(&termination, SIGHUP);
        sigaddset(&termination, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &termination, &previous);
        try {
            loggerThread = std::thread(&StderrLogger::run, logger);
        } catch (...) {
            pthread_sigmask(SIG_SETMASK, &previous, nullptr);
            throw;
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    } catch (...) {
        // The caller never gets this object: end the child here rather than leave it behind.
        if (stream) ::fclose(stream);
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        delete logger;
        throw;
    }
}

int SystemCmd::wait() {
    if (stream) {
        // In write mode the last buffered bytes go out here; a command that has
        // already ended must not take the installer down with SIGPIPE.
        process_detail::fclose_no_sigpipe(stream);
        stream = nullptr;
    }
    if (pid != 0) {
        for (;;) {
            if (::waitpid(pid, &status, 0) == pid) break;
            if (errno == EINTR) continue;
            // Someone else took the status (SIGCHLD ignored?): the outcome is unknown,
            // which must not pass for success.
            DebugLog() << "Warning: exit status of '" << command << "' is lost: " << std::strerror(errno);
            status = 127 << 8;
            break;
        }
        pid = 0;
    }
    exitCodeRead = true;
    if (WIFSIGNALED(status)) return 127;
    return WEXITSTATUS(status);
}

int SystemCmd::outcome() {
    const int code = wait();
    if (code != 0) raise_interruption_over();
    return code;
}

void SystemCmd::check() {
    int code = outcome();
    if (code != 0) {
        throw keyed_error(errkind::commandFailed, msg::err_exec_code, code, command_program_name(command));
    }
}

void SystemCmd::stopLogger() {
    std::uint64_t one = 1;
    ssize_t ignored = ::write(stopFd.get(), &one, sizeof one);
    (void)ignored;
    loggerThread.join();
}

SystemCmd::~SystemCmd() {
    try {
        DebugLog() << "SystemCmd::~SystemCmd() entry";
        if (!exitCodeRead) {
            DebugLog() << "Warning: SystemCmd exit code was not checked. "
                       << "(Command was: '" << command << "').";
            int code = wait();
            if (code != 0)
                DebugLog() << "Warning: unhandled error in execution of command (" << code << ") : " << command;
        }
    } catch (...) {
    }
    if (loggerThread.joinable()) {
        // The child is reaped: what it wrote is in the pipe. The logger takes that and
        // ends, even when a daemon the command started still holds the write end.
        stopLogger();
        try {
            errorPipe.closeOut();
        } catch (const error& e) {
            try {
                DebugLog() << "Warning: " << e.texts().back();
            } catch (...) {
            }
        }
    }
    delete logger;
    try {
        DebugLog() << "SystemCmd::~SystemCmd() out";
    } catch (...) {
    }
}

void SystemCmd::StderrLogger::run() {
    char buf[4096];
    // One read; false when the pipe has ended or failed for good.
    auto readOnce = [&]() -> bool {
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n > 0) {
                Log::commandBytes(Log::error, buf, static_cast<std::size_t>(n));
                return true;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) return true;
            return false;
        }
    };
    for (;;) {
        struct pollfd fds[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
        int ready = ::poll(fds, 2, -1);
        if (ready < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return;
        }
        if (fds[1].revents) {
            // The child is gone, so all it wrote is in the pipe: take that much and end,
            // however long a process it left behind goes on writing.
            for (int i = 0; i < 1024; ++i) {
                struct pollfd p = {fd, POLLIN, 0};
                if (::poll(&p, 1, 0) <= 0 || !readOnce()) return;
            }
            return;
        }
        if (fds[0].revents && !readOnce()) return;
    }
}
