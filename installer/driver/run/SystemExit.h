#pragma once

#include <string>

namespace driver {

// The end of a run, carried up to the program entry, which returns its code.
// Every handler on the way lets it pass; it may cross threads as an exception pointer.
struct SystemExit {
    explicit SystemExit(int code) : code(code) {}
    int code;
};

// Notice e-mail, "Exit with success", the wait for Enter when asked; code 0.
[[noreturn]] void exit_with_success();
// Notice e-mail; with XML output code 0 at once (the document told the failure),
// otherwise "Exit with error", the wait for Enter, code 1.
[[noreturn]] void exit_with_error();

// What the exit paths need of the command line, handed in by the program entry once
// it has read it; until then (a command line that cannot be read) neither applies.
struct ExitSettings {
    // Where the notice e-mail goes; empty: none is sent.
    std::string notifyEmail;
    // Both --remove-everything and --interactive-uninstall were given.
    bool pressEnterToExit = false;
};
void set_exit_settings(const ExitSettings& settings);

void send_notice_email(bool success);
// Only as the exit settings say.
void press_enter_to_exit();
// The SELinux mode ("SELinux status: " and getenforce's answer) into the log, for
// failures that it may explain; nothing when getenforce is missing.
void log_selinux_status();

}  // namespace driver
