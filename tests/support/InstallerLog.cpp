#include "support/InstallerLog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "messages/Catalogues.h"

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

namespace {

// A message's text cut at its fields: the literal pieces, a field between each two.
using Pieces = std::vector<std::string>;

Pieces piecesOf(const std::string& text) {
    static const std::regex field(R"(%%|%\d+%|%\|[^|]*\||%(\d+\$)?[-+ #0']*\d*(\.\d+)?[a-zA-Z]|#\{[^}]*\})");
    Pieces pieces(1);
    std::size_t at = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), field); it != std::sregex_iterator(); ++it) {
        const std::size_t start = static_cast<std::size_t>(it->position());
        pieces.back() += text.substr(at, start - at);
        if (it->str() == "%%")
            pieces.back() += "%";
        else
            pieces.emplace_back();
        at = start + static_cast<std::size_t>(it->length());
    }
    pieces.back() += text.substr(at);
    // Blanks and line feeds around a message are the layout of the screen, not its words.
    pieces.front().erase(0, std::min(pieces.front().find_first_not_of(" \n"), pieces.front().size()));
    pieces.back().erase(pieces.back().find_last_not_of(" \n") + 1);
    return pieces;
}

// Whether a message says enough of its own to be told from any other text: a text
// of fields, or of a word or two of punctuation, would pass for anything.
bool saysEnough(const Pieces& pieces) {
    std::size_t letters = 0;
    for (const std::string& piece : pieces)
        for (unsigned char c : piece)
            if (c >= 0x80 || std::isalpha(c)) ++letters;
    return letters >= 4;
}

// Where the message ends when it begins at `at` of text; npos when it does not begin
// there. A field takes the text up to the next piece, one at the end the rest of its line.
std::size_t matchAt(const Pieces& pieces, const std::string& text, std::size_t at) {
    if (text.compare(at, pieces[0].size(), pieces[0]) != 0) return std::string::npos;
    std::size_t end = at + pieces[0].size();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (pieces[i].empty()) {
            if (i + 1 == pieces.size()) end = std::min(text.find('\n', end), text.size());
            continue;
        }
        const std::size_t found = text.find(pieces[i], end);
        if (found == std::string::npos) return std::string::npos;
        end = found + pieces[i].size();
    }
    return end;
}

struct Catalogue {
    std::vector<Pieces> messages;
};

const Catalogue& catalogueOf(const std::string& language) {
    static std::map<std::string, Catalogue> made;
    auto found = made.find(language);
    if (found != made.end()) return found->second;
    MessageMap texts;
    const PackedLanguage english = packedCataloguesOf("en_US");
    const PackedLanguage own = packedCataloguesOf(language.c_str());
    for (const PackedCatalogue* table : {english.ui, english.web, english.errors, own.ui, own.web, own.errors})
        if (table) fillEntries(texts, *table);
    Catalogue catalogue;
    for (const auto& entry : texts) {
        Pieces pieces = piecesOf(entry.second);
        if (saysEnough(pieces)) catalogue.messages.push_back(pieces);
    }
    // The items of the closing list of what changed: a name and its versions, then
    // the change in the catalogue's word (a component given a newer version within its
    // release is updated, not upgraded).
    for (const char* kind : {"changes_installed", "changes_upgraded", "changes_updated", "changes_removed"})
        catalogue.messages.push_back({"", " (" + texts[kind] + ")"});
    return made.emplace(language, std::move(catalogue)).first->second;
}

bool spokenThroughTheCatalogue(const Catalogue& catalogue, const std::string& text) {
    std::vector<bool> reached(text.size() + 1, false);
    reached[0] = true;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (!reached[at]) continue;
        std::size_t from = at;
        while (from < text.size() && (text[from] == ' ' || text[from] == '\n')) ++from;
        if (from == text.size()) return true;
        for (const Pieces& message : catalogue.messages) {
            const std::size_t end = matchAt(message, text, from);
            if (end != std::string::npos && end > from) reached[end] = true;
        }
    }
    return false;
}

}  // namespace

std::string entriesOutsideTheCatalogue(const std::string& log, const std::string& language) {
    const Catalogue& catalogue = catalogueOf(language);
    static const std::regex timed(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{6}\] )");
    std::vector<std::string> entries;
    std::istringstream lines(log);
    // Each row of an entry has its time, the entry's own: a row with the time of the
    // row before it goes on with that entry, unless either is a command's own line.
    std::string lastTime;
    bool lastWasCommand = false;
    for (std::string line; std::getline(lines, line);) {
        std::smatch time;
        if (std::regex_search(line, time, timed)) {
            const std::string text = time.suffix();
            const bool command = text.compare(0, 2, "| ") == 0;
            if (!entries.empty() && time.str(0) == lastTime && !command && !lastWasCommand)
                entries.back() += "\n" + text;
            else
                entries.push_back(text);
            lastTime = time.str(0);
            lastWasCommand = command;
        } else if (entries.empty())
            entries.push_back(line);
        else
            entries.back() += "\n" + line;
    }
    std::string outside;
    for (std::string entry : entries) {
        while (!entry.empty() && (entry.back() == ' ' || entry.back() == '\n')) entry.pop_back();
        if (entry.empty() || entry.compare(0, 2, "| ") == 0) continue;
        std::string said = entry;
        for (const char* mark : {"Error: ", "ERROR: ", "Warning: "})
            if (said.compare(0, std::strlen(mark), mark) == 0) said.erase(0, std::strlen(mark));
        if (!spokenThroughTheCatalogue(catalogue, said)) outside += entry + "\n";
    }
    return outside;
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
