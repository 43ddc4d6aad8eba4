#pragma once

#include <sys/types.h>

#include <chrono>

// Holds one byte ("slot") of the lock file for its lifetime with a POSIX record
// lock. Slot 0 is the running installer, slot 2 every access to the shared
// status block. Record locks belong to processes: threads share the slots.
class InstallerLock {
public:
    // wait: block until the slot is free; otherwise fail at once when another process holds it.
    InstallerLock(int slot, bool wait);
    // Waits at most `timeout`, so that a stopped peer cannot stall the caller for ever.
    InstallerLock(int slot, std::chrono::milliseconds timeout);
    ~InstallerLock();
    InstallerLock(const InstallerLock&) = delete;
    InstallerLock& operator=(const InstallerLock&) = delete;

    // The process that would block a write lock on the slot, or 0 (never the caller itself).
    static pid_t isLocked(int slot);

    static const char* const lockFilePath;

private:
    void take(bool wait, std::chrono::milliseconds timeout);

    int slot;
};
