#include "installer/transaction/apt/AptCachePolicy.h"

#include <algorithm>

#include <boost/regex.hpp>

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
    // A package file: its priority, the source's address (a CD-ROM's holds blanks),
    // the suite with its section ("bookworm/main", or "./" for a flat repository),
    // the architecture where there is one, and "Packages".
    static const boost::regex packageFileLine("\\s*-?\\d+\\s+(.+?)\\s+(\\S+?)(/\\S+)?(\\s+\\S+)?\\s+Packages\\s*");
    static const boost::regex priorityLine("\\s*-?\\d+\\s.*");
    // "." crosses the line break that ends the line, as the group of the fields must.
    static const boost::regex releaseLine("\\s*release.+v=(.+?),(.*)");
    boost::smatch m;
    if (boost::regex_match(line, m, packageFileLine)) {
        lastSource = m[1].str() + " " + m[2].str();
        return;
    }
    if (boost::regex_match(line, m, priorityLine)) {
        lastSource.clear();
        return;
    }
    if (!boost::regex_match(line, m, releaseLine)) return;
    const std::string version = m[1];
    Log(Log::debug) << "DEBUG: checkSourceForCurrentRelease: " << version;
    // The running system is the requirement: its vendor decides whether a point
    // release counts as its own (Debian 12.11 is served by "v=12" and "v=12.12"),
    // while the release line names a version only.
    if (host.isCompatible(Opsys("", "", version, "", ""), true)) {
        currentReleaseFound = true;
        if (!lastSource.empty() && std::find(ownSources.begin(), ownSources.end(), lastSource) == ownSources.end())
            ownSources.push_back(lastSource);
    }
    std::string section;
    if (!sectionOf(m[2], section)) return;
    Log(Log::debug) << "DEBUG: checkSourceForCurrentRelease: add found section '" << section << "'";
    foundSections.insert(section);
}
