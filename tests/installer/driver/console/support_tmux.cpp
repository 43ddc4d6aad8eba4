#include "support_tmux.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "common/foundation/ShellQuote.h"
#include "support/Scratch.h"

namespace tmuxtest {

namespace {

std::string output(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    ::pclose(p);
    return out;
}

template <typename F>
bool poll(F done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Each pane its own server: a server told to end may still be going when the next starts.
int panesMade = 0;

}  // namespace

Pane::Pane(const std::string& command)
    : socket("wizard-test-" + std::to_string(::getpid()) + "-" + std::to_string(++panesMade)) {
    // No configuration of the machine's: the pane only keeps its dead command.
    const std::string config = "/tmp/" + socket + ".conf";
    testsupport::writeFile(config, "set -g remain-on-exit on\n");
    const std::string start = "tmux -L " + shell_quote(socket) + " -f " + shell_quote(config) +
                              " new-session -d -s wizard -x 200 -y 60 " +
                              shell_quote(command + "; echo \"[exit status $?]\"");
    if (std::system(start.c_str()) != 0) throw std::runtime_error("tmux did not start: " + start);
}

Pane::~Pane() { tmux("kill-server"); }

std::string Pane::tmux(const std::string& arguments) const {
    return output("tmux -L " + shell_quote(socket) + " " + arguments + " 2>&1");
}

std::string Pane::screen() const {
    std::string text = tmux("capture-pane -p -t wizard");
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text + "\n";
}

std::string Pane::everything() const { return tmux("capture-pane -p -S - -t wizard"); }

bool Pane::waitFor(const std::string& text, std::chrono::seconds limit) const {
    return poll([&] { return everything().find(text) != std::string::npos; }, limit);
}

bool Pane::waitForScreen(const std::string& text, std::chrono::seconds limit) const {
    return poll([&] { return screen() == text; }, limit);
}

bool Pane::waitForFile(const std::string& path, std::chrono::seconds limit) const {
    return poll([&] { return ::access(path.c_str(), F_OK) == 0; }, limit);
}

void Pane::type(const std::string& text) const {
    if (!text.empty()) tmux("send-keys -t wizard -l " + shell_quote(text));
    press("Enter");
}

void Pane::press(const std::string& key) const { tmux("send-keys -t wizard " + shell_quote(key)); }

int Pane::waitForExit(std::chrono::seconds limit) const {
    // Said by the shell as soon as the command ends: the pane itself lives on while
    // anything the command left behind holds its terminal.
    const std::string marker = "[exit status ";
    std::string text;
    const bool ended = poll(
        [&] {
            text = everything();
            return text.find(marker) != std::string::npos;
        },
        limit);
    return ended ? std::atoi(text.c_str() + text.find(marker) + marker.size()) : -1;
}

pid_t Pane::pid() const {
    // The shell of the pane runs the command as its one child.
    const std::string shell = tmux("display-message -p -t wizard '#{pane_pid}'");
    const std::string shellPid = std::to_string(std::atol(shell.c_str()));
    const std::string children = testsupport::readFile("/proc/" + shellPid + "/task/" + shellPid + "/children");
    return static_cast<pid_t>(std::atol(children.c_str()));
}

}  // namespace tmuxtest
