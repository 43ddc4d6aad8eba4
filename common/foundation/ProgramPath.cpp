/*
 * Tries the PATH entries in order and stops at the first candidate that passes the file test.
 */
#include "common/foundation/ProgramPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

bool is_executable_file(const std::string& path) {
    struct stat st;
    // X_OK on a directory means search permission, so without S_ISREG a directory could pass.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string find_program(const std::string& name) {
    if (name.empty()) return std::string();
    // Returned unchecked, so the path may not exist.
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = dirs.find(':', begin);
        // For "/a:" the second round has begin 3, the string's length, where substr gives ""
        // instead of throwing.
        std::string dir = dirs.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (dir.empty()) dir = ".";
        const std::string candidate = dir + "/" + name;
        if (is_executable_file(candidate)) return candidate;
        if (end == std::string::npos) return std::string();
        begin = end + 1;
    }
}
