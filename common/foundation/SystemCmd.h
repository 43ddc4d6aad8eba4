#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "common/foundation/UniqueFd.h"

namespace process_detail {
class ExecPlan;
}

// A pair of pipe descriptors, both opened close-on-exec so that no other child
// (nor a daemon started by a package script) inherits them by accident.
class Pipe {
public:
    Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int out() const;  // the read end
    int in() const;   // the write end
    void closeOut();
    void closeIn();
    // Hand an end over to its new owner (a C stream) without closing it.
    void releaseOut() { fdOut.release(); }
    void releaseIn() { fdIn.release(); }

private:
    UniqueFd fdOut;
    UniqueFd fdIn;
};

// One system command (a "/bin/sh -c" command line, or a program and its
// arguments; LC_ALL=C, LANG=C either way). The caller reads the
// command's standard output (or feeds its standard input) through stream, while a
// thread of its own copies the command's standard error into the log.
// Values taken from data must enter the command through shell_quote().
class SystemCmd {
public:
    enum open_mode_t { read = 0, write = 1 };

    SystemCmd(const std::string& command, open_mode_t mode);
    // The program argv[0] (found on the PATH) started directly with these arguments,
    // no shell between: for a command whose words are all known beforehand. The
    // same locale, pipes and logging as a shell command.
    SystemCmd(const std::vector<std::string>& argv, open_mode_t mode);
    virtual ~SystemCmd();
    SystemCmd(const SystemCmd&) = delete;
    SystemCmd& operator=(const SystemCmd&) = delete;

    // The caller's end of the data pipe: "r" in read mode, "w" in write mode.
    FILE* getStream() const { return stream; }

    // Closes the stream, reaps the child (once) and returns its exit code;
    // 127 when the child was ended by a signal.
    int wait();
    // wait(), for a caller that judges the code: a non-zero code raises the run's
    // interruption first when one is pending (raise_interruption_over), since a command
    // that the operator's Ctrl-C ended is the run's interruption, not a failure of its own.
    // Every door that judges a SystemCmd's outcome asks here, never wait().
    int outcome();
    // outcome(); a non-zero code raises errkind::commandFailed "Error <code> in execution of <program>".
    void check();

    // Copies the command's standard error into the log until it ends, or until it
    // is told to stop (then it takes what is already in the pipe and ends): a
    // daemon that inherited the command's standard error must not keep it alive.
    class StderrLogger {
    public:
        StderrLogger(int fd, int stopFd) : fd(fd), stopFd(stopFd) {}
        void run();

    private:
        int fd;
        int stopFd;
    };

private:
    void start(process_detail::ExecPlan& plan, open_mode_t mode);
    void stopLogger();

    std::string command;
    FILE* stream = nullptr;
    pid_t pid = 0;
    int status = 0;
    bool exitCodeRead = false;
    Pipe dataPipe;
    Pipe errorPipe;
    UniqueFd stopFd;  // eventfd that tells the logger to finish
    StderrLogger* logger = nullptr;
    std::thread loggerThread;
};
