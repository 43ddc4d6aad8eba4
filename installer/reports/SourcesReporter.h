#pragma once

#include <iosfwd>

#include "headers/checked_pointer"
#include "installer/reports/Reporter.h"

class SourceManager;

// The product package sources the run would configure, as the configurators write
// them into the package manager's repository files; other sources are not listed.
class SourcesReporter : public Reporter {
public:
    explicit SourcesReporter(const SourceManager* sources);

private:
    void list(ListingOut& out) const override;
    checked_pointer<const SourceManager> sources;
};
