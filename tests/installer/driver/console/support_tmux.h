#pragma once

// A real terminal for the console wizard: a private tmux server whose one pane runs
// a command; the test types keys into it and reads the screen back. Meant for the
// inside of a sandbox, where the server ends with the sandbox.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "support/Scratch.h"

namespace tmuxtest {

// The installer as built, which the console tests run in the terminal.
inline const std::string installerProgram = OMNISETUP_BINARY_DIR "/installer/installer";

class Pane {
public:
    // Starts the command (run by /bin/sh, which then says its exit status) in a pane
    // of 200 columns and 60 lines, or of the size given.
    explicit Pane(const std::string& command, int columns = 200, int rows = 60);
    ~Pane();
    Pane(const Pane&) = delete;
    Pane& operator=(const Pane&) = delete;

    // The visible screen, trailing blank lines left out.
    std::string screen() const;
    // The screen with the lines scrolled off it: a dead pane's notice scrolls the
    // screen by one line.
    std::string everything() const;
    // Waits until what the command wrote since the last keys typed or pressed (since
    // it started, before any) holds the text, as a terminal shows it: its controls,
    // carriage returns and the spaces ending a line left out, the last line ended,
    // lines however long. Exact where the screen and its
    // scrollback are not: a page drawn again after a key is never mistaken for the same
    // page still shown from before (a pager that ends puts the old screen back); false
    // when the time is up.
    bool waitForSinceKeys(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(180)) const;
    // As waitForSinceKeys, for whichever of the texts comes first: its index, or -1
    // when the time is up.
    int waitForAnySinceKeys(const std::vector<std::string>& texts,
                            std::chrono::seconds limit = std::chrono::seconds(180)) const;
    // As waitForAnySinceKeys, wherever the wizard broke a text over rows: blanks and
    // line breaks are left out of both the texts and what was written, as a text the
    // wizard laid out in a narrow terminal may be broken between any two characters of
    // a script written without blanks and its rows indented.
    int waitForAnyLaidOutSinceKeys(const std::vector<std::string>& texts,
                                   std::chrono::seconds limit = std::chrono::seconds(180)) const;
    // What the command wrote since the last keys, as waitForSinceKeys reads it.
    std::string writtenSinceKeys() const;
    // Waits until the screen is exactly the text.
    bool waitForScreen(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(180)) const;
    // Waits until the file exists (written by the pane's command after it ended).
    bool waitForFile(const std::string& path, std::chrono::seconds limit = std::chrono::seconds(60)) const;
    // Types the text as it stands, then Enter. Every key that answers the wizard goes
    // through `holdsTheWaitRule` first.
    void type(const std::string& text) const;
    // Presses one key by its tmux name ("Enter", "C-d"); a signal's key ("C-c") answers
    // no question and is pressed whatever the wizard does.
    void press(const std::string& key) const;
    // The rule of every wait of the wizard's: once the command's process is blocked
    // reading its terminal (as the kernel tells, readsTerminal), the row the cursor
    // stands on holds the page's question (a text ending in a colon) or a hold's text,
    // and no text of the sign of work stands on the screen. A failure of the test where
    // it does not hold; nothing is looked at while the process works, has a pager of
    // its own in front, or has ended.
    void holdsTheWaitRule() const;
    // Whether the wait the command is at now is a hold's (its text up to the cursor
    // ends in one, "(press Enter to continue)" or the exit's), not a page's question.
    bool waitsAtAHold() const;
    // How many waits the rule was held at so far.
    int waitsHeld() const { return held; }
    // Waits for the command to end; its exit status, or -1 when the time is up.
    int waitForExit(std::chrono::seconds limit = std::chrono::seconds(180)) const;
    // The process of the command (the shell's child).
    pid_t pid() const;
    // The terminal's foreground process group, which its Ctrl-C signals: the kernel's
    // word for the pane's terminal, read at the pane's shell.
    pid_t foregroundGroup() const;

private:
    std::string tmux(const std::string& arguments) const;
    void markKeys() const;
    std::string socket;
    // The server's configuration and the copy of everything the command writes.
    testsupport::ScratchDir files;
    std::string transcript;
    // How much of the transcript was written when the last keys were sent.
    mutable std::size_t keysMark = 0;
    mutable int held = 0;
    // The process the last keys went to and how many reads it had made before them.
    void noteReads() const;
    mutable pid_t keysTo = 0;
    mutable long readsBeforeKeys = -1;
};

// The line of a download that waits for a silent host as a screen shows it: the rows
// from the one where the file's line begins to the one where its seconds end, the
// text of those rows joined as the terminal broke them (at its edge, or at blanks
// where the line was laid out), and the seconds it gives; -1 while the screen shows
// no whole line of it.
struct ShownWait {
    std::vector<std::string> rows;
    std::string text;
    long seconds = -1;
};
ShownWait shownWait(const std::string& screen);

// Waits until the pane's screen shows the waiting line whole with other seconds than
// those given (-1: any); each whole line seen on the way is checked to stand in rows
// that break at blanks, never inside a word (a number cut in two reads as two). No
// rows when the time is up.
ShownWait nextWait(const Pane& pane, long after);

// Whether a process is blocked reading a terminal: one of its threads waits in
// read(2) on a descriptor that is one, or in poll(2) for one to be readable.
bool readsTerminal(pid_t process);

// What became of a process after an interrupt sent to it: it ended (and was reaped), or
// it waits reading the terminal with no interrupt left on its way to it, which the
// operator sees as a Ctrl-C that did nothing. Waits for the one or the other; none when
// the time is up.
enum class AfterInterrupt { ended, waits, none };
AfterInterrupt afterInterrupt(pid_t process, std::chrono::seconds limit = std::chrono::seconds(120));

// The words of a text, split at blanks and line breaks.
std::vector<std::string> wordsOf(const std::string& text);

// The text without its blanks and line breaks: what a text laid out over rows and the
// text as written have in common.
std::string withoutBlanks(const std::string& text);

}  // namespace tmuxtest
