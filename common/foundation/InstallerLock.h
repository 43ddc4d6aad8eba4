#pragma once

#include <sys/types.h>

#include <chrono>

class error;

// Holds one byte ("slot") of the lock file for its lifetime with a POSIX record
// lock. Slot 0 is the running installer, slot 2 every access to the shared
// status block. Record locks belong to processes: threads share the slots.
class InstallerLock {
public:
    // wait: block until the slot is free; otherwise fail at once when another process holds it.
    InstallerLock(int slot, bool wait);
    // Waits at most `timeout`, so that a stopped peer cannot stall the caller for ever.
    InstallerLock(int slot, std::chrono::milliseconds timeout);
    // Releases the slot unless release() did; failures are only logged, as it runs
    // while the stack unwinds too.
    ~InstallerLock();
    InstallerLock(const InstallerLock&) = delete;
    InstallerLock& operator=(const InstallerLock&) = delete;

    // Releases the slot now, and closes the lock file when this was the last
    // guard; raises when the slot or the file cannot be let go of, so that a run
    // that ends normally reports it. The guard holds nothing afterwards.
    void release();

    // The process that would block a write lock on the slot, or 0 (never the caller itself).
    static pid_t isLocked(int slot);

    static const char* const lockFilePath;

    // Test seam: the call that closes the lock file (::close unless replaced).
    static int (*closeFile)(int fd);

private:
    void take(bool wait, std::chrono::milliseconds timeout);
    // The failure as an error; nothing when the slot and the file were let go of.
    bool drop(error* failure);

    int slot;
    bool released = false;
};
