#include "installer/dialogs/TextDialog.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>
#include <limits>
#include <utility>

#include <ext/stdio_filebuf.h>

#include "common/foundation/ConsoleWriting.h"
#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/foundation/Progress.h"
#include "common/foundation/StillWorking.h"
#include "common/foundation/Terminal.h"
#include "common/foundation/UniqueFd.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/dialogs/Screen.h"

namespace {

// Puts the controlling terminal's modes back as they were when it was made: a
// password read that a signal or an error cut short must not leave the operator's
// terminal without echo.
class TerminalModesGuard {
public:
    TerminalModesGuard() : tty(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        saved = tty && ::tcgetattr(tty.get(), &modes) == 0;
    }
    ~TerminalModesGuard() {
        if (saved) ::tcsetattr(tty.get(), TCSANOW, &modes);
    }
    TerminalModesGuard(const TerminalModesGuard&) = delete;
    TerminalModesGuard& operator=(const TerminalModesGuard&) = delete;

private:
    UniqueFd tty;
    struct termios modes {};
    bool saved = false;
};

// The C library's password reader, on the controlling terminal, without a prompt of
// its own. Its buffer is wiped once copied, so the password stays in one place.
bool readSecretFromTerminal(std::string& secret) {
    TerminalModesGuard modes;
    char* entry = ::getpass("");
    if (!entry) return false;
    const std::size_t length = std::strlen(entry);
    secret.assign(entry, length);
    std::memset(entry, 0, length);
    return true;
}

// Where the pages go: standard output where it is a terminal; where it is not (put
// in a file) but the operator types on a terminal, that terminal, so that nobody
// answers a page unseen; else standard output, as it is.
struct PageOutput {
    int descriptor = STDOUT_FILENO;
    std::ostream* stream = &std::cout;
};

const PageOutput& pageOutput() {
    static const PageOutput output = [] {
        PageOutput chosen;
        if (::isatty(STDOUT_FILENO) || !::isatty(STDIN_FILENO)) return chosen;
        const char* name = ::ttyname(STDIN_FILENO);
        if (!name) return chosen;
        const int fd = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return chosen;
        // Kept for the life of the process: the pages are written until it ends.
        static __gnu_cxx::stdio_filebuf<char> buffer(fd, std::ios::out);
        static std::ostream terminal(&buffer);
        chosen.descriptor = fd;
        chosen.stream = &terminal;
        return chosen;
    }();
    return output;
}

// The terminal's own sequence, written where the pages go (Terminal.h): a program
// started for it would take the operator's Ctrl-C with it while the run waited.
void writeClearSequence() {
    const std::string& sequence = clear_sequence();
    // A terminal without one: the header goes below whatever is on the screen.
    if (sequence.empty()) return;
    std::ostream& terminal = *pageOutput().stream;
    terminal.write(sequence.data(), static_cast<std::streamsize>(sequence.size()));
    terminal.flush();
}

std::pair<int, int> standardSize() {
    const int fd = pageOutput().descriptor;
    struct winsize window {};
    if (!::isatty(fd) || ::ioctl(fd, TIOCGWINSZ, &window) != 0) return {0, 0};
    return {window.ws_col, ::isatty(STDIN_FILENO) ? window.ws_row : 0};
}

// Standard input and output, the controlling terminal's password reader and the
// terminal's own sequence that clears its screen (none where its description gives
// none). Lines are broken to the width of an output that is a terminal, and screens
// held for the operator only where the input is one too (an answer typed ahead into a
// pipe is no reader).
TextDialog::Terminal standardTerminal() {
    TextDialog::Terminal t;
    t.in = &std::cin;
    t.out = pageOutput().stream;
    t.readSecret = &readSecretFromTerminal;
    t.clear = &writeClearSequence;
    t.size = &standardSize;
    return t;
}

TextDialog::Terminal& current() {
    static TextDialog::Terminal terminal = standardTerminal();
    return terminal;
}

// The pages' way to the terminal in use: every piece goes out under the log's hold
// of the console's last rows (ConsoleWriting), so that a sign of work standing there
// is gone before a page's text is written, none is drawn into it, and the log knows
// what stands on the cursor's row.
class ConsoleSink : public std::streambuf {
protected:
    int overflow(int c) override {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        const char one = static_cast<char>(c);
        return xsputn(&one, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* text, std::streamsize length) override {
        std::streambuf* target = current().out ? current().out->rdbuf() : nullptr;
        if (!target || length <= 0) return length;
        // Written through at once, under the hold: a text left in the terminal's own
        // buffer would reach the screen after a sign drawn meanwhile, and its wipe
        // would take it.
        ConsoleWriting console;
        const std::streamsize written = target->sputn(text, length);
        target->pubsync();
        console.wrote(text, static_cast<std::size_t>(written));
        return written;
    }
    int sync() override {
        std::streambuf* target = current().out ? current().out->rdbuf() : nullptr;
        if (!target) return 0;
        const ConsoleWriting console;
        return target->pubsync();
    }
};

ConsoleSink& consoleSink() {
    static ConsoleSink sink;
    return sink;
}

std::istream& in() { return *current().in; }

// A page is laid out within the rule under its header, or within the terminal where
// that is narrower: on a wider terminal a paragraph laid out again would run past the
// rule while the hand-broken ones keep to it. 0: not a terminal, the text as written.
constexpr int ruleColumns = 79;
int withinRule(int terminalColumns) { return terminalColumns > 0 ? std::min(terminalColumns, ruleColumns) : 0; }
int pageColumns() { return withinRule(current().size ? current().size().first : 0); }

// The answers the operator typed at a full screen's hold, before the question they answer was on the screen: each kept for the next
// question, in the order typed, as the terminal keeps lines typed ahead of a read.
std::deque<std::string>& typedAhead() {
    static std::deque<std::string> lines;
    return lines;
}

// A line read at a hold: the Enter that ends the hold, and any answer typed before it.
void keepTypedAhead(const std::string& line) {
    if (line.find_first_not_of(" \t\r") != std::string::npos) typedAhead().push_back(line);
}

// The wait of a full screen as the terminal in use shows it: broken at blanks as the
// page's own lines are, where a language's words for it are wider than the terminal,
// and its blank before the answer kept within the row, as a page's question's is.
std::string waitText(int columns = pageColumns()) {
    LineBreaker::Rules rules;
    rules.columns = columns;
    return wrapQuestion(Messages::getMessage(msg::message_press_enter) + " ", rules);
}

// Every wait for the operator: what was written is on the terminal before it, and it
// is the operator's turn (StillWorking::OperatorTurn), so that no sign of work stands
// on the screen, nor is drawn, while the question waits for its answer.
template <typename Read>
auto operatorsTurn(Read read) {
    consoleSink().pubsync();
    const StillWorking::OperatorTurn asked;
    return read();
}

// Waits until the operator's terminal has a line to read; false, with the
// termination reported (Progress::isTerminationPending), where one is to be acted
// upon first. A signal that comes after the state was looked at, taken by whichever
// thread, wakes the wait (Progress::terminationWakeup): a Ctrl-C pressed as a page
// begins to wait is never left for after the next line. Only where the pages read
// the terminal itself, which gives a read one line: the lines of a pipe or a file may
// stand in the stream's buffer already, and are read at once.
bool awaitLine() {
    if (current().in != &std::cin || !::isatty(STDIN_FILENO)) return true;
    const int wakeup = Progress::terminationWakeup();
    if (wakeup < 0) return true;
    for (;;) {
        if (Progress::isTerminationPending()) return false;
        struct pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeup, POLLIN, 0}};
        // A failed wait leaves the read to say what became of the terminal.
        if (::poll(watched, 2, -1) < 0 && errno != EINTR) return true;
        if (watched[0].revents) return true;
        if (watched[1].revents) Progress::clearTerminationWakeup();
    }
}

