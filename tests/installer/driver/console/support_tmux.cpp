#include "support_tmux.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "common/foundation/ShellQuote.h"
#include "common/foundation/Wrap.h"
#include "common/messagestore/Messages.h"
#include "support/MessagesForTesting.h"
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

// The text of terminal output: escape sequences (CSI, OSC, character set and the other
// two-byte ones), carriage returns and the other controls left out, line feeds and tabs
// kept.
std::string withoutControls(const std::string& raw) {
    std::string text;
    std::size_t i = 0;
    while (i < raw.size()) {
        const unsigned char c = static_cast<unsigned char>(raw[i]);
        if (c != 0x1b) {
            if (c >= 0x20 || c == '\n' || c == '\t') text += raw[i];
            ++i;
            continue;
        }
        const char kind = i + 1 < raw.size() ? raw[i + 1] : '\0';
        i += 2;
        if (kind == '[') {
            // Parameters and intermediates up to the final byte.
            while (i < raw.size() && !(raw[i] >= 0x40 && raw[i] <= 0x7e)) ++i;
            ++i;
        } else if (kind == ']') {
            // Up to the bell or the string terminator.
            while (i < raw.size() && raw[i] != '\a' && !(raw[i] == 0x1b && i + 1 < raw.size() && raw[i + 1] == '\\'))
                ++i;
            i += (i < raw.size() && raw[i] == '\a') ? 1 : 2;
        } else if (kind == '(' || kind == ')' || kind == '*' || kind == '+') {
            ++i;  // the character set's name
        }
    }
    return text;
}

// The output's text as the screen shows its lines: without spaces at their ends, and
// the last line ended too (a prompt waits at the end of its line).
std::string asShown(const std::string& raw) {
    const std::string text = withoutControls(raw);
    std::string shown;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        std::size_t last = end;
        while (last > begin && text[last - 1] == ' ') --last;
        shown.append(text, begin, last - begin).push_back('\n');
        begin = end + 1;
    }
    return shown;
}

// Each pane its own server: a server told to end may still be going when the next starts.
int panesMade = 0;

// A text with its blanks and line breaks made single blanks, none at its ends: a text
// the terminal broke over rows reads as it was written.
std::string squeezed(const std::string& text) {
    std::string out;
    for (const std::string& word : wordsOf(text)) out += (out.empty() ? "" : " ") + word;
    return out;
}

// The holds' texts, which wait for Enter without a colon, in every language.
const std::vector<std::string>& holdTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (const auto& [name, language] : Messages::getLanguageList())
            for (const char* key : {"message_press_enter", "press_enter_to_exit"})
                all.push_back(squeezed(MessagesForTesting::textIn(language, key)));
        return all;
    }();
    return texts;
}

// The sign of work's words in every language: the longer part of its text beside the
// number, which a screen holds however the rows broke it.
const std::vector<std::string>& signTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (const auto& [name, language] : Messages::getLanguageList())
            for (const char* key : {"still_working", "still_working_one"}) {
                const std::string text = MessagesForTesting::textIn(language, key);
                const std::size_t number = text.find("%s");
                if (number == std::string::npos) continue;
                const std::string before = squeezed(text.substr(0, number));
                const std::string after = squeezed(text.substr(number + 2));
                all.push_back(before.size() >= after.size() ? before : after);
            }
        return all;
    }();
    return texts;
}

// The processes a process started, by its threads' lists.
std::vector<pid_t> childrenOf(pid_t process) {
    std::vector<pid_t> children;
    const std::string tasks = "/proc/" + std::to_string(process) + "/task";
    DIR* dir = ::opendir(tasks.c_str());
    if (!dir) return children;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::istringstream list(testsupport::readFile(tasks + "/" + entry->d_name + "/children"));
        for (pid_t child; list >> child;) children.push_back(child);
    }
    ::closedir(dir);
    return children;
}

// The screen's rows.
std::vector<std::string> rowsOf(const std::string& screen) {
    std::vector<std::string> rows;
    std::istringstream lines(screen);
    for (std::string row; std::getline(lines, row);) rows.push_back(row);
    return rows;
}

