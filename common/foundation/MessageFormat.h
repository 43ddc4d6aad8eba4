#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <boost/format.hpp>

#include "common/foundation/Error.h"
#include "common/foundation/Messages.h"

// Fills the fields of a message text ("%s", "%d", "%1%", ...) with values.
// A text with fewer or more fields than values -- a translation that dropped one,
// or a key not yet in any catalogue -- is filled as far as it goes: showing the
// operator a slightly odd text beats replacing the real failure with a format error.
template <typename... A>
std::string format_text(const std::string& text, const A&... args) {
    // A text given no values is shown as it stands: a "%" in it is no field.
    if (sizeof...(A) == 0) return text;
    boost::format f;
    f.exceptions(boost::io::no_error_bits);
    f.parse(text);
    (void)std::initializer_list<int>{((void)(f % args), 0)...};
    return f.str();
}

// The same for values known only at run time, in order.
inline std::string format_text_list(const std::string& text, const std::vector<std::string>& values) {
    if (values.empty()) return text;
    boost::format f;
    f.exceptions(boost::io::no_error_bits);
    f.parse(text);
    for (const auto& v : values) f % v;
    return f.str();
}

// The key of a text that counts things, for that count: the row of the plural form the
// current language's rule gives the count (PluralRules.h: "_one", "_two", "_few",
// "_many", or the key itself for the language's last category). Every language writes
// exactly the rows its rule names, so no count falls back to English's words; the
// one place a count chooses its text.
std::string counted_key(const char* key, long long count);
// The same in the rule of a given locale, for texts written in a language other than the
// current one (the page server's log lines).
std::string counted_key_in(const std::string& locale, const char* key, long long count);

// The current-language text of a key, filled with values.
template <typename... A>
std::string format_message(const char* key, const A&... args) {
    return format_text(Messages::getMessage(key), args...);
}

// An error of the given kind whose first line is the filled text of a key.
template <typename... A>
error keyed_error(const ErrorKind& kind, const char* key, const A&... args) {
    return text_error(kind, format_message(key, args...));
}