// A line of the operator's at the operator's turn, once it is there; a termination
// that comes first raises the interruption.
template <typename Read>
auto operatorsLine(Read read) {
    return operatorsTurn([&] {
        if (!awaitLine()) Progress::checkTermination();
        return read();
    });
}

// The wait of a full screen, on the terminal in use: false when nobody can answer.
bool waitForReader() {
    const std::string wait = waitText();
    consoleSink().sputn(wait.data(), static_cast<std::streamsize>(wait.size()));
    std::string line;
    bool there = false;
    operatorsTurn([&] { return (there = awaitLine()) && std::getline(in(), line); });
    // A termination first is raised by the page's next step, never from inside the
    // stream that holds the screen.
    if (!there) return false;
    keepTypedAhead(line);
    return in().good() && !Progress::isTerminationPending();
}

ScreenBuf& screen() {
    static ScreenBuf buffer([]() -> std::streambuf* { return current().out ? &consoleSink() : nullptr; },
                            [] {
                                ScreenBuf::Size size;
                                // The terminal asked once for both of its measures.
                                if (current().size) {
                                    const auto [columns, rows] = current().size();
                                    size.rows = rows;
                                    size.columns = withinRule(columns);
                                }
                                if (size.rows) {
                                    const std::string wait = waitText(size.columns);
                                    size.waitRows = 1 + static_cast<int>(std::count(wait.begin(), wait.end(), '\n'));
                                }
                                return size;
                            },
                            &waitForReader);
    return buffer;
}