// What a row shows left of the cursor's column: the terminal counts it in columns, and
// a character may take more bytes than columns (Arabic, Thai with its marks, the wide
// characters of East Asian scripts).
std::string leftOf(const std::string& row, int column) {
    return leftOfColumn(row, static_cast<std::size_t>(std::max(column, 0)));
}

// Whether a text starts with one of East Asian text's wide characters: it is wider
// than the first column.
bool startsWide(const std::string& text) { return !text.empty() && leftOfColumn(text, 1).empty(); }
bool endsWide(const std::string& text) {
    std::size_t at = text.size();
    while (at > 0 && (static_cast<unsigned char>(text[at - 1]) & 0xC0) == 0x80) --at;
    return at > 0 && startsWide(text.substr(at - 1));
}

// Whether the text of the screen up to the cursor ends in a hold's text, which the page
// may have broken over the rows above: at a blank, or between two wide characters,
// which East Asian text writes with none between them.
bool endsInAHold(const std::vector<std::string>& rows, int cursorRow, const std::string& row) {
    std::string upToCursor;
    for (int at = 0; at <= cursorRow && static_cast<std::size_t>(at) < rows.size(); ++at) {
        std::string next = at == cursorRow ? row : rows[static_cast<std::size_t>(at)];
        const std::size_t lastShown = upToCursor.find_last_not_of(" \n");
        const std::size_t firstShown = next.find_first_not_of(' ');
        if (lastShown != std::string::npos && firstShown != std::string::npos &&
            endsWide(upToCursor.substr(0, lastShown + 1)) && startsWide(next.substr(firstShown))) {
            upToCursor.erase(lastShown + 1);
            next.erase(0, firstShown);
        }
        upToCursor += next + "\n";
    }
    upToCursor = squeezed(upToCursor);
    for (const std::string& hold : holdTexts())
        if (upToCursor.size() >= hold.size() &&
            upToCursor.compare(upToCursor.size() - hold.size(), hold.size(), hold) == 0)
            return true;
    return false;
}

// What the rule finds on the screen of a wait: empty where it holds.
std::string waitFault(const std::string& screen, int cursorRow, int cursorColumn) {
    const std::vector<std::string> rows = rowsOf(screen);
    const std::string all = squeezed(screen);
    for (const std::string& sign : signTexts())
        if (!sign.empty() && all.find(sign) != std::string::npos) return "the sign of work stands on the screen";
    if (cursorRow < 0 || static_cast<std::size_t>(cursorRow) >= rows.size()) return "the cursor stands on an empty row";
    std::string row = leftOf(rows[static_cast<std::size_t>(cursorRow)], cursorColumn);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    if (row.empty()) return "the cursor stands on an empty row";
    // East Asian texts end their questions in the full-width colon.
    static const std::string fullWidthColon = "\xEF\xBC\x9A";
    if (row.back() == ':' || (row.size() >= fullWidthColon.size() &&
                              row.compare(row.size() - fullWidthColon.size(), fullWidthColon.size(), fullWidthColon) == 0))
        return std::string();
    if (endsInAHold(rows, cursorRow, row)) return std::string();
    return "the cursor's row holds neither a question nor a hold: '" + row + "'";
}

}  // namespace

ShownWait shownWait(const std::string& screen) {
    std::vector<std::string> rows;
    std::istringstream lines(screen);
    for (std::string row; std::getline(lines, row);) rows.push_back(row);
    ShownWait shown;
    for (std::size_t begin = 0; begin < rows.size(); ++begin) {
        if (rows[begin].find("Downloading file") == std::string::npos) continue;
        std::string text;
        for (std::size_t end = begin; end < rows.size(); ++end) {
            // A row the terminal's edge ended goes on without a blank; one laid out
            // at a blank, with the blanks of its indent.
            text += rows[end];
            // "more second..." or "more seconds...", as the count has it.
            const std::size_t more = text.find(" more second");
            if (more == std::string::npos) continue;
            const std::size_t most = text.rfind("at most ", more);
            if (most == std::string::npos) break;
            shown.rows.assign(rows.begin() + static_cast<long>(begin), rows.begin() + static_cast<long>(end) + 1);
            shown.text = text;
            shown.seconds = std::atol(text.c_str() + most + 8);
            return shown;
        }
    }
    return shown;
}

