#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <utility>

#include "common/foundation/Error.h"
#include "common/messagestore/Said.h"
#include "common/messagestore/SaidSources.h"

// The operator closed the input (Ctrl+D) where the wizard asked: the wizard ends
// because the operator left it. That is no failure of the installation, so the
// error carries no advice about packages, and nothing sends a report of it.
class InputEnded : public error {
public:
    InputEnded();
};

// Line breaks between the said texts of a screen.
struct ScreenBreak {
    int lines;
};
inline constexpr ScreenBreak lineBreak{1};
inline constexpr ScreenBreak blankLine{2};

// What the console's screen is written with outside its pages (TextDialog::out): said
// texts and line breaks, nothing of the code's own; a flush (std::flush, std::endl)
// passes to the terminal.
class ScreenWriter {
public:
    ScreenWriter& operator<<(const Said& text);
    ScreenWriter& operator<<(ScreenBreak breaks);
    ScreenWriter& operator<<(std::ostream& (*flush)(std::ostream&));

private:
    explicit ScreenWriter(std::ostream& os) : os_(os) {}
    std::ostream& os_;
    friend class TextDialog;
};

// The hint of the answers a page takes, as " [F/b/q/1-12]: " shows it: the page's
// letters and the range of its numbered rows, every answer one letter or a number.
// Made only by the frame (TextDialog::letters, makeOptions, numbers), from single
// letters and counts, so that no word of a page's own stands between the brackets.
class AnswerHint {
public:
    const std::string& text() const { return text_; }

private:
    explicit AnswerHint(std::string text) : text_(std::move(text)) {}
    std::string text_;
    friend class TextDialog;
};

// The terminal frame every text page is drawn and answered through: the header, one
// line of input, an answer turned into an action letter or a number, a line of text
// or a password with a default, and the wait for Enter. It keeps no state between
// calls; pages derive from it privately to borrow its operations.
//
// Every read checks the termination state first, and again when the read ended
// without a line, so that a signal that interrupted a blocked read (the driver's
// handler does not restart system calls) ends the page as Progress::Interrupted and
// is never mistaken for the end of input (InputEnded). On the terminal, a line is
// awaited beside the termination's wake-up (Progress::terminationWakeup), so that a
// signal that comes between the check and the read, or is taken by another thread,
// ends the wait too.
class TextDialog {
public:
    class Answer {
    public:
        enum Kind : std::int32_t { Invalid = 0, Action = 1, Number = 2 };

        Answer() = default;
        Answer(Kind kind, std::int32_t value) : kind(kind), value(value) {}

        bool isAction() const { return kind == Action; }
        bool isNumber() const { return kind == Number; }
        // The letter, upper-cased.
        char getAction() const { return static_cast<char>(value); }
        std::int32_t getNumber() const { return value; }
        Kind getKind() const { return kind; }

    private:
        Kind kind = Invalid;
        std::int32_t value = -1;
    };

    // Where the pages read and write. The wizard uses the process's standard streams
    // and its controlling terminal, which only the frame's own source reaches, so that
    // nothing else writes the screen past out(); tests put streams of their own in its
    // place.
    struct Terminal {
        std::istream* in;
        std::ostream* out;
        // Reads one password without echo; false at the end of input.
        std::function<bool(std::string& secret)> readSecret;
        // Clears the screen before a page header; its failure is not reported.
        std::function<void()> clear;
        // Off with the no-clear setting: each page then starts after five line breaks.
        bool clearScreen = true;
        // The columns to break lines within and the rows a screen holds, 0 for no
        // limit; asked at every new screen. None: the text passes as written.
        std::function<std::pair<int, int>()> size;
    };
    // Whether the terminal in use clears the screen before a page header (the no-clear
    // setting turns it off). The terminal itself is the frame's alone: its streams reach
    // the screen past the said texts the pages write through out().
    static void setClearScreen(bool clear);
    // Puts another terminal in place for its lifetime.
    class TerminalScope {
    public:
        explicit TerminalScope(Terminal replacement);
        ~TerminalScope();
        TerminalScope(const TerminalScope&) = delete;
        TerminalScope& operator=(const TerminalScope&) = delete;

    private:
        Terminal saved;
    };

    // Clears the screen (or writes five line breaks), then the title, a rule of 79
    // '=' and an empty line. The title is said (Said.h), as a line of the log is.
    static void printHeader(const Said& title);
    // One line of input without its newline: the question's answer typed at a hold
    // before it was on the screen (the oldest such), else the next line read.
    static std::string readLine();
    // A single letter is an action (upper-cased); digits only, up to 2147483647,
    // are a number; anything else, a blank or a sign included, is invalid.
    static Answer parseAnswer(const std::string& text);
    // Writes the prompt, " [default]" for a default, ": "; the line, or the default
    // for an empty one. The prompt is said (Said.h): the catalogue's text, or a name as
    // the catalogue spells it (said_names), never a sentence of the code's own; the
    // default a setting's value, the operator's earlier answer or the stored one.
    static std::string askText(const Said& prompt, const SettingValue& defaultValue);
    // One password, never echoed.
    static std::string readPassword();
    // A password typed twice alike; an empty first entry takes the default, which is
    // shown only as one '*' per character. Nothing of either entry is logged. The
    // prompt is said, as askText's is.
    static std::string askPassword(const Said& prompt, const std::string& defaultValue);
    // Shows a said text (also logged at level 1) and waits for Enter: a hold, where
    // whatever is typed before the Enter answers the next question.
    static void pressEnter(const Said& text);
    // The letters a page takes, in its order, '/' between them ("F/b/q"); none for a
    // question that shows no hint.
    static AnswerHint letters(std::initializer_list<char> taken);
    // The options of a page with count numbered lines: "b/q" for none, the letters
    // + "/1" for one, the letters + "/1-" + count for more.
    static AnswerHint makeOptions(const AnswerHint& taken, int count);
    // The numbers of count choices alone: "1" for one, "1-" + count for more.
    static AnswerHint numbers(int count);

    // The output of the terminal in use, laid out for its size: lines broken at
    // blanks, and a full screen held until the operator pressed Enter. It takes said
    // texts and line breaks only, as a line of the log does (Said.h); a command's
    // output reaches the screen by the log's door for it (Log::commandOutput).
    static ScreenWriter& out();
    // What a page asks again after an answer it could not take: one of the
    // catalogue's retry texts, chosen by name, so that no page hands in a key or a
    // sentence of its own.
    enum class Retry { action, actionOrNumber, number, yesNo };
    // The retry text of a page, written without a line break so that the options
    // of the next question follow it on the same line.
    static void writeRetry(Retry text);

protected:
    // The hint of the answers a page takes is the page's own layout, written only by the
    // pages: " [hint]: " (nothing for an empty hint), then the line typed after it, as
    // it stands.
    static std::string askLine(const AnswerHint& hint);
    // The same hint of the page's letters and numbers (" [F/b/q]: "), the line read as
    // an answer; an empty line stands for the default letter.
    static Answer askAction(const AnswerHint& options, char defaultAnswer);

private:
    // The same output under the terminal's own rows: the header's rule, the hint of the
    // answers and a prompt's default. The pages write theirs through out(), said texts
    // only, so that no string of a page's own reaches the screen.
    static std::ostream& frame();
};
