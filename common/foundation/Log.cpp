#include "common/foundation/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <utility>

#include <ext/stdio_filebuf.h>

#include "common/foundation/ConsoleWriting.h"
#include "common/foundation/Error.h"
#include "common/foundation/UniqueFd.h"
#include "common/foundation/Wrap.h"
#include "common/messagestore/Messages.h"
#include "common/messagestore/SaidSources.h"

int Log::consoleLevel = 0;
int Log::consoleColumns = 0;
int Log::recordLevel = 1;
int Log::fileLevel = 2;
bool Log::statusLineEnabled = false;
int Log::nesting = 0;
std::unique_ptr<std::ostream> Log::stream;
std::string Log::fileName;
std::ostringstream Log::preOpenBuffer;
std::ostringstream Log::record;
std::unique_ptr<std::string> Log::capture;

namespace {
bool atLineStart = true;
// The time of the line being written, and the line object it belongs to: the rows a
// line goes on in after a line feed carry its time, so that a reader of the file
// knows them for one line, as well as by their time.
std::string lineTime;
const void* lineTimeOwner = nullptr;
// The rows of the status line that stands on the console, 0 when none does; the
// cursor stands at its end. They count the rows of the text it was drawn below.
std::size_t statusRows = 0;
// The text of the row the cursor stands on, as the console's writers left it (the
// status line is no writer of it): what a status line is drawn below, and what its
// wipe writes back.
std::string cursorRow;
// The row's text the standing status line was drawn below.
std::string statusBelow;

std::atomic<std::uint64_t> consoleWriteCount{0};

// The message store stands below the log and names nothing of it: the log opens the
// store's outlet as the program starts, before any thread, so that what the store tells
// (its debug lines, the notice of English standing in) is written here, and a key that
// is no key raises the internal error at the store's line.
const bool storeOutletOpen = [] {
    Messages::Outlet outlet;
    outlet.debugLine = [](const std::string& line) { DebugLog() << line; };
    outlet.warning = [](const Said& notice) { Log::say(Log::warning, notice); };
    outlet.fault = [](const char* file, int line) { throw make_internal_error(file, line); };
    Messages::openOutlet(outlet);
    return true;
}();

// The console moved: what it shows is not what it showed.
void console_moved() { consoleWriteCount.fetch_add(1, std::memory_order_relaxed); }

void to_console(const std::string& text) {
    if (text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

// The rows a text takes on a console of that many columns: a row wider than that (a
// word too long to break) goes on in the rows below it.
std::size_t rows_of(const std::string& shown, int columns) {
    std::size_t rows = 0;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = std::min(shown.find('\n', at), shown.size());
        const std::size_t width = displayWidth(shown.substr(at, end - at));
        const std::size_t across = columns > 0 ? static_cast<std::size_t>(columns) : 0;
        rows += across && width > across ? (width + across - 1) / across : 1;
        if (end == shown.size()) return rows;
        at = end + 1;
    }
}

// Back to where the standing status line began, all its rows wiped: a backspace
// cannot climb to the row above, so a line the terminal's width broke in two would
// leave its first row behind. Where it was drawn below another writer's text, that
// row is wiped with it and written again, the cursor at its end as before.
std::string wipe_status() {
    if (statusRows == 0) return std::string();
    std::string wipe = "\r";
    for (std::size_t row = 1; row < statusRows; ++row) wipe += "\x1b[A";
    wipe += "\x1b[J";
    wipe += statusBelow;
    statusRows = 0;
    statusBelow.clear();
    return wipe;
}

// Follows the row the cursor stands on through text a writer put on the console: a
// line feed opens a new row, a carriage return writes the row anew. Whether the
// console shows anything new: a command that writes its progress line again as it
// stood (apt reading its lists says the same percentage for seconds) moves nothing,
// and the console stands still for the sign of work all the same.
bool note_cursor_row(const char* bytes, std::size_t length) {
    const std::string before = cursorRow;
    bool fed = false;
    for (std::size_t i = 0; i < length; ++i) {
        if (bytes[i] == '\n' || bytes[i] == '\r') {
            fed = fed || bytes[i] == '\n';
            cursorRow.clear();
        } else {
            cursorRow += bytes[i];
        }
    }
    return fed || cursorRow != before;
}

std::string time_prefix() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    struct tm tmv;
    localtime_r(&tv.tv_sec, &tmv);
    char date[32];
    strftime(date, sizeof date, "%Y-%m-%d %H:%M:", &tmv);
    char buf[64];
    std::snprintf(buf, sizeof buf, "[%s%02d.%06ld] ", date, tmv.tm_sec, static_cast<long>(tv.tv_usec));
    return buf;
}

// The log file over a descriptor of our own, so it can be opened close-on-exec.
// A file that could not be opened leaves the stream failed: file output is lost,
// the other outputs go on.
class LogFileStream : public std::ostream {
public:
    explicit LogFileStream(UniqueFd fd) : std::ostream(nullptr), buf(fd.get(), std::ios::out) {
        rdbuf(&buf);
        if (!fd) setstate(std::ios::badbit);
        // The buffer closes the descriptor from here on; one it could not take stays ours to close.
        if (buf.is_open()) fd.release();
    }

