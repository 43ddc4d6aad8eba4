#pragma once

// Fixtures that scripts of the tree make: the sample catalogue of sample-catalogue/
// (scripts/make-sample-catalogue) and the like. Making one signs repositories and
// builds packages, which takes seconds of CPU, while the tests only read it: each is
// made once per build tree and every test process copies it.

#include <string>

#include "support/Scratch.h"

namespace testsupport {

// What `script DIR` makes from the files named by sources (shell words, already
// quoted), copied into dir, which becomes readable to all: APT reads local
// repositories as its own unprivileged user, who may not reach into the build
// folder. It is made once per build tree and kept there under the digest of its
// sources; test programs run side by side, so each makes its own and the first to
// rename it into place wins. Returns dir's path; raises std::runtime_error when the
// script or the copy fails.
std::string madeOnce(ScratchDir& dir, const std::string& script, const std::string& sources);

// The folder holding products.inf3 and everything it names, ending in "/"; removed
// when the process ends. A generator that fails fails the calling test.
const std::string& sampleCatalogue();

}  // namespace testsupport