std::ostream& screenStream() {
    static std::ostream stream(&screen());
    return stream;
}

// After a read: a signal that ended it is the interruption, whatever the stream says.
void checkTerminationAfterRead() {
    if (!Progress::isTerminationPending()) return;
    in().clear();
    if (current().in == &std::cin) std::clearerr(stdin);
    Progress::checkTermination();
}

[[noreturn]] void raiseLostInput() { throw InputEnded(); }

}  // namespace

// Of the operator's making: the report is the one line of the text.
InputEnded::InputEnded() : error(errkind::user) { *this << said(msg::err_user_lost); }

void TextDialog::setClearScreen(bool clear) { current().clearScreen = clear; }

TextDialog::TerminalScope::TerminalScope(Terminal replacement) : saved(std::move(current())) {
    screenStream().flush();
    typedAhead().clear();
    current() = std::move(replacement);
    screen().newScreen();
}

TextDialog::TerminalScope::~TerminalScope() {
    screenStream().flush();
    typedAhead().clear();
    current() = std::move(saved);
    screen().newScreen();
}

ScreenWriter& TextDialog::out() {
    static ScreenWriter writer(screenStream());
    return writer;
}

std::ostream& TextDialog::frame() { return screenStream(); }

ScreenWriter& ScreenWriter::operator<<(const Said& text) {
    os_ << text.text();
    return *this;
}

ScreenWriter& ScreenWriter::operator<<(ScreenBreak breaks) {
    os_ << std::string(static_cast<std::size_t>(breaks.lines > 0 ? breaks.lines : 0), '\n');
    return *this;
}

ScreenWriter& ScreenWriter::operator<<(std::ostream& (*flush)(std::ostream&)) {
    os_ << flush;
    return *this;
}

void TextDialog::writeRetry(Retry text) {
    static const MessageKey keys[] = {msg::wizard_prompt_action_retry, msg::wizard_prompt_action_or_number_retry,
                                      msg::wizard_prompt_number_retry, msg::yesno_retry};
    out() << said(keys[static_cast<int>(text)]);
}

void TextDialog::printHeader(const Said& title) {
    Progress::checkTermination();
    if (current().clearScreen) {
        frame().flush();
        if (current().clear) {
            // The clearing is the console's too: a sign of work goes before it.
            ConsoleWriting console;
            current().clear();
            console.cleared();
        }
        screen().newScreen();
    } else {
        frame() << "\n\n\n\n\n";
    }
    // A rule broken over two rows is no rule.
    const int columns = pageColumns();
    out() << title << lineBreak;
    frame() << std::string(static_cast<std::size_t>(columns > 0 ? columns : ruleColumns), '=') << "\n\n";
}

std::string TextDialog::readLine() {
    Progress::checkTermination();
    // The question on the screen first: where its own last row fills the screen, the
    // hold comes in this flush, and what is typed there answers this question.
    frame().flush();
    if (!typedAhead().empty()) {
        // Typed at a hold: shown after the question it answers, as if typed there.
        const std::string line = std::move(typedAhead().front());
        typedAhead().pop_front();
        frame() << line << "\n";
        frame().flush();
        screen().newScreen();
        return line;
    }
    std::string line;
    operatorsLine([&] { return static_cast<bool>(std::getline(in(), line)); });
    // The operator's Enter: what stood above was read.
    screen().newScreen();
    checkTerminationAfterRead();
    return line;
}

