#pragma once

// The plan of "apt-get --just-print install ...", read line by line.

#include <string>

// One change that a line of the simulation announces.
struct AptPlannedChange {
    enum Kind { install, remove };
    Kind kind = install;
    std::string name;
    // Empty when the line names no architecture (a package of the native one).
    std::string arch;
    // The version to be installed, or the installed version to be removed.
    std::string version;
};

// Whether the line (without its line break) installs or upgrades ("Inst", "Conf")
// or removes ("Remv", "Purg") a package; fills change when it does. Any other line
// of apt-get's output is no change.
bool parse_apt_get_plan_line(const std::string& line, AptPlannedChange& change);
