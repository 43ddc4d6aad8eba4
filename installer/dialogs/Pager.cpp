#include "installer/dialogs/Pager.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/ProgramPath.h"
#include "common/foundation/Progress.h"
#include "common/foundation/UniqueFd.h"

extern char** environ;

namespace {

// While a program of ours has the terminal, its quit key (Ctrl-\), which the terminal
// sends to the whole foreground group, is meant for the program: it would end the
// installer on the spot, which is no way to stop a run, and leave the program alone
// with the terminal. Ignored here for that while; the program gets it as from a shell.
// The interrupt key is the run's as ever.
class QuitKeyToTheProgram {
public:
    QuitKeyToTheProgram() {
        struct sigaction ignore;
        std::memset(&ignore, 0, sizeof ignore);
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGQUIT, &ignore, &saved);
    }
    ~QuitKeyToTheProgram() { ::sigaction(SIGQUIT, &saved, nullptr); }
    QuitKeyToTheProgram(const QuitKeyToTheProgram&) = delete;
    QuitKeyToTheProgram& operator=(const QuitKeyToTheProgram&) = delete;

private:
    struct sigaction saved {};
};

}  // namespace

int run_program(const std::vector<std::string>& argv, const std::string* input, bool quiet) {
    if (argv.empty()) return -1;
    // Searched here, not by execvp, because the child may only make system calls
    // before it execs.
    const std::string program = find_program(argv.front());
    if (program.empty()) return -1;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    using process_detail::child_use_fd;
    UniqueFd feed[2];
    if (input && process_detail::make_pipe(feed) != 0) return -1;
    UniqueFd report[2];
    if (process_detail::make_pipe(report) != 0) return -1;
    UniqueFd devNull;
    if (quiet) devNull.reset(::open("/dev/null", O_WRONLY | O_CLOEXEC));

    const QuitKeyToTheProgram quitKey;
    auto child = [&] {
        // Child: system calls only (see start_child).
        struct sigaction dfl;
        std::memset(&dfl, 0, sizeof dfl);
        dfl.sa_handler = SIG_DFL;
        ::sigaction(SIGQUIT, &dfl, nullptr);
        if (input) child_use_fd(feed[0].get(), 0);
        if (devNull) {
            child_use_fd(devNull.get(), 1);
            child_use_fd(devNull.get(), 2);
        }
        process_detail::child_reset_signals();
        ::execve(program.c_str(), args.data(), environ);
        process_detail::child_report_errno(report[1].get(), errno);
        ::_exit(127);
    };
    const pid_t pid = process_detail::start_child(child);
    report[1].reset();
    feed[0].reset();
    if (pid < 0) return -1;
    const int startError = process_detail::read_exec_report(report[0].get());
    if (startError != 0) feed[1].reset();

    // The installer's own handlers stand while the program runs, so the terminal's
    // Ctrl-C, which reaches both, is the run's interruption. A pager takes Ctrl-C for
    // itself and goes on: a termination ends it (SIGTERM, on which it puts the
    // terminal back as it found it), and once it has ended the interruption is raised.
    // The text is fed as the program takes it (a pager reads as far as it shows), and
    // the termination is looked at ten times a second meanwhile, as for any child a
    // termination stops: the signal may have been taken by another thread.
    if (feed[1]) ::fcntl(feed[1].get(), F_SETFL, ::fcntl(feed[1].get(), F_GETFL) | O_NONBLOCK);
    UniqueFd ended;
#ifdef SYS_pidfd_open
    ended.reset(static_cast<int>(::syscall(SYS_pidfd_open, static_cast<long>(pid), 0L)));
#endif
    std::size_t fed = 0;
    int status = 0;
    bool stopped = false;
    for (;;) {
        if (feed[1] && fed < input->size()) {
            const ssize_t n = process_detail::write_no_sigpipe(feed[1].get(), input->data() + fed, input->size() - fed);
            if (n > 0) fed += static_cast<std::size_t>(n);
            // EPIPE: the reader is gone, which only means the operator has seen enough.
            if (n < 0 && errno != EAGAIN && errno != EINTR) feed[1].reset();
        }
        // The end of the text: the pager shows it and waits for the operator.
        if (feed[1] && fed == input->size()) feed[1].reset();
        const pid_t reaped = ::waitpid(pid, &status, WNOHANG);
        if (reaped == pid) break;
        if (reaped < 0 && errno != EINTR) {
            DebugLog() << "Warning: exit status of '" << argv.front() << "' is lost";
            Progress::checkTermination();
            return -1;
        }
        if (!stopped && Progress::isTerminationPending()) {
            ::kill(pid, SIGTERM);
            stopped = true;
        }
        struct pollfd watched[2];
        nfds_t count = 0;
        if (ended) watched[count++] = {ended.get(), POLLIN, 0};
        if (feed[1]) watched[count++] = {feed[1].get(), POLLOUT, 0};
        ::poll(watched, count, 100);
    }
    Progress::checkTermination();
    if (startError != 0) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}
