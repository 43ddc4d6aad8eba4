// What apt-get and apt-cache print, as the installer reads it: the lines of a
// simulated installation ("Inst", "Conf", "Remv", "Purg"), the candidates of
// "apt-cache policy NAME...", and the release lines of "apt-cache policy".
//
// Input: the output, one line per line break, read by each reader.

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/foundation/Opsys.h"
#include "installer/transaction/apt/AptCachePolicy.h"
#include "installer/transaction/apt/AptGetPlan.h"

namespace {

bool hasBlank(const std::string& text) { return text.find(' ') != std::string::npos; }

void checkPlanLine(const std::string& line) {
    AptPlannedChange change;
    if (!parse_apt_get_plan_line(line, change)) return;
    // A change names one package: no blank and no ":" in the name, the
    // architecture and version as words of the line.
    FUZZ_CHECK(!change.name.empty() && !hasBlank(change.name));
    FUZZ_CHECK(change.name.find(':') == std::string::npos);
    FUZZ_CHECK(!hasBlank(change.arch) && !hasBlank(change.version) && !change.version.empty());
    const char* const verbs[2][2] = {{"Inst ", "Conf "}, {"Remv ", "Purg "}};
    const auto& expected = verbs[change.kind == AptPlannedChange::install ? 0 : 1];
    FUZZ_CHECK(line.compare(0, 5, expected[0]) == 0 || line.compare(0, 5, expected[1]) == 0);
    const std::string head = change.arch.empty() ? change.name : change.name + ":" + change.arch;
    FUZZ_CHECK(line.compare(5, head.size() + 1, head + " ") == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = fuzz::pieces(fuzz::text_of(data, size), '\n');
    for (const std::string& line : lines) checkPlanLine(line);

    // Every candidate comes from a heading and a "Candidate:" line after it, never "(none)".
    const std::vector<PolicyCandidate> candidates = parse_policy_candidates(lines);
    std::size_t next = 0;
    for (const PolicyCandidate& c : candidates) {
        FUZZ_CHECK(!c.heading.empty() && c.version != "(none)" && !c.version.empty());
        bool found = false;
        for (; next < lines.size() && !found; ++next)
            found = lines[next] == "Candidate: " + c.version;
        FUZZ_CHECK(found);
    }
    std::string version;
    if (find_policy_candidate(lines, version)) FUZZ_CHECK(!version.empty() && version != "(none)");

    // The release scan, fed line by line with each line's break as read, for two
    // kinds of host: what it collects only grows, and a section has no line break.
    for (const Opsys& host : {Opsys("Linux", "Debian", "12.12", "x86_64", ""), Opsys("Linux", "Ubuntu", "22.04", "x86_64", "")}) {
        PolicyReleaseScan scan(host);
        bool current = false, cdrom = false;
        std::size_t sections = 0;
        for (const std::string& line : lines) {
            scan.addLine(line + "\n");
            FUZZ_CHECK(!current || scan.foundCurrentRelease());
            FUZZ_CHECK(!cdrom || scan.cdromSeen());
            FUZZ_CHECK(scan.sections().size() >= sections);
            current = scan.foundCurrentRelease();
            cdrom = scan.cdromSeen();
            sections = scan.sections().size();
            if (line.find("cdrom://") != std::string::npos) FUZZ_CHECK(scan.cdromSeen());
        }
        for (const std::string& s : scan.sections()) FUZZ_CHECK(s.find('\n') == std::string::npos);
    }
    return 0;
}