    int descriptor() { return buf.is_open() ? buf.fd() : -1; }

private:
    __gnu_cxx::stdio_filebuf<char> buf;
};

// The file's parts of one statement gather in the stream's buffer and go out in one
// write when the statement ends (~Log): a line costs one system call instead of one
// per part, and every finished statement is in the file before the next begins, so a
// crash or an _exit after it loses nothing, and the dnf wrapper's lines appended to
// the same file never land inside one of ours.
void to_file(const std::string& text) {
    if (Log::stream)
        *Log::stream << text;
    else
        Log::preOpenBuffer << text;
}

// A command's output line under way, as the file and the record are to get it. A
// program that redraws its line in place (dpkg's "(Reading database ... 5%", "\r",
// "10%", ...) would leave every state glued into one long line there, so the line
// is held until it ends and only its last state is written; the console and the
// console view get every byte at once. Any other line first lets out what is held.
std::string rawLineHeld;
int rawLineLevel = Log::error;
// A program that writes without ever ending its line is not held back for longer.
constexpr std::size_t rawLineHeldLimit = 64 * 1024;

// The mark that opens each line of a command's own output in the file, after its time:
// what the package manager said stands apart from what the installer says, which is
// a message of the catalogue in the run's language.
const char* const commandOutputMark = "| ";

void write_raw_line_part(const std::string& text) {
    if (text.empty()) return;
    if (rawLineLevel <= Log::recordLevel) Log::record << text;
    if (rawLineLevel > Log::fileLevel) return;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t feed = text.find('\n', at);
        const std::size_t end = feed == std::string::npos ? text.size() : feed + 1;
        if (atLineStart) to_file(time_prefix() + commandOutputMark);
        to_file(text.substr(at, end - at));
        atLineStart = feed != std::string::npos;
        at = end;
    }
}

// A line of another writer begins: what is held of a command's line is written, and
// ended, so that the other line opens a line of its own with its time.
void let_out_raw_line() {
    if (rawLineHeld.empty()) return;
    write_raw_line_part(fold_carriage_returns(rawLineHeld));
    rawLineHeld.clear();
    if (!atLineStart && rawLineLevel <= Log::fileLevel) {
        to_file("\n");
        atLineStart = true;
    }
}

// What stays held of the line: its last state that holds anything, and a carriage
// return after it when one came, so that the next text starts a new state.
void keep_last_raw_state() {
    const std::size_t cr = rawLineHeld.rfind('\r');
    if (cr == std::string::npos) return;
    if (cr + 1 < rawLineHeld.size())
        rawLineHeld.erase(0, cr + 1);
    else
        rawLineHeld = fold_carriage_returns(rawLineHeld) + '\r';
}

// What is held reaches the file when the program ends as well.
struct RawLineAtExit {
    // The mutex is made first, so that it is still there when this is destroyed.
    RawLineAtExit() { (void)Log::mutex(); }
    ~RawLineAtExit() {
        std::lock_guard<std::recursive_mutex> guard(Log::mutex());
        let_out_raw_line();
        if (Log::stream) Log::stream->flush();
    }
} rawLineAtExit;
}  // namespace

std::recursive_mutex& Log::mutex() {
    static std::recursive_mutex m;
    return m;
}

Log::Log(int lvl, bool newline) : Log(lvl, newline ? line : raw) {}

