#include "installer/dialogs/Pager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "common/foundation/Log.h"
#include "common/foundation/Process.h"
#include "common/foundation/ProgramPath.h"
#include "common/foundation/UniqueFd.h"

extern char** environ;

namespace {

void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = process_detail::write_no_sigpipe(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // EPIPE: the reader is gone, which only means the operator has seen enough.
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// While a program of ours has the terminal, the keys that interrupt (Ctrl-C) and
// quit (Ctrl-\) are meant for it: the terminal sends them to the whole foreground
// group, and the installer, which waits for the program, is not what the operator
// asked to stop. Ignored here for that while, as system() does; the program itself
// gets the keys as it would from a shell.
class TerminalKeysToTheProgram {
public:
    TerminalKeysToTheProgram() {
        struct sigaction ignore;
        std::memset(&ignore, 0, sizeof ignore);
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGINT, &ignore, &savedInterrupt);
        ::sigaction(SIGQUIT, &ignore, &savedQuit);
    }
    ~TerminalKeysToTheProgram() {
        ::sigaction(SIGINT, &savedInterrupt, nullptr);
        ::sigaction(SIGQUIT, &savedQuit, nullptr);
    }
    TerminalKeysToTheProgram(const TerminalKeysToTheProgram&) = delete;
    TerminalKeysToTheProgram& operator=(const TerminalKeysToTheProgram&) = delete;

private:
    struct sigaction savedInterrupt {};
    struct sigaction savedQuit {};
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

    const TerminalKeysToTheProgram keys;
    auto child = [&] {
        // Child: system calls only (see start_child).
        struct sigaction dfl;
        std::memset(&dfl, 0, sizeof dfl);
        dfl.sa_handler = SIG_DFL;
        ::sigaction(SIGINT, &dfl, nullptr);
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
    if (input && startError == 0) writeAll(feed[1].get(), *input);
    // The end of the text: the pager shows it and waits for the operator.
    feed[1].reset();

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            DebugLog() << "Warning: exit status of '" << argv.front() << "' is lost";
            return -1;
        }
    }
    if (startError != 0) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}
