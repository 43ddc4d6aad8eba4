#pragma once

#include <string>

// The names each packaging system gives its packages. A name from a catalogue that
// falls outside them is refused where it is read: on a command line a name such as
// "-oDpkg::Pre-Invoke::=..." would be read by apt-get or rpm as an option and run
// as root, whatever quoting keeps it one word.
enum class PackageNaming {
    // Lower-case letters, digits, "+", "-" and ".", starting with a letter or digit.
    debian,
    // Letters of either case, digits, "_", "+", "-" and ".", starting with anything of
    // them but "-".
    rpm,
};

// Whether name is a package name of that packaging system: never empty, never
// starting with "-", never holding a blank, a control character, a quote or any
// other character a shell or an option parser could read as more than a name.
bool is_package_name(const std::string& name, PackageNaming naming);

// "Debian" or "RPM", for messages.
const char* package_naming_name(PackageNaming naming);