bool Log::reaches(int lvl) {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    return lvl <= consoleLevel || lvl <= recordLevel || lvl <= fileLevel || (capture && lvl == 0);
}

Log::Log(int lvl, Kind k) : level(lvl), kind(k), lock(mutex()) {
    // Only a line the file takes lets out what is held: a debug line of another thread
    // (the web wizard's feed polls while apt runs) would cut a redrawn line in two.
    if (kind != raw && kind != console_status && level <= fileLevel) let_out_raw_line();
    reaching = (kind != line && kind != raw) || reaches(level);
    layingOut = kind == line && consoleColumns > 0 && level <= consoleLevel;
}

// Every row of the file begins with its time, whoever wrote it and however: a line
// of several rows (a multi-line error, the record of what changed, the web wizard's
// address under its sentence), the rows a raw line goes on with after its line feed.
// A script that reads the file by time then loses no row. The line feeds that would
// open a row of nothing are dropped, so that no row holds a time and nothing else.
void Log::writeFile(const std::string& part) {
    if (kind == console_status || level > fileLevel || part.empty()) return;
    for (std::size_t at = 0; at < part.size();) {
        if (atLineStart) {
            at = part.find_first_not_of('\n', at);
            if (at == std::string::npos) return;
            if (lineTimeOwner != this || lineTime.empty()) {
                lineTime = time_prefix();
                lineTimeOwner = this;
            }
            to_file(lineTime);
            if (stream && nesting > 0) *stream << std::string(static_cast<std::size_t>(nesting), '#');
            atLineStart = false;
        }
        const std::size_t feed = part.find('\n', at);
        const std::size_t end = feed == std::string::npos ? part.size() : feed + 1;
        // Most parts are one row: written as they are, not copied.
        if (at == 0 && end == part.size())
            to_file(part);
        else
            to_file(part.substr(at, end - at));
        if (feed != std::string::npos) atLineStart = true;
        at = end;
    }
}

void Log::writeConsole(const char* bytes, std::size_t length) {
    const bool statusKind = kind == console_status || kind == status;
    if (statusKind && isStatusLineSupported()) {
        // Drawn whole when it ends, in the rows it is laid out in.
        consoleLine.append(bytes, length);
        return;
    }
    if (kind == console_status) return;
    if (layingOut) {
        consoleLine.append(bytes, length);
        return;
    }
    if (level > consoleLevel) return;
    const std::string wipe = wipe_status();
    if (note_cursor_row(bytes, length)) console_moved();
    to_console(wipe + std::string(bytes, length));
}

void Log::drawStatus() {
    if (level > consoleLevel) return;
    const std::string shown = wrapForConsole(consoleLine, consoleColumns);
    const std::string wipe = wipe_status();
    // Another writer's text stands on the cursor's row (a command's line not yet
    // ended): the status line goes on the row below it, where its wipe can give that
    // row back whole.
    const std::string below = cursorRow;
    to_console(wipe + (below.empty() ? shown : "\n" + shown));
    console_moved();
    statusRows = rows_of(below.empty() ? shown : below + "\n" + shown, consoleColumns);
    statusBelow = below;
}

void Log::keepStatusLine() {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    if (statusRows == 0) return;
    statusRows = 0;
    statusBelow.clear();
    cursorRow.clear();
    to_console("\n");
    console_moved();
}

// The status line's wipe is no move of the console's: the writer's own text counts
// once written, and the operator's turn that wipes it stands still until it ends.
ConsoleWriting::ConsoleWriting() : lock(Log::mutex()) { to_console(wipe_status()); }

void ConsoleWriting::wrote(const char* bytes, std::size_t length) {
    if (length == 0) return;
    note_cursor_row(bytes, length);
    console_moved();
}

void ConsoleWriting::answered() { cursorRow.clear(); }

void ConsoleWriting::cleared() {
    cursorRow.clear();
    console_moved();
}

std::uint64_t Log::consoleWrites() { return consoleWriteCount.load(std::memory_order_relaxed); }

void Log::clearStatusLine() {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    const std::string wipe = wipe_status();
    if (wipe.empty()) return;
    to_console(wipe);
    console_moved();
}

