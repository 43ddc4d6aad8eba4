#pragma once

#include <string>

// Trimming, case, conversions and quoting of texts.
std::string trim(const std::string& text);
std::string rtrim(const std::string& text);
void trim_in_place(char* text);
void chomp(char* text);
std::string& to_lower(std::string& text);
bool ends_with(const std::string& text, const std::string& suffix);
std::string cut_at_first_dot(const std::string& text);
bool to_bool(const std::string& text);
bool to_bool(const char* text);
long long to_long(const std::string& text);
std::string quote_c_string(const std::string& text);
// A value from outside shown in one line of a log or a message: every control
// character (line breaks, carriage returns, escape sequences, DEL, and the C1 controls
// U+0080-U+009F, each of whose two UTF-8 bytes is shown) becomes "\xNN" and a
// backslash "\\", so the value can neither start a line of its own, nor move the
// cursor, nor pass for an escape. A byte 0x80-0x9f outside a UTF-8 character is a C1
// control to a terminal that reads bytes, and is shown so too; other bytes, UTF-8
// among them, stay as they are. Where the output's locale is not UTF-8
// (output_reads_utf8), every byte from 0x80 on is shown as "\xNN": such a terminal
// reads the later bytes of a letter as C1 controls.
std::string escape_control_characters(const std::string& text);
std::string quote_json_html(const std::string& text);
std::string nl_to_br(const std::string& text);
std::string quote_regex(const std::string& text);
// White space as the C locale has it, whatever locale the process runs in: the
// framing and the word lists this reads are ASCII by definition.
inline bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The value of one hexadecimal digit, either case, or -1 for any other character: the
// one decoder of the escapes in addresses, forms, dependency names and saved settings.
inline int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
