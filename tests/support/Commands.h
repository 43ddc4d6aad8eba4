#pragma once

// Shell commands run from a test, for what they print.

#include <string>

namespace testsupport {

// What a shell command prints on its standard output (empty when it cannot start).
// The exit status is returned through status when asked for.
std::string commandOutput(const std::string& command, int* status = nullptr);

// How many descriptors a command started now holds open on a file whose name
// contains text, as grep -c prints it ("0\n" when none): a descriptor the code
// under test forgot to mark close-on-exec shows up here.
std::string descriptorsInACommand(const std::string& text);

}  // namespace testsupport