std::string Log::wrapForConsole(const std::string& text, int columns) {
    if (columns <= 0) return text;
    LineBreaker::Rules rules;
    rules.columns = columns;
    rules.hangingIndent = 2;
    // A path or an address in a message stays one piece: the terminal wraps it
    // without a line break of its own, so that it can still be copied whole.
    rules.breakLongWords = false;
    std::string out;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string row = text.substr(at, end - at);
        // What no blank can break, a program's carriage returns, is written as it is.
        out += row.find('\r') == std::string::npos ? wrapText(row, rules) : row;
        if (end == text.size()) break;
        out += '\n';
        at = end + 1;
    }
    return out;
}

void Log::writeOthers(const std::string& part) {
    if (kind == console_status) return;
    if (level <= recordLevel) record << part;
    writeFile(part);
    if (capture && level == 0) {
        // Line feeds that open a line space it out on a terminal; in the console view
        // they would stand as empty rows, as the file drops them.
        std::size_t from = 0;
        if (capture->empty() || capture->back() == '\n') from = std::min(part.find_first_not_of('\n'), part.size());
        capture->append(part, from, std::string::npos);
    }
}

Log& Log::write(const std::string& text) {
    if (kind == raw) let_out_raw_line();
    const std::string part = text.empty() ? std::string("~empty") : text;
    writeConsole(part.data(), part.size());
    writeOthers(part);
    width += displayWidth(part);
    return *this;
}

Log& Log::writeRaw(const char* bytes, std::size_t length) {
    if (level > fileLevel) return *this;
    writeConsole(bytes, length);
    // The console view keeps the carriage returns of a line that a program redraws in
    // place, so that it can show the line's last state; the file and the record get
    // each line's last state, printable text and line feeds only.
    std::string shown;
    shown.reserve(length);
    std::size_t returns = 0;
    for (std::size_t i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n' || c == '\r' || (c >= 0x20 && c <= 0x7F)) shown.push_back(static_cast<char>(c));
        if (c == '\r') ++returns;
    }
    if (kind != console_status) {
        if (rawLineHeld.empty()) rawLineLevel = level;
        rawLineHeld += shown;
        const std::size_t feed = rawLineHeld.rfind('\n');
        if (feed != std::string::npos) {
            write_raw_line_part(fold_carriage_returns(rawLineHeld.substr(0, feed + 1)));
            rawLineHeld.erase(0, feed + 1);
        }
        keep_last_raw_state();
        if (rawLineHeld.size() > rawLineHeldLimit) let_out_raw_line();
        if (capture && level == 0) capture->append(shown);
    }
    width += shown.size() - returns;
    return *this;
}

void Log::endOfLine() {
    if (level <= fileLevel) atLineStart = true;
}

Log::~Log() {
    // Another line object may be made where this one stood: it takes a time of its own.
    struct ForgetTime {
        const void* line;
        ~ForgetTime() {
            if (lineTimeOwner == line) lineTimeOwner = nullptr;
        }
    } forget{this};
    const bool supported = (kind == console_status || kind == status) && isStatusLineSupported();
    if (kind == line || (kind == status && !supported)) {
        write("\n");
        endOfLine();
        if (layingOut) {
            layingOut = false;
            const std::string laidOut = wrapForConsole(consoleLine, consoleColumns);
            writeConsole(laidOut.data(), laidOut.size());
        }
    } else if (supported) {
        drawStatus();
        if (kind == status) {
            writeOthers("\n");
            endOfLine();
        }
    }
    if (stream) stream->flush();
}

void Log::openFile(const std::string& path, bool truncate) {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    let_out_raw_line();
    stream.reset();
    mode_t old = umask(077);
    fileName = path;
    // Close-on-exec: package scripts start daemons, which must not keep the
    // installer's log open for the rest of their lives. Appending always: the dnf
    // wrapper writes its details into the same file, and lines written at an offset
    // of our own would overwrite them.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_APPEND | (truncate ? O_TRUNC : 0), 0666));
    if (fd && !truncate) ::lseek(fd.get(), 0, SEEK_END);  // so tellp() is the real end from the start
    stream.reset(new LogFileStream(std::move(fd)));
    *stream << preOpenBuffer.str();
    stream->flush();
    preOpenBuffer.str("");
    preOpenBuffer.clear();
    umask(old);
}

