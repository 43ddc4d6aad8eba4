#pragma once

class Reporter;

// A background installation (XML output, an installation command, no --no-daemon)
// answers its caller only once the detached process holds the lock, or has failed
// to: the caller's report is never "Installation started" for an installation
// that does not run.
namespace driver {
namespace background {

// In the process that was started: detaches the installation and waits for its
// first answer, prints it and ends with its exit code (never returns there).
// In the detached installation: returns, with standard streams on /dev/null.
void detach();
// Whether the detached installation still owes the waiting caller its answer.
bool answer_pending();
// Keeps the status report for the caller (the first one counts).
void keep_report(const Reporter& report);
// The lock is held: the caller reports "Installation started" and ends with 0.
void announce_started();
// The run ends before the installation started: the caller gets the kept report
// and this exit code.
void finish(int exitCode);

}  // namespace background
}  // namespace driver
