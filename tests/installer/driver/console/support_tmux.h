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
    // Starts the command (run by /bin/sh) in a pane of 200 columns and 60 lines; the
    // pane stays after the command ends, so that its exit status can be read.
    explicit Pane(const std::string& command);
    ~Pane();
    Pane(const Pane&) = delete;
    Pane& operator=(const Pane&) = delete;

    // The visible screen, trailing blank lines left out.
    std::string screen() const;
    // Waits until the screen holds the text; false when the time is up.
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
    // The process the pane runs.
    pid_t pid() const;

private:
    std::string tmux(const std::string& arguments) const;
    std::string socket;
};

}  // namespace tmuxtest
