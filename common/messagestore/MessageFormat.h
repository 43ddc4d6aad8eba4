#pragma once

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/messagestore/MessageKeys.h"
#include "common/messagestore/Messages.h"
#include "common/messagestore/Said.h"
#include "common/messagestore/SaidSources.h"

// One value for a field of a message text: the value and how it is written out, as a
// stream writes it. The fields of every text are filled by one function
// (MessageFormat.cpp), so the formatter is compiled once, not in every source that says
// something; only this small writer is made per type of value.
class FormatField {
public:
    template <typename T>
    FormatField(const T& value) : value_(&value), write_(&writeValue<T>) {}
    void write(std::ostream& os) const { write_(os, value_); }
    friend std::ostream& operator<<(std::ostream& os, const FormatField& field) {
        field.write(os);
        return os;
    }

private:
    template <typename T>
    static void writeValue(std::ostream& os, const void* value) {
        os << *static_cast<const T*>(value);
    }
    const void* value_;
    void (*write_)(std::ostream&, const void*);
};

// Fills the fields of a message text ("%s", "%d", "%1%", ...) with values.
// A text with fewer or more fields than values -- a translation that dropped one,
// or a key not yet in any catalogue -- is filled as far as it goes: showing the
// operator a slightly odd text beats replacing the real failure with a format error.
// A text given no values is shown as it stands: a "%" in it is no field.
std::string format_fields(const std::string& text, std::initializer_list<FormatField> values);

template <typename... A>
std::string format_text(const std::string& text, const A&... args) {
    if (sizeof...(A) == 0) return text;
    return format_fields(text, {FormatField(args)...});
}

// The same for values known only at run time, in order.
std::string format_text_list(const std::string& text, const std::vector<std::string>& values);

// The key of a text that counts things, for that count: the row of the plural form the
// current language's rule gives the count (PluralRules.h: "_one", "_two", "_few",
// "_many", or the key itself for the language's last category). Every language writes
// exactly the rows its rule names, so no count falls back to English's words; the
// one place a count chooses its text, and the one way to a row's key.
MessageKey counted_key(const CountedKey& key, long long count);
// The same in the rule of a given locale, for texts written in a language other than the
// current one (the page server's log lines).
MessageKey counted_key_in(const std::string& locale, const CountedKey& key, long long count);

// The current-language text of a key, filled with values.
template <typename... A>
std::string format_message(MessageKey key, const A&... args) {
    return format_text(Messages::getMessage(key), args...);
}

// A line the operator reads (Said.h): the current-language text of a key, filled with
// values. A field's value is data (a name, a path, a number, another said text, the
// system's text of a failure), never a sentence of the code's own. The key is a
// constant of the catalogue's table (msg::install_ok): code that chooses a text at run
// time chooses among such constants, never a string.
// The current-language text of a key with its fields filled, in order: what `said`
// says, for the values it was given (no value: the text as it stands).
Said said_fields(MessageKey key, std::initializer_list<FormatField> values);

template <typename... A>
Said said(MessageKey key, const A&... args) {
    return said_fields(key, {FormatField(args)...});
}

// The same for values known only at run time, in order.
inline Said said_list(MessageKey key, const std::vector<std::string>& values) {
    return Said(format_text_list(Messages::getMessage(key), values));
}

// A text the installer's other process said, in the language asked of it, and sent
// over the installer's own protocol (the back end's failure, read by the page server;
// a detached installation's status report, read by the process that waits for it).
inline Said said_received(const ReceivedText& text) { return Said(text.text()); }

// Words the product catalogue's vendor wrote (a release's caution), shown as they stand:
// the vendor serves them in its own language, as a command's output is the command's.
inline Said said_by_vendor(const VendorText& text) { return Said(text.text()); }

// A command's own words (its error output, what a check wrote), shown as it wrote them,
// as the log marks them its own (Log::commandOutput).
inline Said said_by_command(const CommandOutput& output) { return Said(output.text()); }

// Names as the product catalogue and the package system spell them (components, products
// and their versions), for the catalogue's lead-in that introduces them ("... from the
// following components: ") to be followed by them.
inline Said said_names(const ShownNames& names) { return Said(names.text()); }

// A value of the run's settings as the operator gave it, after the catalogue's label that
// names it ("Store downloaded files in: ").
inline Said said_setting(const SettingValue& value) { return Said(value.text()); }

// The packages report's text listing, shown where no pager can show it.
inline Said said_listing(const PackageListing& listing) { return Said(listing.text()); }

