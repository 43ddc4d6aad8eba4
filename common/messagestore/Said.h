#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class CommandOutput;
class FormatField;
class MessageKey;
class PackageListing;
class ReceivedText;
class SettingValue;
class ShownNames;
class SystemCause;
class VendorText;
// The brackets of a numbered row's mark (MessageFormat.h).
enum class RowBox;

// The mark that sets apart a failure which ends the run: before its text in the
// console's closing block, in the status report and on a page that shows it.
inline constexpr char errorBlockMark[] = "ERROR: ";

// A text the operator reads in a line of the normal, warning or error level: a message
// of the catalogue in the run's language with its fields filled, or the text of an
// error (whose lines are such messages). Only the catalogue's factories make one
// (`said` and its kin in MessageFormat.h); a string, a literal or a
// number does not convert to it, so the compiler keeps developers' sentences out of
// the lines the operator reads. A command's own output reaches those lines by another
// door (`Log::commandOutput`), marked as the command's. Words that are not the
// catalogue's come in by doors, each taking a type only its source makes
// (SaidSources.h), never a string.
class Said {
public:
    const std::string& text() const { return said_; }

private:
    explicit Said(std::string text) : said_(std::move(text)) {}
    std::string said_;

    // The catalogue's factories (MessageFormat.h) and the store's own notice. `said` and
    // `said_in` are templates over their fields' types, and a friend template would grant
    // every specialisation a developer writes of it: they fill the key's text by the two
    // plain functions below, which take nothing but a key and its fields.
    friend Said said_fields(MessageKey key, std::initializer_list<FormatField> values);
    friend Said said_fields_in(const std::string& locale, MessageKey key, std::initializer_list<FormatField> values);
    friend Said said_list(MessageKey key, const std::vector<std::string>& values);
    friend Said said_received(const ReceivedText& text);
    friend Said said_by_vendor(const VendorText& text);
    friend Said said_by_command(const CommandOutput& output);
    friend Said said_names(const ShownNames& names);
    friend Said said_setting(const SettingValue& value);
    friend Said said_listing(const PackageListing& listing);
    friend Said said_nothing();
    friend Said said_with_cause(const Said& text, const SystemCause& cause);
    friend Said said_trimmed(const Said& text);
    friend Said said_lead_in(const Said& sentence);
    friend Said said_lines(const Said& first, const Said& second);
    friend Said said_joined(const Said& first, const Said& second);
    friend Said said_sentences(const Said& first, const Said& second);
    friend Said said_apart(const Said& text);
    friend Said said_row(int number, int width, bool chosen, const Said& text);
    friend Said said_marked_row(int number, int width, RowBox box, char mark, const Said& text);
    friend Said said_indented(int columns, const Said& text);
    friend Said said_bracketed(const Said& text, const Said& aside);
    friend Said said_heading(const Said& text);
    friend Said said_dotted(const Said& name, const Said& figures);
    friend Said said_opening(const Said& name, const Said& figures);
    friend Said said_counting(long long count, const Said& text);
    friend Said said_percent(long long percent);
    friend Said said_set_off(const Said& text);
    friend Said said_labelled(const Said& label, const Said& value);
    friend Said said_dashed(const Said& first, const Said& second);
    friend class Messages;
    // An error's lines are said texts already: it says them whole (Error.h).
    friend class error;
#ifdef OMNISETUP_TEST_SEAMS
    // The tests' own seam (tests/support/LogForTesting.h): only the test programs are
    // compiled with the macro, so a definition of it in the installer's code makes
    // nothing.
    friend struct SaidForTesting;
#endif
};

// A said text may fill a field of another message, or stand in a debug line.
inline std::ostream& operator<<(std::ostream& os, const Said& text) { return os << text.text(); }
