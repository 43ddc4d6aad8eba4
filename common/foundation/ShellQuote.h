#pragma once

#include <string>

// The one way a value enters a shell command line: wrapped in single quotes,
// each ' written as '\''. Every byte, including newlines and bytes above 0x7F,
// reaches the command unchanged.
std::string shell_quote(const std::string& value);

// The same for a value that must stand inside double quotes, as in a file of
// name="value" lines that a script sources: "$", "`", "\"" and "\\" each get a
// backslash, and every other byte, newlines included, stays as it is, which is
// exactly what the shell gives back inside double quotes.
std::string shell_double_quote(const std::string& value);

// A value as one word of a command line that reads like the value itself where it
// can: left bare when it is not empty and holds only letters, digits and "+-._:=@%/,"
// (package names, versions, architectures and paths keep the form operators know
// from logs), else shell_quote. Bare, a word with "=" could be taken for an
// assignment, so this is never the first word of a command.
std::string shell_word(const std::string& value);
