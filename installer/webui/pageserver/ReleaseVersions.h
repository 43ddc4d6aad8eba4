#pragma once

// Release versions as the pages compare them: which offered release is the newest,
// which one is the installed. The page server may not reach the package layer's
// version type (it sees only the foundation), so the one rule it needs lives here.

#include <string>

namespace pageserver {

// Negative, zero or positive as a is older than, the same as or newer than b. Versions
// split into runs of digits and of letters (anything else only separates); digit runs
// compare as numbers, letter runs as text, and a run of digits is newer than one of
// letters; when one runs out first, the longer is newer ("18.0.1" after "18.0").
int compareReleaseVersions(const std::string& a, const std::string& b);

}  // namespace pageserver
