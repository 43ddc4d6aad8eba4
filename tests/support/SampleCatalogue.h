#pragma once

// The sample catalogue of sample-catalogue/, built by scripts/make-sample-catalogue
// once per test process: building it signs repositories and makes packages, which
// takes seconds, while the tests only read it.

#include <string>

namespace testsupport {

// The folder holding products.inf3 and everything it names, ending in "/"; removed
// when the process ends. A generator that fails fails the calling test.
const std::string& sampleCatalogue();

}  // namespace testsupport
