#pragma once

#include <string>

#include "installer/reports/Reporter.h"

// The answer of the lock-status query and of the busy service launcher: the
// status and message given, then how far the installer that publishes the shared
// status block has got, read when the report is written.
class StatusReporter : public Reporter {
public:
    StatusReporter(int status, const Said& message);

private:
    void list(ListingOut& out) const override;
};
