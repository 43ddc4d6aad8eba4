/*
 * Turns a built installer into one that reports another version by overwriting the version text
 * inside the binary, wherever it stands.
 */
#include "support/InstallerCopies.h"

#include <sys/stat.h>

#include <stdexcept>

#include "common/foundation/BuildInfo.h"
#include "support/Scratch.h"

namespace testsupport {

std::string otherInstallerVersion() {
    std::string version = build::version;
    // A 9 turns to 8, since 10 would be one character longer: 3.0.4 gives 3.0.5, but 3.0.9 gives
    // 3.0.8.
    version.back() = version.back() == '9' ? '8' : static_cast<char>(version.back() + 1);
    return version;
}

void writeInstallerOfOtherVersion(const std::string& program, const std::string& path) {
    std::string image = readFile(program);
    // The text with its terminating null: a longer version with the same start stays.
    const std::string built = std::string(build::version) + '\0';
    const std::string other = otherInstallerVersion() + '\0';
    std::size_t replaced = 0;
    for (std::size_t at = image.find(built); at != std::string::npos; at = image.find(built, at + other.size())) {
        // Both texts have the same length, so nothing after them in the binary shifts.
        image.replace(at, built.size(), other);
        ++replaced;
    }
    if (replaced == 0) throw std::runtime_error(program + " does not hold the version text " + build::version);
    writeFile(path, image);
    ::chmod(path.c_str(), 0755);
}

}  // namespace testsupport
