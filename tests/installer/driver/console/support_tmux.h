#pragma once

// A real terminal for the console wizard: a private tmux server whose one pane runs
// a command; the test types keys into it and reads the screen back. Meant for the
// inside of a sandbox, where the server ends with the sandbox.

#include <sys/types.h>

#include <chrono>
#include <string>

namespace tmuxtest {

class Pane {
public:
    // Starts the command (run by /bin/sh, which then says its exit status) in a pane
    // of 200 columns and 60 lines.
    explicit Pane(const std::string& command);
    ~Pane();
    Pane(const Pane&) = delete;
    Pane& operator=(const Pane&) = delete;

    // The visible screen, trailing blank lines left out.
    std::string screen() const;
    // The screen with the lines scrolled off it: a dead pane's notice scrolls the
    // screen by one line.
    std::string everything() const;
    // Waits until the screen or the lines scrolled off it hold the text; false when
    // the time is up.
    bool waitFor(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(180)) const;
    // Waits until the screen is exactly the text.
    bool waitForScreen(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(180)) const;
    // Waits until the file exists (written by the pane's command after it ended).
    bool waitForFile(const std::string& path, std::chrono::seconds limit = std::chrono::seconds(60)) const;
    // Types the text as it stands, then Enter.
    void type(const std::string& text) const;
    // Presses one key by its tmux name ("Enter", "C-d").
    void press(const std::string& key) const;
    // Waits for the command to end; its exit status, or -1 when the time is up.
    int waitForExit(std::chrono::seconds limit = std::chrono::seconds(180)) const;
    // The process of the command (the shell's child).
    pid_t pid() const;

private:
    std::string tmux(const std::string& arguments) const;
    std::string socket;
};

}  // namespace tmuxtest
