#pragma once

// Whether dpkg has begun changing packages since a given moment. An apt-get run
// may be stopped while it reads indexes or fetches packages; once dpkg has begun,
// a stop leaves packages half unpacked or unconfigured, so the run must be let
// finish instead.

#include <sys/types.h>

#include <string>

// Whether a process named dpkg belongs to the process group, read from procRoot
// ("/proc": one folder per process with its "stat" file).
bool dpkg_runs_in_group(pid_t group, const std::string& procRoot = "/proc");

class DpkgActivity {
public:
    // Notes dpkg's state files as they are now.
    explicit DpkgActivity(std::string dpkgDirectory = "/var/lib/dpkg", std::string procRoot = "/proc");

    // dpkg runs in the group now, or has changed its state files since the note:
    // every change of dpkg's package states goes through them before it touches a file.
    bool begun(pid_t group) const;

private:
    std::string fingerprint() const;

    std::string dpkgDirectory;
    std::string procRoot;
    std::string noted;
};