// Nothing said: a page that only waits for the operator to go on.
inline Said said_nothing() { return Said(std::string()); }

// The same in a language named, whatever the run's current one (the page server's log
// language, set once).
Said said_fields_in(const std::string& locale, MessageKey key, std::initializer_list<FormatField> values);
template <typename... A>
Said said_in(const std::string& locale, MessageKey key, const A&... args) {
    return said_fields_in(locale, key, {FormatField(args)...});
}

// The cause of a failure as the system gave it: strerror's text for an errno, or the
// number of the signal that ended a process. Made only from those, so no sentence of
// the code's own can stand in brackets after a catalogue text.
class SystemCause {
public:
    static SystemCause ofErrno(int number);
    static SystemCause ofSignal(int number);
    // The dynamic loader's text of its last failure in this thread (it names the file it
    // could not open or the symbol it did not find); none when it has none, as no words
    // of the caller's may stand for the system's.
    static std::optional<SystemCause> ofLoader();
    const std::string& text() const { return text_; }

private:
    explicit SystemCause(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

// A said text and, in brackets after it, the system's cause.
inline Said said_with_cause(const Said& text, const SystemCause& cause) {
    return Said(text.text() + " (" + cause.text() + ")");
}

// Two said texts one after the other on one line.
inline Said said_joined(const Said& first, const Said& second) { return Said(first.text() + second.text()); }

// Two said sentences on one line, a blank between them; or a said text and, after a
// blank, the value it names ("local media /media/cdrom/").
inline Said said_sentences(const Said& first, const Said& second) { return Said(first.text() + " " + second.text()); }

// A said text set apart on the console by a blank line before it (the file drops it).
inline Said said_apart(const Said& text) { return Said("\n" + text.text()); }

// A said text without the blanks and line breaks at its ends, which some texts of the
// catalogue carry from the layout they were first written for.
Said said_trimmed(const Said& text);

// A said sentence that a text of the catalogue goes on from ("%s. Will retry in %s
// seconds..."), without its own closing full stop ("." or "。"): the text that goes on
// puts its own, which would otherwise stand twice ("resolved.. Will retry").
Said said_lead_in(const Said& sentence);

// Said texts one below the other.
inline Said said_lines(const Said& first, const Said& second) { return Said(first.text() + "\n" + second.text()); }

// The layout of the console pages' rows, punctuation, blanks and numbers only, between
// said texts: none of them takes a string, so that no word of the code's own stands in a
// row.
//
// A numbered row of one choice among several: its number right-aligned in `width`
// columns, ". ", its mark in brackets ("(*)" for the one chosen, "( )" for the others)
// and what it names (" 1. (*) Mail server").
Said said_row(int number, int width, bool chosen, const Said& text);
// The brackets a row's one-character mark stands in: "(m)" for one choice among several,
// "[m]" for one that is toggled on its own or a group, and blanks (" m ") for a row the
// operator cannot change.
enum class RowBox { round, square, bare };
// A numbered row with the mark its node gives ('*', ' ', 'X', '=', ...): its number
// right-aligned in `width` columns, ". ", the mark in its box and what it names
// (" 3. [X] Web server").
Said said_marked_row(int number, int width, RowBox box, char mark, const Said& text);
// A said text after `columns` blanks, as a row stands under the row it belongs to.
Said said_indented(int columns, const Said& text);
// A text and, in brackets after it, what it goes on with: "text (aside)".
Said said_bracketed(const Said& text, const Said& aside);
// A text that introduces the rows below it: "text:".
Said said_heading(const Said& text);
// A name and, after a leader of dots, its figures: "name  ........ figures".
Said said_dotted(const Said& name, const Said& figures);
// A group's row that opens to its members: "<+> name // figures".
Said said_opening(const Said& name, const Said& figures);
// A count and the text the catalogue wrote to follow it (" components selected ...").
Said said_counting(long long count, const Said& text);
// A share of a whole in hundredths, as a download's line gives its state: "42%".
Said said_percent(long long percent);
// A row that sets a heading apart in a list: " --- text ---".
Said said_set_off(const Said& text);
// A label and its value: "label: value".
Said said_labelled(const Said& label, const Said& value);
// A text and, after a dash, what it goes on with: "first - second".
Said said_dashed(const Said& first, const Said& second);

// A line added below the lines said so far, or the first of them.
inline void add_said_line(std::optional<Said>& lines, const Said& line) {
    lines = lines ? said_lines(*lines, line) : line;
}
