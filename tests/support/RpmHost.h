#pragma once

// A Red Hat-family host for real dnf and rpm, made inside a sandbox
// (support/Sandbox.h) of this Debian machine, and the sample catalogue whose RPM
// repository feeds it.

#include <string>

namespace testsupport {

// Inside a sandbox only: dresses the machine as Rocky Linux 9 for the installer
// (the release file it detects instead of Debian's), for rpm (its database at
// /var/lib/rpm, where RPM hosts keep it, created empty) and for the dnf wrapper
// (the interpreter of its first line, "/usr/libexec/platform-python", leading to
// python3, and the folder of the .repo files).
void makeRpmHost();

// Inside a sandbox only: the wrapper's interpreter replaced by a stand-in that
// exits at once with the code, whatever it is asked to run.
void replaceWrapperInterpreter(int exitCode);

// The sample catalogue (scripts/make-sample-catalogue), built on first use and
// kept while the test program runs; the folder that holds products.inf3 and
// repo/rpm-9. Build it before entering a sandbox, so the build stays for later ones.
const std::string& sampleCatalogue();

// The names and versions of the installed RPM packages, "name-version-release" a
// line in name order, as rpm lists them.
std::string installedRpms();

}  // namespace testsupport
