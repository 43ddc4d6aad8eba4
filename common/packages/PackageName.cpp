/*
 * Checks a package name character by character against the rules of the chosen packaging system,
 * using plain ASCII ranges so that the locale has no influence.
 */
#include "common/packages/PackageName.h"

namespace {

bool isLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool isLetterOrDigit(char c) { return isLowerOrDigit(c) || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool is_package_name(const std::string& name, PackageNaming naming) {
    if (name.empty()) return false;
    const bool debian = naming == PackageNaming::debian;
    const char first = name.front();
    // The first character has its own test because the loop below accepts '-' anywhere: "-o" is
    // refused here, while "g++-12" passes both.
    if (debian ? !isLowerOrDigit(first) : !(isLetterOrDigit(first) || first == '_' || first == '+' || first == '.'))
        return false;
    for (const char c : name) {
        const bool allowed = debian ? isLowerOrDigit(c) : (isLetterOrDigit(c) || c == '_');
        if (!allowed && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

const char* package_naming_name(PackageNaming naming) { return naming == PackageNaming::debian ? "Debian" : "RPM"; }
