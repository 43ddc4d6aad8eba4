#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "common/messagestore/Said.h"

// One Log object is one log line under construction. It holds the process-wide
// log mutex for its whole life, so the parts of one line never interleave with
// another thread's line.
//
// What a line may hold depends on its level, and the compiler keeps the rule. A line
// of the error, warning or normal level reaches the operator (the console, the log
// file every run keeps, the web wizard's console view): it is one said text (Said.h:
// a message of the catalogue in the run's language, with its fields), said whole by
// `Log::say`, or a command's own output (`Log::commandOutput`), which the file marks
// as the command's. A string, a literal, a number, or a second value after the text
// does not compile there. A debug line (`DebugLog`) takes anything.
class Log {
public:
    enum Level { error = 0, warning = 1, info = 2, debug = 3 };
    enum Kind { raw = 0, line = 1, console_status = 2, status = 3 };
    // The fixed beginning of a line that says what it is: "Error: ", "Warning: ", and
    // the driver's "ERROR: " before a refusal that ends the run.
    enum class Mark { none, error, warning, errorBlock };

    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // One line of that level: the said text, after its mark.
    static void say(Level level, const Said& text) { say(level, Mark::none, text); }
    static void say(Level level, Mark mark, const Said& text);
    // A status line (console_status, status) or a part of a line the next one
    // continues (raw) of that level, the said text alone.
    static void say(Level level, Kind kind, const Said& text);
    // What a command wrote, as it wrote it, its last line ended: in the file each of its
    // lines opens with the command's mark, the console and the console view get them at
    // once. Only the command runner and the PAM conversation make a CommandOutput, so
    // no other words reach the operator's levels this way.
    static void commandOutput(Level level, const CommandOutput& output);

    // Whether a line of that level reaches any output: the console, the record,
    // the log file, or the console capture. Read under the log mutex.
    static bool reaches(int level);

    static void openFile(const std::string& path, bool truncate);
    static std::string getFileName();
    // The open log file's descriptor, -1 without one: a child forked to go on without
    // exec (the page server) keeps it, and writes its lines into the same file.
    static int fileDescriptor();
    // Whether status lines are drawn in place (`statusLineEnabled`), in every script
    // alike: a status line is laid out and wiped by the rows it takes in cells, so a
    // script drawn wider than its characters count is wiped as whole as any other.
    static bool isStatusLineSupported();

    // Process-wide state; every access goes through the log mutex.
    static int consoleLevel;
    // The columns the console's lines are laid out in, by the console pages' rule (Wrap.h),
    // continuation rows two blanks further in than the line, a word wider than a row whole.
    // 0 (the default) writes them as they come; the console wizard sets its terminal's
    // width. Status lines and raw output are never broken.
    static int consoleColumns;
    // The text laid out that way in that many columns (0: unchanged).
    static std::string wrapForConsole(const std::string& text, int columns);
    // A status line stands on the console for work still under way: the next status
    // line takes its place, and any other line written to the console wipes it first,
    // all its rows. These end it otherwise: kept, it stays where it is and the console
    // goes on below it; cleared, its rows go and the console goes on where it began.
    static void keepStatusLine();
    static void clearStatusLine();
    // How many times the console moved so far (a command's line written again as it
    // stood is no move): a sign of work (StillWorking) shows only where it stood still.
    static std::uint64_t consoleWrites();
    static int recordLevel;
    static int fileLevel;
    static bool statusLineEnabled;
    static int nesting;
    static std::unique_ptr<std::ostream> stream;  // the open log file
    static std::string fileName;
    static std::ostringstream preOpenBuffer;
    static std::ostringstream record;
    // The captured console text as a plain string, so that a poll copies only what is new.
    static std::unique_ptr<std::string> capture;

    static std::recursive_mutex& mutex();

    // Captures level-0 text for the web wizard's console view and reads the
    // log file back from where the capture began.
    class ConsoleMessages {
    public:
        ConsoleMessages();
        ~ConsoleMessages();
        ConsoleMessages(const ConsoleMessages&) = delete;
        ConsoleMessages& operator=(const ConsoleMessages&) = delete;

        // Text for the console view alone, as the other front ends print it to
        // standard output apart from the log (what the run changed).
        void show(const std::string& text);

        std::string get_head();
        std::string get_new_lines();
        std::string get_log(std::uint64_t limit);

    private:
        std::uint64_t readPosition = 0;
        std::uint64_t startPosition = 0;
    };

    // Test seam: restores the initial process-wide state (closes the file, empties buffers).
    static void resetForTesting();

private:
    friend class DebugLog;
    // The runners that echo a command's output as it arrives, in chunks that need not end
    // a line: only they hand the log bytes that no CommandOutput holds.
    friend class POpen;
    friend class SystemCmd;
    static void commandBytes(Level level, const char* bytes, std::size_t length);

    Log(int level, bool newline = true);
    Log(int level, Kind kind);

    Log& write(const std::string& text);
    Log& writeRaw(const char* bytes, std::size_t length);
    template <typename T>
    Log& put(const T& value) {
        // A line no output takes is not formatted: debug lines are most of the
        // lines the program writes, and by default none of them is kept.
        if (!reaching) return *this;
        std::ostringstream os;
        os << value;
        return write(os.str());
    }

    void writeOthers(const std::string& part);
    void writeFile(const std::string& part);
    void writeConsole(const char* bytes, std::size_t length);
    void endOfLine();
    void drawStatus();

    int level;
    Kind kind;
    // Decided when the line begins; a status line always formats, its width erases the last one.
    bool reaching = true;
    std::uint64_t width = 0;
    // A whole line for the console, kept until it ends when consoleColumns lays it out
    // or when it is a status line, drawn whole in place.
    std::string consoleLine;
    bool layingOut = false;
    std::unique_lock<std::recursive_mutex> lock;
};

// A debug line: the developer's own words and values, any number of them. It reaches
// the log file only when debugging is on, and never the operator's console.
class DebugLog {
public:
    explicit DebugLog(bool newline = true) : DebugLog(Log::debug, newline) {}
    explicit DebugLog(Log::Kind kind) : DebugLog(Log::debug, kind) {}

    template <typename T>
    DebugLog& operator<<(const T& value) {
        line.put(value);
        return *this;
    }
    DebugLog& writeRaw(const char* bytes, std::size_t length) {
        line.writeRaw(bytes, length);
        return *this;
    }

private:
    // The same streaming at another level is for the log's own tests alone
    // (LogLineForTesting, tests/support): the program says a line of the operator's
    // levels only whole, through the catalogue. Only the test programs are compiled
    // with the macro, so a definition of it in the installer's code reaches nothing.
#ifdef OMNISETUP_TEST_SEAMS
    friend class LogLineForTesting;
#endif
    DebugLog(int level, bool newline) : line(level, newline) {}
    DebugLog(int level, Log::Kind kind) : line(level, kind) {}

    Log line;
};