ShownWait nextWait(const Pane& pane, long after) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
        const std::string screen = pane.screen();
        const ShownWait shown = shownWait(screen);
        if (shown.seconds >= 0) {
            std::string rows;
            for (const std::string& row : shown.rows) rows += row + "\n";
            EXPECT_EQ(wordsOf(rows), wordsOf(shown.text)) << screen;
            if (shown.seconds != after) return shown;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ShownWait();
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string withoutBlanks(const std::string& text) {
    std::string kept;
    for (const char c : text)
        if (c != ' ' && c != '\n' && c != '\t') kept += c;
    return kept;
}

Pane::Pane(const std::string& command, int columns, int rows)
    : socket("wizard-test-" + std::to_string(::getpid()) + "-" + std::to_string(++panesMade)),
      files("wizard-test"),
      transcript(files.path + "/written") {
    // No configuration of the machine's: the pane only keeps its dead command.
    const std::string config = files.path + "/tmux.conf";
    testsupport::writeFile(config, "set -g remain-on-exit on\n");
    // The copy of the command's output is attached in the same call that starts it: the
    // server reads nothing from the pane before its queue of commands is done.
    const std::string start = "tmux -L " + shell_quote(socket) + " -f " + shell_quote(config) +
                              " new-session -d -s wizard -x " + std::to_string(columns) + " -y " +
                              std::to_string(rows) + " " + shell_quote(command + "; echo \"[exit status $?]\"") + " " +
                              shell_quote(";") + " pipe-pane -t wizard " +
                              shell_quote("cat >> " + shell_quote(transcript));
    if (std::system(start.c_str()) != 0) throw std::runtime_error("tmux did not start: " + start);
    // The pane is there before its shell has started the command: until then no process
    // of the command's waits, and the rule of a wait would hold of nothing, so keys typed
    // at once would be typed ahead of the first question unseen. Ready once the shell
    // runs its command's program, reads the terminal itself, or is done.
    const pid_t shell = static_cast<pid_t>(std::atol(tmux("display-message -p -t wizard '#{pane_pid}'").c_str()));
    poll([&] { return pid() > 0 || readsTerminal(shell) || everything().find("[exit status ") != std::string::npos; },
         std::chrono::seconds(60));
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

std::string Pane::writtenSinceKeys() const {
    const std::string raw = testsupport::readFile(transcript);
    return keysMark < raw.size() ? asShown(raw.substr(keysMark)) : std::string();
}

bool Pane::waitForSinceKeys(const std::string& text, std::chrono::seconds limit) const {
    return poll([&] { return writtenSinceKeys().find(text) != std::string::npos; }, limit);
}

int Pane::waitForAnySinceKeys(const std::vector<std::string>& texts, std::chrono::seconds limit) const {
    int found = -1;
    poll(
        [&] {
            const std::string written = writtenSinceKeys();
            for (std::size_t i = 0; i < texts.size() && found < 0; ++i)
                if (written.find(texts[i]) != std::string::npos) found = static_cast<int>(i);
            return found >= 0;
        },
        limit);
    return found;
}

int Pane::waitForAnyLaidOutSinceKeys(const std::vector<std::string>& texts, std::chrono::seconds limit) const {
    std::vector<std::string> sought;
    for (const std::string& text : texts) sought.push_back(withoutBlanks(text));
    int found = -1;
    poll(
        [&] {
            const std::string written = withoutBlanks(writtenSinceKeys());
            for (std::size_t i = 0; i < sought.size() && found < 0; ++i)
                if (written.find(sought[i]) != std::string::npos) found = static_cast<int>(i);
            return found >= 0;
        },
        limit);
    return found;
}

bool Pane::waitForScreen(const std::string& text, std::chrono::seconds limit) const {
    return poll([&] { return screen() == text; }, limit);
}

bool Pane::waitForFile(const std::string& path, std::chrono::seconds limit) const {
    return poll([&] { return ::access(path.c_str(), F_OK) == 0; }, limit);
}

void Pane::markKeys() const {
    // Output still on its way through tmux when the keys go counts as after them: the
    // scenarios send keys once the page's prompt is out, so that is a prompt's tail.
    struct stat status {};
    keysMark = ::stat(transcript.c_str(), &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

namespace {

bool isTerminal(const std::string& proc, long descriptor) {
    char target[256] = {};
    const std::string link = proc + "/fd/" + std::to_string(descriptor);
    if (::readlink(link.c_str(), target, sizeof target - 1) <= 0) return false;
    const std::string name = target;
    return name.rfind("/dev/pts/", 0) == 0 || name.rfind("/dev/tty", 0) == 0;
}

// The descriptors a thread blocked in poll(2) or ppoll(2) waits to read: its array of
// them read from the process's memory.
std::vector<long> polledForReading(const std::string& proc, unsigned long array, unsigned long count) {
    std::vector<long> descriptors;
    if (count == 0 || count > 64) return descriptors;
    std::vector<struct pollfd> watched(count);
    const int memory = ::open((proc + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
    if (memory < 0) return descriptors;
    const ssize_t size = static_cast<ssize_t>(count * sizeof(struct pollfd));
    if (::pread(memory, watched.data(), static_cast<std::size_t>(size), static_cast<off_t>(array)) == size)
        for (const struct pollfd& one : watched)
            if (one.events & POLLIN) descriptors.push_back(one.fd);
    ::close(memory);
    return descriptors;
}

}  // namespace

bool readsTerminal(pid_t process) {
    const std::string proc = "/proc/" + std::to_string(process);
    DIR* dir = ::opendir((proc + "/task").c_str());
    if (!dir) return false;
    bool reads = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (reads || entry->d_name[0] == '.') continue;
        // "<number> <first argument> <second> ...": the system call a blocked thread
        // waits in, and its arguments. A wait for a line reads the terminal, or waits
        // for it to be readable beside something else (the console pages' waits).
        std::istringstream call(testsupport::readFile(proc + "/task/" + entry->d_name + "/syscall"));
        long number = -1;
        std::string first, second;
        if (!(call >> number >> first >> second)) continue;
        const unsigned long firstValue = std::strtoul(first.c_str(), nullptr, 16);
        if (number == SYS_read) {
            reads = isTerminal(proc, static_cast<long>(firstValue));
        } else if (number == SYS_poll || number == SYS_ppoll) {
            for (const long descriptor : polledForReading(proc, firstValue, std::strtoul(second.c_str(), nullptr, 16)))
                reads = reads || isTerminal(proc, descriptor);
        }
    }
    ::closedir(dir);
    return reads;
}

namespace {
// Whether SIGINT is on its way to the process: pending for it or for one of its threads.
bool interruptPending(pid_t process) {
    const std::string proc = "/proc/" + std::to_string(process);
    std::vector<std::string> statuses{proc + "/status"};
    if (DIR* dir = ::opendir((proc + "/task").c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (entry->d_name[0] != '.') statuses.push_back(proc + "/task/" + entry->d_name + "/status");
        ::closedir(dir);
    }
    for (const std::string& path : statuses) {
        std::istringstream lines(testsupport::readFile(path));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("SigPnd:", 0) != 0 && line.rfind("ShdPnd:", 0) != 0) continue;
            const unsigned long long mask = std::strtoull(line.c_str() + 7, nullptr, 16);
            if (mask & (1ull << (SIGINT - 1))) return true;
        }
    }
    return false;
}
}  // namespace

AfterInterrupt afterInterrupt(pid_t process, std::chrono::seconds limit) {
    AfterInterrupt after = AfterInterrupt::none;
    // Seen waiting at two looks in a row: a signal taken by another thread than the
    // one that waits is on its way to it between the two.
    int waiting = 0;
    poll(
        [&] {
            if (::kill(process, 0) != 0) {
                after = AfterInterrupt::ended;
            } else if (readsTerminal(process) && !interruptPending(process)) {
                if (++waiting == 2) after = AfterInterrupt::waits;
            } else {
                waiting = 0;
            }
            return after != AfterInterrupt::none;
        },
        limit);
    return after;
}

// How many reads the process's main thread, which asks the pages' questions, has made
// so far (its own count, which a read counts once it returns); -1 where it cannot be
// read. Not the process's count: a read of another thread's (a file the run reads
// meanwhile) would pass for the keys taken while the question still waits for them.
long readsMade(pid_t process) {
    const std::string id = std::to_string(process);
    std::istringstream io(testsupport::readFile("/proc/" + id + "/task/" + id + "/io"));
    for (std::string name; io >> name;) {
        long count = -1;
        io >> count;
        if (name == "syscr:") return count;
    }
    return -1;
}

void Pane::holdsTheWaitRule() const {
    const pid_t process = pid();
    if (process <= 0) return;
    // The keys come once the page's text is out; the process goes on to its read. The
    // read the last keys answered counts only once it returned: until the process has
    // taken the keys, it still waits where they were typed.
    const long before = process == keysTo ? readsBeforeKeys : -1;
    const bool waiting = poll(
        [&] {
            if (::kill(process, 0) != 0) return true;
            if (before >= 0 && readsMade(process) <= before) return false;
            if (readsTerminal(process)) return true;
            // A pager it started reads the terminal itself, through a shell or not.
            std::vector<pid_t> below = childrenOf(process);
            for (std::size_t at = 0; at < below.size(); ++at) {
                if (readsTerminal(below[at])) return true;
                const std::vector<pid_t> further = childrenOf(below[at]);
                below.insert(below.end(), further.begin(), further.end());
            }
            return false;
        },
        std::chrono::seconds(180));
    if (!waiting || !readsTerminal(process)) return;
    // The terminal shows what was written before the read a moment later: the rule
    // must come to hold while the process still waits, and then stays.
    std::string fault;
    std::string shown;
    const bool holds = poll(
        [&] {
            const std::string cursor = tmux("display-message -p -t wizard '#{cursor_x} #{cursor_y}'");
            shown = tmux("capture-pane -p -t wizard");
            int column = 0, row = 0;
            std::istringstream(cursor) >> column >> row;
            fault = waitFault(shown, row, column);
            return fault.empty() || !readsTerminal(process);
        },
        std::chrono::seconds(10));
    ++held;
    if (holds && fault.empty()) return;
    // The bytes that led there, their controls made visible.
    const std::string raw = testsupport::readFile(transcript);
    std::string tail;
    for (const char c : raw.substr(raw.size() > 1500 ? raw.size() - 1500 : 0)) {
        if (c == '\x1b')
            tail += "\\e";
        else if (c == '\r')
            tail += "\\r";
        else
            tail += c;
    }
    ADD_FAILURE() << "while the wizard waits for the operator, " << fault << "\nscreen:\n"
                  << shown << "\nthe terminal's last bytes:\n"
                  << tail;
}

bool Pane::waitsAtAHold() const {
    const std::string cursor = tmux("display-message -p -t wizard '#{cursor_x} #{cursor_y}'");
    const std::vector<std::string> rows = rowsOf(tmux("capture-pane -p -t wizard"));
    int column = 0, row = 0;
    std::istringstream(cursor) >> column >> row;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return false;
    return endsInAHold(rows, row, leftOf(rows[static_cast<std::size_t>(row)], column));
}

void Pane::noteReads() const {
    // Only keys that answer the command's own read are waited past: keys for a pager
    // it started, or typed while it works, answer no read of its.
    keysTo = pid();
    readsBeforeKeys = keysTo > 0 && readsTerminal(keysTo) ? readsMade(keysTo) : -1;
}

void Pane::type(const std::string& text) const {
    holdsTheWaitRule();
    noteReads();
    // The echo of the text belongs to what the keys bring.
    markKeys();
    if (!text.empty()) tmux("send-keys -t wizard -l " + shell_quote(text));
    tmux("send-keys -t wizard Enter");
}

void Pane::press(const std::string& key) const {
    if (key != "C-c") holdsTheWaitRule();
    if (key != "C-c") noteReads();
    markKeys();
    tmux("send-keys -t wizard " + shell_quote(key));
}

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

pid_t Pane::foregroundGroup() const {
    const std::string shell = tmux("display-message -p -t wizard '#{pane_pid}'");
    // "pid (name) state ppid pgrp session tty_nr tpgid ...": the name may hold blanks.
    const std::string stat = testsupport::readFile("/proc/" + std::to_string(std::atol(shell.c_str())) + "/stat");
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return -1;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string state;
    long parent = 0, group = 0, session = 0, terminal = 0, foreground = -1;
    fields >> state >> parent >> group >> session >> terminal >> foreground;
    return static_cast<pid_t>(foreground);
}

}  // namespace tmuxtest
