#pragma once

// Whether a package manager has begun changing packages since a given moment. Its
// run may be stopped while it reads indexes, resolves or fetches packages; once it
// has begun, a stop leaves packages half unpacked or unconfigured, so the run must
// be let finish instead. Each package manager shows it in two ways, which its own
// kind reads: a process of the run's group is in the part that changes packages
// now, or the files of its package database have changed since the note (the
// changing part is over, its process gone, and the run goes on to its end).

#include <sys/types.h>

#include <string>

class TransactionActivity {
public:
    virtual ~TransactionActivity() = default;
    TransactionActivity(const TransactionActivity&) = delete;
    TransactionActivity& operator=(const TransactionActivity&) = delete;

    bool begun(pid_t group) const { return changingNow(group) || stateFingerprint() != noted; }

protected:
    TransactionActivity() = default;
    // Notes the database's files as they are now; each kind calls it once it is made.
    void note() { noted = stateFingerprint(); }

private:
    virtual bool changingNow(pid_t group) const = 0;
    virtual std::string stateFingerprint() const = 0;

    std::string noted;
};

// A file's identity, size and time of change, "-" when there is none: any write
// or replacement since changes it.
std::string file_fingerprint(const std::string& path);
