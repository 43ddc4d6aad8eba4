#pragma once

#include <ctime>
#include <string>

class BuildManager;
class ComponentManager;

// One installation run's record in the statistics file: when it ran, how long it
// took, how it ended, which release of the main product it moved between and which
// components it touched. Support reads the file to see how long upgrades take in
// the field; writing it never changes how the run ends.
class TimeReport {
public:
    // Remembers now as the start.
    TimeReport();

    // Appends the run's record; every failure ends in a log line, never in an exception.
    void report(BuildManager const* builds, ComponentManager const* components, bool success) noexcept;

    // "/var/log/tavix/install/om_action_time.xml"
    static std::string path();
    static std::string directory();

private:
    std::time_t start;
};
