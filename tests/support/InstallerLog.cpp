#include "support/InstallerLog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/Commands.h"
#include "support/Scratch.h"

namespace testsupport {

const char* const installerLogPath = "/var/log/tavix/install/omnisetup3.log";

namespace {

// Whether /var is the sandbox's overlay (scripts/sandbox names its mounts so).
bool insideSandbox() {
    std::ifstream mounts("/proc/self/mounts");
    for (std::string source, point, rest; mounts >> source >> point && std::getline(mounts, rest);)
        if (source == "omnisetup-sandbox" && point == "/var") return true;
    return false;
}

}  // namespace

const std::vector<DeveloperLine>& developerLines() {
    static const std::vector<DeveloperLine> rows = [] {
        std::vector<DeveloperLine> read;
        std::istringstream table(readFile(OMNISETUP_SOURCE_DIR "/tests/fixtures/logs/developer-lines.tsv"));
        for (std::string line; std::getline(table, line);) {
            const std::size_t tab = line.find('\t');
            if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
            read.push_back({line.substr(0, tab), std::regex(line.substr(0, tab)), line.substr(tab + 1)});
        }
        return read;
    }();
    return rows;
}

std::string developerLinesIn(const std::string& text) {
    std::string found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        for (const DeveloperLine& row : developerLines())
            if (std::regex_search(line, row.regex)) found += row.pattern + " finds: " + line + "\n";
    return found;
}

std::string earlierRunsLog() {
    std::string log =
        "[2026-12-13 04:28:01.730949] \n\n"
        "Tavix Installer 3.0 (revision 1) started at (timezone UTC) Sun Dec 13 04:28:01 2026\n"
        "Command line arguments: installer install tavix --debug \n";
    for (const DeveloperLine& row : developerLines()) log += row.sample + "\n";
    return log + "[2026-12-13 04:29:09.819587] The changes were applied successfully.\n";
}

void plantEarlierRuns() {
    ASSERT_TRUE(insideSandbox()) << "the installer's log is planted only in a sandbox";
    ASSERT_EQ(std::system("mkdir -p /var/log/tavix/install"), 0);
    writeFile(installerLogPath, earlierRunsLog());
}

InstallerLogSince::InstallerLogSince() {
    struct stat st;
    start = ::stat(installerLogPath, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

std::string InstallerLogSince::text() const {
    const std::string log = readFile(installerLogPath);
    // A log the run began afresh is all the run's.
    return start <= log.size() ? log.substr(start) : log;
}

}  // namespace testsupport
