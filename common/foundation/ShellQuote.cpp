/*
 * Turns a value into text a shell reads back as that value, in three forms. shell_word falls back
 * on shell_quote as soon as one character is outside its plain set.
 */
#include "common/foundation/ShellQuote.h"

std::string shell_quote(const std::string& value) {
    std::string out;
    out.reserve(value.size() + 2);
    out += '\'';
    for (char c : value) {
        // Closes the quotes, adds an escaped quote and reopens them: it's becomes 'it'\''s'.
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    out += '\'';
    return out;
}

std::string shell_double_quote(const std::string& value) {
    std::string out;
    out.reserve(value.size() + 2);
    out += '"';
    for (char c : value) {
        if (c == '$' || c == '`' || c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

std::string shell_word(const std::string& value) {
    // Left bare, an empty value would vanish from the command line and shift the arguments after
    // it.
    if (value.empty()) return shell_quote(value);
    for (char c : value) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain && std::string("+-._:=@%/,").find(c) == std::string::npos) return shell_quote(value);
    }
    return value;
}
