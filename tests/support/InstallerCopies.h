#pragma once

// Another version of the installer for the tests of its self-upgrade: the program as
// built, its version text changed to another of the same length, so that the copy
// runs everything the built one does and only says it is newer.

#include <string>

namespace testsupport {

// The version the copy says it is: the built one with its last digit changed.
std::string otherInstallerVersion();

// Writes the copy of program to path, executable; raises std::runtime_error when the
// program does not hold its version text.
void writeInstallerOfOtherVersion(const std::string& program, const std::string& path);

}  // namespace testsupport