TextDialog::Answer TextDialog::parseAnswer(const std::string& text) {
    if (text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0])))
        return Answer(Answer::Action, std::toupper(static_cast<unsigned char>(text[0])));
    if (text.empty()) return Answer();
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return Answer();
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (errno != 0 || value > static_cast<unsigned long long>(INT_MAX)) return Answer();
    return Answer(Answer::Number, static_cast<std::int32_t>(value));
}

std::string TextDialog::askLine(const AnswerHint& hint) {
    if (!hint.text().empty()) frame() << " [" << hint.text() << "]: ";
    const std::string line = readLine();
    if (in().fail()) raiseLostInput();
    return line;
}

TextDialog::Answer TextDialog::askAction(const AnswerHint& options, char defaultAnswer) {
    const std::string line = askLine(options);
    return parseAnswer(line.empty() ? std::string(1, defaultAnswer) : line);
}

std::string TextDialog::askText(const Said& prompt, const SettingValue& offered) {
    const std::string& defaultValue = offered.text();
    // After a refused value's text or a description that ends inside a sentence, the
    // question would run on after its last word.
    screen().questionFollows();
    out() << prompt;
    if (!defaultValue.empty()) frame() << " [" << defaultValue << "]";
    frame() << ": ";
    const std::string line = readLine();
    if (in().fail()) raiseLostInput();
    return line.empty() ? defaultValue : line;
}

std::string TextDialog::readPassword() {
    Progress::checkTermination();
    // A password is never taken from a line typed where it was not asked.
    typedAhead().clear();
    frame().flush();
    std::string secret;
    const bool read = operatorsTurn([&] { return current().readSecret && current().readSecret(secret); });
    screen().newScreen();
    checkTerminationAfterRead();
    // Without this, a password without a default would be asked for ever once the
    // input has ended.
    if (!read) raiseLostInput();
    return secret;
}

std::string TextDialog::askPassword(const Said& prompt, const std::string& defaultValue) {
    for (;;) {
        screen().questionFollows();
        out() << prompt;
        if (!defaultValue.empty()) frame() << " [" << std::string(defaultValue.size(), '*') << "]";
        frame() << ": ";
        const std::string first = readPassword();
        if (first.empty()) {
            if (!defaultValue.empty()) return defaultValue;
            continue;
        }
        out() << said(msg::retype_password);
        const std::string second = readPassword();
        if (first == second) return first;
        out() << said(msg::err_passwds_missmatch) << lineBreak;
    }
}

void TextDialog::pressEnter(const Said& text) {
    out() << blankLine << text << lineBreak;
    // The page's words are on the operator's screen; the debug log keeps what was shown.
    DebugLog() << "Shown: " << text;
    Progress::checkTermination();
    frame() << Messages::getMessage(msg::message_press_enter) << " ";
    frame().flush();
    // A message between: what was typed before it answered no question of its, and
    // the line typed at it is the message's own Enter, skipped whole (a script that
    // answers a message with a line of its own relies on that).
    typedAhead().clear();
    operatorsLine([&] { return static_cast<bool>(in().ignore(std::numeric_limits<std::streamsize>::max(), '\n')); });
    screen().newScreen();
    checkTerminationAfterRead();
    // ignore() stops at the end of input without failing: that, too, is Ctrl+D.
    if (in().fail() || in().eof()) raiseLostInput();
}

AnswerHint TextDialog::letters(std::initializer_list<char> taken) {
    std::string text;
    for (const char letter : taken) {
        if (!text.empty()) text += '/';
        text += letter;
    }
    return AnswerHint(std::move(text));
}

AnswerHint TextDialog::makeOptions(const AnswerHint& taken, int count) {
    if (count <= 0) return letters({'b', 'q'});
    return AnswerHint(taken.text() + '/' + numbers(count).text());
}

AnswerHint TextDialog::numbers(int count) {
    return AnswerHint(count == 1 ? std::string("1") : "1-" + std::to_string(count));
}
