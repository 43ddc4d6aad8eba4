#pragma once

#include <string>
#include <vector>

// Runs a program from an argument vector (its name searched on PATH unless it holds
// a '/'), with the installer's environment and terminal, and with `input` written
// to its standard input through a pipe when given; with quiet, its output goes to
// /dev/null. Returns its exit code, 128 + the signal that ended it, or -1 when it
// could not be started.
//
// A reader that quits before the end (the operator leaves the pager with q) ends
// the writing, never the installer: the SIGPIPE the write raises is taken back.
// Nothing of the arguments passes through a shell, so no text in them can change
// what is run. A termination of the installer while it runs (the terminal's Ctrl-C
// reaches both) is the run's: the program is ended if it goes on, and once it has
// ended the interruption is raised (Progress::Interrupted). The terminal's quit key
// (Ctrl-\) is the program's alone while it runs.
int run_program(const std::vector<std::string>& argv, const std::string* input, bool quiet);
