#pragma once

// Whether dpkg has begun changing packages since apt-get started: until then an
// interruption stops apt-get, afterwards it is let finish (TransactionActivity).

#include <sys/types.h>

#include <string>

#include "installer/transaction/TransactionActivity.h"

// Whether a process named dpkg belongs to the process group, read from procRoot
// ("/proc": one folder per process with its "stat" file).
bool dpkg_runs_in_group(pid_t group, const std::string& procRoot = "/proc");

class DpkgActivity : public TransactionActivity {
public:
    // Notes dpkg's state files as they are now.
    explicit DpkgActivity(std::string dpkgDirectory = "/var/lib/dpkg", std::string procRoot = "/proc");

private:
    // dpkg runs in the group now, or has changed its state files since the note:
    // every change of dpkg's package states goes through them before it touches a file.
    bool changingNow(pid_t group) const override;
    std::string stateFingerprint() const override;

    std::string dpkgDirectory;
    std::string procRoot;
};
