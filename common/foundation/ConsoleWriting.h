#pragma once

#include <cstddef>
#include <mutex>

// The log owns the console's last rows: the status line that stands there (a
// download's wait, a step's sign of work) and the row the cursor stands on, whoever
// wrote it. A writer of the console other than the log (the console wizard's pages on
// standard output, the clearing of its screen, the closing words and the hold at the
// exit) writes while it holds one of these: the status line is wiped first, none is
// drawn while it writes (it holds the log's lock), and what it wrote counts as the
// console's. A status line is drawn on a row of its own, below another writer's text
// that stands on the cursor's row, so that its wipe puts that text back as it stood
// and never takes a page's question with it.
class ConsoleWriting {
public:
    ConsoleWriting();
    ~ConsoleWriting() = default;
    ConsoleWriting(const ConsoleWriting&) = delete;
    ConsoleWriting& operator=(const ConsoleWriting&) = delete;

    // The text that went to the console, as written.
    void wrote(const char* bytes, std::size_t length);
    // The operator pressed Enter at the console: the cursor stands at a new row's start.
    void answered();
    // The screen was cleared: the console moved, the cursor at a row's start.
    void cleared();

private:
    std::unique_lock<std::recursive_mutex> lock;
};
