/*
 * Fills the fields of catalogue texts with values and builds the operator's lines as Said objects.
 * A text is looked up by key in the current or a named locale, then goes through one shared
 * formatter. For a text that counts things, the locale's plural rule first turns the count into
 * the key to look up. The row and punctuation helpers work on texts already said, joining them
 * with numbers, blanks and marks.
 */
#include "common/messagestore/MessageFormat.h"

#include <dlfcn.h>

#include <boost/format.hpp>

#include <cstring>

#include "common/messagestore/PluralRules.h"

namespace {

template <typename Values>
std::string fillFields(const std::string& text, const Values& values) {
    if (values.size() == 0) return text;
    boost::format f;
    // Must come before parse, which would otherwise throw on a malformed field. Surplus values
    // would likewise throw at the % below, and missing ones at str().
    f.exceptions(boost::io::no_error_bits);
    f.parse(text);
    for (const auto& v : values) f % v;
    return f.str();
}

}  // namespace

std::string format_fields(const std::string& text, std::initializer_list<FormatField> values) {
    return fillFields(text, values);
}

Said said_fields(MessageKey key, std::initializer_list<FormatField> values) {
    const std::string& text = Messages::getMessage(key);
    return Said(values.size() == 0 ? text : format_fields(text, values));
}

Said said_fields_in(const std::string& locale, MessageKey key, std::initializer_list<FormatField> values) {
    const std::string& text = Messages::getMessageIn(locale, key);
    return Said(values.size() == 0 ? text : format_fields(text, values));
}

std::string format_text_list(const std::string& text, const std::vector<std::string>& values) {
    return fillFields(text, values);
}

// A counted key's rows stand in the order of the plural categories, its own text last.
static_assert(static_cast<int>(PluralCategory::zero) == 0 && static_cast<int>(PluralCategory::many) == 4 &&
                  static_cast<int>(PluralCategory::other) == 5,
              "a counted key's rows follow the plural categories");

MessageKey counted_key(const CountedKey& key, long long count) {
    // Uses the locale the store settled on, so the plural rule matches the language the text is
    // then read in.
    return counted_key_in(Messages::getLocale(), key, count);
}

MessageKey counted_key_in(const std::string& locale, const CountedKey& key, long long count) {
    const PluralRule& rule = pluralRuleFor(locale);
    const PluralCategory category = rule.category(count);
    // The rule's last category is the key's own row, whichever category that is.
    if (category == rule.categories.back()) return MessageKey(key.name());
    // The category's number is the row's index, so many (4) takes rows_[4]; this is what the
    // static_assert above protects.
    return MessageKey(key.rows_[static_cast<int>(category)]);
}

SystemCause SystemCause::ofErrno(int number) { return SystemCause(std::strerror(number)); }

SystemCause SystemCause::ofSignal(int number) { return SystemCause(std::to_string(number)); }

Said said_trimmed(const Said& text) {
    const std::string& whole = text.text();
    const std::size_t first = whole.find_first_not_of(" \t\n");
    // A text of blanks alone ends here, as substr would throw when started at npos.
    if (first == std::string::npos) return Said(std::string());
    // For " ab\n" first is 1 and the last kept character is at 2, so 2 - 1 + 1 = 2 characters are
    // taken.
    return Said(whole.substr(first, whole.find_last_not_of(" \t\n") - first + 1));
}

Said said_lead_in(const Said& sentence) {
    // Trimmed first, so that a full stop followed by a line break still counts as the ending.
    std::string text = said_trimmed(sentence).text();
    static const std::string ideographicStop = "\u3002";
    const auto endsWith = [&text](const std::string& end) {
        // The size test comes first: on a shorter text the unsigned subtraction would wrap round.
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    // An ellipsis ("...") is no full stop: it stays whole.
    if (endsWith(ideographicStop))
        text.erase(text.size() - ideographicStop.size());
    else if (endsWith(".") && !endsWith(".."))
        text.pop_back();
    return Said(text);
}

std::optional<SystemCause> SystemCause::ofLoader() {
    // dlerror clears the failure as it reports it, so a second call would find none: ask once,
    // right after the failed call.
    const char* reason = ::dlerror();
    if (!reason) return std::nullopt;
    return SystemCause(reason);
}

Said said_row(int number, int width, bool chosen, const Said& text) {
    return said_marked_row(number, width, RowBox::round, chosen ? '*' : ' ', text);
}

Said said_marked_row(int number, int width, RowBox box, char mark, const Said& text) {
    // Indexed by RowBox, so these pairs must keep the order of its enumerators.
    static const char boxes[][2] = {{'(', ')'}, {'[', ']'}, {' ', ' '}};
    const char* sides = boxes[static_cast<int>(box)];
    std::string row = std::to_string(number);
    // Compared as int, so a zero or negative width adds no padding; a number wider than the column
    // is kept whole.
    if (static_cast<int>(row.size()) < width) row.insert(0, static_cast<std::size_t>(width) - row.size(), ' ');
    return Said(row + ". " + sides[0] + mark + sides[1] + " " + text.text());
}

Said said_indented(int columns, const Said& text) {
    // A negative count is taken as 0, since the cast would make it a huge length.
    return Said(std::string(static_cast<std::size_t>(columns > 0 ? columns : 0), ' ') + text.text());
}

Said said_bracketed(const Said& text, const Said& aside) { return Said(text.text() + " (" + aside.text() + ")"); }

Said said_heading(const Said& text) { return Said(text.text() + ":"); }

Said said_dotted(const Said& name, const Said& figures) { return Said(name.text() + "  ........ " + figures.text()); }

Said said_opening(const Said& name, const Said& figures) {
    return Said("<+> " + name.text() + " // " + figures.text());
}

// No blank is put between them: the text brings its own, so 3 and " components" give "3
// components".
Said said_counting(long long count, const Said& text) { return Said(std::to_string(count) + text.text()); }

Said said_percent(long long percent) { return Said(std::to_string(percent) + "%"); }

Said said_set_off(const Said& text) { return Said(" --- " + text.text() + " ---"); }

Said said_labelled(const Said& label, const Said& value) { return Said(label.text() + ": " + value.text()); }

Said said_dashed(const Said& first, const Said& second) { return Said(first.text() + " - " + second.text()); }

