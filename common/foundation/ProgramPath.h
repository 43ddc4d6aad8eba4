#pragma once

#include <string>

// Where a program would be found when started by name: a name with a '/' is the
// path itself; any other is the first executable regular file of that name in the
// directories of PATH ("/usr/bin:/bin" when PATH is unset; an empty entry is the
// working directory), as execvp and the shell's "command -v" look. "" when none.
// Looked up in this process: asking a shell costs a process for each question.
std::string find_program(const std::string& name);

// Whether path names a regular file this process may execute.
bool is_executable_file(const std::string& path);
