#include "installer/transaction/apt/AptCachePolicy.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "common/foundation/BoostRegex.h"
#include "common/foundation/Log.h"

namespace {

// "libfoo:" or "libfoo:i386:", a line that is only a package heading.
const boost::regex& headingLine() {
    static const boost::regex re("^(\\S+):");
    return re;
}

const boost::regex& candidateLine() {
    static const boost::regex re("Candidate: (.+)");
    return re;
}

const char* const NO_CANDIDATE = "(none)";

// The value of the field "c=" (the section) among the comma-separated fields that
// follow a release line's version, up to the line break; false when there is none.
bool sectionOf(const std::string& fields, std::string& section) {
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type end = fields.find_first_of(",\n", start);
        if (end == std::string::npos) end = fields.size();
        if (fields.compare(start, 2, "c=") == 0) {
            section = fields.substr(start + 2, end - start - 2);
            return true;
        }
        if (end == fields.size() || fields[end] == '\n') return false;
        start = end + 1;
    }
}


// The output is read by hand, not by regular expressions: a line of the listing may be
// thousands of blanks long (a CD-ROM's name, a broken source), and a backtracking
// expression over it would take its time or give up with an exception.

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The words of a line, as [begin, end) positions.
std::vector<std::pair<std::size_t, std::size_t>> wordsOf(const std::string& line) {
    std::vector<std::pair<std::size_t, std::size_t>> words;
    for (std::size_t at = 0; at < line.size();) {
        while (at < line.size() && isBlank(line[at])) ++at;
        if (at == line.size()) break;
        const std::size_t begin = at;
        while (at < line.size() && !isBlank(line[at])) ++at;
        words.emplace_back(begin, at);
    }
    return words;
}

// "500", "-10": a pin priority.
bool isPriority(const std::string& word) {
    const std::size_t digits = word.compare(0, 1, "-") == 0 ? 1 : 0;
    return word.size() > digits && word.find_first_not_of("0123456789", digits) == std::string::npos;
}

// A line that begins with a priority followed by a blank or a line break.
bool startsWithPriority(const std::string& line) {
    const auto words = wordsOf(line);
    return !words.empty() && words[0].second < line.size() &&
           isPriority(line.substr(words[0].first, words[0].second - words[0].first));
}

// A package file: its priority, the source's address (a CD-ROM's holds blanks), the
// suite with its section ("bookworm/main", or "./" for a flat repository), the
// architecture where there is one, and "Packages". The source is the address and the
// suite without its section ("http://deb.debian.org/debian bookworm").
bool readPackageFileLine(const std::string& line, std::string& source) {
    const auto words = wordsOf(line);
    if (words.size() < 4) return false;
    auto word = [&](std::size_t i) { return line.substr(words[i].first, words[i].second - words[i].first); };
    if (!isPriority(word(0)) || word(words.size() - 1) != "Packages") return false;
    // The shortest address that leaves the suite and the architecture: with one word
    // between the address and "Packages", that word is the suite.
    const std::size_t between = words.size() - 2;
    const std::size_t suiteWord = between >= 3 ? words.size() - 3 : words.size() - 2;
    std::string suite = word(suiteWord);
    const std::size_t slash = suite.find('/', 1);
    if (slash != std::string::npos && slash + 1 < suite.size()) suite.erase(slash);
    source = line.substr(words[1].first, words[suiteWord - 1].second - words[1].first) + " " + suite;
    return true;
}

// "     release v=12.12,o=Debian,a=oldstable,...": the version (up to the comma after the
// last "v=" that has one) and the fields after it, up to and with the line break.
// A "v=" has a comma after its version's first character exactly when it starts at
// least three places before the line's last comma, so the last such "v=" is found by
// one search back from there: each byte is looked at a bounded number of times, where
// trying every "v=" from the end, each with its own search for a comma, read a line of
// many "v=" and no comma once per "v=".
bool readReleaseLine(const std::string& line, std::string& version, std::string& fields) {
    std::size_t at = 0;
    while (at < line.size() && isBlank(line[at])) ++at;
    if (line.compare(at, 7, "release") != 0) return false;
    const std::size_t earliest = at + 8;  // at least one character between
    const std::size_t lastComma = line.rfind(',');
    if (lastComma == std::string::npos || lastComma < earliest + 3) return false;
    const std::size_t v = line.rfind("v=", lastComma - 3);
    if (v == std::string::npos || v < earliest) return false;
    const std::size_t comma = line.find(',', v + 3);
    version = line.substr(v + 2, comma - v - 2);
    fields = line.substr(comma + 1);
    return true;
}

}  // namespace

std::vector<PolicyCandidate> parse_policy_candidates(const std::vector<std::string>& lines) {
    std::vector<PolicyCandidate> found;
    std::string current;
    boost::smatch m;
    for (const std::string& line : lines) {
        if (boost::regex_match(line, m, headingLine())) {
            current = m[1];
        } else if (boost::regex_match(line, m, candidateLine())) {
            std::string version = m[1];
            if (version != NO_CANDIDATE && !current.empty()) found.push_back(PolicyCandidate{current, version});
            current.clear();
        }
    }
    return found;
}

bool find_policy_candidate(const std::vector<std::string>& lines, std::string& version) {
    boost::smatch m;
    for (const std::string& line : lines) {
        if (!boost::regex_match(line, m, candidateLine())) continue;
        if (m[1] == NO_CANDIDATE) return false;
        version = m[1];
        return true;
    }
    return false;
}

void PolicyReleaseScan::addLine(const std::string& line) {
    if (!cdromSourceSeen && line.find("cdrom://") != std::string::npos) cdromSourceSeen = true;
    std::string source, version, fields;
    if (readPackageFileLine(line, source)) {
        lastSource = source;
        return;
    }
    if (startsWithPriority(line)) {
        lastSource.clear();
        return;
    }
    if (!readReleaseLine(line, version, fields)) return;
    DebugLog() << "DEBUG: checkSourceForCurrentRelease: " << version;
    // The running system is the requirement: its vendor decides whether a point
    // release counts as its own (Debian 12.11 is served by "v=12" and "v=12.12"),
    // while the release line names a version only.
    if (host.isCompatible(Opsys("", "", version, "", ""), true)) {
        currentReleaseFound = true;
        if (!lastSource.empty() && std::find(ownSources.begin(), ownSources.end(), lastSource) == ownSources.end())
            ownSources.push_back(lastSource);
    }
    std::string section;
    if (!sectionOf(fields, section)) return;
    DebugLog() << "DEBUG: checkSourceForCurrentRelease: add found section '" << section << "'";
    foundSections.insert(section);
}
