#pragma once

// Package-model objects as they print themselves, for comparing whole lists at once.

#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// Each dependency as it prints itself.
template <typename Dependencies>
std::vector<std::string> printed(const Dependencies& deps) {
    std::vector<std::string> out;
    for (const auto& d : deps) {
        std::ostringstream os;
        d->print(os);
        out.push_back(os.str());
    }
    return out;
}

}  // namespace testsupport
