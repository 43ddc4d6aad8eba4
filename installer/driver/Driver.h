#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "installer/driver/run/FlowSteps.h"
#include "installer/options/Options.h"
#include "installer/reports/Reporter.h"

namespace driver {

// The program entry's frame around run(): the end of the run becomes the exit
// status (0, 1, or 2 for a termination signal), with the status report and log
// line of a failure that no handler of the driver took.
int program_entry(int argc, char** argv);

// Start-up, the informational modes, the lock and one flow; never returns.
[[noreturn]] void run(int argc, char** argv);

// Opens the log file once, named by the start time when logs are kept apart.
void open_log_file(std::time_t start);
// Keeps the newest keep - 1 files named prefix* in directory (the file about to be
// opened makes keep); 0, -1 without the directory, -2 when it cannot be listed.
int cleanup_separated_logs(const std::string& directory, const std::string& prefix, unsigned keep);
// The handler of SIGINT, SIGHUP and SIGTERM: records the signal, nothing else.
void on_signal(int signal);

// The final status report of the run, on standard output (or, while a background
// installation has not yet been handed over, to the process that waits for it):
// nothing said, a said text, or one of the status document's fixed words.
void report_status(int status);
void report_status(int status, const Said& message, std::optional<ErrorClass> errorClass = std::nullopt);
void report_status(int status, ProtocolText message);

// A process's command line as /proc/PID/cmdline holds it (each word ended by a NUL
// byte), as the busy answer names the lock's holder: the words joined by blanks, the
// value of a proxy password left out, control characters shown escaped.
std::string shown_command_line(const std::string& raw);

// Test seams: a flow in place of the one the run mode names, and a step run in the
// installing process just before it takes the lock.
void set_flow_for_testing(work_mode_t mode, std::function<void()> flow);
void set_before_lock_for_testing(std::function<void()> step);

}  // namespace driver
