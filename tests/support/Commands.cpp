/*
 * A command runs through popen, and its output is read to the end before pclose collects its
 * status.
 */
#include "support/Commands.h"

#include <cstdio>

#include "common/foundation/ShellQuote.h"

namespace testsupport {

std::string commandOutput(const std::string& command, int* status) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) {
        if (status) *status = -1;
        return out;
    }
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int rc = ::pclose(p);
    // This is the wait status as pclose gives it: a command that exits with 3 yields 768, which
    // WEXITSTATUS turns back into 3.
    if (status) *status = rc;
    return out;
}

std::string descriptorsInACommand(const std::string& text) {
    return commandOutput("ls -l /proc/self/fd/ 2>/dev/null | grep -c -F " + shell_quote(text));
}

}  // namespace testsupport
