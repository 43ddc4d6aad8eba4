#pragma once

// Whether rpm has begun changing packages since the dnf wrapper started: until
// then an interruption stops the wrapper (dnf still resolving or downloading),
// afterwards it is let finish (TransactionActivity). dnf runs rpm's transaction in
// its own process, so no process name tells; rpm's transaction lock does.

#include <sys/types.h>

#include <string>

#include "installer/transaction/TransactionActivity.h"

// The process that holds rpm's transaction lock, a record lock on the file at
// lockPath which rpm takes for each transaction it runs; 0 when none holds it.
pid_t rpm_lock_holder(const std::string& lockPath);

class RpmActivity : public TransactionActivity {
public:
    // Notes the package database's files in dbDirectory as they are now.
    explicit RpmActivity(std::string dbDirectory = "/var/lib/rpm");

private:
    // A process of the group holds the transaction lock.
    bool changingNow(pid_t group) const override;
    // The database's main file (sqlite, or Packages of the older back ends) and the
    // length of sqlite's write-ahead log, where a transaction's changes land first.
    std::string stateFingerprint() const override;

    std::string dbDirectory;
};