int Log::fileDescriptor() {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    auto* file = dynamic_cast<LogFileStream*>(stream.get());
    return file ? file->descriptor() : -1;
}

std::string Log::getFileName() {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    return fileName;
}

bool Log::isStatusLineSupported() {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    return statusLineEnabled;
}

void Log::resetForTesting() {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    stream.reset();
    fileName.clear();
    preOpenBuffer.str("");
    preOpenBuffer.clear();
    record.str("");
    record.clear();
    capture.reset();
    consoleLevel = 0;
    consoleColumns = 0;
    recordLevel = 1;
    fileLevel = 2;
    statusLineEnabled = false;
    nesting = 0;
    rawLineHeld.clear();
    atLineStart = true;
    statusRows = 0;
    statusBelow.clear();
    cursorRow.clear();
}

// ---- ConsoleMessages

Log::ConsoleMessages::ConsoleMessages() {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    if (!stream) throw OM_INTERNAL_ERROR();
    capture.reset(new std::string);
    readPosition = 0;
    std::streamoff pos = stream->tellp();
    startPosition = pos < 0 ? 0 : static_cast<std::uint64_t>(pos);
}

Log::ConsoleMessages::~ConsoleMessages() {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    capture.reset();
}

void Log::ConsoleMessages::show(const std::string& text) {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    if (!capture || text.empty()) return;
    capture->append(text);
    if (text.back() != '\n') capture->push_back('\n');
}

// Both readers copy only what they return: the capture holds all an installation
// printed, and the writing thread waits on the same mutex while they copy.
std::string Log::ConsoleMessages::get_head() {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    std::string text = capture ? capture->substr(0, 262144) : std::string();
    readPosition = text.size();
    return text;
}

std::string Log::ConsoleMessages::get_new_lines() {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    if (!capture || readPosition >= capture->size()) return std::string();
    const auto nl = capture->rfind('\n');
    if (nl == std::string::npos || nl < readPosition) return std::string();
    std::string out = capture->substr(static_cast<std::size_t>(readPosition), nl + 1 - readPosition);
    readPosition = nl + 1;
    return out;
}

std::string Log::ConsoleMessages::get_log(std::uint64_t limit) {
    std::lock_guard<std::recursive_mutex> guard(mutex());
    if (!stream) throw OM_INTERNAL_ERROR();
    stream->flush();  // a statement still open on this thread has its parts in the buffer
    std::ifstream in(fileName, std::ios::binary);
    in.seekg(0, std::ios::end);
    std::streamoff end = in.tellg();
    if (end < 0 || static_cast<std::uint64_t>(end) <= startPosition) return std::string();
    std::uint64_t length = static_cast<std::uint64_t>(end) - startPosition;
    std::uint64_t from = startPosition;
    bool cut = false;
    if (length > limit) {
        from = static_cast<std::uint64_t>(end) - limit;
        length = limit;
        cut = true;
    }
    in.seekg(static_cast<std::streamoff>(from));
    std::string text(static_cast<std::size_t>(length), '\0');
    in.read(&text[0], static_cast<std::streamsize>(length));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (cut) {
        // Skip the partial first line: up to and including its newline, at most 300 characters.
        auto nl = text.find('\n');
        std::size_t skip = (nl != std::string::npos && nl < 300) ? nl + 1 : 300;
        text.erase(0, std::min(skip, text.size()));
    }
    return text;
}

// ---- The lines the operator reads

void Log::say(Level lvl, Mark mark, const Said& text) {
    Log line(lvl, Log::line);
    if (mark == Mark::error) line.write("Error: ");
    if (mark == Mark::warning) line.write("Warning: ");
    if (mark == Mark::errorBlock) line.write(errorBlockMark);
    line.write(text.text());
}

void Log::say(Level lvl, Kind k, const Said& text) { Log(lvl, k).write(text.text()); }

void Log::commandBytes(Level lvl, const char* bytes, std::size_t length) { Log(lvl, raw).writeRaw(bytes, length); }

void Log::commandOutput(Level lvl, const CommandOutput& output) {
    std::string lines = output.text();
    if (lines.empty()) return;
    if (lines.back() != '\n') lines += '\n';
    commandBytes(lvl, lines.data(), lines.size());
}
