#pragma once

// The installer's log as a test reads it: only the part its own run wrote, and never
// a line of the developer's in that part.

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace testsupport {

// The log file of a run as root, in the sandbox.
extern const char* const installerLogPath;

// A row of tests/fixtures/logs/developer-lines.tsv: a developer's kind of line, which a
// log the operator reads must not hold, and a line of that kind.
struct DeveloperLine {
    std::string pattern;
    std::regex regex;
    std::string sample;
};

const std::vector<DeveloperLine>& developerLines();

// "<pattern> finds: <line>\n" for each line of the text that a row of the table finds.
std::string developerLinesIn(const std::string& text);

// What earlier runs leave in a host's log: their own lines and, one each, every
// developer line of the table, as a debug run or an older installer writes them. A
// test that reads only its own run passes however much of this the log holds.
std::string earlierRunsLog();

// Writes earlierRunsLog() as the installer's log. Only inside a sandbox, where /var
// is the sandbox's own: anywhere else it writes nothing and fails the test.
void plantEarlierRuns();

// The entries of a log (a line with its time and the lines that continue it, each with
// the same time, or, as older installers wrote them, none) that are
// neither a message of the catalogues as a run in that language has them (the
// language's texts over English's, each field filled by any text, one message after
// another, after an "Error: " or "Warning: " mark), nor a line of a command's own
// output, marked so, nor an item of the closing list of what changed; each as
// "<entry>\n". Empty when every entry speaks through the catalogue.
std::string entriesOutsideTheCatalogue(const std::string& log, const std::string& language);

// The end of the installer's log when it is made; text() is what was written after it.
class InstallerLogSince {
public:
    InstallerLogSince();
    std::string text() const;

private:
    std::uint64_t start;
};

}  // namespace testsupport
