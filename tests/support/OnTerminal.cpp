/*
 * Runs a program on a pseudo-terminal and collects what it prints. The environment, arguments and
 * terminal are prepared in the parent, the child takes the terminal as its own and executes the
 * program, and the parent reads the master side until it ends, then waits for the exit status. A
 * failure up to the fork returns the untouched result, whose status is -1.
 */
#include "support/OnTerminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "common/foundation/UniqueFd.h"

extern char** environ;

namespace testsupport {

namespace {

bool assigns(const std::string& assignment, const std::string& name) {
    // The "=" is compared too, so LANG does not match LANGUAGE=en.
    return assignment.compare(0, name.size() + 1, name + "=") == 0;
}

}  // namespace

TerminalRun runOnTerminal(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                          int columns, int rows) {
    TerminalRun run;
    // Everything the child needs is made before it is forked: after fork a threaded
    // test may only call what is safe in a signal handler.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string assignment = *variable;
        bool dropped = false;
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) dropped = dropped || assigns(assignment, name);
        // A variable the caller gives replaces the inherited one; with both in the list, which one
        // the program sees would depend on how it searches.
        for (const std::string& given : environment)
            dropped = dropped || assigns(assignment, given.substr(0, given.find('=')));
        if (!dropped) variables.push_back(assignment);
    }
    variables.insert(variables.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    // These pointers lead into the strings of `variables`, which must not change from here to
    // execve.
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<std::string> words = arguments;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    UniqueFd master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!master || ::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0) return run;
    char name[128];
    if (::ptsname_r(master.get(), name, sizeof name) != 0) return run;
    UniqueFd terminal(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!terminal) return run;
    struct winsize size {};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    if (::ioctl(terminal.get(), TIOCSWINSZ, &size) != 0) return run;

    const pid_t child = ::fork();
    if (child < 0) return run;
    // Only a session leader can take a controlling terminal, so setsid comes before TIOCSCTTY.
    if (child == 0) {
        ::setsid();
        ::ioctl(terminal.get(), TIOCSCTTY, 0);
        // dup2 leaves close-on-exec off on the copies, so they outlast execve.
        for (int fd = 0; fd <= 2; ++fd) ::dup2(terminal.get(), fd);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    // The child holds the terminal now; once it and all it started end, a read says so.
    terminal.reset();
    std::string written;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(master.get(), buffer, sizeof buffer);
        if (got > 0) {
            written.append(buffer, static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A program that could not be executed gives 32512 here, from the child's exit code 127.
    run.status = status;
    for (std::size_t at = 0; at < written.size(); ++at) {
        // "a\r\n" becomes "a\n", while a lone carriage return, as in "10%\r20%", is kept.
        if (written[at] == '\r' && at + 1 < written.size() && written[at + 1] == '\n') continue;
        run.written += written[at];
    }
    return run;
}

}  // namespace testsupport
