#pragma once

// What "apt-cache policy" says: the candidate versions of named packages, and the
// release lines of the configured sources.

#include <set>
#include <string>
#include <vector>

#include "common/foundation/Opsys.h"

// A package that "apt-cache policy NAME..." offers: the heading as APT printed it,
// which carries ":arch" for a package of a foreign architecture, and its candidate.
struct PolicyCandidate {
    std::string heading;
    std::string version;
};

// The candidates in the output of "apt-cache policy NAME..." (lines trimmed, as
// get_command_output gives them), in output order. A heading whose candidate is
// "(none)" gives nothing, and so does a candidate under no heading.
std::vector<PolicyCandidate> parse_policy_candidates(const std::vector<std::string>& lines);

// The candidate in the output of "apt-cache policy NAME" for one name: the first
// "Candidate:" line; false when there is none or it is "(none)".
bool find_policy_candidate(const std::vector<std::string>& lines, std::string& version);

// The release lines of "apt-cache policy" (no names), fed line by line as they are
// read: whether a source of the running system's own release is configured, the
// sections ("c=") of every release seen, and whether a CD-ROM source is there.
class PolicyReleaseScan {
public:
    explicit PolicyReleaseScan(const Opsys& host) : host(host) {}

    // One line as read, line break included.
    void addLine(const std::string& line);

    bool foundCurrentRelease() const { return currentReleaseFound; }
    const std::set<std::string>& sections() const { return foundSections; }
    bool cdromSeen() const { return cdromSourceSeen; }
    // The sources that serve the running system's release, as APT names them (the
    // address and the suite, "http://deb.debian.org/debian bookworm"), each once, in
    // output order: what the operator finds in the lines of the APT sources.
    const std::vector<std::string>& currentReleaseSources() const { return ownSources; }

private:
    Opsys host;
    bool currentReleaseFound = false;
    std::set<std::string> foundSections;
    bool cdromSourceSeen = false;
    std::string lastSource;  // of the package-file line the release line belongs to
    std::vector<std::string> ownSources;
};
