#pragma once

#include <string>

// The one way a value enters a shell command line: wrapped in single quotes,
// each ' written as '\''. Every byte, including newlines and bytes above 0x7F,
// reaches the command unchanged.
std::string shell_quote(const std::string& value);
