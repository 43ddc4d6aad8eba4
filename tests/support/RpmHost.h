#pragma once

// A Red Hat-family host for real dnf and rpm, made inside a sandbox
// (support/Sandbox.h) of this Debian machine, and the sample catalogue whose RPM
// repository feeds it.

#include <string>

#include "support/SampleCatalogue.h"

namespace testsupport {

// Inside a sandbox only: dresses the machine as Rocky Linux 9 for the installer
// (the release file it detects instead of Debian's), for rpm (its database at
// /var/lib/rpm, where RPM hosts keep it, created empty) and for the dnf wrapper
// (the interpreter of its first line, "/usr/libexec/platform-python", leading to
// python3, and the folder of the .repo files).
void makeRpmHost();

// Inside a sandbox only, after makeRpmHost: the host's own enabled repository, as a
// real host has its base system's, here a local one without packages, so that the
// checks of the package manager's configuration find the host sound.
void addSystemRepository();

// Inside a sandbox only: the wrapper's interpreter replaced by a stand-in that
// exits at once with the code, whatever it is asked to run.
void replaceWrapperInterpreter(int exitCode);
// The same with a shell script of its own (a wrapper killed by a signal, say).
void replaceWrapperInterpreterWith(const std::string& script);

// The names and versions of the installed RPM packages, "name-version-release" a
// line in name order, as rpm lists them.
std::string installedRpms();

}  // namespace testsupport
