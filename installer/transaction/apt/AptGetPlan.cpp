#include "installer/transaction/apt/AptGetPlan.h"

#include "common/foundation/BoostRegex.h"

bool parse_apt_get_plan_line(const std::string& line, AptPlannedChange& change) {
    // "Inst libfoo:i386 [1.0-1] (1.1-1 Debian:12.12/stable [i386])", "Conf libfoo (1.1-1 ...)".
    static const boost::regex installLine(
        "^(Inst|Conf) (?<N>[^ :]+)(:(?<A>[^ ]+))?( \\[[^ ]+\\])? \\((?<EVR>[^ ]+) .+");
    // "Purg libfoo:i386 [1.1-1]". While its ordering leaves dependencies broken for a
    // moment, apt-get adds them in brackets ("Remv libfoo [1.1-1] [libbar:amd64 ]"):
    // the removal is planned all the same, and a plan without it would be wrong.
    static const boost::regex removeLine(
        "^(Remv|Purg) (?<N>[^ :]+)(:(?<A>[^ ]+))? \\[(?<EVR>[^ ]+)\\]( \\[[^]]*\\])?$");
    boost::smatch m;
    if (boost::regex_match(line, m, installLine)) {
        change.kind = AptPlannedChange::install;
    } else if (boost::regex_match(line, m, removeLine)) {
        change.kind = AptPlannedChange::remove;
    } else {
        return false;
    }
    change.name = m["N"];
    change.arch = m["A"].matched ? std::string(m["A"]) : std::string();
    change.version = m["EVR"];
    return true;
}
